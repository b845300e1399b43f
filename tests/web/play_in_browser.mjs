// Plays the web build in Chromium, as a player would: from the splash
// through the main menu and the selection screen into the bedroom, where a
// toy is carried into the basket, and back out of the level (Escape on the
// desktop, the browser's back button on the phone). Once on a desktop with
// the mouse, once on a phone held landscape with a finger. On the way: the
// game stands still while the page is hidden, sound plays once the player
// has tapped, the phone buzzes as the toy lands, and the settings are kept
// in local storage, whole even when what was stored before cannot be read or
// a write is refused. Then the phone's screen (phone_screen.mjs): filled,
// buttons big enough, the turn card held upright, the notches kept clear;
// and the page as a phone's app: installable, playing offline and taking a
// new build at the next start, its art fetched again when a fetch fails,
// and first visits on a phone's network (phone_network.mjs). Any console
// error fails the run. Prints the page's size as sent, its first frame's
// time, the work of its frames while the bedroom plays and while the car
// wash's foam and drops are up (frame_work.mjs), and Lighthouse's scores.
//
// The first frames' times are taken first, with nothing else running; then
// the checks run side by side, each in pages of its own in one browser, at
// most LANES at once (half the machine's processors, 2 to 6); a check that
// changes what the server answers has a server of its own. Each check's
// time is printed.
//
//   node play_in_browser.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import { existsSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { artFetch } from './art_fetch.mjs';
import { playwrightOptions } from './chromium.mjs';
import { installable } from './installable.mjs';
import { lighthouseScores } from './lighthouse.mjs';
import { nextBuild, offlinePlay, storageRefused } from './offline.mjs';
import { budgetFirstFrameMs as budgetPhoneFirstFrameMs, phoneNetwork } from './phone_network.mjs';
import { checkPhoneScreen } from './phone_screen.mjs';
import { Player, viewports } from './player.mjs';
import { servePage } from './serve.mjs';
import { storedSettings } from './stored_settings.mjs';
import { carWashWork, describe, recordFrameWork } from './frame_work.mjs';

const [pageFolder, shots = '.'] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node play_in_browser.mjs SITE_FOLDER [SCREENSHOT_FOLDER]');
  process.exit(2);
}
mkdirSync(shots, { recursive: true });
const budgetBytes = 3 * 1000 * 1000;
const budgetFirstFrameMs = 1000;

// The phone's buzzes as the page asks for them (a headless browser has no
// motor to feel).
async function countBuzzes(context) {
  await context.addInitScript(() => {
    window.spotlessBuzzes = [];
    navigator.vibrate = (pattern) => window.spotlessBuzzes.push(pattern) > 0;
  });
}

async function play(browser, url, setup) {
  const context = await browser.newContext(setup.options);
  await countBuzzes(context);
  const player = await Player.open(context, setup);
  const { page, errors } = player;

  await page.goto(url);
  const firstFrame = await player.firstWholeFrame();
  player.step(`first whole frame ${firstFrame.toFixed(0)} ms after the page's start`);
  await player.playIntoTheBedroom((scene) => page.screenshot({ path: join(shots, `web-${setup.name}-${scene}.png`) }));
  const { audioState, voices } = await page.evaluate(() => ({
    audioState: SpotlessPage.audio.context && SpotlessPage.audio.context.state,
    voices: SpotlessPage.audio.voices.size,
  }));
  if (audioState !== 'running' || voices === 0)
    errors.push(`no sound after the first taps: the audio is ${audioState}, ${voices} voice(s) playing`);
  player.step(`sound ${audioState}, ${voices} voice(s)`);

  // Hidden, the page's frames go on (this browser is told so) but the game's time stands still.
  const hide = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  await hide(true);
  await player.nextFrames(2);
  const hiddenAt = await page.evaluate(() => SpotlessPage.time);
  await player.nextFrames(20);
  const hiddenAfter = await page.evaluate(() => SpotlessPage.time);
  await hide(false);
  await player.nextFrames(20);
  const shownAfter = await page.evaluate(() => SpotlessPage.time);
  if (hiddenAfter !== hiddenAt) errors.push(`the game ran on while the page was hidden (${hiddenAt} to ${hiddenAfter} s)`);
  if (!(shownAfter > hiddenAfter)) errors.push('the game did not go on when the page was shown again');
  player.step('paused while hidden');

  const bedroomWork = await recordFrameWork(page, () => player.toyIntoTheBasket());
  const buzzes = await page.evaluate(() => window.spotlessBuzzes);
  if (!buzzes.length) errors.push('the phone did not buzz as the toy went into the basket');
  player.step(`a toy into the basket, buzzed ${JSON.stringify(buzzes)} ms`);
  await page.screenshot({ path: join(shots, `web-${setup.name}-bedroom.png`) });

  if (setup.touch) await page.evaluate(() => history.back());
  else await page.keyboard.press('Escape');
  await player.until('out of the bedroom by the back key', (s) => s.scene !== 'scene1');
  player.step(`back to ${await page.evaluate(() => SpotlessPage.scene)}`);

  const kept = await page.evaluate(() => window.localStorage.getItem('spotless.settings'));
  let settings = null;
  try {
    settings = JSON.parse(kept);
  } catch {
    // reported below
  }
  if (!settings || typeof settings !== 'object') errors.push(`no settings in local storage: ${kept}`);
  await page.reload();
  await page.waitForFunction(() => window.SpotlessPage && SpotlessPage.frames > 0);
  const restored = await page.evaluate(() => FS.readFile('/settings/settings.json', { encoding: 'utf8' }));
  if (restored !== kept) errors.push('the settings kept in local storage did not come back with the page');
  player.step(`settings kept: ${kept.replace(/\s+/g, " ")}`);

  const work = describe(`${setup.name}, the bedroom in play`, bedroomWork);
  await context.close();
  return { errors, firstFrame, work };
}

// The car wash played straight from the page's start, in a page of its own.
async function carWash(browser, url, setup) {
  const context = await browser.newContext(setup.options);
  try {
    const player = await Player.open(context, setup);
    const { page } = player;
    await page.goto(url);
    await player.firstWholeFrame();
    const work = await carWashWork(page, {
      pointer: player.pointer,
      nextFrames: (n) => player.nextFrames(n),
      where: (name) => player.where(name),
      inScene: (scene) => player.inScene(scene),
      sceneTimePassed: (seconds) => player.sceneTimePassed(seconds),
    });
    player.step('the car wash rinsed');
    await page.screenshot({ path: join(shots, `web-${setup.name}-car-wash.png`) });
    return { errors: player.errors, work: describe(`${setup.name}, the car wash's foam and drops`, work) };
  } finally {
    await context.close();
  }
}

// Every file of the site as a browser that takes brotli is sent it.
function siteBytes(folder) {
  let total = 0;
  for (const file of readdirSync(folder, { recursive: true })) {
    if (/\.(br|gz)$/.test(file) || !statSync(join(folder, file)).isFile()) continue;
    total += statSync(join(folder, existsSync(join(folder, `${file}.br`)) ? `${file}.br` : file)).size;
  }
  return total;
}

// A first visit, up to its first whole frame: its time from the page's start.
async function firstFrameOf(browser, url, setup) {
  const context = await browser.newContext(setup.options);
  try {
    const player = await Player.open(context, setup);
    await player.page.goto(url);
    const ms = await player.firstWholeFrame();
    return { ms, errors: player.errors };
  } finally {
    await context.close();
  }
}

// Runs the checks, at most `lanes` at once, the first ones first: each
// gives back its problems; one that throws is a problem, and the others go on.
async function inLanes(checks, lanes) {
  const problems = [];
  let next = 0;
  const lane = async () => {
    while (next < checks.length) {
      const { name, run } = checks[next++];
      const start = performance.now();
      try {
        problems.push(...await run());
      } catch (e) {
        problems.push(`${name}: ${e.message}`);
      }
      console.log(`browser test: ${name} took ${((performance.now() - start) / 1000).toFixed(1)} s`);
    }
  };
  await Promise.all(Array.from({ length: Math.min(lanes, checks.length) }, lane));
  return problems;
}

const began = performance.now();
const server = await servePage(pageFolder);
const url = `http://127.0.0.1:${server.address().port}/`;
const servers = [server];
// A server of a check's own, which it may change: the same build.
const ownUrl = async () => {
  const own = await servePage(pageFolder);
  servers.push(own);
  return { own, ownUrl: `http://127.0.0.1:${own.address().port}/` };
};
const browser = await chromium.launch(playwrightOptions());
const lanes = Math.max(2, Math.min(6, Math.floor(availableParallelism() / 2)));
const throttledVisits = 3;
let failed = false;
const firstFrames = [];
const phoneFirstFrames = [];
const frameWork = [];
try {
  // The times, alone.
  for (const setup of viewports) {
    const { ms, errors } = await firstFrameOf(browser, url, setup);
    firstFrames.push(`${setup.name} ${ms.toFixed(0)} ms`);
    for (const e of errors) console.error(`${setup.name}, first frame: console error: ${e}`);
    failed ||= errors.length > 0;
  }
  for (let visit = 0; visit < throttledVisits; ++visit) {
    const { errors, firstFrame } = await phoneNetwork(browser, url, { playOn: false });
    phoneFirstFrames.push(firstFrame);
    for (const e of errors) console.error(e);
    failed ||= errors.length > 0;
  }
  console.log(`browser test: the first frames took ${((performance.now() - began) / 1000).toFixed(1)} s`);

  const played = (how, setup) => async () => {
    const { errors, work } = await how(browser, url, setup);
    frameWork.push(...work);
    return errors.map((e) => `${setup.name}: console error: ${e}`);
  };
  // The longest first.
  const problems = await inLanes([
    { name: 'phone play', run: played(play, viewports[1]) },
    { name: 'desktop play', run: played(play, viewports[0]) },
    { name: 'next build', run: async () => { const { own, ownUrl: u } = await ownUrl(); return nextBuild(browser, u, own); } },
    { name: 'art fetch', run: async () => { const { own, ownUrl: u } = await ownUrl(); return artFetch(browser, u, own); } },
    { name: 'stored settings', run: async () => (await storedSettings(browser, url)).map((e) => `stored settings: ${e}`) },
    { name: 'offline', run: () => offlinePlay(browser, url) },
    { name: 'phone screen', run: async () => (await checkPhoneScreen(browser, url, shots)).map((e) => `phone screen: ${e}`) },
    { name: 'storage refused', run: () => storageRefused(browser, url) },
    { name: 'phone network', run: async () => (await phoneNetwork(browser, url)).errors },
    { name: 'phone car wash', run: played(carWash, viewports[1]) },
    { name: 'desktop car wash', run: played(carWash, viewports[0]) },
    { name: 'installable', run: () => installable(url, pageFolder, shots) },
    { name: 'lighthouse', run: () => lighthouseScores(url) },
  ], lanes);
  for (const e of problems) console.error(e);
  failed ||= problems.length > 0;
} catch (e) {
  console.error(`browser test: ${e.message}`);
  failed = true;
} finally {
  await browser.close();
  for (const s of servers) s.close();
}

const bytes = siteBytes(pageFolder);
console.log(`budget: the whole page as sent (brotli where it compresses) ${(bytes / 1e6).toFixed(2)} MB, under ${budgetBytes / 1e6} MB: ${bytes < budgetBytes ? 'yes' : 'NO'}`);
console.log(`budget: first whole frame after the page's start: ${firstFrames.join(', ')} (aim: under ${budgetFirstFrameMs} ms on this machine)`);
const sorted = [...phoneFirstFrames].sort((a, b) => a - b);
if (sorted.length)
  console.log(`budget: on a phone profile, the first whole frame after the page's start: ${sorted[0].toFixed(0)} to ` +
              `${sorted.at(-1).toFixed(0)} ms over ${sorted.length} first visits, under ${budgetPhoneFirstFrameMs} ms: ` +
              `${sorted.at(-1) < budgetPhoneFirstFrameMs ? 'yes' : 'NO'}`);
for (const line of frameWork) console.log(`${line} (up to ${lanes} checks at once)`);
if (bytes >= budgetBytes) failed = true;
console.log(`${failed ? 'browser test: FAILED' : 'browser test: passed'} in ${((performance.now() - began) / 1000).toFixed(0)} s`);
process.exit(failed ? 1 : 0);
