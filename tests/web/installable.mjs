// The page as a phone installs it: the manifest's fields, each icon the
// size it says it is, the page's head (the manifest, a theme colour, an
// apple-touch-icon, a description), and Chromium's own word that the page
// can be installed. Then the app as started from the home screen, in a
// window of its own with no browser around it, up to its main menu
// (web-installed.png).
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { playwrightOptions } from './chromium.mjs';
import { Player, viewports } from './player.mjs';

// A PNG's width and height, from its header.
function pngSize(bytes) {
  const signature = '89504e470d0a1a0a';
  if (bytes.subarray(0, 8).toString('hex') !== signature || bytes.subarray(12, 16).toString() !== 'IHDR') return null;
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

export async function installable(url, site, shots) {
  const problems = [];
  const check = (ok, what) => { if (!ok) problems.push(`installable: ${what}`); };
  const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  const expected = { name: 'Spotless', short_name: 'Spotless', start_url: './', display: 'fullscreen', orientation: 'landscape' };
  for (const [field, value] of Object.entries(expected))
    check(manifest[field] === value, `the manifest's ${field} is ${JSON.stringify(manifest[field])}, not ${JSON.stringify(value)}`);
  check(JSON.stringify(manifest.display_override) === '["fullscreen","standalone"]', 'standalone is not the fallback of fullscreen');
  for (const field of ['background_color', 'theme_color'])
    check(/^#[0-9a-f]{6}$/.test(manifest[field] || ''), `the manifest's ${field} is ${manifest[field]}`);
  const icons = (manifest.icons || []).map((icon) => ({ ...icon, actual: pngSize(readFileSync(join(site, icon.src))) }));
  for (const icon of icons) check(icon.actual === icon.sizes, `${icon.src} is ${icon.actual}, not ${icon.sizes}`);
  for (const [sizes, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']])
    check(icons.some((i) => i.sizes === sizes && i.purpose === purpose && i.type === 'image/png'), `no ${purpose} PNG icon of ${sizes}`);

  // Chromium installs nothing from a private window, which is what a test
  // browser's pages are in: this one keeps a profile, as a phone's does.
  const profile = mkdtempSync(join(tmpdir(), 'spotless-profile-'));
  const context = await chromium.launchPersistentContext(profile, playwrightOptions(viewports.find((v) => v.name === 'phone').options));
  const page = await context.newPage();
  await page.goto(url);
  const head = await page.evaluate(() => {
    const content = (selector, attribute) => { const e = document.querySelector(selector); return e && e.getAttribute(attribute); };
    return {
      manifest: content('link[rel="manifest"]', 'href'),
      theme: content('meta[name="theme-color"]', 'content'),
      appleIcon: content('link[rel="apple-touch-icon"]', 'href'),
      description: content('meta[name="description"]', 'content'),
    };
  });
  check(head.manifest === 'manifest.webmanifest', `the page links ${head.manifest} as its manifest`);
  check(head.theme === manifest.theme_color, `the page's theme colour ${head.theme} is not the manifest's`);
  check(head.appleIcon && pngSize(readFileSync(join(site, head.appleIcon))) === '180x180', `the apple-touch-icon ${head.appleIcon} is not 180x180`);
  check(head.description && head.description.length > 50, `the page's description is ${JSON.stringify(head.description)}`);
  const cdp = await context.newCDPSession(page);
  const { errors: manifestErrors } = await cdp.send('Page.getAppManifest');
  check(manifestErrors.length === 0, `Chromium reads the manifest with errors: ${JSON.stringify(manifestErrors)}`);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `Chromium would not install it: ${installabilityErrors.map((e) => e.errorId).join(', ')}`);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  problems.push(...await asInstalled(url, shots));
  console.log(`installable: ${manifest.name}, ${manifest.display} (${manifest.display_override.join(' then ')}), ` +
              `${manifest.orientation}, icons ${icons.map((i) => `${i.actual} ${i.purpose}`).join(', ')}; ` +
              `Chromium: ${installabilityErrors.length ? installabilityErrors.map((e) => e.errorId).join(', ') : 'installable'}`);
  return problems;
}

// Started as an installed app is (Chromium's --app: a window of the page
// alone), held landscape.
async function asInstalled(url, shots) {
  const profile = mkdtempSync(join(tmpdir(), 'spotless-app-'));
  const phone = { ...viewports.find((v) => v.name === 'phone'), name: 'installed' };
  const context = await chromium.launchPersistentContext(profile, playwrightOptions({
    args: [`--app=${url}`], ...phone.options, deviceScaleFactor: 2,
  }));
  try {
    const page = context.pages()[0] || (await context.newPage());
    if (page.url() !== url) await page.goto(url);
    const player = new Player(page, phone, await context.newCDPSession(page));
    await player.firstWholeFrame();
    await player.inScene('mainmenu');
    await player.sceneTimePassed(5);  // the title has landed and the buttons are in
    await page.screenshot({ path: join(shots, 'web-installed.png') });
    return player.errors.map((e) => `installed: console error: ${e}`);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
