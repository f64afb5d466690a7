#!/bin/sh
# Hidden spins settled per second of wall time by the real main window.
# Every spin takes one tick of each 1 ms timer, so about 1000/s is the
# ceiling; the goal is at least 800/s.
#
#   bench/window_speed.sh [build-dir] [seconds]
#
# Runs under Xvfb when it is installed, else on the offscreen platform.
set -eu
build=${1:-build}
seconds=${2:-10}
program="$build/ui/pokomaru_window_speed"
if [ ! -x "$program" ]; then
  echo "no $program: build the target pokomaru_window_speed first" >&2
  exit 1
fi
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s '-screen 0 1024x768x24' "$program" "$seconds"
fi
QT_QPA_PLATFORM=offscreen exec "$program" "$seconds"
