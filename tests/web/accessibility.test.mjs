// axe-core's rules on each view of the page: every control labelled, with
// a role, in a readable colour.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { desktop, phone, readingsReady } from "./support/browser.mjs";
import { requirePackage } from "./support/paths.mjs";
import { servedSite } from "./support/site.mjs";

const axeSource = readFileSync(requirePackage.resolve("axe-core/axe.min.js"), "utf8");

const site = servedSite();

async function violations(page) {
  await page.evaluate(axeSource);
  const results = await page.evaluate(() => window.axe.run(document));
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

for (const [device, options] of [["desktop", desktop], ["phone", phone]]) {
  test(`no violations on the name view, the lab view, the instrument dialog and practice (${device})`, async () => {
    const context = await site.browser.newContext(options);
    const page = await context.newPage();
    await page.goto(`${site.origin}/`);
    await readingsReady(page);
    assert.deepEqual(await violations(page), [], "name view");
    await page.fill("#name-box", "Петров Николай");
    await page.press("#name-box", "Enter");
    await page.waitForSelector("#lab-view:not([hidden])");
    assert.deepEqual(await violations(page), [], "lab view");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#reading-dialog[open]");
    await page.click("#hint-button");
    assert.deepEqual(await violations(page), [], "instrument dialog");
    await page.click("#self-check-button");
    await page.fill("#answer-box", "1");
    await page.press("#answer-box", "Enter");
    assert.deepEqual(await violations(page), [], "instrument dialog, checking");
    await page.click("#practice-button");
    await page.fill("#answer-box", "1");
    await page.press("#answer-box", "Enter");
    assert.deepEqual(await violations(page), [], "practice");
    // One task in four opens on the closed instrument.
    for (let task = 1; task < 4 && (await page.isHidden("#zero-button")); task++) await page.click("#new-task-button");
    assert.equal(await page.isVisible("#zero-button"), true);
    assert.deepEqual(await violations(page), [], "practice, a zero-error task");
    await context.close();
  });
}
