#!/usr/bin/python3
"""Records exported to the Downloads folder, everything cleared, and the file imported again
through the system's file chooser: the record database ends as it began."""

import glob
import json
import os
import signal
import sys
import unittest

from desktop import Program, accessible_app, command, find_all, press, type_keys, wait_for

BINARY = sys.argv.pop(1)


def result(identifier, minute):
    return {"id": identifier, "date": f"2026-03-07T10:{minute:02d}:00.000Z", "duration": 60,
            "elapsedSeconds": 60, "wpm": 42, "accuracy": 97.5, "characters": 312,
            "correctCharacters": 290, "incorrectCharacters": 13}


def compact(value):
    return json.dumps(value, separators=(",", ":"))


# Each record written the way its owner writes it, so that a restore puts back the same text.
RECORDS = {
    "typing-test-history": compact([result("b", 9), result("a", 3)]),
    "keystrel-progress": compact({
        "version": 1,
        "lessons": {"home-row": {"stars": 2, "accuracy": 88.5,
                                 "completedAt": "2026-03-07T10:00:00.000Z", "attempts": 3}},
        "keyStats": {"a": {"attempts": 30, "correct": 27, "mistakes": {"s": 3}},
                     " ": {"attempts": 12, "correct": 12}},
        "achievements": ["first-lesson"]}),
    "typing-test-settings": compact({
        "duration": 120, "customDuration": 300, "textDifficulty": "hard", "showKeyboard": True,
        "showHandGuide": False, "colorKeys": True, "sound": False}),
}

RESTORED_KEYS = ["typing-test-history", "keystrel-progress", "keystrel-game-catch-letter",
                 "keystrel-game-rocket-typing", "typing-test-settings"]

CHOOSER_TITLE = "Choose a Keystrel Desktop backup to import"


class BackupJourney(unittest.TestCase):
    def setUp(self):
        self.program = Program(BINARY)
        self.addCleanup(self.program.close)
        os.makedirs(self.program.data)
        # The program moves these into its record database at its first start.
        with open(os.path.join(self.program.data, "keystrel-preferences.json"), "w",
                  encoding="utf-8") as file:
            json.dump(RECORDS, file)
        self.process, window = self.program.start_window()
        command("xdotool", "windowactivate", "--sync", window)
        self.pid = self.process.pid
        self.downloads = os.path.join(self.program.folder.name, "Downloads")

    def stored(self):
        """The five records a backup holds, as the record database has them now."""
        if not os.path.exists(self.program.database):
            return {}
        keys = ", ".join(f"'{key}'" for key in RESTORED_KEYS)
        rows = self.program.query(f"SELECT key, value FROM records WHERE key IN ({keys})")
        return dict(line.split("|", 1) for line in rows.splitlines() if line)

    def choose_in_chooser(self, path):
        chooser = wait_for(lambda: command("xdotool", "search", "--onlyvisible", "--name",
                                           CHOOSER_TITLE).stdout.split(), what="the file chooser")
        command("xdotool", "windowactivate", "--sync", chooser[0])
        # Qt's own chooser starts in its file name field.
        command("xdotool", "type", "--delay", "20", path, timeout=60)
        type_keys("Return")

    def export(self):
        wait_for(lambda: len(self.stored()) == len(RECORDS), what="the moved records")
        press(self.pid, "Progress")
        press(self.pid, "Manage your data")
        press(self.pid, "Export")
        return wait_for(lambda: glob.glob(os.path.join(self.downloads, "*.json")),
                        what="the backup in Downloads")

    def test_an_exported_backup_brings_everything_back_after_clearing(self):
        before = wait_for(lambda: self.stored() if len(self.stored()) == len(RECORDS) else None,
                          what="the moved records")
        self.assertEqual(before, RECORDS)
        backups = self.export()
        self.assertRegex(os.path.basename(backups[0]),
                         r"^keystrel-desktop-progress-\d{4}-\d{2}-\d{2}\.json$")

        press(self.pid, "Clear everything")
        press(self.pid, "Yes, clear")
        wait_for(lambda: not self.stored(), what="the records to be cleared")

        press(self.pid, "Manage your data")
        press(self.pid, "Import")
        self.choose_in_chooser(backups[0])
        press(self.pid, "Restore")
        press(self.pid, "Done")
        after = wait_for(lambda: self.stored() if len(self.stored()) == len(RECORDS) else None,
                         what="the restored records")
        self.assertEqual(after, before)

    # Killed while it restores, the program starts again with the records all as they were
    # or all as in the file, never some of each.
    def test_a_restore_cut_short_leaves_all_or_nothing(self):
        backups = self.export()
        for name in ("Typing tests", "Preferences"):
            press(self.pid, f"Clear: {name}")
            press(self.pid, f"Yes, clear: {name}")
        earlier = wait_for(lambda: self.stored() if len(self.stored()) == 1 else None,
                           what="two records cleared")
        press(self.pid, "Import")
        self.choose_in_chooser(backups[0])
        press(self.pid, "Restore")
        os.kill(self.pid, signal.SIGKILL)
        self.process.wait(10)

        process, window = self.program.start_window()
        app = wait_for(lambda: accessible_app(process.pid), what="the accessible application")
        wait_for(lambda: find_all(app, lambda n: n.name == "Progress"), what="the frame")
        self.assertIn(self.stored(), (earlier, RECORDS))


if __name__ == "__main__":
    unittest.main()
