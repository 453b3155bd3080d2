#!/usr/bin/env python3
"""Start-up time and peak memory of gearcalc beside a minimal Qt Widgets window, side by side.

usage: bench/startup.py BUILD_DIR [--runs N]

Each probe binary prints the wall-clock time once its window has been painted and the event loop
is idle, then exits; the time from just before the process is started to then is the start-up
time, and the peak resident memory comes from the process's resource usage. The two programs run
alternately, offscreen and under Xvfb, and the medians and ratios are printed.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def measure(binary, env):
    start = time.time_ns()
    process = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = status
    if status != 0 or not out.strip():
        raise SystemExit("%s failed (%d)" % (binary, status))
    return (int(out.strip()) - start) / 1e6, usage.ru_maxrss / 1024.0


def start_xvfb(workdir):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = os.read(read_end, 16).decode().strip()
    os.close(read_end)
    return xvfb, ":" + display


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    programs = {"gearcalc": os.path.join(args.build, "gearcalc-startup-probe"),
                "minimal Qt window": os.path.join(args.build, "minimal-window-startup-probe")}
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        xvfb, display = start_xvfb(runtime)
        try:
            platforms = {"offscreen": {"QT_QPA_PLATFORM": "offscreen"},
                         "xcb (Xvfb)": {"QT_QPA_PLATFORM": "xcb", "DISPLAY": display}}
            print("%-12s %-18s %12s %14s" % ("platform", "program", "start-up ms", "peak memory MB"))
            for platform, extra in platforms.items():
                env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **extra)
                results = {name: [] for name in programs}
                for name, binary in programs.items():
                    measure(binary, env)  # warm the page cache
                for _ in range(args.runs):
                    for name, binary in programs.items():
                        results[name].append(measure(binary, env))
                medians = {}
                for name, runs in results.items():
                    medians[name] = (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs))
                    print("%-12s %-18s %12.1f %14.1f" % (platform, name, *medians[name]))
                ours, floor = medians["gearcalc"], medians["minimal Qt window"]
                print("%-12s %-18s %11.2fx %13.2fx" % (platform, "ratio", ours[0] / floor[0], ours[1] / floor[1]))
        finally:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
