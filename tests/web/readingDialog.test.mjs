// Each length and diameter opens on its instrument, as the desktop's reading
// window does: the hint, the self-check, Left and Right, Escape; and on a
// phone the dialog fits the screen with a scale that can be read.
import assert from "node:assert/strict";
import { test } from "node:test";
import { desktop, phone, readingsReady } from "./support/browser.mjs";
import { loadReadingsEngine } from "./support/readingsEngine.mjs";
import { servedSite } from "./support/site.mjs";

const engine = await loadReadingsEngine();
const site = servedSite();

async function labPage(options, name = "Петров Николай") {
  const context = await site.browser.newContext(options);
  const page = await context.newPage();
  await page.goto(`${site.origin}/`);
  await readingsReady(page);
  await page.fill("#name-box", name);
  await page.press("#name-box", "Enter");
  await page.waitForSelector("#lab-view:not([hidden])");
  return { context, page };
}

const cell = (row, column) => `#readings-grid td[data-row="${row}"][data-column="${column}"]`;
const title = (page) => page.textContent("#reading-title");
const isOpen = (page) => page.$eval("#reading-dialog", (dialog) => dialog.open);

test("Enter, a double-click or a tap opens a reading; the density row opens nothing", async () => {
  const { context, page } = await labPage(desktop);
  await page.keyboard.press("Enter"); // the first length has the focus
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 1");
  assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,4 мм");
  assert.match(await page.innerHTML("#reading-drawing"), /^<svg/);
  await page.keyboard.press("Escape");
  assert.equal(await isOpen(page), false);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.row), "1");

  await page.dblclick(cell(2, 4));
  assert.equal(await title(page), "Микрометр — диаметр, измерение 4");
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

test("the hint, Left and Right, and the self-check behave as on the desktop", async () => {
  const { context, page } = await labPage(desktop);
  await page.dblclick(cell(1, 1));
  assert.equal(await page.isHidden("#reading-hint"), true);
  const plain = await page.innerHTML("#reading-drawing");
  await page.click("#hint-button");
  assert.equal(await page.textContent("#reading-hint"), "L = 31 + 0,4 = 31,4 мм");
  assert.equal(await page.isVisible("#reading-hint"), true);
  assert.notEqual(await page.innerHTML("#reading-drawing"), plain, "the hint marks the drawing");

  assert.equal(await page.isDisabled("#previous-button"), true);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 3");
  assert.equal(await page.textContent("#reading-value"), "Отсчёт: 31,7 мм");

  await page.click("#self-check-button");
  assert.equal(await page.isHidden("#reading-value"), true);
  assert.equal(await page.isHidden("#reading-hint"), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), "answer-box");
  assert.equal(await page.getAttribute("#reading-drawing", "aria-label"), "Штангенциркуль: отсчёт скрыт");
  // In the answer box Left and Right move the cursor, not the reading.
  await page.keyboard.type("31.4");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await title(page), "Штангенциркуль — длина, измерение 3");
  await page.keyboard.press("Enter");
  assert.equal(await page.textContent("#verdict"), "Неверно");
  assert.equal(await page.isVisible("#reading-hint"), true, "a wrong answer shows the hint");
  await page.fill("#answer-box", "31,70 мм");
  await page.click("#answer-panel button[type=submit]");
  assert.equal(await page.textContent("#verdict"), "Верно");

  // A new reading in the check is read afresh.
  await page.click("#next-button");
  assert.equal(await page.inputValue("#answer-box"), "");
  assert.equal(await page.textContent("#verdict"), "");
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
    const scale = engine.closeUpScale(row, column, width, height);
    assert.ok(scale >= 12, `${scale.toFixed(1)} px per mm`);
    await page.click("#close-button");
  }
  await context.close();
});
