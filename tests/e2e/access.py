"""Reads the running program's accessibility tree over AT-SPI, as a screen
reader does, and checks what it would hear.

usage:
  access.py names WINDOW NAME...    every NAME is heard somewhere in WINDOW
  access.py focusable WINDOW        everything in WINDOW that takes the focus
                                    has a name
  access.py event NAME -- COMMAND   running COMMAND makes an object announce
                                    its new name NAME (a pattern: "*" stands
                                    for any text)
  access.py role WINDOW ROLE...     WINDOW's role is one of the ROLEs
                                    ("dialog", "frame")
  access.py act WINDOW ROLE NAME    does the only action a screen reader is
                                    offered on the object of that role and
                                    name ("radio button", "check box",
                                    "check menu item"), as Orca does
  access.py heard WINDOW PATTERN... each PATTERN ("*" for any text) is heard
                                    somewhere in WINDOW
  access.py checked WINDOW ROLE NAME on|off
                                    the object is checked, or not
  access.py described WINDOW ROLE NAME PATTERN
                                    the object's description matches PATTERN

WINDOW is a window title of the application "Huedora". Every wait is
bounded; a check that cannot be made in time fails with what was seen.
"""

import fnmatch
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

APP = "Huedora"
WAIT_SECONDS = 20
# The main window holds some sixty objects: a walk that meets far more has
# gone astray.
MAX_NODES = 2000
MAX_DEPTH = 20


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(min(desktop.childCount, 100)):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == APP:
            return app
    return None


def window(title):
    """The shown window of that title (the splash, hidden by then, has the
    main window's title too)."""
    app = application()
    if app is None:
        return None
    for index in range(min(app.childCount, 100)):
        child = app.getChildAtIndex(index)
        if child is None:
            continue
        child.clear_cache()
        if child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def walk(root):
    """Every object under root, fresh from the program (no cached values)."""
    seen = []
    stack = [(root, 0)]
    while stack and len(seen) < MAX_NODES:
        node, depth = stack.pop()
        if node is None:
            continue
        node.clear_cache()
        seen.append(node)
        if depth < MAX_DEPTH:
            count = min(node.childCount, MAX_NODES)
            stack.extend((node.getChildAtIndex(i), depth + 1) for i in reversed(range(count)))
    return seen


def names_in(title):
    root = window(title)
    if root is None:
        return None
    return [node.name for node in walk(root)]


def until(deadline, check):
    """Retries check (which returns an error text or None) until it passes or
    the deadline; returns the last error."""
    while True:
        try:
            error = check()
        except GLib.Error as e:  # the program is busy or just changed
            error = "AT-SPI: " + e.message
        if error is None or time.monotonic() > deadline:
            return error
        time.sleep(0.2)


def check_names(title, wanted):
    def check():
        heard = names_in(title)
        if heard is None:
            return "no window '%s' in the tree of %s" % (title, APP)
        missing = [name for name in wanted if name not in heard]
        if missing:
            return "not heard in '%s': %s; heard: %s" % (
                title, missing, sorted(set(n for n in heard if n)))
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def check_focusable(title):
    def check():
        root = window(title)
        if root is None:
            return "no window '%s'" % title
        unnamed = []
        focusable = 0
        for node in walk(root):
            states = node.getState()
            if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(
                    pyatspi.STATE_SHOWING):
                focusable += 1
                if not node.name:
                    unnamed.append(node.getRoleName())
        if focusable == 0:
            return "nothing focusable in '%s'" % title
        if unnamed:
            return "focusable without a name in '%s': %s" % (title, unnamed)
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def check_event(name, command):
    """Listens for name changes, runs the command, and waits for the one
    announcing the name."""
    heard = []
    loop = GLib.MainLoop()

    def on_change(event):
        # The event brings the new name along: the source gives it at once.
        heard.append(event.source.name)
        if fnmatch.fnmatchcase(event.source.name or "", name):
            loop.quit()

    def run_command():
        subprocess.run(command, check=True, timeout=WAIT_SECONDS)
        return False

    def give_up():
        loop.quit()
        return False

    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-name")
    GLib.timeout_add(300, run_command)
    GLib.timeout_add_seconds(WAIT_SECONDS, give_up)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_change, "object:property-change:accessible-name")
    if not any(fnmatch.fnmatchcase(h or "", name) for h in heard):
        return "no object announced the name '%s'; announced: %s" % (name, heard)
    return None


def check_role(title, roles):
    def check():
        root = window(title)
        if root is None:
            return "no window '%s'" % title
        role = root.getRoleName()
        if role not in roles:
            return "'%s' is a %s, not %s" % (title, role, " or ".join(roles))
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def find(title, role, name):
    root = window(title)
    if root is None:
        return None
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def act(title, role, name):
    """Does the object's first action, the one a screen reader's key does:
    "toggle" for a check box and a radio button, "press" for a button."""

    def check():
        node = find(title, role, name)
        if node is None:
            return "no %s '%s' in '%s'" % (role, name, title)
        action = node.queryAction()
        if action.nActions < 1:
            return "the %s '%s' offers no action" % (role, name)
        if not action.doAction(0):
            return "the %s '%s' refused its action '%s'" % (role, name, action.getName(0))
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def check_heard(title, patterns):
    def check():
        heard = names_in(title)
        if heard is None:
            return "no window '%s' in the tree of %s" % (title, APP)
        missing = [p for p in patterns if not any(fnmatch.fnmatchcase(n or "", p) for n in heard)]
        if missing:
            return "not heard in '%s': %s; heard: %s" % (
                title, missing, sorted(set(n for n in heard if n)))
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def check_checked(title, role, name, on):
    def check():
        node = find(title, role, name)
        if node is None:
            return "no %s '%s' in '%s'" % (role, name, title)
        if node.getState().contains(pyatspi.STATE_CHECKED) != on:
            return "the %s '%s' is %s" % (role, name, "not checked" if on else "checked")
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def check_described(title, role, name, pattern):
    def check():
        node = find(title, role, name)
        if node is None:
            return "no %s '%s' in '%s'" % (role, name, title)
        node.clear_cache()
        if not fnmatch.fnmatchcase(node.description or "", pattern):
            return "the %s '%s' is described as '%s'" % (role, name, node.description)
        return None

    return until(time.monotonic() + WAIT_SECONDS, check)


def main(argv):
    # A program that stops answering must not hold the test for long.
    Atspi.set_timeout(5000, 10000)
    if len(argv) >= 3 and argv[0] == "names":
        error = check_names(argv[1], argv[2:])
    elif len(argv) == 2 and argv[0] == "focusable":
        error = check_focusable(argv[1])
    elif len(argv) >= 4 and argv[0] == "event" and argv[2] == "--":
        error = check_event(argv[1], argv[3:])
    elif len(argv) >= 3 and argv[0] == "role":
        error = check_role(argv[1], argv[2:])
    elif len(argv) == 4 and argv[0] == "act":
        error = act(argv[1], argv[2], argv[3])
    elif len(argv) == 5 and argv[0] == "checked" and argv[4] in ("on", "off"):
        error = check_checked(argv[1], argv[2], argv[3], argv[4] == "on")
    elif len(argv) == 5 and argv[0] == "described":
        error = check_described(argv[1], argv[2], argv[3], argv[4])
    elif len(argv) >= 3 and argv[0] == "heard":
        error = check_heard(argv[1], argv[2:])
    else:
        fail("usage: see the top of " + __file__)
    if error:
        fail(error)
    print("heard: " + " ".join(argv[1:]))


if __name__ == "__main__":
    main(sys.argv[1:])
