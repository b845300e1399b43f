// Where a frame's time goes while the bedroom plays: the page is played into
// the bedroom as the browser test plays it, and while a toy is carried to its
// basket Chromium traces itself. Printed for each run: the page's own figures
// (frame_work.mjs), then from the trace the renderer's main thread (the
// page's frame callbacks, the browser's painting of the canvas, the garbage
// collector, the test's own messages, idle), the time each of Chromium's
// frame threads was held up without running (the wall clock against the
// thread's processor time: a loaded machine), how often the display's
// frame timer fired late, and the frames Chromium says it presented or
// dropped. A developer's tool, not a test.
//
//   node frame_trace.mjs SITE_FOLDER [desktop|phone] [RUNS] [TRACE.json]
import { writeFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { playwrightOptions } from './chromium.mjs';
import { describe, recordFrameWork } from './frame_work.mjs';
import { Player, viewports } from './player.mjs';
import { servePage } from './serve.mjs';

const categories = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink', 'cc', 'viz', 'gpu', 'toplevel', 'v8',
  'disabled-by-default-v8.gc', 'benchmark', 'input', 'scheduler', 'renderer.scheduler', 'blink.user_timing',
];
const beat = 1000 / 60;

// The events of the thread by that name that has the most of them, complete
// ones inside the window, in order, the outer of two at one time first.
function threadEvents(events, threadName, from, to) {
  const names = new Map();
  for (const e of events)
    if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}:${e.tid}`, e.args.name);
  const counts = new Map();
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (names.get(key) === threadName) counts.set(key, (counts.get(key) || 0) + 1);
  }
  const busiest = [...counts].sort((a, b) => b[1] - a[1])[0];
  if (!busiest) return [];
  return events
    .filter((e) => `${e.pid}:${e.tid}` === busiest[0] && e.ph === 'X' && e.dur !== undefined && e.ts >= from && e.ts <= to)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
}

// Each event's own time, its children's taken out, summed by name.
function selfTimes(events) {
  const self = new Map(), open = [];
  for (const e of events) {
    while (open.length && open[open.length - 1].ts + open[open.length - 1].dur <= e.ts) open.pop();
    if (open.length) self.set(open[open.length - 1].name, (self.get(open[open.length - 1].name) || 0) - e.dur);
    self.set(e.name, (self.get(e.name) || 0) + e.dur);
    open.push(e);
  }
  return self;
}

const tasksOf = (events) => events.filter((e) => e.name === 'ThreadControllerImpl::RunTask');
const sum = (values) => values.reduce((a, b) => a + b, 0);
const ms = (us) => `${(us / 1000).toFixed(1)} ms`;
const share = (part, whole) => `${((100 * part) / whole).toFixed(0)}%`;

export function analyse(trace) {
  const events = trace.traceEvents;
  const mark = (name) => events.find((e) => e.name === name && e.ph !== 'M').ts;
  const from = mark('frame-trace-start'), to = mark('frame-trace-end'), window = to - from;
  const lines = [];

  const main = threadEvents(events, 'CrRendererMain', from, to);
  const self = selfTimes(main);
  const inside = (name) => sum(main.filter((e) => e.name === name).map((e) => e.dur));
  const frames = inside('ProxyMain::BeginMainFrame');
  const callbacks = inside('FireAnimationFrame');
  const painting = inside('LayerTreeHost::DoUpdateLayers');
  const collector = sum(['MinorGC', 'MajorGC'].map(inside));
  const busy = sum(tasksOf(main).map((e) => e.dur));
  const messages = (self.get('Receive mojo message') || 0);
  lines.push(
    `main thread, ${ms(window)}: frames ${share(frames, window)} (the page's callbacks ${share(callbacks, window)}, ` +
      `the browser painting the canvas ${share(painting, window)}), garbage collection ${share(collector, window)}, ` +
      `messages from the test and the browser ${share(messages, window)}, idle ${share(window - busy, window)}`);

  const held = [];
  for (const name of ['CrRendererMain', 'Compositor', 'VizCompositorThread']) {
    const tasks = tasksOf(threadEvents(events, name, from, to));
    const wall = sum(tasks.map((e) => e.dur)), cpu = sum(tasks.map((e) => e.tdur || 0));
    held.push(`${name} ${ms(wall)} of tasks, ${ms(cpu)} of them running`);
  }
  lines.push(`threads held up: ${held.join('; ')}`);

  const ticks = threadEvents(events, 'VizCompositorThread', from, to).filter((e) => e.name === 'DelayBasedBeginFrameSource::OnTimerTick');
  const gaps = ticks.slice(1).map((e, i) => (e.ts - ticks[i].ts) / 1000);
  lines.push(`the display's frame timer: ${gaps.length} beats, ${gaps.filter((g) => g > beat + 1).length} of them over a millisecond late, ` +
    `the latest ${Math.max(0, ...gaps).toFixed(1)} ms after the one before`);

  const states = new Map();
  for (const e of events) {
    if (e.name !== 'PipelineReporter' || e.ts < from || e.ts > to || !e.args || !e.args.frame_reporter) continue;
    const state = e.args.frame_reporter.state.replace('STATE_', '').toLowerCase();
    states.set(state, (states.get(state) || 0) + 1);
  }
  lines.push(`Chromium's frames: ${[...states].map(([s, n]) => `${n} ${s}`).join(', ')}`);
  return lines;
}

async function traceOnce(browser, url, setup, file) {
  const context = await browser.newContext(setup.options);
  const player = await Player.open(context, setup);
  const { page } = player;
  await page.goto(url);
  await player.firstWholeFrame();
  await player.playIntoTheBedroom();
  await browser.startTracing(page, { categories });
  await page.evaluate(() => performance.mark('frame-trace-start'));
  const work = await recordFrameWork(page, () => player.toyIntoTheBasket());
  await page.evaluate(() => performance.mark('frame-trace-end'));
  const trace = await browser.stopTracing();
  await context.close();
  if (file) writeFileSync(file, trace);
  return [...describe(setup.name, work), ...analyse(JSON.parse(trace.toString()))];
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, which = 'desktop', runs = '1', file] = process.argv.slice(2);
  const setup = viewports.find((v) => v.name === which);
  if (!site || !setup) {
    console.error('usage: node frame_trace.mjs SITE_FOLDER [desktop|phone] [RUNS] [TRACE.json]');
    process.exit(2);
  }
  const server = await servePage(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch(playwrightOptions());
  try {
    for (let run = 1; run <= Number(runs); ++run) {
      console.log(`--- run ${run}`);
      for (const line of await traceOnce(browser, url, setup, file)) console.log(line);
    }
  } finally {
    await browser.close();
    server.close();
  }
}
