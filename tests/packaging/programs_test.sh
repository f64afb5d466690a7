#!/usr/bin/env bash
# The programs as a user starts them, outside any test harness.
# usage: programs_test.sh CASE POKOMARU POKOSIM VERSION
set -euo pipefail
case_name=$1 pokomaru=$2 pokosim=$3 version=$4
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case $case_name in
  version)
    # --help and --version answer on standard output, even with no display.
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pokomaru" --version) ||
      fail "pokomaru --version exited with $?"
    [ "$out" = "pokomaru $version" ] || fail "pokomaru --version printed '$out'"
    out=$("$pokosim" --version) || fail "pokosim --version exited with $?"
    [ "$out" = "pokosim (pokomaru) $version" ] || fail "pokosim --version printed '$out'"
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pokomaru" --help) ||
      fail "pokomaru --help exited with $?"
    for option in --help --version; do
      grep -q -- "$option" <<<"$out" || fail "pokomaru --help does not list $option"
    done
    ;;
  refusals)
    # A bad option or a display that cannot be opened: one line on standard
    # error and status 1, with or without a display to open.
    check_refusal() {
      local expected=$1 status=0 err
      shift
      err=$("$@" 2>&1 >/dev/null) || status=$?
      [ "$status" -eq 1 ] || fail "'$*' exited with $status, not 1: $err"
      [ "$err" = "$expected" ] || fail "'$*' printed '$err', not '$expected'"
    }
    no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    check_refusal "pokomaru: Unknown option 'bogus'." "${no_display[@]}" "$pokomaru" --bogus
    check_refusal "pokomaru: Unknown option 'x'." "${no_display[@]}" "$pokomaru" -platform offscreen -x
    check_refusal "pokomaru: cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
      "${no_display[@]}" "$pokomaru"
    # Display 99999 is never there.
    check_refusal "pokomaru: cannot open the display: could not connect to display :99999" \
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:99999 "$pokomaru"
    check_refusal "pokomaru: Unknown option 'bogus'." \
      env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$(mktemp -d)" "$pokomaru" --bogus
    ;;
  pokosim_help)
    # Every help text fits an 80-column terminal (wide Japanese letters count
    # two columns).
    for command in "" border sweep; do
      # shellcheck disable=SC2086
      width=$("$pokosim" $command --help | LC_ALL=C.UTF-8 wc -L)
      [ "$width" -le 80 ] || fail "pokosim $command --help is $width columns wide"
    done
    ;;
  signals)
    # SIGTERM and SIGINT close the window with status 0, also with the real
    # sound device open (SDL would otherwise catch them and do nothing).
    dir=$(mktemp -d)
    trap 'rm -rf "$dir"' EXIT
    for signal in TERM INT; do
      audio=$dir/$signal.raw
      QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio \
        XDG_RUNTIME_DIR=$dir "$pokomaru" 2>"$dir/err" &
      pid=$!
      # The sound device opens after the signals are caught.
      for _ in $(seq 200); do
        [ -e "$audio" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      [ -e "$audio" ] || fail "pokomaru did not open its sound device: $(cat "$dir/err")"
      kill -s "$signal" "$pid"
      for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      if kill -0 "$pid" 2>/dev/null; then
        kill -s KILL "$pid"
        fail "SIG$signal did not end pokomaru"
      fi
      status=0
      wait "$pid" || status=$?
      [ "$status" -eq 0 ] || fail "SIG$signal ended pokomaru with status $status"
    done
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
