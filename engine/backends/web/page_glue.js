// The page's side of the browser backend: the canvas, the SVG art as
// browser images, text, particle shapes, WebAudio, local storage and the
// browser's back button. The C++ side calls in through SpotlessPage.
var SpotlessPage = {
  canvas: null,
  context: null,
  pictures: new Map(),   // an SVG file -> its image and size
  variants: new Map(),   // tinted or tiled copies of a picture, least recently drawn first
  rasters: new Map(),    // pictures drawn once at a size, least recently drawn first
  rasterPixels: 0,
  heldSizes: new Map(),  // a picture at a whole size in pixels -> the frame it was last drawn at it in
  frame: 0,              // frames begun
  stamps: new Map(),     // a particle shape in a colour, drawn once
  alpha: 1,              // the canvas's globalAlpha, set only when it changes
  backPresses: 0,
  touched: false,        // whether the player has touched the page yet
  settingsKey: 'spotless.settings',
  keptSettings: null,     // the settings as last stored
  storageWarned: false,
  firstFrame: null,      // milliseconds from the page's start to its first whole frame
  scene: '',             // the scene and game time of the last frame drawn
  time: 0,
  sceneStart: 0,         // the game time its scene came in at
  sceneFirstFrames: [],  // each scene's first frame drawn: its name, and whether all of its art was in it
  adClose: null,         // where an ad's close control is while an ad covers the game
  frames: 0,
  presses: 0,            // presses of the pointer that reached the game
  font: '"Spotless Text", "DejaVu Sans", sans-serif',

  page: function () {
    if (!this.context) {
      this.canvas = Module.canvas || document.getElementById('canvas');
      this.context = this.canvas.getContext('2d');
      this.listenForFirstTap();
    }
    return this.context;
  },

  // Where the page keeps one of its files: named by its content on the
  // deployed page (SpotlessFiles, which index.html sets), else as built.
  fileUrl: function (name) {
    var files = window.SpotlessFiles || {};
    return files[name] || name;
  },

  // The canvas's size in points and pixels, and the safe-area insets.
  fitCanvas: function (out) {
    this.page();
    var ratio = window.devicePixelRatio || 1;
    var w = this.canvas.clientWidth || 1, h = this.canvas.clientHeight || 1;
    var pw = Math.max(1, Math.round(w * ratio)), ph = Math.max(1, Math.round(h * ratio));
    if (this.canvas.width !== pw || this.canvas.height !== ph) {
      this.canvas.width = pw;
      this.canvas.height = ph;
    }
    var insets = SpotlessScreen.insets();
    HEAPF32.set([w, h, pw, ph, insets.left, insets.top, insets.right, insets.bottom], out >> 2);
  },

  // Black bars, where the picture leaves any, and the picture's backdrop
  // over all that is shown.
  beginFrame: function (x, y, w, h) {
    ++this.frame;
    var c = this.page();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    if (x > 0 || y > 0 || x + w < this.canvas.width || y + h < this.canvas.height) {
      c.fillStyle = '#000';
      c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    }
    c.fillStyle = 'rgb(40, 34, 52)';
    c.fillRect(x, y, w, h);
    c.save();
    this.alpha = 1;
  },

  // Keeps what is drawn next inside a rectangle: the play view, or all that is shown.
  clipTo: function (x, y, w, h) {
    var c = this.context;
    c.restore();
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
    this.alpha = 1;
  },

  endFrame: function () {
    this.context.restore();
    this.alpha = 1;
  },

  setAlpha: function (a) {
    a = Math.min(1, Math.max(0, a));
    if (a !== this.alpha) this.context.globalAlpha = this.alpha = a;
  },

  // A size in pixels rounded up to the next of the steps 2^(k/32): a picture
  // that grows and shrinks (a wobble, a pulse) is drawn from a few rasters,
  // each scaled down by at most 2%, and a still one from one.
  rasterSize: function (v) {
    v = Math.max(1, Math.min(4096, v));
    return Math.min(4096, Math.ceil(Math.pow(2, Math.ceil(Math.log2(v) * 32 - 1e-9) / 32)));
  },

  // The picture drawn once at `w` x `h` pixels: drawing that copy costs the
  // browser a copy of pixels, where drawing the SVG itself would have it
  // lay out and fill every shape of the picture again, every frame.
  raster: function (p, file, w, h) {
    return this.keptRaster(file + '|' + w + '|' + h, p.image, w, h);
  },

  // The picture at exactly `w` x `h` pixels once it has been drawn at that
  // size in the frame before too, else null. Drawn from that copy at a whole
  // pixel, upright, the browser copies pixels one for one, where a copy a
  // little larger than drawn has it weigh four source pixels for each; a
  // picture whose size changes every frame (a wobble, a pulse) is drawn
  // from the copies in steps instead, and makes no copy for each size.
  heldRaster: function (p, file, w, h) {
    var key = file + '|' + w + '|' + h + '|held';
    var last = this.heldSizes.get(key);
    this.heldSizes.delete(key);
    this.heldSizes.set(key, this.frame);
    if (this.heldSizes.size > 1024) this.heldSizes.delete(this.heldSizes.keys().next().value);
    if (last === undefined || last < this.frame - 1) return null;
    // Made from the copy in steps, as that is drawn, not from the SVG again.
    return this.keptRaster(key, this.raster(p, file, this.rasterSize(w), this.rasterSize(h)), w, h);
  },

  keptRaster: function (key, from, w, h) {
    var made = this.rasters.get(key);
    if (made) {
      this.rasters.delete(key);
      this.rasters.set(key, made);
      return made;
    }
    made = document.createElement('canvas');
    made.width = w;
    made.height = h;
    made.getContext('2d').drawImage(from, 0, 0, w, h);
    this.rasters.set(key, made);
    this.rasterPixels += w * h;
    // Within about 64 megabytes of pixels: the oldest go first.
    while (this.rasterPixels > 16e6 && this.rasters.size > 1) {
      var oldest = this.rasters.keys().next().value;
      var gone = this.rasters.get(oldest);
      this.rasterPixels -= gone.width * gone.height;
      this.rasters.delete(oldest);
    }
    return made;
  },

  // A channel of 0..1 as a byte.
  byte: function (v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); },

  colour: function (r, g, b, a) {
    return 'rgba(' + this.byte(r) + ',' + this.byte(g) + ',' + this.byte(b) + ',' + (a === undefined ? 1 : Math.min(1, Math.max(0, a))) + ')';
  },

  // The picture's own size: its width and height, or its view box.
  svgSize: function (text) {
    var svg = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    var w = parseFloat(svg.getAttribute('width')), h = parseFloat(svg.getAttribute('height'));
    if (w > 0 && h > 0) return [w, h];
    var box = (svg.getAttribute('viewBox') || '').split(/[\s,]+/).map(parseFloat);
    if (box.length === 4 && box[2] > 0 && box[3] > 0) return [box[2], box[3]];
    return [0, 0];
  },

  picture: function (file) {
    var p = this.pictures.get(file) || this.art.given(file);
    if (p) return p;
    if (this.art.coming(file)) return this.art.waiting;
    var text;
    try {
      text = FS.readFile(file, { encoding: 'utf8' });
    } catch (e) {
      p = { ready: false, missing: true, w: 0, h: 0, image: null };
      this.pictures.set(file, p);
      return p;
    }
    p = this.pictureOf(file, text);
    this.pictures.set(file, p);
    return p;
  },

  // The browser's image of an SVG picture, which it decodes from now on.
  pictureOf: function (file, text) {
    var p = { ready: false, missing: false, w: 0, h: 0, image: null };
    var size = this.svgSize(text);
    p.w = size[0];
    p.h = size[1];
    p.image = new Image();
    p.image.onload = function () { p.ready = true; };
    p.image.onerror = function () {
      p.missing = true;
      console.error('sprite art ' + file + ' could not be drawn by the browser');
    };
    p.image.src = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
    return p;
  },

  // -1: no such file; 1: its size is in `out`.
  artSize: function (file, out) {
    var p = this.picture(file);
    if (p.missing) return -1;
    if (p === this.art.waiting) return 0;
    HEAPF32.set([p.w, p.h], out >> 2);
    return 1;
  },

  // Whether the browser is done with the picture, drawable or not.
  artSettled: function (file) {
    var p = this.picture(file);
    return p.ready || p.missing ? 1 : 0;
  },

  // A tinted or tiled copy of a picture at `w` x `h` pixels, made once.
  variant: function (p, file, w, h, tw, th, r, g, b) {
    // Tiles keep their size: a tiled copy is made at the size drawn.
    var tiled = tw > 0 && th > 0;
    w = tiled ? Math.max(1, Math.min(4096, Math.ceil(w))) : this.rasterSize(w);
    h = tiled ? Math.max(1, Math.min(4096, Math.ceil(h))) : this.rasterSize(h);
    var key = [file, w, h, Math.round(tw), Math.round(th), r.toFixed(3), g.toFixed(3), b.toFixed(3)].join('|');
    var made = this.variants.get(key);
    if (made) {
      this.variants.delete(key);
      this.variants.set(key, made);
      return made;
    }
    made = document.createElement('canvas');
    made.width = w;
    made.height = h;
    var c = made.getContext('2d');
    var paint = function () {
      if (tw > 0 && th > 0) {
        for (var y = 0; y < h; y += th)
          for (var x = 0; x < w; x += tw) c.drawImage(p.image, x, y, tw, th);
      } else {
        c.drawImage(p.image, 0, 0, w, h);
      }
    };
    paint();
    if (r < 1 || g < 1 || b < 1) {
      c.globalCompositeOperation = 'multiply';
      c.fillStyle = this.colour(r, g, b);
      c.fillRect(0, 0, w, h);
      c.globalCompositeOperation = 'destination-in';
      paint();
    }
    this.variants.set(key, made);
    if (this.variants.size > 96) this.variants.delete(this.variants.keys().next().value);
    return made;
  },

  // `d`: the placement (target x, y, w, h, pivot x, y, angle, mirrors, the
  // share shown), the colour, the tile size and the offset.
  drawArt: function (file, d) {
    var p = this.picture(file);
    if (p.missing) return 1;
    if (!p.ready) return 0;
    // Read in place: a view of the record for each picture drawn would be
    // garbage for the collector, hundreds of pictures a frame.
    var f = HEAPF32, i = d >> 2;
    var x = f[i], y = f[i + 1], w = f[i + 2], h = f[i + 3], cx = f[i + 4], cy = f[i + 5], angle = f[i + 6];
    var mirrorX = f[i + 7] !== 0, mirrorY = f[i + 8] !== 0, shown = f[i + 9];
    var r = f[i + 10], g = f[i + 11], b = f[i + 12], a = f[i + 13], tw = f[i + 14], th = f[i + 15];
    var u = f[i + 16], v = f[i + 17];
    u -= Math.floor(u);
    v -= Math.floor(v);
    var c = this.context;
    this.setAlpha(a);
    var plain = !(tw > 0 || u || v || r < 1 || g < 1 || b < 1);
    if (plain && shown === 1 && angle % 360 === 0) {
      // Upright and whole: its edges on whole pixels, so that pictures side
      // by side stay so.
      var left = Math.round(x), top = Math.round(y);
      var across = Math.round(x + w) - left, down = Math.round(y + h) - top;
      var held = across > 0 && down > 0 && this.heldRaster(p, file, across, down);
      if (held) {
        c.setTransform(mirrorX ? -1 : 1, 0, 0, mirrorY ? -1 : 1, mirrorX ? left + across : left, mirrorY ? top + down : top);
        c.drawImage(held, 0, 0);
        c.setTransform(1, 0, 0, 1, 0, 0);
        return 1;
      }
    }
    // One transform for the whole placement: about the pivot by the angle,
    // then mirrored within the picture's box.
    var turn = angle ? angle * Math.PI / 180 : 0, cos = Math.cos(turn), sin = Math.sin(turn);
    var sx = mirrorX ? -1 : 1, sy = mirrorY ? -1 : 1;
    var ox = mirrorX ? w : 0, oy = mirrorY ? h : 0;
    var ex = ox - cx, ey = oy - cy;
    c.setTransform(cos * sx, sin * sx, -sin * sy, cos * sy, x + cx + cos * ex - sin * ey, y + cy + sin * ex + cos * ey);
    var whole = shown > 0 ? w / shown : w;
    var source, sw, sh;
    if (!plain) {
      source = this.variant(p, file, whole, h, tw, th, r, g, b);
    } else {
      source = this.raster(p, file, this.rasterSize(whole), this.rasterSize(h));
    }
    sw = source.width;
    sh = source.height;
    if (u || v) {
      var pattern = c.createPattern(source, 'repeat');
      pattern.setTransform(new DOMMatrix().translate(-u * whole, -v * h).scale(whole / sw, h / sh));
      c.fillStyle = pattern;
      c.fillRect(0, 0, w, h);
    } else {
      c.drawImage(source, 0, 0, Math.max(1e-3, sw * shown), sh, 0, 0, w, h);
    }
    c.setTransform(1, 0, 0, 1, 0, 0);
    return 1;
  },

  drawText: function (text, x, y, letters, angle, rgba) {
    var k = HEAPF32.subarray(rgba >> 2, (rgba >> 2) + 4);
    var c = this.context;
    c.save();
    c.translate(x, y);
    if (angle) c.rotate(angle * Math.PI / 180);
    c.font = 'bold ' + letters + 'px ' + this.font;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.fillStyle = this.colour(k[0], k[1], k[2], k[3]);
    c.fillText(text, 0, 0);
    c.restore();
  },

  label: function (text, x, y, height, widest, rgba) {
    var k = HEAPF32.subarray(rgba >> 2, (rgba >> 2) + 4);
    var c = this.context;
    c.save();
    c.font = 'bold ' + height + 'px ' + this.font;
    var w = c.measureText(text).width;
    if (w > widest) c.font = 'bold ' + (height * widest / w) + 'px ' + this.font;
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.fillStyle = this.colour(k[0], k[1], k[2], k[3]);
    c.fillText(text, x, y);
    c.restore();
  },

  fill: function (x, y, w, h, rgba) {
    var k = HEAPF32.subarray(rgba >> 2, (rgba >> 2) + 4);
    this.context.fillStyle = this.colour(k[0], k[1], k[2], k[3]);
    this.context.fillRect(x, y, w, h);
  },

  // The particle shapes, drawn in a 64-unit square about the particle:
  // dot, star, confetti, drop, streak, puff. Each shape in each colour is
  // drawn once, at two pixels a unit, and stamped from that copy: a foam or
  // a spray of hundreds of particles costs as many copies of pixels, not as
  // many gradients and paths worked out afresh.
  stamp: function (s) {
    var f = HEAPF32, i = s >> 2;  // read in place, as drawArt does
    var made = this.stampOf(f[i], f[i + 6], f[i + 7], f[i + 8]);
    var turn = f[i + 5] ? f[i + 5] * Math.PI / 180 : 0, cos = Math.cos(turn), sin = Math.sin(turn);
    var kx = f[i + 3] / 64, ky = f[i + 4] / 64;
    var a = cos * kx, b = sin * kx, c = -sin * ky, d = cos * ky;
    this.setAlpha(f[i + 9]);
    this.context.setTransform(a, b, c, d, f[i + 1] - 32 * (a + c), f[i + 2] - 32 * (b + d));
    this.context.drawImage(made, 0, 0, 64, 64);
    this.context.setTransform(1, 0, 0, 1, 0, 0);
  },

  stampOf: function (shape, r, g, b) {
    r = this.byte(r);
    g = this.byte(g);
    b = this.byte(b);
    // A number, not a text made afresh for each particle stamped.
    var key = ((shape * 256 + r) * 256 + g) * 256 + b;
    var made = this.stamps.get(key);
    if (made) return made;
    r /= 255;
    g /= 255;
    b /= 255;
    made = document.createElement('canvas');
    made.width = made.height = 128;
    var c = made.getContext('2d');
    c.scale(2, 2);
    var fillWithRim = function () {
      c.fillStyle = SpotlessPage.colour(r, g, b);
      c.fill();
      c.strokeStyle = SpotlessPage.colour(0.4 * r, 0.4 * g, 0.45 * b);
      c.lineWidth = 4;
      c.lineJoin = 'round';
      c.stroke();
    };
    var softDisc = function (hardness) {
      var glow = c.createRadialGradient(32, 32, 0, 32, 32, 32);
      glow.addColorStop(0, SpotlessPage.colour(r, g, b, 1));
      glow.addColorStop(hardness, SpotlessPage.colour(r, g, b, 1));
      glow.addColorStop(1, SpotlessPage.colour(r, g, b, 0));
      c.fillStyle = glow;
      c.fillRect(0, 0, 64, 64);
    };
    c.beginPath();
    if (shape === 1) {
      for (var i = 0; i < 10; ++i) {
        var rad = i % 2 ? 32 * 0.42 : 32 * 0.9, at = -Math.PI / 2 + i * Math.PI / 5;
        c.lineTo(32 + rad * Math.cos(at), 32 + rad * Math.sin(at));
      }
      c.closePath();
      fillWithRim();
    } else if (shape === 2) {
      c.roundRect ? c.roundRect(4, 4, 56, 56, 8) : c.rect(4, 4, 56, 56);
      c.fillStyle = this.colour(r, g, b);
      c.fill();
    } else if (shape === 3) {
      var dr = 64 * 0.3;
      c.arc(32 - dr * 0.6, 32, dr, Math.PI / 2, 3 * Math.PI / 2);
      c.bezierCurveTo(32 + dr * 0.6, 32 - dr, 60, 32 - dr * 0.2, 60, 32);
      c.bezierCurveTo(60, 32 + dr * 0.2, 32 + dr * 0.6, 32 + dr, 32 - dr * 0.6, 32 + dr);
      c.closePath();
      fillWithRim();
    } else {
      softDisc(shape === 0 ? 0.55 : shape === 4 ? 0.35 : 0);
    }
    this.stamps.set(key, made);
    if (this.stamps.size > 256) this.stamps.delete(this.stamps.keys().next().value);
    return made;
  },

  // The art of the scenes, one file a folder of sprites, fetched when a
  // scene needs it and unpacked into the page's files, where the pictures
  // are read from. A fetch that fails is tried again a few times, a little
  // later each time, and then named in an error; the scenes go on without
  // that art.
  art: {
    folder: '/assets/sprites/',
    bundles: new Map(),  // folder -> 'coming', 'here' or 'failed'
    tries: 4,
    waiting: { ready: false, missing: false, w: 0, h: 0, image: null },

    setFolder: function (folder) { this.folder = folder.replace(/\/?$/, '/'); },

    // The first scene's pictures come inside the page (SpotlessFirstArt,
    // by their paths in the sprites folder), not over the network once the
    // program runs: the browser decodes them as soon as this script runs,
    // while the program is still on its way.
    givenPictures: null,
    decodeGiven: function () {
      if (this.givenPictures) return;
      this.givenPictures = new Map();
      var art = window.SpotlessFirstArt || {};
      for (var path in art) this.givenPictures.set(path, SpotlessPage.pictureOf(path, art[path]));
    },
    given: function (file) {
      this.decodeGiven();
      if (file.indexOf(this.folder) !== 0) return null;
      return this.givenPictures.get(file.substring(this.folder.length)) || null;
    },

    // The folder whose file holds the picture, or null when the page has
    // none for it (the picture is then as missing as a file of the build).
    bundleOf: function (file) {
      var list = (window.SpotlessFiles || {}).art || {};
      if (file.indexOf(this.folder) !== 0) return null;
      var rest = file.substring(this.folder.length), cut = rest.indexOf('/');
      var folder = cut < 0 ? '' : rest.substring(0, cut);
      return Object.prototype.hasOwnProperty.call(list, folder) ? folder : null;
    },

    // Whether the picture is still to come; asking starts its fetch.
    coming: function (file) {
      var folder = this.bundleOf(file);
      if (folder === null) return false;
      var state = this.bundles.get(folder);
      if (!state) this.fetch(folder, 1);
      return !state || state === 'coming';
    },

    // `files`, one a line: true once none is still to come, and the browser
    // is done decoding each (so that a scene's first frame is drawn whole).
    // A picture is decoded once asked for after it came: the first screen's
    // by its first frames, which want only what they draw.
    fetchFor: function (files) {
      var all = true;
      files.split('\n').forEach(function (f) {
        if (!f) return;
        var p = SpotlessPage.picture(f);
        if (!p.ready && !p.missing) all = false;
      });
      return all;
    },

    fetch: function (folder, attempt) {
      var self = this, url = window.SpotlessFiles.art[folder];
      self.bundles.set(folder, 'coming');
      fetch(url).then(function (response) {
        if (!response.ok) throw new Error('the server answered ' + response.status);
        return response.json();
      }).then(function (pictures) {
        self.unpack(pictures);
        self.bundles.set(folder, 'here');
      }).catch(function (e) {
        if (attempt < self.tries) {
          setTimeout(function () { self.fetch(folder, attempt + 1); }, 500 * Math.pow(2, attempt - 1));
          return;
        }
        self.bundles.set(folder, 'failed');
        console.error('spotless: the art of "' + (folder || 'sprites') + '" (' + url + ') could not be fetched in ' +
                      attempt + ' tries (' + e.message + '); the scenes play on without it');
      });
    },

    unpack: function (pictures) {
      for (var path in pictures) {
        var file = this.folder + path;
        FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
        FS.writeFile(file, pictures[path]);
      }
    },
  },

  // The game's font, fetched once the first screen is up; until the browser
  // has it, text is in its own sans serif.
  loadFont: function () {
    if (!window.FontFace) return;
    var face = new FontFace('Spotless Text', 'url(' + this.fileUrl('game.ttf') + ')', { weight: 'bold' });
    face.load().then(function (f) { document.fonts.add(f); }, function () {});
  },

  // What waits for the first screen: the font, and the page's offline copy.
  firstScreenUp: function () {
    this.loadFont();
    window.dispatchEvent(new Event('spotless-first-frame'));
  },

  // Sound and the back button wait for the player's first tap, as browsers ask.
  listenForFirstTap: function () {
    var self = this;
    var first = function () {
      self.touched = true;
      self.audio.unlock();
      if (!self.storageAsked) {
        self.storageAsked = true;
        self.keepStorage();
      }
      if (!self.historyHeld) {
        self.historyHeld = true;
        history.pushState({ spotless: true }, '');
      }
    };
    ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
      window.addEventListener(type, first, { capture: true, passive: true });
    });
    window.addEventListener('popstate', function () {
      self.backPresses++;
      history.pushState({ spotless: true }, '');
    });
  },

  // Where an object of the scene is, in the page's points, or null: for the
  // page's tests, which tap what a player would see.
  where: function (name) {
    var at = Module.ccall('spotless_where', 'number', ['string'], [name]);
    return at ? { x: HEAPF32[at >> 2], y: HEAPF32[(at >> 2) + 1] } : null;
  },

  takeBackPresses: function () {
    var n = this.backPresses;
    this.backPresses = 0;
    return n;
  },

  // The page's work in each frame, in milliseconds: the game's step and the
  // drawing on the canvas, when the drawing ended, and the frame's own time
  // (its animation frame's, on the display's beat); then the browser's
  // painting of that drawing, which the canvas only records as it is drawn
  // and paints once the frame's callbacks are done: from the drawing's end
  // to the first task after the frame's. Kept only while a test records.
  frameWork: {
    recording: null,
    after: null,  // a channel whose messages come in the task after the frame's
    start: function () {
      this.recording = [];
      if (this.after) return;
      this.after = new MessageChannel();
      var work = this;
      this.after.port1.onmessage = function () {
        var last = work.recording && work.recording[work.recording.length - 1];
        if (last && last.paint === undefined) last.paint = performance.now() - last.end;
      };
    },
    stop: function () {
      var taken = this.recording || [];
      this.recording = null;
      return taken;
    },
    note: function (stepMs, drawMs) {
      if (!this.recording) return;
      this.recording.push({ step: stepMs, draw: drawMs, end: performance.now(), at: document.timeline.currentTime });
      this.after.port2.postMessage(0);
    },
  },

  // For the page's tests: go straight to a scene; call an operation of an
  // object's component, as a button would (`arg` an integer or undefined).
  test: {
    load: function (scene) { Module.ccall('spotless_load', null, ['string'], [scene]); },
    call: function (name, operation, arg) {
      var withArg = arg === undefined ? 0 : 1;
      return Module.ccall('spotless_call', 'number', ['string', 'string', 'number', 'number'],
                          [name, operation, withArg, withArg ? arg : 0]) !== 0;
    },
  },

  frameDrawn: function (complete, drew, scene, time, presses, covered, closeX, closeY) {
    this.frames++;
    this.presses += presses;
    this.adClose = covered ? { x: closeX, y: closeY } : null;
    if (scene !== this.scene) this.sceneStart = time;
    var seen = this.sceneFirstFrames.length && this.sceneFirstFrames[this.sceneFirstFrames.length - 1];
    if (drew && (!seen || seen.scene !== scene)) this.sceneFirstFrames.push({ scene: scene, complete: complete });
    this.scene = scene;
    this.time = time;
    if (complete && this.firstFrame === null) {
      this.firstFrame = performance.now();
      this.firstScreenUp();
    }
  },

  // The browser's storage, or null where it is refused (a private window).
  storage: function () {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  },

  restoreSettings: function (file) {
    var storage = this.storage(), kept = null;
    try {
      kept = storage && storage.getItem(this.settingsKey);
    } catch (e) {
      // refused: the settings last this visit
    }
    if (kept === null || kept === undefined) return;
    FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
    FS.writeFile(file, new TextEncoder().encode(kept));
    this.keptSettings = kept;
  },

  // The settings file into the browser's storage, after every copy that the
  // game set aside as unreadable has gone under a key of its own: the value
  // a save replaces is never the only copy of anything.
  keepSettings: function (file) {
    var folder = file.substring(0, file.lastIndexOf('/'));
    if (!this.keepSetAside(folder, file.substring(folder.length + 1) + '.corrupt-')) return;
    var now;
    try {
      now = this.textOf(file);
    } catch (e) {
      return;  // not saved yet
    }
    if (now === this.keptSettings) return;
    if (this.store(this.settingsKey, now)) this.keptSettings = now;
  },

  // A file's text whole, NUL characters and all.
  textOf: function (path) { return new TextDecoder().decode(FS.readFile(path)); },

  // False when one could not be kept, and the stored value must stay.
  keepSetAside: function (folder, prefix) {
    var names;
    try {
      names = FS.readdir(folder);
    } catch (e) {
      return true;  // no settings folder: nothing set aside
    }
    for (var i = 0; i < names.length; ++i) {
      if (names[i].indexOf(prefix) !== 0) continue;
      var path = folder + '/' + names[i];
      var key = this.freeKey(this.settingsKey + '.corrupt-');
      if (!key || !this.store(key, this.textOf(path))) return false;
      FS.unlink(path);
    }
    return true;
  },

  freeKey: function (prefix) {
    var storage = this.storage();
    try {
      for (var n = 1; ; ++n)
        if (storage.getItem(prefix + n) === null) return prefix + n;
    } catch (e) {
      return null;
    }
  },

  // A write the browser refuses (its quota, a private window) leaves the
  // stored value as it was, and is told once until a write goes through.
  store: function (key, value) {
    var storage = this.storage();
    try {
      if (!storage) throw new Error('storage refused');
      storage.setItem(key, value);
      this.storageWarned = false;
      return true;
    } catch (e) {
      if (!this.storageWarned)
        console.warn('spotless: the browser did not keep the settings under "' + key + '" (' +
                     (e && e.name !== 'Error' ? e.name : e && e.message) + '); the copy stored before stays, and this visit plays on');
      this.storageWarned = true;
      return false;
    }
  },

  // Asked once the player has touched the page, when browsers decide.
  keepStorage: function () {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  },

  // The game asks every frame; the browser is asked once.
  lockOrientation: function (landscape) {
    if (this.lockedLandscape === landscape) return;
    this.lockedLandscape = landscape;
    if (!landscape || !screen.orientation || !screen.orientation.lock) return;
    screen.orientation.lock('landscape').catch(function () {});
  },

  // The game's screens switch full screen off as they start, as the phone's
  // status bar came back; a page's full screen is the player's, asked for on
  // their first touch (SpotlessScreen), and is left as it is.
  fullScreen: function (on) {
    if (on && !document.fullscreenElement) SpotlessScreen.goFullScreen();
  },

  keepAwake: function (on) {
    var self = this;
    if (!on) {
      if (self.wakeLock) self.wakeLock.release().catch(function () {});
      self.wakeLock = null;
    } else if (navigator.wakeLock && !self.wakeLock) {
      navigator.wakeLock.request('screen').then(function (l) { self.wakeLock = l; }, function () {});
    }
  },

  showCursor: function (on) {
    this.page();
    var cursor = on ? '' : 'none';
    if (this.canvas.style.cursor !== cursor) this.canvas.style.cursor = cursor;
  },

  // 1 when a tab opened; a blocked pop-up gives none. The new tab is cut off
  // from this page (no opener), as 'noopener' would, which would hide the tab.
  openUrl: function (url) {
    var tab = window.open(url, '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  },

  // Browsers refuse a buzz before the player has touched the page, and say
  // so in the console: ask only after.
  vibrate: function (milliseconds) {
    var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (touched && navigator.vibrate) navigator.vibrate(milliseconds);
  },

  quit: function () {
    var note = document.createElement('div');
    note.textContent = 'Thanks for playing Spotless. Reload the page to play again.';
    note.style.cssText = 'position:fixed;inset:0;display:flex;align-items:center;justify-content:center;' +
      'background:rgba(0,0,0,0.8);color:#fff;font:bold 24px sans-serif;text-align:center;padding:2em';
    document.body.appendChild(note);
  },

  audio: {
    context: null,
    master: null,
    clips: new Map(),   // name -> { samples, rate, buffer }
    voices: new Map(),  // voice id -> { source, gain }
    volume: 1,
    paused: false,

    unlock: function () {
      if (!this.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.context = new Context();
        this.master = this.context.createGain();
        this.master.gain.value = this.volume;
        this.master.connect(this.context.destination);
      }
      if (!this.paused && this.context.state === 'suspended') this.context.resume().catch(function () {});
    },

    addClip: function (name, samples, rate) { this.clips.set(name, { samples: samples.slice(), rate: rate, buffer: null }); },

    play: function (id, name, loop, volume) {
      var clip = this.clips.get(name);
      if (!this.context || this.context.state !== 'running' || !clip) return false;
      if (!clip.buffer) {
        clip.buffer = this.context.createBuffer(1, Math.max(1, clip.samples.length), clip.rate);
        clip.buffer.copyToChannel(clip.samples, 0);
      }
      this.stop(id);
      var voice = { source: this.context.createBufferSource(), gain: this.context.createGain() };
      voice.source.buffer = clip.buffer;
      voice.source.loop = loop;
      voice.gain.gain.value = volume;
      voice.source.connect(voice.gain);
      voice.gain.connect(this.master);
      var voices = this.voices;
      voice.source.onended = function () { if (voices.get(id) === voice) voices.delete(id); };
      voices.set(id, voice);
      voice.source.start();
      return true;
    },

    setVolume: function (id, volume) {
      var voice = this.voices.get(id);
      if (voice && voice.gain.gain.value !== volume) voice.gain.gain.value = volume;
    },

    stop: function (id) {
      var voice = this.voices.get(id);
      if (!voice) return;
      this.voices.delete(id);
      voice.source.onended = null;
      try { voice.source.stop(); } catch (e) { /* never started */ }
      voice.source.disconnect();
    },

    setGlobal: function (volume, paused) {
      this.volume = volume;
      if (this.master && this.master.gain.value !== volume) this.master.gain.value = volume;
      if (paused === this.paused) return;
      this.paused = paused;
      if (!this.context) return;
      if (paused) this.context.suspend().catch(function () {});
      else this.context.resume().catch(function () {});
    },
  },
};
SpotlessPage.art.decodeGiven();
