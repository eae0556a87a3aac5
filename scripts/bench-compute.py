#!/usr/bin/env python3
"""What one compute costs, in CPU and wall time: a benchmark, not a test.

    scripts/bench-compute.py build/woj-session [--computes 200] [--runs 7]
                             [--menu 40007] [--button 6] [--folder DIR]

Runs woj-session on a script that opens a calculation's dialog and presses
its compute button N times, and on the same script without the presses; the
difference, divided by N, is one compute (the program's start and the
dialog's opening cancel out). CPU is user + system time of the session
process. Each figure is the median of --runs runs, with the lowest and
highest beside it. The drive root is a fresh folder under --folder (default:
the system's temporary folder), which should lie on the disk the users'
files are on: flushing to disk is much of a compute's wall time.
"""
import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(woj, script, folder):
    work = tempfile.mkdtemp(prefix="woj-bench-", dir=folder)
    try:
        drives = os.path.join(work, "drives")
        cwd = os.path.join(work, "cwd")
        os.makedirs(drives)
        os.makedirs(cwd)
        env = dict(os.environ, WOJ_DRIVES=drives, WOJ_TODAY="2024-03-05", QT_QPA_PLATFORM="offscreen")
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.perf_counter()
        subprocess.run([woj, script], cwd=cwd, env=env, check=True, stdout=subprocess.DEVNULL)
        wall = time.perf_counter() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        return cpu, wall
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("woj_session")
    ap.add_argument("--computes", type=int, default=200)
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--menu", type=int, default=40007, help="the calculation's menu command (40007: WOJ-201)")
    ap.add_argument("--button", type=int, default=6, help="its compute button")
    ap.add_argument("--folder", default=None, help="where the drive roots are made")
    a = ap.parse_args()

    woj = os.path.abspath(a.woj_session)
    scripts = tempfile.mkdtemp(prefix="woj-bench-scripts-")
    try:
        with_computes = os.path.join(scripts, "computes.script")
        without = os.path.join(scripts, "open.script")
        with open(with_computes, "w") as f:
            f.write(f"menu {a.menu}\n" + f"button {a.button}\n" * a.computes)
        with open(without, "w") as f:
            f.write(f"menu {a.menu}\n")
        run_once(woj, with_computes, a.folder)   # warm the caches
        cpu, wall = [], []
        for _ in range(a.runs):
            c1, w1 = run_once(woj, with_computes, a.folder)
            c0, w0 = run_once(woj, without, a.folder)
            cpu.append((c1 - c0) / a.computes * 1000.0)
            wall.append((w1 - w0) / a.computes * 1000.0)
    finally:
        shutil.rmtree(scripts, ignore_errors=True)

    def show(name, xs):
        print(f"{name}: median {statistics.median(xs):.2f} ms  (min {min(xs):.2f}, max {max(xs):.2f})")

    print(f"one compute of menu {a.menu} ({a.computes} computes a run, {a.runs} runs)")
    show("CPU ", cpu)
    show("wall", wall)
    return 0


if __name__ == "__main__":
    sys.exit(main())
