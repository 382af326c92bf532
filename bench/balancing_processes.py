#!/usr/bin/env python3
"""Whole `ked-cli balance ... --optimise` processes over seeded random studies.

    python3 bench/balancing_processes.py build-release/bin/ked-cli \
        [--baseline OTHER-ked-cli] [--studies 200] [--sizes 14-17] [--threads 1,2] \
        [--named COUNT] [--seconds BUDGET] [--answers out.tsv]

Study i of size N is drawn from the seed 1000 * N + i (Python's Mersenne
Twister): one to three sessions, one to four positions not played in each, the
serpentine as the starting seating (as the window starts). The named hard
studies (the first COUNT of them) run first, then study 0 of every size, study 1 of every size, and so
on, so that a run cut short by --seconds still covers every size alike.

Each process runs once per thread count. Its real time is what a director
waits; its CPU time (user + system of every thread, the kernel's accounting of
the child) is what the machine spent, the steadier figure on a loaded machine.
With --baseline, the other build runs each study right after this one, under
the same load: its times are given beside, with the median of the paired CPU
ratios, and any study where the two builds answer differently is printed.
The machine's load average (1 minute) is read at each process and summarised
per line.
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import time

NAMED = [
    "--tables 17 --sessions 3 --s 2,9 --ss 5,13,16 --sss 7",
    "--tables 17 --sessions 2 --s 14,16,17 --ss 7,15,17",
    "--tables 17 --sessions 1 --s 4,8,11",
    "--tables 16 --sessions 3 --s 5 --ss 2,3 --sss 7,16",
    "--tables 14 --sessions 1 --s 4,8,11",
    # The worst the random studies had found before the spectral bound, and
    # the worst after it.
    "--tables 16 --sessions 2 --s 4,6,10,14 --ss 6",
    "--tables 15 --sessions 1 --s 2,7,9,12",
    "--tables 17 --sessions 2 --s 6,7,16,17 --ss 1,2,5,12",
    "--tables 16 --sessions 2 --s 2 --ss 4,6,8,9",
]


def random_study(tables, index):
    draw = random.Random(1000 * tables + index)
    sessions = draw.randint(1, 3)
    words = [f"--tables {tables} --sessions {sessions}"]
    for flag in ("--s", "--ss", "--sss")[:sessions]:
        positions = sorted(draw.sample(range(1, tables + 1), draw.randint(1, 4)))
        words.append(f"{flag} {','.join(map(str, positions))}")
    return " ".join(words)


def seatings(tables):
    count = 1
    for f in range(2, tables):
        count *= f
    return count


class Run:
    def __init__(self, cli, arguments, threads):
        command = [cli, "balance", *arguments.split(), "--optimise", "--threads", str(threads)]
        self.load = os.getloadavg()[0]
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        out = process.stdout.read().decode("utf-8")
        _, status, usage = os.wait4(process.pid, 0)
        self.wall = time.perf_counter() - start
        self.cpu = usage.ru_utime + usage.ru_stime
        process.stdout.close()
        fields = dict(line.split(" ", 1) for line in out.splitlines() if " " in line)
        tables = int(arguments.split()[1])
        self.proven = os.waitstatus_to_exitcode(status) == 0 and fields.get("tests") == str(seatings(tables))
        self.answer = fields.get("initial", "?")


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, -(-len(ordered) * p // 100) - 1))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--baseline")
    parser.add_argument("--studies", type=int, default=200)
    parser.add_argument("--sizes", default="14-17")
    parser.add_argument("--threads", default="1,2")
    parser.add_argument("--named", type=int, default=len(NAMED))
    parser.add_argument("--seconds", type=float, default=float("inf"))
    parser.add_argument("--answers")
    args = parser.parse_args()
    low, high = map(int, args.sizes.split("-"))
    sizes = range(low, high + 1)
    thread_counts = [int(t) for t in args.threads.split(",")]
    began = time.perf_counter()
    print(f"start {time.strftime('%Y-%m-%d %H:%M:%S')}, load {os.getloadavg()}", flush=True)

    answers, problems = {}, []

    def measure(arguments, threads):
        ours = Run(args.cli, arguments, threads)
        theirs = Run(args.baseline, arguments, threads) if args.baseline else None
        if not ours.proven:
            problems.append(f"not proven: {arguments} (threads {threads})")
        if theirs and theirs.answer != ours.answer:
            problems.append(f"DIFFERENT ANSWER from the baseline: {arguments}: "
                            f"{ours.answer} against {theirs.answer}")
        if answers.setdefault(arguments, ours.answer) != ours.answer:
            problems.append(f"DIFFERENT ANSWER by thread count: {arguments}")
        print(f"{arguments} | threads {threads} | wall {ours.wall:.3f} | CPU {ours.cpu:.3f}"
              + (f" | baseline CPU {theirs.cpu:.3f}" if theirs else "") + f" | load {ours.load:.1f}",
              flush=True)
        return ours, theirs

    named = [(arguments, threads, *measure(arguments, threads))
             for arguments in NAMED[:args.named] for threads in thread_counts]
    results = {(size, threads): [] for size in sizes for threads in thread_counts}
    done = 0
    for index in range(args.studies):
        if time.perf_counter() - began > args.seconds:
            break
        for size in sizes:
            arguments = random_study(size, index)
            for threads in thread_counts:
                results[(size, threads)].append((arguments, *measure(arguments, threads)))
        done = index + 1
    print(f"end {time.strftime('%Y-%m-%d %H:%M:%S')}, load {os.getloadavg()}, "
          f"{done} random studies of each size\n")

    base = " | baseline CPU median | baseline CPU worst | CPU ratio (median)" if args.baseline else ""
    print("| tables | threads | studies | wall median | wall p99 | wall worst | CPU median | CPU p99 "
          f"| CPU worst | worst study (wall){base} | load (mean, max) |")
    print("|" + "---|" * (11 + (3 if args.baseline else 0)))
    for (size, threads), rows in results.items():
        if not rows:
            continue
        walls = [r[1].wall for r in rows]
        cpus = [r[1].cpu for r in rows]
        loads = [r[1].load for r in rows]
        worst = max(rows, key=lambda r: r[1].wall)
        line = (f"| {size} | {threads} | {len(rows)} | {statistics.median(walls):.3f} "
                f"| {percentile(walls, 99):.3f} | {max(walls):.3f} | {statistics.median(cpus):.3f} "
                f"| {percentile(cpus, 99):.3f} | {max(cpus):.3f} | `{worst[0]}`")
        if args.baseline:
            theirs = [r[2].cpu for r in rows]
            ratios = [r[2].cpu / max(r[1].cpu, 1e-3) for r in rows]
            line += (f" | {statistics.median(theirs):.3f} | {max(theirs):.3f} "
                     f"| {statistics.median(ratios):.2f}")
        print(line + f" | {statistics.mean(loads):.1f}, {max(loads):.1f} |")

    print("\n| named study | threads | wall (s) | CPU (s)" + (" | baseline wall | baseline CPU" if args.baseline else "")
          + " | proven | load |")
    print("|" + "---|" * (6 + (2 if args.baseline else 0)))
    for arguments, threads, ours, theirs in named:
        line = f"| `{arguments}` | {threads} | {ours.wall:.3f} | {ours.cpu:.3f}"
        if theirs:
            line += f" | {theirs.wall:.3f} | {theirs.cpu:.3f}"
        print(line + f" | {'yes' if ours.proven else 'NO'} | {ours.load:.1f} |")

    print("\n" + ("\n".join(problems) if problems else "every study proven, the same answer throughout"))
    if args.answers:
        with open(args.answers, "w", encoding="utf-8") as f:
            for arguments, answer in answers.items():
                f.write(f"{arguments}\t{answer}\n")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
