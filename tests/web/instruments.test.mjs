// The page draws the instruments from the same C++ as the desktop: for the
// readings of a table of names, across every caliper and micrometer range,
// the SVG the page shows is the one the native drawing writes, so every
// mark, label and highlight (the vernier's zero, the coinciding line, the
// thimble division on the datum line) stands at the same place.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { drawReadingTool } from "./support/paths.mjs";
import { loadReadingsEngine } from "./support/readingsEngine.mjs";

const engine = await loadReadingsEngine();

// Each "А" adds -64 to the byte sum, so a = 6.4 per letter: from the first
// caliper (0-150 mm) past the last (0-1000 mm), and the micrometer's ranges
// up to 475-500 mm; four of them give a = 25, whose diameters include 25,00,
// the top of the first micrometer, and 25,01, the bottom of the second.
const names = ["", "Ivan", "Петров Николай", ..."1 4 22 23 38 39 77 78 155 157".split(" ").map((n) => "А".repeat(n))];

test("the page's drawings are the native ones, mark for mark", () => {
  let compared = 0;
  for (const name of names) {
    engine.readingsOf(name, ",");
    for (const row of [1, 2]) {
      for (let measurement = 1; measurement <= 5; measurement++) {
        for (const [width, height, hint] of [[760, 432, true], [328, 300, false]]) {
          const args = [name, String(row), String(measurement), String(width), String(height)];
          const native = execFileSync(drawReadingTool(), hint ? [...args, "hint"] : args, { encoding: "utf8" });
          const page = engine.readingSvg(row, measurement, width, height, hint);
          assert.equal(page, native, `${JSON.stringify(name)} row ${row}, measurement ${measurement}, ${width}×${height}`);
          compared++;
        }
      }
    }
  }
  assert.equal(compared, names.length * 20);
});

test("the reading window's texts and check, for a length and a diameter", () => {
  engine.readingsOf("Петров Николай", ",");
  assert.deepEqual(engine.readingTexts(1, 1), {
    drawn: true,
    title: "Штангенциркуль — длина, измерение 1",
    value: "Отсчёт: 31,4 мм",
    hint: "L = 31 + 0,4 = 31,4 мм",
    shownName: "Штангенциркуль: 31,4 мм",
    hiddenName: "Штангенциркуль: отсчёт скрыт",
    right: "Верно",
    wrong: "Неверно",
  });
  const diameter = engine.readingTexts(2, 4);
  assert.equal(diameter.title, "Микрометр — диаметр, измерение 4");
  assert.equal(diameter.hint, "D = 31 + 0,07 = 31,07 мм");
  for (const [answer, right] of [["31,07", true], ["31.07 мм", true], [" 31,070 ", true], ["31,7", false], ["", false]]) {
    assert.equal(engine.answerIsRight(2, 4, answer), right, JSON.stringify(answer));
  }
  // Beyond the largest caliper nothing is drawn, so there is nothing to hint at.
  engine.readingsOf("А".repeat(157), ",");
  assert.equal(engine.readingTexts(1, 1).drawn, false);
  assert.equal(engine.readingTexts(1, 1).hint, "");
});
