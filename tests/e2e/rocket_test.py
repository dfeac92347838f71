#!/usr/bin/python3
"""Rocket Typing in the real program: stage 1 flown with real key events to its stored result,
and a minimised window holding the flight. Targets are read from the play area's line for
screen readers, as a blind player would hear them."""

import json
import re
import sys
import unittest

from desktop import (Program, accessible_app, command, find_all, label_ending, press, type_keys,
                     wait_for)

BINARY = sys.argv.pop(1)
SAVE_KEY = "keystrel-game-rocket-typing"
TARGET_LINE = re.compile(r"^Press (\S+) with your ")


def reader_line(pid):
    """The play area's line for screen readers, when it names a key to press."""
    app = accessible_app(pid)
    if app is None:
        return None
    lines = find_all(app, lambda n: n.getRoleName() == "status bar"
                     and TARGET_LINE.match(n.name or ""))
    return lines[0].name if lines else None


class RocketTypingTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)
        process, self.window = self.program.start_window()
        self.pid = process.pid
        press(self.pid, "Skip")  # the guided tour of a first start
        press(self.pid, "Play")
        press(self.pid, "Launch in Rocket Typing")
        press(self.pid, "Launch")

    def next_target(self, after=None):
        line = wait_for(lambda: (lambda l: l if l and l != after else None)(reader_line(self.pid)),
                        timeout=10, what="the next target")
        return line, TARGET_LINE.match(line).group(1).lower()

    def test_stage_one_flown_to_its_result_is_stored(self):
        line = None
        for _ in range(10):
            line, key = self.next_target(after=line)
            type_keys(key)
        def stored():
            text = self.program.query(f"SELECT value FROM records WHERE key = '{SAVE_KEY}'")
            return json.loads(text) if text else None

        save = wait_for(lambda: (lambda s: s if s and s["totalGames"] == 1 else None)(stored()),
                        timeout=20, what="the stored flight")
        self.assertEqual(save["unlockedStage"], 2)
        self.assertEqual(save["stageRatings"], {"1": 3})
        flight = save["recent"][0]
        self.assertEqual((flight["source"], flight["stageId"], flight["targets"]), ("stage", 1, 10))
        self.assertEqual(flight["score"], 229)
        wait_for(lambda: label_ending(self.pid, "Mission complete!", role="heading"),
                 what="the stage result")

    def test_a_minimised_window_holds_the_flight(self):
        self.next_target()
        command("xdotool", "windowminimize", "--sync", self.window)
        wait_for(lambda: "IsUnMapped" in command("xwininfo", "-id", self.window).stdout,
                 what="the window to minimise")
        command("xdotool", "windowactivate", "--sync", self.window)
        wait_for(lambda: label_ending(self.pid, "The rocket is holding where it is."),
                 what="the pause panel")


if __name__ == "__main__":
    unittest.main(verbosity=2)
