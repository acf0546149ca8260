#!/usr/bin/python3
"""The real program driven from outside, as a student would: the name window
opens centred, a Cyrillic name is typed and the button clicked, the grid is
read through the accessibility bus and checked against the instructor's tool,
and closing a window ends the program with status 0 and nothing left behind.
The windows' outer frames have their designed sizes whatever frame the window
manager draws, and an error box comes up above the name window, which stays
on top.

Run inside dbus-run-session, e.g.
  dbus-run-session -- /usr/bin/python3 e2e_test.py --program P --tool T --case lab
"""

import argparse
import functools
import os
import subprocess
import sys

from desktop_session import Atspi, DesktopSession, centre_of, find_accessible, wait_for

LAB_TITLE = "ЛАБОРАТОРНАЯ РАБОТА № 1"
NAME = "Петров Николай"
NAME_WINDOW_OUTER = (534, 277)
# The lab window's outer frame once restored from maximised.
LAB_WINDOW_RESTORED = (326, 146, 870, 500)
# The frame the windows were designed with, which the program assumes where
# no window manager says what frame it draws: a 4-px border, a 19-px caption.
CLASSIC_FRAME = (4, 4, 23, 4)  # left, right, top, bottom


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


def start_program(session, program, env=None):
    """The program in a process group of its own, so that the test can tell
    and end exactly what it started, whatever else runs on the machine."""
    return session.spawn([program], env=env, start_new_session=True)


def role(node):
    return node.get_role()


def open_name_window(session, program, env=None):
    process = start_program(session, program, env)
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
    if session.window_manager == "openbox":
        # openbox says what frame it draws a moment after the window shows;
        # measured before that, the frame would be the client area.
        wait_for(lambda: session.has_frame_extents(window), "openbox to frame the name window")

    # Sized before it was mapped, the window shows at its final frame at once.
    frame = session.frame_rect(window)
    want = expected_origin(session.width, session.height) + NAME_WINDOW_OUTER
    assert frame == want, "name window's frame %s, expected %s" % (frame, want)
    return process, app, button, window


def expected_grid(tool, name, env):
    output = subprocess.run([tool, name], env=env, check=True, capture_output=True,
                            text=True).stdout
    # The tool's block: the name on a line of its own, then the grid's rows.
    lines = output.split("\n")
    assert lines[0] == name, "the tool's block starts with %r, not the name" % lines[0]
    return [row.split("\t") for row in lines[1:5]]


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

    # Restored, the lab window takes its designed frame.
    session.run(["wmctrl", "-i", "-r", str(lab_window.id),
                 "-b", "remove,maximized_vert,maximized_horz"])
    wait_for(lambda: not {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
             & session.net_wm_state(lab_window), "the lab window to be restored")
    wait_for(lambda: session.frame_rect(lab_window) == LAB_WINDOW_RESTORED,
             "the restored lab window's frame to be %s" % (LAB_WINDOW_RESTORED,), timeout=5,
             on_timeout=lambda: "it is %s" % (session.frame_rect(lab_window),))

    session.close_as_user(lab_window)
    finish(session, process, program)


def case_name_window_first(session, program, tool, screenshot, icon_sizes=()):
    process, app, button, name_window = open_name_window(session, program)
    if icon_sizes:
        # The icon follows the window's first paint, drawn at every size.
        want = [(size, size) for size in icon_sizes]
        wait_for(lambda: session.icon_sizes(name_window) == want, "the window icon at %s" % want,
                 timeout=5, on_timeout=lambda: "it has %s" % session.icon_sizes(name_window))
    if screenshot:
        session.screenshot(screenshot, name_window)
    session.close_as_user(name_window)
    finish(session, process, program)
    lab_window = session.window_titled(LAB_TITLE, process.pid)
    assert lab_window is None, "the lab window was shown"


def case_error_box(session, program, tool, screenshot, preload):
    """The lab picture cannot be decoded (a preloaded library makes libjpeg
    find it damaged): on the lab window's first paint the error box must come
    up above every other window of the program, and answer OK; the program
    carries on with the grid filled."""
    env = dict(session.env, LD_PRELOAD=preload)
    process, app, button, name_window = open_name_window(session, program, env)
    box_title = os.path.basename(program)  # the application title captions the box

    def box():
        return session.window_titled(box_title, process.pid)

    # Nothing has failed before the button is pressed.
    assert box() is None, "an error box before the button was pressed"
    session.run(["xdotool", "windowactivate", "--sync", str(name_window.id)])
    session.run(["xdotool", "key", "Tab"])
    session.run(["xdotool", "type", "--delay", "30", NAME])
    x, y = centre_of(button)
    session.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    error_box = wait_for(box, "the error box")
    wait_for(lambda: session.is_viewable(error_box), "the error box to show")
    lab_window = wait_for(lambda: session.window_titled(LAB_TITLE, process.pid), "the lab window")

    def titles(ids):
        return [session.title(session.x.create_resource_object("window", w)) for w in ids]
    wait_for(lambda: session.stacking()[-1:] == [error_box.id], "the error box on top", 5,
             on_timeout=lambda: "bottom to top: %r" % titles(session.stacking()))
    ours = [w for w in session.stacking()
            if session.window_pid(session.x.create_resource_object("window", w)) == process.pid]
    assert lab_window.id in ours[:-1], "bottom to top: %r" % titles(ours)
    if screenshot:
        session.screenshot(screenshot)

    # The box has the focus, and Enter presses its OK.
    wait_for(lambda: session.active_window_id() == error_box.id, "the error box to be active", 5)
    session.run(["xdotool", "key", "Return"])
    wait_for(lambda: not session.is_viewable(error_box), "the error box to go")

    # The program carries on: the lab window is still there to be closed.
    assert session.is_viewable(lab_window), "the lab window went"
    session.close_as_user(lab_window)
    finish(session, process, program)


def case_without_frame_extents(session, program, tool, screenshot):
    """No window manager says what frame it draws (none runs, or one that says
    it answers never does): the program comes up all the same, its client
    area what a classic frame leaves of the design, at the centre."""
    process = start_program(session, program)
    windows = wait_for(lambda: session.top_level_windows(process.pid), "the name window")
    assert len(windows) == 1, "%d windows shown" % len(windows)
    left, right, top, bottom = CLASSIC_FRAME
    x, y = expected_origin(session.width, session.height)
    want = (x + left, y + top, NAME_WINDOW_OUTER[0] - left - right,
            NAME_WINDOW_OUTER[1] - top - bottom)
    got = session.client_rect(windows[0])
    assert got == want, "name window's client area %s, expected %s" % (got, want)
    if screenshot:
        session.screenshot(screenshot)
    session.request_close(windows[0])
    finish(session, process, program)


CASES = {"lab": case_lab, "name-window-first": case_name_window_first,
         "error-box": case_error_box, "without-frame-extents": case_without_frame_extents}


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
    parser.add_argument("--preload",
                        help="error-box: the library that makes the code-page converter fail")
    parser.add_argument("--icon-sizes", default="",
                        help="name-window-first: check that the window icon comes at these "
                             "sizes, e.g. '16 32'")
    parser.add_argument("--window-manager", choices=("openbox", "none", "silent"),
                        default="openbox",
                        help="silent: one that says it answers requests for frame extents "
                             "and never does")
    args = parser.parse_args()
    width, height = map(int, args.screen.split("x"))
    program = os.path.realpath(args.program)
    case = CASES[args.case]
    if args.case == "error-box":
        if not args.preload:
            parser.error("error-box needs --preload")
        case = functools.partial(case_error_box, preload=os.path.realpath(args.preload))
    if args.case == "name-window-first":
        case = functools.partial(case_name_window_first,
                                 icon_sizes=[int(size) for size in args.icon_sizes.split()])

    with DesktopSession(width, height, args.window_manager) as session:
        other = None
        if args.beside_another_copy:
            other = start_program(session, program)
            session.accessible_application(os.path.basename(program), other.pid)
        try:
            case(session, program, os.path.realpath(args.tool), args.screenshot)
            if other is not None:
                assert other.poll() is None, "the other copy ended (status %s)" % other.poll()
                assert group_alive(other.pid), "the other copy's processes are gone"
        finally:
            if other is not None:
                end_group(other)
    print("passed: %s on %s%s%s" % (
        args.case, args.screen, " beside another copy" if args.beside_another_copy else "",
        "" if args.window_manager == "openbox" else " with window manager " + args.window_manager))


if __name__ == "__main__":
    sys.exit(main())
