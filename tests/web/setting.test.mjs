// «Установить отсчёт» in the page's practice, as in the desktop's reading
// window: the same C++ deals the same targets from a seed; in Chromium the
// student drags the drawing with the mouse or a finger, or steps it with the
// keys, hears the value read in a live region, and «Проверить» counts the
// divisions off.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { desktop, openLabView, phone } from "./support/browser.mjs";
import { practiceTasksTool, requirePackage } from "./support/paths.mjs";
import { loadReadingsEngine } from "./support/readingsEngine.mjs";
import { servedSite } from "./support/site.mjs";

const engine = await loadReadingsEngine();
const site = servedSite();
const cell = (row, column) => `#readings-grid td[data-row="${row}"][data-column="${column}"]`;

test("the page's setting tasks are the native ones for a seed", () => {
  engine.readingsOf("Петров Николай", ",");
  const count = 40;
  for (const seed of [0n, 7n, 2026n, 2n ** 63n + 12345n, 2n ** 64n - 1n]) {
    const native = execFileSync(practiceTasksTool(), ["--setting", String(seed), String(count)], { encoding: "utf8" })
      .trimEnd()
      .split("\n")
      .map((line) => JSON.parse(line));
    assert.equal(native.length, count);
    engine.startPractice(1, 2);
    engine.startSetting(Number(seed >> 32n), Number(seed & 0xffffffffn));
    for (const [index, task] of native.entries()) {
      if (index > 0) engine.nextSettingTask();
      const { title, prompt } = engine.settingTexts();
      assert.deepEqual({ title, prompt }, task, `seed ${seed}, task ${index + 1}`);
    }
  }
  // Setting belongs to practice.
  engine.endPractice();
  assert.equal(engine.settingTexts().setting, false);
});

async function settingPage(options) {
  const context = await site.browser.newContext(options);
  const page = await openLabView(context, site.origin, "Петров Николай");
  const press = (selector) => (options.hasTouch ? page.tap(selector) : page.click(selector));
  await (options.hasTouch ? page.tap(cell(1, 1)) : page.dblclick(cell(1, 1)));
  await press("#practice-button");
  await press("#setting-button");
  return { context, page, press };
}

const instrumentOf = (title) => (/штангенциркуль/.test(title) ? "caliper" : "micrometer");

// Deals tasks until one is on the instrument.
async function dealOn(page, press, instrument) {
  for (let i = 0; i < 20 && instrumentOf(await page.textContent("#reading-title")) !== instrument; i++)
    await press("#new-task-button");
  assert.equal(instrumentOf(await page.textContent("#reading-title")), instrument);
}

// The target, in divisions, and the value announced, in divisions.
const divisions = (text) => Number(text.replace(",", "").replace("−", "-"));
async function target(page) {
  return divisions((await page.textContent("#practice-prompt")).match(/^Установите ([\d,]+) мм/)[1]);
}
async function announced(page) {
  const text = await page.textContent("#setting-value");
  const [, value] = text.match(/^Прибор показывает (−?[\d,]+) мм$/);
  assert.equal(await page.getAttribute("#reading-drawing", "aria-label"), text);
  return { text, value: divisions(value) };
}

// A point of the drawing in the page's pixels and in the drawing's own.
async function drawingPoint(page, fromRight, fromBottom) {
  return page.$eval(
    "#reading-drawing",
    (box, [right, bottom]) => {
      const shown = box.getBoundingClientRect();
      const svg = box.querySelector("svg").getBoundingClientRect();
      const x = shown.right - right;
      const y = shown.bottom - bottom;
      return { x, y, inDrawing: { x: x - svg.left, y: y - svg.top, width: svg.width, height: svg.height } };
    },
    [fromRight, fromBottom],
  );
}

// What the same drag makes of the closed instrument in the page's own C++,
// run here: the announcement and the drawing.
function draggedHere(instrument, at, by) {
  engine.startPractice(3, 4);
  engine.startSetting(0, 9);
  for (let i = 0; i < 20 && instrumentOf(engine.settingTexts().title) !== instrument; i++) engine.nextSettingTask();
  const { x, y, width, height } = at.inDrawing;
  engine.settingBeginDrag(x, y, width, height);
  engine.settingDragTo(x + by.x, y + by.y);
  engine.settingEndDrag();
  const result = { announcement: engine.settingTexts().announcement, svg: engine.settingSvg(width, height) };
  engine.endPractice();
  return result;
}

test("a mouse drag moves the caliper's scale and a thimble turns with it; the drawing is the value's", async () => {
  const { context, page, press } = await settingPage(desktop);
  assert.equal(await page.getAttribute("#setting-value", "aria-live"), "polite");
  assert.equal(await page.isHidden("#answer-panel"), true);
  for (const [instrument, by] of [
    ["caliper", { x: -180, y: 4 }],
    ["micrometer", { x: 3, y: 200 }],
  ]) {
    await dealOn(page, press, instrument);
    assert.equal((await announced(page)).value, 0, "each task starts closed");
    const at = await drawingPoint(page, 300, 60);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    for (let step = 1; step <= 4; step++) await page.mouse.move(at.x + (by.x * step) / 4, at.y + (by.y * step) / 4);
    await page.mouse.up();
    const { text, value } = await announced(page);
    assert.ok(value > 5, `${instrument}: ${text}`);
    const here = draggedHere(instrument, at, by);
    assert.equal(text, here.announcement, instrument);
    // Compared as the page lays out any SVG text.
    const laidOut = await page.evaluate((svg) => {
      const box = document.createElement("div");
      box.innerHTML = svg;
      return box.innerHTML;
    }, here.svg);
    assert.equal(await page.innerHTML("#reading-drawing"), laidOut, instrument);
  }
  await context.close();
});

test("a finger drags the drawing on a touch phone instead of panning it", async () => {
  const { context, page, press } = await settingPage(phone);
  await dealOn(page, press, "micrometer");
  assert.equal(await page.$eval("#reading-drawing", (box) => getComputedStyle(box).touchAction), "none");
  const scrolled = () => page.$eval("#reading-drawing", (box) => [box.scrollLeft, box.scrollTop]);
  const before = await scrolled();
  const at = await drawingPoint(page, 120, 40);
  const by = { x: 0, y: 90 };
  const cdp = await context.newCDPSession(page);
  const touch = (type, x, y) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
  await touch("touchStart", at.x, at.y);
  for (let step = 1; step <= 6; step++) await touch("touchMove", at.x + (by.x * step) / 6, at.y + (by.y * step) / 6);
  await touch("touchEnd");
  const { text, value } = await announced(page);
  assert.ok(value > 0, text);
  assert.equal(text, draggedHere("micrometer", at, by).announcement);
  assert.deepEqual(await scrolled(), before, "the drawing did not pan");
  await context.close();
});

test("the keys step the instrument and «Проверить» counts the divisions off, then says it is right", async () => {
  const { context, page, press } = await settingPage(desktop);
  await dealOn(page, press, "caliper");
  assert.equal(await page.evaluate(() => document.activeElement.id), "reading-drawing");
  const title = await page.textContent("#reading-title");
  for (const key of ["ArrowRight", "ArrowRight", "ArrowUp", "PageUp", "ArrowLeft"]) await page.keyboard.press(key);
  assert.equal((await announced(page)).text, "Прибор показывает 1,2 мм");
  assert.equal(await page.textContent("#reading-title"), title, "Left and Right stay with the drawing");
  const wanted = await target(page);
  await press("#setting-check-button");
  const off = 12 - wanted;
  assert.match(
    await page.textContent("#setting-verdict"),
    new RegExp(`^✗ Прибор показывает 1,2 мм: на ${Math.abs(off)} делени(е|я|й) нониуса ${off > 0 ? "больше" : "меньше"}$`),
  );
  assert.equal(await page.getAttribute("#setting-verdict", "data-verdict"), "wrong");

  assert.equal(await page.evaluate(() => document.activeElement.id), "reading-drawing", "back on the instrument");
  await page.keyboard.press("Home");
  for (let i = 0; i < Math.floor(wanted / 10); i++) await page.keyboard.press("PageUp");
  for (let i = 0; i < wanted % 10; i++) await page.keyboard.press("ArrowRight");
  assert.equal(await page.textContent("#setting-verdict"), "", "a move clears the verdict");
  await press("#setting-check-button");
  const value = (await announced(page)).text.replace("Прибор показывает ", "");
  assert.equal(await page.textContent("#setting-verdict"), `✓ Верно: ${value}`);
  assert.equal(await page.getAttribute("#setting-verdict", "data-verdict"), "right");

  // Back to practice's reading task, then out of practice.
  await press("#setting-button");
  assert.equal(await page.isVisible("#answer-panel"), true);
  assert.equal(await page.isHidden("#setting-panel"), true);
  assert.match(await page.textContent("#reading-title"), /^Тренировка — /);
  await press("#practice-button");
  assert.equal(await page.isHidden("#setting-button"), true);
  await context.close();
});

for (const [device, options] of [["desktop", desktop], ["phone", phone]]) {
  test(`axe-core finds nothing while a value is set and checked (${device})`, async () => {
    const { context, page, press } = await settingPage(options);
    await page.focus("#reading-drawing");
    await page.keyboard.press("ArrowRight");
    await press("#setting-check-button");
    assert.match(await page.textContent("#setting-verdict"), /^✗ /);
    await page.evaluate(readFileSync(requirePackage.resolve("axe-core/axe.min.js"), "utf8"));
    const results = await page.evaluate(() => window.axe.run(document));
    assert.deepEqual(
      results.violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`),
      [],
    );
    await context.close();
  });
}
