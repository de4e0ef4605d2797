// Plays the web build's first run in headless Chromium, by touches, at a
// phone's shape: the privacy panel, the consent question, Play, up to the
// accident. No error may reach the page's console on the way. Then it
// takes a screenshot, reloads the page and checks that the consent answer
// was kept in the browser's storage.
//
//   node tests/browser/first_run.js PAGE_DIR SCREENSHOT.png
//
// It serves PAGE_DIR (build/web) itself on 127.0.0.1 and prints one closing
// line: "browser: passed ..." or "browser: FAILED ...", exit 0 or 1.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pageDir, screenshotFile] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
// A phone held sideways (CSS pixels), the way the game is played.
const viewport = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
// Where the first run's buttons are at that shape, as fractions of the page.
const buttons = {
  OkButton: { x: 0.499, y: 0.695 },      // the privacy panel's OK
  AcceptButton: { x: 0.427, y: 0.682 },  // yes to the consent question
  PlayButton: { x: 0.28, y: 0.764 },
};
// Long limits: a loaded machine draws slowly with software WebGL.
const kLoadSeconds = 120;
const kStepSeconds = 60;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

class Failure extends Error {}

async function main() {
  if (!pageDir || !screenshotFile) throw new Failure('usage: node first_run.js PAGE_DIR SCREENSHOT.png');
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) throw new Failure(`no page in ${pageDir} (bash tools/web.sh --build-only)`);
  const server = await serve(path.resolve(pageDir));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'carmakeover-browser-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
  const errors = [];
  const lines = [];
  try {
    const page = await browser.newPage();
    // The page runs with the game's trace on the console (one JSON line an event).
    page.on('console', (message) => {
      const text = message.text();
      lines.push(text);
      if (message.type() === 'error' || text.includes('"level":"error"')) errors.push(text);
    });
    page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
    await page.setViewport(viewport);

    // Waits for a line of the game's log that matches PATTERN.
    const waitForLine = async (pattern, what, seconds = kStepSeconds) => {
      const deadline = Date.now() + seconds * 1000;
      while (!lines.some((l) => pattern.test(l))) {
        if (errors.length > 0) throw new Failure(`an error in the page's console while waiting for ${what}: ${errors[0]}`);
        if (Date.now() > deadline) throw new Failure(`no ${what} within ${seconds} s (last line: ${lines[lines.length - 1]})`);
        await new Promise((r) => setTimeout(r, 100));
      }
    };
    // Game time, in frames the game has run (a slow machine runs fewer a second).
    const waitFrames = async (count) => {
      const start = await page.evaluate(() => Module.framesRun);
      await page.waitForFunction((n) => Module.framesRun >= n,
                                 { timeout: kStepSeconds * 1000, polling: 50 }, start + count);
    };
    const tap = async (name) => {
      const at = buttons[name];
      await page.touchscreen.tap(Math.round(at.x * viewport.width), Math.round(at.y * viewport.height));
      await waitFrames(30);
    };
    const load = async () => {
      lines.length = 0;
      await page.goto(url + '?trace', { waitUntil: 'load', timeout: kLoadSeconds * 1000 });
      await page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameAt !== undefined,
                                 { timeout: kLoadSeconds * 1000, polling: 50 });
    };

    await load();
    const firstFrame = await page.evaluate(() => Module.firstFrameAt);
    await waitForLine(/"kind":"scene","name":"Main Menu"/, 'main menu');
    await waitFrames(180);
    await tap('OkButton');
    await tap('AcceptButton');
    await waitForLine(/"key":"ConsentSet","kind":"prefs".*"value":1/, 'consent answer');
    // The answer is in the browser's storage before the game goes on.
    await page.waitForFunction(() => !Module.storingFiles() && Module.storedCopies > 0,
                               { timeout: kStepSeconds * 1000, polling: 50 });
    await tap('PlayButton');
    await waitForLine(/"index":2,"kind":"scene","name":"Accident Scene"/, 'accident scene');
    await waitFrames(90);
    if (errors.length > 0) throw new Failure(`an error in the page's console: ${errors[0]}`);
    const median = await page.evaluate(() => {
      const middle = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
      return { game: middle(Module.frameMilliseconds), interval: middle(Module.frameIntervals) };
    });
    await page.screenshot({ path: screenshotFile });

    // A reload starts the game afresh from the browser's storage: the answer is there.
    await load();
    const stored = await page.evaluate(() => {
      const found = {};
      for (const name of Module.FS.readdir('/data')) {
        const file = '/data/' + name;
        if (Module.FS.isFile(Module.FS.stat(file).mode)) found[name] = Module.FS.readFile(file, { encoding: 'utf8' });
      }
      return found;
    });
    const kept = Object.values(stored).some((text) => /"?ConsentSet"?\s*[:=]\s*1/.test(text));
    if (!kept) throw new Failure(`the consent answer was not kept over a reload (stored: ${JSON.stringify(Object.keys(stored))})`);
    if (errors.length > 0) throw new Failure(`an error in the page's console after the reload: ${errors[0]}`);
    return { firstFrame, median };
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  ({ firstFrame, median }) => {
    console.log(`browser: passed (first run to the accident by touches, consent kept over a reload; ` +
                `first frame ${Math.round(firstFrame)} ms after the page's start; the last 600 frames: ` +
                `median ${median.game.toFixed(1)} ms in the game, ${median.interval.toFixed(1)} ms apart)`);
  },
  (error) => {
    console.log(`browser: FAILED (${error instanceof Failure ? error.message : error.stack})`);
    process.exit(1);
  });
