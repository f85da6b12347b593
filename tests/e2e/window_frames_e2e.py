#!/usr/bin/env python3
"""Where the windows land under a real window manager: openbox puts its frames round both
windows, and every frame lies wholly on the screen, title bar included; a calculator wider than
the screen scrolls its controls sideways.

usage: window_frames_e2e.py TARVIK25 [SCREENSHOT.png]   (on an X server of its own: xvfb-run)
"""
import subprocess
import sys

from atspi_session import Checks, wait_for


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=20).stdout


def window_id(title):
    ids = run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % title).split()
    return ids[0] if ids else None


def frame(xid):
    """The frame's rectangle on the screen: the client's, widened by _NET_FRAME_EXTENTS."""
    extents = run("xprop", "-id", xid, "_NET_FRAME_EXTENTS")
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    info = dict(line.strip().split(":", 1) for line in run("xwininfo", "-id", xid).splitlines()
                if ":" in line)
    x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
    width, height = int(info["Width"]), int(info["Height"])
    return (x - left, y - top, width + left + right, height + top + bottom)


def start_window_manager():
    """openbox, once it has taken the screen (a window mapped before would get no frame); on a
    busy machine it now and then fails to start, and is then started again."""
    for _ in range(3):
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        took = wait_for(lambda: manager.poll() is not None or
                        "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK") or None)
        if took and manager.poll() is None:
            return manager
        manager.kill()
        manager.wait(10)
    return None


def main():
    screen = [int(v) for v in run("xdpyinfo").split("dimensions:")[1].split()[0].split("x")]
    manager = start_window_manager()
    if manager is None:
        print("FAIL: openbox did not take the screen")
        return 1
    program = subprocess.Popen([sys.argv[1]], stderr=subprocess.DEVNULL)
    checks = Checks()
    try:
        for title, show in (("Tarvik2.5 ", None), ("Unit Conversion", "alt+u")):
            if show:
                calculator = window_id("Tarvik2.5 ")
                run("xdotool", "windowactivate", "--sync", calculator)
                run("xdotool", "key", show)
            xid = wait_for(lambda: window_id(title))

            def inside(rect):
                return rect is not None and rect[0] >= 0 and rect[1] >= 0 and \
                    rect[0] + rect[2] <= screen[0] and rect[1] + rect[3] <= screen[1]
            # The frame settles once the manager has decorated the window and the program has
            # placed it by its frame; on a busy machine that takes a moment.
            settled = wait_for(lambda: True if xid and inside(frame(xid)) else None, 10)
            rect = frame(xid) if xid else None
            checks.check("the %s frame lies wholly on the %dx%d screen" %
                         (title.strip(), screen[0], screen[1]), settled and inside(rect), rect)
        if len(sys.argv) > 2:
            run("import", "-window", "root", sys.argv[2])
    finally:
        program.terminate()
        program.wait(10)
        manager.terminate()
        manager.wait(10)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
