#!/usr/bin/env python3
"""The real setup program on a fresh main folder, driven through what a screen reader sees.

usage: setup_e2e.py BUILD_DIR   (inside run-with-accessibility)
"""
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_session import Checks, application, find, press, text, wait_for


def label_names(node):
    names, stack = [], [node]
    while stack:
        current = stack.pop()
        if current is None:  # gone while the tree was walked
            continue
        if current.get_role_name() == "label" and current.get_name():
            names.append(current.get_name())
        stack.extend(current.get_child_at_index(i) for i in range(current.get_child_count()))
    return names


def answer(app, checks, expected_start):
    """Reads the message box and presses its OK button."""
    alert = wait_for(lambda: find(app(), "alert"))
    said = alert and wait_for(lambda: next(
        (name for name in label_names(alert) if name.startswith(expected_start)), None), 5)
    checks.check("a message says %r" % expected_start, bool(said),
                 label_names(alert) if alert else None)
    if alert is not None:
        press(find(alert, "push button", "OK"))
        wait_for(lambda: True if find(app(), "alert") is None else None)


def main():
    work = tempfile.mkdtemp(prefix="tarvik-setup-e2e-")
    main_folder = os.path.join(work, "Tarvik Main")
    desktop = os.path.join(os.environ["HOME"], "Desktop")
    os.makedirs(desktop, exist_ok=True)
    subprocess.run(["cmake", "--install", sys.argv[1], "--component", "folder",
                    "--prefix", main_folder], check=True,
                   stdout=subprocess.DEVNULL)
    program = subprocess.Popen([os.path.join(main_folder, "setup")], stderr=subprocess.DEVNULL)
    checks = Checks()
    try:
        app = lambda: application("setup")  # noqa: E731
        answer(app, checks, "Setting up in " + main_folder)
        welcome = wait_for(lambda: find(app(), "filler", "TarvikSetup"))
        checks.check("the welcome window invites the installation",
                     welcome is not None and find(welcome, "label", "You have already chosen a "
                     "main directory for Tarvik when it was uncompressed") is not None)
        press(find(welcome, "push button", "Continue with Installation"))
        finishing = wait_for(lambda: find(app(), "dialog", "Setup for Tarvik"))
        checks.check("the finishing window opens", finishing is not None)
        readme = wait_for(lambda: find(finishing, "text", "ReadMe.txt"))
        checks.check("it shows the read-me text",
                     "TARVIK 2.5" in (text(readme) or ""), (text(readme) or "")[:40])
        press(find(finishing, "push button", "Create Icon"))
        answer(app, checks, "Icon created")
        answer(app, checks, "Finished")
        checks.check("setup ends", program.wait(10) is not None)
        checks.check("the calculator is in PGM",
                     os.path.exists(os.path.join(main_folder, "PGM", "Tarvik25")) and
                     not os.path.exists(os.path.join(main_folder, "Tarvik25")))
        checks.check("the shortcut is on the desktop",
                     os.path.exists(os.path.join(desktop, "Tarvik25.desktop")))
        menu_entry = os.path.join(os.environ["HOME"], ".local", "share", "applications",
                                  "Tarvik25.desktop")
        checks.check("the same entry is in the applications menu",
                     os.path.exists(menu_entry) and
                     open(menu_entry, "rb").read() ==
                     open(os.path.join(desktop, "Tarvik25.desktop"), "rb").read())
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(10)
        shutil.rmtree(work, ignore_errors=True)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
