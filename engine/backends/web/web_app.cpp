#include "engine/backends/web/web_app.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/audio/recipe_book.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/world.hpp"
#include "engine/backends/common/ad_layout.hpp"
#include "engine/backends/common/pointer_hold.hpp"
#include "engine/backends/web/canvas_painter.hpp"
#include "engine/backends/web/web_audio.hpp"
#include "engine/backends/web/web_platform.hpp"
#include "engine/prefs/store.hpp"
#include "engine/ui/button.hpp"

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, js_restore_settings, (const char* file), { SpotlessPage.restoreSettings(UTF8ToString(file)); });
EM_JS(void, js_keep_settings, (const char* file), { SpotlessPage.keepSettings(UTF8ToString(file)); });
EM_JS(int, js_take_back_presses, (), { return SpotlessPage.takeBackPresses(); });
EM_JS(void, js_file_url, (const char* name, char* out, int size), {
  stringToUTF8(SpotlessPage.fileUrl(UTF8ToString(name)), out, size);
});
EM_JS(void, js_show_turn_card, (int on), { SpotlessScreen.showTurnCard(on != 0); });
EM_JS(void, js_frame_drawn, (int complete, int drew, const char* scene, double time, int presses, int covered,
                             float closeX, float closeY, double stepMs, double drawMs), {
  SpotlessPage.frameDrawn(complete != 0, drew != 0, UTF8ToString(scene), time, presses, covered != 0, closeX, closeY);
  SpotlessPage.frameWork.note(stepMs, drawMs);
});
// clang-format on

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;
const char* const kCanvas = "#canvas";

class Session {
 public:
  Session(World& world, const RunOptions& options)
      : world_(world),
        options_(options),
        platform_(options.applicationId),
        painter_(options.assets / "sprites", world.log()),
        hold_(world.input()) {
    platform_.fetchArtWith(options.art);
    world_.setPlatform(&platform_);
    hold_.setPressFilter([this](Vec2 at) { return painter_.overlay().press(world_, at); });
    view_ = fitCanvas(world_.camera().screen);
    listen();
  }

  void frame();
  bool whereIs(std::string_view name, Vec2& at) const;
  std::string buttonBoxes();
  World& world() { return world_; }

 private:
  void listen();
  void fitScreen();
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL onBlur(int type, const EmscriptenFocusEvent* e, void* self);
  Vec2 logical(double x, double y) const { return view_.windowToLogical({float(x), float(y)}); }
  void step(double realSeconds);
  void startSound();

  World& world_;
  RunOptions options_;
  WebPlatform platform_;
  CanvasPainter painter_;
  std::unique_ptr<WebAudio> audio_;  // once the first screen is up
  PointerHold hold_;
  ViewMapping view_;
  double last_ = emscripten_get_now();
  // The settings store's saves already copied to the browser's storage; the
  // first frame copies what start-up did (a file set aside, say).
  int keptSaves_ = -1;
  bool hidden_ = false;
  bool upright_ = false;        // the page is taller than wide: the game waits under the turn card
  bool firstScreenUp_ = false;  // a whole frame has been drawn
};

void Session::listen() {
  emscripten_set_mousedown_callback(kCanvas, this, true, onMouse);
  emscripten_set_mousemove_callback(kWindow, this, true, onMouse);
  emscripten_set_mouseup_callback(kWindow, this, true, onMouse);
  emscripten_set_touchstart_callback(kCanvas, this, true, onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, true, onTouch);
  emscripten_set_touchend_callback(kCanvas, this, true, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, true, onTouch);
  emscripten_set_keyup_callback(kWindow, this, true, onKey);
  emscripten_set_visibilitychange_callback(this, true, onVisibility);
  emscripten_set_blur_callback(kWindow, this, true, onBlur);
}

// The page's points are the canvas's own, which fills the page from its
// top left corner.
EM_BOOL Session::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& s = *static_cast<Session*>(self);
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return false;
  Vec2 at = s.logical(e->clientX, e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
    s.hold_.mouseDown(at);
  else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
    s.hold_.mouseUp(at);
  else
    s.hold_.mouseMove(at);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

// Handled touches are not turned into mouse events by the browser, so
// each finger counts once.
EM_BOOL Session::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& s = *static_cast<Session*>(self);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    Vec2 at = s.logical(t.clientX, t.clientY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART: s.hold_.fingerDown(t.identifier, at, s.platform_.multiTouch()); break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE: s.hold_.fingerMove(t.identifier, at); break;
      default: s.hold_.fingerUp(t.identifier, at); break;
    }
  }
  return true;
}

EM_BOOL Session::onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  if (std::string(e->key) != "Escape") return false;
  static_cast<Session*>(self)->world_.input().releaseBack();
  return true;
}

EM_BOOL Session::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto& s = *static_cast<Session*>(self);
  s.hidden_ = e->hidden;
  if (s.hidden_) s.hold_.cancel();
  s.last_ = emscripten_get_now();
  return false;
}

EM_BOOL Session::onBlur(int, const EmscriptenFocusEvent*, void* self) {
  static_cast<Session*>(self)->hold_.cancel();
  return false;
}

// Presses that reach the engine by other ways than the page's events (the
// autoplay bot's finger) work the ad's controls as well.
void Session::step(double realSeconds) {
  bool covered = painter_.overlay().covers(world_);
  bool away = hidden_ || covered || upright_;
  world_.setSuspended(away);
  world_.audio().paused = away;
  for (int n = js_take_back_presses(); n > 0; --n) world_.input().releaseBack();
  world_.frame(std::min(realSeconds, 0.1));
  if (covered) painter_.overlay().takePresses(world_);
  if (audio_) audio_->sync(world_);
}

// The sound worker and its wasm are fetched after the first screen's files,
// which a phone's network brings sooner without them; the game cannot play
// a sound before the player's first tap anyway.
void Session::startSound() {
  char worker[256];
  js_file_url("synth.js", worker, sizeof worker);
  audio_ = std::make_unique<WebAudio>(*audio::givenOrRead(options_.sounds, options_.assets / "sounds", world_.log()),
                                      world_.log(), worker);
}

void Session::frame() {
  if (platform_.quitRequested()) {
    emscripten_cancel_main_loop();
    return;
  }
  // What waits for the first whole frame starts in the frame after it, so
  // that the page shows that one as soon as it can: the sound (its recipes
  // read, its worker fetched) and the art of the scene the game named next.
  if (firstScreenUp_ && !audio_) {
    startSound();
    if (options_.art) options_.art->firstScreenUp();
  }
  fitScreen();
  // The page's work of a frame: the game's step, then the drawing.
  double now = emscripten_get_now();
  step((now - last_) / 1000);
  last_ = now;
  double stepped = emscripten_get_now();
  Camera& camera = world_.camera();
  view_.logical = followAspect(camera);  // a new scene may have set another aspect
  showOnCamera(camera, view_);
  bool complete = painter_.draw(world_, view_);
  double drawn = emscripten_get_now();
  firstScreenUp_ = firstScreenUp_ || complete;
  if (int saves = world_.prefs().saves(); saves != keptSaves_) {
    keptSaves_ = saves;
    js_keep_settings(options_.settingsFile.c_str());
  }
  Rect close = adCardLayout(camera.screen).close;
  Vec2 closeAt = view_.logicalToWindow({close.x + close.w / 2, close.y + close.h / 2});
  int presses = int(std::count_if(world_.input().events().begin(), world_.input().events().end(),
                                  [](const PointerEvent& e) { return e.kind == PointerEvent::Kind::Press; }));
  js_frame_drawn(complete, painter_.drew(), world_.sceneName().c_str(), world_.time().time, presses,
                 painter_.overlay().covers(world_), closeAt.x, closeAt.y, stepped - now, drawn - stepped);
}

// The page's shape, before the frame, so that what is pinned to the
// screen's corners is there when the frame's presses arrive. Held upright,
// the game stands still under a card that asks for the phone to be turned,
// and a finger that was down is let go.
void Session::fitScreen() {
  view_ = fitCanvas(followAspect(world_.camera()));
  showOnCamera(world_.camera(), view_);
  bool upright = view_.window.y > view_.window.x;
  if (upright == upright_) return;
  upright_ = upright;
  if (upright_) hold_.cancel();
  js_show_turn_card(upright_);
}

// Where an active object of the scene is on the page, in the page's points.
bool Session::whereIs(std::string_view name, Vec2& at) const {
  const Object* o = world_.find(name);
  if (!o) return false;
  at = view_.logicalToWindow(world_.camera().worldToScreen(o->position()));
  return true;
}

// Every button that can be pressed now, named, with the box a finger must
// find on the page (its collider, in the page's points), and the ad's close
// control while an ad covers the game; as JSON, for the page's tests.
std::string Session::buttonBoxes() {
  const Camera& camera = world_.camera();
  float pointsPerUnit = view_.viewport().h / camera.viewHeight() * view_.window.y / view_.output.y;
  std::string out = "[";
  auto add = [&out](const std::string& name, Vec2 centre, Vec2 size) {
    char box[160];
    std::snprintf(box, sizeof box, "\"x\":%.2f,\"y\":%.2f,\"w\":%.2f,\"h\":%.2f}", centre.x - size.x / 2,
                  centre.y - size.y / 2, size.x, size.y);
    out += (out.size() > 1 ? ",{\"name\":\"" : "{\"name\":\"") + name + "\"," + box;
  };
  for (const Component* c : world_.components()) {
    auto* button = dynamic_cast<const Button*>(c);
    auto* collider = button ? button->object().get<BoxCollider>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !collider || !collider->isActiveAndEnabled()) continue;
    const physics::Box& box = collider->worldBox();
    // Along the box's own sides, turned or not.
    add(button->object().name(), view_.logicalToWindow(camera.worldToScreen({box.center.x, box.center.y, 0})),
        box.halfSize * (2 * pointsPerUnit));
  }
  if (painter_.overlay().covers(world_)) {
    Rect close = adCardLayout(camera.screen).close;
    Vec2 a = view_.logicalToWindow({close.x, close.y}),
         b = view_.logicalToWindow({close.x + close.w, close.y + close.h});
    add("ad close", {(a.x + b.x) / 2, (a.y + b.y) / 2}, {b.x - a.x, b.y - a.y});
  }
  return out + "]";
}

Session* running = nullptr;

}  // namespace

void restoreSettings(const std::filesystem::path& settingsFile) { js_restore_settings(settingsFile.c_str()); }

void runWeb(World& world, const RunOptions& options) {
  running = new Session(world, options);  // as long as the page
  emscripten_set_main_loop_arg([](void* s) { static_cast<Session*>(s)->frame(); }, running, 0, false);
}

}  // namespace eng::web

// For the page's own tests: where an object is, so that a test taps what a
// player would see. Null when the object is not in the scene.
// For the page's tests: the buttons that can be pressed now, and where.
extern "C" EMSCRIPTEN_KEEPALIVE const char* spotless_buttons() {
  static std::string out;
  out = eng::web::running ? eng::web::running->buttonBoxes() : "[]";
  return out.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const float* spotless_where(const char* name) {
  static float at[2];
  eng::Vec2 point;
  if (!eng::web::running || !eng::web::running->whereIs(name, point)) return nullptr;
  at[0] = point.x;
  at[1] = point.y;
  return at;
}

// For the page's tests: go straight to a scene, as its loading screen
// would, at the end of the frame.
extern "C" EMSCRIPTEN_KEEPALIVE void spotless_load(const char* scene) {
  if (eng::web::running) eng::web::running->world().loadScene(scene);
}

// For the page's tests: call a public operation of a component of an
// object, as a button bound to it would, with an integer when `withArg`.
// False when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE int spotless_call(const char* name, const char* operation, int withArg, int arg) {
  if (!eng::web::running) return 0;
  eng::World& world = eng::web::running->world();
  eng::Object* o = world.find(name);
  if (!o) return 0;
  for (const auto& component : o->components()) {
    if (component->destroyed() || !component->type().operation(operation)) continue;
    return world.call(*component, operation, withArg ? eng::Arg{arg} : eng::Arg{}) ? 1 : 0;
  }
  return 0;
}
