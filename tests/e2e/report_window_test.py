#!/usr/bin/python3
"""«Обработка результатов» on the real program: opened from the lab window by
Ctrl+R or from the grid's menu (pressed as a screen reader presses it); the
steps for «Петров Николай» typed with xdotool or set through the
accessibility interface, Student's coefficient forgotten for h and carried
on; each verdict read from the window's accessibility tree.

Run inside dbus-run-session, e.g.
  dbus-run-session -- /usr/bin/python3 report_window_test.py --program P --case keyboard
"""

import argparse
import os
import sys

from desktop_session import Atspi, DesktopSession, centre_of, find_accessible, wait_for
from e2e_test import NAME, finish, role
from reading_window_test import PopupMenus, start_lab

TITLE = "Обработка результатов"

# (the step's field, typed, the verdict starts with) for the slip carried on.
SLIP_CARRIED_FORWARD = (
    ("⟨h⟩", "31,46", "верно"),
    ("Σ(Δh)²", "0,252", "верно"),
    ("S⟨h⟩", "0,1122", "верно"),
    ("Δh сл", "0,1122", "Δh сл: похоже, забыт коэффициент Стьюдента"),
    ("Δh пр", "0,1", "верно"),
    ("Δh", "0,150", "Δh: верно по своим Δh сл и Δh пр"),
    ("εh", "0,477", "εh: верно по своему Δh"),
    ("εd", "0,116", "верно"),
    ("m", "211,71", "верно"),
    ("ε", "0,530", "ε: верно по своим εh и εd"),
    ("Δm", "1,12", "Δm: верно по своему ε"),
    ("Результат", "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95", "результат: верно по своим Δm и ε"),
)


def report_window(session, app, process):
    window = wait_for(lambda: session.window_titled(TITLE, process.pid), "the report window")
    wait_for(lambda: session.is_viewable(window), "the report window to show")
    dialog = wait_for(lambda: find_accessible(
        app, lambda n: role(n) == Atspi.Role.DIALOG and n.get_name() == TITLE),
        "the report window's accessible dialog")
    return window, dialog


def field(dialog, symbol):
    found = find_accessible(dialog, lambda n: role(n) == Atspi.Role.TEXT
                            and n.get_name() == symbol)
    assert found is not None, "no field %r" % symbol
    return found


def verdict(dialog, symbol):
    found = find_accessible(dialog, lambda n: role(n) == Atspi.Role.LABEL
                            and n.get_description() == "Проверка: " + symbol)
    assert found is not None, "no verdict of %r" % symbol
    found.clear_cache()
    return found.get_name()


def wait_for_verdict(dialog, symbol, start):
    wait_for(lambda: verdict(dialog, symbol).startswith(start),
             "the verdict of %s to start %r" % (symbol, start), timeout=5,
             on_timeout=lambda: "it is %r" % verdict(dialog, symbol))


def check_name(dialog):
    label = find_accessible(dialog, lambda n: role(n) == Atspi.Role.LABEL
                            and n.get_name() == NAME)
    assert label is not None, "the student's name is not shown"


def case_keyboard(session, program):
    process, app, lab_window = start_lab(session, program)
    session.run(["xdotool", "key", "ctrl+r"])
    window, dialog = report_window(session, app, process)
    check_name(dialog)
    # Typed key by key as a student types, into the field clicked.
    for symbol, typed, start in SLIP_CARRIED_FORWARD[:6]:
        x, y = centre_of(field(dialog, symbol))
        session.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])
        session.run(["xdotool", "type", "--delay", "30", typed])
        wait_for_verdict(dialog, symbol, start)
    session.close_as_user(lab_window)
    finish(session, process, program)


def case_accessibility(session, program):
    process, app, lab_window = start_lab(session, program)
    table = find_accessible(app, lambda n: role(n) == Atspi.Role.TABLE)
    x, y = centre_of(Atspi.Table.get_accessible_at(table, 1, 1))
    with PopupMenus() as menus:
        session.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
        item = wait_for(lambda: menus.item(TITLE), "the menu item")
    assert Atspi.Action.do_action(item, 0), "the menu item refused the press"
    window, dialog = report_window(session, app, process)
    check_name(dialog)
    for symbol, typed, start in SLIP_CARRIED_FORWARD:
        assert Atspi.EditableText.set_text_contents(field(dialog, symbol), typed)
        wait_for_verdict(dialog, symbol, start)
    session.close_as_user(lab_window)
    finish(session, process, program)


CASES = {"keyboard": case_keyboard, "accessibility": case_accessibility}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", choices=list(CASES), required=True)
    parser.add_argument("--screen", default="1920x1080")
    args = parser.parse_args()
    width, height = map(int, args.screen.split("x"))
    with DesktopSession(width, height) as session:
        CASES[args.case](session, os.path.realpath(args.program))
    print("passed: %s on %s" % (args.case, args.screen))


if __name__ == "__main__":
    sys.exit(main())
