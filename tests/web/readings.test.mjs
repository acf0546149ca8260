// The page's readings are the desktop's: for thousands of varied names the
// module the page runs writes the same tables as the instructor's tool.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";
import { readingsTool } from "./support/paths.mjs";
import { loadReadingsEngine } from "./support/readingsEngine.mjs";
import { variedNames } from "./support/variedNames.mjs";

const engine = await loadReadingsEngine();
const table = (name, separator) =>
  engine.readingsOf(name, separator).cells.map((row) => row.join("\t") + "\n").join("");

// What the tool receives of a name: UTF-8, where a lone surrogate, which
// UTF-8 cannot hold, becomes U+FFFD; both count as one '?'.
const wellFormed = (name) => Buffer.from(name, "utf8").toString("utf8");

function toolGrid(names, separator) {
  const args = ["--format=grid", `--separator=${separator}`];
  // The roster skips empty lines, so an empty name goes as an argument.
  if (names.every((name) => name === "")) {
    return execFileSync(readingsTool(), [...args, "--", ...names], { encoding: "utf8" });
  }
  return execFileSync(readingsTool(), args, {
    input: names.map(wellFormed).join("\n") + "\n",
    encoding: "utf8",
    maxBuffer: 1 << 28,
  });
}

function pageGrid(names, separator) {
  return names.map((name) => `${wellFormed(name)}\n${table(name, separator)}\n`).join("");
}

function assertSameGrids(names, separator) {
  const expected = toolGrid(names, separator);
  const actual = pageGrid(names, separator);
  if (actual === expected) return;
  const blocks = expected.split("\n\n");
  const pageBlocks = actual.split("\n\n");
  const first = blocks.findIndex((block, i) => block !== pageBlocks[i]);
  assert.equal(pageBlocks[first], blocks[first], `name ${JSON.stringify(names[first]).slice(0, 200)}`);
  assert.equal(actual, expected);
}

test("2,500 varied names give the tool's tables, with either separator", () => {
  const names = variedNames(2500).filter((name) => name !== "");
  // The set holds what it is meant to.
  assert.ok(names.some((name) => /\ud800(?![\udc00-\udfff])/.test(name)), "a lone surrogate");
  assert.ok(names.some((name) => name.length >= 100_000), "a very long name");
  for (const separator of [",", "."]) assertSameGrids(names, separator);
});

test("the empty name", () => {
  assertSameGrids([""], ",");
});

test("a lone surrogate counts as one character the code page lacks, as U+FFFD does", () => {
  for (const [lone, replaced] of [
    ["Петров\ud800", "Петров\ufffd"],
    ["\udc00и\u0306", "\ufffdи\u0306"],
    ["\ud800\u0301", "\ufffd\u0301"],
    ["a\udbff\ud800b", "a\ufffd\ufffdb"],
  ]) {
    assert.equal(table(lone, ","), table(replaced, ","), JSON.stringify(lone));
  }
  // It is not dropped, and the character after it is kept.
  assert.notEqual(table("Петров\ud800", ","), table("Петров", ","));
  assert.notEqual(table("\ud800ЯЯЯ", ","), table("\ud800", ","));
});

test("the first line of a pasted text ends at CR, LF, U+2028 or U+2029, in UTF-16 code units", () => {
  for (const [text, length] of [
    ["Петров Николай", 14],
    ["Петров\nНиколай", 6],
    ["Петров\r\nНиколай", 6],
    ["\u{1F600}x\u2028y", 3],
    ["a\u2029b", 1],
    ["\nb", 0],
    ["", 0],
    ["tab\there\u0085", 9],
  ]) {
    assert.equal(engine.firstLine(text), text.slice(0, length), JSON.stringify(text));
  }
});
