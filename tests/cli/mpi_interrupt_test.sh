#!/usr/bin/env bash
# A run spread over 3 MPI ranks, stopped from outside: TERM or INT to
# mpirun, KILL to a rank that does not write, TERM to the writing rank 0.
# No temporary file of rank 0's may be left, the job must end within
# seconds, and rank 0 stopped by a signal ends with 128 + its number.
# Usage: mpi_interrupt_test.sh PATH-TO-MPI-POKOSIM
set -uo pipefail
program=$1
if [ "$(id -u)" -eq 0 ]; then
  export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
fi
export OMPI_MCA_btl=self,vader OMPI_MCA_btl_vader_single_copy_mechanism=none
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for how in mpirun-TERM mpirun-INT rank1-KILL rank0-TERM; do
  dir="$work/$how"
  mkdir "$dir"
  (cd "$dir" && exec mpirun --oversubscribe -np 3 "$program" --seed 1 --players 300 \
    --days 3000 --threads 1 --format csv --output out.csv --summary sum.json \
    >"$dir/stdout" 2>"$dir/stderr") &
  job=$!
  # Rank 0 is the one holding the temporary files open.
  rank0= other=
  for _ in $(seq 100); do
    sleep 0.1
    for pid in $(pgrep -f -- "$program --seed 1 --players 300"); do
      if ls -l "/proc/$pid/fd" 2>/dev/null | grep -q '\.part'; then rank0=$pid; else other=$pid; fi
    done
    [ -n "$rank0" ] && [ -n "$other" ] && break
  done
  if [ -z "$rank0" ] || [ -z "$other" ]; then
    echo "FAILED: $how: the ranks were not found"
    kill -KILL "$job" 2>/dev/null
    failed=1
    continue
  fi
  mpirun=$(pgrep -n -x mpirun -P "$job" || echo "$job")
  start=$(date +%s)
  case $how in
    mpirun-TERM) kill -TERM "$mpirun" ;;
    mpirun-INT) kill -INT "$mpirun" ;;
    rank1-KILL) kill -KILL "$other" ;;
    rank0-TERM) kill -TERM "$rank0" ;;
  esac
  wait "$job"
  status=$?
  took=$(($(date +%s) - start))
  left=$(ls -A "$dir" | grep '\.part' || true)
  verdict=ok
  [ -n "$left" ] && verdict="left $left"
  [ "$took" -gt 10 ] && verdict="took $took s"
  [ "$status" -eq 0 ] && verdict="status 0"
  if [ "$how" = rank0-TERM ] && [ "$status" -ne 143 ]; then verdict="status $status, not 143"; fi
  if [ "$verdict" = ok ]; then
    echo "ok: $how (status $status, ${took} s)"
  else
    echo "FAILED: $how: $verdict"
    failed=1
  fi
done
exit $failed
