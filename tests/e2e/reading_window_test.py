#!/usr/bin/python3
"""The reading window on the real program: a reading cell of the lab window's
grid opened with the keyboard, or through the accessibility interface (the
grid's menu item pressed as a screen reader presses it); its accessible
reading compared with the cell; the hint, the self-check with its diagnosis
and five practice tasks with their score driven as a screen reader drives
them; and the lab window closed while a reading window is open, which still
ends the program with status 0.

Run inside dbus-run-session, e.g.
  dbus-run-session -- /usr/bin/python3 reading_window_test.py --program P --case keyboard
"""

import argparse
import os
import sys

from gi.repository import GLib

from desktop_session import Atspi, DesktopSession, centre_of, find_accessible, wait_for
from e2e_test import finish, open_name_window, read_grid, role
from student_input_test import handled_so_far, open_lab_window, type_name_and_return_to_button

CALIPER = "Штангенциркуль"
MICROMETER = "Микрометр"


def caption(instrument, measurement):
    quantity = "длина" if instrument == CALIPER else "диаметр"
    return "%s — %s, измерение %d" % (instrument, quantity, measurement)


def start_lab(session, program):
    """The program up with the lab window filled from the name, its current
    cell one right of the first: length 2."""
    process, app, button, name_window = open_name_window(session, program)
    type_name_and_return_to_button(session, app, name_window)
    session.run(["xdotool", "key", "Return"])
    lab_window = open_lab_window(session, process, name_window)
    handled_so_far(session, app, lab_window)
    return process, app, lab_window


def reading_window(session, app, process, instrument, measurement):
    """The reading window once it shows this caption: its X window and its
    accessible dialog."""
    title = caption(instrument, measurement)
    window = wait_for(lambda: session.window_titled(title, process.pid),
                      "the reading window %r" % title)
    wait_for(lambda: session.is_viewable(window), "the reading window to show")
    dialog = wait_for(lambda: find_accessible(
        app, lambda n: role(n) == Atspi.Role.DIALOG and n.get_name() == title),
        "the reading window's accessible dialog")
    return window, dialog


def accessible_reading(dialog):
    picture = find_accessible(dialog, lambda n: role(n) == Atspi.Role.IMAGE)
    assert picture is not None, "no picture in the reading window"
    picture.clear_cache()
    return picture.get_name()


def to_precision(instrument, cell):
    """The grid's text of a reading to the instrument's precision: the grid
    writes a diameter of 31,00 mm as "31"."""
    decimals = 1 if instrument == CALIPER else 2
    whole, _, fraction = cell.partition(",")
    return "%s,%s" % (whole, fraction.ljust(decimals, "0"))


def check_reading(app, dialog, instrument, measurement):
    """The instrument's accessible reading is the grid cell's, to the
    instrument's precision; returns that."""
    row = 1 if instrument == CALIPER else 2
    cell = to_precision(instrument, read_grid(app)[row][measurement].strip())
    want = "%s: %s мм" % (instrument, cell)
    wait_for(lambda: accessible_reading(dialog) == want, "the accessible reading %r" % want,
             timeout=5, on_timeout=lambda: "it is %r" % accessible_reading(dialog))
    return cell


def button(dialog, name):
    found = find_accessible(dialog, lambda n: role(n) in (
        Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX)
        and n.get_name() == name)
    assert found is not None, "no button %r" % name
    return found


def label_starting(dialog, prefix):
    def find():
        node = find_accessible(dialog, lambda n: role(n) == Atspi.Role.LABEL
                               and n.get_name().startswith(prefix)
                               and n.get_state_set().contains(Atspi.StateType.SHOWING))
        return node.get_name() if node is not None else None
    return wait_for(find, "a label %r..." % prefix, timeout=5)


class PopupMenus:
    """The popup menus that come up while it is in use. The accessibility
    tree leaves popups out; a screen reader learns of them from the event
    that they are showing."""

    def __init__(self):
        self.menus = []
        self.listener = Atspi.EventListener.new(self.on_event)

    def on_event(self, event):
        try:
            if event.source.get_role() == Atspi.Role.POPUP_MENU and event.detail1:
                self.menus.append(event.source)
        except GLib.Error:
            pass  # a menu already gone

    def item(self, name):
        """The item of that name of a menu shown so far, once there is one."""
        GLib.MainContext.default().iteration(False)
        for menu in self.menus:
            found = find_accessible(menu, lambda n: role(n) == Atspi.Role.MENU_ITEM
                                    and n.get_name() == name)
            if found is not None:
                return found
        return None

    def __enter__(self):
        self.listener.register("object:state-changed:showing")
        return self

    def __exit__(self, *exc):
        self.listener.deregister("object:state-changed:showing")


def case_keyboard(session, program):
    process, app, lab_window = start_lab(session, program)

    # Enter on the current cell, length 2.
    session.run(["xdotool", "key", "Return"])
    window, dialog = reading_window(session, app, process, CALIPER, 2)
    check_reading(app, dialog, CALIPER, 2)

    # Right moves to the next measurement of the row.
    wait_for(lambda: session.active_window_id() == window.id, "the reading window to be active")
    session.run(["xdotool", "key", "Right"])
    window, dialog = reading_window(session, app, process, CALIPER, 3)
    check_reading(app, dialog, CALIPER, 3)

    # Escape closes it, and the grid has the keys again: diameter 2.
    session.run(["xdotool", "key", "Escape"])
    wait_for(lambda: not session.is_viewable(window), "the reading window to close")
    session.run(["xdotool", "windowactivate", "--sync", str(lab_window.id)])
    session.run(["xdotool", "key", "Down", "Return"])
    window, dialog = reading_window(session, app, process, MICROMETER, 2)
    check_reading(app, dialog, MICROMETER, 2)

    # Closing the lab window ends the program while the reading window is up.
    assert session.is_viewable(window)
    session.close_as_user(lab_window)
    finish(session, process, program)


def case_accessibility(session, program):
    process, app, lab_window = start_lab(session, program)

    # The grid's menu on diameter 4, its item pressed as a screen reader does.
    table = find_accessible(app, lambda n: role(n) == Atspi.Role.TABLE)
    x, y = centre_of(Atspi.Table.get_accessible_at(table, 2, 4))
    with PopupMenus() as menus:
        session.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
        item = wait_for(lambda: menus.item("Показать на приборе"), "the menu item")
    assert Atspi.Action.do_action(item, 0), "the menu item refused the press"
    window, dialog = reading_window(session, app, process, MICROMETER, 4)
    check_reading(app, dialog, MICROMETER, 4)

    # The next measurement, and its hint.
    assert Atspi.Action.do_action(button(dialog, "Следующее измерение"), 0)
    window, dialog = reading_window(session, app, process, MICROMETER, 5)
    cell = check_reading(app, dialog, MICROMETER, 5)
    assert Atspi.Action.do_action(button(dialog, "Подсказка"), 0)
    hint = label_starting(dialog, "Стебель: ")
    assert hint.endswith(" = %s мм" % cell), hint

    # The self-check: the reading is hidden, the answer typed, the verdict read:
    # first a slip of a millimetre, which is named, then the reading.
    assert Atspi.Action.do_action(button(dialog, "Проверить себя"), 0)
    wait_for(lambda: accessible_reading(dialog) == MICROMETER + ": отсчёт скрыт",
             "the reading to be hidden", timeout=5)
    answer = find_accessible(dialog, lambda n: role(n) == Atspi.Role.TEXT
                             and n.get_name() == "Ваш отсчёт, мм")
    assert answer is not None, "no answer box"
    whole, fraction = cell.split(",")
    assert Atspi.EditableText.set_text_contents(answer, "%d,%s" % (int(whole) + 1, fraction))
    assert Atspi.Action.do_action(button(dialog, "Проверить"), 0)
    verdict = label_starting(dialog, "✗ ")
    assert verdict.startswith("✗ Неверно: целые миллиметры"), verdict
    assert Atspi.EditableText.set_text_contents(answer, cell.replace(",", "."))
    assert Atspi.Action.do_action(button(dialog, "Проверить"), 0)
    verdict = label_starting(dialog, "✓ ")
    assert verdict == "✓ Верно", verdict

    practise(app, dialog, answer, 5)

    # Closed by its button; then the lab window ends the program.
    assert Atspi.Action.do_action(button(dialog, "Закрыть"), 0)
    wait_for(lambda: not session.is_viewable(window), "the reading window to close")
    session.close_as_user(lab_window)
    finish(session, process, program)


def press(dialog, name):
    """Presses a button as a screen reader does; a disabled one is a fault
    here (the accessibility bus answers its action with an error)."""
    found = button(dialog, name)
    assert found.get_state_set().contains(Atspi.StateType.ENABLED), "%r is disabled" % name
    assert Atspi.Action.do_action(found, 0), "%r refused the press" % name


def practise(app, dialog, answer, tasks):
    """Practice tasks, each answered from its hint, and the score read."""
    press(dialog, "Тренировка")
    for task in range(1, tasks + 1):
        suffix = ", задание %d" % task
        wait_for(lambda: find_accessible(app, lambda n: role(n) == Atspi.Role.DIALOG
                                         and n.get_name().startswith("Тренировка — ")
                                         and n.get_name().endswith(suffix)),
                 "practice task %d" % task)
        # A zero-error task asks for the closed instrument's zero reading
        # first, then for the measurement; each step has its hint.
        zero = find_accessible(dialog, lambda n: role(n) == Atspi.Role.CHECK_BOX
            and n.get_name() == "Нулевой отсчёт"
            and n.get_state_set().contains(Atspi.StateType.SHOWING))
        for symbols in ((("h₀ = ", "d₀ = "), ("h = ", "d = ")) if zero is not None
                        else (("h = ", "d = "),)):
            press(dialog, "Подсказка")
            hint = wait_for(lambda: find_accessible(dialog, lambda n: role(n) == Atspi.Role.LABEL
                                                    and n.get_name().endswith(" мм")
                                                    and n.get_name().split("\n")[-1].startswith(
                                                        symbols)
                                                    and n.get_state_set().contains(
                                                        Atspi.StateType.SHOWING)),
                            "the hint of task %d" % task)
            result = hint.get_name().split("\n")[-1].rsplit(" = ", 1)[1].removesuffix(" мм")
            assert Atspi.EditableText.set_text_contents(answer, result)
            press(dialog, "Проверить")
            verdict = label_starting(dialog, "✓ ")
            assert verdict == "✓ Верно", "task %d: %s" % (task, verdict)
        if task < tasks:
            press(dialog, "Следующее задание")
    # Every task was answered from its hint: none is right without it.
    score = label_starting(dialog, "0 из %d " % tasks)
    assert score == "0 из %d верно без подсказки, %d — с подсказкой" % (tasks, tasks), score
    press(dialog, "Тренировка")


def case_screenshots(session, program, directory):
    """Both instruments at the student's readings, with the hint shown."""
    process, app, lab_window = start_lab(session, program)
    for instrument, keys, measurement, name in (
            (CALIPER, ["Left", "Return"], 1, "reading-caliper.png"),
            (MICROMETER, ["Down", "Right", "Right", "Right", "Return"], 4,
             "reading-micrometer.png")):
        session.run(["xdotool", "windowactivate", "--sync", str(lab_window.id)])
        session.run(["xdotool", "key"] + keys)
        window, dialog = reading_window(session, app, process, instrument, measurement)
        check_reading(app, dialog, instrument, measurement)
        assert Atspi.Action.do_action(button(dialog, "Подсказка"), 0)
        label_starting(dialog, "Основная шкала" if instrument == CALIPER else "Стебель")
        session.screenshot(os.path.join(directory, name), window)
        session.run(["xdotool", "windowactivate", "--sync", str(window.id)])
        assert Atspi.Action.do_action(button(dialog, "Подсказка"), 0)
        session.run(["xdotool", "key", "Escape"])
        wait_for(lambda: not session.is_viewable(window), "the reading window to close")
    session.close_as_user(lab_window)
    finish(session, process, program)


def case_practice_screenshot(session, program, path):
    """A practice task answered a millimetre off, its diagnosis shown."""
    process, app, lab_window = start_lab(session, program)
    session.run(["xdotool", "key", "Return"])
    window, dialog = reading_window(session, app, process, CALIPER, 2)
    press(dialog, "Тренировка")
    answer = find_accessible(dialog, lambda n: role(n) == Atspi.Role.TEXT
                             and n.get_name() == "Ваш отсчёт, мм")
    zero = find_accessible(dialog, lambda n: role(n) == Atspi.Role.CHECK_BOX
                           and n.get_name() == "Нулевой отсчёт"
                           and n.get_state_set().contains(Atspi.StateType.SHOWING))
    if zero is not None:
        # The zero reading shown, on to the measurement.
        press(dialog, "Показать ответ")
    press(dialog, "Подсказка")
    hint = label_starting(dialog, "Основная шкала" if "штангенциркуль" in dialog.get_name()
                          else "Стебель")
    result = hint.split("\n")[-1].rsplit(" = ", 1)[1].removesuffix(" мм")
    whole, fraction = result.split(",")
    press(dialog, "Подсказка")
    assert Atspi.EditableText.set_text_contents(answer, "%d,%s" % (int(whole) + 1, fraction))
    press(dialog, "Проверить")
    label_starting(dialog, "✗ Неверно")
    session.screenshot(path, window)
    session.run(["xdotool", "windowactivate", "--sync", str(window.id), "key", "Escape"])
    wait_for(lambda: not session.is_viewable(window), "the reading window to close")
    session.close_as_user(lab_window)
    finish(session, process, program)


CASES = {"keyboard": case_keyboard, "accessibility": case_accessibility}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", choices=list(CASES) + ["screenshots", "practice-screenshot"],
                        required=True)
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--screenshot-dir", help="screenshots: where the pictures go")
    parser.add_argument("--screenshot", help="practice-screenshot: the picture's file")
    args = parser.parse_args()
    width, height = map(int, args.screen.split("x"))
    program = os.path.realpath(args.program)
    with DesktopSession(width, height) as session:
        if args.case == "screenshots":
            if not args.screenshot_dir:
                parser.error("screenshots needs --screenshot-dir")
            case_screenshots(session, program, os.path.realpath(args.screenshot_dir))
        elif args.case == "practice-screenshot":
            if not args.screenshot:
                parser.error("practice-screenshot needs --screenshot")
            case_practice_screenshot(session, program, os.path.realpath(args.screenshot))
        else:
            CASES[args.case](session, program)
    print("passed: %s on %s" % (args.case, args.screen))


if __name__ == "__main__":
    sys.exit(main())
