#!/usr/bin/env python3
"""Runs whole-process cases in turn, A B A B ..., many times, and prints the
median of each case's figures.

  interleave.py --repetitions 41 --json out.json \
      --case program=build-bench/bench/startup-probe-program \
      --case bare=build-bench/bench/startup-probe-bare

A case is NAME=COMMAND (split like a shell line). --stdin NAME=FILE feeds a
file to a case, --stdout NAME=FILE writes its output to a file (truncated
before each run). Every run gets CYLINDER_LAB_LAUNCH_NS, the launcher's
CLOCK_MONOTONIC reading just before the process is started; figures a case
prints as key=value on standard output (the probes print e.g. startup_ms=)
are collected, besides the launcher's own: wall_ms (start to exit), cpu_ms
(user + system) and maxrss_kib (never below this launcher's own size: Linux
keeps the peak across exec). Output not captured (--capture NAME) or
sent to a file goes to /dev/null. The order alternates every round (A B, then B A) so neither
case always runs right after the other.
"""

import argparse
import json
import os
import re
import shlex
import statistics
import sys
import time

FIGURE = re.compile(r"(\w+)=(-?[0-9.]+)(?:\s|$)")


def parse_pairs(items):
    pairs = {}
    for item in items or []:
        name, _, value = item.partition("=")
        pairs[name] = value
    return pairs


def run_once(argv, stdin_path, stdout_path, capture):
    env = dict(os.environ)
    stdin_fd = os.open(stdin_path or os.devnull, os.O_RDONLY)
    if capture:
        read_end, out_fd = os.pipe()
    elif stdout_path:
        read_end, out_fd = None, os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    else:
        read_end, out_fd = None, os.open(os.devnull, os.O_WRONLY)
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    env["CYLINDER_LAB_LAUNCH_NS"] = str(start)
    pid = os.posix_spawn(argv[0], argv, env,
                         file_actions=[(os.POSIX_SPAWN_DUP2, stdin_fd, 0),
                                       (os.POSIX_SPAWN_DUP2, out_fd, 1)])
    os.close(stdin_fd)
    os.close(out_fd)
    output = b""
    if capture:
        with os.fdopen(read_end, "rb") as reader:
            output = reader.read()
    _, status, usage = os.wait4(pid, 0)
    end = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{argv[0]} failed with status {status}")
    figures = {"wall_ms": (end - start) / 1e6,
               "cpu_ms": (usage.ru_utime + usage.ru_stime) * 1e3,
               "maxrss_kib": float(usage.ru_maxrss)}
    for key, value in FIGURE.findall(output.decode("utf-8", "replace")):
        figures[key] = float(value)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--case", action="append", required=True)
    parser.add_argument("--stdin", action="append")
    parser.add_argument("--stdout", action="append")
    parser.add_argument("--capture", action="append", default=[])
    parser.add_argument("--repetitions", type=int, default=21)
    parser.add_argument("--warm-up", type=int, default=2)
    parser.add_argument("--json")
    args = parser.parse_args()

    cases = {name: shlex.split(command) for name, command in parse_pairs(args.case).items()}
    stdins = parse_pairs(args.stdin)
    stdouts = parse_pairs(args.stdout)
    names = list(cases)
    samples = {name: [] for name in names}
    for round_index in range(args.warm_up + args.repetitions):
        order = names if round_index % 2 == 0 else list(reversed(names))
        for name in order:
            figures = run_once(cases[name], stdins.get(name), stdouts.get(name),
                               name in args.capture)
            if round_index >= args.warm_up:
                samples[name].append(figures)

    summary = {}
    for name in names:
        keys = samples[name][0].keys()
        summary[name] = {
            key: {"median": statistics.median(s[key] for s in samples[name]),
                  "min": min(s[key] for s in samples[name]),
                  "max": max(s[key] for s in samples[name]),
                  "quartiles": statistics.quantiles([s[key] for s in samples[name]], n=4)}
            for key in keys}
        summary[name]["runs"] = len(samples[name])
        line = "  ".join(f"{key}={summary[name][key]['median']:.3f}" for key in keys)
        print(f"{name:>12}: median of {len(samples[name])}: {line}")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as out:
            json.dump({"summary": summary, "samples": samples}, out, indent=1)


if __name__ == "__main__":
    sys.exit(main())
