// The page's two modules, as a slow link brings them: the readings module
// fills the grid while the lesson's module (the instruments' drawings and
// the lesson) is still on its way, and a reading opened before the lesson
// has come opens once it has, on the grid's reading, however early the
// name was given.
import assert from "node:assert/strict";
import { test } from "node:test";
import { desktop, gridCells, lessonReady, phone, readingsReady } from "./support/browser.mjs";
import { siteDir } from "./support/paths.mjs";
import { serve } from "./support/server.mjs";
import { servedSite } from "./support/site.mjs";
import { toolCells } from "./support/tool.mjs";

const site = servedSite();
const cell = (row, column) => `#readings-grid td[data-row="${row}"][data-column="${column}"]`;

// A page whose requests for the lesson's files wait until `release()`;
// `asked` settles once the page has asked for the first of them.
async function pageWithLessonHeld(options) {
  const context = await site.browser.newContext(options);
  let release;
  let asked;
  const released = new Promise((resolve) => (release = resolve));
  const lessonAsked = new Promise((resolve) => (asked = resolve));
  await context.route(/\/lesson\.(js|wasm)$/, async (route) => {
    asked();
    await released;
    await route.continue();
  });
  const page = await context.newPage();
  // The load event would wait for the lesson's script once it is asked for.
  await page.goto(`${site.origin}/`, { waitUntil: "domcontentloaded" });
  await readingsReady(page);
  await page.fill("#name-box", "Петров Николай");
  await page.press("#name-box", "Enter");
  await page.waitForSelector("#lab-view:not([hidden])");
  return { context, page, release, lessonAsked };
}

const lessonLoaded = (page) => page.evaluate(() => document.documentElement.dataset.lessonReady !== undefined);

test("the readings fill the grid while the lesson's module is held back", async () => {
  const { context, page, release, lessonAsked } = await pageWithLessonHeld(desktop);
  try {
    await lessonAsked;
    assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
    assert.equal(await lessonLoaded(page), false);
    release();
    await lessonReady(page);
    await page.dblclick(cell(2, 5));
    await page.waitForSelector("#reading-dialog[open]");
    assert.equal(await page.textContent("#reading-title"), "Микрометр — диаметр, измерение 5");
  } finally {
    release();
    await context.close();
  }
});

for (const [device, options] of [
  ["desktop", desktop],
  ["phone", phone],
]) {
  test(`a reading opened before the lesson's module has come opens once it has (${device})`, async () => {
    const { context, page, release, lessonAsked } = await pageWithLessonHeld(options);
    try {
      await lessonAsked;
      const shown = (await gridCells(page))[1][3].trim();
      if (options.hasTouch) await page.tap(cell(1, 3));
      else await page.dblclick(cell(1, 3));
      assert.equal(await page.$eval("#reading-dialog", (dialog) => dialog.open), false);
      release();
      await page.waitForSelector("#reading-dialog[open]");
      assert.equal(await lessonLoaded(page), true);
      assert.equal(await page.textContent("#reading-title"), "Штангенциркуль — длина, измерение 3");
      // The dialog opens the grid's own reading.
      assert.equal(await page.textContent("#reading-value"), `Отсчёт: ${shown} мм`);
      assert.match(await page.innerHTML("#reading-drawing"), /^<svg/);
    } finally {
      release();
      await context.close();
    }
  });
}

test("a name given before the readings module has come opens its own readings on the instruments", async () => {
  // The page comes up to its readings module's wasm, the rest later.
  let release;
  const released = new Promise((resolve) => (release = resolve));
  const before = '<script type="application/octet-stream" id="readings-wasm">';
  const server = await serve(siteDir, { pause: { path: "/", before, until: released } });
  const context = await site.browser.newContext(desktop);
  try {
    const page = await context.newPage();
    await page.goto(`${server.origin}/`, { waitUntil: "commit" });
    await page.waitForSelector("html[data-name-box-ready]", { state: "attached" });
    await page.fill("#name-box", "Иванова Мария");
    await page.press("#name-box", "Enter");
    release();
    await page.waitForSelector("#lab-view:not([hidden])");
    const cells = await gridCells(page);
    assert.deepEqual(cells, toolCells("Иванова Мария", ","));
    await page.dblclick(cell(2, 4));
    await page.waitForSelector("#reading-dialog[open]");
    assert.equal(await page.textContent("#reading-value"), `Отсчёт: ${cells[2][4].trim()} мм`);
  } finally {
    release();
    await context.close();
    await server.close();
  }
});
