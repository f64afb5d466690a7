#!/usr/bin/env bash
# Measures a baseline build and this one side by side, alternating runs so
# that both see the same load, and keeps the best of each. Usage:
#   bench/side_by_side.sh BASE_BUILD_DIR NEW_BUILD_DIR [ROUNDS]
# Both builds need engine_bench and pokosim (RelWithDebInfo, -DPOKOMARU_BUILD_UI=OFF).
set -euo pipefail
base=$1
new=$2
rounds=${3:-3}

best() { sort -g | head -1; }

# Wall seconds and peak kilobytes of one pokosim run; its output is dropped.
timed() {
  /usr/bin/time -f "%e %M" "$@" >/dev/null 2>/tmp/side_by_side.$$ || true
  tail -1 /tmp/side_by_side.$$
}

echo "== engine_bench (spins/s, best of $rounds)"
for side in base new; do
  dir=$base
  [ "$side" = new ] && dir=$new
  for i in $(seq "$rounds"); do
    "$dir/bench/engine_bench" --benchmark_min_time=1 2>/dev/null |
      awk -v s="$side" '/BM_Spin/ { print s, $1, $NF }'
  done
done | sort | awk '{ split($3, a, "="); v = a[2]; sub(/M\/s/, "", v);
  k = $1 " " $2; if (!(k in m) || v + 0 > m[k]) m[k] = v + 0 }
  END { for (k in m) printf "%s %.1f M spins/s\n", k, m[k] }' | sort

run_pair() {
  local label=$1
  shift
  local b=() n=()
  for i in $(seq "$rounds"); do
    b+=("$(timed "$base/cli/pokosim" "$@")")
    n+=("$(timed "$new/cli/pokosim" "$@")")
  done
  local bt nt bm nm
  bt=$(printf '%s\n' "${b[@]}" | awk '{ print $1 }' | best)
  nt=$(printf '%s\n' "${n[@]}" | awk '{ print $1 }' | best)
  bm=$(printf '%s\n' "${b[@]}" | awk '{ print $2 }' | best)
  nm=$(printf '%s\n' "${n[@]}" | awk '{ print $2 }' | best)
  echo "== pokosim $* ($label)"
  echo "base ${bt} s, peak ${bm} KB"
  echo "new  ${nt} s, peak ${nm} KB"
  awk -v b="$bt" -v n="$nt" 'BEGIN { printf "speed-up %.2f\n", b / n }'
}

run_pair "one player" --seed 1 --days 20000 --format csv
run_pair "many short players, one thread" --seed 1 --players 10000 --days 5 --threads 1 --format csv
run_pair "many short players, every core" --seed 1 --players 10000 --days 5 --format csv
