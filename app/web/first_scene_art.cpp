// first_scene_art ASSETS: the art that the game's first scene draws, one
// sprite file a line (relative to ASSETS/sprites), read from the scene list
// and the scene's file as the game reads them. Built for node and run as
// the page is assembled, which puts these pictures inside the page itself:
// they are there before the program, with no fetch of their own to wait
// for. Exits 1, having said why, when the first scene does not read.
#include <cstdio>
#include <set>
#include <string>

#include "app/bootstrap.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: first_scene_art ASSETS\n");
    return 2;
  }
  app::AppOptions options;
  options.assets = argv[1];
  app::registerTypes();
  eng::Log log;
  bool faults = false;
  log.addErrorSink([&faults](std::string_view line) {
    std::fprintf(stderr, "first_scene_art: %.*s\n", int(line.size()), line.data());
    faults = true;
  });
  std::vector<std::string> scenes = app::buildListOf(options, log);
  if (scenes.empty()) {
    std::fprintf(stderr, "first_scene_art: no scene list in %s\n", argv[1]);
    return 1;
  }
  std::set<std::string> files;
  for (const eng::assets::SceneSprite& s : app::sceneFoldersOf(options).sprites(scenes.front(), log))
    if (!s.resource.empty()) files.insert(s.resource + ".svg");
  if (faults) return 1;
  for (const std::string& f : files) std::printf("%s\n", f.c_str());
  return 0;
}
