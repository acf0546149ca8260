#!/usr/bin/env python3
"""Reads the instruments' drawings as a student does, from what is visible.

Each drawing comes from cylinder-lab-draw-reading, the same SVG the desktop
and the page show. For every scale line of the enlarged view the drawing is
rendered again (librsvg's rsvg-convert, at 4 times, without antialiasing)
with that line alone in a colour of its own and everything else as before;
the pixels of that colour left show how much of the line can be seen. The
lines are found by the class the SVG gives them (their scale and value);
where they stand and what covers them is only what the rendering shows.

From the lines that can be seen the value is read as on the instrument:
the caliper's last main-scale mark left of (or at) the vernier's zero and
the vernier line that meets a mark; the micrometer's last sleeve line the
thimble uncovers and the thimble's division on the datum line. It must be
the value drawn. Each number that shows must stand centred on its own line,
and the vernier's zero clear of the slider's outline.

usage: read_by_eye.py DRAW_READING READINGS_TOOL RSVG_CONVERT CONVERT
"""

import concurrent.futures
import csv
import io
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)

# The renderer and the converter of its PNG to raw RGB.
TOOLS = {"rsvg-convert": "rsvg-convert", "convert": "convert"}
ZOOM = 4
# Enough of a line to be seen: this share of the pixels it would take
# whole. A line half under an outline, or a sliver beside it, has less.
SEEN = 0.6
# The reading is taken at 12 pixels per millimetre or more (ReadableCloseUp).
READABLE_PX_PER_MM = 12.0
# The picture sizes, each reading its enlarged scale at 12 px/mm or more.
SIZES = [(760, 460), (1200, 500), (1000, 700)]

LINE_KINDS = ("main-scale-mark", "vernier-line", "sleeve-line", "datum-line", "thimble-division")
# Lines drawn in one rendering lie apart from one another, so colouring
# them together shows each as it shows alone.
PASSES = (("main-scale-mark", "sleeve-line", "thimble-division"), ("vernier-line", "datum-line"))


class Element:
    """A tagged line or number of the enlarged view."""

    def __init__(self, node, kind, value, hint):
        self.node = node
        self.kind = kind
        self.value = value
        self.hint = hint
        self.seen = 0.0  # the share of it that shows, for a line
        self.ink = None  # the box of its pixels that show, for a number

    @property
    def is_line(self):
        return self.node.tag == f"{{{SVG}}}line"

    def coordinates(self):
        n = self.node
        return tuple(float(n.get(a)) for a in ("x1", "y1", "x2", "y2"))


def tagged(root):
    """The enlarged view's tagged elements, by the class the SVG gives them."""
    found = []
    for node in root.iter():
        names = (node.get("class") or "").split()
        if "close-up" not in names:
            continue
        kind = next((n for n in names if n in LINE_KINDS), None)
        value = next((n for n in names if n.startswith("value-")), None)
        if kind and value:
            found.append(Element(node, kind, float(value[len("value-"):]), "hint" in names))
    return found


def colour_of(index):
    # Nothing the drawings paint has no red and full green.
    return (0, 255, index)


def hex_of(rgb):
    return "#%02x%02x%02x" % rgb


def render(root, view):
    """The picture's `view` box at ZOOM times, crisp, as rows of RGB bytes."""
    left, top, width, height = view
    root.set("viewBox", f"{left} {top} {width} {height}")
    root.set("width", str(width * ZOOM))
    root.set("height", str(height * ZOOM))
    root.set("shape-rendering", "crispEdges")
    svg = ET.tostring(root)
    png = subprocess.run([TOOLS["rsvg-convert"]], input=svg, capture_output=True,
                         check=True).stdout
    rgb = subprocess.run([TOOLS["convert"], "png:-", "-depth", "8", "rgb:-"], input=png,
                         capture_output=True, check=True).stdout
    assert len(rgb) == width * ZOOM * height * ZOOM * 3, "unexpected rendering size"
    return rgb, width * ZOOM


def pixels_by_colour(rgb, stride):
    """Where each of our colours shows: {index: [(x, y), ...]}."""
    found = {}
    for match in re.finditer(rb"(?=\x00\xff(.))", rgb, re.DOTALL):
        at = match.start()
        if at % 3 == 0:
            pixel = at // 3
            found.setdefault(match.group(1)[0], []).append((pixel % stride, pixel // stride))
    return found


def measure(root, elements, view):
    """How much of each line shows, and where each number's ink is."""
    groups = [[e for e in elements if e.is_line and e.kind in kinds and not e.hint]
              for kinds in PASSES]
    groups.append([e for e in elements if not e.is_line])
    for group in groups:
        saved = []
        for index, e in enumerate(group, start=1):
            attribute = "stroke" if e.is_line else "fill"
            saved.append((e, attribute, e.node.get(attribute), e.node.get("stroke-opacity")))
            e.node.set(attribute, hex_of(colour_of(index)))
            e.node.attrib.pop("stroke-opacity", None)
        rgb, stride = render(root, view)
        shown = pixels_by_colour(rgb, stride)
        for index, e in enumerate(group, start=1):
            pixels = shown.get(index, [])
            if e.is_line:
                x1, y1, x2, y2 = e.coordinates()
                length = max(abs(x2 - x1), abs(y2 - y1)) * ZOOM
                width = float(e.node.get("stroke-width", "1")) * ZOOM
                e.seen = len(pixels) / max(1.0, length * width)
            elif pixels:
                xs = [p[0] for p in pixels]
                ys = [p[1] for p in pixels]
                e.ink = ((min(xs) + max(xs) + 1) / 2 / ZOOM + view[0],
                         (min(ys) + max(ys) + 1) / 2 / ZOOM + view[1])
        for e, attribute, value, opacity in saved:
            e.node.set(attribute, value)
            if opacity is not None:
                e.node.set("stroke-opacity", opacity)


def view_of(root, elements):
    """The enlarged view's box, from its lines, with room for numbers."""
    xs, ys = [], []
    for e in elements:
        if e.is_line:
            x1, y1, x2, y2 = e.coordinates()
            xs += [x1, x2]
            ys += [y1, y2]
    width, height = float(root.get("width")), float(root.get("height"))
    left, top = max(0, int(min(xs)) - 40), max(0, int(min(ys)) - 40)
    right, bottom = min(int(width), int(max(xs)) + 40), min(int(height), int(max(ys)) + 40)
    return left, top, right - left, bottom - top


def luminance_beside(rgb, stride, view, x, y1, y2, offset):
    """The share of dark pixels in the column `offset` px beside x."""
    column = int((x + offset - view[0]) * ZOOM)
    dark = total = 0
    for y in range(int((min(y1, y2) - view[1]) * ZOOM) + 1, int((max(y1, y2) - view[1]) * ZOOM)):
        at = (y * stride + column) * 3
        r, g, b = rgb[at], rgb[at + 1], rgb[at + 2]
        total += 1
        dark += (r + g + b) < 3 * 110
    return dark / max(1, total)


class Faults:
    def __init__(self, case):
        self.case = case
        self.found = []

    def add(self, text):
        self.found.append(f"{self.case}: {text}")


def seen_lines(elements, kind):
    return {e.value: e for e in elements
            if e.is_line and not e.hint and e.kind == kind and e.seen >= SEEN}


def read_caliper(elements, faults):
    marks = seen_lines(elements, "main-scale-mark")
    vernier = seen_lines(elements, "vernier-line")
    for k in range(11):
        if k not in vernier:
            faults.add(f"vernier line {k} does not show")
    if 0 not in vernier or not marks:
        return None, 0.0
    x_of = {v: e.coordinates()[0] for v, e in marks.items()}
    zero = vernier[0].coordinates()[0]
    per_mm = (vernier[10].coordinates()[0] - zero) / 19.0 if 10 in vernier else 0.0
    # The line that meets a mark best, and how far the next best is from one.
    misses = sorted((min(abs(e.coordinates()[0] - x) for x in x_of.values()), k)
                    for k, e in vernier.items() if k < 10)
    if len(misses) < 2 or misses[0][0] > 0.3 * 0.1 * per_mm or misses[1][0] < 0.7 * 0.1 * per_mm:
        faults.add(f"no single vernier line meets a mark: {misses[:2]}")
        return None, per_mm
    line = misses[0][1]
    before = [v for v, x in x_of.items() if x <= zero + 0.25]
    if before:
        return round(max(before) + line / 10, 1), per_mm
    # The vernier's zero short of the main scale's 0: a negative zero
    # error, read from the vernier's far end.
    if 0 in x_of and x_of[0] > zero and line > 0:
        return round(-(10 - line) / 10, 1), per_mm
    faults.add("no main-scale mark shows before the vernier's zero")
    return None, per_mm


def read_micrometer(elements, faults):
    datum = seen_lines(elements, "datum-line")
    sleeve = seen_lines(elements, "sleeve-line")
    thimble = seen_lines(elements, "thimble-division")
    if 0 not in datum:
        faults.add("the datum line does not show")
        return None, 0.0
    datum_y = datum[0].coordinates()[1]
    near = sorted((abs(e.coordinates()[1] - datum_y), k) for k, e in thimble.items())
    if len(near) < 2 or near[0][0] > 0.5 or near[1][0] < 3.0:
        faults.add(f"no single thimble division stands on the datum line: {near[:2]}")
        return None, 0.0
    division = near[0][1]
    xs = sorted(e.coordinates()[0] for v, e in sleeve.items())
    per_mm = 2 * (xs[1] - xs[0]) if len(xs) > 1 else 0.0
    if sleeve:
        return round(max(sleeve) + division / 100, 2), per_mm
    # No line uncovered: the thimble just short of the sleeve's zero.
    if division > 25:
        return round(-(50 - division) / 100, 2), per_mm
    return round(division / 100, 2), per_mm


def check_numbers(elements, faults):
    lines = {(e.kind, e.value): e for e in elements if e.is_line and not e.hint}
    for e in elements:
        if e.is_line or e.ink is None:
            continue
        line = lines.get((e.kind, e.value))
        if line is None:
            faults.add(f"number {e.node.text} of {e.kind} {e.value} stands by no line")
            continue
        x1, y1, x2, y2 = line.coordinates()
        size = float(e.node.get("font-size"))
        off = abs(e.ink[1] - y1) if e.kind == "thimble-division" else abs(e.ink[0] - x1)
        if off > max(1.5, 0.12 * size):
            faults.add(f"number {e.node.text} stands {off:.1f} px off its {e.kind}")


def check_hint(hinted, plain, faults):
    """Each of the hint's marks lies over a line that shows."""
    lines = {(e.kind, e.value): e for e in plain if e.is_line and e.seen >= SEEN}
    marks = [e for e in hinted if e.is_line and e.hint]
    if not any(e.kind in ("vernier-line", "thimble-division") for e in marks):
        faults.add("the hint marks no vernier line or thimble division")
    for mark in marks:
        line = lines.get((mark.kind, mark.value))
        if line is None:
            faults.add(f"the hint marks {mark.kind} {mark.value}, which does not show")
            continue
        mx, my, _, _ = mark.coordinates()
        lx, ly, _, _ = line.coordinates()
        if (mark.kind == "thimble-division" and abs(my - ly) > 0.5) or (
                mark.kind != "thimble-division" and abs(mx - lx) > 0.5):
            faults.add(f"the hint's mark of {mark.kind} {mark.value} is off its line")


def check_drawing(draw_reading, case, arguments, expected, size, with_hint):
    faults = Faults(f"{case} at {size[0]}x{size[1]}")
    drawn = subprocess.run([draw_reading, *arguments, str(size[0]), str(size[1])],
                           capture_output=True, check=True).stdout
    root = ET.fromstring(drawn)
    elements = tagged(root)
    view = view_of(root, elements)
    measure(root, elements, view)
    caliper = any(e.kind == "vernier-line" for e in elements)
    value, per_mm = (read_caliper if caliper else read_micrometer)(elements, faults)
    if value is not None and abs(value - expected) > 1e-9:
        faults.add(f"reads {value} by eye, drawn {expected}")
    if per_mm and per_mm < READABLE_PX_PER_MM - 0.01:
        faults.add(f"the enlarged scale takes {per_mm:.2f} px per mm")
    check_numbers(elements, faults)
    if caliper:
        # The vernier's zero stands clear of the slider's outline.
        zero = next(e for e in elements if e.kind == "vernier-line" and e.value == 0 and not e.hint)
        x, y1, _, y2 = zero.coordinates()
        rgb, stride = render(root, view)
        half = float(zero.node.get("stroke-width")) / 2
        for offset in (-half - 0.5, half + 0.5, -half - 1.0, half + 1.0):
            if luminance_beside(rgb, stride, view, x, y1, y2, offset) > 0.3:
                faults.add("the vernier's zero merges with a dark edge beside it")
    if with_hint:
        hinted = subprocess.run([draw_reading, *arguments, "--hint", str(size[0]), str(size[1])],
                                capture_output=True, check=True).stdout
        check_hint(tagged(ET.fromstring(hinted)), elements, faults)
    return faults.found


def text_of(value, decimals):
    return f"{value:.{decimals}f}".replace(".", ",")


def cases(readings_tool):
    """(case, draw-reading's arguments, the value drawn, hint too)."""
    found = []

    def caliper(tenths, closed=False, hint=False):
        value = tenths / 10
        arguments = [f"--caliper={text_of(value, 1)}"] + (["--closed"] if closed else [])
        found.append((" ".join(arguments), arguments, value, hint))

    def micrometer(hundredths, closed=False, hint=False):
        value = hundredths / 100
        arguments = [f"--micrometer={text_of(value, 2)}"] + (["--closed"] if closed else [])
        found.append((" ".join(arguments), arguments, value, hint))

    # Every vernier line, x,0 on marks numbered and not, each range's ends.
    for k in range(10):
        caliper(310 + k, hint=k in (0, 9))
    for tenths in (0, 1, 90, 100, 999, 1000, 1500, 1501, 2500, 2501, 5000, 5001, 9999, 10000):
        caliper(tenths, hint=tenths % 10 == 0)
    # Zero errors on the closed caliper.
    for tenths in (-3, -2, -1, 0, 1, 2, 3):
        caliper(tenths, closed=True, hint=True)
    # Every thimble division, with the half millimetre covered and uncovered.
    for division in range(50):
        micrometer(3100 + division, hint=division in (0, 1, 49))
    for hundredths in (3150, 3151, 3199, 0, 1, 49, 50, 51, 2499, 2500, 2501, 2550, 5000,
                       47501, 49999, 50000):
        micrometer(hundredths, hint=hundredths % 50 in (0, 1))
    for hundredths in (-4, -2, -1, 0, 1, 3):
        micrometer(hundredths, closed=True, hint=True)

    # The students' own readings, d3 (always a,00) and d2 (a,01) among them.
    names = ["Петров Николай", "Иванова Мария", "Сидоров Пётр", "Ли Ан",
             "Кузнецова-Орлова Анна-Мария", "Smith John"]
    table = subprocess.run([readings_tool, "--format=csv", "--", *names], capture_output=True,
                           check=True, text=True).stdout
    for row in csv.DictReader(io.StringIO(table)):
        for measurement in range(1, 6):
            found.append((f"{row['name']} h{measurement}",
                          [row["name"], "1", str(measurement)], float(row[f"h{measurement}"]),
                          False))
        for measurement in (2, 3):
            found.append((f"{row['name']} d{measurement}",
                          [row["name"], "2", str(measurement)], float(row[f"d{measurement}"]),
                          False))
    return found


def check_command_line(draw_reading):
    """What draw-reading takes and what it refuses."""
    faults = []

    def run(*arguments):
        return subprocess.run([draw_reading, *arguments], capture_output=True)

    same = [("--caliper=31,4", "--caliper=31.4"), ("--micrometer=7", "--micrometer=7,00"),
            ("--micrometer=-0,02 --closed", "--micrometer=-0.02 --closed --zero=-0,02"),
            # The zero reading shows nowhere on the instrument on the cylinder.
            ("--caliper=31,4", "--caliper=31,4 --zero=-0,2"),
            ("--micrometer=31,07 --hint", "--hint --micrometer=31,07")]
    for one, other in same:
        a, b = run(*one.split(), "760", "460"), run(*other.split(), "760", "460")
        if a.returncode or b.returncode or a.stdout != b.stdout or b"<svg" not in a.stdout:
            faults.append(f"{one!r} and {other!r} do not draw the same picture")
    if run("--caliper=0,2", "--closed", "760", "460").stdout == run(
            "--caliper=0,2", "760", "460").stdout:
        faults.append("--closed draws the cylinder between the jaws")
    refused = ["--caliper=31,45", "--caliper=31,40", "--micrometer=31,001", "--caliper=1000,1",
               "--caliper=-1", "--micrometer=500,01", "--micrometer=-0,51", "--caliper=3x",
               "--caliper=", "--caliper=,5", "--caliper=5,", "--caliper=31,4 --zero=1,0",
               "--micrometer=1 --zero=0,5", "--caliper=0,1 --closed --zero=0,2",
               "--caliper=1 --micrometer=1", "--caliper=1 --bold"]
    for arguments in refused:
        result = run(*arguments.split(), "760", "460")
        if result.returncode != 2 or not result.stderr.startswith(b"usage:") or result.stdout:
            faults.append(f"{arguments!r} is not refused with usage and status 2")
    for sizes in ([], ["760"], ["760", "0"], ["760", "460", "1"]):
        if run("--caliper=1", *sizes).returncode != 2:
            faults.append(f"--caliper=1 {' '.join(sizes)} is not refused")
    return faults


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    draw_reading, readings_tool, TOOLS["rsvg-convert"], TOOLS["convert"] = sys.argv[1:]
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for case, arguments, expected, hint in cases(readings_tool):
            # A student's own readings are among the values above; they are
            # read at the window's first size.
            for size in SIZES if arguments[0].startswith("--") else SIZES[:1]:
                # The name form takes "hint" only at its end, so the
                # students' readings are checked without it.
                jobs.append(pool.submit(check_drawing, draw_reading, case, arguments, expected,
                                        size, hint and arguments[0].startswith("--")))
        faults = check_command_line(draw_reading)
        faults += [fault for job in jobs for fault in job.result()]
    for fault in faults:
        print(fault)
    print(f"{len(jobs)} drawings read, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
