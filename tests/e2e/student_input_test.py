#!/usr/bin/python3
"""What a student may do to the name window besides typing, on the real
program: paste a name that carries a line break (copied from a spreadsheet
cell or a line of text), or press the button several times in a row. Either
way the grid must show exactly what the instructor's tool prints for the name.

Run inside dbus-run-session, e.g.
  dbus-run-session -- /usr/bin/python3 student_input_test.py --program P --tool T --case paste
"""

import argparse
import os
import select
import sys
import threading

from Xlib import X, Xatom, display as xdisplay
from Xlib.protocol import event as xevent

from desktop_session import Atspi, DesktopSession, centre_of, find_accessible, wait_for
from e2e_test import LAB_TITLE, NAME, expected_grid, finish, open_name_window, read_grid, role


class SelectionOwner:
    """Holds an X selection (CLIPBOARD or PRIMARY) with a text, as an editor
    does after Copy or after text is selected, and hands it out as UTF-8 to
    whoever asks, until stopped."""

    def __init__(self, display_name, selection, text):
        self.x = xdisplay.Display(display_name)
        self.data = text.encode("utf-8")
        self.selection = self.x.intern_atom(selection)
        self.targets = self.x.intern_atom("TARGETS")
        self.formats = [self.x.intern_atom(name)
                        for name in ("UTF8_STRING", "text/plain;charset=utf-8")]
        self.requests = 0
        self.window = self.x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.window.set_selection_owner(self.selection, X.CurrentTime)
        if self.x.get_selection_owner(self.selection) != self.window:
            raise AssertionError("could not take the %s selection" % selection)
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        while not self.stopping.is_set():
            select.select([self.x], [], [], 0.05)
            while self.x.pending_events():
                request = self.x.next_event()
                if request.type == X.SelectionRequest:
                    self.answer(request)

    def answer(self, request):
        self.requests += 1
        prop = request.property if request.property != X.NONE else request.target
        if request.target == self.targets:
            request.requestor.change_property(prop, Xatom.ATOM, 32,
                                              [self.targets] + self.formats)
        elif request.target in self.formats:
            request.requestor.change_property(prop, request.target, 8, self.data)
        else:
            prop = X.NONE
        notify = xevent.SelectionNotify(time=request.time, requestor=request.requestor,
                                        selection=request.selection, target=request.target,
                                        property=prop)
        request.requestor.send_event(notify)
        self.x.flush()

    def stop(self):
        self.stopping.set()
        self.thread.join()
        self.x.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


def box_text(edit):
    return Atspi.Text.get_text(edit, 0, -1)


def name_box(app):
    return find_accessible(app, lambda n: role(n) == Atspi.Role.TEXT)


def wait_for_box(edit, want):
    wait_for(lambda: box_text(edit) == want, "the name box to hold %r" % want,
             on_timeout=lambda: "it holds %r" % box_text(edit))


def open_lab_window(session, process, name_window):
    """Waits for what the button does: the lab window up, the name window
    hidden."""
    lab_window = wait_for(lambda: session.window_titled(LAB_TITLE, process.pid), "the lab window")
    wait_for(lambda: session.is_viewable(lab_window), "the lab window to show")
    wait_for(lambda: not session.is_viewable(name_window), "the name window to hide")
    return lab_window


def handled_so_far(session, app, lab_window):
    """Returns once the program has handled every input sent before: a key
    pressed in the lab window now reaches it after them all, and moves the
    grid's current cell one right."""
    session.run(["xdotool", "windowactivate", "--sync", str(lab_window.id)])
    wait_for(lambda: session.active_window_id() == lab_window.id, "the lab window to be active")
    session.run(["xdotool", "key", "Right"])
    table = wait_for(lambda: find_accessible(app, lambda n: role(n) == Atspi.Role.TABLE),
                     "the grid")

    def second_cell_focused():
        cell = Atspi.Table.get_accessible_at(table, 1, 2)
        cell.clear_cache()
        return cell.get_state_set().contains(Atspi.StateType.FOCUSED)
    wait_for(second_cell_focused, "the Right key to reach the grid")


def check_grid(session, app, tool):
    want = expected_grid(tool, NAME, session.env)
    got = read_grid(app)
    assert got == want, "the grid holds %r, the tool prints %r" % (got, want)


def close_and_finish(session, process, program, lab_window):
    session.close_as_user(lab_window)
    finish(session, process, program)


# --- pasting a name with a line break -----------------------------------

def case_paste(session, program, tool):
    """Ctrl+V of a spreadsheet cell: the name and a line break."""
    process, app, button, name_window = open_name_window(session, program)
    with SelectionOwner(session.env["DISPLAY"], "CLIPBOARD", NAME + "\r\n") as clipboard:
        session.run(["xdotool", "windowactivate", "--sync", str(name_window.id)])
        session.run(["xdotool", "key", "Tab"])
        session.run(["xdotool", "key", "ctrl+v"])
        edit = name_box(app)
        wait_for(lambda: clipboard.requests > 0, "the program to ask for the clipboard")
        wait_for_box(edit, NAME)
    press_and_check(session, process, program, tool, app, button, name_window)


def case_middle_click_paste(session, program, tool):
    """The X11 selection pasted with the middle button: two selected lines."""
    process, app, button, name_window = open_name_window(session, program)
    edit = name_box(app)
    with SelectionOwner(session.env["DISPLAY"], "PRIMARY", NAME + "\nИванов Иван") as primary:
        x, y = centre_of(edit)
        session.run(["xdotool", "mousemove", str(x), str(y), "click", "2"])
        wait_for(lambda: primary.requests > 0, "the program to ask for the selection")
        wait_for_box(edit, NAME)
    press_and_check(session, process, program, tool, app, button, name_window)


def press_and_check(session, process, program, tool, app, button, name_window):
    x, y = centre_of(button)
    session.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])
    lab_window = open_lab_window(session, process, name_window)
    handled_so_far(session, app, lab_window)
    check_grid(session, app, tool)
    close_and_finish(session, process, program, lab_window)


# --- pressing the button more than once ---------------------------------

def type_name_and_return_to_button(session, app, name_window):
    session.run(["xdotool", "windowactivate", "--sync", str(name_window.id)])
    session.run(["xdotool", "key", "Tab"])
    session.run(["xdotool", "type", "--delay", "30", NAME])
    wait_for_box(name_box(app), NAME)
    session.run(["xdotool", "key", "shift+Tab"])


def case_repeated_enter(session, program, tool):
    """Enter pressed three times with no gap: all three reach the name window
    before the first has hidden it."""
    process, app, button, name_window = open_name_window(session, program)
    type_name_and_return_to_button(session, app, name_window)
    session.run(["xdotool", "key", "--delay", "0", "Return", "Return", "Return"])
    lab_window = open_lab_window(session, process, name_window)
    handled_so_far(session, app, lab_window)
    check_grid(session, app, tool)
    close_and_finish(session, process, program, lab_window)


def case_double_click(session, program, tool):
    """Two clicks 1 ms apart: the second reaches the name window before the
    first has hidden it."""
    process, app, button, name_window = open_name_window(session, program)
    type_name_and_return_to_button(session, app, name_window)
    x, y = centre_of(button)
    session.run(["xdotool", "mousemove", str(x), str(y),
                 "click", "--repeat", "2", "--delay", "1", "1"])
    lab_window = open_lab_window(session, process, name_window)
    handled_so_far(session, app, lab_window)
    check_grid(session, app, tool)
    close_and_finish(session, process, program, lab_window)


def case_accessibility_press(session, program, tool):
    """A screen reader's press on the hidden name window's button, after the
    button has done its work."""
    process, app, button, name_window = open_name_window(session, program)
    type_name_and_return_to_button(session, app, name_window)
    session.run(["xdotool", "key", "Return"])
    lab_window = open_lab_window(session, process, name_window)
    handled_so_far(session, app, lab_window)
    check_grid(session, app, tool)

    assert Atspi.Action.do_action(button, 0), "the press was refused"

    # The button shows itself pressed for a moment and then clicks; once it
    # no longer shows pressed, the click is over.
    def released():
        button.clear_cache()
        return not button.get_state_set().contains(Atspi.StateType.PRESSED)
    wait_for(released, "the pressed button to click")
    check_grid(session, app, tool)
    close_and_finish(session, process, program, lab_window)


CASES = {
    "paste": case_paste,
    "middle-click-paste": case_middle_click_paste,
    "repeated-enter": case_repeated_enter,
    "double-click": case_double_click,
    "accessibility-press": case_accessibility_press,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--case", choices=CASES, required=True)
    parser.add_argument("--screen", default="1920x1080")
    args = parser.parse_args()
    width, height = map(int, args.screen.split("x"))
    with DesktopSession(width, height) as session:
        CASES[args.case](session, os.path.realpath(args.program), os.path.realpath(args.tool))
    print("passed: %s on %s" % (args.case, args.screen))


if __name__ == "__main__":
    sys.exit(main())
