#!/usr/bin/python3
"""Catch the Letter in the real program: level 1 played to its result with real key events,
each falling letter read from the line screen readers hear, and the round found in the
record database."""

import json
import re
import sys
import unittest

from desktop import Program, accessible_app, find_all, press, type_text, wait_for

BINARY = sys.argv.pop(1)
TARGET = re.compile(r"^Catch (\S) with your ")


def announcement(pid):
    """The garden's live line, as a screen reader hears it."""
    app = accessible_app(pid)
    if app is None:
        return None
    lines = find_all(app, lambda n: n.getRoleName() == "status bar" and (n.name or "").startswith(("Catch", "Caught", "Missed")))
    return lines[0].name if lines else None


def shown(pid, text):
    app = accessible_app(pid)
    return app is not None and bool(find_all(app, lambda n: n.name == text and n.getRoleName() in ("label", "heading")))


class CatchTheLetterTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)

    def test_level_one_played_through_is_stored_with_its_keystrokes(self):
        process, _ = self.program.start_window()
        pid = process.pid
        press(pid, "Skip")  # the guided tour of a first start
        press(pid, "Play")
        press(pid, "Catch in Catch the Letter")
        press(pid, "Let’s play")
        press(pid, "Let’s go")
        # Level 1 alternates F and J, so each target's line differs from the one before; the
        # "Caught." between them may come and go between two readings.
        def new_target(previous):
            said = announcement(pid)
            return said if said != previous and TARGET.match(said or "") else None

        prompt = None
        for _ in range(8):
            prompt = wait_for(lambda: new_target(prompt), timeout=15, what="a falling letter")
            type_text(TARGET.match(prompt).group(1))
            wait_for(lambda: announcement(pid) != prompt, what="the catch")
        wait_for(lambda: shown(pid, "Brilliant catching!"), timeout=15, what="the level's result")

        def stored(key):
            text = self.program.query(f"SELECT value FROM records WHERE key = '{key}'")
            return json.loads(text) if text else None

        save = wait_for(lambda: stored("keystrel-game-catch-letter"), what="the game's record")
        self.assertEqual(save["totalGames"], 1)
        self.assertEqual(save["totalCaught"], 8)
        self.assertEqual(save["unlockedLevel"], 2)
        self.assertEqual(save["stars"], {"1": 3})
        self.assertEqual([(e["source"], e["levelId"], e["caught"]) for e in save["recent"]], [("level", 1, 8)])
        progress = wait_for(lambda: stored("keystrel-progress"), what="the learning record")
        attempts = sum(entry["attempts"] for entry in progress["keyStats"].values())
        self.assertEqual(attempts, 8)
        self.assertEqual(set(progress["keyStats"]), {"f", "j"})


if __name__ == "__main__":
    unittest.main()
