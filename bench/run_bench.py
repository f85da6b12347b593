#!/usr/bin/env python3
"""Measures Tarvik against the programs a user would pick instead and prints one table.

usage: run_bench.py BUILD_DIR [--runs N] [--process-runs N]
Each measure alternates the two programs and takes the median of N runs (default 15 for the
windows, 101 for the command-line processes, which take milliseconds); the ratio is Tarvik's
median over the peer's. Needs GNU units, SpeedCrunch, Xvfb and a release build with tarvik-eval,
Tarvik25, map-timer, process-timer and tarvik-bench.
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


def process_times(build, runs, ours, theirs):
    """Whole-process wall times of two commands, alternating, after three warm-up rounds (the page
    cache, the CPU's caches). Each command is (arguments, stdin file or None). process-timer
    starts every run from one long-lived process, as a shell would."""
    arguments = [os.path.join(build, "bin", "process-timer"), str(runs), "3"]
    for command, stdin_path in (ours, theirs):
        arguments += ["--", stdin_path or os.devnull] + command
    lines = subprocess.run(arguments, capture_output=True, text=True, check=True).stdout.split("\n")
    rounds = [[float(t) for t in line.split()] for line in lines if line]
    return [r[0] for r in rounds], [r[1] for r in rounds]


def alternate(runs, ours, theirs):
    """Alternates two measurements, in the reverse order every other round so that neither always
    follows the other; each returns a number (or a tuple of numbers)."""
    a, b = [], []
    for round_number in range(runs):
        if round_number % 2 == 0:
            a.append(ours())
            b.append(theirs())
        else:
            b.append(theirs())
            a.append(ours())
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
    parser.add_argument("--process-runs", type=int, default=101)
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
        ours, theirs = process_times(build, args.process_runs,
                                     ([eval_program, "--units", ONE_TARVIK], None),
                                     (["units", "-t", ONE_UNITS], None))
        rows.append(row("one expression, whole process", ours, theirs, 0.2, "ms"))
        ours, theirs = process_times(build, args.process_runs,
                                     ([eval_program, "--units"], tarvik_file),
                                     (["units", "-t"], units_file))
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
        print("\n%d runs of each process, %d of each window, alternating; %s"
              % (args.process_runs, args.runs, time.strftime("%Y-%m-%d %H:%M")))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
