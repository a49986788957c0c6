#!/usr/bin/python3
"""What an idle table costs in a window: the desktop app left alone at the offline
tutorial table (no server), on a virtual X display (Xvfb, from Debian's xvfb
package), its CPU time read from /proc over SECONDS once it has settled.

Each run starts the app with a data folder of its own, waits SETTLE seconds
(the splash, then the tutorial table with its welcome dialog and the empty
seats' "sit here" arrows moving), then reads the process's user and system
time (/proc/PID/stat, utime and stime) at the start and the end of SECONDS and
prints the share of one core it used in between.

Usage: idle_window.py RUMMY_BINARY [SECONDS] [RUNS] [SETTLE]
Prints one line per run and the median, as "name value unit" lines.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_start import start_xvfb  # noqa: E402 - the same virtual display


def cpu_seconds(pid):
    """User plus system CPU time of the process so far, in seconds."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    # After the name: state is field 3, utime 14 and stime 15 (1-based over the whole line).
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run(binary, display, seconds, settle):
    """Runs the app in the window; returns its share of one core over `seconds` after `settle`."""
    with tempfile.TemporaryDirectory() as data:
        env = dict(os.environ, XDG_DATA_HOME=data, DISPLAY=display)
        child = subprocess.Popen([binary, "--seconds", str(settle + seconds + 5)], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            if child.poll() is not None:
                raise RuntimeError("%s ended early with %d" % (binary, child.returncode))
            wall0, cpu0 = time.monotonic(), cpu_seconds(child.pid)
            time.sleep(seconds)
            wall1, cpu1 = time.monotonic(), cpu_seconds(child.pid)
            if child.poll() is not None:
                raise RuntimeError("%s ended early with %d" % (binary, child.returncode))
        finally:
            child.terminate()
            child.wait()
    return (cpu1 - cpu0) / (wall1 - wall0)


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    binary = os.path.abspath(argv[1])
    seconds = float(argv[2]) if len(argv) > 2 else 20.0
    runs = int(argv[3]) if len(argv) > 3 else 3
    settle = float(argv[4]) if len(argv) > 4 else 8.0
    if shutil.which("Xvfb") is None:
        print("idle_window: Xvfb is missing (apt-get install xvfb)")
        return 1
    xvfb, display = start_xvfb()
    shares = []
    try:
        for _ in range(runs):
            shares.append(run(binary, display, seconds, settle))
            print("run: idle_table_cpu %.4f of a core" % shares[-1], flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
    print("idle_table_cpu %.4f of a core" % statistics.median(shares))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
