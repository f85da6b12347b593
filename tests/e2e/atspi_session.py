"""What a screen reader sees of a running program, and the keys a person types.

Used by the end-to-end tests; needs the session that run-with-accessibility sets up.
"""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, what, ok, seen=""):
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        print("%s: %s%s" % ("PASS" if ok else "FAIL", what, "" if ok else " (saw %r)" % (seen,)),
              flush=True)

    def finish(self):
        print("%d passed, %d failed" % (self.passed, self.failed), flush=True)
        return 0 if self.failed == 0 else 1


def wait_for(find, timeout=10.0):
    """Polls find() until it returns something other than None."""
    deadline = time.monotonic() + timeout
    while True:
        while GLib.MainContext.default().iteration(False):  # deliver the events that came
            pass
        found = find()
        if found is not None or time.monotonic() > deadline:
            return found
        time.sleep(0.05)


class Events:
    """The accessibility events of the given types that arrive while the test waits, as
    (type, source name, source description)."""

    def __init__(self, *types):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._arrived)
        for event_type in types:
            self.listener.register(event_type)

    def _arrived(self, event):
        try:
            self.seen.append((event.type, event.source.get_name(),
                              event.source.get_description()))
        except GLib.Error:
            pass

    def wait(self, wanted, timeout=5.0):
        """The first event seen that wanted() accepts, or None."""
        return wait_for(lambda: next((e for e in self.seen if wanted(e)), None), timeout)


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            app.clear_cache()
            return app
    return None


def find(root, role, name=None, showing=True):
    """The first node below root with this role name (and name), depth first."""
    if root is None:
        return None
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:  # gone while the tree was walked (a closing message box)
            continue
        try:
            if node.get_role_name() == role and (name is None or node.get_name() == name):
                if not showing or node.get_state_set().contains(Atspi.StateType.SHOWING):
                    return node
            stack.extend(node.get_child_at_index(i)
                         for i in reversed(range(node.get_child_count())))
        except gi.repository.GLib.GError:
            continue
    return None


def text(node):
    if node is None:
        return None
    if "Text" in node.get_interfaces():
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    return node.get_name()


def press(node):
    """The node's first action: "Press" for a button, "Toggle" for a check box."""
    Atspi.Action.do_action(node, 0)


def focus(node):
    Atspi.Component.grab_focus(node)


def focus_window(title):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^%s$" % title], capture_output=True, text=True,
                            timeout=20).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)


def type_text(characters):
    subprocess.run(["xdotool", "type", "--delay", "20", characters], check=True, timeout=60)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=20)
