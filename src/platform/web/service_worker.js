// The page's service worker: it keeps the game's files, so the game plays
// again with no network, and answers from them first. Each build has its
// own cache, named by the build's version (tools/web_site.py writes it and
// the file list in): a new build's worker fetches all of its files before
// it takes over, and once no page of the old build is open any more it
// deletes the old cache, so a page never mixes the files of two builds.
'use strict';
const version = '@GAME_VERSION@';
const files = [/* the game's files */];
const cacheName = 'carmakeover-' + version;

self.addEventListener('install', (event) => {
  // All or nothing: one file that does not come leaves the old build in place.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('carmakeover-') && name !== cacheName).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a question ("?trace"): the page is the same.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
