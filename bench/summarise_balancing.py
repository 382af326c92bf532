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
        cpu = run["cpu_time"] / 1000.0  # every thread of the process
        proven = run.get("proven", 0) == 1
        entry = (seconds, cpu, run.get("label", ""), proven)
        if name.startswith("BM_BalancingRandom/"):
            by_size.setdefault(int(name.split("/")[1]), []).append(entry)
        elif name.startswith("BM_BalancingNamed/"):
            named.append(entry)
    print("| tables | studies | median (s) | worst (s) | CPU of the worst (s) | worst study | all exact |")
    print("|---|---|---|---|---|---|---|")
    for size in sorted(by_size):
        runs_of_size = by_size[size]
        worst = max(runs_of_size)
        median = statistics.median(r[0] for r in runs_of_size)
        exact = "yes" if all(r[3] for r in runs_of_size) else "NO"
        print(f"| {size} | {len(runs_of_size)} | {median:.3f} | {worst[0]:.3f} | {worst[1]:.3f} "
              f"| `{worst[2]}` | {exact} |")
    print()
    print("| named study | time (s) | CPU (s) | exact |")
    print("|---|---|---|---|")
    for seconds, cpu, label, proven in named:
        print(f"| `{label}` | {seconds:.3f} | {cpu:.3f} | {'yes' if proven else 'NO'} |")


if __name__ == "__main__":
    main(sys.argv[1])
