// The page on a phone held landscape (844 x 390, touch): the game fills the
// screen with no black bars, every button is 48 points or more (the ad's
// close control too), the first touch asks for full screen (the game plays
// on whatever the browser answers), held upright the game waits under the
// card that asks for the phone to be turned and goes on where it was when
// turned back, and the corner buttons keep clear of notches.
//
//   const problems = await checkPhoneScreen(browser, url, shots);
import { join } from 'node:path';

const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const leastPoints = 48;
const pinned = ['BackButton', 'HomeButton', 'SoundBtn'];

export async function checkPhoneScreen(browser, url, shots) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(e.message));
  const say = (what) => console.log(`phone screen: ${what}`);

  const frames = () => page.evaluate(() => SpotlessPage.frames);
  const nextFrames = async (n = 1) => {
    const from = await frames();
    await page.waitForFunction((f) => SpotlessPage.frames >= f, from + n);
  };
  const touch = async (type, at) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: at ? [{ x: at.x, y: at.y, id: 1 }] : [] });
  const tapAt = async (at) => {
    await touch('touchStart', at);
    await nextFrames(2);
    await touch('touchEnd', null);
    await nextFrames(4);
  };
  const tap = async (name) => tapAt(await (await page.waitForFunction((n) => SpotlessPage.where(n), name)).jsonValue());
  const state = () => page.evaluate(() => ({
    scene: SpotlessPage.scene, inScene: SpotlessPage.time - SpotlessPage.sceneStart, adClose: SpotlessPage.adClose,
  }));

  // Every button on the screen is big enough for a finger.
  const buttonsBigEnough = async (where) => {
    const buttons = await page.evaluate(() => SpotlessScreen.buttons());
    if (buttons.length === 0) problems.push(`${where}: no buttons to measure`);
    const small = buttons.filter((b) => Math.min(b.w, b.h) < leastPoints - 0.01);
    for (const b of small) problems.push(`${where}: ${b.name} is ${b.w.toFixed(1)} x ${b.h.toFixed(1)} points, under ${leastPoints}`);
    return buttons;
  };
  // The canvas's outermost columns hold the scene's art, not a bar.
  const noBars = async (where) => {
    const black = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const g = c.getContext('2d');
      let n = 0;
      for (const x of [0, c.width - 1]) {
        const d = g.getImageData(x, 0, 1, c.height).data;
        for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 0 && d[i + 2] === 0) n++;
      }
      return { n, width: c.width, height: c.height };
    });
    if (black.n > 0) problems.push(`${where}: ${black.n} black pixels at the screen's sides (${black.width} x ${black.height} canvas)`);
  };
  let adMeasured = false;
  const until = async (what, test) => {
    for (let n = 0; n < 5000; ++n) {
      const s = await state();
      if (s.adClose) {
        if (!adMeasured) {
          const close = (await buttonsBigEnough(`an ad in ${s.scene}`)).find((b) => b.name === 'ad close');
          if (!close) problems.push('an ad covered the game and no close control was measured');
          else say(`the ad's close control is ${close.w.toFixed(0)} x ${close.h.toFixed(0)} points`);
          adMeasured = true;
        }
        await tapAt(s.adClose);
      } else if (test(s)) {
        return;
      } else {
        await nextFrames(1);
      }
    }
    throw new Error(`phone screen: never ${what}`);
  };
  const inScene = async (scene, seconds) =>
    until(`${seconds} s into ${scene}`, (s) => s.scene === scene && s.inScene >= seconds);

  await page.goto(url);
  await page.waitForFunction(() => window.SpotlessPage && SpotlessPage.firstFrame !== null, null, { timeout: 30000 });
  await inScene('splash', 0.5);
  await noBars('splash');

  await inScene('mainmenu', 4.5);
  await noBars('main menu');
  await buttonsBigEnough('main menu');
  const asked = await page.evaluate(() => SpotlessScreen.fullScreenAsked);
  if (!asked) problems.push('the first touch did not ask for full screen');
  say(`full screen on the first touch: ${asked}`);
  await tap('SettingsButton');
  await buttonsBigEnough('main menu, its settings open');
  await tap('SettingsButton');
  await tap('play');
  await inScene('selection', 1.5);
  await noBars('selection');
  await buttonsBigEnough('selection');
  await tap('Button1');
  await inScene('scene1', 3);
  await noBars('bedroom');
  const wide = await buttonsBigEnough('bedroom');
  if (!adMeasured) problems.push('no ad came up to measure its close control');
  say('no black bars, every button 48 points or more');

  // Upright, the game's time stands still under the card; turned back, it
  // goes on from there.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => SpotlessScreen.turnCardShown);
  await nextFrames(2);
  const stoppedAt = await page.evaluate(() => SpotlessPage.time);
  await nextFrames(20);
  const upright = await page.evaluate(() => ({ time: SpotlessPage.time, scene: SpotlessPage.scene }));
  if (!(await page.isVisible('#spotless-turn'))) problems.push('held upright, no card asks for the phone to be turned');
  if (upright.time !== stoppedAt) problems.push(`held upright, the game ran on (${stoppedAt} to ${upright.time} s)`);
  await page.screenshot({ path: join(shots, 'web-phone-turn.png') });
  await page.setViewportSize(phone.viewport);
  await page.waitForFunction(() => !SpotlessScreen.turnCardShown);
  await nextFrames(10);
  const turnedBack = await page.evaluate(() => ({ time: SpotlessPage.time, scene: SpotlessPage.scene }));
  if (await page.isVisible('#spotless-turn')) problems.push('turned back, the card stayed');
  if (!(turnedBack.time > stoppedAt)) problems.push('turned back, the game did not go on');
  if (turnedBack.time - stoppedAt > 1) problems.push(`turned back, the game jumped ${turnedBack.time - stoppedAt} s`);
  if (turnedBack.scene !== upright.scene) problems.push(`turned back in ${turnedBack.scene}, not ${upright.scene}`);
  say(`upright the game stood at ${stoppedAt.toFixed(2)} s, and went on when turned back`);

  // A phone with a notch on each side: the corner buttons move in clear of it.
  const notch = { left: 47, right: 47, top: 0, bottom: 21 };
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: notch });
  await page.waitForFunction((n) => SpotlessScreen.insets().right === n, notch.right);
  await nextFrames(3);
  const notched = await buttonsBigEnough('bedroom, with notches');
  for (const name of pinned) {
    const before = wide.find((b) => b.name === name), after = notched.find((b) => b.name === name);
    if (!before || !after) {
      problems.push(`the corner button ${name} was not found`);
      continue;
    }
    if (!(after.x < before.x)) problems.push(`${name} did not move in from the notch (at ${after.x.toFixed(1)} points)`);
    if (after.x < notch.left || after.x + after.w > phone.viewport.width - notch.right)
      problems.push(`${name} lies under a notch: ${after.x.toFixed(1)} to ${(after.x + after.w).toFixed(1)} points`);
  }
  say('the corner buttons keep clear of the notches');
  await context.close();
  return problems;
}
