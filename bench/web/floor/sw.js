// The floor page's files, cache first, as the game's service worker keeps the game's.
const CACHE = "floor-1";
const FILES = ["./", "index.html", "floor-page.js", "kestrova_floor.js", "kestrova_floor.wasm",
  "kestrova_floor.data"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
