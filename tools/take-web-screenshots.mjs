// The web page's screenshots in docs/, from build-web/ (build it first with
// `cmake --preset web && cmake --build --preset web`):
//
//   node tools/take-web-screenshots.mjs
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
process.env.CYLINDER_LAB_WEB_BUILD ??= join(root, "build-web");
process.env.CYLINDER_LAB_WEB_SOURCES ??= join(root, "web");
const { desktop, launchChromium, phone, readingsReady } = await import("../tests/web/support/browser.mjs");
const { siteDir } = await import("../tests/web/support/paths.mjs");
const { serve } = await import("../tests/web/support/server.mjs");

const server = await serve(siteDir);
const browser = await launchChromium();
for (const [file, options] of [["web-desktop.png", desktop], ["web-phone.png", phone]]) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(`${server.origin}/`);
  await readingsReady(page);
  await page.fill("#name-box", "Петров Николай");
  await page.press("#name-box", "Enter");
  await page.waitForSelector("#lab-view:not([hidden])");
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(root, "docs", file), fullPage: options === phone });
  // The fourth diameter on its micrometer, with the hint.
  await page.dblclick('#readings-grid td[data-row="2"][data-column="4"]');
  await page.click("#hint-button");
  await page.screenshot({ path: join(root, "docs", file.replace("web-", "web-reading-")) });
  await context.close();
}
await browser.close();
await server.close();
