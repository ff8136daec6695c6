"""Whole-process figures for Project1 and for the raw-Xlib yardstick, taken
side by side on one private Xvfb: start-up time, tick rate and interval
spread, CPU per 1000 ticks, peak resident memory. Everything is read from
outside the programs (/proc and the X server); they run unchanged.

The two are measured in turns, LINUX_ROUNDS rounds each (3), and every
figure is the median of its rounds, which keeps a passing disturbance out of
the ratios; a bare FLTK window with the program's face drawing the same
polygon through FLTK (bare_fltk_window) runs beside them, the toolkit's own
floor. The plain rounds have no session bus and no accessibility bus to
find (no address in the environment, an empty XDG_RUNTIME_DIR, nothing on
the display's root window), and each says whether the program loaded the
accessibility layer (it must not). Every program is ended with SIGTERM and
given time to clean up, as a session ends it, before anything harder.
Project1 runs a third time in each round with an assistive tool listening
to every event on a private accessibility bus, and a fourth with Orca
itself reading it under openbox (as tests/e2e/test_screen_reader.py runs
it), Orca's own CPU time counted apart.

With a Windows build folder as well, it then measures Project1.exe against
platform/win32/bench/raw_win32_polygon.exe the same way, both under Wine in the
bench's own prefix, the wine server's CPU time counted with each program's:
Project1 twice a round, with the pointer resting on "Старт" and moved off the
window, and the raw program twice, with the pointer resting at the same place
on its window and away, in WINDOWS_ROUNDS rounds (7), every Wine process held to the cores of
WINDOWS_CORES (taskset's list, "0,1"), the middle half of the rounds' own
ratios printed beside the ratio of the medians. BUILD-DIR "-" measures only the Windows build.

With ARM64_BUILD naming an arm64 build folder (scripts/build-arm64), it
measures that build's Project1 and raw-Xlib yardstick instead, both under
qemu-user, with this machine's own tools: emulated figures, not a board's.

It tells on stderr what it measures as it goes, each part and round, with
about how long the part has left. LINUX_CORES (taskset's list) holds the
Linux programs to those cores; unset, they run where the system puts them.

Usage: /usr/bin/python3 measure.py BUILD-DIR [SECONDS] [WINDOWS-BUILD-DIR]"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from displays import PrivateDisplay  # noqa: E402
from assistive_status import loads_the_bridge, set_status  # noqa: E402
from orca_session import AVAILABLE as ORCA_AVAILABLE, OrcaSession  # noqa: E402
import wine_prefix  # noqa: E402

BUILD = None if sys.argv[1] == "-" else os.path.abspath(sys.argv[1])
SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
WINDOWS_BUILD = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
ROUNDS = int(os.environ.get("LINUX_ROUNDS", "3"))
STARTS = int(os.environ.get("LINUX_STARTS", "20"))
WINDOWS_ROUNDS = int(os.environ.get("WINDOWS_ROUNDS", "7"))
WINDOWS_CORES = os.environ.get("WINDOWS_CORES", "0,1")
TOOLS = os.path.join(BUILD or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build-bench"),
                     "platform", "x11", "bench")
ARM64_BUILD = os.environ.get("ARM64_BUILD")
LINUX_CORES = os.environ.get("LINUX_CORES")
HELD = ["taskset", "-c", LINUX_CORES] if LINUX_CORES else []


def duration(seconds):
    minutes, seconds = divmod(int(round(seconds)), 60)
    return "%d min %02d s" % (minutes, seconds) if minutes else "%d s" % seconds


class Progress:
    """Tells on stderr which measurement of a part comes next and about how
    long the part has left, from the time its measurements have taken so
    far (before the first, from the length of one)."""

    def __init__(self, part, steps, guess_seconds):
        self.part, self.steps, self.guess = part, steps, guess_seconds
        self.done, self.started = 0, time.monotonic()

    def next(self, what):
        each = (time.monotonic() - self.started) / self.done if self.done else self.guess
        print("  %s: %s (%d of %d, about %s left)" % (self.part, what, self.done + 1, self.steps,
                                                       duration(each * (self.steps - self.done))),
              file=sys.stderr, flush=True)
        self.done += 1


def cpu_seconds(pid):
    # Time on the CPU in nanoseconds, finer than the clock ticks of /proc/PID/stat.
    return int(open("/proc/%d/schedstat" % pid).read().split()[0]) / 1e9


def status_kib(pid, key):
    for line in open("/proc/%d/status" % pid):
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def wineserver_pid(prefix):
    """The wine server of a prefix: the process named so whose environment names the prefix."""
    for entry in os.listdir("/proc"):
        try:
            if entry.isdigit() and open("/proc/%s/comm" % entry).read().strip() == "wineserver" and \
                    ("WINEPREFIX=%s" % prefix).encode() in open("/proc/%s/environ" % entry, "rb").read().split(b"\0"):
                return int(entry)
        except OSError:
            pass
    return None


def measure(env, name, command, start_animation, gap_ms=0, helper=None):
    """One round of one program; helper names a process whose CPU time counts as the program's."""
    launch = subprocess.run([*HELD, os.path.join(TOOLS, "launch_timer"), name] + command, env=env, check=True,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.split()
    pid, startup_ms = int(launch[0]), float(launch[1])
    try:
        time.sleep(0.5)
        start_animation(env)
        time.sleep(1.0)  # settle
        helper_pid = helper() if helper else None
        cpu_of = lambda: cpu_seconds(pid) + (cpu_seconds(helper_pid) if helper_pid else 0)
        cpu_before = cpu_of()
        sampler = subprocess.run([os.path.join(TOOLS, "tick_sampler"), str(pid), str(SECONDS), str(gap_ms)],
                                 check=True, capture_output=True, text=True).stdout.split()
        cpu = cpu_of() - cpu_before
        ticks = int(sampler[0])
        return {
            "startup_ms": startup_ms,
            "ticks_per_s": float(sampler[1]),
            "median_ms": float(sampler[2]),
            "p99_ms": float(sampler[3]),
            "max_ms": float(sampler[4]),
            "cpu_s_per_1000": 1000 * cpu / max(ticks, 1),
            "peak_rss_mib": status_kib(pid, "VmHWM") / 1024,
            "accessibility_loaded": loads_the_bridge(pid),
        }
    finally:
        end(pid)


def end(pid):
    """Ends a program as a session does, SIGTERM first, so that it cleans up
    after itself; SIGKILL only if it is still there 5 s later. It is a child
    of launch_timer, not ours: wait until it is gone."""
    gone = lambda: not os.path.exists("/proc/%d/stat" % pid) or \
        open("/proc/%d/stat" % pid).read().split()[2] == "Z"  # noqa: E731
    try:
        os.kill(pid, 15)
        deadline = time.monotonic() + 5
        while not gone() and time.monotonic() < deadline:
            time.sleep(0.01)
        if not gone():
            os.kill(pid, 9)
    except ProcessLookupError:
        return
    while not gone():
        time.sleep(0.01)


def start_project1(env):
    xdotool = lambda *args: subprocess.run(["xdotool"] + list(args), env=env, check=True)
    for _ in range(8):  # the spinner from 2 up to 10
        xdotool("mousemove", "339", "177", "click", "1")
        time.sleep(0.03)
    xdotool("mousemove", "367", "184", "click", "1")  # "Старт"
    # The pointer rests there, as a user leaves it, after the hand's last
    # small move: the button sees the pointer over it.
    time.sleep(0.1)
    xdotool("mousemove", "368", "185")


def start_project1_pointer_away(env):
    start_project1(env)
    subprocess.run(["xdotool", "mousemove", "900", "600"], env=env, check=True)


def start_raw_hovered(env):
    """The pointer resting where Project1's "Старт" is, on the raw window."""
    subprocess.run(["xdotool", "mousemove", "367", "184"], env=env, check=True)
    time.sleep(0.1)
    subprocess.run(["xdotool", "mousemove", "368", "185"], env=env, check=True)


def start_raw_pointer_away(env):
    subprocess.run(["xdotool", "mousemove", "900", "600"], env=env, check=True)


ROWS = [
    ("ticks per second", "ticks_per_s", "%.1f"),
    ("median interval (ms)", "median_ms", "%.3f"),
    ("p99 interval (ms)", "p99_ms", "%.3f"),
    ("longest interval (ms)", "max_ms", "%.3f"),
    ("CPU seconds per 1000 ticks", "cpu_s_per_1000", "%.4f"),
    ("peak resident memory (MiB)", "peak_rss_mib", "%.1f"),
    ("exec to window mapped (ms)", "startup_ms", "%.1f"),
]


def median(runs):
    return {key: statistics.median(run[key] for run in runs) for key in runs[0]}


def middle_half(values):
    """The first and third quartiles; one value is both."""
    if len(values) < 2:
        return values[0], values[0]
    quartiles = statistics.quantiles(values, n=4, method="inclusive")
    return quartiles[0], quartiles[2]


def print_table(title, yardstick, project1, raw, rounds=ROUNDS):
    print("| %s (n = 10, median of %d rounds of %g s) | Project1 | %s | ratio |" % (title, rounds, SECONDS, yardstick))
    print("| --- | ---: | ---: | ---: |")
    for label, key, fmt in ROWS:
        ratio = project1[key] / raw[key] if raw[key] else float("nan")
        print("| %s | %s | %s | %.2f |" % (label, fmt % project1[key], fmt % raw[key], ratio))


class AccessibilityBus:
    """A session bus with the accessibility bus launched on it, and an
    assistive tool listening there to every event, as a screen reader does."""

    def __init__(self, env):
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=self.daemon.stdout.readline().strip())
        # Found through this session bus alone: not put on the display's root
        # window, where the plain rounds would find it; its settings in
        # memory, so that the tool's turning accessibility on stays here.
        launcher_env = {key: value for key, value in self.env.items() if key != "DISPLAY"}
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                         env=dict(launcher_env, GSETTINGS_BACKEND="memory"),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        # The tool says an assistive technology is on, as a screen reader does.
        set_status("IsEnabled", True, env=self.env)
        listen = ("import pyatspi\n"
                  "pyatspi.Registry.registerEventListener(lambda event: None, 'object', 'window', 'focus')\n"
                  "pyatspi.Registry.start()\n")
        self.tool = subprocess.Popen(["/usr/bin/python3", "-c", listen], env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def stop(self):
        for process in (self.tool, self.launcher, self.daemon):
            process.terminate()
            process.wait()


def plain_environment(env, runtime):
    """The display alone: no session bus named, a runtime folder with none."""
    plain = {key: value for key, value in env.items() if key not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    plain["XDG_RUNTIME_DIR"] = runtime
    return plain


def measure_starts(env, build, emulator):
    """Start-up and peak memory of Project1 against the bare FLTK window, in
    pairs of starts one after the other (the order turned every pair), so
    that the machine's moods fall on both alike: exec to the window mapped,
    and the peak resident memory half a second on."""
    programs = {"Project1": [*emulator, os.path.join(build, "app", "Project1")],
                "bare_fltk_window": [*emulator, os.path.join(build, "platform", "x11", "bench", "bare_fltk_window")]}
    figures = {name: [] for name in programs}
    progress = Progress("Start-up", STARTS, 2)
    for start in range(STARTS):
        progress.next("pair %d of %d" % (start + 1, STARTS))
        order = list(programs) if start % 2 else list(programs)[::-1]
        for name in order:
            launch = subprocess.run([*HELD, os.path.join(TOOLS, "launch_timer"), name] + programs[name], env=env,
                                    check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            pid, startup_ms = int(launch.stdout.split()[0]), float(launch.stdout.split()[1])
            time.sleep(0.5)
            figures[name].append((startup_ms, status_kib(pid, "VmHWM") / 1024))
            end(pid)
    print("| start-up, %d starts each in pairs | Project1 | bare FLTK window | ratio or difference "
          "| middle half of the pairs' |" % STARTS)
    print("| --- | ---: | ---: | ---: | --- |")
    p1, fl = figures["Project1"], figures["bare_fltk_window"]
    ms = (statistics.median(a for a, _ in p1), statistics.median(a for a, _ in fl))
    low, high = middle_half([a[0] / b[0] for a, b in zip(p1, fl)])
    print("| exec to window mapped (ms) | %.1f | %.1f | %.2f times | %.2f to %.2f |" % (*ms, ms[0] / ms[1], low, high))
    mib = (statistics.median(a for _, a in p1), statistics.median(a for _, a in fl))
    low, high = middle_half([a[1] - b[1] for a, b in zip(p1, fl)])
    print("| peak resident memory (MiB) | %.2f | %.2f | %+.2f MiB | %+.2f to %+.2f |" % (*mib, mib[0] - mib[1],
                                                                                       low, high))


def measure_linux(title, build, emulator=()):
    display = PrivateDisplay()
    runtime = tempfile.mkdtemp(prefix="project1-bench-runtime-")
    os.chmod(runtime, 0o700)
    env = plain_environment(display.env, runtime)
    bus = AccessibilityBus(env) if not emulator else None
    orca = OrcaSession() if not emulator and ORCA_AVAILABLE else None
    rounds = {"Project1": [], "raw": [], "fltk": [], "accessible": [], "orca": [], "orca_raw": []}
    orca_cpu = []
    measure_starts(env, build, emulator)
    print()
    progress = Progress(title, ROUNDS * (3 + bool(bus) + 2 * bool(orca)), SECONDS + 3)
    try:
        for round_number in range(1, ROUNDS + 1):
            step = lambda what: progress.next("round %d of %d, %s" % (round_number, ROUNDS, what))  # noqa: E731
            step("Project1")
            rounds["Project1"].append(measure(env, "Project1", [*emulator, os.path.join(build, "app", "Project1")],
                                              start_project1))
            step("raw Xlib")
            rounds["raw"].append(measure(env, "raw_xlib_polygon",
                                         [*emulator, os.path.join(build, "platform", "x11", "bench", "raw_xlib_polygon")],
                                         lambda env: None))
            step("bare FLTK window")
            rounds["fltk"].append(measure(env, "bare_fltk_window",
                                          [*emulator, os.path.join(build, "platform", "x11", "bench",
                                                                   "bare_fltk_window")],
                                          lambda env: None))
            if bus:
                step("Project1 with an assistive tool listening")
                rounds["accessible"].append(measure(bus.env, "Project1", [os.path.join(build, "app", "Project1")],
                                                    start_project1))
            if orca:
                step("Project1 read by Orca")
                before = cpu_seconds(orca.orca.pid)
                rounds["orca"].append(measure(orca.env, "Project1", [os.path.join(build, "app", "Project1")],
                                              start_project1))
                orca_cpu.append(cpu_seconds(orca.orca.pid) - before)
                # The yardstick on the same display, under the same window manager.
                step("raw Xlib beside Orca")
                rounds["orca_raw"].append(measure(orca.env, "raw_xlib_polygon",
                                                  [os.path.join(build, "platform", "x11", "bench", "raw_xlib_polygon")],
                                                  lambda env: None))
    finally:
        if bus:
            bus.stop()
        if orca:
            orca.stop()
        display.stop()
        shutil.rmtree(runtime, ignore_errors=True)
    project1, raw, fltk = median(rounds["Project1"]), median(rounds["raw"]), median(rounds["fltk"])
    print_table(title, "raw Xlib", project1, raw)
    print()
    print_table(title + ", against the toolkit alone", "bare FLTK window", project1, fltk)
    loaded = sum(run["accessibility_loaded"] for run in rounds["Project1"])
    print()
    print("Plain rounds with the accessibility layer loaded: %d of %d (no session bus, no accessibility bus)"
          % (loaded, ROUNDS))
    if bus:
        accessible = median(rounds["accessible"])
        print()
        print("With an assistive tool on the accessibility bus: %.1f ticks per second, %.4f CPU seconds per 1000 "
              "ticks (%.2f times the raw Xlib program's), %.1f MiB peak resident memory"
              % (accessible["ticks_per_s"], accessible["cpu_s_per_1000"],
                 accessible["cpu_s_per_1000"] / raw["cpu_s_per_1000"], accessible["peak_rss_mib"]))
    if orca:
        read, yardstick = median(rounds["orca"]), median(rounds["orca_raw"])
        print("With Orca reading it (openbox, a silent speech server): %.1f ticks per second, %.4f CPU seconds per "
              "1000 ticks, %.2f times the raw Xlib program's on the same display (%.4f); Orca itself %.3f CPU "
              "seconds a round"
              % (read["ticks_per_s"], read["cpu_s_per_1000"], read["cpu_s_per_1000"] / yardstick["cpu_s_per_1000"],
                 yardstick["cpu_s_per_1000"], statistics.median(orca_cpu)))


def measure_windows():
    display = PrivateDisplay()
    prefix = os.path.join(WINDOWS_BUILD, "wineprefix-bench")
    env = dict(display.env, WINEPREFIX=prefix, WINEDLLOVERRIDES="mscoree,mshtml=", WINEDEBUG="-all")
    rounds = {"Project1": [], "raw": [], "away": [], "raw_hovered": []}
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The wine server starts with the prefix, and every process of it keeps
    # to the same cores, the programs' and the server's alike.
    wine = ["taskset", "-c", WINDOWS_CORES, "wine"]
    print("  Windows under Wine: preparing the bench's Wine prefix (%s)" % prefix, file=sys.stderr, flush=True)
    subprocess.run(["taskset", "-c", WINDOWS_CORES, "wineboot", "-i"], env=env, check=True, **quiet)
    server = lambda: wineserver_pid(prefix)
    program = os.path.join(WINDOWS_BUILD, "app", "Project1.exe")
    raw_program = os.path.join(WINDOWS_BUILD, "platform", "win32", "bench", "raw_win32_polygon.exe")
    # A tick under Wine is a burst of writes; bursts come 5 ms apart. Each
    # round starts with another of the four, so that none always goes first.
    runs = [("Project1", "Project1", [*wine, program], start_project1),
            ("away", "Project1", [*wine, program], start_project1_pointer_away),
            ("raw", "raw_win32_polygon", [*wine, raw_program], start_raw_pointer_away),
            ("raw_hovered", "raw_win32_polygon", [*wine, raw_program], start_raw_hovered)]
    labels = {"Project1": "Project1, pointer on \"Старт\"", "away": "Project1, pointer away",
              "raw": "raw Win32, pointer away", "raw_hovered": "raw Win32, pointer where \"Старт\" would be"}
    progress = Progress("Windows under Wine", WINDOWS_ROUNDS * len(runs), SECONDS + 5)
    try:
        for round_number in range(WINDOWS_ROUNDS):
            shift = round_number % len(runs)
            for key, name, command, start in runs[shift:] + runs[:shift]:
                progress.next("round %d of %d, %s" % (round_number + 1, WINDOWS_ROUNDS, labels[key]))
                rounds[key].append(measure(env, name, command, start, gap_ms=2, helper=server))
    finally:
        # The server stopped and waited for, and the folder of its socket
        # under TMPDIR removed with it.
        wine_prefix.stop(prefix, env)
        display.stop()
    # Each program with the pointer resting at the same place.
    project1, raw = median(rounds["Project1"]), median(rounds["raw_hovered"])
    print_table("Windows under Wine, pointer on \"Старт\"", "raw Win32, pointer in the same place", project1, raw,
                WINDOWS_ROUNDS)
    print()
    away = median(rounds["away"])
    print("| CPU seconds per 1000 ticks, wine server included, %d rounds on cores %s | Project1 | raw Win32 | ratio "
          "| middle half of the rounds' ratios |" % (WINDOWS_ROUNDS, WINDOWS_CORES))
    print("| --- | ---: | ---: | ---: | --- |")
    # Each place of the pointer against the raw program with the pointer in
    # the same place: on a window, what the pointer costs is Wine's as much
    # as the program's.
    for label, key, yardstick in [("pointer on \"Старт\"", "Project1", "raw_hovered"),
                                  ("pointer away from the controls", "away", "raw")]:
        ratios = [p["cpu_s_per_1000"] / r["cpu_s_per_1000"] for p, r in zip(rounds[key], rounds[yardstick])]
        low, high = middle_half(ratios)
        reference = median(rounds[yardstick])["cpu_s_per_1000"]
        print("| %s | %.4f | %.4f | %.2f | %.2f to %.2f |" % (
            label, median(rounds[key])["cpu_s_per_1000"], reference,
            median(rounds[key])["cpu_s_per_1000"] / reference, low, high))
    print("p99 over the raw program's: %+.3f ms" % (project1["p99_ms"] - raw["p99_ms"]))


def main():
    if ARM64_BUILD:
        sysroot = os.path.join(ARM64_BUILD, "sysroot")
        measure_linux("Linux arm64, emulated by qemu-user", ARM64_BUILD, ["qemu-aarch64", "-L", sysroot])
        return
    if BUILD:
        measure_linux("Linux", BUILD)
    if WINDOWS_BUILD:
        print()
        measure_windows()


if __name__ == "__main__":
    main()
