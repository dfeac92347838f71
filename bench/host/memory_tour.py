#!/usr/bin/python3
"""Resident memory over a long session on the real program: a 60-second test, a visit to
every screen, then three more tests; printed after each step, so growth shows where it starts.

Run inside tests/e2e/run-in-desktop: python3 memory_tour.py BUILD_DIR
"""

import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from desktop import (Program, label_ending, passage, press, set_accessibility, type_text,  # noqa: E402
                     wait_for)

BUILD = sys.argv[1]
SCREENS = ["Home", "Learn", "Finger guide", "Practice", "Play", "Progress", "Help"]


def resident_mb(pid):
    with open(f"/proc/{pid}/status", encoding="utf-8") as status:
        return int(re.search(r"VmRSS:\s+(\d+)", status.read()).group(1)) / 1024


def take_a_test(pid, button):
    """Starts a test with `button` (none when the Test screen already waits for the first key)."""
    set_accessibility(True)
    if button:
        press(pid, button)
    text = wait_for(lambda: passage(pid), what="the passage")
    set_accessibility(False)
    # About 60 words a minute for the whole minute; the test ends on its own.
    type_text(text[:300])
    set_accessibility(True)
    wait_for(lambda: label_ending(pid, "Your result", role="heading"), timeout=90, what="the result")


def main():
    program = Program(os.path.join(BUILD, "src", "host", "keystrel"))
    os.makedirs(program.data)
    with open(os.path.join(program.data, "keystrel-preferences.json"), "w", encoding="utf-8") as file:
        json.dump({"typing-test-settings": json.dumps({"duration": 60, "sound": False})}, file)
    program.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    try:
        set_accessibility(True)
        process, _ = program.start_window()
        pid = process.pid
        time.sleep(1.0)
        print(f"on Home at start:        {resident_mb(pid):6.1f} MB")
        press(pid, "Skip")  # the guided tour of a first start
        take_a_test(pid, "Test")
        print(f"after a 60-second test:  {resident_mb(pid):6.1f} MB")
        for name in SCREENS + ["Test"]:
            press(pid, name)
            time.sleep(1.0)
            print(f"  on {name:<20} {resident_mb(pid):6.1f} MB")
        for round_ in range(3):
            take_a_test(pid, "Try again" if round_ else None)
            print(f"after test {round_ + 2}:            {resident_mb(pid):6.1f} MB")
    finally:
        program.close()


if __name__ == "__main__":
    main()
