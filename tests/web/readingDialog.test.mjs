// Each length and diameter opens on its instrument, as the desktop's reading
// window does: the hint in words, Left and Right, Escape, the self-check
// with its judgement, «Показать ответ» and «Тренировка»; on a phone the
// dialog fits the screen with a scale that can be read.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { desktop, openLabView, phone, readingsReady } from "./support/browser.mjs";
import { webSources } from "./support/paths.mjs";
import { loadReadingsEngine } from "./support/readingsEngine.mjs";
import { servedSite } from "./support/site.mjs";

const engine = await loadReadingsEngine();
const site = servedSite();

async function labPage(options, name = "Петров Николай") {
  const context = await site.browser.newContext(options);
  const page = await openLabView(context, site.origin, name);
  // A tap on a touch phone, a click elsewhere; a reading opens with a tap
  // or a double-click.
  const press = (selector) => (options.hasTouch ? page.tap(selector) : page.click(selector));
  const open = (row, column) => (options.hasTouch ? page.tap(cell(row, column)) : page.dblclick(cell(row, column)));
  return { context, page, press, open };
}

const cell = (row, column) => `#readings-grid td[data-row="${row}"][data-column="${column}"]`;
const title = (page) => page.textContent("#reading-title");
const isOpen = (page) => page.$eval("#reading-dialog", (dialog) => dialog.open);
const isPressed = async (page, selector) => (await page.getAttribute(selector, "aria-pressed")) === "true";
const drawing = (page) => page.innerHTML("#reading-drawing");

// The lines the hint shows, as laid out.
async function hintLines(page) {
  return (await page.innerText("#reading-hint")).split("\n").filter((line) => line !== "");
}

// Red for anything but a right answer, green for it, and readable on the
// dialog: 4.5:1 or more, as the accessibility guidelines ask of text.
async function verdictColours(page) {
  return page.evaluate(() => {
    const rgb = (element, property) =>
      getComputedStyle(element)[property].match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
    const luminance = (colour) => {
      const [r, g, b] = colour.map((c) => {
        const s = c / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const text = rgb(document.querySelector("#verdict"), "color");
    const [light, dark] = [text, rgb(document.querySelector("#reading-dialog"), "backgroundColor")]
      .map(luminance)
      .sort((a, b) => b - a);
    return { red: text[0] > text[1], green: text[1] > text[0], contrast: (light + 0.05) / (dark + 0.05) };
  });
}

async function check(page, answer) {
  await page.fill("#answer-box", answer);
  await page.press("#answer-box", "Enter");
  return page.textContent("#verdict");
}

test("Enter, a double-click or a tap opens a reading; the density row opens nothing", async () => {
  const { context, page } = await labPage(desktop);
  await page.keyboard.press("Enter"); // the first length has the focus
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 1");
  assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,4 мм");
  assert.match(await drawing(page), /^<svg/);
  await page.keyboard.press("Escape");
  assert.equal(await isOpen(page), false);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.row), "1");

  await page.dblclick(cell(2, 4));
  assert.equal(await title(page), "Микрометр — диаметр, измерение 4");
  assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,07 мм");
  await page.click("#close-button");
  await page.dblclick(cell(3, 2));
  assert.equal(await isOpen(page), false);
  await context.close();

  const phoneView = await labPage(phone);
  await phoneView.page.tap(cell(2, 2));
  assert.equal(await title(phoneView.page), "Микрометр — диаметр, измерение 2");
  await phoneView.context.close();
});

// A cell's description as Chromium gives it to a screen reader.
async function accessibleDescription(page, selector) {
  const client = await page.context().newCDPSession(page);
  const { root } = await client.send("DOM.getDocument");
  const { nodeId } = await client.send("DOM.querySelector", { nodeId: root.nodeId, selector });
  const { nodes } = await client.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
  await client.detach();
  return nodes[0].description?.value ?? "";
}

test("the lengths and diameters, and no other cell, tell how they open", async () => {
  const { context, page } = await labPage(desktop);
  const help = "Двойной щелчок или Enter — показать на приборе";
  for (let row = 0; row <= 3; row++) {
    for (let column = 0; column <= 5; column++) {
      const selector = `#readings-grid [data-row="${row}"][data-column="${column}"]`;
      const opens = (row === 1 || row === 2) && column >= 1;
      assert.equal(await page.getAttribute(selector, "title"), opens ? help : null, selector);
      assert.equal(await accessibleDescription(page, selector), opens ? help : "", selector);
    }
  }
  // A screen reader is told, whether or not the browser reads the tooltip to it.
  await page.$$eval("#readings-grid [title]", (cells) => cells.forEach((cell) => cell.removeAttribute("title")));
  for (const [row, column] of [[1, 1], [2, 5]]) {
    const selector = `#readings-grid [data-row="${row}"][data-column="${column}"]`;
    assert.equal(await accessibleDescription(page, selector), help, selector);
  }
  await context.close();
});

test("the hint in words and Left and Right, as on the desktop", async () => {
  const { context, page } = await labPage(desktop);
  await page.dblclick(cell(1, 1));
  assert.equal(await page.isHidden("#reading-hint"), true);
  const plain = await drawing(page);
  await page.click("#hint-button");
  assert.deepEqual(await hintLines(page), [
    "Основная шкала: последний штрих перед нулём нониуса или против него — 31 мм.",
    "Нониус: со штрихом основной шкалы совпадает его штрих 4 — это 0,4 мм.",
    "h = 31 + 0,4 = 31,4 мм",
  ]);
  assert.notEqual(await drawing(page), plain, "the hint marks the drawing");

  assert.equal(await page.isDisabled("#previous-button"), true);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 3");
  assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,7 мм");
  assert.equal((await hintLines(page)).at(-1), "h = 31 + 0,7 = 31,7 мм");
  await context.close();
});

// A window small enough for the drawing to be enlarged and panned, reached
// from the keyboard only.
test("the focus on opening: Left and Right move on from the start and on a second opening; the drawing pans once chosen with Tab", async () => {
  const { context, page } = await labPage({ ...desktop, viewport: { width: 480, height: 600 } });
  const focused = () => page.evaluate(() => document.activeElement.id);
  const scrolled = () => page.$eval("#reading-drawing", (box) => box.scrollLeft);
  for (const opening of ["first", "second"]) {
    await page.keyboard.press("Enter"); // the grid has the focus, on the first length
    assert.equal(await title(page), "Штангенциркуль — длина, измерение 1", opening);
    assert.equal(await focused(), "reading-title", opening);
    assert.equal(await page.getAttribute("#reading-drawing", "class"), "reading-drawing panned", opening);
    const panned = await scrolled();
    await page.keyboard.press("ArrowRight");
    assert.equal(await title(page), "Штангенциркуль — длина, измерение 2", opening);
    await page.keyboard.press("ArrowLeft");
    assert.equal(await title(page), "Штангенциркуль — длина, измерение 1", opening);
    assert.equal(await scrolled(), panned, `${opening}: the drawing stays`);
    await page.keyboard.press("Escape");
    assert.equal(await isOpen(page), false);
  }

  // Clicked, the drawing leaves the keys to the measurements.
  await page.keyboard.press("Enter");
  await page.click("#reading-drawing");
  assert.equal(await focused(), "reading-drawing");
  await page.keyboard.press("ArrowRight");
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 2", "a clicked drawing");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("Escape");

  await page.keyboard.press("Enter");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "reading-drawing");
  const before = await scrolled();
  // Towards whichever side has room; the browser may scroll smoothly.
  const roomRight = await page.$eval("#reading-drawing", (box) => box.scrollWidth - box.clientWidth - box.scrollLeft);
  await page.keyboard.press(roomRight > 0 ? "ArrowRight" : "ArrowLeft");
  await page.waitForFunction((at) => document.querySelector("#reading-drawing").scrollLeft !== at, before);
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 1", "the drawing keeps the key");

  await page.click("#self-check-button");
  assert.equal(await focused(), "answer-box");
  await page.keyboard.type("31,4");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await page.$eval("#answer-box", (box) => box.selectionStart), 2);
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 1");
  await context.close();
});

describe("the self-check", () => {
  test("the one table of typed texts gets the window's verdict, as --check reads them", async () => {
    // The desktop window's and the tool's tests read the same table.
    const table = JSON.parse(readFileSync(join(webSources, "..", "tests", "support", "typed-texts.json"), "utf8"));
    const verdictStarts = {
      right: "✓ Верно",
      wrong: "✗ Неверно",
      notANumber: "✗ Введите отсчёт числом",
      tooFewDecimals: "✗ Запишите с точностью до цены деления",
      tooManyDecimals: "✗ Лишняя значащая цифра",
    };
    const { context, page } = await labPage(desktop);
    await page.dblclick(cell(1, 1)); // h1 = 31,4
    await page.click("#self-check-button");
    for (const { what, text, window } of table.cases) {
      const verdict = await check(page, text);
      assert.ok(verdict.startsWith(verdictStarts[window]), `${what} (${JSON.stringify(text)}): ${verdict}`);
    }
    await context.close();
  });

  test("a wrong answer gets the slip in red, never the answer or the hint; a right one ✓ in green", async () => {
    const { context, page } = await labPage(desktop);
    await page.dblclick(cell(1, 3));
    await page.click("#hint-button");
    await page.click("#self-check-button");
    assert.equal(await page.isHidden("#reading-value"), true);
    assert.equal(await page.isHidden("#reading-hint"), true, "the check closes the hint");
    const unhinted = await drawing(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), "answer-box");
    assert.equal(await page.getAttribute("#reading-drawing", "aria-label"), "Штангенциркуль: отсчёт скрыт");
    // In the answer box Left and Right move the cursor, not the reading.
    await page.keyboard.type("32.7");
    await page.keyboard.press("ArrowLeft");
    assert.equal(await title(page), "Штангенциркуль — длина, измерение 3");

    for (const [answer, verdict] of [
      ["32.7", "✗ Неверно: целые миллиметры — по последнему штриху основной шкалы перед нулём нониуса"],
      ["31,6", "✗ Неверно: это соседний штрих нониуса: ищите тот, что точно продолжает штрих основной шкалы"],
      ["31,70", "✗ Лишняя значащая цифра: цена деления прибора 0,1 мм"],
      ["", "✗ Введите отсчёт числом в миллиметрах, например 31,4"],
    ]) {
      assert.equal(await check(page, answer), verdict, answer);
      const colours = await verdictColours(page);
      assert.ok(colours.red && colours.contrast >= 4.5, `${verdict}: ${JSON.stringify(colours)}`);
      assert.equal(await page.isHidden("#reading-value"), true);
      assert.equal(await page.isHidden("#reading-hint"), true);
      assert.equal(await drawing(page), unhinted, "the drawing stays without the hint's marks");
    }
    assert.equal(await check(page, "31,7 мм"), "✓ Верно");
    const colours = await verdictColours(page);
    assert.ok(colours.green && colours.contrast >= 4.5, JSON.stringify(colours));

    // A new reading in the check is read afresh.
    await page.click("#previous-button");
    assert.equal(await title(page), "Штангенциркуль — длина, измерение 2");
    assert.equal(await page.inputValue("#answer-box"), "");
    assert.equal(await page.textContent("#verdict"), "");

    // The answer when asked for, and no sooner.
    await page.click("#reveal-button");
    assert.equal(await page.textContent("#reading-value"), "Ответ: 31,1 мм");
    assert.equal(await page.isVisible("#reading-value"), true);
    await page.click("#self-check-button");
    assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,1 мм");
    assert.equal(await page.isHidden("#answer-panel"), true);
    await context.close();
  });

  for (const [device, options] of [["desktop", desktop], ["phone", phone]]) {
    test(`the longest verdicts and a short one take the same room (${device})`, async () => {
      const { context, page, press, open } = await labPage(options);
      await open(2, 4);
      await press("#self-check-button");
      const below = () => page.$eval(".reading-buttons", (buttons) => buttons.getBoundingClientRect().top);
      const before = await below();
      for (const [answer, verdict] of [
        ["32,07", "✗ Неверно: целые миллиметры — по последнему миллиметровому штриху стебля, который не закрыт барабаном"],
        ["31,03", "✗ Неверно: деления барабана отсчитаны не в ту сторону: считайте от ближайшего меньшего числа на барабане"],
        ["31,07", "✓ Верно"],
      ]) {
        assert.equal(await check(page, answer), verdict);
        assert.equal(await below(), before, answer);
      }
      await context.close();
    });
  }
});

// The answer on the hint's last line: "… = X мм".
async function answerFromTheHintShown(page, press) {
  await press("#hint-button");
  const [, answer] = (await hintLines(page)).at(-1).match(/= ([^=]+) мм$/);
  await page.fill("#answer-box", answer);
  await page.press("#answer-box", "Enter");
  return answer;
}

// Each task answered from the hint's sum; for a zero-error task the closed
// instrument's zero reading comes first, from its own hint.
async function answerFromTheHint(page, press) {
  if (await page.isVisible("#zero-button")) {
    assert.equal(await isPressed(page, "#zero-button"), true);
    assert.equal(await page.isDisabled("#zero-button"), true, "the measurement comes after the zero");
    assert.match(await page.textContent("#practice-prompt"), /^(Губки сомкнуты|Винт доведён до упора)\. Запишите нулевой отсчёт/);
    const closed = await drawing(page);
    await press("#hint-button");
    const zeroHint = await hintLines(page);
    assert.match(zeroHint[0], /^(Губки сомкнуты: нуль нониуса|Винт доведён до упора: нуль барабана)/);
    const [, zero] = zeroHint.at(-1).match(/^[hd]₀ = ([^=]+) мм$/);
    await page.fill("#answer-box", zero);
    await page.press("#answer-box", "Enter");
    assert.equal(await page.textContent("#verdict"), "✓ Верно", `the zero reading ${zero}`);
    assert.equal(await isPressed(page, "#zero-button"), false);
    assert.equal(await page.isDisabled("#zero-button"), false);
    assert.equal(await page.isHidden("#reading-hint"), true, "the measurement is read afresh");
    assert.match(await page.textContent("#practice-prompt"), /^Запишите (длину|диаметр) с поправкой на нулевой отсчёт/);
    assert.notEqual(await drawing(page), closed, "the measurement is drawn");
  }
  return answerFromTheHintShown(page, press);
}

for (const [device, options] of [["desktop", desktop], ["phone", phone]]) {
  test(`practice: five tasks read from the hint are right only with it, and leaving it returns to the reading (${device})`, async () => {
    const { context, page, press, open } = await labPage(options);
    await open(2, 3);
    await press("#practice-button");
    assert.equal(await isPressed(page, "#practice-button"), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), "answer-box");
    assert.equal(await page.textContent("#score"), "Пока нет ответов");
    for (const hidden of ["#previous-button", "#next-button", "#self-check-button", "#reading-value"]) {
      assert.equal(await page.isHidden(hidden), true, hidden);
    }
    let zeroErrors = 0;
    for (let task = 1; task <= 5; task++) {
      assert.match(await title(page), new RegExp(`^Тренировка — (штангенциркуль|микрометр), задание ${task}$`));
      assert.equal(await page.inputValue("#answer-box"), "", "each task is read afresh");
      assert.equal(await page.isHidden("#reading-hint"), true);
      zeroErrors += (await page.isVisible("#zero-button")) ? 1 : 0;
      const answer = await answerFromTheHint(page, press);
      assert.equal(await page.textContent("#verdict"), "✓ Верно", `task ${task}: ${answer}`);
      assert.equal(await page.textContent("#score"), `0 из ${task} верно без подсказки, ${task} — с подсказкой`);
      if (task < 5) await press("#new-task-button");
    }
    assert.ok(zeroErrors >= 1, "one task in four has a zero error");
    assert.equal(await page.textContent("#score"), "0 из 5 верно без подсказки, 5 — с подсказкой");
    assert.equal(await page.textContent("#slips"), "Ошибок нет");
    const box = await page.$eval("#reading-dialog", (dialog) => dialog.getBoundingClientRect().toJSON());
    const { width, height } = options.viewport;
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height, JSON.stringify(box));

    await press("#practice-button");
    assert.equal(await title(page), "Микрометр — диаметр, измерение 3");
    assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,00 мм");
    assert.equal(await page.isVisible("#reading-value"), true);
    for (const hidden of ["#answer-panel", "#new-task-button", "#zero-button", "#practice-prompt", "#all-ranges"]) {
      assert.equal(await page.isHidden(hidden), true, hidden);
    }
    assert.equal(await page.isVisible("#next-button"), true);
    await context.close();
  });
}

test("practice: a wrong answer is diagnosed and scored, Left and Right keep the task, the answer only when asked", async () => {
  const { context, page } = await labPage(desktop);
  await page.dblclick(cell(1, 1));
  await page.click("#practice-button");
  const task = await title(page);
  await page.focus("#hint-button");
  await page.keyboard.press("ArrowRight");
  assert.equal(await title(page), task);

  // One millimetre off, as read on the measurement.
  const press = (selector) => page.click(selector);
  const pastTheZero = async () => {
    if (await page.isDisabled("#zero-button")) {
      await answerFromTheHintShown(page, press);
      assert.equal(await page.textContent("#verdict"), "✓ Верно");
    }
  };
  await pastTheZero();
  await page.click("#hint-button");
  const [, answer] = (await hintLines(page)).at(-1).match(/= ([^=]+) мм$/);
  await page.click("#hint-button");
  const [whole, fraction] = answer.split(",");
  const verdict = await check(page, `${Number(whole) + 1},${fraction}`);
  assert.match(verdict, /^✗ Неверно: целые миллиметры — /);
  assert.ok(!verdict.includes(answer), verdict);
  assert.equal(await page.isHidden("#reading-hint"), true, "a wrong answer does not open the hint");
  assert.equal(await page.isHidden("#reading-value"), true);
  assert.equal(await page.textContent("#score"), "0 из 1 верно без подсказки");
  assert.equal(await page.textContent("#slips"), "Ошибки: целые миллиметры — 1");

  await page.click("#new-task-button");
  assert.equal(await page.textContent("#verdict"), "");
  await pastTheZero();
  await page.click("#hint-button");
  const [, second] = (await hintLines(page)).at(-1).match(/= ([^=]+) мм$/);
  await page.click("#reveal-button");
  assert.equal(await page.textContent("#reading-value"), `Ответ: ${second} мм`);
  assert.equal(await page.textContent("#score"), "0 из 2 верно без подсказки");

  // Closed and opened again, on any reading: the same session, task and score.
  const third = (await page.click("#new-task-button"), await title(page));
  await page.click("#close-button");
  await page.dblclick(cell(2, 3));
  assert.equal(await isPressed(page, "#practice-button"), true);
  assert.equal(await title(page), third);
  assert.equal(await page.textContent("#score"), "0 из 2 верно без подсказки");
  await page.click("#practice-button");
  assert.equal(await title(page), "Микрометр — диаметр, измерение 3", "the reading opened, once practice ends");
  await page.click("#practice-button");
  await page.click("#close-button");
  // A reload starts afresh.
  await page.reload();
  await readingsReady(page);
  await page.waitForSelector("#lab-view:not([hidden])");
  await page.dblclick(cell(1, 2));
  assert.equal(await isPressed(page, "#practice-button"), false);
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 2");
  await context.close();
});

// Every control shown lies whole inside the dialog, which itself needs no
// scrolling: nothing cut, nothing overflowing.
async function controlsOutside(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector("#reading-dialog");
    const box = dialog.getBoundingClientRect();
    const outside = [];
    if (dialog.scrollWidth > dialog.clientWidth || dialog.scrollHeight > dialog.clientHeight) outside.push("the dialog scrolls");
    for (const control of dialog.querySelectorAll("button, label, input")) {
      if (!control.checkVisibility()) continue;
      const at = control.getBoundingClientRect();
      const whole = at.left >= box.left && at.right <= box.right && at.top >= box.top && at.bottom <= box.bottom;
      if (!whole || control.scrollWidth > control.clientWidth) outside.push(control.id || control.textContent);
    }
    return outside;
  });
}

test("at 150 % on a 1280 × 720 screen (853 × 480) practice's buttons fit in the dialog, for a reading, a zero error and a setting", async () => {
  const { context, page } = await labPage({ ...desktop, viewport: { width: 853, height: 480 } });
  await page.dblclick(cell(1, 1));
  assert.deepEqual(await controlsOutside(page), [], "a reading");
  await page.click("#practice-button");
  assert.deepEqual(await controlsOutside(page), [], "practice");
  for (let task = 0; task < 40 && (await page.isHidden("#zero-button")); ++task) await page.click("#new-task-button");
  assert.equal(await page.isVisible("#zero-button"), true, "a zero-error task dealt");
  assert.deepEqual(await controlsOutside(page), [], "a zero error");
  await page.click("#setting-button");
  assert.deepEqual(await controlsOutside(page), [], "a setting");
  await context.close();
});

test("on a phone with the on-screen keyboard up, a check leaves the verdict and «Проверить» in view", async () => {
  const { context, page, open, press } = await labPage(phone);
  await open(1, 3);
  await press("#practice-button");
  assert.equal(await page.evaluate(() => document.activeElement.id), "answer-box");
  // The keyboard takes the lower part of the screen.
  await page.setViewportSize({ width: 360, height: 400 });
  await page.keyboard.type("1");
  await press("#check-button");
  assert.match(await page.textContent("#verdict"), /^✗ /);
  // Within the screen and the dialog's own box, once any scrolling is over.
  const inView = (selector) => {
    const at = document.querySelector(selector).getBoundingClientRect();
    const dialog = document.querySelector("#reading-dialog").getBoundingClientRect();
    return at.top >= Math.max(0, dialog.top) && at.bottom <= Math.min(innerHeight, dialog.bottom);
  };
  for (const selector of ["#verdict", "#check-button"]) {
    await page.waitForFunction(inView, selector, { timeout: 5000 }).catch(() => {});
    assert.equal(await page.evaluate(inView, selector), true, selector);
  }
  await context.close();
});

// Each drawing the C++ writes replaces the drawing box's content once.
test("an opening draws the reading once, and a move to the next measurement once more", async () => {
  const { context, page } = await labPage(desktop);
  await page.evaluate(() => {
    window.drawings = 0;
    new MutationObserver((records) => {
      window.drawings += records.filter((record) => [...record.addedNodes].some((node) => node.nodeName === "svg")).length;
    }).observe(document.querySelector("#reading-drawing"), { childList: true });
  });
  // After the frames in which the dialog is laid out and its size observed.
  const drawings = () =>
    page.evaluate(async () => {
      for (let frame = 0; frame < 3; ++frame) await new Promise(requestAnimationFrame);
      return window.drawings;
    });
  await page.dblclick(cell(1, 1));
  assert.equal(await drawings(), 1, "the first opening");
  await page.keyboard.press("ArrowRight");
  assert.equal(await drawings(), 2, "the next measurement");
  await page.keyboard.press("Escape");
  await page.dblclick(cell(2, 2));
  assert.equal(await drawings(), 3, "the second opening");
  await context.close();
});

test("«Цена деления» explains the instrument shown; practice deals the course's instruments unless «Все пределы измерений»", async () => {
  const { context, page } = await labPage(desktop);
  await page.dblclick(cell(2, 1));
  assert.equal(await page.isHidden("#instrument-explanation"), true);
  await page.click("#explanation-button");
  assert.match(await page.innerText("#instrument-explanation"), /^Шаг винта 0,5 мм: .*\n.*\nНулевой отсчёт d₀ снимают, когда винт доведён до упора/);
  await page.click("#explanation-button");
  assert.equal(await page.isHidden("#instrument-explanation"), true);
  assert.equal(await page.isHidden("#all-ranges"), true);
  await page.click("#practice-button");
  assert.equal(await page.isVisible("#all-ranges"), true);
  assert.equal(await page.isChecked("#all-ranges-box"), false);
  await page.check("#all-ranges-box");
  assert.equal(await page.isChecked("#all-ranges-box"), true);
  await context.close();
});

test("on a phone the dialog fits the screen and its scale reads at 12 px per mm or more", async () => {
  const { context, page } = await labPage(phone);
  engine.readingsOf("Петров Николай", ",");
  for (const [row, column] of [[1, 1], [2, 4]]) {
    await page.tap(cell(row, column));
    const box = await page.$eval("#reading-dialog", (dialog) => dialog.getBoundingClientRect().toJSON());
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= 360 && box.bottom <= 640, JSON.stringify(box));
    const [width, height] = await page.$eval("#reading-drawing svg", (svg) => [
      Number(svg.getAttribute("width")),
      Number(svg.getAttribute("height")),
    ]);
    engine.openReading(row, column);
    const scale = engine.closeUpScale(width, height);
    assert.ok(scale >= 12, `${scale.toFixed(1)} px per mm`);
    await page.click("#close-button");
  }
  await context.close();
});
