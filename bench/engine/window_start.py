#!/usr/bin/python3
"""The desktop app's start in a window against its start headless, on the same
machine in the same run: the time from the process's start to the first frame
the window shows, and the peak resident memory of each run.

Headless runs twice: as it is (it draws nothing, so it decodes no picture) and
with its last frame drawn to a screenshot, which decodes the pictures that
frame shows as the window does. The second is the like-for-like figure.

The window runs on a virtual X display (Xvfb, from Debian's xvfb package), so
no screen is needed. Each run plays the offline start (the splash, then the
tutorial table) for SECONDS of loop time, with a data folder of its own.

Usage: window_start.py RUMMY_BINARY [SECONDS] [RUNS]
Prints one line per run and the medians, as "name value unit" lines.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def free_display():
    for number in range(90, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            return number
    raise RuntimeError("no free X display number")


def start_xvfb():
    number = free_display()
    xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    socket = "/tmp/.X11-unix/X%d" % number
    deadline = time.monotonic() + 10
    while not os.path.exists(socket):
        if xvfb.poll() is not None or time.monotonic() > deadline:
            raise RuntimeError("Xvfb did not start")
        time.sleep(0.05)
    return xvfb, ":%d" % number


def run(binary, args, env):
    """Runs the app; returns (peak RSS in MB, seconds from start to the first frame or None)."""
    begin = time.monotonic()
    child = subprocess.Popen([binary] + args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             text=True)
    first = None
    for line in child.stderr:
        if first is None and "first frame shown" in line:
            first = time.monotonic() - begin
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise RuntimeError("%s %s ended with %d" % (binary, " ".join(args), child.returncode))
    return usage.ru_maxrss / 1024.0, first


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(argv[1])
    seconds = argv[2] if len(argv) > 2 else "6"
    runs = int(argv[3]) if len(argv) > 3 else 3
    if shutil.which("Xvfb") is None:
        print("window_start: Xvfb is missing (apt-get install xvfb)")
        return 1
    xvfb, display = start_xvfb()
    headless, drawn, window, first = [], [], [], []
    try:
        for _ in range(runs):
            with tempfile.TemporaryDirectory() as data:
                env = dict(os.environ, XDG_DATA_HOME=data)
                env.pop("DISPLAY", None)
                rss, _ = run(binary, ["--headless", "--seconds", seconds], env)
                headless.append(rss)
            with tempfile.TemporaryDirectory() as data:
                env = dict(os.environ, XDG_DATA_HOME=data)
                env.pop("DISPLAY", None)
                rss, _ = run(binary, ["--headless", "--seconds", seconds,
                                      "--screenshot", os.path.join(data, "last.png")], env)
                drawn.append(rss)
            with tempfile.TemporaryDirectory() as data:
                env = dict(os.environ, XDG_DATA_HOME=data, DISPLAY=display)
                rss, shown = run(binary, ["--seconds", seconds], env)
                window.append(rss)
                if shown is not None:
                    first.append(shown)
            print("run: headless_peak_rss %.1f MB  headless_drawn_peak_rss %.1f MB  window_peak_rss %.1f MB"
                  "  first_frame %s" % (headless[-1], drawn[-1], window[-1],
                                        "%.0f ms" % (first[-1] * 1000) if first else "none"), flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    print("headless_peak_rss %.1f MB" % statistics.median(headless))
    print("headless_drawn_peak_rss %.1f MB" % statistics.median(drawn))
    print("window_peak_rss %.1f MB" % statistics.median(window))
    print("window_over_headless %.2f" % (statistics.median(window) / statistics.median(headless)))
    print("window_over_headless_drawn %.2f" % (statistics.median(window) / statistics.median(drawn)))
    if first:
        print("first_frame %.0f ms" % (statistics.median(first) * 1000))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
