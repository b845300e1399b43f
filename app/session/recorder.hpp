#pragma once
// Writes a play as a session script, so that a fault a player meets in the
// window replays exactly with `--headless --script FILE`: the seed, then
// every pointer event in world units and the back key, each in its frame,
// with the idle frames between, and at the end the state the play reached
// as `print` and `expect` lines. The window feeds one input event a frame
// while recording and steps exactly 1/60 s, as a script does. Ads are played
// back as they were: where the window leaves an ad on screen until the
// player closes it, the recording says so (`ad stays`, since a replay's ads
// otherwise close by themselves) and notes each close (`ad close`) before
// the frame that heard it.
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/camera.hpp"
#include "engine/core/world.hpp"

namespace app::session {

class Recorder {
 public:
  // `replay` is the command line that replays the file, for its header.
  Recorder(std::ostream& out, eng::World& world, uint64_t seed, const std::string& replay);

  // After every frame of the window.
  void frameDone();
  // When the window closes: the idle frames still owed, then the end state.
  // Returns the end state's lines as `print` shows them.
  std::vector<std::string> finish();

 private:
  void flushIdle();
  void noteAdCloses();
  std::string at(eng::Vec2 screen) const;

  std::ostream& out_;
  eng::World& world_;
  eng::Camera cameraBefore_;  // as the frame's input pass saw it
  int idle_ = 0;
  bool held_ = false;
  int adsClosed_ = 0;  // by the player, so far
};

}  // namespace app::session
