#!/usr/bin/env bash
# Thread and MPI scaling of pokosim --players, best of ROUNDS alternating
# runs, and what the machine itself allows: the same work as independent
# single-threaded processes, one per core, against one alone. Usage:
#   bench/scaling.sh BUILD_DIR [MPI_BUILD_DIR] [PLAYERS] [ROUNDS]
set -euo pipefail
build=$1
mpi=${2:-}
players=${3:-64}
rounds=${4:-3}
cores=$(nproc)
pokosim=$build/cli/pokosim
args=(--seed 1 --players "$players" --days 1000 --format csv)

best() { sort -g | head -1; }
wall() { /usr/bin/time -f "%e" "$@" 2>&1 >/dev/null | tail -1; }

# The machine's own share: every core running one player's worth of work at
# once, against one core alone. Shared caches, memory and a host that
# throttles busy cores all show here, with no program of ours in between.
alone=() together=()
for i in $(seq "$rounds"); do
  alone+=("$(wall "$pokosim" --seed 1 --players $((players / cores)) --days 1000 --threads 1 --format csv)")
  start=$(date +%s%N)
  for c in $(seq "$cores"); do
    "$pokosim" --seed 1 --players $((players / cores)) --days 1000 --threads 1 --format csv >/dev/null &
  done
  wait
  together+=("$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.2f", (b - a) / 1e9 }')")
done
a=$(printf '%s\n' "${alone[@]}" | best)
t=$(printf '%s\n' "${together[@]}" | best)
echo "== the machine: $((players / cores)) players x 1000 days on one core alone ${a} s, on each of $cores cores at once ${t} s"
awk -v a="$a" -v t="$t" -v c="$cores" 'BEGIN { printf "   at most %.2f x cores for any program\n", a / t }'

one=() all=()
for i in $(seq "$rounds"); do
  one+=("$(wall "$pokosim" "${args[@]}" --threads 1)")
  all+=("$(wall "$pokosim" "${args[@]}" --threads "$cores")")
done
o=$(printf '%s\n' "${one[@]}" | best)
n=$(printf '%s\n' "${all[@]}" | best)
echo "== pokosim ${args[*]}: --threads 1 ${o} s, --threads $cores ${n} s"
awk -v o="$o" -v n="$n" -v c="$cores" 'BEGIN { printf "   speed-up %.2f, %.2f x cores\n", o / n, o / n / c }'

[ -n "$mpi" ] || exit 0
if [ "$(id -u)" -eq 0 ]; then
  export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
fi
export OMPI_MCA_btl=self,vader OMPI_MCA_btl_vader_single_copy_mechanism=none
ranks() {
  wall mpirun --oversubscribe --bind-to none --mca pml ob1 -np "$1" "$mpi/cli/pokosim" "${args[@]}" --threads 1
}
r1=() r4=() start=()
for i in $(seq "$rounds"); do
  r1+=("$(ranks 1)")
  r4+=("$(ranks 4)")
  start+=("$(wall mpirun --oversubscribe --bind-to none --mca pml ob1 -np 4 "$mpi/cli/pokosim" --seed 1 --players 4 --days 1 --format csv)")
done
o=$(printf '%s\n' "${r1[@]}" | best)
n=$(printf '%s\n' "${r4[@]}" | best)
s=$(printf '%s\n' "${start[@]}" | best)
echo "== mpirun -np 1 vs -np 4 pokosim ${args[*]} --threads 1: ${o} s vs ${n} s (starting 4 ranks alone: ${s} s)"
awk -v o="$o" -v n="$n" 'BEGIN { printf "   speed-up %.2f\n", o / n }'
