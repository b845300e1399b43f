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
// and a first visit on a phone's network (phone_network.mjs). Any console
// error fails the run. Prints the page's size as sent, its first frame's
// time, the work of its frames while the bedroom plays and while the car
// wash's foam and drops are up (frame_work.mjs), and Lighthouse's scores.
//
//   node play_in_browser.mjs SITE_FOLDER [SCREENSHOT_FOLDER]
import { existsSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { artFetch } from './art_fetch.mjs';
import { installable } from './installable.mjs';
import { lighthouseScores } from './lighthouse.mjs';
import { offline } from './offline.mjs';
import { phoneNetwork } from './phone_network.mjs';
import { checkPhoneScreen } from './phone_screen.mjs';
import { Player, viewports } from './player.mjs';
import { servePage } from './serve.mjs';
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

  const carWash = await carWashWork(page, {
    pointer: player.pointer,
    nextFrames: (n) => player.nextFrames(n),
    where: (name) => player.where(name),
    inScene: (scene) => player.inScene(scene),
    sceneTimePassed: (seconds) => player.sceneTimePassed(seconds),
  });
  player.step('the car wash rinsed');
  await page.screenshot({ path: join(shots, `web-${setup.name}-car-wash.png`) });
  const work = [...describe(`${setup.name}, the bedroom in play`, bedroomWork),
    ...describe(`${setup.name}, the car wash's foam and drops`, carWash)];

  await context.close();
  return { errors, firstFrame, work };
}

// Settings kept from an earlier visit that the game cannot read whole. A
// value that is not a whole number is warned about once and kept as it was
// when the game saves its other settings, as the desktop does with its file.
// A value that does not parse as a whole is kept under a key of its own,
// never overwritten, and the settings that still read carry on.
const storedSettingsCases = [
  { name: 'a value not a whole number', stored: '{"Level2Lock": "open"}', warning: 'skipped "Level2Lock"', aside: false,
    kept: { Level2Lock: 'open' } },
  { name: 'a number no double holds', stored: '{"Level2Lock": 1, "coins": 1e400, "Level3Lock": 1}', warning: 'set aside',
    aside: true, kept: { Level2Lock: 1, Level3Lock: 1 } },
  { name: 'a NUL inside a string', stored: '{"Level2Lock": 1, "name": "a\u0000b", "volumeBtn": 5}', warning: 'set aside',
    aside: true, kept: { Level2Lock: 1, volumeBtn: 5 } },
  { name: 'a trailing comma', stored: '{"Level2Lock": 1, "Level3Lock": 1,}', warning: 'set aside', aside: true,
    kept: { Level2Lock: 1, Level3Lock: 1 } },
];

// A page whose local storage held `stored` before it opened, played until
// `done(state)` holds, closing the splash's ad on the way; the console's
// errors and warnings are collected.
async function withStoredSettings(browser, url, stored, done, options = {}) {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  await context.addInitScript(({ k, refuse }) => {
    if (!sessionStorage.getItem('seeded')) {
      localStorage.setItem('spotless.settings', k);
      sessionStorage.setItem('seeded', 'yes');
    }
    if (refuse) {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === refuse) throw new DOMException('the quota is full', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    }
  }, { k: stored, refuse: options.refuse || null });
  const page = await context.newPage();
  const errors = [], warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (m.type() === 'warning') warnings.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  let state = null;
  for (let n = 0; n < 5000; ++n) {
    state = await page.evaluate(() => ({
      adClose: window.SpotlessPage && SpotlessPage.adClose,
      storage: { ...window.localStorage },
      frames: window.SpotlessPage ? SpotlessPage.frames : 0,
    }));
    if (state.adClose) await page.mouse.click(state.adClose.x, state.adClose.y);
    if (done(state, warnings)) break;
    await page.waitForFunction((f) => window.SpotlessPage && SpotlessPage.frames > f, state.frames);
  }
  return { context, page, errors, warnings, storage: state.storage };
}

async function storedSettings(browser, url) {
  const problems = [];
  for (const c of storedSettingsCases) {
    const saved = (s) => s.storage['spotless.settings'] !== c.stored;
    const { context, errors, storage } = await withStoredSettings(browser, url, c.stored, saved);
    await context.close();
    const warned = errors.filter((e) => e.includes(c.warning));
    const problem = (what) => problems.push(`${c.name}: ${what}`);
    for (const e of errors.filter((e) => !warned.includes(e))) problem(`console error: ${e}`);
    if (warned.length !== 1) problem(`warned about ${warned.length} times, not once`);
    const now = storage['spotless.settings'];
    let kept = null;
    try {
      kept = JSON.parse(now);
    } catch {
      problem(`the game stored settings that do not parse: ${now}`);
    }
    for (const [key, value] of Object.entries(c.kept))
      if (kept && kept[key] !== value) problem(`"${key}" is ${kept && JSON.stringify(kept[key])}, not ${JSON.stringify(value)}`);
    const aside = storage['spotless.settings.corrupt-1'];
    if (c.aside && aside !== c.stored) problem(`the unreadable value was not kept under its own key: ${aside}`);
    if (!c.aside && aside !== undefined) problem(`a readable value was set aside: ${aside}`);
    console.log(`stored settings, ${c.name}: now ${now.replace(/\s+/g, ' ')}${c.aside ? `; set aside as it was: ${aside === c.stored ? 'yes' : 'NO'}` : ''}`);
  }
  return problems.concat(await refusedWrite(browser, url));
}

// The browser refuses to store the settings (its quota is full): the game
// says so once, plays on, and the copy stored before stays.
async function refusedWrite(browser, url) {
  const stored = '{"Level2Lock":1}';
  const told = (w) => w.filter((t) => t.includes('did not keep the settings'));
  const { context, page, errors, warnings, storage } = await withStoredSettings(
    browser, url, stored, (_, w) => told(w).length > 0, { refuse: 'spotless.settings' });
  // Another save refused in the same visit is not told again.
  await page.evaluate(() => {
    FS.writeFile('/settings/settings.json', '{"Level2Lock":1,"Level3Lock":1}\n');
    SpotlessPage.keepSettings('/settings/settings.json');
  });
  const after = await page.evaluate(() => window.localStorage.getItem('spotless.settings'));
  await context.close();
  const problems = errors.map((e) => `refused write: console error: ${e}`);
  if (told(warnings).length !== 1) problems.push(`refused write: told ${told(warnings).length} times, not once`);
  if (storage['spotless.settings'] !== stored || after !== stored)
    problems.push(`refused write: the stored copy changed to ${after}`);
  console.log(`stored settings, a write refused: ${told(warnings)[0] || 'not told'}; kept ${after}`);
  return problems;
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

const server = await servePage(pageFolder);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
let failed = false;
const firstFrames = [];
const frameWork = [];
try {
  for (const setup of viewports) {
    const { errors, firstFrame, work } = await play(browser, url, setup);
    firstFrames.push(`${setup.name} ${firstFrame.toFixed(0)} ms`);
    frameWork.push(...work);
    for (const e of errors) console.error(`${setup.name}: console error: ${e}`);
    failed ||= errors.length > 0;
  }
  const problems = [
    ...await storedSettings(browser, url).then((p) => p.map((e) => `stored settings: ${e}`)),
    ...await installable(url, pageFolder, shots),
    ...await offline(browser, url, server),
    ...await artFetch(browser, url, server),
    ...await phoneNetwork(browser, url),
    ...await lighthouseScores(url),
  ];
  for (const e of problems) console.error(e);
  failed ||= problems.length > 0;
  const screen = await checkPhoneScreen(browser, url, shots);
  for (const e of screen) console.error(`phone screen: ${e}`);
  failed ||= screen.length > 0;
} catch (e) {
  console.error(`browser test: ${e.message}`);
  failed = true;
} finally {
  await browser.close();
  server.close();
}

const bytes = siteBytes(pageFolder);
console.log(`budget: the whole page as sent (brotli where it compresses) ${(bytes / 1e6).toFixed(2)} MB, under ${budgetBytes / 1e6} MB: ${bytes < budgetBytes ? 'yes' : 'NO'}`);
console.log(`budget: first whole frame after the page's start: ${firstFrames.join(', ')} (aim: under ${budgetFirstFrameMs} ms on this machine)`);
for (const line of frameWork) console.log(line);
if (bytes >= budgetBytes) failed = true;
console.log(failed ? 'browser test: FAILED' : 'browser test: passed');
process.exit(failed ? 1 : 0);
