#!/usr/bin/python3
"""The real program driven from outside, as a student would: the name window
opens centred, a Cyrillic name is typed and the button clicked, the grid is
read through the accessibility bus and checked against the instructor's tool,
and closing a window ends the program with status 0 and nothing left behind.

Run inside dbus-run-session, e.g.
  dbus-run-session -- /usr/bin/python3 e2e_test.py --program P --tool T --case lab
"""

import argparse
import os
import subprocess
import sys

from desktop_session import Atspi, DesktopSession, centre_of, find_accessible, wait_for

LAB_TITLE = "ЛАБОРАТОРНАЯ РАБОТА № 1"
NAME = "Петров Николай"
NAME_WINDOW_OUTER = (534, 277)


def expected_origin(width, height):
    return (max(0, (width - NAME_WINDOW_OUTER[0]) // 2),
            max(0, (height - NAME_WINDOW_OUTER[1]) // 2))


def group_alive(pgid):
    """Whether any process is left in the process group."""
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


def end_group(process):
    """Ends a process group this test started, and reaps its leader."""
    if group_alive(process.pid):
        os.killpg(process.pid, 9)
    process.wait()


def start_program(session, program):
    """The program in a process group of its own, so that the test can tell
    and end exactly what it started, whatever else runs on the machine."""
    return session.spawn([program], start_new_session=True)


def role(node):
    return node.get_role()


def open_name_window(session, program):
    process = start_program(session, program)
    app = session.accessible_application(os.path.basename(program), process.pid)
    button = wait_for(lambda: find_accessible(
        app, lambda n: role(n) == Atspi.Role.PUSH_BUTTON and n.get_name() == "Ввод"),
        "the button")
    # The window is the application's child that holds the button.
    frame = button
    while role(frame.get_parent()) != Atspi.Role.APPLICATION:
        frame = frame.get_parent()
    window = wait_for(lambda: session.window_titled(frame.get_name(), process.pid),
                      "the name window")
    wait_for(lambda: session.is_viewable(window), "the name window to show")

    origin = wait_for(lambda: session.frame_origin(window), "the frame position")
    want = expected_origin(session.width, session.height)
    assert origin == want, "name window at %s, expected %s" % (origin, want)
    return process, app, button, window


def expected_grid(tool, name, env):
    output = subprocess.run([tool, name], env=env, check=True, capture_output=True,
                            text=True).stdout
    rows = output.split("\n")[:4]
    return [row.split("\t") for row in rows]


def read_grid(app):
    table = wait_for(lambda: find_accessible(app, lambda n: role(n) == Atspi.Role.TABLE),
                     "the grid")
    assert Atspi.Table.get_n_rows(table) == 4, Atspi.Table.get_n_rows(table)
    assert Atspi.Table.get_n_columns(table) == 6, Atspi.Table.get_n_columns(table)
    return [[Atspi.Table.get_accessible_at(table, row, column).get_name()
             for column in range(6)] for row in range(4)]


def finish(session, process, program):
    try:
        status = process.wait(15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end")
    assert status == 0, "exit status %d" % status
    wait_for(lambda: not group_alive(process.pid), "no process the program started left", 5)


def case_lab(session, program, tool, screenshot):
    process, app, button, name_window = open_name_window(session, program)

    # The button has the focus at start: Tab reaches the name box.
    session.run(["xdotool", "windowactivate", "--sync", str(name_window.id)])
    session.run(["xdotool", "key", "Tab"])
    session.run(["xdotool", "type", "--delay", "30", NAME])
    edit = find_accessible(app, lambda n: role(n) == Atspi.Role.TEXT)
    wait_for(lambda: Atspi.Text.get_text(edit, 0, -1) == NAME,
             "the typed name", on_timeout=lambda: "the box holds %r" % Atspi.Text.get_text(edit, 0, -1))

    x, y = centre_of(button)
    session.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    lab_window = wait_for(lambda: session.window_titled(LAB_TITLE, process.pid), "the lab window")
    wait_for(lambda: session.is_viewable(lab_window), "the lab window to show")
    wait_for(lambda: not session.is_viewable(name_window), "the name window to hide")
    wait_for(lambda: {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
             <= session.net_wm_state(lab_window), "the lab window to be maximised")

    want = expected_grid(tool, NAME, session.env)
    got = wait_for(lambda: (lambda g: g if g == want else None)(read_grid(app)),
                   "the grid to hold the tool's readings %r" % (want,), timeout=5)
    assert got == want

    if screenshot:
        session.screenshot(screenshot)
    session.close_as_user(lab_window)
    finish(session, process, program)


def case_name_window_first(session, program, tool, screenshot):
    process, app, button, name_window = open_name_window(session, program)
    if screenshot:
        session.screenshot(screenshot, name_window)
    session.close_as_user(name_window)
    finish(session, process, program)
    lab_window = session.window_titled(LAB_TITLE, process.pid)
    assert lab_window is None, "the lab window was shown"


CASES = {"lab": case_lab, "name-window-first": case_name_window_first}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--case", choices=CASES, required=True)
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--screenshot")
    parser.add_argument("--beside-another-copy", action="store_true",
                        help="run the case while another copy of the program is already "
                             "running on the same desktop, and check that it is left alone")
    args = parser.parse_args()
    width, height = map(int, args.screen.split("x"))
    program = os.path.realpath(args.program)

    with DesktopSession(width, height) as session:
        other = None
        if args.beside_another_copy:
            other = start_program(session, program)
            session.accessible_application(os.path.basename(program), other.pid)
        try:
            CASES[args.case](session, program, os.path.realpath(args.tool), args.screenshot)
            if other is not None:
                assert other.poll() is None, "the other copy ended (status %s)" % other.poll()
                assert group_alive(other.pid), "the other copy's processes are gone"
        finally:
            if other is not None:
                end_group(other)
    print("passed: %s on %s%s" % (args.case, args.screen,
                                  " beside another copy" if args.beside_another_copy else ""))


if __name__ == "__main__":
    sys.exit(main())
