// What the browser test and the browser measurements share: the phone the
// page is played on, where its buttons are, the site served as a reader
// serves it, and headless Chromium started as a phone's browser behaves.
'use strict';
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

// A phone held sideways (CSS pixels), the way the game is played.
const viewport = { width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
// Where the buttons are at that shape, as fractions of the page.
const buttons = {
  OkButton: { x: 0.499, y: 0.695 },        // the privacy panel's OK
  PersonalisedAdsButton: { x: 0.399, y: 0.69 },  // the consent question's first answer, behind the gate
  PlayButton: { x: 0.28, y: 0.764 },
  SettingsButton: { x: 0.059, y: 0.167 },  // the gear, top left, on the menu and in the stages
  HomeButton: { x: 0.5, y: 0.682 },        // in the settings panel
  RateNowButton: { x: 0.435, y: 0.71 },    // the rate-us card's star
};

// The site folder served by tools/web_server.py on a free port: the
// server and its address, once it has printed it.
function serve(dir) {
  const server = spawn('python3', [path.join(__dirname, '..', '..', 'tools', 'web_server.py'), dir],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const address = /serving the game at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(said);
      if (address) resolve({ server, url: address[1] });
    });
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code}): ${said}`)));
  });
}

// Headless Chromium with software WebGL and its own profile folder.
function launch(profile) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    // Sound waits for the player's first touch, as a phone's browser makes it.
    // Chromium's sandbox cannot start as root (a container, a CI machine); anyone else keeps it.
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
           '--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required'],
  });
}

module.exports = { viewport, buttons, serve, launch };
