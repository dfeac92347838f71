"""What the end-to-end tests and the typing benchmark share: commands, waiting, and finding and
pressing controls over the accessibility bus, as a screen reader would."""

import subprocess
import time

import pyatspi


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
