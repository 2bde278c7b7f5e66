// The floor page: the canvas for the program and a service worker, as the game's page has.
"use strict";
window.Module = { canvas: document.getElementById("canvas"), arguments: [] };
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").catch((error) => console.warn("service worker: " + error));
}
