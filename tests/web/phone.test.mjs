// On a phone the readings show whole, a finger high, and a tap opens one on
// its instrument, as one line says; the picture's instruction is text below
// it, and the picture opens in full on a tap. The desktop keeps the picture
// as it is.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { desktop, gridCells, openLabView } from "./support/browser.mjs";
import { webSources } from "./support/paths.mjs";
import { servedSite } from "./support/site.mjs";
import { toolCells } from "./support/tool.mjs";

const site = servedSite();
const phones = [
  { width: 360, height: 740 },
  { width: 390, height: 844 },
];
const phoneOptions = (viewport) => ({ viewport, isMobile: true, hasTouch: true, deviceScaleFactor: 2, locale: "ru-RU" });

async function labPage(options, name = "Константинопольский Александр") {
  const context = await site.browser.newContext(options);
  const page = await openLabView(context, site.origin, name);
  return { context, page };
}

// Each grid cell's box, [row][column], where the grid is scrolled to show it.
const cellBoxes = (page) =>
  page.$$eval("#readings-grid tr", (rows) =>
    rows.map((row) => [...row.children].map((cell) => cell.getBoundingClientRect().toJSON())),
  );

for (const viewport of phones) {
  test(`at ${viewport.width} × ${viewport.height} every reading is in view, a finger high, and a tap opens it`, async () => {
    const { context, page } = await labPage(phoneOptions(viewport));
    assert.deepEqual(await gridCells(page), toolCells("Константинопольский Александр", ","));
    await page.$eval("#readings-grid", (grid) => grid.scrollIntoView({ block: "center" }));
    const scroller = await page.$eval(".grid-scroller", (box) => [box.scrollWidth, box.clientWidth]);
    assert.ok(scroller[0] <= scroller[1], `the grid scrolls sideways: ${scroller}`);
    const pageWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(pageWidth <= viewport.width, `the page is ${pageWidth} px wide`);
    for (const [row, boxes] of (await cellBoxes(page)).entries()) {
      for (const [column, box] of boxes.entries()) {
        const where = `cell ${row},${column} ${JSON.stringify(box)}`;
        assert.ok(box.left >= 0 && box.right <= viewport.width, where);
        assert.ok(box.top >= 0 && box.bottom <= viewport.height, where);
        if (row > 0) assert.ok(box.height >= 44, where);
      }
    }
    // The row titles are the C++'s, whole, wrapped rather than cut.
    const titles = await page.$$eval("#readings-grid th[role=rowheader]", (cells) =>
      cells.map((cell) => [cell.textContent, cell.scrollWidth <= cell.clientWidth]),
    );
    assert.deepEqual(titles.map(([text]) => text), toolCells("Константинопольский Александр", ",").slice(1).map((row) => row[0]));
    assert.ok(titles.every(([, fits]) => fits), JSON.stringify(titles));

    const notes = await page.$$eval(".tap-note", (lines) => lines.filter((line) => line.checkVisibility()).map((line) => line.textContent));
    assert.deepEqual(notes, ["Нажмите на показание, чтобы открыть прибор."]);
    const cell = '#readings-grid td[data-row="2"][data-column="5"]';
    const box = await page.$eval(cell, (element) => element.getBoundingClientRect().toJSON());
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForSelector("#reading-dialog[open]");
    assert.match(await page.textContent("#reading-title"), /5/);
    await context.close();
  });

  test(`at ${viewport.width} × ${viewport.height} the instruction is text below the picture, which opens in full`, async () => {
    const { context, page } = await labPage(phoneOptions(viewport));
    const blocks = readFileSync(join(webSources, "..", "desktop", "resources", "lab-instruction.txt"), "utf8").trim().split("\n\n");
    const shown = await page.$eval(".instruction", (panel) => ({
      texts: [...panel.children].map((child) => child.textContent),
      visible: panel.checkVisibility(),
      box: panel.getBoundingClientRect().toJSON(),
      background: getComputedStyle(panel).backgroundColor,
      fontSize: parseFloat(getComputedStyle(panel.querySelector("p")).fontSize),
    }));
    assert.deepEqual(shown.texts, blocks);
    assert.equal(shown.visible, true);
    assert.equal(shown.background, "rgb(255, 255, 170)");
    assert.ok(shown.fontSize >= 14, `${shown.fontSize} px`);
    const picture = await page.$eval(".lab-picture", (image) => image.getBoundingClientRect().toJSON());
    assert.ok(shown.box.top >= picture.bottom && shown.box.right <= viewport.width, JSON.stringify([shown.box, picture]));

    await page.$eval(".lab-picture", (image) => image.scrollIntoView({ block: "center" }));
    await page.tap(".lab-picture");
    await page.waitForSelector("#picture-dialog[open]");
    await page.waitForFunction(() => document.querySelector("#full-picture").complete);
    const full = await page.$eval("#full-picture", (image) => [image.getBoundingClientRect().width, image.naturalWidth, image.complete]);
    assert.deepEqual(full, [1280, 1280, true]);
    const pans = await page.$eval(".picture-scroller", (box) => box.scrollWidth > box.clientWidth);
    assert.equal(pans, true);
    await page.tap("#picture-dialog button");
    assert.equal(await page.$eval("#picture-dialog", (dialog) => dialog.open), false);
    await context.close();
  });
}

test("on a desktop the picture stays as it is: its instruction is there for a screen reader only, and a click opens nothing", async () => {
  const { context, page } = await labPage(desktop);
  const panel = await page.$eval(".instruction", (element) => element.getBoundingClientRect().toJSON());
  assert.ok(panel.width <= 1 && panel.height <= 1, JSON.stringify(panel));
  assert.equal(await page.isVisible(".tap-note"), false);
  assert.equal(await page.getAttribute(".lab-picture", "role"), null);
  await page.click(".lab-picture");
  assert.equal(await page.$eval("#picture-dialog", (dialog) => dialog.open), false);
  await context.close();
});
