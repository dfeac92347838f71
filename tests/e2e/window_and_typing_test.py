#!/usr/bin/python3
"""The real program in a virtual desktop: its one window, the single running copy, and real
key events reaching the typing area. Results are read back over the accessibility bus."""

import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi

BINARY = sys.argv.pop(1)
TITLE = "^Keystrel$"


def command(*args, timeout=20):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout)


def wait_for(predicate, timeout=10.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def visible_windows():
    out = command("xdotool", "search", "--onlyvisible", "--name", TITLE).stdout
    return [line for line in out.split() if line]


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


class Program:
    """One program with a home and runtime folder of its own, so tests never meet."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory()
        runtime = os.path.join(self.folder.name, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, HOME=self.folder.name, XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=os.path.join(self.folder.name, "data"),
                        XDG_CACHE_HOME=os.path.join(self.folder.name, "cache"),
                        XDG_CONFIG_HOME=os.path.join(self.folder.name, "config"))
        self.processes = []

    def start(self, *args, env=None, errors=subprocess.DEVNULL):
        process = subprocess.Popen([BINARY, *args], env=env or self.env, stdout=subprocess.DEVNULL,
                                   stderr=errors, text=True)
        self.processes.append(process)
        return process

    def start_window(self):
        process = self.start()
        window = wait_for(lambda: visible_windows(), what="the window")[0]
        return process, window

    def close(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        wait_for(lambda: not visible_windows(), what="the window to close")
        self.folder.cleanup()


def accessible_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def find_all(node, predicate, found=None):
    found = [] if found is None else found
    if predicate(node):
        found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            find_all(child, predicate, found)
    return found


def label_ending(pid, suffix):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    labels = find_all(app, lambda n: n.getRoleName() == "label" and n.name.endswith(suffix))
    return labels[0].name if labels else None


def press(pid, name):
    """Presses a control found by its accessible name, as a screen reader would."""
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    def find():
        buttons = find_all(app, lambda n: n.name == name and n.getRoleName() in ("push button", "toggle button"))
        return buttons[0] if buttons else None
    button = wait_for(find, what=f"the control {name}")
    button.queryAction().doAction(0)


def type_keys(*keys):
    command("xdotool", "key", "--delay", "40", *keys)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.program = Program()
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
        self.program = Program()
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


class TypingTest(unittest.TestCase):
    def setUp(self):
        self.program = Program()
        self.addCleanup(self.program.close)
        self.process, self.window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", self.window)
        self.pid = self.process.pid
        press(self.pid, "Test")  # the warm-up passage is on the Test screen
        wait_for(lambda: label_ending(self.pid, "accuracy"), what="the Test screen")

    def accuracy(self):
        return label_ending(self.pid, "accuracy")

    def test_keys_are_judged_and_counted(self):
        # The passage opens with "Rest your fingers".
        type_keys("shift+r", "e", "s", "t")
        wait_for(lambda: self.accuracy() == "100% accuracy", what="100% accuracy")
        self.assertNotEqual(label_ending(self.pid, "wpm"), "0 wpm")
        type_keys("x")
        wait_for(lambda: self.accuracy() == "80% accuracy", what="80% accuracy")
        # Backspace erases but keeps the mistake counted; shortcuts type nothing.
        type_keys("BackSpace", "space", "ctrl+a", "alt+f", "Tab")
        wait_for(lambda: self.accuracy() == "83.3% accuracy", what="83.3% accuracy")

    def test_altgr_and_dead_keys_arrive_once(self):
        command("setxkbmap", "de")
        self.addCleanup(command, "setxkbmap", "us")
        type_keys("shift+r")
        wait_for(lambda: self.accuracy() == "100% accuracy", what="the first key")
        type_keys("ISO_Level3_Shift+q")  # "@" with AltGr: typed, and wrong here
        wait_for(lambda: self.accuracy() == "50% accuracy", what="one AltGr keystroke")
        type_keys("dead_circumflex", "e")  # composes to one character
        wait_for(lambda: self.accuracy() == "33.3% accuracy", what="one composed keystroke")
        # Had any of them arrived twice, the "t" would land on another character than its own.
        type_keys("t")
        wait_for(lambda: self.accuracy() == "50% accuracy", what="the next key in its place")


if __name__ == "__main__":
    unittest.main(verbosity=2)
