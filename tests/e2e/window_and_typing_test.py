#!/usr/bin/python3
"""The real program in a virtual desktop: its one window, the single running copy, and real
key events reaching the typing area. Results are read back over the accessibility bus."""

import datetime
import json
import os
import re
import signal
import subprocess
import sys
import time
import unittest

from desktop import (Program, cell_starting, command, figure, label_ending, passage, press,
                     type_keys, type_text, visible_windows, wait_for)

BINARY = sys.argv.pop(1)


def window_info(window):
    out = command("xwininfo", "-id", window).stdout
    field = lambda name: re.search(rf"{name}:\s+(\S+)", out).group(1)
    return {
        "x": int(field("Absolute upper-left X")),
        "y": int(field("Absolute upper-left Y")),
        "width": int(field("Width")),
        "height": int(field("Height")),
        "map": field("Map State"),
    }


def screen_size():
    out = command("xwininfo", "-root").stdout
    return int(re.search(r"Width: (\d+)", out).group(1)), int(re.search(r"Height: (\d+)", out).group(1))


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)

    def test_opens_one_centred_window_at_its_size(self):
        _, window = self.program.start_window()
        info = window_info(window)
        self.assertEqual((info["width"], info["height"]), (1120, 640))
        width, height = screen_size()
        centre = (info["x"] + info["width"] / 2, info["y"] + info["height"] / 2)
        self.assertLess(abs(centre[0] - width / 2), 40)
        self.assertLess(abs(centre[1] - height / 2), 40)
        self.assertEqual(command("xdotool", "getactivewindow").stdout.strip(), window)

    def test_toolkit_options_on_the_command_line_change_nothing(self):
        self.program.start("-qwindowtitle", "Other", "-qwindowgeometry", "500x400")
        window = wait_for(lambda: visible_windows(), what="the window titled Keystrel")[0]
        info = window_info(window)
        self.assertEqual((info["width"], info["height"]), (1120, 640))

    def test_cannot_be_made_smaller_than_900_by_600(self):
        _, window = self.program.start_window()
        hints = command("xprop", "-id", window, "WM_NORMAL_HINTS").stdout
        self.assertIn("minimum size: 900 by 600", hints)
        command("xdotool", "windowsize", window, "400", "300")
        # The window manager answers requests in order: once the move is seen, so was the resize.
        command("xdotool", "windowmove", "--sync", window, "20", "20")
        info = window_info(window)
        self.assertGreaterEqual(info["width"], 900)
        self.assertGreaterEqual(info["height"], 600)

    def test_second_start_hands_over_and_exits(self):
        first, window = self.program.start_window()
        second = self.program.start("--some", "arguments")
        self.assertEqual(second.wait(10), 0)
        self.assertEqual(visible_windows(), [window])
        self.assertIsNone(first.poll())
        self.assertEqual(window_info(window)["width"], 1120)

    def test_second_start_restores_a_minimized_window(self):
        _, window = self.program.start_window()
        command("xdotool", "windowminimize", "--sync", window)
        wait_for(lambda: window_info(window)["map"] == "IsUnMapped", what="the window to minimize")
        self.assertEqual(self.program.start().wait(10), 0)
        wait_for(lambda: window_info(window)["map"] == "IsViewable", what="the window to come back")
        wait_for(lambda: command("xdotool", "getactivewindow").stdout.strip() == window,
                 what="the window to take the focus")

    def test_a_crashed_copy_does_not_block_the_next_start(self):
        first, _ = self.program.start_window()
        first.send_signal(signal.SIGKILL)
        first.wait(5)
        wait_for(lambda: not visible_windows(), what="the crashed window to go")
        second, _ = self.program.start_window()
        self.assertIsNone(second.poll())

    def test_no_display_stops_with_the_message(self):
        env = dict(self.program.env, QT_QPA_PLATFORM="xcb")
        env.pop("DISPLAY", None)
        process = self.program.start(env=env, errors=subprocess.PIPE)
        _, errors = process.communicate(timeout=20)
        self.assertNotEqual(process.returncode, 0)
        self.assertIn("Keystrel could not start its window", errors)


class RecordsTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)
        self.data = os.path.join(self.program.env["XDG_DATA_HOME"], "keystrel.desktop")
        self.database = os.path.join(self.data, "keystrel-desktop.sqlite3")

    def query(self, sql):
        return command("sqlite3", self.database, sql).stdout.strip()

    def test_older_records_move_into_the_database(self):
        os.makedirs(self.data)
        preferences = os.path.join(self.data, "keystrel-preferences.json")
        with open(preferences, "w", encoding="utf-8") as file:
            json.dump({"typing-test-history": "[]", "theme": "dark"}, file)
        self.program.start_window()
        marker = "keystrel-moved-from-local-storage"
        wait_for(lambda: os.path.exists(self.database) and marker in self.query("SELECT key FROM records"),
                 what="the move into the database")
        self.assertEqual(self.query("SELECT value FROM records WHERE key = 'typing-test-history'"), "[]")
        self.assertEqual(self.query("PRAGMA journal_mode"), "wal")
        with open(preferences, encoding="utf-8") as file:
            self.assertEqual(json.load(file), {"theme": "dark"})


def round_half_up(value):
    return int(value + 0.5)


class TypingTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)
        self.data = os.path.join(self.program.env["XDG_DATA_HOME"], "keystrel.desktop")
        self.database = os.path.join(self.data, "keystrel-desktop.sqlite3")
        os.makedirs(self.data)
        # Older storage carries a 15-second length in, as a learner's earlier choice would.
        with open(os.path.join(self.data, "keystrel-preferences.json"), "w", encoding="utf-8") as file:
            json.dump({"typing-test-settings": json.dumps({"duration": 15, "sound": False})}, file)
        self.process, self.window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", self.window)
        self.pid = self.process.pid
        # A first start opens the guided tour over Home.
        press(self.pid, "Skip")
        press(self.pid, "Test")
        self.text = wait_for(lambda: passage(self.pid), what="the passage")

    def accuracy(self):
        return figure(self.pid, "accuracy")

    def test_keys_are_judged_and_counted(self):
        type_text(self.text[:4])
        wait_for(lambda: self.accuracy() == "100% accuracy", what="100% accuracy")
        wait_for(lambda: figure(self.pid, "wpm") != "0 wpm", what="a speed")
        type_keys("x" if self.text[4] != "x" else "z")
        wait_for(lambda: self.accuracy() == "80% accuracy", what="80% accuracy")
        # Backspace erases but keeps the mistake counted; shortcuts type nothing.
        type_keys("BackSpace")
        type_text(self.text[4])
        type_keys("ctrl+a", "alt+f", "Tab")
        wait_for(lambda: self.accuracy() == "83.3% accuracy", what="83.3% accuracy")
        self.assertEqual(figure(self.pid, "error"), "1 error")

    def test_altgr_and_dead_keys_arrive_once(self):
        command("setxkbmap", "de")
        self.addCleanup(command, "setxkbmap", "us")
        type_text(self.text[0])
        wait_for(lambda: self.accuracy() == "100% accuracy", what="the first key")
        type_keys("ISO_Level3_Shift+q")  # "@" with AltGr: typed, and wrong here
        wait_for(lambda: self.accuracy() == "50% accuracy", what="one AltGr keystroke")
        type_keys("dead_circumflex", "e")  # composes to one character
        wait_for(lambda: self.accuracy() == "33.3% accuracy", what="one composed keystroke")
        # Had any of them arrived twice, this key would land on another character than its own.
        type_text(self.text[3])
        wait_for(lambda: self.accuracy() == "50% accuracy", what="the next key in its place")

    def choose_german_keyboard(self):
        command("setxkbmap", "de")
        self.addCleanup(command, "setxkbmap", "us")
        press(self.pid, "Keyboard: US. Change keyboard")
        press(self.pid, "Germanic and Nordic")
        press(self.pid, "German")
        press(self.pid, "Done")
        # Choosing a keyboard starts the test again, with a text it can type.
        self.text = wait_for(lambda: passage(self.pid) != self.text and passage(self.pid),
                             what="the new passage")

    def stored_history(self):
        out = command("sqlite3", self.database,
                      "SELECT value FROM records WHERE key = 'typing-test-history'").stdout.strip()
        return json.loads(out) if out else None

    def take_a_15_second_test(self):
        typed = self.text[:60]
        type_text(typed)
        wait_for(lambda: label_ending(self.pid, "Your result", role="heading"), timeout=25,
                 what="the result")
        history = wait_for(self.stored_history, what="the stored result")
        self.assertEqual(len(history), 1)
        result = history[0]
        self.assertEqual(set(result), {"id", "date", "duration", "elapsedSeconds", "wpm", "accuracy",
                                       "characters", "correctCharacters", "incorrectCharacters"})
        self.assertEqual(result["duration"], 15)
        self.assertEqual(result["elapsedSeconds"], 15)
        self.assertEqual(result["characters"], len(typed))
        self.assertEqual(result["correctCharacters"], len(typed))
        self.assertEqual(result["incorrectCharacters"], 0)
        self.assertEqual(result["wpm"], round_half_up(len(typed) / 5 / (15 / 60)))
        self.assertEqual(result["accuracy"], 100)

        press(self.pid, "View history")
        moment = datetime.datetime.fromisoformat(result["date"].replace("Z", "+00:00")).astimezone()
        shown = f"{moment.day} {moment.strftime('%b')}, {moment.strftime('%H:%M')}"
        wait_for(lambda: cell_starting(self.pid, shown), what=f"the history row of {shown}")

    def test_a_15_second_test_is_stored_and_listed(self):
        self.take_a_15_second_test()

    def test_a_15_second_test_on_the_german_keyboard_is_stored_and_listed(self):
        self.choose_german_keyboard()
        self.take_a_15_second_test()


if __name__ == "__main__":
    unittest.main(verbosity=2)
