#pragma once
// The four room steps of the bedroom and the kitchen: which tool cleans which
// numbered spots, how the controller polls them to completion, and the tool
// and spot arrows of their drag components.
#include <array>
#include <string_view>

#include "game/interaction/drag.hpp"

namespace game {

class LevelController;

struct RoomStep {
  std::string_view tool;        // "DustCleaner"
  std::string_view spotPrefix;  // "BedDust": spots BedDust1 ... BedDust6
  int firstSpot, lastSpot;      // spot n has the spot arrow "Arrow" n
  bool vacuum;                  // the vacuum cleaner also runs "MachineSound"
};

inline constexpr std::array<RoomStep, 4> kRoomSteps{{
    {"DustCleaner", "BedDust", 1, 6, false},
    {"WebCleaner", "web", 7, 9, false},
    {"WaterCleaner", "water", 10, 13, false},
    {"VaccumeCleaner", "FloorDust", 14, 17, true},
}};

const RoomStep* roomStepOf(std::string_view toolName);

// The controller's per-step state: one flag per step, set while it waits to be done.
struct RoomStepFlags {
  bool DustB = true, WebB = true, WaterB = true, VaccumeB = true;
  bool& of(size_t step) { return step == 0 ? DustB : step == 1 ? WebB : step == 2 ? WaterB : VaccumeB; }
};

struct RoomExit {
  float x;                       // where the tool leaves to
  std::array<double, 4> delays;  // per step, before the exit tween
};

// One frame of polling: every step still flagged whose spots are all at or
// below 0 finishes (sounds off, tool released, arrows off, spots cleared,
// feedback, `buttonNum` + 1, the tool exits and then the controller's
// ButtonsIn() runs). Spots are read in order, stopping at the first above 0.
void pollRoomSteps(LevelController& level, RoomStepFlags& flags, int& buttonNum, const RoomExit& exit);

// The drag of the room tools: on press the tool arrow "Arrow21" hides and the
// spot arrows of the tool's spots show for spots at 0 or more; they follow
// every move; on release the tool arrow comes back and the spot arrows go.
class RoomToolDrag : public DragBase {
 protected:
  void reactToPress() override;
  void reactToMove() override;
  void reactToRelease() override;

 private:
  void refreshSpotArrows(const RoomStep& step);
};

}  // namespace game
