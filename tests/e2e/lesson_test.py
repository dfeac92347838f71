#!/usr/bin/python3
"""The first three lessons taken with real key events: two to their results, the third left
partway when the program quits and picked up where it was left when it starts again. The
learning record is read back from the database file."""

import json
import sys
import unittest

from desktop import (Program, accessible_app, command, find_all, label_ending, passage, press,
                     type_keys, wait_for)

BINARY = sys.argv.pop(1)
PROGRESS = "keystrel-progress"


def type_quickly(text):
    command("xdotool", "type", "--delay", "25", text, timeout=60)


def named(pid, name, role):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    return find_all(app, lambda n: n.name == name and n.getRoleName() == role)


def key_of(character):
    return character.lower()


def count_keys(texts, stats=None):
    stats = {} if stats is None else stats
    for text in texts:
        for character in text:
            entry = stats.setdefault(key_of(character), {"attempts": 0, "correct": 0})
            entry["attempts"] += 1
            entry["correct"] += 1
    return stats


class LessonTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)

    def start(self):
        process, window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", window)
        self.process, self.pid = process, process.pid

    def progress(self):
        out = self.program.query(f"SELECT value FROM records WHERE key = '{PROGRESS}'")
        return json.loads(out) if out else None

    def type_exercises(self, count, wait_after_last=True):
        """Types `count` exercises one after another; the texts typed."""
        typed = []
        for index in range(count):
            text = wait_for(lambda: passage(self.pid) not in (None, *typed[-1:]) and passage(self.pid),
                            what=f"exercise {index + 1}")
            type_quickly(text)
            typed.append(text)
        return typed

    def test_lessons_are_taken_kept_and_resumed(self):
        self.start()
        press(self.pid, "Skip")  # the guided tour of a first start
        press(self.pid, "Learn")
        press(self.pid, "Start lesson")
        press(self.pid, "Start meet the keyboard")
        type_keys("j", "Shift_L", "F5")
        wait_for(lambda: label_ending(self.pid, "drawn below."), what="the explored keys")
        press(self.pid, "I am ready to type")
        wait_for(lambda: named(self.pid, "Perfect work", "heading"), what="the first result")
        press(self.pid, "Next lesson: Home row")

        press(self.pid, "Start home row")
        home_row = self.type_exercises(6)
        wait_for(lambda: named(self.pid, "Perfect work", "heading"), what="the second result")
        press(self.pid, "Next lesson: Left hand")

        press(self.pid, "Start left hand")
        left_hand = self.type_exercises(1)
        wait_for(lambda: (self.progress() or {}).get("checkpoint"), what="the checkpoint")
        wait_for(lambda: label_ending(self.pid, "Exercise 2 of 3"), what="the second exercise")
        # The checkpoint is in the file: quitting now loses nothing.
        self.process.terminate()
        self.process.wait(10)

        self.start()
        press(self.pid, "Learn")
        press(self.pid, "Resume lesson")
        wait_for(lambda: named(self.pid, "You left this lesson partway through", "heading"),
                 what="the resume card")
        press(self.pid, "Resume at exercise 2")
        wait_for(lambda: label_ending(self.pid, "Exercise 2 of 3"), what="the resumed exercise")

        record = self.progress()
        lessons = record["lessons"]
        self.assertEqual(list(lessons), ["meet-the-keyboard", "home-row"])
        for lesson in lessons.values():
            self.assertEqual((lesson["stars"], lesson["accuracy"], lesson["attempts"]), (3, 100, 1))
        self.assertEqual(record["keyStats"], count_keys(home_row))
        checkpoint = record["checkpoint"]
        self.assertEqual(checkpoint["lessonId"], "left-hand")
        self.assertEqual(checkpoint["exerciseIndex"], 1)
        self.assertEqual(checkpoint["keystrokes"], len(left_hand[0]))
        self.assertEqual(checkpoint["errors"], 0)
        self.assertEqual(checkpoint["keyStats"], count_keys(left_hand))


if __name__ == "__main__":
    unittest.main()
