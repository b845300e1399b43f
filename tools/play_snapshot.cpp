// play_snapshot SCENE OUT_PREFIX SECONDS... [--seed N] [--size WxH] [--assets DIR] [--press X,Y@SECONDS]... [--still]
// The autoplay bot plays SCENE headless from its first frame, as fast as the
// machine allows, and at each of the game times given draws the screen as a
// window of WxH pixels would (default 844x390, a landscape phone: the
// scene's backdrops past the play view's sides up to 20:9, the corner
// buttons in the screen's corners) and saves it as OUT_PREFIX-SECONDS.png: a look at any moment of a level without
// playing up to it in real time. --press puts a finger down at a world
// point at a game time (and lifts it a frame later); --still leaves the bot
// out, for a screen as it stands. The assets are read from "assets" (run it
// from the repository's root) or --assets. Needs no display (SDL's offscreen
// driver).
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/engine_types.hpp"
#include "engine/assets/scene_file.hpp"
#include "engine/backends/sdl/frame_painter.hpp"
#include "engine/backends/sdl/screenshot.hpp"
#include "engine/backends/sdl/sdl_window.hpp"
#include "engine/prefs/store.hpp"
#include "game/autoplay/autoplay.hpp"
#include "game/game_types.hpp"
#include "game/shell/game_manager.hpp"

namespace {

int usage(const char* self) {
  std::fprintf(stderr,
               "usage: %s SCENE OUT_PREFIX SECONDS... [--seed N] [--size WxH] [--assets DIR] [--press X,Y@SECONDS]... "
               "[--still]\n",
               self);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage(argv[0]);
  std::string scene = argv[1], prefix = argv[2];
  std::vector<double> times;
  struct Press {
    float x, y;
    double at;
  };
  std::vector<Press> presses;
  bool still = false;
  std::filesystem::path assets = "assets";  // run from the repository's root
  uint64_t seed = 1;
  int width = 844, height = 390;
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return usage(argv[0]);
    } else if (a == "--press" && i + 1 < argc) {
      Press p{};
      if (std::sscanf(argv[++i], "%f,%f@%lf", &p.x, &p.y, &p.at) != 3) return usage(argv[0]);
      presses.push_back(p);
    } else if (a == "--still") {
      still = true;
    } else {
      times.push_back(std::atof(a.c_str()));
    }
  }
  std::sort(times.begin(), times.end());
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  eng::registerEngineTypes();
  game::registerGameTypes();
  game::GameManager::resetForNewRun();
  auto settings = std::filesystem::temp_directory_path() / ("play-snapshot-" + std::to_string(getpid()) + ".json");
  eng::prefs::Store store(settings);
  eng::World world;
  world.setPrefs(&store);
  world.random().reseed(seed);
  world.log().addErrorSink(
      [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
  world.scenes().set(eng::assets::readSceneList(assets / "scenes/list.json", world.log()));
  world.setSceneSource(eng::assets::sceneFolder(assets / "scenes"));
  if (!world.loadSceneNow(scene)) return 1;
  if (!still)
    game::autoplay::startPlaying(world,
                                 [](std::string_view line) { std::printf("%.*s\n", int(line.size()), line.data()); });
  world.addFramePump([&presses](eng::World& w) {
    for (Press& p : presses) {
      eng::Vec2 at = w.camera().worldToScreen({p.x, p.y, 0});
      if (p.at >= 0 && w.time().time >= p.at) {
        w.input().press(at);
        p.at = -1;
      } else if (p.at == -1) {
        w.input().release(at);
        p.at = -2;
      }
    }
  });

  eng::sdl::SdlWindow window(eng::sdl::WindowOptions{
      .width = width, .height = height, .renderer = eng::RendererChoice::Software, .hidden = true});
  eng::sdl::FramePainter painter(window.renderer(), assets / "sprites", world.log());
  // As a window does every frame: the camera told how much the screen shows.
  auto view = [&window](eng::Camera& camera) {
    camera.screen = eng::logicalSizeFor(camera.aspect, camera.screen.y);
    eng::ViewMapping v = window.view(camera.screen);
    v.widest = eng::kWidestShown;
    eng::showOnCamera(camera, v);
    return v;
  };
  world.addFramePump([&view](eng::World& w) { view(w.camera()); });
  for (double at : times) {
    while (world.time().time < at) world.frame(1.0 / 60);
    eng::ViewMapping shown = view(world.camera());
    painter.draw(world, shown);
    eng::sdl::Raster frame = eng::sdl::readPixels(window.renderer(), shown.shown());
    char name[64];
    std::snprintf(name, sizeof name, "-%g.png", at);
    std::string error;
    if (!eng::sdl::writePng(frame, prefix + name, error)) std::fprintf(stderr, "%s\n", error.c_str());
    std::printf("%s%s in %s\n", prefix.c_str(), name, world.sceneName().c_str());
  }
  std::filesystem::remove(settings);
  return 0;
}
