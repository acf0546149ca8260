// Bundles the page: build-web/site/ for hosting (with a manifest and a
// service worker) and build-web/cylinder-lab.html, one file that works from
// file://. The two modules come from the CMake build (emscripten's
// readings.js and readings.wasm, lesson.js and lesson.wasm): the page's
// first script carries the readings module, for the grid; a second script,
// the reading dialog, the lesson's. Each wasm is handed to its module from
// the page's own files, so the page fetches nothing else. Beside the
// modules, app.json holds what the page shares with the desktop (the app id,
// the window's title and sky blue, the resources' folder), written by CMake.
//
//   node build.mjs MODULE_DIR OUT_DIR

import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";

const here = dirname(fileURLToPath(import.meta.url));
const [moduleDir, outDir] = process.argv.slice(2);
if (!moduleDir || !outDir) {
  console.error("usage: node build.mjs MODULE_DIR OUT_DIR");
  process.exit(2);
}
const { appId, title, skyBlue, resources } = JSON.parse(readFileSync(join(moduleDir, "app.json"), "utf8"));
// The static files name the shared facts by placeholder.
const withAppFacts = (text) => text.replaceAll("WINDOW_TITLE", title).replaceAll("SKY_BLUE", skyBlue);

const site = join(outDir, "site");
const iconDir = join(resources, "icons", "hicolor");
const files = {
  picture: { from: join(resources, "lab-picture.jpg"), to: "lab-picture.jpg" },
  iconSvg: { from: join(iconDir, "scalable", "apps", `${appId}.svg`), to: "icons/cylinder-lab.svg" },
  icon128: { from: join(iconDir, "128x128", "apps", `${appId}.png`), to: "icons/cylinder-lab-128.png" },
  icon256: { from: join(iconDir, "256x256", "apps", `${appId}.png`), to: "icons/cylinder-lab-256.png" },
};

const sha256 = (text) => createHash("sha256").update(text).digest("base64");
const dataUri = (path, type) => `data:${type};base64,${readFileSync(path).toString("base64")}`;

async function bundle(entry, options = {}) {
  const result = await esbuild.build({
    ...(typeof entry === "string" ? { entryPoints: [join(here, entry)] } : { stdin: { resolveDir: here, ...entry } }),
    bundle: true,
    minify: true,
    format: "iife",
    target: ["es2020"],
    legalComments: "none",
    write: false,
    ...options,
  });
  return result.outputFiles[0].text;
}

// The page's scripts with their modules. The readings module's wasm comes
// inside the page, as base64 in a data block after the first script, so that
// it arrives with the page's first response and needs no second round trip
// on a slow link; the first script makes the name box usable before the
// block has come. The lesson's wasm is fetched beside its script on the
// hosted site, and is a block of the one-file page, where file:// allows no
// fetch. The tests' bundle for node carries both as base64 strings.
const base64Of = (name) => readFileSync(join(moduleDir, `${name}.wasm`)).toString("base64");
const decodeBase64 = `function decode(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}`;
const blockWasm = (name) => `${decodeBase64}
export default async function loadWasm() {
  if (document.readyState === "loading") {
    await new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve, { once: true }));
  }
  const block = document.getElementById("${name}-wasm");
  if (!block) throw new Error("${name}.wasm: not in the page");
  return decode(block.textContent);
}`;
const fetchedWasm = (name) => `export default async function loadWasm() {
  const response = await fetch(new URL("${name}.wasm", document.baseURI));
  if (!response.ok) throw new Error("${name}.wasm: " + response.status);
  return new Uint8Array(await response.arrayBuffer());
}`;
const inlineWasm = (name) => `${decodeBase64}
const base64 = ${JSON.stringify(base64Of(name))};
export default async function loadWasm() {
  return decode(base64);
}`;
const wasmBlock = (name) => `<script type="application/octet-stream" id="${name}-wasm">${base64Of(name)}</script>`;
// `readings-wasm` is emscripten's readings.js, `readings-wasm-binary` the
// loader of its wasm; `lesson-wasm` and `lesson-wasm-binary` the same.
const wasmModule = (name, wasmLoader) => ({
  name: `${name}-module`,
  setup(build) {
    build.onResolve({ filter: new RegExp(`^${name}-wasm$`) }, () => ({ path: join(moduleDir, `${name}.js`) }));
    build.onResolve({ filter: new RegExp(`^${name}-wasm-binary$`) }, () => ({ path: name, namespace: "binary" }));
    build.onLoad({ filter: new RegExp(`^${name}$`), namespace: "binary" }, () => ({
      contents: wasmLoader(name),
      loader: "js",
    }));
  },
});
// One first script for both pages: the one-file page has run its lesson
// inline by the time the first script would fetch it.
const lessonScript = "lesson.js";
const app = await bundle("src/main.ts", {
  plugins: [wasmModule("readings", blockWasm)],
  define: { LESSON_SCRIPT: JSON.stringify(lessonScript) },
});
const lesson = await bundle("src/lesson.ts", { plugins: [wasmModule("lesson", fetchedWasm)] });
const oneFileLesson = await bundle("src/lesson.ts", { plugins: [wasmModule("lesson", blockWasm)] });
// The same bridges as a module for node, where the tests check them.
writeFileSync(
  join(outDir, "readings-engine.mjs"),
  await bundle(
    {
      contents: 'export { NameReadings } from "./src/nameReadings";\nexport { ReadingsEngine } from "./src/readings";\n',
      loader: "ts",
    },
    { plugins: [wasmModule("readings", inlineWasm), wasmModule("lesson", inlineWasm)], format: "esm", minify: false },
  ),
);
const style = (
  await esbuild.transform(withAppFacts(readFileSync(join(here, "static", "style.css"), "utf8")), {
    loader: "css",
    minify: true,
  })
).code;
// The instruction panel of the lab picture, as text: its heading, then its
// paragraphs, from the file the picture is drawn from.
const escapeHtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const [instructionHeading, ...instructionParagraphs] = readFileSync(join(resources, "lab-instruction.txt"), "utf8")
  .trim()
  .split("\n\n")
  .map(escapeHtml);
const instruction = [
  `<h3 id="instruction-heading" class="instruction-heading">${instructionHeading}</h3>`,
  ...instructionParagraphs.map((paragraph) => `<p>${paragraph}</p>`),
].join("\n");
const html = withAppFacts(readFileSync(join(here, "static", "index.html"), "utf8")).replace(
  "INSTRUCTION",
  () => instruction,
);

// Inline scripts and the style are allowed by hash.
const inline = (script) => script.replaceAll("</script", "<\\/script");
const appScript = inline(app);
const oneFileLessonScript = inline(oneFileLesson);
const page = html.replace("<!-- style -->", () => `<style>${style}</style>`);

// The hosted site.
rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "icons"), { recursive: true });
for (const file of Object.values(files)) copyFileSync(file.from, join(site, file.to));
writeFileSync(join(site, lessonScript), lesson);
copyFileSync(join(moduleDir, "lesson.wasm"), join(site, "lesson.wasm"));
writeFileSync(
  join(site, "manifest.webmanifest"),
  withAppFacts(readFileSync(join(here, "static", "manifest.webmanifest"), "utf8")),
);
const sitePolicy = [
  "default-src 'self'",
  `script-src 'self' 'sha256-${sha256(appScript)}' 'wasm-unsafe-eval'`,
  `style-src 'sha256-${sha256(style)}'`,
  "img-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "connect-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
const siteHtml = page
  .replace("CONTENT_SECURITY_POLICY", sitePolicy)
  .replace("ICON_SVG", files.iconSvg.to)
  .replace("LAB_PICTURE", files.picture.to)
  .replace("<!-- manifest -->", '<link rel="manifest" href="manifest.webmanifest">')
  .replace("<!-- scripts -->", () => `<script>${appScript}</script>\n${wasmBlock("readings")}`);
writeFileSync(join(site, "index.html"), siteHtml);

const cached = [
  "./",
  "index.html",
  lessonScript,
  "lesson.wasm",
  "manifest.webmanifest",
  ...Object.values(files).map((f) => f.to),
];
const version = createHash("sha256");
for (const name of cached.slice(1)) version.update(readFileSync(join(site, name)));
const worker = await bundle("worker/serviceWorker.ts", {
  define: {
    SITE_FILES: JSON.stringify(cached),
    SITE_VERSION: JSON.stringify(version.digest("hex").slice(0, 16)),
  },
});
writeFileSync(join(site, "sw.js"), worker);

// The one-file page: everything inline, the lesson too.
const oneFilePolicy = [
  "default-src 'none'",
  `script-src 'sha256-${sha256(appScript)}' 'sha256-${sha256(oneFileLessonScript)}' 'wasm-unsafe-eval'`,
  `style-src 'sha256-${sha256(style)}'`,
  "img-src data:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
const oneFile = page
  .replace("CONTENT_SECURITY_POLICY", oneFilePolicy)
  .replace("ICON_SVG", dataUri(files.iconSvg.from, "image/svg+xml"))
  .replace("LAB_PICTURE", dataUri(files.picture.from, "image/jpeg"))
  .replace("<!-- manifest -->\n", "")
  .replace(
    "<!-- scripts -->",
    () =>
      `<script>${appScript}</script>\n${wasmBlock("readings")}\n` +
      `<script>${oneFileLessonScript}</script>\n${wasmBlock("lesson")}`,
  );
writeFileSync(join(outDir, "cylinder-lab.html"), oneFile);
