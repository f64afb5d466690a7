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
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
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
# Values that can be listed.
expect "pokosim --type " "cash cr "
expect "pokosim --days 3 --format j" "json jsonl "
expect "pokosim sweep --kaiten 20 --plot-value per_" "per_day per_hour "
expect "pokosim border --cash" "--cash-share "
# A value that cannot be guessed is left to the user.
expect "pokosim --days " ""
expect "pokosim bo" "border "
exit $status
