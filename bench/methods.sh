#!/usr/bin/env bash
# The event method against the spin method on the same work and threads:
# border --days 64000, the sweep of --kaiten 16:30:1 --kankin 2.5,3,3.57,4
# --days 100000, and --players 10000 --days 300. Wall seconds of each, and the
# ratio. Usage: bench/methods.sh [BUILD_DIR] [THREADS]
set -euo pipefail
build=${1:-build}
threads=${2:-4}
pokosim=$build/cli/pokosim

seconds() {
  local start end
  start=$(date +%s.%N)
  "$pokosim" "$@" --threads "$threads" --seed 1 >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

while IFS='|' read -r name args; do
  read -ra a <<< "$args"
  event=$(seconds "${a[@]}" --method event)
  spin=$(seconds "${a[@]}" --method spin)
  printf "%-26s spin %8.2f s  event %7.2f s  %6.1f x\n" "$name" "$spin" "$event" \
    "$(echo "$spin / $event" | bc -l)"
done <<'LIST'
border 64000 days|border --days 64000
sweep 60 points x 100000|sweep --kaiten 16:30:1 --kankin 2.5,3,3.57,4 --days 100000
players 10000 x 300 days|--players 10000 --days 300
LIST
