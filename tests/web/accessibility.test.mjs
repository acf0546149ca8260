// axe-core's rules on each view of the page: every control labelled, with
// a role, in a readable colour.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { desktop, launchChromium, phone } from "./support/browser.mjs";
import { requirePackage, siteDir } from "./support/paths.mjs";
import { serve } from "./support/server.mjs";

const axeSource = readFileSync(requirePackage.resolve("axe-core/axe.min.js"), "utf8");

let browser;
let server;

before(async () => {
  server = await serve(siteDir);
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function violations(page) {
  await page.evaluate(axeSource);
  const results = await page.evaluate(() => window.axe.run(document));
  return results.violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

for (const [device, options] of [["desktop", desktop], ["phone", phone]]) {
  test(`no violations on the name view, the lab view and the instrument dialog (${device})`, async () => {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await page.waitForSelector("html[data-readings-ready]", { state: "attached" });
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
    await context.close();
  });
}
