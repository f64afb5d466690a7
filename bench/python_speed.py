#!/usr/bin/env python3
"""The Python module against pokosim on the same run, and a large DataFrame's size.

usage: PYTHONPATH=build/python python3 bench/python_speed.py build/cli/pokosim [ROUNDS]

Times pokomaru.players(seed=1, players=10000, days=5) (the call, the module
already imported) and `pokosim -s 1 -p 10000 -d 5 -f csv -o /dev/null` (the
whole process), alternating, and prints each one's median and their ratio;
then the memory of a 1,000,000-player DataFrame (one day each).
"""

import resource
import statistics
import subprocess
import sys
import time

import pokomaru


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


def main():
    pokosim = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    command = [pokosim, "-s", "1", "-p", "10000", "-d", "5", "-f", "csv", "-o", "/dev/null"]
    module, program = [], []
    pokomaru.players(seed=1, players=10000, days=5)  # warm the caches alike
    for _ in range(rounds):
        program.append(timed(lambda: subprocess.run(command, check=True)))
        module.append(timed(lambda: pokomaru.players(seed=1, players=10000, days=5)))
    m, p = statistics.median(module), statistics.median(program)
    print(f"players(seed=1, players=10000, days=5): median {m:.3f} s of {rounds}")
    print(f"pokosim -s 1 -p 10000 -d 5 -f csv:      median {p:.3f} s of {rounds}")
    print(f"ratio {m / p:.3f}")

    before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    start = time.perf_counter()
    frame = pokomaru.players(seed=1, players=1_000_000, days=1)
    seconds = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"1,000,000 players x 1 day: {seconds:.1f} s, DataFrame "
          f"{frame.memory_usage(deep=True).sum() / 2**20:.1f} MiB, "
          f"peak resident {peak / 2**10:.0f} MiB (before {before / 2**10:.0f} MiB)")


if __name__ == "__main__":
    main()
