// The web build in a phone's browser: Chromium in phone emulation, driven by Playwright, plays
// by touches at the places the game's own driver names (kestrova.run("where PATH")).
//   node tests/web/phone_test.mjs SITE_DIR SHOTS_DIR
// Exits non-zero, saying which step failed, when any does.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const require = createRequire(path.join(process.env.KESTROVA_WEB_NODE || '.', 'node_modules', '.keep'));
const { chromium } = require('playwright-core');

const [site, shots] = process.argv.slice(2);
// Without the portrait pack there is no one to ask about: the steps of a game are skipped.
const withPortraits = process.env.KESTROVA_WEB_NO_PORTRAITS !== '1';
mkdirSync(shots, { recursive: true });

const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const MENU = 'MainMenuScene/MainMenuCanvas';
const CONSENT_YES = `${MENU}/PrivatePolicyDialog/Card/YesButton`;

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
  });
}

async function serve(port) {
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  for (let i = 0; i < 50; ++i) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) return server;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the static server did not start');
}

let shotNumber = 0;
async function shot(page, name) {
  const file = path.join(shots, `${String(++shotNumber).padStart(2, '0')}-${name}.png`);
  await page.screenshot({ path: file });
  console.log(`web test: screenshot ${file}`);
}

async function run(page, line) {
  return page.evaluate((text) => window.kestrova.run(text), line);
}

async function must(page, line) {
  const result = await run(page, line);
  if (!result.ok) throw new Error(`"${line}" failed: ${result.output}`);
  return result.output;
}

async function until(page, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await test()) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function visible(page, target) {
  return (await run(page, `expect-visible "${target}"`)).ok;
}

// Touches an advert's close button once its countdown lets it, until none shows.
async function closeAdverts(page) {
  const close = 'AdvertisingSdkFullScreenAd/CloseButton';
  for (let i = 0; i < 200; ++i) {
    if (!(await sceneRoots(page)).has('AdvertisingSdkFullScreenAd')) return;
    if (await visible(page, close)) await touch(page, close);
    await page.waitForTimeout(200);
  }
  throw new Error('the advert did not close');
}

// A player's touch on the real page, where the driver says the object is.
async function touch(page, target) {
  let where = null;
  await until(page, `"${target}" to show`, async () => (where = await run(page, `where "${target}"`)).ok, 10);
  const [x, y] = where.output.trim().split(/\s+/).map(Number);
  await page.touchscreen.tap(x, y);
}

async function start(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.kestrova, null, { timeout: 30000 });
  await page.evaluate(() => window.kestrova.ready());
  await until(page, 'the main menu', () => visible(page, `${MENU}/PlayButton`), 60);
}

// What the page fetches: every request (the service worker's too) by address, and the bytes of
// the responses so far, as sent and as gzip would send them.
function watchDownloads(context, page) {
  const requested = [];
  const bodies = [];
  context.on('request', (request) => requested.push(request.url()));
  page.on('response', (response) => {
    bodies.push(response.body().then((body) => ({ sent: body.length, gzip: gzipSync(body).length }), () => null));
  });
  return {
    requested: () => requested.slice(),
    bytesSoFar: async () => {
      const sizes = (await Promise.all(bodies.slice())).filter(Boolean);
      return { requests: sizes.length, sent: sizes.reduce((a, b) => a + b.sent, 0), gzip: sizes.reduce((a, b) => a + b.gzip, 0) };
    },
  };
}

const PORTRAIT_FILE = /\/portraits\/[^/]+\.(png|jpe?g)$/;
const CJK_FILE = /\/fonts\/NotoSansCJK-Regular\.ttc$/;

async function printFirstDownload(downloads, language) {
  const { requests, sent, gzip } = await downloads.bytesSoFar();
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  console.log(`web test: before the menu (${language}): ${requests} responses, ${sent} bytes sent (${mb(sent)} MB), ${gzip} bytes as gzip (${mb(gzip)} MB)`);
}

async function tappables(page, root) {
  const tree = (await run(page, root ? `tree "${root}"` : 'tree')).output || '';
  return tree.split('\n').filter((line) => line.startsWith('tap')).map((line) => line.slice(5).split('  ')[0]);
}

async function sceneRoots(page) {
  const tree = (await run(page, 'tree')).output || '';
  return new Set(tree.split('\n').map((line) => line.slice(5).split('/')[0]).filter(Boolean));
}

// The first answer of the question that a touch can reach.
async function firstAnswer(page, paths) {
  for (const candidate of paths.filter((p) => /^GameScene\/GameCanvas\/Board\/.*\/Answer\d$/.test(p))) {
    if ((await run(page, `where "${candidate}"`)).ok) return candidate;
  }
  return null;
}

// Answers every question by touches (the first answer, then OK), closes each round's dialog and
// any advert, until the summary shows.
async function playToSummary(page) {
  const ok = 'GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton';
  let answered = 0;
  for (let round = 0; round < 200; ++round) {
    const roots = await sceneRoots(page);
    if ([...roots].some((root) => root.startsWith('Summary'))) return answered;
    const all = await tappables(page, '');
    const close = all.find((p) => /^AdvertisingSdk(?!Banner).*Close\w*$/.test(p));
    const dialogOk = all.find((p) => /^GameScene\/.*Dialog\/Card\/(Yes|Next)Button$/.test(p));
    const answer = await firstAnswer(page, all);
    if (close) {
      await touch(page, close);
    } else if (dialogOk) {
      if (answered === 1) await shot(page, 'round-over');
      await touch(page, dialogOk);
    } else if (answer && all.includes(ok)) {
      await touch(page, answer);
      await page.waitForTimeout(100);
      await touch(page, ok);
      ++answered;
    }
    await page.waitForTimeout(400);
  }
  await shot(page, 'stuck');
  throw new Error('no summary after 200 rounds: ' + (await tappables(page, '')).join(', ').slice(0, 1500));
}

const LEVEL_ONE = 'CategoryScene/CategoryCanvas/Levels/Row1/LevelButton';
const NO_PORTRAITS_OK = `${MENU}/NoPortraitsDialog/Card/ConfirmButton`;

async function backFromSettings(page, url, step) {
  step("the browser's Back on the settings screen returns to the menu");
  await start(page, url);
  if (!withPortraits) await closeNoPortraitsNotice(page);
  await touch(page, `${MENU}/TopBar/Row/LeadingButton`);
  await until(page, 'the settings', async () => !(await visible(page, `${MENU}/PlayButton`)));
  await shot(page, 'settings');
  await page.goBack();
  await until(page, 'the menu after Back', () => visible(page, `${MENU}/PlayButton`));
  if (!page.url().startsWith(url)) throw new Error(`Back left the page for ${page.url()}`);
  await shot(page, 'back-to-menu');
}

// Without portraits every start says so over the menu; its OK is touched like any control.
async function closeNoPortraitsNotice(page) {
  await until(page, 'the no-portraits notice', () => visible(page, NO_PORTRAITS_OK));
  await touch(page, NO_PORTRAITS_OK);
  await until(page, 'the notice to close', async () => !(await visible(page, NO_PORTRAITS_OK)));
}

// What holds without portraits: the consent is kept across a reload, and Back works.
async function lifeWithoutPortraits(page, url, step) {
  step('skipped: a game by touches, and offline play (no portrait pack staged, no one to ask about)');
  await page.waitForTimeout(1500);  // the store's IndexedDB write after the consent
  step('a reload keeps the consent');
  await start(page, url);
  if (await visible(page, CONSENT_YES)) throw new Error('the consent was asked again after a reload');
  await backFromSettings(page, url, step);
}

// A browser whose language is Japanese: the CJK font is fetched before the menu shows, and the
// menu is drawn in Japanese.
async function japanesePage(browser, url, step) {
  step('with the browser in Japanese, the CJK font is fetched and the menu is in Japanese');
  const context = await browser.newContext({ ...PHONE, locale: 'ja-JP' });
  // The font is held back a while: the menu must wait for it, not show its texts without it.
  let fontLanded = null;
  await context.route(CJK_FILE, async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 2000));
    await route.continue();
  });
  const page = await context.newPage();
  page.on('requestfinished', (request) => { if (CJK_FILE.test(request.url())) fontLanded = fontLanded || Date.now(); });
  const downloads = watchDownloads(context, page);
  try {
    await start(page, url);
    const menuShown = Date.now();
    await printFirstDownload(downloads, 'Japanese');
    if (fontLanded === null || fontLanded > menuShown) {
      throw new Error('the Japanese menu showed before the CJK font was there');
    }
    const play = await must(page, `tree "${MENU}/PlayButton"`);
    if (!/プレイ/.test(play)) throw new Error(`the menu is not in Japanese: ${play.slice(0, 300)}`);
    await shot(page, 'japanese-menu');
  } finally {
    await context.close();
  }
}

async function consentByTouch(page) {
  await until(page, 'the consent dialog', () => visible(page, CONSENT_YES));
  await touch(page, CONSENT_YES);
  await until(page, 'the consent dialog to close', async () => !(await visible(page, CONSENT_YES)));
}

// A first start played by touches up to its first question (45 s at most).
async function toFirstQuestion(page, url) {
  await start(page, url);
  await consentByTouch(page);
  await touch(page, `${MENU}/PlayButton`);
  await until(page, 'the first question', async () => (await firstAnswer(page, await tappables(page, ''))) !== null, 45);
}

// Switched to in the settings, Korean asks for the CJK font; what was drawn before it came (here
// it is held back a while) is drawn again once it is here: the screen then looks as it does
// when opened with the font there already.
async function switchedToKorean(browser, url, step) {
  step('switched to Korean in the settings, the texts are drawn again once the CJK font comes');
  // No service worker: its background caching would bring the font before the page asks.
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  let fontServed = null;
  const served = new Promise((resolve) => { fontServed = resolve; });
  await context.route(CJK_FILE, async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 2500));
    await route.continue();
    fontServed();
  });
  const page = await context.newPage();
  const settings = `${MENU}/TopBar/Row/LeadingButton`;
  const value = 'SettingsScene/SettingsCanvas/LanguageCounter/Value';
  // The settings' rows, above the advert banner (which comes and goes).
  const rows = { clip: { x: 0, y: 80, width: PHONE.viewport.width, height: 640 } };
  try {
    await start(page, url);
    await consentByTouch(page);
    if (!withPortraits) await closeNoPortraitsNotice(page);
    await touch(page, settings);
    for (let i = 0; i < 20 && !/"ko"/.test((await run(page, `tree "${value}"`)).output || ''); ++i) {
      await touch(page, 'SettingsScene/SettingsCanvas/LanguageCounter/PlusButton');
      await page.waitForTimeout(300);
    }
    if (!/"ko"/.test((await run(page, `tree "${value}"`)).output || '')) throw new Error('the counter never showed Korean');
    const waiting = await page.screenshot(rows);
    await served;
    await page.waitForTimeout(1000);
    const arrived = await page.screenshot(rows);
    await shot(page, 'korean-font-arrived');
    // The same screen drawn with the font there from the start: Korean kept, the page reloaded.
    await touch(page, 'SettingsScene/SettingsCanvas/SaveButton');
    await until(page, 'the menu after saving', () => visible(page, `${MENU}/PlayButton`));
    await page.waitForTimeout(1500);  // the store's IndexedDB write
    await start(page, url);
    if (!withPortraits) await closeNoPortraitsNotice(page);
    await touch(page, settings);
    await until(page, 'the settings again', () => visible(page, value));
    await page.waitForTimeout(1000);
    const fresh = await page.screenshot(rows);
    if (!arrived.equals(fresh)) throw new Error('texts drawn before the CJK font came were not drawn again with it');
    if (waiting.equals(arrived)) throw new Error('the font came before the settings were drawn: nothing was waited for');
  } finally {
    await context.close();
  }
}

// Portraits slower to come than the decoders' longest wait: the question still waits for them.
async function portraitsSlow(browser, url, step) {
  step('with every portrait 3 s on its way, the first question shows once its portraits are there');
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  await context.route(PORTRAIT_FILE, async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await route.continue();
  });
  const page = await context.newPage();
  const fetches = [];
  page.on('request', (request) => {
    if (PORTRAIT_FILE.test(request.url())) fetches.push({ request, asked: Date.now(), landed: null });
  });
  page.on('requestfinished', (request) => {
    const fetch = fetches.find((f) => f.request === request);
    if (fetch) fetch.landed = Date.now();
  });
  try {
    await toFirstQuestion(page, url);
    const shown = Date.now();
    // The first question's portraits are asked for together; the next question's only once it
    // shows, which is after the first of them lands when it waits for them.
    const landed = fetches.map((f) => f.landed).filter((time) => time !== null);
    if (landed.length === 0) throw new Error('the first question showed with no portrait there');
    const first = fetches.filter((f) => f.asked < Math.min(...landed));
    const late = first.filter((f) => f.landed === null || f.landed > shown);
    if (late.length > 0) throw new Error(`the first question showed before ${late.length} of its portraits came`);
    await shot(page, 'portraits-waited-for');
  } finally {
    await context.close();
  }
}

// Portraits that cannot be fetched (a 404 for each) are missing ones, as on the desktop: the game
// shows its questions without them, never waits for ever.
async function portraitsNotFetched(browser, url, step) {
  step('with every portrait answered 404, a question still shows');
  const context = await browser.newContext(PHONE);
  await context.route(PORTRAIT_FILE, (route) => route.fulfill({ status: 404, body: 'not here' }));
  const page = await context.newPage();
  try {
    await toFirstQuestion(page, url);
    await shot(page, 'portraits-not-fetched');
  } finally {
    await context.close();
  }
}

// A browser that keeps nothing (private mode): the game plays on and tells the player once.
async function storageRefused(browser, url, step) {
  step('with the browser refusing storage, the menu says the progress cannot be saved');
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    indexedDB.open = () => { throw new DOMException('storage refused', 'SecurityError'); };
  });
  const page = await context.newPage();
  try {
    await start(page, url);
    let tree = '';
    await until(page, 'the storage notice', async () => /StorageDialog/.test(tree = await must(page, 'tree MainMenuScene')));
    if (!/cannot be saved/.test(tree)) throw new Error('the storage notice does not say the progress cannot be saved');
    await shot(page, 'storage-refused');
  } finally {
    await context.close();
  }
}

async function main() {
  const port = await freePort();
  const server = await serve(port);
  const url = `http://127.0.0.1:${port}/index.html`;
  const browser = await chromium.launch({ executablePath: process.env.KESTROVA_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] });
  const step = (name) => console.log(`web test: ${name}`);
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const downloads = watchDownloads(context, page);
  try {
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    page.on('console', (message) => { if (/Preference|Storage|Resources|ERROR/.test(message.text())) console.log(`page: ${message.text()}`); });

    step('the page reaches the main menu, having fetched no portrait and not the CJK font, marking its first frame once (the bench times start-up by it)');
    await start(page, url);
    await printFirstDownload(downloads, 'English');
    const early = downloads.requested().filter((address) => PORTRAIT_FILE.test(address) || CJK_FILE.test(address));
    if (early.length > 0) throw new Error(`fetched before the English menu: ${early.slice(0, 5).join(', ')}`);
    await shot(page, 'menu');
    const marks = await page.evaluate(() => performance.getEntriesByName('kestrova-first-screen').length);
    if (marks !== 1) throw new Error(`the first screen was marked ${marks} times, not once`);

    step('consent is answered by a touch');
    await consentByTouch(page);
    await shot(page, 'consented');

    if (!withPortraits) {
      await lifeWithoutPortraits(page, url, step);
      await storageRefused(browser, url, step);
      await japanesePage(browser, url, step);
      await switchedToKorean(browser, url, step);
      step('all steps held that need no portraits');
      return;
    }

    step('level 1 is played from the level list, each button touched where the driver says it is');
    await touch(page, `${MENU}/LevelsButton`);
    await until(page, 'the level list', () => visible(page, LEVEL_ONE));
    await touch(page, LEVEL_ONE);
    await until(page, 'the game screen', () => visible(page, 'GameScene/GameCanvas/Board'));
    await shot(page, 'game');

    step('a whole level-1 game is answered by touches to the summary');
    const rounds = await playToSummary(page);
    await closeAdverts(page);
    await shot(page, 'summary');

    console.log(`web test: summary after ${rounds} questions`);
    await touch(page, 'SummaryScene/SummaryCanvas/BottomBar/MainMenuButton');
    await until(page, 'the menu after the game', () => visible(page, `${MENU}/PlayButton`));
    const diamonds = (await must(page, `tree "${MENU}"`)).match(/DiamondChip\/Value  "(\d+)"/);
    if (!diamonds || diamonds[1] === '30') throw new Error('the game earned no diamonds');

    step('a reload shows the diamonds and statistics kept');
    await page.waitForTimeout(1500);  // the store's IndexedDB write after the game
    await start(page, url);
    const menuTree = await must(page, `tree "${MENU}"`);
    const kept = menuTree.match(/DiamondChip\/Value  "(\d+)"/);
    if (!kept || kept[1] !== diamonds[1]) {
      throw new Error(`diamonds after reload ${kept && kept[1]}, before ${diamonds[1]}`);
    }
    if (await visible(page, CONSENT_YES)) throw new Error('the consent was asked again after a reload');
    await touch(page, `${MENU}/StatisticsButton`);
    await until(page, 'the statistics', async () => (await sceneRoots(page)).has('StatisticsScene'));
    const statistics = await must(page, 'tree StatisticsScene');
    if (!/"[1-9]\d*"/.test(statistics)) throw new Error('the statistics show no game played after a reload');
    await shot(page, 'statistics-after-reload');

    step('offline, a reload still starts the game and plays a question');
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    // The portraits are cached in the background after the first touch: every question plays.
    await until(page, 'the portraits cached for offline play', () => page.evaluate(() => window.kestrovaOfflineReady === true), 120);
    await context.setOffline(true);
    await start(page, url);
    await touch(page, `${MENU}/PlayButton`);
    let answer = null;
    await until(page, 'a question offline', async () => (answer = await firstAnswer(page, await tappables(page, ''))));
    await touch(page, answer);
    await touch(page, 'GameScene/GameCanvas/BottomBar/AnswerPulse/AnswerButton');
    await page.waitForTimeout(500);
    await shot(page, 'offline-question');
    await context.setOffline(false);

    await backFromSettings(page, url, step);
    await storageRefused(browser, url, step);
    await japanesePage(browser, url, step);
    await switchedToKorean(browser, url, step);
    await portraitsSlow(browser, url, step);
    await portraitsNotFetched(browser, url, step);
    step('all steps held');
  } catch (error) {
    await shot(page, 'failed').catch(() => {});
    throw error;
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((error) => {
  console.error(`web test: FAILED: ${error.message}`);
  process.exit(1);
});
