// Plays the web build in headless Chromium, by touches, at a phone's shape,
// the way a parent and a child would, with no error reaching the page's
// console on the way:
// - the first run: the privacy panel, the consent question, Play, up to the
//   accident (a screenshot there); the page's sound starts on the first
//   touch and not before, and the game's sound reaches the page's output;
// - the browser's back button opens the exit question (and closes it);
// - the full-screen button puts the page in full screen, the game filling it;
// - the rate-us card on the menu's third start, only while the browser is
//   online (the page follows the browser going offline and online); its
//   rate button opens the grown-ups' gate, which the test passes as a
//   grown-up does, and only then the store link;
// - a reload starts afresh from the browser's storage: the consent answer
//   and the rating are kept, and the card does not come again;
// - the site holds the game's files only, each large one also compressed,
//   and the server sends them compressed (WebAssembly as application/wasm);
//   the loading bar shows, part-filled, before the first frame;
// - the page is installable (the browser's own check), landscape and full
//   screen; the service worker keeps the files: with the network off a reload
//   plays to the accident; a new build replaces them whole, once the old
//   build's page is closed;
// - at a phone's density (ratio 3) the game draws at the capped size
//   (ratio 2), follows a change of density, and held upright it shows the
//   turning phone and waits.
//
//   node tests/browser/first_run.js PAGE_DIR SCREENSHOT.png
//
// It serves PAGE_DIR (build/web-site) with tools/web_server.py and prints one closing
// line: "browser: passed ..." or "browser: FAILED ...", exit 0 or 1.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const [pageDir, screenshotFile] = process.argv.slice(2);
const { viewport, buttons, serve, launch } = require('./phone');
// The grown-ups' gate's keypad: 1 to 5 on the top row, 6 to 9 and 0 below.
const gateKeyColumns = [0.354, 0.428, 0.5, 0.572, 0.646];
const gateKeyRows = [0.559, 0.718];
// Long limits: a loaded machine draws slowly with software WebGL.
const kLoadSeconds = 300;
const kStepSeconds = 120;
// Game frames from a menu start to past the rate-us card's question (3 s) and its fade.
const kCardFrames = 300;

// The site's files, and nothing else (tools/web_site.py makes the folder).
const siteFiles = ['icon-192.png', 'icon-512.png', 'icon.svg', 'index.data', 'index.html', 'index.js', 'index.wasm',
                   'manifest.webmanifest', 'sw.js'];
const compressedFiles = ['icon.svg', 'index.data', 'index.html', 'index.js', 'index.wasm', 'sw.js'];

class Failure extends Error {}

// The grown-ups' gate's task read as a grown-up reads it: three numbers in
// words ("Tap fifty-two, ten, forty-six") or three products ("Tap eight
// times seven, then six times eight, then four times eight"), as six digits.
const ones = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
const teens = ['ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
function answerGateTask(task) {
  const number = (words) => {
    const product = /^(\w+) times (\w+)$/.exec(words);
    if (product) return ones.indexOf(product[1]) * ones.indexOf(product[2]);
    if (teens.includes(words)) return 10 + teens.indexOf(words);
    const [ten, one] = words.split('-');
    if (tens.indexOf(ten) < 2 || (one !== undefined && ones.indexOf(one) < 1)) return NaN;
    return tens.indexOf(ten) * 10 + (one === undefined ? 0 : ones.indexOf(one));
  };
  const numbers = task.replace(/^Tap /, '').split(/, then |, /).map(number);
  if (numbers.length !== 3 || !numbers.every((n) => n >= 10 && n <= 99)) throw new Failure(`cannot read the gate's task "${task}"`);
  return numbers.join('');
}

async function main() {
  if (!pageDir || !screenshotFile) throw new Failure('usage: node first_run.js PAGE_DIR SCREENSHOT.png');
  if (!fs.existsSync(path.join(pageDir, 'index.html'))) throw new Failure(`no page in ${pageDir} (bash tools/web.sh --build-only)`);
  const listed = fs.readdirSync(pageDir).filter((name) => !/\.(br|gz)$/.test(name)).sort();
  if (JSON.stringify(listed) !== JSON.stringify(siteFiles)) throw new Failure(`the site holds ${listed.join(', ')}, not only the game's files`);
  for (const name of compressedFiles) {
    for (const suffix of ['.br', '.gz']) {
      if (!fs.existsSync(path.join(pageDir, name + suffix))) throw new Failure(`the site has no ${name}${suffix}`);
    }
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'carmakeover-browser-'));
  // A copy is served: the test puts a new build in its place.
  const site = path.join(profile, 'site');
  fs.cpSync(pageDir, site, { recursive: true });
  const { server, url } = await serve(site);
  const browser = await launch(profile);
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
    // What the page fetched: name, encoding asked and sent, type, and whether the service worker answered.
    const fetched = [];
    page.on('response', (response) => {
      fetched.push({ name: new URL(response.url()).pathname.slice(1), status: response.status(),
                     asked: response.request().headers()['accept-encoding'] || '', headers: response.headers(),
                     kept: response.fromServiceWorker() });
    });
    await page.setViewport(viewport);
    // The page's values are read through the browser's protocol as a
    // bystander: unlike page.evaluate, that is not a user's gesture, which
    // would let the page's sound start before the first touch.
    const protocol = await page.createCDPSession();
    const read = async (expression) => {
      const answer = await protocol.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
      if (answer.exceptionDetails) throw new Failure(`${expression}: ${answer.exceptionDetails.exception?.description || answer.exceptionDetails.text}`);
      return answer.result.value;
    };
    const checkErrors = (what) => {
      if (errors.length > 0) throw new Failure(`an error in the page's console ${what}: ${errors[0]}`);
    };
    // Waits until EXPRESSION is true in the page.
    const until = async (expression, what, seconds = kStepSeconds) => {
      const deadline = Date.now() + seconds * 1000;
      while (!(await read(expression))) {
        checkErrors(`while waiting for ${what}`);
        if (Date.now() > deadline) throw new Failure(`no ${what} within ${seconds} s (last line: ${lines[lines.length - 1]})`);
        await new Promise((r) => setTimeout(r, 100));
      }
    };
    // The index of the COUNT-th line (since the page's load) that matches PATTERN, once there is one.
    const nthLine = (pattern, count) => {
      let seen = 0;
      return lines.findIndex((l) => pattern.test(l) && ++seen === count);
    };
    const count = (pattern, from = 0) => lines.slice(from).filter((l) => pattern.test(l)).length;
    const waitForLine = async (pattern, what, nth = 1) => {
      const deadline = Date.now() + kStepSeconds * 1000;
      while (nthLine(pattern, nth) < 0) {
        checkErrors(`while waiting for ${what}`);
        if (Date.now() > deadline) throw new Failure(`no ${what} within ${kStepSeconds} s (last line: ${lines[lines.length - 1]})`);
        await new Promise((r) => setTimeout(r, 100));
      }
      return nthLine(pattern, nth);
    };
    // The NTH opening of the grown-ups' gate (after WHAT), passed as a grown-up
    // does: its task read from the trace and typed on its keypad.
    const passGate = async (nth, what, beforeTyping = () => {}) => {
      const opened = await waitForLine(/"kind":"gate","op":"open"/, `grown-ups' gate after ${what}`, nth);
      beforeTyping();
      const task = JSON.parse(lines[opened]).task;
      const answer = answerGateTask(task);
      for (const [i, digit] of [...answer].entries()) {
        const key = (Number(digit) + 9) % 10;  // 1 is the first key, 0 the last
        await tapAt(gateKeyColumns[key % 5], gateKeyRows[Math.floor(key / 5)], i + 1 < answer.length ? 10 : 0);
      }
      await waitForLine(/"kind":"gate","op":"pass"/, `gate passed with "${task}"`, nth);
    };
    // Game time, in frames the game has run (a slow machine runs fewer a second).
    const waitFrames = async (frames) => {
      const start = await read('Module.framesRun');
      await until(`Module.framesRun >= ${start + frames}`, `${frames} frames`);
    };
    const tapAt = async (x, y, frames = 30) => {
      await page.touchscreen.tap(Math.round(x * viewport.width), Math.round(y * viewport.height));
      await waitFrames(frames);
    };
    const tap = (name) => tapAt(buttons[name].x, buttons[name].y);
    // Taps NAME until a line matching PATTERN follows (a button shows once its scene's opening is over).
    const tapUntil = async (name, pattern, what) => {
      const before = count(pattern);
      for (let tries = 0; tries < 20; ++tries) {
        await tap(name);
        if (count(pattern) > before) return;
        await waitFrames(30);
      }
      throw new Failure(`tapping ${name} brought no ${what}`);
    };
    const menuStart = /"kind":"scene","name":"Main Menu"/;
    const paused = /"kind":"timescale".*"value":0\b/;
    // From the main menu or a stage, through the settings' home button, to
    // the next start of the main menu; the index of its scene line.
    const goHome = async () => {
      const starts = count(menuStart);
      await tapUntil('SettingsButton', paused, 'settings panel');
      await tap('HomeButton');
      return waitForLine(menuStart, 'main menu again', starts + 1);
    };
    // Whether the rate-us card has shown since the menu's start at line FROM
    // (on the menu nothing else pauses the game while no one touches it).
    const cardAfter = async (from) => {
      await waitFrames(kCardFrames);
      return count(paused, from) > 0;
    };
    const load = async () => {
      lines.length = 0;
      await page.goto(url + '?trace', { waitUntil: 'load', timeout: kLoadSeconds * 1000 });
      await until("typeof Module !== 'undefined' && Module.firstFrameAt !== undefined", 'first frame', kLoadSeconds);
    };
    // Every stored file, name to text.
    const storedFiles = () => read(`(() => {
      const found = {};
      for (const name of Module.FS.readdir('/data')) {
        const file = '/data/' + name;
        if (Module.FS.isFile(Module.FS.stat(file).mode)) found[name] = Module.FS.readFile(file, { encoding: 'utf8' });
      }
      return found;
    })()`);
    const storedKey = (files, key) => Object.values(files).some((text) => new RegExp(`"?${key}"?\\s*[:=]\\s*1`).test(text));

    await load();
    const firstFrame = await read('Module.firstFrameAt');
    // The game's large files came compressed, as the browser asked, WebAssembly as such.
    for (const name of ['index.js', 'index.wasm', 'index.data']) {
      const got = fetched.find((f) => f.name === name);
      if (!got) throw new Failure(`the page did not fetch ${name}`);
      const coding = got.headers['content-encoding'];
      if (!coding || !got.asked.split(/\s*,\s*/).includes(coding)) throw new Failure(`${name} came as "${coding}" for "${got.asked}"`);
    }
    const wasmType = fetched.find((f) => f.name === 'index.wasm').headers['content-type'];
    if (wasmType !== 'application/wasm') throw new Failure(`index.wasm came as ${wasmType}`);
    // The loading bar showed, part-filled, before the first frame, and went with it.
    const loading = await read(`({ steps: Module.loadingSteps, shown: getComputedStyle(document.getElementById('loading')).display })`);
    const partway = loading.steps.filter(([at, fraction]) => fraction > 0 && fraction < 1 && at < firstFrame);
    if (partway.length < 2) throw new Failure(`the loading bar showed ${partway.length} steps between empty and full before the first frame`);
    if (loading.steps[loading.steps.length - 1][1] !== 1) throw new Failure('the loading bar did not fill');
    if (loading.shown !== 'none') throw new Failure('the loading screen stayed over the first frame');
    const lastByte = loading.steps[loading.steps.length - 1][0];
    await waitForLine(menuStart, 'main menu');
    await waitFrames(180);

    // Sound: none until the first touch, which opens it, running at once;
    // the game's output is watched where the page hands it to the browser
    // (SDL's audio callback).
    const before = await read("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
    if (before !== 'none') throw new Failure(`before the first touch the page's sound is "${before}", not unopened`);
    await tap('OkButton');
    await until("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'", 'sound after the first touch');
    const hooked = await read(`(() => {
      const sdl = Module.SDL2;
      if (!sdl.audio || !sdl.audio.scriptProcessorNode) return false;
      const node = sdl.audio.scriptProcessorNode;
      const fill = node.onaudioprocess;
      window.soundBlocks = 0;
      window.loudestSample = 0;
      node.onaudioprocess = (event) => {
        fill(event);
        ++soundBlocks;
        for (let c = 0; c < event.outputBuffer.numberOfChannels; ++c) {
          for (const sample of event.outputBuffer.getChannelData(c)) loudestSample = Math.max(loudestSample, Math.abs(sample));
        }
      };
      return true;
    })()`);
    if (!hooked) throw new Failure('the sound runs with no output node');
    // The consent question waits behind the grown-ups' gate (which holds the
    // game's sound while it is up, so the sound is listened for after it).
    await passGate(1, 'the consent question');
    await tap('PersonalisedAdsButton');
    await waitForLine(/"key":"ConsentSet","kind":"prefs".*"value":1/, 'consent answer');
    await until('soundBlocks > 0 && loudestSample > 0.01', "game's sound in the page's output");
    // The answer is in the browser's storage before the game goes on.
    await until('!Module.storingFiles() && Module.storedCopies > 0', "the consent answer's copy in the browser");

    // The browser's back button is the game's back key: the exit question, then "stay".
    const exitQuestion = /"text":"Exit Button Pressed"/;
    await page.goBack();
    await waitForLine(exitQuestion, 'exit question after the back button');
    const clicks = count(/"kind":"audio","name":"Click","op":"play"/);
    await page.goBack();
    await waitFrames(30);
    if (count(/"kind":"audio","name":"Click","op":"play"/) <= clicks) throw new Failure('a second back button did not answer the exit question');

    // Full screen, the game filling it, and back.
    await page.tap('#fullscreen');
    await until('document.fullscreenElement === document.documentElement', 'full screen after its button');
    await until("getComputedStyle(document.getElementById('fullscreen')).display === 'none'", 'the full-screen button gone in full screen');
    await until(`(() => {
      const box = Module.canvas.getBoundingClientRect();
      return box.left === 0 && box.top === 0 && box.width === innerWidth && box.height === innerHeight &&
             innerWidth === screen.width && innerHeight === screen.height &&
             Module.canvas.width === Math.round(innerWidth * devicePixelRatio) &&
             Module.canvas.height === Math.round(innerHeight * devicePixelRatio);
    })()`, 'game filling the full screen');
    await read('document.exitFullscreen()');
    await until('document.fullscreenElement === null', 'window again after full screen');

    await tapUntil('PlayButton', /"kind":"scene","name":"Loading Scene"/, 'loading screen');
    await waitForLine(/"index":2,"kind":"scene","name":"Accident Scene"/, 'accident scene');
    await waitFrames(90);
    checkErrors('on the first run');
    const median = await read(`(() => {
      const middle = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
      return { game: middle(Module.frameMilliseconds), interval: middle(Module.frameIntervals) };
    })()`);
    await page.screenshot({ path: screenshotFile });

    // The rate-us card asks on the menu's third start, only while online:
    // offline it waits for the next start.
    await goHome();  // the second start
    await page.setOfflineMode(true);
    await until('navigator.onLine === false', 'offline browser');
    const offlineStart = await goHome();
    if (await cardAfter(offlineStart)) throw new Failure('the rate-us card showed while the browser was offline');
    await page.setOfflineMode(false);
    await until('navigator.onLine === true', 'online browser');
    const onlineStart = await goHome();
    if (!(await cardAfter(onlineStart))) throw new Failure('no rate-us card on the menu start after going online');
    // Its rate button opens the gate first; the store link only once a grown-up has passed it.
    await tap('RateNowButton');
    // (The gate's last key opens the store in a new tab, in front of the game's.)
    await passGate(2, 'the rate button', () => {
      if (count(/"kind":"url"/) > 0) throw new Failure('a link opened before the gate was passed');
    });
    await waitForLine(/"key":"IsWeRated","kind":"prefs".*"value":1/, 'rating stored');
    await waitForLine(/"kind":"url".*play\.google\.com/, 'store link');
    // Back from the store's tab to the game's.
    for (const other of await browser.pages()) {
      if (other !== page) await other.close();
    }
    await page.bringToFront();
    await waitFrames(30);
    // Every write starts a copy to the browser's storage; this one is done.
    await until('!Module.storingFiles()', "the rating's copy in the browser");
    checkErrors('on the way to the rating');

    // A reload starts the game afresh from the browser's storage: the
    // answers are there, and the menu's third start asks nothing.
    await load();
    const stored = await storedFiles();
    if (!storedKey(stored, 'ConsentSet')) throw new Failure(`the consent answer was not kept over a reload (stored: ${JSON.stringify(Object.keys(stored))})`);
    if (!storedKey(stored, 'IsWeRated')) throw new Failure(`the rating was not kept over a reload (stored: ${JSON.stringify(Object.keys(stored))})`);
    await waitForLine(menuStart, 'main menu after the reload');
    await goHome();
    const thirdStart = await goHome();
    if (await cardAfter(thirdStart)) throw new Failure('the rate-us card came again after the rating');
    checkErrors('after the reload');

    // The game's files are kept, for this build: with the network off, a
    // reload plays to the accident, every file from the service worker.
    await until("navigator.serviceWorker.controller !== null", 'the service worker keeping the page');
    // Installable: the browser finds nothing missing, and the manifest asks for landscape in full screen.
    const { installabilityErrors } = await protocol.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length > 0) throw new Failure(`the page is not installable: ${JSON.stringify(installabilityErrors)}`);
    const manifest = await protocol.send('Page.getAppManifest');
    if (manifest.errors.length > 0) throw new Failure(`the manifest has faults: ${JSON.stringify(manifest.errors)}`);
    const asked = JSON.parse(manifest.data);
    if (asked.display !== 'fullscreen' || asked.orientation !== 'landscape') throw new Failure(`the manifest asks for ${asked.display}, ${asked.orientation}`);
    const caches = await read('caches.keys()');
    if (JSON.stringify(caches) !== JSON.stringify([`carmakeover-${await read('Module.version')}`])) throw new Failure(`the kept files are in ${JSON.stringify(caches)}, not this build's one cache`);
    await page.setOfflineMode(true);
    await until('navigator.onLine === false', 'offline browser');
    fetched.length = 0;
    await load();
    const notKept = fetched.filter((f) => !f.kept).map((f) => f.name);
    if (notKept.length > 0) throw new Failure(`offline, ${notKept.join(', ')} did not come from the kept files`);
    await waitForLine(menuStart, 'main menu offline');
    await tapUntil('PlayButton', /"kind":"scene","name":"Loading Scene"/, 'loading screen offline');
    await waitForLine(/"index":2,"kind":"scene","name":"Accident Scene"/, 'accident scene offline');
    checkErrors('offline');
    await page.setOfflineMode(false);

    const dense = await densePage(browser, url, path.join(path.dirname(screenshotFile), 'upright.png'));
    await update(browser, page, site, await read('Module.version'));
    return { firstFrame, lastByte, median, dense };
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// A new build on the site: the next visit still plays the kept build and
// fetches the new one; once the old build's page is closed, a visit plays
// the new build, and only its files are kept.
async function update(browser, oldPage, site, version) {
  const next = version.split('').reverse().join('');
  for (const name of ['index.html', 'sw.js']) {
    const file = path.join(site, name);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split(version).join(next));
    for (const suffix of ['.br', '.gz']) fs.rmSync(file + suffix);
  }
  // SECONDS: a page's load and first frame get a load's time, any other step a step's.
  const waiting = async (page, expression, what, seconds = kStepSeconds) => {
    try {
      await page.waitForFunction(expression, { timeout: seconds * 1000, polling: 100 });
    } catch (error) {
      // Where the page stood, to tell a page that never loaded from one that never drew.
      const stood = await page.evaluate(() => JSON.stringify({
        visibility: document.visibilityState, version: typeof Module === 'undefined' ? null : Module.version,
        calledRun: typeof Module === 'undefined' ? null : !!Module.calledRun,
        loading: typeof Module === 'undefined' ? null : (Module.loadingSteps || []).slice(-2),
        frames: typeof Module === 'undefined' ? null : Module.framesRun,
        status: (document.getElementById('status') || {}).textContent || '',
        controlled: !!navigator.serviceWorker.controller,
      })).catch((why) => `unreadable (${why.message})`);
      throw new Failure(`no ${what} within ${seconds} s (the page: ${stood})`);
    }
  };
  // The visit looks at the game's tab again (the tab of the denser screen
  // was in front).
  await oldPage.bringToFront();
  await oldPage.goto(oldPage.url(), { waitUntil: 'load', timeout: kLoadSeconds * 1000 });
  await waiting(oldPage, "typeof Module !== 'undefined' && Module.firstFrameAt !== undefined", 'first frame of the kept build',
                kLoadSeconds);
  if ((await oldPage.evaluate(() => Module.version)) !== version) throw new Failure('a page mixed the kept build with the new one');
  await waiting(oldPage, "navigator.serviceWorker.getRegistration().then((r) => !!r && !!r.waiting)", "new build's worker waiting");
  await oldPage.close();
  const page = await browser.newPage();
  try {
    await page.setViewport(viewport);
    await page.goto(oldPage.url(), { waitUntil: 'load', timeout: kLoadSeconds * 1000 });
    await waiting(page, "typeof Module !== 'undefined' && Module.firstFrameAt !== undefined", 'first frame of the new build', kLoadSeconds);
    const shown = await page.evaluate(() => Module.version);
    if (shown !== next) throw new Failure(`after the update the page is build ${shown}, not ${next}`);
    await waiting(page, `caches.keys().then((names) => names.join() === 'carmakeover-${next}')`, "the new build's files alone kept");
  } finally {
    await page.close();
  }
}

// A phone's density (3 device pixels a CSS pixel): the game draws at the
// capped size, and held upright it shows the turning phone and waits.
// Frame times at that density, for the benchmarks.
async function densePage(browser, url, uprightFile) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ ...viewport, deviceScaleFactor: 3 });
    await page.goto(url, { waitUntil: 'load', timeout: kLoadSeconds * 1000 });
    await page.waitForFunction("typeof Module !== 'undefined' && Module.framesRun > 150", { timeout: kLoadSeconds * 1000, polling: 100 });
    const drawn = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height, css: innerWidth,
                                               ratio: devicePixelRatio, firstFrame: Module.firstFrameAt,
                                               lastByte: Module.loadingSteps[Module.loadingSteps.length - 1][0],
                                               interval: Module.frameIntervals.slice(-100).sort((a, b) => a - b)[50] }));
    if (drawn.ratio !== 3) throw new Failure(`the dense page has ratio ${drawn.ratio}`);
    if (drawn.width * drawn.height > 1920 * 1080 || drawn.width > 2 * viewport.width || drawn.width < 2 * viewport.width - 1) {
      throw new Failure(`at ratio 3 the game draws ${drawn.width} x ${drawn.height}, not its capped ${2 * viewport.width} x ${2 * viewport.height}`);
    }
    // Moved to a screen of another density, the canvas follows.
    await page.setViewport({ ...viewport, deviceScaleFactor: 1.5 });
    await page.waitForFunction(`Module.canvas.width === ${Math.floor(viewport.width * 1.5)} && Module.canvas.height === ${Math.floor(viewport.height * 1.5)}`,
                               { timeout: kStepSeconds * 1000, polling: 100 });
    // Held upright: the picture, and not one frame more until it lies down again.
    await page.setViewport({ width: viewport.height, height: viewport.width, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
    await page.waitForFunction("Module.heldUpright && getComputedStyle(document.getElementById('turn')).display === 'flex'",
                               { timeout: kStepSeconds * 1000, polling: 100 });
    const frames = await page.evaluate(() => Module.framesRun);
    // Ten of the browser's frames, in each of which the game would run one of its own.
    await page.evaluate(() => new Promise((done) => {
      let left = 10;
      const tick = () => (--left > 0 ? requestAnimationFrame(tick) : done());
      requestAnimationFrame(tick);
    }));
    if ((await page.evaluate(() => Module.framesRun)) !== frames) throw new Failure('held upright the game went on');
    await page.screenshot({ path: uprightFile });
    await page.setViewport({ ...viewport, deviceScaleFactor: 3 });
    await page.waitForFunction(`!Module.heldUpright && Module.framesRun > ${frames + 10}`, { timeout: kStepSeconds * 1000, polling: 100 });
    return drawn;
  } finally {
    await page.close();
  }
}

main().then(
  ({ firstFrame, lastByte, median, dense }) => {
    console.log(`browser: passed (first run to the accident by touches, sound from the first touch, back button, ` +
                `full screen, rate-us card online only and through the gate, consent and rating kept over a reload; ` +
                `the site's files only, compressed; the loading bar before the first frame; installable, offline reload to the accident, an update replacing the kept build whole; ` +
                `at ratio 3 drawn at ${dense.width} x ${dense.height}, following a change of density, held upright the turning phone and the game waiting; ` +
                `first frame ${Math.round(firstFrame)} ms after the page's start, ${Math.round(firstFrame - lastByte)} ms after its last byte ` +
                `(ratio 3: ${Math.round(dense.firstFrame)} and ${Math.round(dense.firstFrame - dense.lastByte)} ms, menu frames ${dense.interval.toFixed(1)} ms apart); the last 600 frames: ` +
                `median ${median.game.toFixed(1)} ms in the game, ${median.interval.toFixed(1)} ms apart)`);
  },
  (error) => {
    console.log(`browser: FAILED (${error instanceof Failure ? error.message : error.stack})`);
    process.exit(1);
  });
