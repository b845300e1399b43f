#pragma once
// The progress a player can see: a row of pips at the top of the play view,
// one per thing a step counts, filled as each is done, beside a small picture
// of what is counted. Each level lists its counted steps as StepCount objects;
// the pips show the first step that is on and hide while none is.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

// One counted step: what it counts (a numbered family, "Web" 1..3 is "Web1" ...
// "Web3"), when a thing is done, and when the step is on. Its own sprite is
// the picture shown beside the pips.
class StepCount : public eng::Component {
 public:
  static constexpr int kMost = 12;

  std::string family;
  int first = 1, last = 1;
  int total = 0;                      // things that end the step; 0: all of them
  std::string doneWhen = "faded";     // "faded" (opacity 0 or below) or "untagged"
  eng::Ref<eng::Object> tool;         // on while it can be dragged...
  eng::Ref<eng::Object> whileActive;  // ...or while this is active; else while one of the things can be dragged

  int count() const { return total > 0 ? total : found_; }
  int found() const { return found_; }
  const eng::Object* thing(int i) const { return things_[size_t(i)].get(); }
  int done() const;
  bool on() const;

  static void describe(eng::TypeBuilder<StepCount>& t);

 protected:
  void start() override;

 private:
  std::array<eng::Ref<eng::Object>, kMost> things_{};
  int found_ = 0;
};

class StepPips : public eng::Component {
 public:
  float spacing = 0.36f;
  float iconGap = 0.55f;
  std::string full = "Common/PipFull";
  std::string empty = "Common/PipEmpty";

  static constexpr int kMostPips = StepCount::kMost;
  static constexpr int kMostSteps = 16;

  static void describe(eng::TypeBuilder<StepPips>& t);

 protected:
  void start() override;
  void update() override;

 private:
  void show(StepCount* step);
  void placePicture();
  std::array<eng::Ref<StepCount>, kMostSteps> steps_{};
  eng::Ref<StepCount> shown_;
  int shownDone_ = -1;
  float left_ = 0;
};

}  // namespace game
