#!/usr/bin/python3
"""What typing costs the learner's machine, measured on the real program beside a bare Qt line
edit: key to screen (the first change of the window on the X server after a real key press),
CPU per key at a learner's pace with every animation frame included, and resident memory.

Run inside tests/e2e/run-in-desktop: python3 typing_cost.py BUILD_DIR [KEYS]
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from desktop import command as run, passage, press, set_accessibility, wait_for  # noqa: E402

BUILD = sys.argv[1]
KEYS = int(sys.argv[2]) if len(sys.argv) > 2 else 200
TOOLS = os.path.join(BUILD, "bench", "tools")
LATENCY = os.path.join(TOOLS, "keystrel_key_latency")
PACE_MS = 50  # 20 keys a second
QUIET_KEYS = 40
FILLER = "the quick brown fox jumps over the lazy dog and then "


def window_named(title):
    out = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()
    return out[0] if out else None


def resident_mb(pid):
    with open(f"/proc/{pid}/status", encoding="utf-8") as status:
        kb = int(re.search(r"VmRSS:\s+(\d+)", status.read()).group(1))
    return kb / 1024


def measure(name, pid, window, text):
    run("xdotool", "windowactivate", "--sync", window)
    time.sleep(0.5)
    quiet = run(LATENCY, window, str(pid), text[:QUIET_KEYS], "150", "quiet", timeout=120).stdout
    paced = run(LATENCY, window, str(pid), text[QUIET_KEYS:QUIET_KEYS + KEYS], str(PACE_MS),
                timeout=120).stdout
    latency = re.search(r"key to screen: (.*)", quiet).group(1)
    cpu = re.search(r"cpu: (.*)", paced).group(1)
    paced_latency = re.search(r"median ([\d.]+) ms", paced).group(1)
    print(f"{name}")
    print(f"  key to screen, window at rest:  {latency}")
    print(f"  key to screen at 20 keys/s:     median {paced_latency} ms")
    print(f"  typing at 20 keys/s:            {cpu}")
    print(f"  resident after typing:          {resident_mb(pid):.1f} MB")
    sys.stdout.flush()


def bare_line_edit():
    process = subprocess.Popen([os.path.join(TOOLS, "keystrel_bare_line_edit")])
    try:
        window = wait_for(lambda: window_named("Bare line edit"), what="the line edit")
        time.sleep(0.5)
        print(f"bare Qt line edit: resident at start {resident_mb(process.pid):.1f} MB")
        measure("bare Qt line edit", process.pid, window, FILLER * 8)
    finally:
        process.terminate()
        process.wait(10)


def keystrel():
    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "run")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        set_accessibility(True)
        process = subprocess.Popen([os.path.join(BUILD, "src", "host", "keystrel")], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            window = wait_for(lambda: window_named("Keystrel"), what="the Keystrel window")
            time.sleep(1.0)
            home_mb = resident_mb(process.pid)
            press(process.pid, "Skip")  # the guided tour of a first start
            press(process.pid, "Test")
            text = wait_for(lambda: passage(process.pid), what="the passage")
            set_accessibility(False)
            time.sleep(1.0)
            print(f"Keystrel: resident on Home {home_mb:.1f} MB, "
                  f"on the Test screen {resident_mb(process.pid):.1f} MB")
            # Typed as written, so the keys are judged right; the filler follows past its end.
            measure("Keystrel, Test screen (keyboard, hands and colours on)", process.pid, window,
                    (text + " " + FILLER * 8)[: QUIET_KEYS + KEYS])
        finally:
            process.terminate()
            process.wait(10)


if __name__ == "__main__":
    bare_line_edit()
    keystrel()
