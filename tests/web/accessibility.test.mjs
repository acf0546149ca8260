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

for (const [device, options] of [
  ["desktop", desktop],
  ["phone", phone],
  ["phone 360 × 740", { ...phone, viewport: { width: 360, height: 740 } }],
  ["phone 390 × 844", { ...phone, viewport: { width: 390, height: 844 } }],
]) {
  test(`no violations on the name view, the lab view, the instrument dialog and practice (${device})`, async () => {
    const context = await site.browser.newContext(options);
    const page = await context.newPage();
    await page.goto(`${site.origin}/`);
    await readingsReady(page);
    assert.deepEqual(await violations(page), [], "name view");
    await page.fill("#name-box", " Петров  Николай");
    await page.evaluate(() => (document.querySelector(".release-offer").hidden = false));
    assert.deepEqual(await violations(page), [], "name view with stray spaces and a release's offer");
    await page.fill("#name-box", "Петров Николай");
    await page.press("#name-box", "Enter");
    await page.waitForSelector("#lab-view:not([hidden])");
    assert.deepEqual(await violations(page), [], "lab view");
    if (options.isMobile) {
      await page.tap(".lab-picture");
      await page.waitForSelector("#picture-dialog[open]");
      assert.deepEqual(await violations(page), [], "the picture in full");
      await page.tap("#picture-dialog button");
      await page.focus("#readings-grid td[tabindex='0']");
    }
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
