#!/usr/bin/env python3
"""Prints the summary of a bench/run_benchmarks.sh run from its results
folder: each figure beside its floor, the ratio, and the goal. Sections
whose results are missing (a --tool-only run) are left out."""

import json
import os
import sys


def load(results, name):
    with open(os.path.join(results, name), encoding="utf-8") as f:
        return json.load(f)


def gbench_medians(results, name):
    """Median real time (in the benchmark's unit) and counters per benchmark."""
    medians = {}
    for entry in load(results, name)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = entry
    return medians


def verdict(met):
    return "met" if met else "NOT met"


def main():
    results = sys.argv[1]
    print("\n==== Summary (medians) ====")
    with open(os.path.join(results, "machine.txt"), encoding="utf-8") as f:
        print(f.read().rstrip())

    if os.path.exists(os.path.join(results, "gbench-decode.json")):
        print_decode(results)
    if os.path.exists(os.path.join(results, "startup.json")):
        print_startup(results)
    if os.path.exists(os.path.join(results, "button.json")):
        print_button(results)
    print_tool(results)


def print_decode(results):
    decode = gbench_medians(results, "gbench-decode.json")
    ours = decode["BM_DecodeJpeg"]["real_time"]
    floor = decode["BM_BareLibjpegFloatDecode"]["real_time"]
    ratio = ours / floor
    print(f"\n1. Picture decode: DecodeJpeg {ours:.2f} ms, bare libjpeg {floor:.2f} ms, "
          f"ratio {ratio:.3f} (goal <= 1.05: {verdict(ratio <= 1.05)})")


def print_startup(results):
    startup = load(results, "startup.json")["summary"]
    program, bare = startup["program"], startup["bare"]
    ratio = program["startup_ms"]["median"] / bare["startup_ms"]["median"]
    extra_mib = (program["vmhwm_kib"]["median"] - bare["vmhwm_kib"]["median"]) / 1024
    print(f"\n2. Start-up to the name window painted ({program['runs']} runs each): "
          f"program {program['startup_ms']['median']:.1f} ms, bare Qt {bare['startup_ms']['median']:.1f} ms, "
          f"ratio {ratio:.3f} (goal <= 1.10: {verdict(ratio <= 1.10)})")
    print(f"   CPU time: program {program['cpu_ms']['median']:.1f} ms, bare {bare['cpu_ms']['median']:.1f} ms")
    print(f"   Peak RSS (VmHWM at paint): program {program['vmhwm_kib']['median'] / 1024:.1f} MiB, "
          f"bare {bare['vmhwm_kib']['median'] / 1024:.1f} MiB, +{extra_mib:.1f} MiB "
          f"(goal <= +8 MiB: {verdict(extra_mib <= 8)})")


def print_button(results):
    button = load(results, "button.json")["summary"]["button"]
    print(f"\n3. Button press to the lab window's picture and grid painted ({button['runs']} runs): "
          f"{button['button_ms']['median']:.1f} ms "
          f"(quartiles {button['button_ms']['quartiles'][0]:.1f}..{button['button_ms']['quartiles'][2]:.1f}); "
          f"peak RSS {button['vmhwm_kib']['median'] / 1024:.1f} MiB")


def count_names(results, roster):
    with open(os.path.join(results, roster), encoding="utf-8") as f:
        return sum(1 for line in f if line.strip())


def print_tool(results):
    tool = load(results, "tool.json")["summary"]
    roster_names = count_names(results, "roster.txt")
    print(f"\n4. Readings tool, {roster_names} names, whole process, one thread (wall time):")
    for fmt in ("grid", "csv", "json"):
        run = tool[f"roster-{fmt}"]
        size = os.path.getsize(os.path.join(results, f"readings.{fmt}"))
        t = run["wall_ms"]["median"] / 1000
        print(f"   {fmt:>4}: {t * 1000:7.1f} ms (CPU {run['cpu_ms']['median']:.1f}, quartiles "
              f"{run['wall_ms']['quartiles'][0]:.1f}..{run['wall_ms']['quartiles'][2]:.1f}) = "
              f"{roster_names / t:9.0f} names/s, {size / t / 2**20:6.1f} MiB/s of output "
              f"({size} B)")
    csv_rate = roster_names / (tool["roster-csv"]["wall_ms"]["median"] / 1000)
    print(f"   csv: {csv_rate:.0f} names/s (goal >= 1,000,000: {verdict(csv_rate >= 1e6)})")

    classes = load(results, "class.json")["summary"]
    class_names = count_names(results, "class.txt")
    version = classes["version"]["wall_ms"]["median"]
    print(f"   A class of {class_names} names beside --version ({classes['version']['runs']} "
          f"interleaved runs each): --version {version:.2f} ms "
          f"(CPU {classes['version']['cpu_ms']['median']:.2f})")
    for fmt in ("grid", "csv"):
        run = classes[f"class-{fmt}"]
        ratio = run["wall_ms"]["median"] / version
        print(f"   {fmt:>4}: {run['wall_ms']['median']:.2f} ms "
              f"(CPU {run['cpu_ms']['median']:.2f}), ratio {ratio:.3f} "
              f"(goal <= 1.2: {verdict(ratio <= 1.2)})")

    readings = gbench_medians(results, "gbench-readings.json")
    print("   In-process per-name path (Google Benchmark):")
    for name, entry in readings.items():
        print(f"   {name:40} {entry['items_per_second']:12.0f} names/s")


if __name__ == "__main__":
    main()
