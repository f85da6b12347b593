#!/usr/bin/env python3
"""Cold start of a windowed program to its first mapped window, under the X display in $DISPLAY.

usage: measure_startup.py [--runs N] [--title TITLE] -- PROGRAM [ARGS...]
The X server must not reset between clients (Xvfb -noreset).
Prints the median, minimum and maximum in milliseconds, and the resident memory 2 s after the
window showed (median, MiB).
"""
import argparse
import os
import signal
import statistics
import subprocess
import time


def window_mapped(title):
    result = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True)
    return result.returncode == 0 and "IsViewable" in result.stdout


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def measure(command, title, settle):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not window_mapped(title):
            if process.poll() is not None or time.perf_counter() - start > 20:
                raise RuntimeError("no window titled %r appeared (exit status %s)" % (title, process.poll()))
            time.sleep(0.002)
        elapsed = (time.perf_counter() - start) * 1000
        time.sleep(settle)
        return elapsed, resident_mib(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--title", default="Tarvik2.5 ")
    parser.add_argument("--settle", type=float, default=2.0)
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        raise SystemExit("measure_startup.py needs an X display (run it under xvfb-run)")
    times, memory = zip(*(measure(args.command, args.title, args.settle) for _ in range(args.runs)))
    print("start to first window: median %.1f ms (min %.1f, max %.1f) over %d runs; "
          "resident after %.0f s: median %.1f MiB"
          % (statistics.median(times), min(times), max(times), args.runs, args.settle,
             statistics.median(memory)))


if __name__ == "__main__":
    main()
