// Debian's Chromium, headless, driven by playwright-core. Background
// networking is off: the tests send no traffic beyond the server they start.
import { requirePackage } from "./paths.mjs";

const { chromium } = requirePackage("playwright-core");

// `args` adds switches, e.g. a host name for 127.0.0.1.
export function launchChromium(args = []) {
  return chromium.launch({
    executablePath: process.env.CYLINDER_LAB_CHROMIUM ?? "/usr/bin/chromium",
    args: [
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      ...args,
    ],
  });
}

export const desktop = { viewport: { width: 1366, height: 768 }, locale: "ru-RU" };
export const phone = { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, locale: "ru-RU" };

// Every request a page of the context makes, to check where they go.
export function recordRequests(context) {
  const urls = [];
  context.on("request", (request) => urls.push(request.url()));
  return urls;
}

// The grid's cells as the page shows them, [row][column]: each cell's own
// text, without what only a screen reader is given.
export function gridCells(page) {
  return page.$$eval("#readings-grid tr", (rows) =>
    rows.map((row) =>
      [...row.children].map((cell) =>
        [...cell.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.data).join(""),
      ),
    ),
  );
}

// Until the page's readings module has loaded.
export function readingsReady(page) {
  return page.waitForSelector("html[data-readings-ready]", { state: "attached" });
}

// Until the reading dialog's module, which comes after the readings', has
// loaded: a reading opened before opens only then.
export function lessonReady(page) {
  return page.waitForSelector("html[data-lesson-ready]", { state: "attached" });
}

// A new page of `context` at `origin`, with `name` typed and «ВВОД» pressed
// by Enter, once the lab view shows its readings and a reading opens at once.
export async function openLabView(context, origin, name) {
  const page = await context.newPage();
  await page.goto(`${origin}/`);
  await readingsReady(page);
  await page.fill("#name-box", name);
  await page.press("#name-box", "Enter");
  await page.waitForSelector("#lab-view:not([hidden])");
  await lessonReady(page);
  return page;
}
