#!/bin/bash
# The event method's days against the spin method's over the premise table of
# tests/batch/event_method_test.cpp, 100,000 days per method and set (the test
# itself plays 20,000). Prints one row per set: the two means and z of each
# figure, then the Kolmogorov–Smirnov distances of balance and jackpots.
# usage: bench/event_distributions.sh [build folder] [days]
set -eu
build=${1:-build}
POKOMARU_EVENT_DAYS=${2:-100000} "$build/tests/batch/event_method_tests" | grep '^|'
