// The instructor's tool's table for one name: what the page must show.
import { execFileSync } from "node:child_process";
import { readingsTool } from "./paths.mjs";

export function toolCells(name, separator) {
  const out = execFileSync(readingsTool(), ["--format=grid", `--separator=${separator}`, "--", name], {
    encoding: "utf8",
  });
  return out.split("\n").slice(1, 5).map((row) => row.split("\t"));
}
