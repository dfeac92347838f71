#!/usr/bin/python3
"""A weak-key drill taken with real key events: key statistics seeded from an earlier visit,
the drill typed to its end, its before-and-after report read out, and the merged statistics
read back from the database file."""

import json
import os
import sys
import unittest

from desktop import Program, accessible_app, command, find_all, passage, press, wait_for

BINARY = sys.argv.pop(1)
PROGRESS = "keystrel-progress"


def type_quickly(text):
    command("xdotool", "type", "--delay", "25", text, timeout=60)


def named(pid, name, role):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    return find_all(app, lambda n: n.name == name and n.getRoleName() == role)


class WeakKeyDrillTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)
        # Older storage carries the record in, as an earlier visit would have left it: "e" at
        # 70 %, so far below the weak-key threshold that one drill leaves it weak; "a" typed well.
        os.makedirs(self.program.data)
        record = {"version": 1, "lessons": {}, "achievements": [],
                  "keyStats": {"e": {"attempts": 100, "correct": 70, "mistakes": {"r": 30}},
                               "a": {"attempts": 20, "correct": 20}}}
        with open(os.path.join(self.program.data, "keystrel-preferences.json"), "w",
                  encoding="utf-8") as file:
            json.dump({PROGRESS: json.dumps(record),
                       "typing-test-settings": json.dumps({"sound": False})}, file)
        process, window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", window)
        self.pid = process.pid
        press(self.pid, "Skip")  # the guided tour of a first start

    def stored_stats(self):
        out = self.program.query(f"SELECT value FROM records WHERE key = '{PROGRESS}'")
        return json.loads(out)["keyStats"] if out else {}

    def test_a_weak_key_drill_reports_before_and_after_and_keeps_its_keystrokes(self):
        press(self.pid, "Practice")
        wait_for(lambda: named(self.pid, "E, 70%, Left middle", "label"), what="the weak key")
        press(self.pid, "Practise these")
        wait_for(lambda: named(self.pid, "1 key in this drill", "heading"), what="the drill")

        typed = []
        for index in range(2):
            text = wait_for(lambda: passage(self.pid) not in (None, *typed[-1:]) and passage(self.pid),
                            what=f"exercise {index + 1}")
            type_quickly(text)
            typed.append(text)
        wait_for(lambda: named(self.pid, "Perfect work", "heading"), timeout=20, what="the result")
        self.assertTrue(named(self.pid, "E, Before 70%, This drill 100%, Up 30 points", "label"))

        typed_e = sum(text.count("e") for text in typed)
        stats = wait_for(lambda: self.stored_stats().get("e", {}).get("attempts", 100) > 100
                         and self.stored_stats(), what="the drill's keystrokes stored")
        self.assertEqual(stats["e"], {"attempts": 100 + typed_e, "correct": 70 + typed_e,
                                      "mistakes": {"r": 30}})
        typed_a = sum(text.count("a") for text in typed)
        self.assertEqual(stats["a"], {"attempts": 20 + typed_a, "correct": 20 + typed_a})

        # The next round takes the latest weak keys, with this drill's keystrokes in them.
        press(self.pid, "New drill from your latest weak keys")
        attempts = 100 + typed_e
        accuracy = int((70 + typed_e) / attempts * 100 + 0.5)
        line = f"E, {accuracy}% accurate, Left middle, {attempts} presses"
        wait_for(lambda: named(self.pid, line, "label"), what="the next round's keys")
        wait_for(lambda: passage(self.pid) not in (None, *typed), what="the next round's text")


if __name__ == "__main__":
    unittest.main()
