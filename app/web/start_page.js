// Starts the game. A new build that an earlier visit fetched and left
// waiting takes over first, while nothing plays yet, so that a play never
// changes build in its middle: the page reloads into it. With another page
// of the game still open, the build it plays stays until the last one goes.
// Offline play is set up once the first screen is up, so that fetching the
// whole build does not slow it; where the browser refuses (a private
// window, storage off) the game plays on without it.
(function () {
  var workers = null;
  try {
    workers = navigator.serviceWorker || null;
  } catch (e) {
    // refused
  }
  var startGame = function () {
    var script = document.createElement('script');
    script.src = SpotlessFiles['spotless.js'];
    document.body.appendChild(script);
  };
  // A new build that is ready before the player has touched the page (left
  // waiting by an earlier visit, or fetched as this one opened) is asked to
  // take over; nothing is lost by the reload into it yet.
  var takeOver = function (registration, otherwise) {
    var waiting = registration.waiting;
    if (!waiting || (window.SpotlessPage && SpotlessPage.touched)) return otherwise();
    var channel = new MessageChannel();
    channel.port1.onmessage = function (e) { if (e.data !== 'taking over') otherwise(); };
    waiting.postMessage('take over', [channel.port2]);
  };
  // A worker installing as the page opens may be the new build, or the one
  // already waiting fetched again (which then goes, leaving that one).
  var whenInstalled = function (registration, worker) {
    if (!worker) return;
    var settled = function () {
      if (worker.state === 'installed' || worker.state === 'redundant') takeOver(registration, function () {});
    };
    worker.addEventListener('statechange', settled);
    settled();
  };
  if (!workers || !workers.controller) {
    startGame();
  } else {
    workers.addEventListener('controllerchange', function () {
      if (!window.SpotlessPage || !SpotlessPage.touched) location.reload();
    });
    workers.getRegistration().then(function (registration) {
      if (!registration) return startGame();
      takeOver(registration, startGame);
      whenInstalled(registration, registration.installing);
      registration.addEventListener('updatefound', function () { whenInstalled(registration, registration.installing); });
      // Each start looks for a new build at once (the browser would in its
      // own time): a waiting one may have been let go as the last page closed.
      registration.update().catch(function () {});
    }, startGame);
  }
  window.addEventListener('spotless-first-frame', function () {
    if (!workers) return;
    workers.register('sw.js').then(function (registration) {
      // A phone resumes the game more often than it starts it: look for a
      // new build then too, to be taken at the next start.
      document.addEventListener('visibilitychange', function () {
        if (!document.hidden) registration.update().catch(function () {});
      });
    }, function () {});
  }, { once: true });
})();
