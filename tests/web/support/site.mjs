// The built site served on 127.0.0.1 and a Chromium to open it in, started
// before a test file's tests and closed after them.
import { after, before } from "node:test";
import { launchChromium } from "./browser.mjs";
import { siteDir } from "./paths.mjs";
import { serve } from "./server.mjs";

export function servedSite() {
  const site = { browser: null, origin: "" };
  let server = null;
  before(async () => {
    server = await serve(siteDir);
    site.origin = server.origin;
    site.browser = await launchChromium();
  });
  after(async () => {
    await site.browser?.close();
    await server?.close();
  });
  return site;
}
