// Plays the web build in Chromium, as a player would: from the splash
// through the main menu and the selection screen into the bedroom, where a
// toy is carried into the basket, and back out of the level (Escape on the
// desktop, the browser's back button on the phone). Once on a desktop with
// the mouse, once on a phone held landscape with a finger. On the way: the
// game stands still while the page is hidden, sound plays once the player
// has tapped, and the settings are kept in local storage. Then the phone's
// screen (phone_screen.mjs): filled, buttons big enough, the turn card held
// upright, the notches kept clear. Any console error fails the run. Prints
// the page's compressed size, its first frame's time, and the work of its
// frames while the bedroom plays and while the car wash's foam and drops
// are up (frame_work.mjs).
//
//   node play_in_browser.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { checkPhoneScreen } from './phone_screen.mjs';
import { servePage } from './serve.mjs';
import { carWashWork, describe, recordFrameWork } from './frame_work.mjs';

const [pageFolder, shots = '.'] = process.argv.slice(2);
if (!pageFolder) {
  console.error('usage: node play_in_browser.mjs PAGE_FOLDER [SCREENSHOT_FOLDER]');
  process.exit(2);
}
mkdirSync(shots, { recursive: true });
const budgetBytes = 3 * 1000 * 1000;
const budgetFirstFrameMs = 1000;

const viewports = [
  { name: 'desktop', touch: false, options: { viewport: { width: 1280, height: 720 } } },
  {
    name: 'phone',
    touch: true,
    options: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  },
];

// The page's pointer, as the mouse or as a finger through the browser's
// own touch events; a second finger may rest on the screen meanwhile.
class Pointer {
  constructor(page, touch, cdp) {
    Object.assign(this, { page, touch, cdp, resting: [] });
  }
  touches(at) {
    return [...(at ? [{ x: at.x, y: at.y, id: 1 }] : []), ...this.resting];
  }
  async down(at) {
    this.at = at;
    if (!this.touch) return this.page.mouse.move(at.x, at.y).then(() => this.page.mouse.down());
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.touches(at) });
  }
  async move(at) {
    this.at = at;
    if (!this.touch) return this.page.mouse.move(at.x, at.y);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.touches(at) });
  }
  async up() {
    this.at = null;
    if (!this.touch) return this.page.mouse.up();
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: this.touches(null) });
  }
  // A second finger put down while the first holds, and lifted again.
  async restFinger(at) {
    this.resting = [{ x: at.x, y: at.y, id: 2 }];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.touches(this.at) });
  }
  // The browser lifts the fingers that an event no longer lists (an end
  // event lists none, and would lift the first finger too).
  async liftFinger() {
    this.resting = [];
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.touches(this.at) });
  }
}

async function play(browser, url, setup) {
  const context = await browser.newContext(setup.options);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  const pointer = new Pointer(page, setup.touch, setup.touch ? await context.newCDPSession(page) : null);
  const step = (what) => console.log(`${setup.name}: ${what}`);

  const frames = () => page.evaluate(() => SpotlessPage.frames);
  const nextFrames = async (n = 1) => {
    const from = await frames();
    await page.waitForFunction((f) => SpotlessPage.frames >= f, from + n);
  };
  // Waits, frame by frame, until `test(state)` holds, closing any ad that
  // comes up on the way as a player would.
  const until = async (what, test, arg) => {
    for (let n = 0; n < 5000; ++n) {
      const state = await page.evaluate(() => ({
        scene: SpotlessPage.scene, inScene: SpotlessPage.time - SpotlessPage.sceneStart, adClose: SpotlessPage.adClose,
      }));
      if (state.adClose) {
        step(`an ad in ${state.scene}, closed`);
        await pointer.down(state.adClose);
        await nextFrames(1);
        await pointer.up();
        await nextFrames(2);
      } else if (test(state, arg)) {
        return;
      } else {
        await nextFrames(1);
      }
    }
    throw new Error(`${setup.name}: never ${what}`);
  };
  const inScene = (scene) => until(`in ${scene}`, (s) => s.scene === scene);
  const sceneTimePassed = (seconds) => until(`${seconds} s into the scene`, (s) => s.inScene >= seconds);
  const where = async (name) => {
    const handle = await page.waitForFunction((n) => SpotlessPage.where(n), name);
    return handle.jsonValue();
  };
  // How bright the canvas is about a page point: the mean of its pixels'
  // channels over a small patch, 0 to 255.
  const brightnessAt = (at) =>
    page.evaluate((p) => {
      const c = SpotlessPage.canvas, r = c.getBoundingClientRect();
      const x = Math.round(((p.x - r.left) * c.width) / r.width), y = Math.round(((p.y - r.top) * c.height) / r.height);
      const d = c.getContext('2d').getImageData(x - 12, y - 12, 25, 25).data;
      let sum = 0;
      for (let i = 0; i < d.length; i += 4) sum += d[i] + d[i + 1] + d[i + 2];
      return sum / ((d.length / 4) * 3);
    }, at);
  // A tap reaches the game as one press, whether by the mouse or a finger
  // (which the browser would otherwise report a second time, as a mouse).
  // With `looksPressed`, the button must answer the finger at once: drawn a
  // shade darker while it is down.
  const tap = async (name, looksPressed = false) => {
    const at = await where(name);
    const before = await page.evaluate(() => SpotlessPage.presses);
    const up = looksPressed ? await brightnessAt(at) : null;
    await pointer.down(at);
    await nextFrames(2);
    if (looksPressed) {
      const down = await brightnessAt(at);
      if (!(down < up * 0.85))
        errors.push(`${name} showed no pressed look under the finger: brightness ${up.toFixed(0)} before, ${down.toFixed(0)} while held`);
    }
    await pointer.up();
    await nextFrames(6);
    const presses = (await page.evaluate(() => SpotlessPage.presses)) - before;
    if (presses !== 1) errors.push(`a tap on ${name} reached the game as ${presses} presses`);
  };
  // On a touch screen a second finger lands on the way and lifts again: the
  // game takes one finger at a time, so the first one carries on.
  const carry = async (name, to) => {
    const from = await where(name), target = await where(to);
    await pointer.down(from);
    await nextFrames(2);
    for (let i = 1; i <= 12; ++i) {
      await pointer.move({ x: from.x + ((target.x - from.x) * i) / 12, y: from.y + ((target.y - from.y) * i) / 12 });
      if (setup.touch && i === 4) await pointer.restFinger({ x: from.x, y: from.y - 40 });
      if (setup.touch && i === 8) await pointer.liftFinger();
      await nextFrames(1);
    }
    await nextFrames(2);
    await pointer.up();
  };

  await page.goto(url);
  await page.waitForFunction(() => window.SpotlessPage && SpotlessPage.firstFrame !== null, null, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => SpotlessPage.firstFrame);
  step(`first whole frame ${firstFrame.toFixed(0)} ms after the page's start`);
  await inScene('splash');
  await page.screenshot({ path: join(shots, `web-${setup.name}-splash.png`) });
  step('splash');

  await inScene('mainmenu');
  await sceneTimePassed(4.5);  // the title lands, then the play button comes in
  step('main menu');
  await tap('play');
  await inScene('selection');
  await sceneTimePassed(1.5);
  step('selection');
  await page.screenshot({ path: join(shots, `web-${setup.name}-selection.png`) });
  await tap('Button1', true);
  await inScene('scene1');
  await sceneTimePassed(3);
  step('bedroom');
  const { audioState, voices } = await page.evaluate(() => ({
    audioState: SpotlessPage.audio.context && SpotlessPage.audio.context.state,
    voices: SpotlessPage.audio.voices.size,
  }));
  if (audioState !== 'running' || voices === 0)
    errors.push(`no sound after the first taps: the audio is ${audioState}, ${voices} voice(s) playing`);
  step(`sound ${audioState}, ${voices} voice(s)`);

  // Hidden, the page's frames go on (this browser is told so) but the game's time stands still.
  const hide = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  await hide(true);
  await nextFrames(2);
  const hiddenAt = await page.evaluate(() => SpotlessPage.time);
  await nextFrames(20);
  const hiddenAfter = await page.evaluate(() => SpotlessPage.time);
  await hide(false);
  await nextFrames(20);
  const shownAfter = await page.evaluate(() => SpotlessPage.time);
  if (hiddenAfter !== hiddenAt) errors.push(`the game ran on while the page was hidden (${hiddenAt} to ${hiddenAfter} s)`);
  if (!(shownAfter > hiddenAfter)) errors.push('the game did not go on when the page was shown again');
  step('paused while hidden');

  const toy = 'CarpetItem1';
  const before = await where(toy);
  const bedroomWork = await recordFrameWork(page, async () => {
    await carry(toy, 'ToysBasket');
    // In the basket the toy is no longer one to carry: it stays out of the carpet's reach.
    await nextFrames(30);
  });
  const after = await page.evaluate((n) => SpotlessPage.where(n), toy);
  const basket = await where('ToysBasket');
  const moved = !after || Math.hypot(after.x - before.x, after.y - before.y) > Math.hypot(basket.x - before.x, basket.y - before.y) / 2;
  if (!moved) errors.push(`the toy ${toy} went back to the carpet instead of into the basket`);
  step('a toy into the basket');
  await page.screenshot({ path: join(shots, `web-${setup.name}-bedroom.png`) });

  if (setup.touch) await page.evaluate(() => history.back());
  else await page.keyboard.press('Escape');
  await until('out of the bedroom by the back key', (s) => s.scene !== 'scene1');
  step(`back to ${await page.evaluate(() => SpotlessPage.scene)}`);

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
  step(`settings kept: ${kept.replace(/\s+/g, " ")}`);

  const carWash = await carWashWork(page, { pointer, nextFrames, where, inScene, sceneTimePassed });
  step('the car wash rinsed');
  await page.screenshot({ path: join(shots, `web-${setup.name}-car-wash.png`) });
  const work = [...describe(`${setup.name}, the bedroom in play`, bedroomWork),
    ...describe(`${setup.name}, the car wash's foam and drops`, carWash)];

  await context.close();
  return { errors, firstFrame, work };
}

// Settings kept from an earlier visit with a value that is not a whole
// number: the game says which, once, plays on, and keeps the value as it
// was when it saves its other settings, as the desktop does with its file.
async function badSettings(browser, url) {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  const kept = '{"Level2Lock": "open"}';
  await context.addInitScript((k) => {
    if (!sessionStorage.getItem('seeded')) {
      localStorage.setItem('spotless.settings', k);
      sessionStorage.setItem('seeded', 'yes');
    }
  }, kept);
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  // On to the main menu, closing the splash's ad, until the game has saved.
  let saved = null;
  for (let n = 0; n < 5000 && !saved; ++n) {
    const state = await page.evaluate(() => ({
      adClose: window.SpotlessPage && SpotlessPage.adClose,
      stored: window.localStorage.getItem('spotless.settings'),
      frames: window.SpotlessPage ? SpotlessPage.frames : 0,
    }));
    if (state.adClose) await page.mouse.click(state.adClose.x, state.adClose.y);
    if (state.stored !== kept) saved = state.stored;
    else await page.waitForFunction((f) => SpotlessPage.frames > f, state.frames);
  }
  await context.close();
  const warned = errors.filter((e) => e.includes('skipped "Level2Lock"') && e.includes('not a 32-bit integer'));
  const problems = errors.filter((e) => !warned.includes(e));
  if (warned.length !== 1) problems.push(`the bad Level2Lock was warned about ${warned.length} times, not once`);
  if (!saved) problems.push('the game never saved its settings');
  else if (!saved.includes('"Level2Lock": "open"')) problems.push(`the bad value was not kept as it was: ${saved}`);
  console.log(`bad settings: warned: ${warned[0] || 'no'}; saved: ${saved && saved.replace(/\s+/g, ' ')}`);
  return problems;
}

function pageBytes(folder) {
  let total = 0;
  for (const file of ['index.html', 'spotless.js', 'spotless.wasm', 'spotless.data', 'synth.js', 'synth.wasm'])
    total += gzipSync(readFileSync(join(folder, file)), { level: 9 }).length;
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
  const problems = await badSettings(browser, url);
  for (const e of problems) console.error(`bad settings: ${e}`);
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

const bytes = pageBytes(pageFolder);
console.log(`budget: the page compressed (gzip -9 of the html, the game's and the sound worker's js and wasm, the data) ${(bytes / 1e6).toFixed(2)} MB, under ${budgetBytes / 1e6} MB: ${bytes < budgetBytes ? 'yes' : 'NO'}`);
console.log(`budget: first whole frame after the page's start: ${firstFrames.join(', ')} (aim: under ${budgetFirstFrameMs} ms on this machine)`);
for (const line of frameWork) console.log(line);
if (bytes >= budgetBytes) failed = true;
console.log(failed ? 'browser test: FAILED' : 'browser test: passed');
process.exit(failed ? 1 : 0);
