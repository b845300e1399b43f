/*
 * Runs a Player in a world and decides when its play is over. startPlaying hooks the Player into
 * the world's frames, and a Referee weighs its progress against the Goal frame by frame.
 * playHeadless drives the frames itself in a loop, while playInWindow judges from a second pump
 * and asks the platform to quit.
 */
#include "game/autoplay/autoplay.hpp"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace game::autoplay {

namespace {

// The pattern must take a string and then a double, in that order. A line over 199 characters is
// cut to fit.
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
  player->onFault = [say](std::string_view fault) {
    if (say) say("autoplay: fault " + std::string(fault));
  };
  // The pump's copy of the pointer keeps the Player alive once this function returns, so the
  // reference handed back depends on the pump staying registered.
  world.addFramePump([player](eng::World&) { player->look(); });
  return *player;
}

// Whether play is over, and how: the one judgement of headless and windowed play.
class Referee {
 public:
  Referee(const Player& player, const Goal& goal, Say say, double start)
      : player_(player), goal_(goal), say_(std::move(say)), start_(start) {}

  // The outcome once play is over; nothing while it goes on.
  std::optional<Outcome> judge(const eng::World& world) const {
    Outcome out;
    out.levels = player_.levelsCompleted();
    out.seconds = world.time().time - start_;
    // The goal is tested before the limits, so reaching it in the very frame a limit runs out
    // still counts. With the levels done but a scene other than thenIn showing, play goes on under
    // both limits.
    if (out.levels >= goal_.levels && (goal_.thenIn.empty() || world.sceneName() == goal_.thenIn)) {
      out.reachedGoal = true;
      if (say_ && !goal_.thenIn.empty()) say_("autoplay: every level done, back on " + std::string(goal_.thenIn));
      return over(out);
    }
    if (player_.secondsWithoutProgress() >= goal_.stuckAfter) {
      if (say_)
        say_(format("autoplay: stuck in %s: nothing changed for %.0f s of game time", world.sceneName(),
                    player_.secondsWithoutProgress()));
      return over(out);
    }
    if (out.seconds >= goal_.giveUpAfter) {
      if (say_) say_(format("autoplay: gave up in %s after %.0f s of game time", world.sceneName(), out.seconds));
      return over(out);
    }
    return std::nullopt;
  }

 private:
  // Play is over: what it found on the way, and a last word on it.
  Outcome over(Outcome out) const {
    out.faults = player_.faults();
    if (say_ && !out.faults.empty())
      say_("autoplay: " + std::to_string(out.faults.size()) + " fault" + (out.faults.size() == 1 ? "" : "s") +
           " found on the way");
    return out;
  }

  const Player& player_;
  // A copy, but thenIn inside it is only a view: its text must outlive the Referee.
  Goal goal_;
  Say say_;
  double start_;
};

Outcome playHeadless(eng::World& world, const Goal& goal, Say say) {
  Referee referee(startPlaying(world, say), goal, say, world.time().time);
  constexpr double kFrame = 1.0 / 60;
  while (true) {
    world.frame(kFrame);
    if (auto out = referee.judge(world)) return *out;
  }
}

void playInWindow(eng::World& world, const Goal& goal, Say say, std::function<void(const Outcome&)> ended) {
  auto referee = std::make_shared<Referee>(startPlaying(world, say), goal, say, world.time().time);
  // Shared because the lambda cannot change a plain bool captured by value. The pump may run again
  // after the quit request, and without this flag it would report the outcome twice.
  auto over = std::make_shared<bool>(false);
  world.addFramePump([referee, over, ended = std::move(ended)](eng::World& w) {
    if (*over) return;
    if (auto out = referee->judge(w)) {
      *over = true;
      if (ended) ended(*out);
      w.platform().quit();
    }
  });
}

}  // namespace game::autoplay
