// The page's own bridge to the readings module (web/src/readings.ts), as the
// build bundles it for node.
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { webBuild } from "./paths.mjs";

export async function loadReadingsEngine() {
  const { ReadingsEngine } = await import(pathToFileURL(join(webBuild, "readings-engine.mjs")).href);
  return ReadingsEngine.load();
}
