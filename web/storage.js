// The web build's data folder: an in-memory folder mounted over IndexedDB (IDBFS). It is read
// from IndexedDB before the program starts and written back after each store save and when the
// page is hidden or left. When IndexedDB is refused (private mode) or full, the game runs on with
// what it has in memory, says so once in the log, tells the page (Module.onStorageProblem) and
// the player (the menus' storage notice).
mergeInto(LibraryManager.library, {
  $kestrovaStorage__deps: ['$FS', '$IDBFS'],
  $kestrovaStorage: {
    folder: '',
    syncing: false,
    again: false,
    failed: false,
    report: function (what, error) {
      if (kestrovaStorage.failed) return;
      kestrovaStorage.failed = true;
      console.error('Storage: ' + what + ': ' + error + '; progress is kept only while the page is open');
      if (Module.onStorageProblem) Module.onStorageProblem(String(error));
      // The game's own notice; a refusal met before the program runs is told as it starts.
      const full = /quota/i.test(String(error && error.name)) || /quota/i.test(String(error));
      const tell = function () { Module['_kestrova_storage_refused'](full ? 1 : 0); };
      if (runtimeInitialized) tell(); else addOnPreMain(tell);
    },
    // One write at a time; a save during a write asks for one more after it.
    persist: function () {
      if (!kestrovaStorage.folder) return;
      if (kestrovaStorage.syncing) {
        kestrovaStorage.again = true;
        return;
      }
      kestrovaStorage.syncing = true;
      FS.syncfs(false, function (error) {
        kestrovaStorage.syncing = false;
        if (error) kestrovaStorage.report('cannot write IndexedDB', error);
        else if (Module.onStoragePersisted) Module.onStoragePersisted();
        if (kestrovaStorage.again) {
          kestrovaStorage.again = false;
          kestrovaStorage.persist();
        }
      });
    },
    // Before main: mounts the folder and reads what IndexedDB keeps.
    mount: function (folder) {
      FS.mkdirTree(folder);
      try {
        FS.mount(IDBFS, {}, folder);
      } catch (error) {
        kestrovaStorage.report('cannot mount IndexedDB', error);
        return;
      }
      kestrovaStorage.folder = folder;
      addRunDependency('kestrova-storage');
      FS.syncfs(true, function (error) {
        if (error) kestrovaStorage.report('cannot read IndexedDB', error);
        removeRunDependency('kestrova-storage');
      });
      const flush = function () { kestrovaStorage.persist(); };
      window.addEventListener('pagehide', flush);
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'hidden') flush();
      });
    },
  },
  // SDL's audio resumes its context through these helpers, which only its own port brings in.
  kestrova_persist_files__deps: ['$kestrovaStorage', '$kestrovaStorageInit', '$autoResumeAudioContext',
    '$dynCall'],
  kestrova_persist_files: function () {
    kestrovaStorage.persist();
  },
  $kestrovaStorageInit__deps: ['$kestrovaStorage'],
  $kestrovaStorageInit__postset: 'Module.kestrovaStorage = kestrovaStorage;' +
    'Module.preRun = [].concat(Module.preRun || [], function () {' +
    '  kestrovaStorage.mount("/home/web_user/.local/share/kestrova");' +
    '});',
  $kestrovaStorageInit: function () {},
});
