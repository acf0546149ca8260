// «Обработка результатов» on the page, for «Петров Николай»: the steps typed
// as a student types them, with Student's coefficient forgotten for h and
// carried on; each verdict read as shown, the hint with the student's own
// numbers, the method set, and all of it kept across a reload; the finished
// report printed as one A4 sheet.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { desktop, openLabView, phone } from "./support/browser.mjs";
import { requirePackage } from "./support/paths.mjs";
import { servedSite } from "./support/site.mjs";

const site = servedSite();
const name = "Петров Николай";

// Entries in the sheet's order (the report's ReportStep), the result line last.
const entry = {
  meanH: 0,
  sumH: 1,
  sH: 2,
  randomH: 3,
  instrumentH: 4,
  totalH: 5,
  epsH: 6,
  meanD: 7,
  epsD: 13,
  mass: 15,
  eps: 16,
  deltaM: 17,
  line: 18,
};
const input = (index) => `#report-entry-${index}`;
const verdictOf = (page, index) =>
  page.$eval(`#report-steps tr:nth-child(${index + 1}) .report-verdict`, (verdict) => ({
    text: verdict.textContent,
    wrong: verdict.classList.contains("wrong"),
  }));

async function openReport(context) {
  const page = await openLabView(context, site.origin, name);
  await page.click("#report-button");
  await page.waitForSelector("#report-dialog[open]");
  return page;
}

// [entry, typed, in the verdict, marked wrong]
const slipCarriedForward = [
  [entry.meanH, "31,46", "верно", false],
  [entry.sumH, "0,252", "верно", false],
  [entry.sH, "0,1122", "верно", false],
  [entry.randomH, "0,1122", "коэффициент Стьюдента", true],
  [entry.instrumentH, "0,1", "верно", false],
  [entry.totalH, "0,150", "верно по своим Δh сл и Δh пр", false],
  [entry.epsH, "0,477", "верно по своему Δh", false],
  [entry.epsD, "0,116", "верно", false],
  [entry.mass, "211,71", "верно", false],
  [entry.eps, "0,530", "верно по своим", false],
  [entry.deltaM, "1,12", "верно по своему ε", false],
  [entry.line, "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95", "верно", false],
];

test("each step is judged as typed, the slip marked and carried forward", async () => {
  const context = await site.browser.newContext(desktop);
  const page = await openReport(context);
  assert.equal(await page.textContent("#report-title"), "Обработка результатов");
  assert.equal(await page.textContent("#report-name"), name);
  assert.deepEqual(
    await page.$$eval("#report-readings tbody td", (cells) => cells.map((cell) => cell.textContent)),
    ["31,4", "31,1", "31,7", "31,7", "31,4", "31,02", "31,01", "31", "31,07", "31,04"],
  );
  for (const [index, typed, verdict, wrong] of slipCarriedForward) {
    await page.locator(input(index)).pressSequentially(typed);
    const shown = await verdictOf(page, index);
    assert.ok(shown.text.includes(verdict), `${typed}: «${shown.text}»`);
    assert.equal(shown.wrong, wrong, `${typed}: «${shown.text}»`);
  }
  assert.equal(await page.textContent("#report-progress"), "Верно 11 из 19");
  await context.close();
});

test("the hint puts the student's numbers in, and the method is set", async () => {
  const context = await site.browser.newContext(desktop);
  const page = await openReport(context);
  await page.fill(input(entry.sumH), "0,252");
  await page.click(`#report-steps tr:nth-child(${entry.sH + 1}) button`);
  assert.equal(
    await page.innerText(`#report-steps tr:nth-child(${entry.sH + 1}) .report-hint`),
    "Среднее квадратичное отклонение среднего: S⟨h⟩ = √(Σ(Δh)² / (n(n − 1))) = √(0,252 / 20)",
  );
  await page.fill(input(entry.randomH), "0,312");
  await page.fill(input(entry.instrumentH), "0,1");
  await page.fill(input(entry.totalH), "0,412");
  assert.equal((await verdictOf(page, entry.totalH)).wrong, true);
  await page.selectOption("#report-method-choices label:nth-child(3) select", "1");
  assert.deepEqual(await verdictOf(page, entry.totalH), { text: "верно", wrong: false });
  assert.ok((await page.textContent("#report-method-text")).includes("линейная сумма"));
  await context.close();
});

test("the method and what was typed come back after a reload", async () => {
  const context = await site.browser.newContext(desktop);
  const page = await openReport(context);
  await page.selectOption("#report-method-choices label:nth-child(1) select", "2");
  await page.fill(input(entry.meanH), "31,46");
  await page.fill(input(entry.sH), "0,2");
  await page.reload();
  await page.waitForSelector("#lab-view:not([hidden])");
  await page.click("#report-button");
  await page.waitForSelector("#report-dialog[open]");
  assert.equal(await page.inputValue(input(entry.meanH)), "31,46");
  assert.equal(await page.inputValue(input(entry.sH)), "0,2");
  assert.equal(await page.inputValue("#report-method-choices label:nth-child(1) select"), "2");
  assert.ok((await page.textContent("#report-method-text")).startsWith("Метод: P = 0,99, t = 4,60"));
  assert.deepEqual(await verdictOf(page, entry.meanH), { text: "верно", wrong: false });
  assert.equal((await verdictOf(page, entry.sH)).wrong, true);
  await context.close();
});

// The whole sheet typed right, the slip left in Δh сл.
const wholeSheet = [
  "31,46", "0,252", "0,1122", "0,1122", "0,1", "0,150", "0,477",
  "31,028", "0,003080", "0,01241", "0,0345", "0,01", "0,0359", "0,116",
  "23,788", "211,71", "0,530", "1,12", "m = (211,7 ± 1,1) г, ε = 0,53 %, P = 0,95",
];

// A binary PPM (pdftoppm's own output) as width, height and RGB bytes.
function readPpm(file) {
  const data = readFileSync(file);
  const header = data.toString("latin1", 0, 32).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  return { width: Number(header[1]), height: Number(header[2]), pixels: data.subarray(header[0].length) };
}

test("the report prints on one A4 sheet: the name, the readings, every step and the result, no buttons", async () => {
  const context = await site.browser.newContext(desktop);
  const page = await openReport(context);
  for (const [index, typed] of wholeSheet.entries()) await page.fill(input(index), typed);
  await page.emulateMedia({ media: "print" });
  const sheet = await page.evaluate(() => ({
    text: document.body.innerText,
    lab: document.querySelector("#lab-view").checkVisibility(),
    buttons: [...document.querySelectorAll("button")].filter((button) => button.checkVisibility()).length,
    steps: [...document.querySelectorAll("#report-steps input")].map((box) => box.checkVisibility() && box.value),
  }));
  assert.equal(sheet.lab, false, "the lab view prints beside the report");
  assert.equal(sheet.buttons, 0);
  assert.deepEqual(sheet.steps, wholeSheet);
  for (const shown of [name, "31,02", "31,07", "Метод: P = 0,95", "похоже, забыт коэффициент Стьюдента", "Верно 18 из 19"]) {
    assert.ok(sheet.text.includes(shown), `the sheet lacks «${shown}»`);
  }

  const scratch = mkdtempSync(join(tmpdir(), "cylinder-lab-report-"));
  try {
    const pdf = join(scratch, "report.pdf");
    writeFileSync(pdf, await page.pdf({ format: "A4", preferCSSPageSize: true }));
    execFileSync("pdftoppm", ["-r", "48", pdf, join(scratch, "page")]);
    const pages = readdirSync(scratch).filter((file) => file.startsWith("page"));
    assert.equal(pages.length, 1, "the report takes more than one sheet");
    // Ink from the top of the sheet to the result line at its foot: the
    // rows printed, not an empty page.
    const { width, height, pixels } = readPpm(join(scratch, pages[0]));
    const inkRows = new Set();
    for (let i = 0; i < pixels.length; i += 3) if (Math.max(...pixels.subarray(i, i + 3)) < 128) inkRows.add(Math.floor(i / 3 / width));
    assert.ok(inkRows.size > height / 8, `ink on ${inkRows.size} of ${height} rows`);
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }
  await context.close();
});

const axeSource = readFileSync(requirePackage.resolve("axe-core/axe.min.js"), "utf8");

for (const [device, options] of [
  ["desktop", desktop],
  ["phone", phone],
]) {
  test(`axe-core finds no violations in the report with verdicts, a hint and the given errors (${device})`, async () => {
    const context = await site.browser.newContext(options);
    const page = await openReport(context);
    for (const [index, typed] of slipCarriedForward.slice(0, 6)) await page.fill(input(index), typed);
    await page.click(`#report-steps tr:nth-child(${entry.sH + 1}) button`);
    await page.selectOption("#report-method-choices label:nth-child(2) select", "2");
    await page.evaluate(axeSource);
    const results = await page.evaluate(() => window.axe.run(document.querySelector("#report-dialog")));
    const violations = results.violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`);
    assert.deepEqual(violations, []);
    await context.close();
  });
}
