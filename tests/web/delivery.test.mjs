// How the page reaches students: a hosted site that works offline after one
// visit and can be installed, and one file that works from a USB stick.
// Neither asks any other origin for anything.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { test } from "node:test";
import { desktop, gridCells, phone, readingsReady, recordRequests } from "./support/browser.mjs";
import { oneFilePage, siteDir } from "./support/paths.mjs";
import { servedSite } from "./support/site.mjs";
import { toolCells } from "./support/tool.mjs";

const site = servedSite();

async function enterName(page, name) {
  await readingsReady(page);
  await page.fill("#name-box", name);
  await page.press("#name-box", "Enter");
  await page.waitForSelector("#lab-view:not([hidden])");
}

// A length opened on its instrument: the lesson's module at work.
async function openFirstLength(page, touch = false) {
  const first = '#readings-grid td[data-row="1"][data-column="1"]';
  await (touch ? page.tap(first) : page.dblclick(first));
  await page.waitForSelector("#reading-dialog[open]");
  assert.equal(await page.textContent("#reading-title"), "Штангенциркуль — длина, измерение 1");
  assert.match(await page.innerHTML("#reading-drawing"), /^<svg/);
}

test("after one visit the site works offline, the readings and the instruments", async () => {
  const context = await site.browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(`${site.origin}/`);
  // The worker is registered once the readings are on the screen.
  await enterName(page, "Петров Николай");
  await page.evaluate(() => navigator.serviceWorker.ready);
  // Both modules are kept: the readings' in the page, the lesson's beside it.
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((name) => name.startsWith("cylinder-lab ")));
    return (await cache.keys()).map((request) => new URL(request.url).pathname);
  });
  for (const file of ["/", "/lesson.js", "/lesson.wasm"]) assert.ok(kept.includes(file), `${file}: ${kept}`);
  await context.setOffline(true);
  await page.reload();
  await enterName(page, "Иванова Мария");
  assert.deepEqual(await gridCells(page), toolCells("Иванова Мария", ","));
  assert.equal(await page.$eval(".lab-picture", (image) => image.complete && image.naturalWidth), 1280);
  await openFirstLength(page, true);
  await context.close();
});

test("the site can be installed: a manifest with the program's icons", async () => {
  const context = await site.browser.newContext(desktop);
  const page = await context.newPage();
  await page.goto(`${site.origin}/`);
  const href = await page.$eval("link[rel=manifest]", (link) => link.href);
  const manifest = await (await page.request.get(href)).json();
  assert.equal(manifest.display, "standalone");
  assert.ok(manifest.icons.some((icon) => icon.sizes === "256x256"));
  for (const icon of manifest.icons) {
    const response = await page.request.get(new URL(icon.src, href).href);
    assert.equal(response.status(), 200, icon.src);
    assert.equal(response.headers()["content-type"], icon.type, icon.src);
  }
  await context.close();
});

test("the one-file page works from file:// with nothing beside it", async () => {
  const context = await site.browser.newContext(desktop);
  const requests = recordRequests(context);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await page.goto(pathToFileURL(oneFilePage).href);
  await enterName(page, "Петров Николай");
  assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
  assert.equal(await page.$eval(".lab-picture", (image) => image.complete && image.naturalWidth), 1280);
  await openFirstLength(page);
  assert.deepEqual(errors, []);
  assert.deepEqual(requests.filter((url) => !url.startsWith("file:") && !url.startsWith("data:")), []);
  await context.close();
});

test("both pages carry a Content-Security-Policy that keeps them to themselves", () => {
  const policyOf = (html) => html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)?.[1] ?? "";
  for (const [page, html] of [
    ["site", readFileSync(`${siteDir}/index.html`, "utf8")],
    ["one file", readFileSync(oneFilePage, "utf8")],
  ]) {
    const policy = policyOf(html);
    assert.match(policy, /default-src '(self|none)'/, page);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|https?:|\*/, page);
    assert.doesNotMatch(html, /(src|href)="(https?:)?\/\//, page);
  }
});

test("the site's policy holds: an injected inline script does not run", async () => {
  const context = await site.browser.newContext(desktop);
  const page = await context.newPage();
  await page.goto(`${site.origin}/`);
  const ran = await page.evaluate(() => {
    const script = document.createElement("script");
    script.textContent = "window.injected = true";
    document.body.append(script);
    return window.injected === true;
  });
  assert.equal(ran, false);
  await context.close();
});
