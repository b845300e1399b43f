#pragma once
// A player that knows no level: it looks at the screen once a frame and
// plays what it sees. Something that wobbles or pulses is the next thing to
// use: a button is tapped, anything else is picked up and carried to where
// the hint arrow "Arrow" then points. A shown tool arrow ("Arrow21") points
// at a tool: it is picked up and scrubbed over each spot whose numbered
// arrow shows, until that arrow goes out, or, with no such arrow, where the
// hint arrow points. A carried thing that is still in hand where the hint
// arrow points is worked there like a tool; one that brings up no hint
// arrow but a faint copy of itself is taken to that copy, its place. A
// spot's arrow that goes out gets a stroke or two more, as a player scrubs on
// a moment after the dirt vanishes. A numbered arrow over a button
// asks for a tap. When only plain buttons are offered, it picks the one it
// pressed least recently, leaving alone the ways out (home, back, sound).
// A Next button comes last, once nothing else has asked to be used for a
// while: the bot plays all a level offers before it moves on.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/autoplay/finger.hpp"
#include "game/autoplay/motion_watch.hpp"
#include "game/autoplay/play_audit.hpp"
#include "game/autoplay/progress_watch.hpp"
#include "game/autoplay/screen.hpp"

namespace game::autoplay {

class Player {
 public:
  explicit Player(eng::World& world);

  // Once a frame, after the frame's updates: looks at the screen and queues
  // the input of the next frame.
  void look();

  int levelsCompleted() const { return levelsCompleted_; }
  double secondsWithoutProgress() const { return progress_.secondsStill(world_); }
  // A Next button led out of a scene: its name and the game seconds spent in it.
  std::function<void(const std::string& scene, double seconds)> onLevelCompleted;
  // What a player must never meet, found on the way (PlayAudit), each told once.
  const std::vector<std::string>& faults() const { return audit_.faults(); }
  std::function<void(std::string_view fault)> onFault;

  static constexpr const char* kHintArrow = "Arrow";
  static constexpr const char* kToolArrow = "Arrow21";

 private:
  enum class Holding { Nothing, Item, Tool };

  void enterScene();
  void decide();
  bool useSomethingThatMoves();
  bool pickUpThePointedTool();
  bool tapAPointedButton();
  bool makeAChoice();
  // Nothing but Next has asked to be used for a while, nor has anything
  // been carried: nothing is left to do here but Next.
  bool readyToLeave() const;
  void noteWork(bool lookedForMotion);
  static constexpr double kSecondsBeforeLeaving = 8;
  void tap(eng::Object& button, eng::Vec2 at);
  void hold(eng::Object& o, eng::Vec2 at, Holding what);
  void letGo();

  void carryItem();
  // A faint copy of the held thing's picture: where it belongs.
  const eng::Object* ghostOf(const eng::Object& held) const;
  void startScrubbing(eng::Object& tool, eng::Vec2 fingerAt);
  void scrubWithTool();
  bool toolFollowsFinger() const;
  bool chooseSpot();
  void planStroke();
  // One stroke of the held tool's trial part across `dirt` and back.
  void stroke(eng::Vec2 dirt);

  eng::World& world_;
  Screen screen_;
  MotionWatch motion_;
  ProgressWatch progress_;
  PlayAudit audit_;
  Finger finger_;

  std::string scene_;
  bool seenScene_ = false;
  double sceneStartedAt_ = 0;
  double lastAtWork_ = 0;  // game time
  bool nextPressed_ = false;
  int levelsCompleted_ = 0;
  // What it learnt of each scene it played, by scene name, kept for when it
  // comes back; `here_` is the current scene's.
  struct SceneMemory {
    std::map<std::string, double, std::less<>> pressedAt;  // by button name
    // What did not come along when pressed and moved (dirt lying over the
    // tool's way, say), by name: not to be taken for a tool again.
    std::set<std::string, std::less<>> stayPut;
  };
  std::map<std::string, SceneMemory, std::less<>> memories_;
  SceneMemory* here_ = nullptr;

  Holding holding_ = Holding::Nothing;
  eng::Ref<eng::Object> held_;
  eng::Vec3 grabOffset_{};  // held object minus finger, at the press
  int idleFrames_ = 0;

  // Scrubbing: which spot, which part of the tool is tried on it, and
  // whether the dirt there has faded since that part was first tried.
  std::string spotArrow_;
  std::vector<eng::Vec2> grips_;  // points of the tool, relative to the finger
  size_t grip_ = 0;
  int strokes_ = 0;
  float dirtAtTry_ = 0;
  eng::Vec2 lastDirt_{};                            // where the last stroke went
  int finishingStrokes_ = 0;                        // strokes still due where a spot's arrow went out
  std::map<std::string, size_t> workingGrip_;       // by tool name
  std::map<std::string, double> unreachableUntil_;  // by spot arrow name
  eng::Vec2 heldFrom_{};                            // where the held thing was when pressed
  bool cameAlong_ = false;
};

}  // namespace game::autoplay
