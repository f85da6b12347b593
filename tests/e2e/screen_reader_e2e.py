#!/usr/bin/env python3
"""What a blind user hears: the calculator driven by keys while Orca listens, its speech read
from the file that run-with-screen-reader has speech-dispatcher write.

usage: screen_reader_e2e.py TARVIK25   (inside run-with-accessibility run-with-screen-reader)
"""
import os
import subprocess
import sys
import time

from atspi_session import Checks, application, find, focus_window, key, text, wait_for


def main():
    spoken_file = os.environ["TARVIK_SPOKEN"]

    def spoken():
        with open(spoken_file, encoding="utf-8", errors="replace") as f:
            return f.read()

    def heard_after(mark, wanted, timeout=10.0):
        """The speech since mark, once it holds every wanted text (or when time is up)."""
        deadline = time.monotonic() + timeout
        while True:
            said = spoken()[mark:]
            if all(w in said for w in wanted) or time.monotonic() > deadline:
                return said
            time.sleep(0.1)

    def quiet(still=0.5, timeout=15.0):
        """Waits until Orca has said nothing for a moment."""
        deadline = time.monotonic() + timeout
        size, since = len(spoken()), time.monotonic()
        while time.monotonic() - since < still and time.monotonic() < deadline:
            time.sleep(0.05)
            if len(spoken()) != size:
                size, since = len(spoken()), time.monotonic()

    program = subprocess.Popen([sys.argv[1]], stderr=subprocess.DEVNULL)
    checks = Checks()
    try:
        app = lambda: application("Tarvik25")  # noqa: E731

        def enter(expression):
            """Types a new input line, as slowly as it takes to arrive whole, and presses Enter."""
            key("ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "60", expression], check=True,
                           timeout=60)
            line = wait_for(lambda: True if text(find(app(), "text", "Input Edit Line")) ==
                            expression else None, 5)
            checks.check("the input line reads " + expression, line is not None,
                         text(find(app(), "text", "Input Edit Line")))
            # Orca interrupts its speech at each key it handles; one still busy with the echo of
            # the typing would handle Enter after the program had answered and cut the answer off.
            # A listener waits for the echo too.
            quiet()
            key("Return")

        checks.check("the calculator window is there",
                     wait_for(lambda: find(app(), "filler", "Tarvik2.5 ")) is not None)
        focus_window("Tarvik2.5 ")
        key("alt+u")
        checks.check("Alt+U switches Use Units on",
                     wait_for(lambda: find(app(), "filler", "Unit Conversion")) is not None)
        focus_window("Tarvik2.5 ")

        mark = len(spoken())
        enter("6*7")
        said = heard_after(mark, ["notification 42"])
        checks.check("Orca says a result without units as the number alone",
                     "notification 42." in said, said[-200:])

        mark = len(spoken())
        enter("9.81{m/sec^2}*2{sec}+3{m/sec}")
        said = heard_after(mark, ["22.62 M per SEC"])
        checks.check("Orca says the result with its units in words",
                     "22.62 M per SEC" in said, said[-200:])

        mark = len(spoken())
        enter("3{m}+2{sec}")
        said = heard_after(mark, ["Cannot add different units", "Error"])
        checks.check("Orca reads the message of a unit mismatch",
                     "Cannot add different units" in said, said[-300:])
        alert = wait_for(lambda: find(app(), "alert"))
        key("Return")  # OK
        said = heard_after(mark, ["Error"])
        checks.check("and then the Error that stands for the result",
                     "notification Error" in said, said[-300:])
        checks.check("the message box is gone",
                     alert is not None and wait_for(
                         lambda: True if find(app(), "alert") is None else None) is not None)

        focus_window("Tarvik2.5 ")  # no window manager gives it back after the box
        mark = len(spoken())
        key("Up")
        said = heard_after(mark, ["notification 42"])
        checks.check("the Up key steps back through the history, and Orca says that result",
                     "notification 42." in said, said[-200:])
    finally:
        program.terminate()
        program.wait(10)
    print("Orca's words:\n" + spoken())
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
