#!/usr/bin/env python3
"""Median and worst time per size of the balancing benchmarks.

Reads the JSON that `ked_bench --benchmark_filter=Balancing --benchmark_format=json`
writes and prints one line per size for the random set, then the named shapes.
"""
import json
import statistics
import sys


def main(path):
    with open(path, encoding="utf-8") as f:
        runs = json.load(f)["benchmarks"]
    by_size = {}
    named = []
    for run in runs:
        name = run["name"]
        seconds = run["real_time"] / 1000.0  # reported in milliseconds
        proven = run.get("proven", 0) == 1
        if name.startswith("BM_BalancingRandom/"):
            size = int(name.split("/")[1])
            by_size.setdefault(size, []).append((seconds, run.get("label", ""), proven))
        elif name.startswith("BM_BalancingNamed/"):
            named.append((seconds, run.get("label", ""), proven))
    print("| tables | studies | median (s) | worst (s) | worst study | all proven |")
    print("|---|---|---|---|---|---|")
    for size in sorted(by_size):
        times = by_size[size]
        worst = max(times)
        print(f"| {size} | {len(times)} | {statistics.median(t for t, _, _ in times):.3f} "
              f"| {worst[0]:.3f} | `{worst[1]}` | {'yes' if all(p for _, _, p in times) else 'NO'} |")
    print()
    print("| named study | time (s) | proven |")
    print("|---|---|---|")
    for seconds, label, proven in named:
        print(f"| `{label}` | {seconds:.3f} | {'yes' if proven else 'NO'} |")


if __name__ == "__main__":
    main(sys.argv[1])
