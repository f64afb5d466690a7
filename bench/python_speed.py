#!/usr/bin/env python3
"""The Python module against pokosim on the same run, and a large DataFrame's size.

usage: PYTHONPATH=build/python python3 bench/python_speed.py build/cli/pokosim [ROUNDS [million]]

Times pokomaru.players(seed=1, players=10000, days=5) (the call, the module
already imported) and `pokosim -s 1 -p 10000 -d 5 -f csv -o /dev/null` (the
whole process), alternating, and prints each one's best and median and
their ratios; with "million", also the memory of a 1,000,000-player
DataFrame (one day each).
"""

import resource
import statistics
import subprocess
import sys
import time

import pokomaru


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(run, cpu_clock, cpu):
    """Wall time; the CPU time of every thread goes to `cpu`, which a loaded
    machine inflates far less."""
    start, start_cpu = time.perf_counter(), cpu_clock()
    run()
    cpu.append(cpu_clock() - start_cpu)
    return time.perf_counter() - start


def main():
    pokosim = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    command = [pokosim, "-s", "1", "-p", "10000", "-d", "5", "-f", "csv", "-o", "/dev/null"]
    module, program, module_cpu, program_cpu = [], [], [], []
    pokomaru.players(seed=1, players=10000, days=5)  # warm the caches alike
    for _ in range(rounds):
        program.append(timed(lambda: subprocess.run(command, check=True), children_cpu,
                             program_cpu))
        module.append(timed(lambda: pokomaru.players(seed=1, players=10000, days=5),
                            time.process_time, module_cpu))
    for name, times in (("players(seed=1, players=10000, days=5)", module),
                        ("pokosim -s 1 -p 10000 -d 5 -f csv    ", program)):
        print(f"{name}: best {min(times):.3f} s, median {statistics.median(times):.3f} s"
              f" of {rounds}")
    print(f"ratio: best {min(module) / min(program):.3f}, "
          f"median {statistics.median(module) / statistics.median(program):.3f}")
    print(f"CPU time: module best {min(module_cpu):.3f} s, pokosim best {min(program_cpu):.3f} s,"
          f" ratio {min(module_cpu) / min(program_cpu):.3f}")
    if sys.argv[3:] != ["million"]:
        return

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
