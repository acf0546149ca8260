// The page on a slow link, against a floor: a bare page with one input and
// the readings table in its HTML, served by the same local server (gzip on,
// as a host should), for docs/performance.md:
//
//   node bench/web-slow-link.mjs [RUNS]
//
// Each run is a fresh browser context (empty HTTP cache, no service
// worker) with Chromium's network emulated through CDP at 1,6 Mbit/s down,
// 750 kbit/s up and 150 ms latency, and its CPU throttled 4×; the page and
// the floor take turns. Two moments, from navigation:
//   name box usable   html[data-name-box-ready] is set (the page's script
//                     has run; the floor's one line after its input);
//   readings painted  a frame after the grid holds its readings. The page
//                     is given a name and «ВВОД» the moment its box is
//                     usable, as a quick student would; the floor's table
//                     is in its HTML.
// Medians are quoted, with where the page's files arrived (Resource Timing)
// as the breakdown.
import { cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
process.env.CYLINDER_LAB_WEB_BUILD ??= join(root, "build-web");
process.env.CYLINDER_LAB_WEB_SOURCES ??= join(root, "web");
const { launchChromium } = await import("../tests/web/support/browser.mjs");
const { siteDir } = await import("../tests/web/support/paths.mjs");
const { serve } = await import("../tests/web/support/server.mjs");

const runs = Number(process.argv[2] ?? 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The floor: what any page that shows the readings must at least send.
const floorCells = [
  ["Номер измерения", "1", "2", "3", "4", "5"],
  ["Длина цилиндра h, мм", "31,70", "31,75", "31,70", "31,65", "31,70"],
  ["Диаметр цилиндра d, мм", "12,01", "12,00", "12,02", "12,01", "12,00"],
  ["Плотность ρ, г/см³", "7,80", "", "", "", ""],
];
const floor = `<!doctype html>
<html lang="ru"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>floor</title></head>
<body><input id="name-box" autofocus>
<script>document.documentElement.dataset.nameBoxReady = "";</script>
<table id="readings-grid">${floorCells.map((row) => `<tr>${row.map((cell) => `<td>${cell}</td>`).join("")}</tr>`).join("")}</table>
</body></html>
`;

// Both pages are timed by the same script, injected before any of their own.
const timing = () => {
  const times = {};
  window.__slowLink = times;
  const painted = (name) =>
    requestAnimationFrame(() => setTimeout(() => (times[name] ??= performance.now())));
  const look = () => {
    const html = document.documentElement;
    if (!times.usable && html.dataset.nameBoxReady !== undefined) {
      times.usable = performance.now();
      const box = document.querySelector("#name-box");
      const enter = document.querySelector("#enter-button");
      if (enter) {
        box.value = "Петров Николай";
        enter.click();
      }
    }
    const grid = document.querySelector("#readings-grid");
    const lab = document.querySelector("#lab-view");
    const filled = grid && grid.rows.length >= 4 && grid.rows[1].cells.length >= 6 && grid.rows[1].cells[1].textContent;
    if (!times.filled && filled && (!lab || !lab.hidden)) {
      times.filled = performance.now();
      painted("painted");
    }
  };
  new MutationObserver(look).observe(document, { subtree: true, childList: true, attributes: true });
};

const dir = mkdtempSync(join(tmpdir(), "cylinder-lab-slow-link-"));
cpSync(siteDir, dir, { recursive: true });
writeFileSync(join(dir, "floor.html"), floor);
const server = await serve(dir, { gzip: true });
const browser = await launchChromium();

async function measure(path) {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, locale: "ru-RU" });
  await context.addInitScript(timing);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send("Network.enable");
  await session.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 150,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 750e3 / 8,
  });
  await session.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.goto(`${server.origin}/${path}`, { waitUntil: "commit" });
  await page.waitForFunction(() => window.__slowLink?.painted !== undefined, null, { timeout: 60_000 });
  const result = await page.evaluate(() => ({
    ...window.__slowLink,
    marks: performance.getEntriesByType("mark").map((mark) => `${mark.name} ${mark.startTime.toFixed(0)} ms`),
    files: performance
      .getEntriesByType("resource")
      .concat(performance.getEntriesByType("navigation"))
      .map((entry) => ({
        name: new URL(entry.name).pathname,
        start: entry.startTime,
        end: entry.responseEnd,
        bytes: entry.encodedBodySize,
      })),
  }));
  await context.close();
  return result;
}

const results = { page: [], floor: [] };
for (let run = 0; run < runs; run++) {
  const order = run % 2 === 0 ? ["page", "floor"] : ["floor", "page"];
  for (const which of order) results[which].push(await measure(which === "page" ? "" : "floor.html"));
}
await browser.close();
await server.close();
rmSync(dir, { recursive: true, force: true });

const figure = (which, key) => median(results[which].map((r) => r[key]));
const range = (which, key) => {
  const values = results[which].map((r) => r[key]);
  return `${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)}`;
};
for (const [label, key, goal] of [
  ["name box usable", "usable", 1.2],
  ["readings painted", "painted", 1.5],
]) {
  const page = figure("page", key);
  const floorFigure = figure("floor", key);
  const ratio = page / floorFigure;
  console.log(
    `${label}: page ${page.toFixed(0)} ms (${range("page", key)}), floor ${floorFigure.toFixed(0)} ms ` +
      `(${range("floor", key)}), ratio ${ratio.toFixed(2)}, goal ≤ ${goal}: ${ratio <= goal ? "met" : "NOT met"}`,
  );
}
console.log(`(${runs} runs each, medians)`);
// Where the page's files arrived, in the median run of its readings.
const sorted = [...results.page].sort((a, b) => a.painted - b.painted);
const typical = sorted[Math.floor(sorted.length / 2)];
console.log("page files in its median run (request start → response end, bytes on the wire):");
for (const file of typical.files.sort((a, b) => a.start - b.start)) {
  console.log(`  ${file.name.padEnd(24)} ${file.start.toFixed(0).padStart(6)} → ${file.end.toFixed(0).padStart(6)} ms  ${file.bytes}`);
}
console.log(`  the page's marks: ${typical.marks.join(", ")}`);
console.log(`  usable ${typical.usable.toFixed(0)} ms, filled ${typical.filled.toFixed(0)} ms, painted ${typical.painted.toFixed(0)} ms`);
