// The web page's screenshots in docs/, from build-web/ (build it first with
// `cmake --preset web && cmake --build --preset web`):
//
//   node tools/take-web-screenshots.mjs
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
process.env.CYLINDER_LAB_WEB_BUILD ??= join(root, "build-web");
process.env.CYLINDER_LAB_WEB_SOURCES ??= join(root, "web");
const { desktop, launchChromium, openLabView, phone } = await import("../tests/web/support/browser.mjs");
const { siteDir } = await import("../tests/web/support/paths.mjs");
const { serve } = await import("../tests/web/support/server.mjs");

// Practice from a fixed seed, so that every run shows the same task: a
// micrometer whose screw, turned home, reads −0,03 mm, then its measurement
// read without the correction.
const practiceSeed = [0, 15];
const zeroReading = "−0,03";
const uncorrectedAnswer = "11,25";

const server = await serve(siteDir);
const browser = await launchChromium();

async function labPage(options) {
  // Without smooth scrolling, a view is taken where it ends, not on its way.
  const context = await browser.newContext({ ...options, reducedMotion: "reduce" });
  await context.addInitScript((seed) => {
    const random = crypto.getRandomValues.bind(crypto);
    crypto.getRandomValues = (array) => (array instanceof Uint32Array && array.length === 2 ? (array.set(seed), array) : random(array));
  }, practiceSeed);
  const page = await openLabView(context, server.origin, "Петров Николай");
  return { context, page };
}

// The readings on a phone as it shows them first, with the line that
// says a tap opens one.
{
  const { context, page } = await labPage({ ...phone, viewport: { width: 360, height: 740 } });
  await page.screenshot({ path: join(root, "docs", "web-phone-readings.png") });
  await context.close();
}

// The printed sheet, as pdftoppm renders Chromium's PDF, with every reading
// selected as «Копировать» leaves them.
{
  const { context, page } = await labPage(desktop);
  await page.click("#copy-button");
  const scratch = mkdtempSync(join(tmpdir(), "cylinder-lab-sheet-"));
  await page.pdf({ path: join(scratch, "sheet.pdf"), format: "A4" });
  execFileSync("pdftoppm", ["-r", "72", "-png", "-singlefile", join(scratch, "sheet.pdf"), join(root, "docs", "web-print")]);
  rmSync(scratch, { recursive: true, force: true });
  await context.close();
}

for (const [file, options] of [["web-desktop.png", desktop], ["web-phone.png", phone]]) {
  const { context, page } = await labPage(options);
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(root, "docs", file), fullPage: options === phone });
  // The fourth diameter on its micrometer, with the hint.
  await page.dblclick('#readings-grid td[data-row="2"][data-column="4"]');
  await page.click("#hint-button");
  await page.screenshot({ path: join(root, "docs", file.replace("web-", "web-reading-")) });
  await context.close();
}

// Practice: a zero-error task, its zero reading answered, then its
// measurement answered without the correction, its diagnosis and the score.
for (const [file, options] of [
  ["web-practice-1920x1080.png", { ...desktop, viewport: { width: 1920, height: 1080 } }],
  ["web-practice-800x600.png", { ...desktop, viewport: { width: 800, height: 600 } }],
  ["web-practice-phone.png", phone],
]) {
  const { context, page } = await labPage(options);
  await page.dblclick('#readings-grid td[data-row="2"][data-column="1"]');
  await page.click("#practice-button");
  await page.fill("#answer-box", zeroReading);
  await page.press("#answer-box", "Enter");
  await page.fill("#answer-box", uncorrectedAnswer);
  await page.press("#answer-box", "Enter");
  await page.screenshot({ path: join(root, "docs", file) });
  await context.close();
}
// Setting a value: the caliper set by the keys two divisions past the value
// the task asks for, and the check that counts them.
{
  const { context, page } = await labPage({ ...desktop, viewport: { width: 1366, height: 768 } });
  await page.dblclick('#readings-grid td[data-row="1"][data-column="1"]');
  await page.click("#practice-button");
  await page.click("#setting-button");
  const [whole, tenths] = (await page.textContent("#practice-prompt")).match(/Установите (\d+),(\d)/).slice(1).map(Number);
  await page.focus("#reading-drawing");
  for (let millimetre = 0; millimetre < whole; millimetre++) await page.keyboard.press("PageUp");
  for (let step = 0; step < tenths + 2; step++) await page.keyboard.press("ArrowRight");
  await page.click("#setting-check-button");
  await page.screenshot({ path: join(root, "docs", "web-setting.png") });
  await context.close();
}
// The report: the first steps of the length typed, the random error with
// Student's coefficient forgotten, the next step right by the student's own.
{
  const { context, page } = await labPage({ ...desktop, viewport: { width: 1366, height: 900 } });
  await page.click("#report-button");
  await page.waitForSelector("#report-dialog[open]");
  for (const [index, typed] of [
    [0, "31,46"],
    [1, "0,252"],
    [2, "0,1122"],
    [3, "0,1122"],
    [4, "0,1"],
    [5, "0,150"],
  ]) {
    await page.locator(`#report-entry-${index}`).pressSequentially(typed);
  }
  await page.screenshot({ path: join(root, "docs", "web-report.png") });
  await context.close();
}
await browser.close();
await server.close();
