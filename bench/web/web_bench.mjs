// The web build's rows of scripts/bench.sh, measured side by side with the floor page in one
// run, in Debian's Chromium through Playwright, in phone emulation with 4x CPU throttling and a
// 9 Mbit/s, 40 ms network (DevTools protocol emulation), both sites served with gzip:
//   node bench/web/web_bench.mjs GAME_SITE FLOOR_SITE TO_GAME_SCRIPT RATIOS LIBRARIES ROWS
// RATIOS is the desktop ratios program (its --phone-frame is the desktop side of the frame),
// LIBRARIES the output of wasm_libraries.py; writes the rows, tab-separated, to ROWS, and a
// screenshot of the measured game screen beside it.
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { serveGzip } from './gzip_server.mjs';

const require = createRequire(path.join(process.env.KESTROVA_WEB_NODE || '.', 'node_modules', '.keep'));
const { chromium } = require('playwright-core');

const [gameSite, floorSite, toGameScript, ratios, librariesFile, rowsFile] = process.argv.slice(2);
// The program's performance mark at the end of the first frame that shows its first screen.
const MARK = 'kestrova-first-screen';
const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const CPU_SLOWDOWN = 4;
const NETWORK = { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: -1 };
const CONDITIONS = '4x CPU, 9 Mbit/s, 40 ms';
// Times are the best of these runs (the machine is shared); each run visits the floor three times.
const RUNS = Number(process.env.KESTROVA_WEB_BENCH_RUNS || 3);
const FLOOR_RUNS_EACH = 3;
const FRAME_RUNS = 200;
const LOAD_TIMEOUT = 300000;
const MB = 1024 * 1024;

const say = (text) => console.error(`web bench: ${text}`);
const sum = (entries) => entries.reduce((total, entry) => total + entry.bytes, 0);
const fixed = (value) => value.toFixed(2);

async function emulate(context, page, cpu) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', NETWORK);
  return cdp;
}

// A navigation to the mark: its time from the navigation, and the responses asked for before it.
async function visit(context, server, console) {
  const page = await context.newPage();
  page.on('pageerror', (error) => say(`page error: ${error.message}`));
  if (console) page.on('console', (message) => console.push(message.text()));
  const cdp = await emulate(context, page, CPU_SLOWDOWN);
  const from = server.log.length;
  await page.goto(server.url, { waitUntil: 'commit', timeout: LOAD_TIMEOUT });
  await page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, MARK,
    { timeout: LOAD_TIMEOUT, polling: 50 });
  const shown = await page.evaluate((mark) => {
    const entry = performance.getEntriesByName(mark)[0];
    return { ms: entry.startTime, at: performance.timeOrigin + entry.startTime };
  }, MARK);
  const asked = server.log.slice(from).filter((entry) => entry.time <= shown.at);
  const seen = new Set();
  const twice = asked.filter((entry) => seen.has(entry.path) || !seen.add(entry.path));
  return { page, cdp, ms: shown.ms, bytes: sum(asked), twiceBytes: sum(twice), requests: asked.length, asked };
}

// A first visit in a fresh profile, then, once the service worker holds the site, a repeat.
async function firstAndRepeat(browser, server, locale, console) {
  const context = await browser.newContext({ ...PHONE, locale });
  const first = await visit(context, server, console);
  await first.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await first.page.close();
  const repeat = await visit(context, server, console);
  return { context, first, repeat };
}

async function runLine(page, line) {
  return page.evaluate((text) => window.kestrova.run(text), line);
}

// The script's lines, each tried again until it holds, as the desktop side does.
async function toGameScreen(page) {
  const lines = readFileSync(toGameScript, 'utf8').split('\n').filter((line) => line && !line.startsWith('#'));
  for (const line of lines) {
    const end = Date.now() + 60000;
    let result = await runLine(page, line);
    while (!result.ok && Date.now() < end) {
      await page.waitForTimeout(200);
      result = await runLine(page, line);
    }
    if (!result.ok) throw new Error(`"${line}" never held: ${result.output}`);
  }
  await page.waitForTimeout(2000);  // fades and the first layouts done
}

// The mean of FRAME_RUNS frames stepped by the driver, each to the end of its drawing (the GL
// work included): the frames' costs have two humps, some nearly free and some not, so neither
// the best one nor the median says what frames cost.
async function meanFrame(page) {
  return page.evaluate((runs) => {
    const canvas = window.Module.canvas;
    const gl = canvas.getContext('webgl2') || canvas.getContext('webgl');
    const start = performance.now();
    for (let run = 0; run < runs; ++run) {
      const answer = window.Module.ccall('kestrova_run_line', 'string', ['string'], ['step']);
      if (gl) gl.finish();
      if (!JSON.parse(answer).ok) return -1;
    }
    return (performance.now() - start) / runs;
  }, FRAME_RUNS);
}

function desktopFrame(width, height) {
  try {
    const output = execFileSync(ratios, ['--phone-frame', `${width}x${height}`, toGameScript], { encoding: 'utf8' });
    return Number(/frame (\S+)/.exec(output)[1]);
  } catch (error) {
    say(`the desktop frame was not measured: ${error.message}`);
    return -1;
  }
}

// What the English first visit asked for before its first menu frame, a row a file, largest first.
function fileRows(visit) {
  const files = new Map();
  for (const entry of visit.asked) {
    const file = files.get(entry.path) || { bytes: 0, times: 0 };
    file.bytes += entry.bytes;
    file.times += 1;
    files.set(entry.path, file);
  }
  return [...files].sort((a, b) => b[1].bytes - a[1].bytes).map(([name, file]) =>
    [`web: bytes to first menu frame, ${name}`, file.bytes / 1024, -1, 'KB', 0,
      `gzip; asked ${file.times === 1 ? 'once' : `${file.times} times`}`]);
}

// The sizes come from the game linked once more with a symbol map: said when that one's .wasm is
// not the size of the site's.
function libraryRows() {
  const lines = readFileSync(librariesFile, 'utf8').trim().split('\n').map((line) => line.split('\t'));
  const site = statSync(path.join(gameSite, 'kestrova.wasm')).size;
  return lines.map(([name, packed, raw]) => {
    const whole = name === 'whole';
    const unlike = whole && Number(raw) !== site ? `; the site's is ${site} bytes` : '';
    return [whole ? 'web: .wasm gzip, whole file' : `web: .wasm gzip, ${name}`,
      Number(packed) / 1024, -1, 'KB', 0, `${(Number(raw) / 1024).toFixed(0)} KB raw${unlike}`];
  });
}

async function main() {
  const game = await serveGzip(gameSite);
  const floor = await serveGzip(floorSite);
  const browser = await chromium.launch({ executablePath: process.env.KESTROVA_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox'] });
  const best = { game: [], floor: [] };
  const gameConsole = [];
  let last = null;
  try {
    for (let run = 1; run <= RUNS; ++run) {
      // The floor's times are short, so the machine's noise weighs more in them: more runs.
      let floorVisits = null;
      for (let again = 0; again < FLOOR_RUNS_EACH; ++again) {
        const visits = await firstAndRepeat(browser, floor, 'en-US', null);
        await visits.context.close();
        best.floor.push(visits);
        floorVisits = visits;
      }
      if (last) await last.context.close();
      last = await firstAndRepeat(browser, game, 'en-US', gameConsole);
      best.game.push(last);
      for (const [name, visits] of [['floor', floorVisits], ['game', last]]) {
        say(`run ${run}, ${name}: first ${fixed(visits.first.ms)} ms, ${fixed(visits.first.bytes / MB)} MB; ` +
          `repeat ${fixed(visits.repeat.ms)} ms, ${fixed(visits.repeat.bytes / MB)} MB`);
      }
    }
    const japanese = await firstAndRepeat(browser, game, 'ja-JP', null);
    const menu = (await runLine(japanese.repeat.page, 'tree MainMenuScene')).output || '';
    const inJapanese = /[\u3040-\u30ff\u4e00-\u9fff]/.test(menu);
    await japanese.context.close();

    await toGameScreen(last.repeat.page);
    const shot = path.join(path.dirname(rowsFile), 'game-frame.png');
    await last.repeat.page.screenshot({ path: shot });
    say(`the measured frame's screen: ${shot}`);
    const size = await last.repeat.page.evaluate(() => [window.Module.canvas.width, window.Module.canvas.height]);
    const slowed = await meanFrame(last.repeat.page);
    await last.repeat.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const unslowed = await meanFrame(last.repeat.page);
    await last.context.close();
    const desktop = desktopFrame(size[0], size[1]);
    const renderer = (gameConsole.find((line) => /window renderer/.test(line)) || '').replace(/.*renderer '([^']*)'.*/, '$1');

    const fastest = (visits, which) => Math.min(...visits.map((v) => v[which].ms));
    const english = best.game[best.game.length - 1].first;
    const floorFirst = best.floor[best.floor.length - 1].first;
    const japaneseBytes = japanese.first.bytes;
    const rows = [
      ['web: bytes to first menu frame, English', english.bytes / MB, -1, 'MB', 3,
        `gzip; ${english.requests} responses; ${fixed(english.twiceBytes / MB)} MB asked twice; floor page ${fixed(floorFirst.bytes / MB)} MB`],
      ['web: bytes to first menu frame, Japanese over', Math.max(0, japaneseBytes - english.bytes) / MB, -1, 'MB', 2,
        `Japanese ${fixed(japaneseBytes / MB)} MB${inJapanese ? '' : '; the menu did NOT show Japanese'}`],
      ['web: first visit to first menu frame', fastest(best.game, 'first'), fastest(best.floor, 'first'), 'ms', 1.5,
        `${CONDITIONS}; best of ${RUNS}, floor of ${RUNS * FLOOR_RUNS_EACH}`],
      ['web: repeat visit (service worker)', fastest(best.game, 'repeat'), fastest(best.floor, 'repeat'), 'ms', 1.5,
        `${CONDITIONS}; repeat asks ${fixed(best.game[0].repeat.bytes / 1024)} KB`],
      [`web: frame, game screen ${size[0]}x${size[1]}, 4x CPU`, slowed, desktop, 'ms', 0,
        `means of ${FRAME_RUNS}; floor: desktop build, headless software renderer; browser '${renderer}'`],
      [`web: frame, game screen ${size[0]}x${size[1]}, 1x CPU`, unslowed, desktop, 'ms', 0, 'the same without CPU throttling'],
      ...fileRows(english),
      ...libraryRows(),
    ];
    writeFileSync(rowsFile, rows.map((row) => row.join('\t')).join('\n') + '\n');
  } finally {
    await browser.close();
    game.close();
    floor.close();
  }
}

main().catch((error) => {
  say(`FAILED: ${error.message}`);
  process.exit(1);
});
