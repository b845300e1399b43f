#include "engine/backends/sdl/sdl_app.hpp"

#include <algorithm>
#include <deque>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

#include <SDL2/SDL.h>

#include "engine/audio/recipe_book.hpp"
#include "engine/core/world.hpp"
#include "engine/backends/common/frame_intervals.hpp"
#include "engine/backends/common/frame_pacer.hpp"
#include "engine/backends/sdl/frame_painter.hpp"
#include "engine/backends/sdl/frame_stats.hpp"
#include "engine/backends/sdl/lifecycle.hpp"
#include "engine/backends/sdl/mixer_audio.hpp"
#include "engine/backends/sdl/pointer_input.hpp"
#include "engine/backends/sdl/screenshot.hpp"
#include "engine/backends/sdl/sdl_platform.hpp"

namespace eng::sdl {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The game may change the camera's aspect at any time; the engine's screen
// keeps its height and follows the aspect.
class Session {
 public:
  Session(World& world, const RunOptions& options, SdlWindow& window)
      : world_(world),
        options_(options),
        window_(window),
        platform_(
            window.window(), [&world](std::string_view m) { world.log().warn(m); }, options.applicationId),
        audio_(*audio::givenOrRead(options.sounds, options.assets / "sounds", world.log()), world.log()),
        painter_(window.renderer(), options.assets / "sprites", world.log()),
        pointer_(options.recordFrame ? staged_ : world.input()),
        sceneArt_(painter_.art(), options.sceneSprites) {
    platform_.onPrepareScene([this](const std::string& scene) { sceneArt_.prepare(scene, world_, view()); });
    world_.setPlatform(&platform_);
    audio_.attach(world_);
    pointer_.setPressFilter([this](Vec2 at) { return painter_.overlay().press(world_, at); });
    if (options.fullScreen) platform_.setFullScreen(true);
  }
  // The world outlives the window: it gets back what it had.
  ~Session() {
    world_.setPlatform(previous_);
    world_.audio().clipLength = std::move(clipLengths_);
    world_.setSuspended(false);
    world_.audio().paused = false;
  }

  int run();

 private:
  ViewMapping view();
  void pollEvents();
  void step(double realSeconds);
  void feedOneEvent();
  std::optional<int> drawAndPresent();
  void suspendWhileAway();
  bool saveScreenshot(const ViewMapping& view);
  void notePresented(const FrameIntervals::Parts& parts);
  void printStats() const;

  World& world_;
  const RunOptions& options_;
  SdlWindow& window_;
  Platform* previous_ = &world_.platform();
  std::function<double(std::string_view)> clipLengths_ = world_.audio().clipLength;
  SdlPlatform platform_;
  MixerAudio audio_;
  FramePainter painter_;
  Input staged_;  // a recording's input, fed to the world one event a frame
  std::deque<PointerEvent> pending_;
  bool backPending_ = false;
  Vec2 lastFed_{};
  PointerInput pointer_;
  SceneArt sceneArt_;
  FrameStats stats_;
  FrameIntervals intervals_;
  std::optional<Clock::time_point> lastPresented_;
  double stepped_ = 0;  // seconds of this frame's events and game logic
  FramePacer pacer_{steadyPacerClock(), window_.refreshPeriod()};
  Lifecycle lifecycle_{world_, audio_};
};

int Session::run() {
  Clock::time_point last = Clock::now();
  while (true) {
    Clock::time_point frameStart = Clock::now();
    pollEvents();
    if (platform_.quitRequested()) break;
    step(std::chrono::duration<double>(frameStart - last).count());
    stepped_ = secondsSince(frameStart);
    last = frameStart;
    if (std::optional<int> exit = drawAndPresent()) return *exit;
  }
  printStats();
  // Asked for a picture and closed before it was due: say so, rather than
  // end as if it had been saved.
  if (options_.screenshot) {
    std::fprintf(stderr,
                 "spotless: the window closed at %.1f s of play, before the screenshot %s due at %.1f s; nothing was "
                 "saved\n",
                 world_.time().realTime, options_.screenshot->c_str(), options_.screenshotAfter);
    return 1;
  }
  return 0;
}

// Presses that reach the engine by other ways than this window's events
// (the autoplay bot's finger) work the ad's controls as well.
void Session::step(double realSeconds) {
  suspendWhileAway();
  bool covered = painter_.overlay().covers(world_);
  if (options_.recordFrame) {
    feedOneEvent();
    world_.frame(1.0 / 60.0);
    options_.recordFrame(world_);
  } else {
    world_.frame(std::min(realSeconds, 0.1));
  }
  if (covered) painter_.overlay().takePresses(world_);
  audio_.sync(world_);
}

// A release away from the last point fed is a move there first, since a
// script lets go where the pointer is.
void Session::feedOneEvent() {
  staged_.beginFrame();
  pending_.insert(pending_.end(), staged_.events().begin(), staged_.events().end());
  backPending_ = backPending_ || staged_.backReleased();
  if (pending_.empty()) {
    if (backPending_) world_.input().releaseBack();
    backPending_ = false;
    return;
  }
  PointerEvent e = pending_.front();
  if (e.kind == PointerEvent::Kind::Release && (e.screen.x != lastFed_.x || e.screen.y != lastFed_.y))
    e.kind = PointerEvent::Kind::Move;
  else
    pending_.pop_front();
  lastFed_ = e.screen;
  switch (e.kind) {
    case PointerEvent::Kind::Press: world_.input().press(e.screen); break;
    case PointerEvent::Kind::Move: world_.input().move(e.screen); break;
    case PointerEvent::Kind::Release: world_.input().release(e.screen); break;
  }
}

// Ends the run with the screenshot's result once it is due. The frame is
// drawn whole before the wait, so that the present only shows it. Vsync
// paces the loop where the driver honours it, and the pacer then rarely
// waits; where it does not (a virtual display), the pacer holds each
// present to a steady beat of the display's refresh.
std::optional<int> Session::drawAndPresent() {
  ViewMapping view = this->view();
  Clock::time_point drawStart = Clock::now();
  sceneArt_.beforeDraw(world_);
  painter_.draw(world_, view);
  sceneArt_.afterDraw();
  window_.finishDrawing();
  double drawn = secondsSince(drawStart);
  // Due by the seconds the window has run, not by game time: an ad on
  // screen stops game time, and with nobody there to close it a picture
  // due by game time would never come.
  bool shoot = options_.screenshot && world_.time().realTime >= options_.screenshotAfter;
  Clock::time_point waitStart = Clock::now();
  if (!shoot) pacer_.waitForDeadline();
  Clock::time_point presentStart = Clock::now();
  if (!shoot) SDL_RenderPresent(window_.renderer());
  double presented = secondsSince(presentStart);
  stats_.addFrame(drawn, presented);
  stats_.addCoverage(painter_.coverage());
  notePresented({stepped_, drawn, std::chrono::duration<double>(presentStart - waitStart).count(), presented});
  if (stats_.frames() == 1) stats_.setFirstFrame(secondsSince(options_.startedAt));
  if (shoot) return saveScreenshot(view) ? 0 : 1;
  return std::nullopt;
}

// The window shows the scene's backdrops past the play view's sides, and
// the corner buttons go out to its corners. A recording keeps to the play
// view: it is replayed headless, where the buttons are where the scene put
// them.
ViewMapping Session::view() {
  ViewMapping view = window_.view(followAspect(world_.camera()));
  view.widest = options_.recordFrame ? 0 : kWidestShown;
  showOnCamera(world_.camera(), view);
  return view;
}

void Session::pollEvents() {
  ViewMapping view = this->view();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    AppEvent app = pointer_.handle(event, view, platform_.multiTouch());
    if (app == AppEvent::Quit) platform_.quit();
    lifecycle_.handle(app);
  }
}

void Session::suspendWhileAway() {
  bool away = lifecycle_.inBackground() || painter_.overlay().covers(world_);
  world_.setSuspended(away);
  world_.audio().paused = away;
}

bool Session::saveScreenshot(const ViewMapping& view) {
  std::string error;
  bool saved = writePng(readPixels(window_.renderer(), view.shown()), *options_.screenshot, error);
  if (!saved)
    std::fprintf(stderr, "spotless: the screenshot %s was not saved: %s\n", options_.screenshot->c_str(),
                 error.c_str());
  printStats();
  return saved;
}

void Session::notePresented(const FrameIntervals::Parts& parts) {
  Clock::time_point now = Clock::now();
  if (lastPresented_)
    intervals_.add(std::chrono::duration<double>(now - *lastPresented_).count(), world_.sceneName(), parts);
  lastPresented_ = now;
}

void Session::printStats() const {
  if (!options_.drawStats) return;
  for (const std::string& line : {stats_.summary(), intervals_.summary(), intervals_.longFramesSummary(),
                                  intervals_.entriesSummary(), intervals_.entryPartsSummary(), sceneArt_.summary()})
    std::printf("draw-stats: %s\n", line.c_str());
  SDL_RendererInfo renderer{};
  SDL_GetRendererInfo(window_.renderer(), &renderer);
  std::printf("draw-stats: renderer %s", renderer.name ? renderer.name : "unknown");
  if (!window_.passedOver().empty())
    std::printf(" (OpenGL's driver passed over, drawing on the processor: %s)", window_.passedOver().c_str());
  std::printf("\n");
  std::printf("draw-stats: a picture covered the whole view in %.1f%% of the frames\n", painter_.coveredShare() * 100);
  const ArtCache& art = painter_.art();
  std::printf("draw-stats: art %zu textures (%.1f MiB) held at the end, at most %.1f MiB, %d rasterised in all\n",
              art.textureCount(), double(art.textureBytes()) / (1 << 20), double(art.peakTextureBytes()) / (1 << 20),
              art.rasterisations());
}

}  // namespace

int runSdl(World& world, const RunOptions& options) {
  try {
    SdlWindow window(options.window);
    Session session(world, options, window);
    return session.run();
  } catch (const std::runtime_error& e) {
    std::fprintf(stderr, "spotless: %s\n", e.what());
    return 1;
  }
}

}  // namespace eng::sdl
