#!/usr/bin/env python3
"""Measures the real game under Xvfb over several runs: the time from starting
the program to its first presented frame, the CPU it uses while a match runs,
and the rate of frame ticks.

Usage: bench/game_metrics.py [path/to/zelto] [runs]"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
from harness import Screen  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def one_run(exe, screen, measure_seconds=10.0):
    env = dict(screen.env, ZELTO_STATS="1", SDL_AUDIODRIVER="dummy", ZELTO_NO_MESSAGE_BOXES="1")
    start = time.monotonic()
    proc = subprocess.Popen([exe], env=env, stderr=subprocess.PIPE, text=True)
    first_frame = None
    line = proc.stderr.readline()
    while line:
        if line.startswith("zelto-stats first-frame"):
            first_frame = float(line.split()[2]) - start
            break
        line = proc.stderr.readline()
    time.sleep(1.0)
    screen.run("xdotool", "key", "1")  # a match against the computer: a live playfield
    time.sleep(6.0)
    cpu0, t0 = cpu_seconds(proc.pid), time.monotonic()
    time.sleep(measure_seconds)
    cpu = (cpu_seconds(proc.pid) - cpu0) / (time.monotonic() - t0)
    proc.terminate()
    _, rest = proc.communicate(timeout=20)
    ticks = seconds = None
    for line in rest.splitlines():
        if line.startswith("zelto-stats ticks"):
            parts = line.split()
            ticks, seconds = int(parts[2]), float(parts[4])
    return first_frame, cpu, ticks / seconds if ticks else None


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build", "src", "app", "zelto")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    results = []
    for i in range(runs):
        screen = Screen()
        try:
            results.append(one_run(exe, screen))
        finally:
            screen.close()
        ff, cpu, rate = results[-1]
        print("run %d: first frame %.0f ms, CPU %.1f %% of one core, %.2f ticks/s" % (i + 1, ff * 1000, cpu * 100, rate))
    ffs = sorted(r[0] for r in results)
    cpus = sorted(r[1] for r in results)
    rates = sorted(r[2] for r in results)
    mid = len(results) // 2
    print("median: first frame %.0f ms (goal < 300), CPU %.1f %% (goal < 10), %.2f ticks/s (goal 60 +- 1)"
          % (ffs[mid] * 1000, cpus[mid] * 100, rates[mid]))


if __name__ == "__main__":
    main()
