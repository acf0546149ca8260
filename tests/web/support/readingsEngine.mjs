// The page's own bridges to its two modules, as the build bundles them for
// node: the readings module's (web/src/nameReadings.ts), which fills the
// grid, and the lesson's (web/src/readings.ts). As on the page, a name's
// readings are taken by the first and handed to the second by their sum.
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { webBuild } from "./paths.mjs";

export async function loadReadingsEngine() {
  const { NameReadings, ReadingsEngine } = await import(pathToFileURL(join(webBuild, "readings-engine.mjs")).href);
  const [names, lesson] = await Promise.all([NameReadings.load(), ReadingsEngine.load()]);
  return Object.assign(lesson, {
    readingsOf(name, separator) {
      const readings = names.readingsOf(name, separator);
      lesson.showReadings(readings.nameSum, separator);
      return readings;
    },
    firstLine: (text) => names.firstLine(text),
  });
}
