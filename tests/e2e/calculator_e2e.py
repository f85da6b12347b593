#!/usr/bin/env python3
"""The real calculator driven only through what a person types and a screen reader reads.

usage: calculator_e2e.py TARVIK25   (inside run-with-accessibility)
"""
import subprocess
import sys

from atspi_session import (Checks, Events, application, find, focus, focus_window, key, press,
                           text, type_text, wait_for)


def main():
    program = subprocess.Popen([sys.argv[1]], stderr=subprocess.DEVNULL)
    checks = Checks()
    try:
        app = lambda: application("Tarvik25")  # noqa: E731
        window = wait_for(lambda: find(app(), "filler", "Tarvik2.5 "))
        checks.check("the calculator window is there", window is not None)
        xid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^Tarvik2.5 $"], capture_output=True, text=True,
                             timeout=20).stdout.split()[0]
        xprop = lambda *args: subprocess.run(["xprop", "-id", xid, *args],  # noqa: E731
                                             capture_output=True, text=True, timeout=10).stdout
        icon = xprop("-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
        checks.check("the window carries the program's icon (_NET_WM_ICON)",
                     icon.startswith("_NET_WM_ICON(CARDINAL) = ") and icon.count(",") > 1000,
                     icon[:60])
        checks.check("its WM_CLASS is the desktop entries' StartupWMClass, Tarvik25",
                     'WM_CLASS(STRING) = "Tarvik25", "Tarvik25"' in xprop("WM_CLASS"),
                     xprop("WM_CLASS"))
        field = lambda name: find(app(), "text", name)  # noqa: E731
        shows = lambda name, expected: wait_for(  # noqa: E731
            lambda: True if text(field(name)) == expected else None, 5) is not None

        focus_window("Tarvik2.5 ")
        focus(field("AA"))
        type_text("3")
        focus(field("Input Edit Line"))
        type_text("2*aa + 1")
        events = Events("object:property-change:accessible-description")
        key("Return")
        checks.check("Enter shows the result 7", shows("Result", "7"), text(field("Result")))
        heard = events.wait(lambda e: e[1] == "Result")
        checks.check("a screen reader is told the result", heard is not None and heard[2] == "7",
                     heard)
        checks.check("the marker reads =", wait_for(lambda: find(app(), "label", "=")) is not None)
        checks.check("the input line keeps what was typed",
                     text(field("Input Edit Line")) == "2*aa + 1", text(field("Input Edit Line")))

        press(find(app(), "push button", "Clear Input"))
        checks.check("Clear Input empties the input line", shows("Input Edit Line", ""))
        press(find(app(), "check box", "Use Units"))
        conversion = wait_for(lambda: find(app(), "filler", "Unit Conversion"))
        checks.check("Use Units shows the unit conversion window", conversion is not None)

        focus(field("Input Edit Line"))
        type_text("3")
        labels = wait_for(lambda: find(app(), "list", "Unit Labels, first half"))
        focus_window("Unit Conversion")
        focus(labels)
        key("Home")
        for _ in range(7):  # down to {ft}, as a keyboard user would
            key("Down")
        key("space")
        checks.check("choosing {ft} inserts it at the caret", shows("Input Edit Line", "3{ft}"),
                     text(field("Input Edit Line")))

        focus_window("Tarvik2.5 ")
        type_text("*0.3048{m/ft}")
        press(find(app(), "push button", "Calculate"))
        checks.check("Calculate converts 3 ft to metres", shows("Result", "0.9144"),
                     text(field("Result")))
        checks.check("the units read {M}", shows("Units", "{M}"), text(field("Units")))

        press(find(app(), "push button", "Up"))
        checks.check("the history steps back to the first input",
                     shows("Input Edit Line", "2*AA + 1"), text(field("Input Edit Line")))
        checks.check("the history position reads -1",
                     wait_for(lambda: find(app(), "label", "-1"), 5) is not None)
        press(find(app(), "push button", "Down"))
        checks.check("and forward again", shows("Input Edit Line", "3{FT}*0.3048{M/FT}"),
                     text(field("Input Edit Line")))

        press(find(app(), "push button", "Clear Input"))
        checks.check("Clear Input empties the restored input", shows("Input Edit Line", ""))
        focus(field("Input Edit Line"))
        type_text("6*7")
        checks.check("the input reads 6*7", shows("Input Edit Line", "6*7"),
                     text(field("Input Edit Line")))
        focus(find(app(), "list", "Operators"))
        key("Return")
        checks.check("Enter in a list calculates too", shows("Result", "42"),
                     text(field("Result")))
        key("ctrl+shift+c")
        copied = wait_for(lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-o"], capture_output=True, text=True,
            timeout=5).stdout or None, 5)
        checks.check("Ctrl+Shift+C copies the result as it can be typed back",
                     copied == "42{NULL}", copied)  # Use Units is on here

        press(find(app(), "push button", "Clear Input"))
        shows("Input Edit Line", "")
        focus(field("Input Edit Line"))
        type_text("2*-3")
        key("Return")
        alert = wait_for(lambda: find(app(), "alert"))
        message = wait_for(lambda: find(alert, "label", "Syntax Err at 4:(2*-3)"), 5) if alert else None
        checks.check("an error shows its message box", message is not None)
        if alert is not None:
            press(find(alert, "push button", "OK"))
        checks.check("the message box closes on OK",
                     wait_for(lambda: True if find(app(), "alert") is None else None) is not None)
        checks.check("the result reads Error", shows("Result", "Error"), text(field("Result")))

        press(find(app(), "push button", "Clear All"))
        checks.check("Clear All empties input, result and AA",
                     shows("Input Edit Line", "") and shows("Result", "") and shows("AA", ""))
    finally:
        program.terminate()
        program.wait(10)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
