// A first visit on a phone's network and processor, as Chromium throttles
// them: 1.6 Mbit/s down, 150 ms round trip, the processor 4 times slower.
// Measures the bytes that came before the splash's first whole frame (the
// requests started before it, whole), that frame's time from the page's
// start, and whether the wasm was compiled as it streamed in; then plays on
// into the bedroom, through the loading screen, and looks at the first frame
// drawn of every scene after the first: its art must all be in it. That
// play keeps the phone's network but not its slow processor, which only
// the first frame's time is about: the test's own steps, frame by frame,
// would take four times as long.
//
// Run by itself, it measures first visits only, `runs` of each site given,
// taking turns (old and new builds interleaved on a busy machine), and
// prints each site's range:
//   node phone_network.mjs [--runs N] SITE_FOLDER...
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { playwrightOptions } from './chromium.mjs';
import { Player, viewports } from './player.mjs';
import { servePage } from './serve.mjs';

export const phone = { downloadBitsPerSecond: 1.6e6, uploadBitsPerSecond: 750e3, roundTripMs: 150, slowdown: 4 };
export const budgetBytesBeforeFirstFrame = 350 * 1000;
export const budgetFirstFrameMs = 2500;

export async function throttle(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false,
    latency: phone.roundTripMs,
    downloadThroughput: phone.downloadBitsPerSecond / 8,
    uploadThroughput: phone.uploadBitsPerSecond / 8,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: phone.slowdown });
  return cdp;
}

export async function phoneNetwork(browser, url, { playOn = true } = {}) {
  const setup = viewports.find((v) => v.name === 'phone');
  const context = await browser.newContext(setup.options);
  await context.addInitScript(() => {
    window.spotlessWasm = [];
    for (const how of ['instantiateStreaming', 'compileStreaming', 'instantiate', 'compile']) {
      const own = WebAssembly[how];
      WebAssembly[how] = function (...args) {
        window.spotlessWasm.push(how);
        return own.apply(this, args);
      };
    }
  });
  const player = await Player.open(context, setup);
  const { page, errors } = player;
  const cdp = await throttle(context, page);
  await page.goto(url);
  const firstFrame = await player.firstWholeFrame(120000);
  const before = await page.evaluate((until) => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const sent = entries.filter((e) => e.startTime < until);
    return {
      bytes: sent.reduce((sum, e) => sum + e.transferSize, 0),
      files: sent.map((e) => `${new URL(e.name).pathname.slice(1) || 'index.html'} ${(e.transferSize / 1000).toFixed(1)} KB`),
      pending: sent.filter((e) => e.responseEnd === 0).map((e) => e.name),
    };
  }, firstFrame);
  const wasm = await page.evaluate(() => window.spotlessWasm);
  const streamed = wasm.length > 0 && wasm.every((how) => how.endsWith('Streaming'));
  player.step(`throttled, the first whole frame at ${firstFrame.toFixed(0)} ms: ${before.files.join(', ')}`);
  if (!streamed) errors.push(`the wasm was not compiled as it streamed in: ${wasm.join(', ') || 'never compiled'}`);
  if (before.bytes >= budgetBytesBeforeFirstFrame)
    errors.push(`${(before.bytes / 1000).toFixed(1)} KB came before the first whole frame, over ${budgetBytesBeforeFirstFrame / 1000} KB`);
  if (!playOn) {
    await context.close();
    return { errors: errors.map((e) => `phone network: ${e}`), firstFrame, bytes: before.bytes };
  }

  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await player.playIntoTheBedroom();
  const firsts = await page.evaluate(() => SpotlessPage.sceneFirstFrames);
  const later = firsts.slice(1);
  const torn = later.filter((f) => !f.complete).map((f) => f.scene);
  if (torn.length) errors.push(`a first frame drew without all of its art: ${torn.join(', ')}`);
  if (later.length < 3) errors.push(`only ${later.length} later scenes were drawn: ${JSON.stringify(firsts)}`);
  await context.close();

  const budget = (what, value, aim, unit, under) => `budget: ${what}: ${value} ${unit}, under ${aim} ${unit}: ${under ? 'yes' : 'NO'}`;
  console.log(budget('on a phone profile, transferred before the first whole frame',
                     (before.bytes / 1000).toFixed(1), budgetBytesBeforeFirstFrame / 1000, 'KB', before.bytes < budgetBytesBeforeFirstFrame));
  console.log(`budget: on a phone profile, each later scene's first frame drawn whole: ${later.map((f) => `${f.scene} ${f.complete ? 'yes' : 'NO'}`).join(', ')}`);
  console.log(`budget: the wasm compiled as it streamed in: ${streamed ? 'yes' : 'NO'}`);
  return { errors: errors.map((e) => `phone network: ${e}`), firstFrame, bytes: before.bytes };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--runs');
  const runs = at < 0 ? 5 : Number(args.splice(at, 2)[1]);
  if (args.length === 0 || !(runs > 0)) {
    console.error('usage: node phone_network.mjs [--runs N] SITE_FOLDER...');
    process.exit(2);
  }
  const browser = await chromium.launch(playwrightOptions());
  const sites = await Promise.all(args.map(async (folder) => ({ folder, server: await servePage(folder), frames: [], bytes: 0 })));
  let failed = false;
  try {
    for (let run = 0; run < runs; ++run) {
      for (const site of sites) {
        const { errors, firstFrame, bytes } = await phoneNetwork(browser, `http://127.0.0.1:${site.server.address().port}/`, { playOn: false });
        for (const e of errors) console.error(`${site.folder}: ${e}`);
        failed ||= errors.length > 0;
        site.frames.push(firstFrame);
        site.bytes = bytes;
      }
    }
  } finally {
    await browser.close();
    for (const site of sites) site.server.close();
  }
  for (const { folder, frames, bytes } of sites) {
    const sorted = [...frames].sort((a, b) => a - b);
    console.log(`${folder}: first whole frame ${sorted[0].toFixed(0)} to ${sorted.at(-1).toFixed(0)} ms, ` +
                `median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms over ${frames.length} runs; ` +
                `${(bytes / 1000).toFixed(1)} KB before it`);
  }
  process.exit(failed ? 1 : 0);
}
