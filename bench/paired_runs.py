#!/usr/bin/env python3
"""Times two commands in turn (A B A B ...) as whole processes and prints the medians of the wall
and processor times of each and of the ratio A/B taken pair by pair, so that a machine whose speed
drifts during the loop still gives a fair ratio.

    paired_runs.py [--runs N] [--warmup N] --label TEXT --a-dir DIR --b-dir DIR -- A... --vs B...

Each command runs in its own folder with an empty standard input; what it prints is thrown away.
A command that fails stops the loop with its exit code and output."""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run(command, folder):
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.stderr.write(output.decode(errors="replace"))
        sys.exit(f"{command[0]} ended with exit code {process.returncode}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--label", required=True)
    parser.add_argument("--a-dir", required=True)
    parser.add_argument("--b-dir", required=True)
    parser.add_argument("commands", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    commands = args.commands[1:] if args.commands[:1] == ["--"] else args.commands
    split = commands.index("--vs")
    a, b = commands[:split], commands[split + 1:]

    for _ in range(args.warmup):
        run(a, args.a_dir)
        run(b, args.b_dir)
    rows = []
    for _ in range(args.runs):
        rows.append(run(a, args.a_dir) + run(b, args.b_dir))
    median = lambda values: statistics.median(values)
    a_wall, a_cpu, b_wall, b_cpu = (median(r[i] for r in rows) for i in range(4))
    wall_ratio = median(r[0] / r[2] for r in rows)
    cpu_ratio = median(r[1] / r[3] for r in rows if r[3] > 0)
    print(f"{args.label} ({args.runs} pairs, medians)")
    print(f"  wall ms   A {a_wall * 1e3:8.1f}   B {b_wall * 1e3:8.1f}   A/B {wall_ratio:.3f}")
    print(f"  cpu ms    A {a_cpu * 1e3:8.1f}   B {b_cpu * 1e3:8.1f}   A/B {cpu_ratio:.3f}")


if __name__ == "__main__":
    main()
