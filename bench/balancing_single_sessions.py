#!/usr/bin/env python3
"""Every single-session study of 14 to 17 tables with one to four positions not
played, each run once as a whole `ked-cli balance ... --optimise` process on 2
threads: the shapes the random studies may miss (positions forming a difference
set within classes of tables, for one).

    python3 bench/balancing_single_sessions.py build-release/bin/ked-cli [--limit 0.3]

Prints each study slower than the limit (seconds of wall time) or not proven,
then the count and the ten slowest of those.
"""
import argparse
import itertools
import time

from balancing_processes import Run


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--limit", type=float, default=0.3)
    args = parser.parse_args()
    slow, unproven, count, worst = [], 0, 0, (0.0, "")
    began = time.time()
    for tables in (14, 15, 16, 17):
        for size in (1, 2, 3, 4):
            for positions in itertools.combinations(range(1, tables + 1), size):
                arguments = f"--tables {tables} --sessions 1 --s {','.join(map(str, positions))}"
                run = Run(args.cli, arguments, 2)
                count += 1
                worst = max(worst, (run.wall, arguments))
                unproven += not run.proven
                if run.wall > args.limit or not run.proven:
                    slow.append((run.wall, arguments))
                    print(f"{run.wall:.3f} {arguments}" + ("" if run.proven else " NOT PROVEN"), flush=True)
    print(f"{count} studies in {time.time() - began:.0f} s; the slowest {worst[0]:.3f} s "
          f"({worst[1]}); slower than {args.limit} s or not proven: {len(slow)}, not proven: {unproven}")
    for wall, arguments in sorted(slow, reverse=True)[:10]:
        print(f"{wall:.3f} {arguments}")
    return 1 if unproven else 0


if __name__ == "__main__":
    raise SystemExit(main())
