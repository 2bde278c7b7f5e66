// The page around the game: the Module settings, the phone's gestures kept for the game, the
// browser's Back as the game's Back, sound after the first touch, the script bridge
// (kestrova.run) and the service worker.
"use strict";
(function () {
  const canvas = document.getElementById("canvas");
  const status = document.getElementById("status");
  const ready = [];
  let started = false;
  let precacheLater = () => {};

  // The game's language on first start is the browser's: the program reads navigator.language.
  window.Module = {
    canvas: canvas,
    arguments: [],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { status.textContent = text ? "Kestrova " + text.replace(/\(.*\)/, "") : ""; },
    onRuntimeInitialized: () => {
      started = true;
      status.remove();
      setTimeout(() => precacheLater(), 15000);
      ready.splice(0).forEach((resolve) => resolve());
    },
    onStorageProblem: (error) => { window.kestrovaStorageProblem = error; },
  };

  // No scroll, pull-to-refresh, pinch or double-tap zoom, long-press menu or selection.
  const stop = (event) => { if (event.cancelable) event.preventDefault(); };
  for (const type of ["touchmove", "gesturestart", "gesturechange", "dblclick", "contextmenu", "selectstart"]) {
    document.addEventListener(type, stop, { passive: false });
  }

  // Browsers refuse sound until the player has touched the page: wake the audio then.
  const wakeAudio = () => {
    const contexts = (window.Module.SDL2 && window.Module.SDL2.audioContext) ? [window.Module.SDL2.audioContext] : [];
    for (const context of contexts) if (context.state === "suspended") context.resume();
  };
  for (const type of ["touchend", "mouseup", "keydown"]) document.addEventListener(type, wakeAudio, true);

  // The browser's Back (the phone's back gesture) is the game's Back: one history entry is kept
  // in front of the page and put back after each Back, so the page is never left by accident.
  history.pushState({ kestrova: true }, "");
  window.addEventListener("popstate", () => {
    history.pushState({ kestrova: true }, "");
    const press = (type) => window.dispatchEvent(new KeyboardEvent(type, {
      key: "Escape", code: "Escape", keyCode: 27, which: 27, bubbles: true }));
    press("keydown");
    setTimeout(() => press("keyup"), 50);
  });

  // kestrova.run(line): one line of the driver's script language, as {ok, output}.
  window.kestrova = {
    ready: () => started ? Promise.resolve() : new Promise((resolve) => ready.push(resolve)),
    run: (line) => window.kestrova.ready().then(() =>
      JSON.parse(window.Module.ccall("kestrova_run_line", "string", ["string"], [String(line)]))),
  };

  // The worker caches the portraits and the CJK font for offline play once the player has
  // touched the page (the menu is up by then), or a while after the program started: never while
  // the first download runs. window.kestrovaOfflineReady says when all are in.
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("service worker: " + error));
    let asked = false;
    const precache = () => {
      // A player who asked the browser to save data gets only what is played (cached as fetched).
      if (asked || (navigator.connection && navigator.connection.saveData)) return;
      asked = true;
      navigator.serviceWorker.ready.then((registration) => {
        if (registration.active) registration.active.postMessage({ kestrovaPrecache: true });
      });
    };
    navigator.serviceWorker.addEventListener("message", (event) => {
      if (event.data && event.data.kestrovaPrecached) {
        window.kestrovaOfflineReady = event.data.failed === 0;
        if (event.data.failed > 0) asked = false;
      }
    });
    for (const type of ["touchend", "mouseup", "keydown"]) document.addEventListener(type, precache, true);
    precacheLater = precache;
  }
})();
