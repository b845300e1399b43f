// Plays the game with no network: every file of the build, kept in a cache
// named by the build's contents. A new build's worker fills its own cache
// and then waits: the pages of the old build play on from theirs, and the
// new one takes over at the next start (when no page of the game is open,
// or when the only one asks before its game starts). Once it has, the old
// caches go.
var CACHE = '{{cache}}';
var FILES = {{files}};

// Files named by their content may come from the browser's cache, where the
// first visit's page left them; the others are fetched again.
var fixedNames = ['index.html', 'manifest.webmanifest', 'copyright'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (f) {
      return new Request(f, { cache: fixedNames.indexOf(f) < 0 ? 'default' : 'no-cache' });
    }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('spotless-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data !== 'take over' || !event.ports[0]) return;
  var reply = event.ports[0];
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then(function (pages) {
    if (pages.length > 1) return reply.postMessage('stay');
    reply.postMessage('taking over');
    return self.skipWaiting();
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url), scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return;
  var name = url.pathname.substring(scope.pathname.length) || 'index.html';
  if (FILES.indexOf(name) < 0) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name).then(function (kept) { return kept || fetch(request); });
  }));
});
