#!/usr/bin/env bash
# The event method against the spin method on the same work and threads:
# border --days 64000, the sweep of --kaiten 16:30:1 --kankin 2.5,3,3.57,4
# --days 100000, and --players 10000 --days 300. Wall and CPU seconds of
# each, and the ratios. On a busy machine the CPU seconds are the fairer
# figure. SPIN_SHARE plays the spin side on that share of the days (or
# players) and scales its seconds up, for a quicker measurement. Runs on
# the cores in $CORES (2-7 unless set) and prints the load average before
# each workload, since the machine may be shared.
# With BASE set to another pokosim, its event method runs beside this
# build's on each workload, for a before and after.
# Usage: [BASE=POKOSIM] bench/methods.sh [BUILD_DIR] [THREADS] [SPIN_SHARE]
set -euo pipefail
build=${1:-build}
threads=${2:-4}
share=${3:-1}
pokosim=$build/cli/pokosim
cores=${CORES:-2-7}
base=${BASE:-}

# "wall cpu" seconds of one run of $2, scaled by $1.
measure_with() {
  local scale=$1 bin=$2
  shift 2
  /usr/bin/time -f "%e %U %S" taskset -c "$cores" "$bin" "$@" --threads "$threads" --seed 1 \
    2>&1 >/dev/null | tail -1 | awk -v s="$scale" '{ printf "%.3f %.3f", $1 * s, ($2 + $3) * s }'
}
measure() {
  local scale=$1
  shift
  measure_with "$scale" "$pokosim" "$@"
}

while IFS='|' read -r name count args; do
  read -ra a <<< "$args"
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  if [ -n "$base" ]; then
    read -r bw bc <<< "$(measure_with 1 "$base" "${a[@]}" "$count" --method event)"
    printf "%-34s base event %6.2f s wall %6.2f s cpu\n" "$name" "$bw" "$bc"
  fi
  read -r ew ec <<< "$(measure 1 "${a[@]}" "$count" --method event)"
  part=$(echo "$count * $share / 1" | bc)
  read -r sw sc <<< "$(measure "$(echo "$count / $part" | bc -l)" "${a[@]}" "$part" --method spin)"
  printf "%-34s spin %8.2f s wall %8.2f s cpu | event %6.2f s wall %6.2f s cpu | %5.1f x wall %5.1f x cpu\n" \
    "$name" "$sw" "$sc" "$ew" "$ec" "$(echo "$sw / $ew" | bc -l)" "$(echo "$sc / $ec" | bc -l)"
done <<'LIST'
border --days 64000|64000|border --days
sweep 16:30:1 x 4 rates, 100000 days|100000|sweep --kaiten 16:30:1 --kankin 2.5,3,3.57,4 --days
--players 10000 --days 300|10000|--days 300 --players
LIST
