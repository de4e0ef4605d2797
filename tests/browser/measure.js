// Measures the web build in headless Chromium, side by side in one run, for
// docs/benchmarks.md: the site's sizes; at ratio 1 and at ratio 3 the first
// frame (from the page's start, from its load event and from its last
// byte), the frames' interval on the main menu (the privacy panel over it,
// on a first run) and in the accident, and the WebAssembly memory in the
// workshop, and the gaps between the sound's callbacks in the accident; the
// first frame on the "Fast 4G" and "Slow 4G" profiles. Where the page marks
// the steps of its start (performance marks "carmakeover ..."), each step's
// time after the last byte too.
// Each page is a first visit (a profile of its own, nothing kept). Other
// page folders named after the site (an older build) are measured beside
// it, ratio by ratio.
//
//   NODE_PATH=build/browser-test/node_modules node tests/browser/measure.js build/web-site [OTHER_DIR...]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PredefinedNetworkConditions } = require('puppeteer-core');
const { viewport, buttons, serve, launch } = require('./phone');

// The site folder first; any other folders (an older build's) are measured beside it.
const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web-site'];
const kWaitMs = 180000;
const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];

// One first visit: the page at RATIO on NETWORK (a profile name or none),
// played to the workshop when PLAY says so.
async function visit(url, ratio, network, play) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'carmakeover-measure-'));
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    let sent = '';
    page.on('response', (response) => {
      if (response.url().endsWith('/index.wasm')) sent = response.headers()['content-encoding'] || 'none';
    });
    await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
    if (network) await page.emulateNetworkConditions(PredefinedNetworkConditions[network]);
    await page.goto(url + '?trace', { waitUntil: 'load', timeout: kWaitMs });
    const frames = (count) => page.waitForFunction(
      (n) => typeof Module !== 'undefined' && Module.framesRun >= n, { timeout: kWaitMs, polling: 50 }, count);
    await frames(1);
    const start = await page.evaluate(() => ({
      firstFrame: Module.firstFrameAt,
      loadEvent: performance.getEntriesByType('navigation')[0].loadEventEnd,
      lastByte: Module.loadingSteps ? Module.loadingSteps[Module.loadingSteps.length - 1][0] : NaN,
      canvas: `${Module.canvas.width} x ${Module.canvas.height}`,
      steps: performance.getEntriesByType('mark').filter((m) => m.name.startsWith('carmakeover '))
        .map((m) => [m.name.slice('carmakeover '.length), m.startTime]),
    }));
    start.sent = sent;
    if (!play) return start;
    const interval = async (count) => {
      const from = await page.evaluate(() => Module.framesRun);
      await frames(from + count);
      return page.evaluate((n) => Module.frameIntervals.slice(-n), count).then(median);
    };
    const line = async (pattern) => {
      const deadline = Date.now() + kWaitMs;
      while (!lines.some((l) => pattern.test(l))) {
        if (Date.now() > deadline) throw new Error(`no ${pattern} (last line: ${lines[lines.length - 1]})`);
        await new Promise((r) => setTimeout(r, 100));
      }
    };
    const tap = async (name) => {
      await page.touchscreen.tap(Math.round(buttons[name].x * viewport.width), Math.round(buttons[name].y * viewport.height));
      const from = await page.evaluate(() => Module.framesRun);
      await frames(from + 30);
    };
    await frames(120);
    const menu = await interval(240);
    await tap('OkButton');
    // The sound runs from that touch: when each of its callbacks came.
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode,
                               { timeout: kWaitMs, polling: 50 });
    await page.evaluate(() => {
      const node = Module.SDL2.audio.scriptProcessorNode;
      const fill = node.onaudioprocess;
      window.soundCalls = [];
      node.onaudioprocess = (event) => {
        soundCalls.push(performance.now());
        fill(event);
      };
    });
    // The consent question waits behind the grown-ups' gate: the back key closes it (plain ads).
    await line(/"kind":"gate","op":"open"/);
    await page.keyboard.press('Escape');
    while (!lines.some((l) => /"name":"Loading Scene"/.test(l))) await tap('PlayButton');
    await line(/"name":"Accident Scene"/);
    const accidentFrom = await page.evaluate(() => soundCalls.length);
    const accident = await interval(240);
    const sound = await page.evaluate((from) => {
      const gaps = soundCalls.slice(from).map((at, i, all) => (i > 0 ? at - all[i - 1] : 0)).slice(1);
      return { block: Module.SDL2.audio.scriptProcessorNode.bufferSize, rate: Module.SDL2.audioContext.sampleRate,
               median: gaps.slice().sort((a, b) => a - b)[Math.floor(gaps.length / 2)], longest: Math.max(...gaps) };
    }, accidentFrom);
    await line(/"name":"Workshop Scene"|"index":3,"kind":"scene"/);
    await frames((await page.evaluate(() => Module.framesRun)) + 120);
    const memory = await page.evaluate(() => Module.HEAP8.length);
    return { ...start, menu, accident, memory, sound };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function main() {
  for (const name of ['index.wasm', 'index.data', 'index.js', 'index.html']) {
    const size = (suffix) => (fs.statSync(path.join(sites[0], name + suffix)).size / 1024).toFixed(0);
    console.log(`size ${name}: ${size('')} KiB, gzip ${size('.gz')} KiB, brotli ${size('.br')} KiB`);
  }
  console.log(`load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}, ${os.cpus().length} cores`);
  const ms = (v) => `${Math.round(v)} ms`;
  for (const ratio of [1, 3]) {
    for (const site of sites) {
      const { server, url } = await serve(path.resolve(site));
      try {
        const r = await visit(url, ratio, null, true);
        console.log(`${site} at ratio ${ratio}: canvas ${r.canvas}; first frame ${ms(r.firstFrame)} from the start, ` +
                    `${ms(r.firstFrame - r.loadEvent)} after the load event, ${ms(r.firstFrame - r.lastByte)} after the last byte; ` +
                    `interval median: menu ${r.menu.toFixed(1)} ms, accident ${r.accident.toFixed(1)} ms; ` +
                    `wasm memory in the workshop ${(r.memory / 1048576).toFixed(0)} MiB; ` +
                    `sound callbacks in the accident (${r.sound.block} frames at ${r.sound.rate} Hz) ${r.sound.median.toFixed(1)} ms apart, ` +
                    `the longest gap ${r.sound.longest.toFixed(1)} ms`);
        if (r.steps.length > 0) {
          console.log(`${site} at ratio ${ratio}, the start's steps after the last byte: ` +
                      r.steps.map(([name, at]) => `${name} ${ms(at - r.lastByte)}`).join(', '));
        }
      } finally {
        server.kill();
      }
    }
  }
  const { server, url } = await serve(path.resolve(sites[0]));
  try {
    for (const network of ['Fast 4G', 'Slow 4G']) {
      const r = await visit(url, 3, network, false);
      console.log(`${network} (ratio 3): first frame ${ms(r.firstFrame)} from the start, last byte ${ms(r.lastByte)} ` +
                  `(index.wasm sent as ${r.sent})`);
    }
  } finally {
    server.kill();
  }
}

main().catch((error) => {
  console.log(`measure: FAILED (${error.stack})`);
  process.exit(1);
});
