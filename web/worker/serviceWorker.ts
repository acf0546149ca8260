// Keeps the site's files, so that after one visit the page works offline.
// The build writes the list of files and a version made from their contents.
// A new version caches its files anew and waits until the page asks for it
// («Доступна новая версия — обновить»), so an open page never mixes two
// versions; it then drops the older caches of this site, and only those:
// other pages of the same host keep theirs.

export {};
declare const self: ServiceWorkerGlobalScope;
declare const SITE_FILES: string[];
declare const SITE_VERSION: string;

// The scope tells this copy of the site from another on the same host.
const cachePrefix = `cylinder-lab ${self.registration.scope} `;
const cacheName = cachePrefix + SITE_VERSION;

self.addEventListener("install", (event) => {
  // An update goes past the browser's HTTP cache, which may hold the last
  // version's files for as long as the host lets it. The first install
  // only asks whether the files the page has just loaded are still current.
  const mode: RequestCache = self.registration.active ? "reload" : "no-cache";
  // The page's own address and index.html are one file, fetched once.
  const fetched = SITE_FILES.filter((file) => file !== "index.html");
  event.waitUntil(
    caches.open(cacheName).then(async (cache) => {
      await cache.addAll(fetched.map((file) => new Request(file, { cache: mode })));
      const page = await cache.match("./");
      if (page) await cache.put("index.html", page);
    }),
  );
});

self.addEventListener("message", (event) => {
  if (event.data === "activate") void self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches
      .open(cacheName)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(request)),
  );
});
