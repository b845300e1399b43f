#pragma once
// Plays the game with the autoplay Player: in a window alongside the real
// input, or headless as fast as the machine allows, reporting each level it
// completes and whether it reached its goal or got stuck.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "game/autoplay/player.hpp"

namespace game::autoplay {

struct Goal {
  int levels = 1;             // Next buttons to press
  double stuckAfter = 30;     // game seconds in which nothing on screen changed
  double giveUpAfter = 3600;  // game seconds in all
  std::string_view thenIn{};  // once the levels are done, play on until this scene shows
};

struct Outcome {
  bool reachedGoal = false;
  int levels = 0;
  double seconds = 0;               // of game time
  std::vector<std::string> faults;  // what a player must never meet (PlayAudit), found on the way
  // The goal reached with nothing found on the way.
  bool clean() const { return reachedGoal && faults.empty(); }
};

using Say = std::function<void(std::string_view line)>;

// Lets a Player look at `world` every frame from now on; it lives as long as the world.
Player& startPlaying(eng::World& world, const Say& say);

// Runs frames of 1/60 s until the goal, being stuck, or giving up.
Outcome playHeadless(eng::World& world, const Goal& goal, const Say& say);

// Plays alongside the window's own frames, judged as headless play is: once
// the goal is reached, or the bot is stuck or gives up, `ended` hears the
// outcome (once) and the platform is asked to quit.
void playInWindow(eng::World& world, const Goal& goal, const Say& say, std::function<void(const Outcome&)> ended);

}  // namespace game::autoplay
