#!/usr/bin/env bash
# Compares the pokosim of two builds over a table of premises, byte for byte:
# stdout, stderr, exit status and every file written, in every format, the
# day table with --history, the jackpot records, players with their bands,
# the border and sweeps. Any further arguments go on every command line, as
# `--method event` does to compare the event method's days.
# Usage: bench/same_output.sh OLD_POKOSIM NEW_POKOSIM [ARGS...]
set -u
A=$1; B=$2; shift 2; extra=("$@"); fail=0; n=0; bad=0
w=$(mktemp -d)
run() { # side args...
  local side=$1; shift; local bin=$A; [ "$side" = b ] && bin=$B
  mkdir -p $w/$side; rm -f $w/$side/*
  local args=("${@//@/$w/$side/}")
  $bin "${args[@]}" "${extra[@]}" >$w/$side/out 2>$w/$side/err; echo $? > $w/$side/status
}
cmpboth() {
  run a "$@"; run b "$@"; n=$((n+1))
  [ "$(cat $w/a/status)" != 0 ] && bad=$((bad+1))
  [ "$(cat $w/a/status)" = 0 ] && [ ! -s $w/a/out ] && { echo "EMPTY: $*"; fail=1; }
  diff -r $w/a $w/b >/dev/null || { echo "DIFF: $*"; fail=1; }
}
while read -r line; do
  [ -z "$line" ] && continue
  read -ra args <<< "$line"
  for fmt in csv jsonl json table; do cmpboth "${args[@]}" --format $fmt; done
  if [[ "$line" == border* || "$line" == sweep* ]]; then
    cmpboth "${args[@]}" --format csv --summary @s.json
  elif [[ "$line" != *--players* ]]; then
    cmpboth "${args[@]}" --format table --history
    cmpboth "${args[@]}" --format csv --jackpots @j.csv --summary @s.json
  else
    cmpboth "${args[@]}" --format csv --bands @b.csv --summary @s.json
  fi
done <<'LIST'
--seed 1 --days 300
--seed 40 --days 5 --kaiten 1e-36
--seed 41 --days 5 --kaiten 1e-37 --type cash
--seed 43 --players 20 --days 3 --kaiten 1e-36
--seed 2 --days 300 --type cash
--seed 5 --days 100 --kakuritu 1
--seed 6 --days 100 --kakuritu 1000
--seed 7 --days 100 --kakuritu 1 --type cash
--seed 8 --days 100 --kakuritu 1000 --type cash
--seed 9 --days 100 --kakuhenritu 1
--seed 10 --days 100 --kakuhenritu 1000
--seed 11 --days 100 --kakuhenritu 2.17 --type cash
--seed 12 --days 100 --kakuhenritu 2.18
--seed 13 --days 100 --kakuhenritu 0.5
--seed 14 --days 100 --limiter 1
--seed 15 --days 100 --limiter 2.5
--seed 16 --days 100 --limiter 0.5
--seed 17 --days 100 --limiter 999
--seed 18 --days 100 --limiter 無制限 --type cash
--seed 19 --days 100 --limiter 99 --kakuhenritu 1
--seed 20 --days 100 --kakuritu 3.3 --kakuhenritu 1.7 --limiter 3.5
--seed 21 --days 100 --kaiten 1000 --kankin 4 --giveup 1
--seed 22 --days 100 --kaiten 1 --kankin 0.01 --giveup 無制限
--seed 23 --days 100 --playjikan 14 --dedama 10000 --hakokisei 1 --eigyo 2
--seed 24 --days 100 --playjikan 0.1 --dedama 1 --eigyo 5 --timeservice 4
--seed 25 --days 100 --eigyo 8 --hakokisei 6 --kaiten 7.3 --kankin 2.5 --giveup 12345 --type cash
--seed 26 --days 100 --eigyo 1 --timeservice 1 --giveup 50000
--seed 27 --days 100 --eigyo 4 --kakuritu 99.9 --giveup 100
--seed 28 --days 100 --eigyo 6 --kaiten 13 --type cash --giveup 200000
--seed 29 --days 100 --eigyo 7 --kakuritu 0.5
--seed 30 --days 12000 --kakuritu 1
--seed 31 --players 200 --days 20
--seed 32 --players 50 --days 20 --type cash --kakuhenritu 1000 --limiter 1
--seed 33 --players 50 --days 10 --threads 3 --kakuritu 1
--seed 34 --days 50 --giveup 1000 --kaiten 5
border --seed 1 --days 3000
border --seed 2 --days 2000 --type cash --kakuhenritu 2.17
border --seed 3 --days 500 --kakuritu 1 --limiter 2.5
sweep --seed 1 --days 500 --kaiten 20:30:2 --kankin 2.5,4
sweep --seed 4 --days 300 --kaiten 1:1000:333 --type cash --giveup 1
LIST
rm -rf $w
echo "$n comparisons ($bad ending in an error on both sides), fail=$fail"
exit $fail
