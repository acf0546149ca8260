// A static server for the built site on 127.0.0.1 at a free port, as any
// static host would serve it. Options make it a host that caches
// (`cacheControl`, a fixed `lastModified` it answers If-Modified-Since
// with), hold a file back (`delay`, a path and a promise), send a file up to
// a text and the rest later (`pause`, a path, the text and a promise, as a
// slow link brings a page part by part), or serve another
// build in place of the first (`setRoot`, a new release), or compress its
// texts and wasm for a browser that takes gzip (`gzip`, as a host should).
// It notes every response it sends.
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".jpg": "image/jpeg",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
};

export async function serve(root, options = {}) {
  const state = { root, ...options };
  const responses = [];
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://host").pathname);
    if (state.delay && path === state.delay.path) await state.delay.until;
    const served = (status) => responses.push({ path, status });
    const pause = state.pause?.path === path ? state.pause : null;
    if (path.endsWith("/")) path += "index.html";
    const file = join(state.root, normalize(path));
    try {
      const body = await readFile(file);
      const headers = { "content-type": types[extname(file)] ?? "application/octet-stream" };
      if (state.cacheControl) headers["cache-control"] = state.cacheControl;
      if (state.lastModified) {
        headers["last-modified"] = state.lastModified.toUTCString();
        const since = Date.parse(request.headers["if-modified-since"] ?? "");
        if (since >= Math.floor(state.lastModified.getTime() / 1000) * 1000) {
          served(304);
          response.writeHead(304, headers);
          response.end();
          return;
        }
      }
      const pausedAt = pause ? body.indexOf(pause.before) : -1;
      if (pause && pausedAt < 0) throw new Error(`${path} has no ${pause.before}`);
      served(200);
      const compressed =
        state.gzip && !pause && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "") && !/\.(jpg|png)$/.test(file);
      if (compressed) headers["content-encoding"] = "gzip";
      response.writeHead(200, headers);
      if (pause) {
        response.write(body.subarray(0, pausedAt));
        await pause.until;
        response.end(body.subarray(pausedAt));
        return;
      }
      response.end(compressed ? gzipSync(body) : body);
    } catch {
      served(404);
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    responses,
    setRoot: (newRoot, newOptions = {}) => Object.assign(state, { root: newRoot }, newOptions),
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
