"""What the end-to-end tests and the typing benchmark share: commands, waiting, and finding and
pressing controls over the accessibility bus, as a screen reader would."""

import os
import re
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

WINDOW_TITLE = "^Keystrel$"


def command(*args, timeout=20):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout)


def wait_for(predicate, timeout=10.0, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = predicate()
        except GLib.GError:
            # A node went away while the screen was read (a screen changing under it): the
            # whole reading is made again, so nothing still on screen is passed over.
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def set_accessibility(on):
    # Qt follows the accessibility bus's switch: on while the screens are found by name, off
    # while typing is measured, as for a learner without a screen reader.
    command("dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
        f"variant:boolean:{'true' if on else 'false'}")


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


def press(pid, name):
    """Presses a control found by its accessible name, as a screen reader would."""
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    def find():
        buttons = find_all(app, lambda n: n.name == name and n.getRoleName() in ("push button", "toggle button", "radio button"))
        return buttons[0] if buttons else None
    button = wait_for(find, what=f"the control {name}")
    button.queryAction().doAction(0)


def passage(pid):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    nodes = find_all(app, lambda n: n.name == "Passage")
    return nodes[0].description if nodes else None


def figure(pid, label):
    """A live figure as read out, such as "97.5% accuracy"."""
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    pattern = re.compile(rf"^\S+ {re.escape(label)}$")
    labels = find_all(app, lambda n: n.getRoleName() == "label" and pattern.match(n.name or ""))
    return labels[0].name if labels else None


def type_text(text):
    command("xdotool", "type", "--delay", "60", text, timeout=60)


def visible_windows():
    out = command("xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE).stdout
    return [line for line in out.split() if line]


class Program:
    """One program with a home and runtime folder of its own, so tests never meet."""

    def __init__(self, binary):
        self.binary = binary
        self.folder = tempfile.TemporaryDirectory()
        runtime = os.path.join(self.folder.name, "run")
        os.makedirs(runtime, mode=0o700)
        self.env = dict(os.environ, HOME=self.folder.name, XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=os.path.join(self.folder.name, "data"),
                        XDG_CACHE_HOME=os.path.join(self.folder.name, "cache"),
                        XDG_CONFIG_HOME=os.path.join(self.folder.name, "config"))
        self.processes = []
        self.data = os.path.join(self.env["XDG_DATA_HOME"], "keystrel.desktop")
        self.database = os.path.join(self.data, "keystrel-desktop.sqlite3")

    def query(self, sql):
        """What the record database holds now, read by the sqlite3 tool as a stranger would."""
        return command("sqlite3", self.database, sql).stdout.strip()

    def start(self, *args, env=None, errors=subprocess.DEVNULL):
        process = subprocess.Popen([self.binary, *args], env=env or self.env, stdout=subprocess.DEVNULL,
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


def label_ending(pid, suffix, role="label"):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    labels = find_all(app, lambda n: n.getRoleName() == role and (n.name or "").endswith(suffix))
    return labels[0].name if labels else None


def cell_starting(pid, prefix):
    app = wait_for(lambda: accessible_app(pid), what="the accessible application")
    cells = find_all(app, lambda n: n.getRoleName() == "table cell" and (n.name or "").startswith(prefix))
    return cells[0].name if cells else None


def type_keys(*keys):
    command("xdotool", "key", "--delay", "40", *keys)
