// The service worker that keeps the site for offline use, and the offer of
// a new version once a release has arrived: «Доступна новая версия —
// обновить». A press lets the new worker take over and reloads onto it.

export function keepSiteOffline(offer: HTMLButtonElement, registerAfter: Promise<unknown>): void {
  if (!("serviceWorker" in navigator) || !location.protocol.startsWith("http")) return;
  const workers = navigator.serviceWorker;
  // A page the worker already serves loaded nothing from the network, so
  // the worker may look for an update at once; on the first visit it waits
  // until the page has loaded what it shows, and then finds it all in the
  // HTTP cache instead of downloading it a second time.
  const ready = workers.controller ? Promise.resolve() : registerAfter;
  let asked = false;

  const show = (waiting: ServiceWorker | null) => {
    offer.onclick = () => {
      asked = true;
      if (waiting) waiting.postMessage("activate");
      else location.reload();
    };
    offer.parentElement!.hidden = false;
  };

  let controlled = workers.controller !== null;
  workers.addEventListener("controllerchange", () => {
    // The first install takes over a page that shows its own version.
    if (!controlled) {
      controlled = true;
      return;
    }
    if (asked) location.reload();
    else show(null); // another tab asked for the new version
  });

  void ready
    .then(() => workers.register("sw.js"))
    .then((registration) => {
      if (registration.waiting && workers.controller) show(registration.waiting);
      registration.addEventListener("updatefound", () => {
        const installing = registration.installing;
        installing?.addEventListener("statechange", () => {
          if (installing.state === "installed" && workers.controller) show(installing);
        });
      });
    })
    .catch(() => {
      // Without it the page still works; it only will not work offline.
    });
}
