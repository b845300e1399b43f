// The settings that a page finds in local storage from an earlier visit:
// what cannot be read whole is kept under a key of its own and the rest
// carries on; a large value is kept, compact, across a reload; a write the
// browser refuses is told once and the stored copy stays.
import { isDeepStrictEqual } from 'node:util';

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
// `done(state, warnings)` holds (`state.saved` once the game has stored
// settings other than those), closing the splash's ad on the way; the
// console's errors and warnings are collected.
async function withStoredSettings(browser, url, stored, done, options = {}) {
  const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
  await context.addInitScript(({ k, refuse }) => {
    window.spotlessSeeded = k;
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
  for (let n = 0; n < 5000; ++n) {
    const state = await page.evaluate(() => ({
      adClose: window.SpotlessPage && SpotlessPage.adClose,
      saved: window.localStorage.getItem('spotless.settings') !== window.spotlessSeeded,
      frames: window.SpotlessPage ? SpotlessPage.frames : 0,
    }));
    if (state.adClose) await page.mouse.click(state.adClose.x, state.adClose.y);
    if (done(state, warnings)) break;
    await page.waitForFunction((f) => window.SpotlessPage && SpotlessPage.frames > f, state.frames);
  }
  const storage = await page.evaluate(() => ({ ...window.localStorage }));
  return { context, page, errors, warnings, storage };
}

// Each case in a page of its own, all at once.
export async function storedSettings(browser, url) {
  const found = await Promise.all([...storedSettingsCases.map((c) => storedCase(browser, url, c)),
                                   largeValue(browser, url), refusedWrite(browser, url)]);
  return found.flat();
}

async function storedCase(browser, url, c) {
  const problems = [];
  const { context, errors, storage } = await withStoredSettings(browser, url, c.stored, (s) => s.saved);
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
  return problems;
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

// A value that a later build keeps under a key of its own, some 1.8 MB
// compact as a player's was: the game reads the settings with it, saves it
// back as compact as it came (indented, it would outgrow the storage), and
// it comes back with the page after a reload.
async function largeValue(browser, url) {
  const progress = {};
  for (let i = 0; i < 36000; ++i) progress[`level${i}`] = { best: { time: i }, stars: [1, 2, 3] };
  const stored = JSON.stringify({ Level2Lock: 1, progress });
  const { context, page, errors, storage } = await withStoredSettings(browser, url, stored, (s) => s.saved);
  await page.reload();
  await page.waitForFunction(() => window.SpotlessPage && SpotlessPage.frames > 0);
  const after = await page.evaluate(() => ({
    file: new TextDecoder().decode(FS.readFile('/settings/settings.json')),
    keys: Object.keys(window.localStorage),
  }));
  await context.close();
  const problems = [];
  const problem = (what) => problems.push(`a large value: ${what}`);
  // The game warns that it keeps "progress" as it came, not as a number.
  for (const e of errors.filter((e) => !e.includes('skipped "progress"'))) problem(`console error: ${e}`);
  const saved = storage['spotless.settings'];
  let read = null;
  try {
    read = JSON.parse(saved);
  } catch {
    problem(`the game stored settings that do not parse (${saved.length} bytes)`);
  }
  if (read && !isDeepStrictEqual(read.progress, progress)) problem('"progress" did not stay as it was');
  if (read && read.Level2Lock !== 1) problem(`"Level2Lock" is ${JSON.stringify(read.Level2Lock)}, not 1`);
  if (saved.length > stored.length + 200) problem(`saved at ${saved.length} bytes, from ${stored.length}: not compact`);
  if (after.file !== saved) problem('the settings stored did not come back with the page after a reload');
  const aside = after.keys.filter((k) => k.startsWith('spotless.settings.corrupt-'));
  if (aside.length) problem(`set aside as unreadable under ${aside.join(', ')}`);
  console.log(`stored settings, a large value: ${(stored.length / 1e6).toFixed(2)} MB stored, saved at ${(saved.length / 1e6).toFixed(2)} MB, ` +
              `back after a reload: ${after.file === saved ? 'yes' : 'NO'}`);
  return problems;
}
