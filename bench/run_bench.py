#!/usr/bin/env python3
"""Measures Tarvik against the programs a user would pick instead and prints one table.

usage: run_bench.py BUILD_DIR [--runs N]
Each measure alternates the two programs and takes the median of N runs (default 15); the
ratio is Tarvik's median over the peer's. Needs GNU units, SpeedCrunch, Xvfb and a release build
with tarvik-eval, Tarvik25, map-timer and tarvik-bench.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ONE_TARVIK = "9.81{m/s^2}*2{s} + 3{m/s}"
ONE_UNITS = "9.81 m/s^2 * 2 s + 3 m/s"


def wall_ms(build, command, stdin_path=None):
    """The whole process, spawn to exit, timed by process-timer rather than by this script:
    Python's own launch work would add about half a millisecond to every run of either program."""
    result = subprocess.run([os.path.join(build, "bin", "process-timer"), stdin_path or os.devnull]
                            + command, capture_output=True, text=True, check=True)
    return float(result.stdout)


def alternate(runs, ours, theirs, warm_up=0):
    """Alternates two measurements; each returns a number (or a tuple of numbers). The warm-up
    runs of each (the page cache, the CPU's caches) are not counted."""
    for _ in range(warm_up):
        ours()
        theirs()
    a, b = [], []
    for _ in range(runs):
        a.append(ours())
        b.append(theirs())
    return a, b


def check_batch(build, tarvik_file, units_file):
    ours = subprocess.run([os.path.join(build, "bin", "tarvik-eval"), "--units"],
                          stdin=open(tarvik_file), capture_output=True, text=True)
    theirs = subprocess.run(["units", "-t"], stdin=open(units_file), capture_output=True, text=True)
    our_lines = ours.stdout.splitlines()
    their_lines = theirs.stdout.splitlines()
    if len(our_lines) != 1000 or any(line.startswith("Error") for line in our_lines):
        sys.exit("tarvik-eval did not give a value for every expression")
    if len(their_lines) != 1000 or theirs.stderr.strip() or any(
            not line[:1].isdigit() and not line.startswith("-") for line in their_lines):
        sys.exit("GNU units did not give a value for every expression")


def start_xvfb():
    display = ":%d" % (90 + os.getpid() % 9)
    server = subprocess.Popen(["Xvfb", display, "-noreset", "-screen", "0", "1920x1080x24"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0:
            return server, display
        time.sleep(0.05)
    server.kill()
    sys.exit("Xvfb did not start")


def map_and_memory(build, display, home, command):
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home)
    out = subprocess.run([os.path.join(build, "bin", "map-timer"), "2"] + command, env=env,
                         capture_output=True, text=True, check=True).stdout.split()
    return float(out[0]), float(out[1]) / 1024


def evaluate_median_us(build):
    result = subprocess.run(
        [os.path.join(build, "bin", "tarvik-bench"), "--benchmark_filter=gas_volume",
         "--benchmark_repetitions=9", "--benchmark_format=json"],
        capture_output=True, text=True, check=True)
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            return entry["real_time"] / 1000.0
    return float("nan")


def row(name, ours, theirs, target, unit):
    median, peer = statistics.median(ours), statistics.median(theirs)
    ratio = median / peer
    return ("| %s | %.1f %s (%.1f–%.1f) | %.1f %s (%.1f–%.1f) | %.2f | ≤ %.1f | %s |"
            % (name, median, unit, min(ours), max(ours), peer, unit, min(theirs), max(theirs),
               ratio, target, "met" if ratio <= target else "NOT met"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    eval_program = os.path.join(build, "bin", "tarvik-eval")
    work = tempfile.mkdtemp(prefix="tarvik-bench-")
    try:
        tarvik_file = os.path.join(work, "tarvik.txt")
        units_file = os.path.join(work, "units.txt")
        subprocess.run([sys.executable, os.path.join(HERE, "make_expressions.py"), tarvik_file,
                        units_file], check=True)
        check_batch(build, tarvik_file, units_file)

        rows = []
        ours, theirs = alternate(args.runs,
                                 lambda: wall_ms(build, [eval_program, "--units", ONE_TARVIK]),
                                 lambda: wall_ms(build, ["units", "-t", ONE_UNITS]), warm_up=3)
        rows.append(row("one expression, whole process", ours, theirs, 0.2, "ms"))
        ours, theirs = alternate(args.runs,
                                 lambda: wall_ms(build, [eval_program, "--units"], tarvik_file),
                                 lambda: wall_ms(build, ["units", "-t"], units_file), warm_up=3)
        rows.append(row("1000 expressions on stdin, whole process", ours, theirs, 0.2, "ms"))

        server, display = start_xvfb()
        try:
            ours, theirs = alternate(
                args.runs,
                lambda: map_and_memory(build, display, work, [os.path.join(build, "bin", "Tarvik25")]),
                lambda: map_and_memory(build, display, work, ["speedcrunch"]))
        finally:
            server.terminate()
            server.wait()
        rows.append(row("start to first window mapped (Xvfb)", [t for t, _ in ours],
                        [t for t, _ in theirs], 0.5, "ms"))
        rows.append(row("resident memory 2 s after the window", [m for _, m in ours],
                        [m for _, m in theirs], 0.5, "MiB"))

        print("| measure | Tarvik median (min–max) | peer median (min–max) | ratio | target | |")
        print("|---|---|---|---|---|---|")
        print("\n".join(rows).replace("| one", "| tarvik-eval vs GNU units: one", 1)
              .replace("| 1000", "| tarvik-eval vs GNU units: 1000", 1)
              .replace("| start", "| Tarvik25 vs SpeedCrunch: start", 1)
              .replace("| resident", "| Tarvik25 vs SpeedCrunch: resident", 1))
        print("| Evaluate of 8.31446262{joule/(gmol*TdegK)}*300{TdegK}/101325{pascal}, in process"
              " | %.2f µs (median of 9) | — | — | report | |" % evaluate_median_us(build))
        print("\n%d runs each, alternating; %s" % (args.runs, time.strftime("%Y-%m-%d %H:%M")))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
