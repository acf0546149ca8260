// The web page's figures for docs/performance.md, from build-web/ (build it
// with `cmake --preset web && cmake --build --preset web`):
//
//   node bench/web-page.mjs [RUNS]
//
// 1. the code's weight: html (with its style, first script and readings
//    module), the lesson's js and wasm, gzipped (-9), pictures aside;
// 2. from navigation to a usable name box (the ВВОД button enabled) on a
//    local server, with Chromium's CPU throttled 4×; the median of RUNS;
// 3. one name's readings in the page: the median time per call over many
//    calls of the page's own readings bridge, in Chromium, unthrottled.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
process.env.CYLINDER_LAB_WEB_BUILD ??= join(root, "build-web");
process.env.CYLINDER_LAB_WEB_SOURCES ??= join(root, "web");
const { launchChromium, readingsReady } = await import("../tests/web/support/browser.mjs");
const { siteDir } = await import("../tests/web/support/paths.mjs");
const { serve } = await import("../tests/web/support/server.mjs");

const runs = Number(process.argv[2] ?? 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

let weight = 0;
for (const file of ["index.html", "lesson.js", "lesson.wasm", "sw.js", "manifest.webmanifest"]) {
  const gzipped = gzipSync(readFileSync(join(siteDir, file)), { level: 9 }).length;
  console.log(`  ${file}: ${gzipped} bytes gzipped`);
  weight += gzipped;
}
console.log(`1. code weight: ${(weight / 1024).toFixed(1)} KiB gzipped`);

const server = await serve(siteDir);
const browser = await launchChromium();
const usable = [];
const ready = [];
for (let run = 0; run < runs; run++) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, locale: "ru-RU" });
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.goto(`${server.origin}/`, { waitUntil: "commit" });
  // The page marks the moment its name box takes input with its handlers
  // in place, and the moment the readings module is ready.
  await page.waitForSelector("html[data-name-box-ready]", { state: "attached" });
  await readingsReady(page);
  const [box, readings] = await page.evaluate(() => {
    const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    return [mark("name-box-ready"), mark("readings-ready")];
  });
  usable.push(box);
  ready.push(readings);
  await context.close();
}
const summary = (values) =>
  `median ${median(values).toFixed(0)} ms (min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)}, ${runs} runs)`;
console.log(`2. navigation to a usable name box, CPU 4× slower: ${summary(usable)}`);
console.log(`   navigation to the readings module ready, CPU 4× slower: ${summary(ready)}`);

// The page's own bridge, as the build bundles it, loaded into the page.
const engineSource = readFileSync(join(process.env.CYLINDER_LAB_WEB_BUILD, "readings-engine.mjs"), "utf8");
const context = await browser.newContext({ bypassCSP: true });
const page = await context.newPage();
await page.goto(`${server.origin}/`);
const perCall = await page.evaluate(async (source) => {
  const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
  const engine = await (await import(url)).NameReadings.load();
  const names = Array.from({ length: 1000 }, (_, i) => `Петров Николай ${i}`);
  const times = [];
  for (let round = 0; round < 21; round++) {
    const start = performance.now();
    for (const name of names) engine.readingsOf(name, ",");
    times.push((performance.now() - start) / names.length);
  }
  return times;
}, engineSource);
console.log(`3. one name's readings in the page: median ${(median(perCall) * 1000).toFixed(1)} µs ` +
  `(21 rounds of 1,000 names)`);
await browser.close();
await server.close();
