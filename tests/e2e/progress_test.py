#!/usr/bin/python3
"""A typed test shows on the Progress screen: the figures read over the accessibility bus match
what the record database holds."""

import json
import os
import sys
import unittest

from desktop import (Program, accessible_app, command, find_all, label_ending, passage, press,
                     type_keys, type_text, wait_for)

BINARY = sys.argv.pop(1)


def named(pid, prefix):
    """The accessible name of the first node whose name starts with the prefix."""
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    nodes = find_all(app, lambda n: (n.name or "").startswith(prefix))
    return nodes[0].name if nodes else None


def choose_tab(pid, name):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    tab = wait_for(lambda: next(iter(find_all(
        app, lambda n: n.name == name and n.getRoleName() == "page tab")), None),
        what=f"the tab {name}")
    tab.queryAction().doAction(0)


def one_decimal(value):
    text = f"{int(value * 10 + 0.5) / 10:.1f}"
    return text[:-2] if text.endswith(".0") else text


class ProgressJourney(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)
        os.makedirs(self.program.data)
        # A 15-second test without sound keeps the journey short.
        with open(os.path.join(self.program.data, "keystrel-preferences.json"), "w",
                  encoding="utf-8") as file:
            json.dump({"typing-test-settings": json.dumps({"duration": 15, "sound": False})}, file)
        self.process, window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", window)
        self.pid = self.process.pid

    def stored(self, key):
        out = self.program.query(f"SELECT value FROM records WHERE key = '{key}'")
        return json.loads(out) if out else None

    def test_a_typed_test_shows_on_the_progress_screen(self):
        press(self.pid, "Test")
        text = wait_for(lambda: passage(self.pid), what="the passage")
        type_text(text[:3])
        type_keys("x" if text[3] != "x" else "z")  # one wrong keystroke
        type_keys("BackSpace")
        type_text(text[3:40])
        wait_for(lambda: label_ending(self.pid, "Your result", role="heading"), timeout=25,
                 what="the result")
        history = wait_for(lambda: self.stored("typing-test-history"), what="the stored result")
        stats = wait_for(lambda: (self.stored("keystrel-progress") or {}).get("keyStats"),
                         what="the stored key statistics")
        result = history[0]

        press(self.pid, "Progress")
        wait_for(lambda: named(self.pid, "Test taken"), what="the test figures")
        self.assertEqual(named(self.pid, "Test taken"), "Test taken 1")
        self.assertEqual(named(self.pid, "Best speed"), f"Best speed {result['wpm']} wpm")
        self.assertEqual(named(self.pid, "Best accuracy"),
                         f"Best accuracy {one_decimal(result['accuracy'])}%")

        choose_tab(self.pid, "Typing")
        total = sum(entry["attempts"] for entry in stats.values())
        correct = sum(min(entry["correct"], entry["attempts"]) for entry in stats.values())
        wrong = total - correct
        self.assertGreater(wrong, 0)
        summary = wait_for(lambda: named(self.pid, f"{correct:,} correct and"),
                           what="the share of correct keystrokes")
        self.assertEqual(summary, f"{correct:,} correct and {wrong:,} wrong out of {total:,}.")
        wrong_tenths = (wrong * 2000 + total) // (2 * total)
        overall = named(self.pid, "Overall accuracy")
        self.assertEqual(overall, f"Overall accuracy: {one_decimal((1000 - wrong_tenths) / 10)}%, "
                                  f"{total:,} keystrokes")


if __name__ == "__main__":
    unittest.main(verbosity=2)
