// A player at the page, as the browser tests drive it: the mouse or a
// finger through the browser's own input, waiting on the game's frames, and
// closing any ad that comes up on the way as a player would. Console errors
// and the page's own faults are collected in `errors`.
export const viewports = [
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

export class Player {
  static async open(context, setup) {
    const page = await context.newPage();
    const cdp = setup.touch ? await context.newCDPSession(page) : null;
    return new Player(page, setup, cdp);
  }

  constructor(page, setup, cdp) {
    this.page = page;
    this.setup = setup;
    this.errors = [];
    this.pointer = new Pointer(page, setup.touch, cdp);
    page.on('console', (m) => { if (m.type() === 'error') this.errors.push(m.text()); });
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  step(what) {
    console.log(`${this.setup.name}: ${what}`);
  }

  frames() {
    return this.page.evaluate(() => SpotlessPage.frames);
  }

  async nextFrames(n = 1) {
    const from = await this.frames();
    await this.page.waitForFunction((f) => SpotlessPage.frames >= f, from + n);
  }

  // Once the page's first whole frame is drawn: milliseconds from the page's start to it.
  async firstWholeFrame(timeout = 30000) {
    await this.page.waitForFunction(() => window.SpotlessPage && SpotlessPage.firstFrame !== null, null, { timeout });
    return this.page.evaluate(() => SpotlessPage.firstFrame);
  }

  // Waits, frame by frame, until `test(state)` holds, closing any ad that
  // comes up on the way.
  async until(what, test) {
    for (let n = 0; n < 5000; ++n) {
      const state = await this.page.evaluate(() => ({
        scene: SpotlessPage.scene, inScene: SpotlessPage.time - SpotlessPage.sceneStart, adClose: SpotlessPage.adClose,
      }));
      if (state.adClose) {
        this.step(`an ad in ${state.scene}, closed`);
        await this.pointer.down(state.adClose);
        await this.nextFrames(1);
        await this.pointer.up();
        await this.nextFrames(2);
      } else if (test(state)) {
        return;
      } else {
        await this.nextFrames(1);
      }
    }
    throw new Error(`${this.setup.name}: never ${what}`);
  }

  inScene(scene) {
    return this.until(`in ${scene}`, (s) => s.scene === scene);
  }

  sceneTimePassed(seconds) {
    return this.until(`${seconds} s into the scene`, (s) => s.inScene >= seconds);
  }

  async where(name) {
    const handle = await this.page.waitForFunction((n) => SpotlessPage.where(n), name);
    return handle.jsonValue();
  }

  // How bright the canvas is about a page point: the mean of its pixels'
  // channels over a small patch, 0 to 255.
  brightnessAt(at) {
    return this.page.evaluate((p) => {
      const c = SpotlessPage.canvas, r = c.getBoundingClientRect();
      const x = Math.round(((p.x - r.left) * c.width) / r.width), y = Math.round(((p.y - r.top) * c.height) / r.height);
      const d = c.getContext('2d').getImageData(x - 12, y - 12, 25, 25).data;
      let sum = 0;
      for (let i = 0; i < d.length; i += 4) sum += d[i] + d[i + 1] + d[i + 2];
      return sum / ((d.length / 4) * 3);
    }, at);
  }

  // A tap reaches the game as one press, whether by the mouse or a finger
  // (which the browser would otherwise report a second time, as a mouse).
  // With `looksPressed`, the button must answer the finger at once: drawn a
  // shade darker while it is down.
  async tap(name, looksPressed = false) {
    const at = await this.where(name);
    const before = await this.page.evaluate(() => SpotlessPage.presses);
    const up = looksPressed ? await this.brightnessAt(at) : null;
    await this.pointer.down(at);
    await this.nextFrames(2);
    if (looksPressed) {
      const down = await this.brightnessAt(at);
      if (!(down < up * 0.85))
        this.errors.push(`${name} showed no pressed look under the finger: brightness ${up.toFixed(0)} before, ${down.toFixed(0)} while held`);
    }
    await this.pointer.up();
    await this.nextFrames(6);
    const presses = (await this.page.evaluate(() => SpotlessPage.presses)) - before;
    if (presses !== 1) this.errors.push(`a tap on ${name} reached the game as ${presses} presses`);
  }

  // On a touch screen a second finger lands on the way and lifts again: the
  // game takes one finger at a time, so the first one carries on.
  async carry(name, to) {
    const from = await this.where(name), target = await this.where(to);
    await this.pointer.down(from);
    await this.nextFrames(2);
    for (let i = 1; i <= 12; ++i) {
      await this.pointer.move({ x: from.x + ((target.x - from.x) * i) / 12, y: from.y + ((target.y - from.y) * i) / 12 });
      if (this.setup.touch && i === 4) await this.pointer.restFinger({ x: from.x, y: from.y - 40 });
      if (this.setup.touch && i === 8) await this.pointer.liftFinger();
      await this.nextFrames(1);
    }
    await this.nextFrames(2);
    await this.pointer.up();
  }

  // From the splash through the main menu and the selection screen into
  // the bedroom; `atEach(scene)` runs as each screen is reached.
  async playIntoTheBedroom(atEach = async () => {}) {
    await this.inScene('splash');
    await atEach('splash');
    this.step('splash');
    await this.inScene('mainmenu');
    await this.sceneTimePassed(4.5);  // the title lands, then the play button comes in
    this.step('main menu');
    await this.tap('play');
    await this.inScene('selection');
    await this.sceneTimePassed(1.5);
    this.step('selection');
    await atEach('selection');
    await this.tap('Button1', true);
    await this.inScene('scene1');
    await this.sceneTimePassed(3);
    this.step('bedroom');
  }

  // A toy from the carpet into its basket; false when it went back instead.
  async toyIntoTheBasket() {
    const toy = 'CarpetItem1';
    const before = await this.where(toy);
    await this.carry(toy, 'ToysBasket');
    // In the basket the toy is no longer one to carry: it stays out of the carpet's reach.
    await this.nextFrames(30);
    const after = await this.page.evaluate((n) => SpotlessPage.where(n), toy);
    const basket = await this.where('ToysBasket');
    const moved = !after || Math.hypot(after.x - before.x, after.y - before.y) > Math.hypot(basket.x - before.x, basket.y - before.y) / 2;
    if (!moved) this.errors.push(`the toy ${toy} went back to the carpet instead of into the basket`);
    return moved;
  }
}
