#pragma once
// The four room steps of the bedroom and the kitchen: which tool cleans which
// numbered spots, how the controller polls them to completion, and the tool
// and spot arrows of their drag components.
#include <array>
#include <span>
#include <string_view>

#include "game/interaction/drag.hpp"
#include "game/levels/frame/level_steps.hpp"

namespace game {

class RoomLevel;

struct RoomStep {
  std::string_view tool;        // "DustCleaner": the controller's field, and its object's name
  std::string_view spotPrefix;  // "BedDust": spots BedDust1 ... BedDust6
  int firstSpot, lastSpot;      // spot n has the spot arrow "Arrow" n
  bool vacuum;                  // the vacuum cleaner also runs "MachineSound"
  std::string_view rules;       // the tool's child that cleans: "DustCleanerCollider"
  std::string_view spotTag;     // what its spots are tagged
};

inline constexpr std::array<RoomStep, 4> kRoomSteps{{
    {"DustCleaner", "BedDust", 1, 6, false, "DustCleanerCollider", "BedRoomBedDust"},
    {"WebCleaner", "web", 7, 9, false, "WebCleanerCollider", "BedRoomWeb"},
    {"WaterCleaner", "water", 10, 13, false, "WaterCleanerCollider", "BedRoomWater"},
    {"VaccumeCleaner", "FloorDust", 14, 17, true, "VaccumeCleanerCollider", "BedRoomFloorDust"},
}};

// A room tool's step in a level's table: begun by `op` (`by` a tap on its
// button), the tool comes in and cleans its spots, the controller polls them
// done, and the tool's button panel is offered again (ButtonsIn).
constexpr LevelStep roomToolStep(std::string_view op, StepBegin by, const RoomStep& room) {
  return {.op = op,
          .by = by,
          .comesIn = {inField(room.tool)},
          .rules = room.rules,
          .works = {spots(room.spotPrefix, room.firstSpot, room.lastSpot), tagged(room.spotTag)},
          .done = polled(),
          .then = "ButtonsIn",
          .uses = {everywhere("Arrow21"), everywhere("soapsound"),
                   throughout(family("Arrow", room.firstSpot, room.lastSpot))},
          .motor = room.vacuum ? "MachineSound" : ""};
}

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
// feedback, `buttonNum` + 1, the tool exits and then what its row in the
// level's steps says follows). Spots are read in order.
void pollRoomSteps(RoomLevel& level, RoomStepFlags& flags, int& buttonNum, const RoomExit& exit);

// The reactions of the room tools' drag: on press the tool arrow "Arrow21"
// hides and the spot arrows of the tool's spots show for spots at 0 or more;
// they follow every move; on release the tool arrow comes back and the spot
// arrows go. The vacuum cleaner's motor runs while it is held.
std::span<const DragReaction> roomToolReactions();
// The same, as the one table of a room tool's drag.
std::span<const std::span<const DragReaction>> roomToolTables();

// The drag of a room level's tools.
class RoomToolDrag : public DragBase {
 protected:
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
