// The printed sheet: the name and the readings in black on white paper,
// with every reading selected (as «Копировать» leaves them), no selection
// colours and nothing to press. Judged in the print styles and in the PDF
// Chromium prints, rendered by pdftoppm.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { desktop, openLabView } from "./support/browser.mjs";
import { servedSite } from "./support/site.mjs";

const site = servedSite();
const name = "Петров Николай";

// A4 with the sheet's 15 mm margins, in CSS pixels.
const millimetre = 96 / 25.4;
const margin = 15 * millimetre;
const sheetWidth = Math.floor(210 * millimetre - 2 * margin);

// WCAG's contrast of a CSS colour against white paper.
function contrastOnWhite(color) {
  const [r, g, b] = color.match(/[\d.]+/g).slice(0, 3).map(Number);
  const linear = (c) => ((c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
  const luminance = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  return 1.05 / (luminance + 0.05);
}

// A binary PPM (pdftoppm's own output) as width, height and RGB bytes.
function readPpm(file) {
  const data = readFileSync(file);
  const header = data.toString("latin1", 0, 32).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  return { width: Number(header[1]), height: Number(header[2]), pixels: data.subarray(header[0].length) };
}

test("the sheet prints the name and all 15 readings in black, with no buttons and no selection colours", async () => {
  const context = await site.browser.newContext({ ...desktop, viewport: { width: sheetWidth, height: 900 } });
  const page = await openLabView(context, site.origin, name);
  await page.click("#copy-button");
  assert.equal(await page.$$eval("td[aria-selected=true]", (cells) => cells.length), 15);

  await page.emulateMedia({ media: "print" });
  const sheet = await page.evaluate(() => ({
    texts: [...document.querySelectorAll("h2, #readings-name, th, td")]
      .filter((element) => element.checkVisibility())
      .map((element) => [element.textContent, getComputedStyle(element).color]),
    buttons: [...document.querySelectorAll("button")].filter((button) => button.checkVisibility()).map((b) => b.textContent),
    name: document.querySelector("#readings-name").checkVisibility() && document.querySelector("#readings-name").textContent,
    cells: [...document.querySelectorAll("#readings-grid td")].map((cell) => cell.getBoundingClientRect().toJSON()),
  }));
  assert.equal(sheet.name, name);
  assert.deepEqual(sheet.buttons, []);
  for (const [text, color] of sheet.texts) assert.ok(contrastOnWhite(color) >= 4.5, `«${text}» prints in ${color}`);

  const scratch = mkdtempSync(join(tmpdir(), "cylinder-lab-print-"));
  try {
    const pdf = join(scratch, "sheet.pdf");
    writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
    execFileSync("pdftoppm", ["-r", "96", "-f", "1", "-l", "1", "-singlefile", pdf, join(scratch, "sheet")]);
    const { width, pixels } = readPpm(join(scratch, "sheet.ppm"));
    const at = (x, y) => pixels.subarray((y * width + x) * 3, (y * width + x) * 3 + 3);
    // No colour anywhere: the selection's blue would show as one.
    let coloured = 0;
    for (let i = 0; i < pixels.length; i += 3) if (Math.max(...pixels.subarray(i, i + 3)) - Math.min(...pixels.subarray(i, i + 3)) > 48) coloured++;
    assert.equal(coloured, 0, "coloured pixels on the sheet");
    // Each reading's cell holds black ink, inside its borders.
    for (const [index, cell] of sheet.cells.entries()) {
      let darkest = 255;
      for (let y = Math.ceil(cell.top + margin + 3); y < cell.bottom + margin - 3; y++) {
        for (let x = Math.ceil(cell.left + margin + 3); x < cell.right + margin - 3; x++) darkest = Math.min(darkest, ...at(x, y));
      }
      assert.ok(darkest < 64, `reading ${index + 1} prints no darker than ${darkest}`);
    }
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  await context.close();
});
