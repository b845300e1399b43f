#include "game/autoplay/autoplay.hpp"

#include <cstdio>
#include <string>

namespace game::autoplay {

namespace {

std::string format(const char* pattern, const std::string& scene, double seconds) {
  char line[200];
  std::snprintf(line, sizeof line, pattern, scene.c_str(), seconds);
  return line;
}

}  // namespace

Player& startPlaying(eng::World& world, Say say) {
  auto player = std::make_shared<Player>(world);
  player->onLevelCompleted = [say](const std::string& scene, double seconds) {
    if (say) say(format("autoplay: completed %s in %.1f s of game time", scene, seconds));
  };
  world.addFramePump([player](eng::World&) { player->look(); });
  return *player;
}

Outcome playHeadless(eng::World& world, const Goal& goal, Say say) {
  Player& player = startPlaying(world, say);
  constexpr double kFrame = 1.0 / 60;
  double start = world.time().time;
  Outcome out;
  while (true) {
    world.frame(kFrame);
    out.levels = player.levelsCompleted();
    out.seconds = world.time().time - start;
    if (out.levels >= goal.levels && (goal.thenIn.empty() || world.sceneName() == goal.thenIn)) {
      out.reachedGoal = true;
      if (say && !goal.thenIn.empty()) say("autoplay: every level done, back on " + std::string(goal.thenIn));
      return out;
    }
    if (player.secondsWithoutProgress() >= goal.stuckAfter) {
      if (say) say(format("autoplay: stuck in %s: nothing changed for %.0f s of game time", world.sceneName(),
                          player.secondsWithoutProgress()));
      return out;
    }
    if (out.seconds >= goal.giveUpAfter) {
      if (say) say(format("autoplay: gave up in %s after %.0f s of game time", world.sceneName(), out.seconds));
      return out;
    }
  }
}

}  // namespace game::autoplay
