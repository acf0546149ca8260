// The page draws the instruments and teaches from the same C++ as the
// desktop: for the readings of a table of names, across every caliper and
// micrometer range, the SVG the page shows is the one the native drawing
// writes, so every mark, label and highlight (the vernier's zero, the
// coinciding line, the thimble division on the datum line) stands at the
// same place; its practice deals the native tasks from the same seed; and
// its texts and judgements are the lesson's, whole, lines and all.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { drawReadingTool, practiceTasksTool } from "./support/paths.mjs";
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
        engine.openReading(row, measurement);
        for (const [width, height, hint] of [[760, 432, true], [328, 300, false]]) {
          const args = [name, String(row), String(measurement), String(width), String(height)];
          const native = execFileSync(drawReadingTool(), hint ? [...args, "hint"] : args, { encoding: "utf8" });
          const page = engine.readingSvg(width, height, hint);
          assert.equal(page, native, `${JSON.stringify(name)} row ${row}, measurement ${measurement}, ${width}×${height}`);
          compared++;
        }
      }
    }
  }
  assert.equal(compared, names.length * 20);
});

test("the page's practice deals the native tasks from the same seed, on the course's instruments or every range", () => {
  engine.readingsOf("Петров Николай", ",");
  const count = 60;
  for (const allRanges of [false, true]) {
    for (const seed of [0n, 1n, 2026n, 0xdeadbeefn, 2n ** 63n + 12345n, 2n ** 64n - 1n]) {
      const args = [String(seed), String(count), ...(allRanges ? ["all-ranges"] : [])];
      const native = execFileSync(practiceTasksTool(), args, { encoding: "utf8" })
        .trimEnd()
        .split("\n")
        .map((line) => JSON.parse(line));
      assert.equal(native.length, count);
      engine.startPractice(Number(seed >> 32n), Number(seed & 0xffffffffn), allRanges);
      for (const [index, task] of native.entries()) {
        if (index > 0) engine.nextPracticeTask();
        const { title, zeroHint, hint } = engine.readingTexts();
        assert.deepEqual({ title, zeroHint, hint }, task, `seed ${seed}, task ${index + 1}, all ranges ${allRanges}`);
      }
    }
  }
  engine.endPractice();
});

test("the reading window's texts for a length, whole and lines and all", () => {
  engine.readingsOf("Петров Николай", ",");
  engine.openReading(1, 1);
  assert.deepEqual(engine.readingTexts(), {
    practising: false,
    title: "Штангенциркуль — длина, измерение 1",
    drawn: true,
    hasPrevious: false,
    hasNext: true,
    value: "Отсчёт: 31,4 мм",
    hint:
      "Основная шкала: последний штрих перед нулём нониуса или против него — 31 мм.\n" +
      "Нониус: со штрихом основной шкалы совпадает его штрих 4 — это 0,4 мм.\n" +
      "h = 31 + 0,4 = 31,4 мм",
    shownName: "Штангенциркуль: 31,4 мм",
    hiddenName: "Штангенциркуль: отсчёт скрыт",
    zeroError: false,
    zeroStep: false,
    zeroHint: "",
    prompt: "",
    zeroPrompt: "",
    explanation:
      "Цена деления основной шкалы — 1 мм. На нониусе 10 делений на 19 мм, каждое по 1,9 мм: " +
      "цена деления нониуса 2 − 1,9 = 0,1 мм.\n" +
      "Целые миллиметры — по последнему штриху основной шкалы перед нулём нониуса, десятые — по " +
      "номеру штриха нониуса, который совпал со штрихом основной шкалы.\n" +
      "Нулевой отсчёт h₀ снимают, когда губки сомкнуты; длина h = h′ − h₀, где h′ — отсчёт на цилиндре.",
  });
  // Beyond the largest caliper nothing is drawn, so there is nothing to hint at.
  engine.readingsOf("А".repeat(157), ",");
  engine.openReading(1, 1);
  assert.equal(engine.readingTexts().drawn, false);
  assert.equal(engine.readingTexts().hint, "");
});

test("Left and Right stay within the row, and in practice do nothing", () => {
  engine.readingsOf("Петров Николай", ",");
  engine.openReading(2, 4);
  for (const [step, moved, title, hasPrevious, hasNext] of [
    [1, true, "Микрометр — диаметр, измерение 5", true, false],
    [1, false, "Микрометр — диаметр, измерение 5", true, false],
    [-4, true, "Микрометр — диаметр, измерение 1", false, true],
    [-1, false, "Микрометр — диаметр, измерение 1", false, true],
  ]) {
    assert.equal(engine.moveReading(step), moved, `${step} to ${title}`);
    assert.deepEqual(
      (({ title, hasPrevious, hasNext }) => ({ title, hasPrevious, hasNext }))(engine.readingTexts()),
      { title, hasPrevious, hasNext },
    );
  }
  engine.startPractice(0, 7);
  const task = engine.readingTexts().title;
  assert.equal(engine.moveReading(1), false);
  assert.equal(engine.readingTexts().title, task);
  assert.equal(engine.readingTexts().hasNext, false);
  engine.endPractice();
  assert.equal(engine.readingTexts().title, "Микрометр — диаметр, измерение 1");
});

test("answers judged with the likely slip, in the page's separator", () => {
  // The fourth diameter of Петров Николай is 31,07 mm.
  const wrong = "✗ Неверно: ";
  for (const [separator, answer, right, verdict] of [
    [",", "31,07", true, "✓ Верно"],
    [",", " 31.07 мм ", true, "✓ Верно"],
    [",", "31,07\u202fММ", true, "✓ Верно"],
    [",", "31 ,07", false, "✗ Введите отсчёт числом в миллиметрах, например 7,77"],
    [",", "", false, "✗ Введите отсчёт числом в миллиметрах, например 7,77"],
    [",", "31,7", false, "✗ Запишите с точностью до цены деления: 0,01 мм"],
    [".", "31.7", false, "✗ Запишите с точностью до цены деления: 0.01 мм"],
    [",", "31,070", false, "✗ Лишняя значащая цифра: цена деления прибора 0,01 мм"],
    [",", "32,07", false, `${wrong}целые миллиметры — по последнему миллиметровому штриху стебля, который не закрыт барабаном`],
    [",", "31,57", false, `${wrong}полумиллиметровый штрих ещё закрыт барабаном: 0,5 мм прибавлять не нужно`],
    [".", "31.57", false, `${wrong}полумиллиметровый штрих ещё закрыт барабаном: 0.5 мм прибавлять не нужно`],
    [",", "31,08", false, `${wrong}это соседнее деление барабана: берите то, что стоит на продольной линии стебля`],
    [",", "12,34", false, `${wrong}прочитайте ещё раз, подсказка покажет как`],
  ]) {
    engine.readingsOf("Петров Николай", separator);
    engine.openReading(2, 4);
    assert.deepEqual(engine.checkAnswer(answer), { right, verdict }, `${JSON.stringify(answer)} with ${separator}`);
  }
  engine.readingsOf("Петров Николай", ",");
  engine.openReading(2, 4);
  assert.equal(engine.revealAnswer(), "Ответ: 31,07 мм");
});

// The answer a hint's last line gives: "… = X мм".
const answerOf = (hint) => hint.split("\n").at(-1).match(/= ([^=]+) мм$/)[1];

// Past a zero-error task's first step, its zero reading answered from its hint.
function pastTheZeroReading() {
  const texts = engine.readingTexts();
  if (texts.zeroStep) assert.deepEqual(engine.checkAnswer(answerOf(texts.zeroHint)), { right: true, verdict: "✓ Верно" });
  assert.equal(engine.readingTexts().zeroStep, false);
}

test("practice keeps the score: a first wrong answer or an answer shown counts as not right, one after the hint apart", () => {
  engine.readingsOf("Петров Николай", ",");
  engine.startPractice(0, 2026);
  assert.deepEqual(engine.practiceScore(), { score: "Пока нет ответов", slips: "Ошибок нет" });
  // Task 1: one millimetre off first, then right.
  pastTheZeroReading();
  const first = answerOf(engine.readingTexts().hint);
  const [whole, fraction] = first.split(",");
  assert.equal(engine.checkAnswer(`${Number(whole) + 1},${fraction}`).right, false);
  assert.deepEqual(engine.checkAnswer(first), { right: true, verdict: "✓ Верно" });
  assert.deepEqual(engine.practiceScore(), { score: "0 из 1 верно без подсказки", slips: "Ошибки: целые миллиметры — 1" });
  // Task 2: right at once; task 3 right after its hint was shown.
  for (const hinted of [false, true]) {
    engine.nextPracticeTask();
    if (hinted) engine.practiceHintShown();
    pastTheZeroReading();
    assert.equal(engine.checkAnswer(answerOf(engine.readingTexts().hint)).right, true);
  }
  assert.equal(engine.practiceScore().score, "1 из 3 верно без подсказки, 1 — с подсказкой");
  // Task 4: the answer asked for.
  engine.nextPracticeTask();
  pastTheZeroReading();
  const fourth = engine.readingTexts().hint;
  assert.equal(engine.revealAnswer(), `Ответ: ${answerOf(fourth)} мм`);
  assert.deepEqual(engine.practiceScore(), {
    score: "1 из 4 верно без подсказки, 1 — с подсказкой",
    slips: "Ошибки: целые миллиметры — 1",
  });
  engine.endPractice();
  assert.deepEqual(engine.practiceScore(), { score: "", slips: "" });
});

test("a zero-error task asks for its zero reading first, judged with its slip, then for the measurement", () => {
  engine.readingsOf("Петров Николай", ",");
  engine.startPractice(0, 2026);
  while (!engine.readingTexts().zeroError) engine.nextPracticeTask();
  const texts = engine.readingTexts();
  assert.equal(texts.zeroStep, true);
  assert.match(texts.zeroPrompt, /^(Губки сомкнуты|Винт доведён до упора)\. Запишите нулевой отсчёт/);
  assert.match(texts.zeroHint, /^(Губки сомкнуты: нуль нониуса|Винт доведён до упора: нуль барабана)/);
  const zero = answerOf(texts.zeroHint);
  const sign = zero.startsWith("−") ? zero.slice(1) : `−${zero}`;
  assert.match(engine.checkAnswer(sign).verdict, /^✗ Неверно: знак нулевого отсчёта: /);
  assert.equal(engine.readingTexts().zeroStep, true);
  assert.deepEqual(engine.checkAnswer(zero), { right: true, verdict: "✓ Верно" });
  const measurement = engine.readingTexts();
  assert.equal(measurement.zeroStep, false);
  assert.match(measurement.prompt, /с поправкой на нулевой отсчёт: (h = h′ − h₀|d = d′ − d₀)/);
  assert.match(measurement.hint.split("\n").at(-1), /^(h = h′ − h₀|d = d′ − d₀) = /);
  assert.equal(engine.checkAnswer(answerOf(measurement.hint)).right, true);
  assert.equal(engine.practiceScore().slips, "Ошибки: знак нулевого отсчёта — 1");

  // The zero reading asked for moves on to the measurement.
  engine.nextPracticeTask();
  while (!engine.readingTexts().zeroError) engine.nextPracticeTask();
  const next = engine.readingTexts();
  assert.equal(engine.revealAnswer(), `Нулевой отсчёт: ${next.zeroHint.split("\n").at(-1)}`);
  assert.equal(engine.readingTexts().zeroStep, false);
  engine.endPractice();
});
