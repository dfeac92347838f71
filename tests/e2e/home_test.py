#!/usr/bin/python3
"""Home and the guided tour in the real program: the tour opens on a first start and, once
skipped, stays closed after a restart; Home's cards reach their screens from the keyboard."""

import json
import os
import sys
import unittest

import pyatspi

from desktop import Program, accessible_app, command, find_all, press, type_keys, visible_windows, wait_for

BINARY = sys.argv.pop(1)


def nodes(pid, predicate):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    return find_all(app, predicate)


def heading(pid, text):
    return nodes(pid, lambda n: n.getRoleName() == "heading" and n.name == text)


def tour_open(pid):
    return nodes(pid, lambda n: n.getRoleName() == "dialog" and n.name == "Welcome to Keystrel")


class HomeTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)

    def start(self):
        process, window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", window)
        wait_for(lambda: heading(process.pid, "Your learning space"), what="Home")
        return process

    def stored_interface(self):
        path = os.path.join(self.program.data, "keystrel-preferences.json")
        if not os.path.exists(path):
            return None
        with open(path, encoding="utf-8") as file:
            stored = json.load(file).get("keystrel-interface")
        return json.loads(stored) if stored else None

    def test_the_tour_opens_once_and_skipping_it_lasts(self):
        process = self.start()
        wait_for(lambda: tour_open(process.pid), what="the tour over Home")
        self.assertTrue(nodes(process.pid, lambda n: n.name == "Step 1 of 5"))
        press(process.pid, "Skip")
        wait_for(lambda: not tour_open(process.pid), what="the tour to close")
        wait_for(lambda: (self.stored_interface() or {}).get("tourSeen") is True,
                 what="tourSeen in the preferences")

        process.terminate()
        process.wait(10)
        wait_for(lambda: not visible_windows(), what="the window to close")
        process = self.start()
        # Home is drawn with everything on it; the tour would have opened with it.
        wait_for(lambda: nodes(process.pid, lambda n: n.name == "How Keystrel works"),
                 what="Home's closing line")
        self.assertFalse(tour_open(process.pid))

    def test_a_go_to_card_opens_its_screen_from_the_keyboard(self):
        process = self.start()
        wait_for(lambda: tour_open(process.pid), what="the tour")
        type_keys("Escape")
        wait_for(lambda: not tour_open(process.pid), what="the tour to close")

        def card():
            found = nodes(process.pid, lambda n: n.getRoleName() == "link" and n.name == "Test"
                          and n.description == "Time your speed and accuracy.")
            return found[0] if found else None

        target = wait_for(card, what="the Test card")
        for _ in range(60):
            if target.getState().contains(pyatspi.STATE_FOCUSED):
                break
            type_keys("Tab")
        self.assertTrue(target.getState().contains(pyatspi.STATE_FOCUSED))
        type_keys("Return")
        wait_for(lambda: nodes(process.pid, lambda n: n.name == "Passage"), what="the Test screen")


if __name__ == "__main__":
    unittest.main(verbosity=2)
