// Bundles the page: build-web/site/ for hosting (with a manifest and a
// service worker) and build-web/cylinder-lab.html, one file that works from
// file://. The readings module (emscripten's readings.js and readings.wasm)
// comes from the CMake build; the wasm is handed to it from inside the
// bundle, so the page fetches nothing but its own files. Beside the module,
// app.json holds what the page shares with the desktop (the app id, the
// window's title and sky blue, the resources' folder), written by CMake.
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
    entryPoints: [join(here, entry)],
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

// The page's script with the readings module. The hosted page fetches the
// wasm beside it, so that it downloads and compiles while the script runs;
// the one-file page and the tests' bundle carry it inside, as base64.
const wasm = readFileSync(join(moduleDir, "readings.wasm"));
const fetchedWasm = `export default async function loadWasm() {
  const response = await fetch(new URL("readings.wasm", document.baseURI));
  if (!response.ok) throw new Error("readings.wasm: " + response.status);
  return new Uint8Array(await response.arrayBuffer());
}`;
const inlineWasm = `const base64 = ${JSON.stringify(wasm.toString("base64"))};
export default async function loadWasm() {
  return Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
}`;
const readingsModule = (wasmLoader) => ({
  name: "readings-module",
  setup(build) {
    build.onResolve({ filter: /^readings-wasm$/ }, () => ({ path: join(moduleDir, "readings.js") }));
    build.onResolve({ filter: /^readings-wasm-binary$/ }, () => ({ path: "wasm", namespace: "binary" }));
    build.onLoad({ filter: /.*/, namespace: "binary" }, () => ({ contents: wasmLoader, loader: "js" }));
  },
});
const app = await bundle("src/main.ts", { plugins: [readingsModule(fetchedWasm)] });
const oneFileApp = await bundle("src/main.ts", { plugins: [readingsModule(inlineWasm)] });
// The same bridge as a module for node, where the tests check it.
writeFileSync(
  join(outDir, "readings-engine.mjs"),
  await bundle("src/readings.ts", { plugins: [readingsModule(inlineWasm)], format: "esm", minify: false }),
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

// The hosted site.
rmSync(site, { recursive: true, force: true });
mkdirSync(join(site, "icons"), { recursive: true });
for (const file of Object.values(files)) copyFileSync(file.from, join(site, file.to));
writeFileSync(join(site, "app.js"), app);
writeFileSync(join(site, "readings.wasm"), wasm);
writeFileSync(join(site, "style.css"), style);
writeFileSync(
  join(site, "manifest.webmanifest"),
  withAppFacts(readFileSync(join(here, "static", "manifest.webmanifest"), "utf8")),
);
const sitePolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "connect-src 'self'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
const siteHtml = html
  .replace("CONTENT_SECURITY_POLICY", sitePolicy)
  .replace("ICON_SVG", files.iconSvg.to)
  .replace("LAB_PICTURE", files.picture.to)
  .replace(
    "<!-- manifest -->",
    '<link rel="manifest" href="manifest.webmanifest">\n' +
      '<link rel="preload" href="readings.wasm" as="fetch" type="application/wasm" crossorigin="anonymous">',
  );
writeFileSync(join(site, "index.html"), siteHtml);

const cached = [
  "./",
  "index.html",
  "app.js",
  "readings.wasm",
  "style.css",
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

// The one-file page: everything inline, allowed by hash.
const inlineScript = oneFileApp.replaceAll("</script", "<\\/script");
const oneFilePolicy = [
  "default-src 'none'",
  `script-src 'sha256-${sha256(inlineScript)}' 'wasm-unsafe-eval'`,
  `style-src 'sha256-${sha256(style)}'`,
  "img-src data:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
const oneFile = html
  .replace("CONTENT_SECURITY_POLICY", oneFilePolicy)
  .replace("ICON_SVG", dataUri(files.iconSvg.from, "image/svg+xml"))
  .replace("LAB_PICTURE", dataUri(files.picture.from, "image/jpeg"))
  .replace("<!-- manifest -->\n", "")
  .replace('<link rel="stylesheet" href="style.css">', () => `<style>${style}</style>`)
  .replace('<script src="app.js" defer></script>', () => `<script>${inlineScript}</script>`);
writeFileSync(join(outDir, "cylinder-lab.html"), oneFile);
