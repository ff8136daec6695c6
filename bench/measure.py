"""Whole-process figures for Project1 and for the raw-Xlib yardstick, taken
side by side on one private Xvfb: start-up time, tick rate and interval
spread, CPU per 1000 ticks, peak resident memory. Everything is read from
outside the programs (/proc and the X server); they run unchanged.

The two are measured in turns, three rounds each, and every figure is the
median of its rounds, which keeps a passing disturbance out of the ratios.

Usage: python3 measure.py BUILD-DIR [SECONDS]"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import PrivateDisplay  # noqa: E402

BUILD = os.path.abspath(sys.argv[1])
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
ROUNDS = 3
TOOLS = os.path.join(BUILD, "bench")


def cpu_seconds(pid):
    # Time on the CPU in nanoseconds, finer than the clock ticks of /proc/PID/stat.
    return int(open("/proc/%d/schedstat" % pid).read().split()[0]) / 1e9


def status_kib(pid, key):
    for line in open("/proc/%d/status" % pid):
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def measure(env, name, command, start_animation):
    launch = subprocess.run([os.path.join(TOOLS, "launch_timer"), name] + command, env=env, check=True,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
    pid, startup_ms = int(launch[0]), float(launch[1])
    try:
        time.sleep(0.5)
        start_animation(env)
        time.sleep(1.0)  # settle
        cpu_before = cpu_seconds(pid)
        sampler = subprocess.run([os.path.join(TOOLS, "tick_sampler"), str(pid), str(SECONDS)], check=True,
                                 capture_output=True, text=True).stdout.split()
        cpu = cpu_seconds(pid) - cpu_before
        ticks = int(sampler[0])
        return {
            "startup_ms": startup_ms,
            "ticks_per_s": float(sampler[1]),
            "median_ms": float(sampler[2]),
            "p99_ms": float(sampler[3]),
            "max_ms": float(sampler[4]),
            "cpu_s_per_1000": 1000 * cpu / max(ticks, 1),
            "peak_rss_mib": status_kib(pid, "VmHWM") / 1024,
        }
    finally:
        os.kill(pid, 9)  # a child of launch_timer, not ours: wait until it is gone
        while os.path.exists("/proc/%d/stat" % pid) and open("/proc/%d/stat" % pid).read().split()[2] != "Z":
            time.sleep(0.01)


def start_project1(env):
    xdotool = lambda *args: subprocess.run(["xdotool"] + list(args), env=env, check=True)
    for _ in range(8):  # the spinner from 2 up to 10
        xdotool("mousemove", "339", "177", "click", "1")
        time.sleep(0.03)
    xdotool("mousemove", "367", "184", "click", "1")  # "Старт"


def main():
    display = PrivateDisplay()
    env = display.env
    rounds = {"Project1": [], "raw": []}
    try:
        for _ in range(ROUNDS):
            rounds["Project1"].append(measure(env, "Project1", [os.path.join(BUILD, "app", "Project1")],
                                              start_project1))
            rounds["raw"].append(measure(env, "raw_xlib_polygon", [os.path.join(TOOLS, "raw_xlib_polygon")],
                                         lambda env: None))
    finally:
        display.stop()
    median = lambda runs: {key: statistics.median(run[key] for run in runs) for key in runs[0]}
    project1, raw = median(rounds["Project1"]), median(rounds["raw"])

    rows = [
        ("ticks per second", "ticks_per_s", "%.1f"),
        ("median interval (ms)", "median_ms", "%.3f"),
        ("p99 interval (ms)", "p99_ms", "%.3f"),
        ("longest interval (ms)", "max_ms", "%.3f"),
        ("CPU seconds per 1000 ticks", "cpu_s_per_1000", "%.4f"),
        ("peak resident memory (MiB)", "peak_rss_mib", "%.1f"),
        ("exec to window mapped (ms)", "startup_ms", "%.1f"),
    ]
    print("| figure (n = 10, median of %d rounds of %g s) | Project1 | raw Xlib | ratio |" % (ROUNDS, SECONDS))
    print("| --- | ---: | ---: | ---: |")
    for label, key, fmt in rows:
        ratio = project1[key] / raw[key] if raw[key] else float("nan")
        print("| %s | %s | %s | %.2f |" % (label, fmt % project1[key], fmt % raw[key], ratio))


if __name__ == "__main__":
    main()
