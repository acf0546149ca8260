// The page as a student uses it, in Chromium: a name typed or pasted, the
// press, the grid read and copied, on a desktop and on a phone; a press
// before the script, a reload, stray spaces, copying over plain http.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { desktop, gridCells, launchChromium, phone, readingsReady, recordRequests } from "./support/browser.mjs";
import { siteDir } from "./support/paths.mjs";
import { serve } from "./support/server.mjs";
import { servedSite } from "./support/site.mjs";
import { toolCells } from "./support/tool.mjs";

const site = servedSite();
// Where the readings module's wasm begins in the page.
const readingsWasmBlock = '<script type="application/octet-stream" id="readings-wasm">';

async function openPage(options) {
  const context = await site.browser.newContext({ ...options, permissions: ["clipboard-read", "clipboard-write"] });
  const requests = recordRequests(context);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await page.goto(`${site.origin}/`);
  await readingsReady(page);
  return { context, page, requests, errors };
}

describe("on a desktop", () => {
  test("the name box has the focus; Enter presses ВВОД and the grid shows the tool's readings", async () => {
    const { context, page, requests, errors } = await openPage(desktop);
    assert.equal(await page.evaluate(() => document.activeElement.id), "name-box");
    assert.equal(await page.isHidden("#lab-view"), true);
    await page.keyboard.type("Петров Николай");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#lab-view:not([hidden])");
    assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
    assert.equal(await page.title(), "ЛАБОРАТОРНАЯ РАБОТА № 1");
    assert.deepEqual(errors, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith(site.origin)), []);
    await context.close();
  });

  test("a mended name gets its own readings, as a fresh run would", async () => {
    const { context, page } = await openPage(desktop);
    await page.fill("#name-box", "Петров Никлай");
    await page.click("#enter-button");
    assert.deepEqual(await gridCells(page), toolCells("Петров Никлай", ","));
    await page.fill("#name-box", "Петров Николай");
    await page.click("#enter-button");
    assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
    await context.close();
  });

  test("the decimal separator follows the browser's language", async () => {
    for (const [locale, separator] of [["en-US", "."], ["ru-RU", ","], ["de-DE", ","]]) {
      const { context, page } = await openPage({ ...desktop, locale });
      await page.fill("#name-box", "Ким Юна");
      await page.press("#name-box", "Enter");
      assert.deepEqual(await gridCells(page), toolCells("Ким Юна", separator), locale);
      await context.close();
    }
  });

  test("of a pasted text only the first line goes in, at the cursor", async () => {
    const { context, page } = await openPage(desktop);
    for (const [pasted, before, after, expected] of [
      ["Петров\nНиколай", "", "", "Петров"],
      ["Петров\r\nНиколай\n", "", "", "Петров"],
      ["Николай\u2028x", "Петров ", "", "Петров Николай"],
      ["ров\u2029Иван", "Пет", " Николай", "Петров Николай"],
    ]) {
      await page.fill("#name-box", before + after);
      await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
      await page.focus("#name-box");
      await page.evaluate((at) => document.querySelector("#name-box").setSelectionRange(at, at), before.length);
      await page.keyboard.press("Control+V");
      assert.equal(await page.inputValue("#name-box"), expected, JSON.stringify(pasted));
    }
    await page.keyboard.press("Enter");
    assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
    await context.close();
  });

  test("the name box takes typing, a paste and the press before the readings module has loaded", async () => {
    // The page comes up to its readings module's wasm, the rest later.
    let release;
    const released = new Promise((resolve) => (release = resolve));
    const server = await serve(siteDir, { pause: { path: "/", before: readingsWasmBlock, until: released } });
    const context = await site.browser.newContext({ ...desktop, permissions: ["clipboard-read", "clipboard-write"] });
    try {
      const page = await context.newPage();
      await page.goto(`${server.origin}/`, { waitUntil: "commit" });
      await page.waitForSelector("html[data-name-box-ready]", { state: "attached" });
      await page.keyboard.type("Петров");
      await page.evaluate(() => navigator.clipboard.writeText(" Николай\nИван"));
      await page.keyboard.press("Control+V");
      await page.keyboard.press("Enter");
      assert.equal(await page.isHidden("#lab-view"), true);
      release();
      await page.waitForSelector("#lab-view:not([hidden])");
      assert.equal(await page.inputValue("#name-box"), "Петров Николай");
      assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
    } finally {
      release();
      await context.close();
      await server.close();
    }
  });

  test("selected cells copy as tab-separated text, without the grid's padding", async () => {
    const { context, page } = await openPage(desktop);
    await page.fill("#name-box", "Петров Николай");
    await page.press("#name-box", "Enter");
    const cells = toolCells("Петров Николай", ",");
    const trimmed = (row, from, to) => cells[row].slice(from, to + 1).map((text) => text.replace(/^ +/, ""));

    // The focus is on the first length; Shift+arrows extend the selection.
    await page.keyboard.press("Shift+ArrowRight");
    await page.keyboard.press("Shift+ArrowDown");
    await page.keyboard.press("Control+C");
    assert.equal(
      await page.evaluate(() => navigator.clipboard.readText()),
      [trimmed(1, 1, 2).join("\t"), trimmed(2, 1, 2).join("\t")].join("\n"),
    );

    // Ctrl+A selects every reading.
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Control+C");
    const all = [1, 2, 3].map((row) => trimmed(row, 1, 5).join("\t")).join("\n");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), all);

    // One cell selected, the button copies them all, for a phone's sake.
    await page.click("#readings-grid td[data-row='2'][data-column='3']");
    await page.evaluate(() => navigator.clipboard.writeText(""));
    await page.click("#copy-button");
    await page.waitForFunction(() => document.querySelector("#status").textContent !== "");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), all);
    await context.close();
  });
});

describe("on a phone", () => {
  test("at 360 × 640 nothing but the grid's own scroller is wider than the screen", async () => {
    const { context, page } = await openPage(phone);
    await page.tap("#name-box");
    await page.keyboard.type("Константинопольский Александр");
    await page.tap("#enter-button");
    await page.waitForSelector("#lab-view:not([hidden])");
    assert.deepEqual(await gridCells(page), toolCells("Константинопольский Александр", ","));
    const widest = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(widest <= 360, `the page is ${widest} px wide`);
    const scroller = await page.$eval(".grid-scroller", (element) => [element.clientWidth, element.scrollWidth]);
    assert.ok(scroller[0] <= 360 && scroller[1] >= scroller[0]);
    await context.close();
  });

  test("the name box and ВВОД stay reachable above an on-screen keyboard", async () => {
    // The keyboard takes about half the screen; the page is laid out again
    // in what is left (interactive-widget=resizes-content).
    const { context, page } = await openPage({ ...phone, viewport: { width: 360, height: 320 } });
    for (const selector of ["#name-box", "#enter-button"]) {
      const box = await page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());
      assert.ok(box.top >= 0 && box.bottom <= 320 && box.left >= 0 && box.right <= 360, `${selector} ${JSON.stringify(box)}`);
      assert.ok(box.height >= 40, `${selector} is ${box.height} px high, too small to tap`);
    }
    await context.close();
  });
});

describe("what a student expects of a page", () => {
  test("Enter before the script has run leaves the page as it is, and «ВВОД» works once the script is in", async () => {
    let release;
    const held = new Promise((resolve) => (release = resolve));
    // The page comes up to its first script, the rest later.
    const server = await serve(siteDir, { pause: { path: "/", before: "<script>", until: held } });
    const context = await site.browser.newContext(desktop);
    const page = await context.newPage();
    const errors = [];
    page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
    page.on("pageerror", (error) => errors.push(error.message));
    try {
      await page.goto(`${server.origin}/`, { waitUntil: "commit" });
      await page.waitForSelector("#name-box");
      const disabledBeforeScript = await page.isDisabled("#enter-button");
      await page.focus("#name-box");
      await page.keyboard.type("Петров Николай");
      await page.keyboard.press("Enter");
      assert.equal(page.url(), `${server.origin}/`);
      release();
      await readingsReady(page);
      assert.equal(page.url(), `${server.origin}/`, "the form was sent");
      assert.equal(await page.inputValue("#name-box"), "Петров Николай");
      await page.press("#name-box", "Enter");
      await page.waitForSelector("#lab-view:not([hidden])");
      assert.deepEqual(await gridCells(page), toolCells("Петров Николай", ","));
      assert.deepEqual(errors, []);
      assert.equal(disabledBeforeScript, true);
    } finally {
      release();
      await context.close();
      await server.close();
    }
  });

  test("a reload keeps the name box and the readings shown", async () => {
    const { context, page } = await openPage(phone);
    await page.fill("#name-box", "Ким Юна");
    await page.press("#name-box", "Enter");
    await page.waitForSelector("#lab-view:not([hidden])");
    await page.fill("#name-box", "Ким Юн");
    await page.reload();
    await readingsReady(page);
    await page.waitForSelector("#lab-view:not([hidden])");
    assert.equal(await page.inputValue("#name-box"), "Ким Юн");
    assert.deepEqual(await gridCells(page), toolCells("Ким Юна", ","));
    await context.close();
  });

  test("stray spaces in the name are pointed out and go with one press; the readings still count them", async () => {
    const { context, page } = await openPage(desktop);
    const marks = () => page.$eval("#name-spaces", (mark) => (mark.checkVisibility() ? mark.querySelector("p").innerText.split("\n") : []));
    for (const [name, expected] of [
      ["Петров Николай", []],
      ["Петров Николай ", ["В конце имени пробел — показания будут другими"]],
      [" Петров Николай", ["В начале имени пробел — показания будут другими"]],
      ["Петров  Николай", ["В имени два пробела подряд — показания будут другими"]],
      ["  Петров   Николай ", [
        "В начале имени пробел — показания будут другими",
        "В конце имени пробел — показания будут другими",
        "В имени два пробела подряд — показания будут другими",
      ]],
    ]) {
      await page.fill("#name-box", name);
      assert.deepEqual(await marks(), expected, JSON.stringify(name));
    }
    await page.press("#name-box", "Enter");
    assert.deepEqual(await gridCells(page), toolCells("  Петров   Николай ", ","));
    await page.click("#name-spaces-button");
    assert.equal(await page.inputValue("#name-box"), "Петров Николай");
    assert.deepEqual(await marks(), []);
    assert.equal(await page.evaluate(() => document.activeElement.id), "name-box");
    await context.close();
  });

  test("over plain http, where the clipboard API is missing, «Копировать» still copies", async () => {
    // A host name that is not localhost makes the page an insecure one.
    const browser = await launchChromium(["--host-resolver-rules=MAP lab.test 127.0.0.1"]);
    const server = await serve(siteDir);
    try {
      const context = await browser.newContext({ ...desktop, permissions: ["clipboard-read", "clipboard-write"] });
      const page = await context.newPage();
      await page.goto(server.origin.replace("127.0.0.1", "lab.test") + "/");
      await readingsReady(page);
      assert.deepEqual(await page.evaluate(() => [isSecureContext, "clipboard" in navigator]), [false, false]);
      await page.fill("#name-box", "Петров Николай");
      await page.press("#name-box", "Enter");
      await page.click("#copy-button");
      await page.waitForFunction(() => document.querySelector("#status").textContent !== "");
      assert.equal(await page.textContent("#status"), "Скопировано");
      const reader = await context.newPage();
      await reader.goto(`${server.origin}/`);
      const all = toolCells("Петров Николай", ",").slice(1).map((row) => row.slice(1).map((text) => text.trim()).join("\t")).join("\n");
      assert.equal(await reader.evaluate(() => navigator.clipboard.readText()), all);

      // Where the browser refuses the copy command too, the readings wait
      // selected in a box, for the student to copy.
      const refusing = await context.newPage();
      await refusing.addInitScript(() => (document.execCommand = () => false));
      await refusing.goto(server.origin.replace("127.0.0.1", "lab.test") + "/");
      await readingsReady(refusing);
      await refusing.fill("#name-box", "Петров Николай");
      await refusing.press("#name-box", "Enter");
      await refusing.click("#copy-button");
      await refusing.waitForSelector("#copy-box:not([hidden])");
      assert.equal(await refusing.textContent("#status"), "Показания выделены: скопируйте их");
      const selected = await refusing.$eval("#copy-box", (box) => [
        document.activeElement === box,
        box.value.slice(box.selectionStart, box.selectionEnd),
      ]);
      assert.deepEqual(selected, [true, all]);
      await context.close();
    } finally {
      await browser.close();
      await server.close();
    }
  });
});
