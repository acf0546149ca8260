// A release reaches a student who has visited before, on a host that lets
// browsers cache its files (max-age=600, an old Last-Modified): the worker
// fetches the new version past the HTTP cache, the page offers it, a press
// reloads onto it, and only the site's own older cache goes. The first
// visit downloads each file once.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { desktop, gridCells, readingsReady } from "./support/browser.mjs";
import { launchChromium } from "./support/browser.mjs";
import { siteDir, webBuild, webSources } from "./support/paths.mjs";
import { serve } from "./support/server.mjs";
import { toolCells } from "./support/tool.mjs";

const caching = { cacheControl: "max-age=600" };
const firstRelease = { ...caching, lastModified: new Date("2024-01-15T10:00:00Z") };
const secondRelease = { ...caching, lastModified: new Date("2024-02-20T10:00:00Z") };

// The page built again from its sources with a small mark in the script
// and in the HTML: what a release changes.
function buildSecondRelease(scratch) {
  const sources = join(scratch, "web");
  for (const part of ["build.mjs", "package.json", "tsconfig.json", "src", "worker", "static"]) {
    cpSync(join(webSources, part), join(sources, part), { recursive: true });
  }
  symlinkSync(join(webSources, "node_modules"), join(sources, "node_modules"));
  appendFileSync(join(sources, "src", "main.ts"), '\ndocument.documentElement.dataset.release = "2";\n');
  const html = join(sources, "static", "index.html");
  writeFileSync(html, readFileSync(html, "utf8").replace("<head>", '<head>\n<meta name="release" content="2">'));
  const out = join(scratch, "out");
  mkdirSync(out);
  execFileSync(process.execPath, [join(sources, "build.mjs"), join(webBuild, "web"), out], { stdio: "inherit" });
  return join(out, "site");
}

let scratch = "";
let secondSite = "";
let browser = null;
before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "cylinder-lab-release-"));
  secondSite = buildSecondRelease(scratch);
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function visit(context, origin) {
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await readingsReady(page);
  return page;
}

async function enterName(page, name) {
  await page.fill("#name-box", name);
  await page.press("#name-box", "Enter");
  await page.waitForSelector("#lab-view:not([hidden])");
}

const release = (page) => page.evaluate(() => [document.documentElement.dataset.release ?? "1", document.querySelector("meta[name=release]")?.content ?? "1"]);

test("a release after a visit arrives on the next one, past the HTTP cache", async () => {
  const server = await serve(siteDir, firstRelease);
  const context = await browser.newContext(desktop);
  try {
    const first = await visit(context, server.origin);
    await enterName(first, "Петров Николай");
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // Another lab's offline copy on the same host.
    await first.evaluate(() => caches.open("another-lab").then((cache) => cache.put("/x", new Response("x"))));
    assert.deepEqual(await release(first), ["1", "1"]);
    await first.close();

    server.setRoot(secondSite, secondRelease);
    const second = await visit(context, server.origin);
    assert.deepEqual(await release(second), ["1", "1"], "the visit opens on the version it has");
    await enterName(second, "Иванова Мария");
    await second.waitForSelector(".release-offer:not([hidden])");
    assert.equal(await second.textContent("#release-button"), "Доступна новая версия — обновить");
    await Promise.all([second.waitForEvent("load"), second.click("#release-button")]);
    await readingsReady(second);
    assert.deepEqual(await release(second), ["2", "2"], "the press reloads onto the new version");
    // The name and its readings outlive the reload.
    assert.equal(await second.isVisible("#lab-view"), true);
    assert.deepEqual(await gridCells(second), toolCells("Иванова Мария", ","));
    const caches = await second.evaluate(() => caches.keys());
    assert.ok(caches.includes("another-lab"), `another lab's cache was deleted: ${caches}`);
    assert.equal(caches.filter((name) => name.startsWith("cylinder-lab ")).length, 1, `${caches}`);
  } finally {
    await context.close();
    await server.close();
  }
});

test("the first visit registers the worker after the readings, the picture and the lesson have come, and downloads every file once", async () => {
  const server = await serve(siteDir, firstRelease);
  const context = await browser.newContext(desktop);
  try {
    const page = await visit(context, server.origin);
    await enterName(page, "Петров Николай");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const downloads = {};
    for (const { path, status } of server.responses) if (status === 200) downloads[path] = (downloads[path] ?? 0) + 1;
    const twice = Object.entries(downloads).filter(([, count]) => count > 1);
    assert.deepEqual(twice, [], JSON.stringify(server.responses));
    // The page itself carries the readings module.
    for (const file of ["/index.html", "/lesson.js", "/lesson.wasm", "/lab-picture.jpg"]) {
      assert.equal(downloads[file], 1, `${file}: ${JSON.stringify(downloads)}`);
    }
    // The worker is fetched once the page has what it shows, the picture
    // and the lesson's module too.
    const order = server.responses.map(({ path }) => path);
    for (const file of ["/lab-picture.jpg", "/lesson.wasm"]) {
      assert.ok(order.indexOf("/sw.js") > order.indexOf(file), order.join(" "));
    }
  } finally {
    await context.close();
    await server.close();
  }
});
