// Where the tests find what they drive, from the environment CTest sets.
import { createRequire } from "node:module";
import { join } from "node:path";

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run the web tests through ctest --preset web`);
  return value;
}

export const webBuild = required("CYLINDER_LAB_WEB_BUILD");
export const webSources = required("CYLINDER_LAB_WEB_SOURCES");
export const siteDir = join(webBuild, "site");
export const oneFilePage = join(webBuild, "cylinder-lab.html");
export const readingsTool = () => required("CYLINDER_LAB_READINGS_TOOL");
export const drawReadingTool = () => required("CYLINDER_LAB_DRAW_READING");
export const practiceTasksTool = () => required("CYLINDER_LAB_PRACTICE_TASKS");

// The page's npm packages live beside its sources.
export const requirePackage = createRequire(join(webSources, "package.json"));
