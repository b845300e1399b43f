// The page's screen: full screen and a landscape lock, asked for on the
// first touch; the safe-area insets that keep the corner buttons clear of
// notches and rounded corners; and the card that asks for the phone to be
// turned while the page is taller than wide (the game waits under it).
var SpotlessScreen = {
  probe: null,         // an empty element padded by the safe-area insets
  measured: null,      // the insets, until the page's size changes
  card: null,
  turnCardShown: false,
  fullScreenAsked: '',  // what came of asking on the first touch: '', 'entered' or why not

  // In window points; all zero where the browser has none.
  insets: function () {
    if (this.measured) return this.measured;
    if (!this.probe) {
      var self = this;
      this.probe = document.createElement('div');
      this.probe.id = 'spotless-safe-area';
      this.probe.style.cssText = 'position:fixed;left:0;top:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
      document.body.appendChild(this.probe);
      // The insets are its padding: when they change, so does its size.
      var again = function () { self.measured = null; };
      if (window.ResizeObserver) new ResizeObserver(again).observe(this.probe, { box: 'border-box' });
      window.addEventListener('resize', again);
    }
    var s = getComputedStyle(this.probe);
    this.measured = {
      left: parseFloat(s.paddingLeft) || 0, top: parseFloat(s.paddingTop) || 0,
      right: parseFloat(s.paddingRight) || 0, bottom: parseFloat(s.paddingBottom) || 0,
    };
    return this.measured;
  },

  // A browser lets a page go full screen only in answer to the player, and
  // lock the orientation only once it is full screen. On a phone the first
  // touch asks for both; a desktop browser's window is left as it is. Where
  // the browser refuses, the game plays on in the page as it is.
  askOnFirstTouch: function () {
    var self = this;
    var ask = function (e) {
      if (e.type === 'pointerup' && e.pointerType !== 'touch') return;
      window.removeEventListener('touchend', ask, true);
      window.removeEventListener('pointerup', ask, true);
      self.goFullScreen();
    };
    window.addEventListener('touchend', ask, { capture: true, passive: true });
    window.addEventListener('pointerup', ask, { capture: true, passive: true });
  },

  goFullScreen: function () {
    var self = this, root = document.documentElement;
    var refused = function (why) {
      self.fullScreenAsked = 'refused: ' + why;
      console.log('spotless: full screen ' + self.fullScreenAsked + '; playing on in the page');
    };
    if (!root.requestFullscreen) return refused('this browser has no full screen');
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      self.fullScreenAsked = 'entered';
      if (screen.orientation && screen.orientation.lock)
        screen.orientation.lock('landscape').catch(function (e) {
          console.log('spotless: no landscape lock (' + e.name + '); the turn card asks instead');
        });
    }, function (e) { refused(e.name || String(e)); });
  },

  // For the page's tests: the buttons that can be pressed now, each with its
  // name and its box in the page's points.
  buttons: function () { return JSON.parse(Module.ccall('spotless_buttons', 'string', [], [])); },

  showTurnCard: function (on) {
    if (on && !this.card) this.card = this.makeTurnCard();
    this.turnCardShown = on;
    if (this.card) this.card.hidden = !on;
  },

  // Drawn as the game draws: flat colours, round shapes, a thick plum
  // outline, the splash's sky, the game's own font.
  makeTurnCard: function () {
    var style = document.createElement('style');
    style.textContent =
      '#spotless-turn{position:fixed;inset:0;z-index:10;display:flex;align-items:center;justify-content:center;' +
      'background:rgba(40,34,52,.82);touch-action:none;user-select:none;-webkit-user-select:none}' +
      '#spotless-turn[hidden]{display:none}' +
      '#spotless-turn .card{width:min(78vw,320px);padding:22px 18px 26px;box-sizing:border-box;text-align:center;' +
      'background:linear-gradient(#8fd8ff,#e6f7ff);border:6px solid #3b2f4a;border-radius:32px;' +
      'box-shadow:0 10px 0 rgba(59,47,74,.45)}' +
      '#spotless-turn svg{width:62%;height:auto;display:block;margin:0 auto 8px}' +
      '#spotless-turn .phone{transform-origin:100px 100px;animation:spotless-turn 2.6s ease-in-out infinite}' +
      '@keyframes spotless-turn{0%,15%{transform:rotate(0)}45%,85%{transform:rotate(-90deg)}100%{transform:rotate(0)}}' +
      '@media (prefers-reduced-motion:reduce){#spotless-turn .phone{animation:none;transform:rotate(-90deg)}}' +
      '#spotless-turn h1{margin:0;font:bold 26px "Spotless Text","DejaVu Sans",sans-serif;color:#3b2f4a}' +
      '#spotless-turn p{margin:6px 0 0;font:bold 17px "Spotless Text","DejaVu Sans",sans-serif;color:#2d5f86}';
    document.head.appendChild(style);
    var card = document.createElement('div');
    card.id = 'spotless-turn';
    card.setAttribute('role', 'alertdialog');
    card.setAttribute('aria-labelledby', 'spotless-turn-title');
    card.innerHTML =
      '<div class="card">' +
      '<svg viewBox="0 0 200 176" aria-hidden="true">' +
      '<g fill="none" stroke-linecap="round" stroke-linejoin="round">' +
      '<path d="M42 62 A72 72 0 0 1 120 28" stroke="#3b2f4a" stroke-width="16"/>' +
      '<path d="M42 62 A72 72 0 0 1 120 28" stroke="#ffd23f" stroke-width="8"/>' +
      '<path d="M112 14 L130 29 L110 42" stroke="#3b2f4a" stroke-width="16"/>' +
      '<path d="M112 14 L130 29 L110 42" stroke="#ffd23f" stroke-width="8"/></g>' +
      '<g class="phone" stroke="#3b2f4a" stroke-width="6" stroke-linejoin="round">' +
      '<rect x="66" y="44" width="68" height="120" rx="14" fill="#ffffff"/>' +
      '<rect x="75" y="58" width="50" height="86" rx="5" fill="#8fd8ff" stroke-width="4"/>' +
      '<circle cx="100" cy="154" r="4" fill="#3b2f4a" stroke="none"/>' +
      '<circle cx="92" cy="84" r="9" fill="#ffffff" fill-opacity=".5" stroke="#ffffff" stroke-width="3"/>' +
      '<circle cx="110" cy="112" r="6" fill="#ffffff" fill-opacity=".5" stroke="#ffffff" stroke-width="3"/>' +
      '<path d="M82 132 q9 -8 18 0 q9 8 18 0" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/></g>' +
      '</svg>' +
      '<h1 id="spotless-turn-title">Turn your phone</h1>' +
      '<p>Spotless is played sideways. The game waits for you.</p>' +
      '</div>';
    document.body.appendChild(card);
    return card;
  },
};
SpotlessScreen.askOnFirstTouch();
