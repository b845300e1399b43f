// The page as an app that keeps itself, on a phone:
// - after a first visit, with the network gone, it starts again and plays:
//   into the bedroom, where a toy goes into the basket;
// - a new build served while it plays is fetched but not run until the
//   next start, which runs it, and the old build's cache is gone (the
//   server given is changed meanwhile: it is this check's own);
// - with storage refused (a private window: no service worker, no local
//   storage) it still plays.
import { spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Player, viewports } from './player.mjs';

const phone = viewports.find((v) => v.name === 'phone');
const assembler = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'app', 'web', 'assemble_page.mjs');

// The cache a site's service worker fills.
function cacheOf(site) {
  return /var CACHE = '([^']+)'/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))[1];
}

function scriptOf(site) {
  return JSON.parse(/var SpotlessFiles = (\{.*\});/.exec(readFileSync(join(site, 'index.html'), 'utf8'))[1])['spotless.js'];
}

// Another build of the same game, one byte of its program changed,
// assembled from what the first one was.
function assembleNextBuild(site, scratch) {
  const inputs = join(site, '..', 'site-inputs.json');
  const built = join(scratch, 'built'), next = join(scratch, 'site');
  cpSync(JSON.parse(readFileSync(inputs, 'utf8')).built, built, { recursive: true });
  appendFileSync(join(built, 'spotless.js'), '\n// the next build\n');
  const made = spawnSync(process.execPath, [assembler, '--inputs', inputs, '--built', built, '--out', next], { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`the next build was not assembled: ${made.stderr}`);
  return next;
}

const running = (page) => page.evaluate(() => document.querySelector('script[src]').getAttribute('src'));
const caches = (page) => page.evaluate(() => window.caches.keys());

// Until the service worker has filled its cache and controls the page.
async function keptForOffline(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: 120000 });
  // The cache is whole once the worker is active: it activates only then.
}

async function showAgain(page) {
  await page.evaluate(() => {
    for (const hidden of [true, false]) {
      Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }
  });
}

// A first visit, then a start with no network at all.
export async function offlinePlay(browser, url) {
  const context = await browser.newContext(phone.options);
  const player = await Player.open(context, phone);
  const problems = [];
  await player.page.goto(url);
  await player.firstWholeFrame();
  await keptForOffline(player.page);
  player.step('offline: the first visit is kept');
  await context.setOffline(true);
  await player.page.reload();
  await player.firstWholeFrame();
  await player.playIntoTheBedroom();
  if (!(await player.toyIntoTheBasket())) problems.push('offline: the toy did not go into the basket');
  player.step('offline: reloaded with no network, into the bedroom, a toy into the basket');
  await context.close();
  return [...problems, ...player.errors.map((e) => `offline: console error: ${e}`)];
}

// A new build served while the game is played: it is fetched and waits,
// the play goes on in the build it started with, and the next start runs
// the new one, its cache the only one left.
export async function nextBuild(browser, url, server) {
  const context = await browser.newContext(phone.options);
  let player = await Player.open(context, phone);
  const problems = [];
  const check = (ok, what) => { if (!ok) problems.push(`next build: ${what}`); };
  await player.page.goto(url);
  await player.firstWholeFrame();
  await keptForOffline(player.page);
  await player.inScene('mainmenu');
  await player.sceneTimePassed(4.5);
  await player.tap('play');
  await player.inScene('selection');

  const first = server.folder, scratch = mkdtempSync(join(tmpdir(), 'spotless-next-build-'));
  try {
    const next = assembleNextBuild(first, scratch);
    server.folder = next;
    // The phone brings the game back to the front: the new build is fetched
    // and waits, and this play goes on in the build it started with.
    const timeBefore = await player.page.evaluate(() => SpotlessPage.time);
    await showAgain(player.page);
    const waiting = () => player.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting);
    for (let n = 0; n < 3000 && !(await waiting()); ++n) await player.nextFrames(1);
    check(await waiting(), 'the new build was not fetched when the game came back to the front');
    await player.nextFrames(10);
    check(await running(player.page) === scriptOf(first), 'the page changed build in the middle of a play');
    check(await player.page.evaluate((t) => SpotlessPage.time > t, timeBefore), 'the play stopped');
    check((await caches(player.page)).includes(cacheOf(first)), 'the playing build\'s cache went while it played');
    problems.push(...player.errors.map((e) => `next build: console error: ${e}`));
    await player.page.close();

    // The next start, nothing touched until the new build runs.
    player = await Player.open(context, phone);
    await player.page.goto(url);
    for (let tries = 0; tries < 12; ++tries) {
      // A reload into the new build ends a wait; the next one looks again.
      const took = await player.page.waitForFunction((s) => {
        const script = document.querySelector('script[src]');
        return script && script.getAttribute('src') === s && window.SpotlessPage && SpotlessPage.firstFrame !== null;
      }, scriptOf(next), { timeout: 5000, polling: 100 }).then(() => true, () => false);
      if (took) break;
    }
    const nowRunning = await running(player.page), kept = await caches(player.page);
    check(nowRunning === scriptOf(next), `the next start ran ${nowRunning}, not ${scriptOf(next)}`);
    check(kept.length === 1 && kept[0] === cacheOf(next), `the caches are ${kept.join(', ')}, not only ${cacheOf(next)}`);
    await player.nextFrames(30);
    player.step(`next build: the next start runs it (${nowRunning}); caches: ${kept.join(', ')}`);
    problems.push(...player.errors.map((e) => `next build: console error: ${e}`));
  } finally {
    server.folder = first;
    rmSync(scratch, { recursive: true, force: true });
    await context.close();
  }
  return problems;
}

// No service worker and no local storage, as in a private window that
// refuses them: the game still plays, its settings kept for the visit.
export async function storageRefused(browser, url) {
  const context = await browser.newContext({ ...phone.options, serviceWorkers: 'block' });
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('storage is refused', 'SecurityError'); },
    });
  });
  const player = await Player.open(context, phone);
  await player.page.goto(url);
  await player.firstWholeFrame();
  await player.playIntoTheBedroom();
  const played = await player.toyIntoTheBasket();
  player.step('storage refused: into the bedroom, a toy into the basket');
  await context.close();
  return [...player.errors.map((e) => `storage refused: console error: ${e}`),
          ...(played ? [] : ['storage refused: the toy did not go into the basket'])];
}
