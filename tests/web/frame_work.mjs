// The page's work in a frame, as a phone's budget needs it: the game's
// step and the drawing on the canvas, each frame, and the time between the
// ends of two drawings. A phone four times slower than this machine keeps
// 60 frames a second while the work stays under 4 ms; a drawing that ends
// more than 16.7 ms after the last one is a frame the player sees late.
// Besides, the browser's painting of each drawing: the canvas records what
// is drawn on it and paints it after the frame's callbacks, where the
// page's own clock does not see it (on this machine, without a graphics
// processor, it is most of a frame's work). These are figures to read, not
// checks: a loaded machine makes them worse without the page being at
// fault.

// The value below which `share` of the sorted values lie.
function rank(sorted, share) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
}

function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return { median: rank(sorted, 0.5), p99: rank(sorted, 0.99) };
}

export function summarise(samples) {
  const intervals = samples.slice(1).map((s, i) => s.end - samples[i].end);
  const beats = samples.slice(1).map((s, i) => s.at - samples[i].at);
  return {
    frames: samples.length,
    step: spread(samples.map((s) => s.step)),
    draw: spread(samples.map((s) => s.draw)),
    work: spread(samples.map((s) => s.step + s.draw)),
    paint: spread(samples.filter((s) => s.paint !== undefined).map((s) => s.paint)),
    interval: spread(intervals),
    beat: spread(beats),
    // Frames that came a beat or more late: the browser began none in between.
    missed: beats.filter((b) => b > 1.5 * spread(beats).median).length,
    tail: tailOf(samples),
  };
}

// What the long end-of-draw intervals are made of. From one drawing's end to
// the next is the beat between their frames, plus how much later after its
// beat the second frame's work began than the first's (its frame callback
// waited: the main thread was busy, or not running at all on a loaded
// machine), plus how much longer its work took. Summed over the intervals
// more than a millisecond over a beat.
function tailOf(samples) {
  const beat = 1000 / 60;
  const tail = { count: 0, excess: 0, beat: 0, wait: 0, work: 0 };
  for (let i = 1; i < samples.length; ++i) {
    const [before, now] = [samples[i - 1], samples[i]];
    const interval = now.end - before.end;
    if (interval <= beat + 1) continue;
    const work = (s) => s.step + s.draw;
    const wait = (s) => s.end - s.at - work(s);
    tail.count++;
    tail.excess += interval - beat;
    tail.beat += now.at - before.at - beat;
    tail.wait += wait(now) - wait(before);
    tail.work += work(now) - work(before);
  }
  return tail;
}

// Records the page's frames while `during` runs.
export async function recordFrameWork(page, during) {
  await page.evaluate(() => SpotlessPage.frameWork.start());
  await during();
  return summarise(await page.evaluate(() => SpotlessPage.frameWork.stop()));
}

export function describe(label, w) {
  const ms = (v) => `${v.toFixed(2)} ms`;
  return [
    `frame work, ${label}, ${w.frames} frames: step median ${ms(w.step.median)}, P99 ${ms(w.step.p99)}; ` +
      `drawing median ${ms(w.draw.median)}, P99 ${ms(w.draw.p99)}; the browser's painting of it after, ` +
      `median ${ms(w.paint.median)}, P99 ${ms(w.paint.p99)}`,
    `budget: the work of a frame, ${label}: median ${ms(w.work.median)} (aim: under 4 ms on this machine), ` +
      `P99 ${ms(w.work.p99)}; end-of-draw interval P99 ${ms(w.interval.p99)} (aim: under 16.7 ms)`,
    `frame times, ${label}: interval median ${ms(w.beat.median)}, P99 ${ms(w.beat.p99)}; ` +
      `${w.missed} of ${w.frames - 1} frames came a beat or more late`,
    `end-of-draw intervals over a beat by more than 1 ms, ${label}: ${w.tail.count} of ${w.frames - 1}, ` +
      `${ms(w.tail.excess)} over in all: the beat itself late ${ms(w.tail.beat)}, the frame's work begun later ` +
      `after its beat ${ms(w.tail.wait)}, its work longer ${ms(w.tail.work)}`,
  ];
}

// The car wash with its foam up and its drops coming: straight into the
// garage and on to its car half (its Next button, as the finished garage
// shows it), the sponge brought in and worked over the car until the foam
// stands, then the shower rinsing it, which brings the drops and its spray,
// recorded. `game` holds the play's helpers: the pointer, frames, where.
export async function carWashWork(page, game) {
  const { pointer, nextFrames, where, inScene, sceneTimePassed } = game;
  await page.evaluate(() => SpotlessPage.test.load('scene3'));
  await inScene('scene3');
  await sceneTimePassed(1);
  const scrub = async (tool, frames) => {
    const from = await where(tool), over = await where('Bubbles');
    await pointer.down(from);
    await nextFrames(2);
    for (let i = 0; i < frames; ++i) {
      const t = (i / 40) * 2 * Math.PI;
      await pointer.move({ x: over.x + 90 * Math.sin(t), y: over.y + 30 * Math.sin(2 * t) });
      await nextFrames(1);
    }
    await pointer.up();
  };
  const call = async (operation, arg) => {
    if (!(await page.evaluate(([o, a]) => SpotlessPage.test.call('scene3', o, a), [operation, arg])))
      throw new Error(`the garage has no ${operation}`);
  };
  await call('NextButton');
  await nextFrames(150);  // the button shrinks, and the first side button lights
  const bringIn = async (tool, button) => {
    await call('SideButtons', button);
    await nextFrames(80);  // a second's tween, and its drag component after
  };
  await bringIn('Sponge', 2);
  await scrub('Sponge', 150);
  await bringIn('Shower', 3);
  return recordFrameWork(page, () => scrub('Shower', 180));
}
