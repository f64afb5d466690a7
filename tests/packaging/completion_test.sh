#!/usr/bin/env bash
# pokosim's bash completion, driven as bash-completion drives it.
# usage: completion_test.sh COMPLETION_FILE POKOSIM_FOLDER
set -uo pipefail
loader=/usr/share/bash-completion/bash_completion
[ -r "$loader" ] || {
  echo "bash-completion is not installed"
  exit 77
}
# shellcheck source=/dev/null
source "$loader"
# shellcheck source=/dev/null
source "$1"
PATH=$2:$PATH
status=0

# Completes the line as typed up to its end; prints the candidates.
complete_line() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  read -r -a COMP_WORDS <<<"$COMP_LINE"
  [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _pokosim pokosim "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' '
}

expect() {
  local got
  got=$(complete_line "$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL: '$1' completes to '$got', not '$2'"
    status=1
  fi
}

# Options come from the program's own --help.
expect "pokosim --da" "--days "
expect "pokosim --seed 1 --his" "--history "
expect "pokosim --kak" "--kakuhenritu --kakuritu "
# A subcommand takes the program's options and its own, but none it refuses.
expect "pokosim border --d" "--days --dedama "
expect "pokosim border --p" "--playjikan --print-config "
expect "pokosim sweep --d" "--days --dedama "
expect "pokosim sweep --k" "--kaiten --kakuhenritu --kakuritu --kankin "
expect "pokosim sweep --p" "--playjikan --plot --plot-size --plot-value --print-config "
expect "pokosim --days 5 sweep --kaiten 20:30:1 --s" "--seed --summary "
expect "pokosim --f" "--format "
expect "pokosim sweep --f" "--format "
expect "pokosim border --h" "--hakokisei --help "
# Values that can be listed, the choice premises' from the program's help.
expect "pokosim --type " "cash cr "
expect "pokosim --days 3 --format j" "json jsonl "
expect "pokosim sweep --kaiten 20 --plot-value per_" "per_day per_hour "
expect "pokosim border --cash" "--cash-share "
expect "pokosim --limiter " "無制限 "
expect "pokosim sweep --giveup 無" "無制限 "
expect "pokosim --eigyo 確変→" "確変→49､37無制限 確変→4･6･9交換 確変→4･9交換 "
expect "pokosim --eigyo 3" "3･7→4･9交換 3･7無制限 "
expect "pokosim border --timeservice 9:00-1" "9:00-10:00 9:00-11:00 9:00-12:00 "
expect "pokosim --hakokisei " "規制なし ３箱 ４箱 ５箱 ６箱 ７箱 "
# A value that cannot be guessed is left to the user.
expect "pokosim --days " ""
expect "pokosim sweep --kaiten " ""
expect "pokosim bo" "border "
expect "pokosim border bo" ""

# File names, from the folder the line is typed in; charts only as PNG or SVG.
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files"/{days.csv,chart.png,chart.svg,cash.toml}
cd "$files" || exit 1
for option in -o --output --summary --config --jackpots --bands; do
  expect "pokosim $option " "cash.toml chart.png chart.svg days.csv "
  expect "pokosim sweep --kaiten 20:30:1 $option c" "cash.toml chart.png chart.svg "
done
expect "pokosim --plot " "chart.png chart.svg "
expect "pokosim sweep --plot chart." "chart.png chart.svg "
exit $status
