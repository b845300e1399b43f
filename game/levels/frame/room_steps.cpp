/*
 * Ends the four room tools' steps and supplies their drag reactions, both driven by the rows of
 * kRoomSteps. A poll reads the opacity of a waiting step's spots; once they have all faded it
 * clears the flag, takes the tool from the hand, quiets sounds and arrows and slides the tool out.
 * What follows comes from the level's own step row, started when that slide completes.
 */
#include "game/levels/frame/room_steps.hpp"

#include <vector>

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/contact_rules.hpp"
#include "game/levels/frame/room_level.hpp"

namespace game {

using eng::tween::Ease;

namespace {

// True when every spot of the step is at or below 0. A missing spot is
// reported once and skipped, so a broken scene cannot hold the level up.
bool allSpotsDone(RoomLevel& level, const RoomStep& step) {
  // Starting from true means a step with none of its spots in the scene counts as done, while a
  // single spot above 0 keeps it waiting.
  bool done = true;
  forEachMember(level, step.spotPrefix, step.firstSpot, step.lastSpot, "room step polling",
                [&done](eng::Object& spot, int) { done = done && opacityOf(spot) <= 0; });
  return done;
}

void finishStep(RoomLevel& level, const RoomStep& step, double exitDelay, float exitX) {
  eng::World& world = level.world();
  // The motor normally stops on the drag's release row; with the drag removed below, that row no
  // longer runs.
  if (step.vacuum) stopSound(level, "MachineSound", "room step done");
  stopSound(level, "soapsound", "room step done");
  eng::Object* tool = level.fieldObject(step.tool, "room step done");
  if (tool) {
    tool->remove<DragBase>();
    switchCollider(*tool, false);
  }
  showSprite(level, "Arrow21", 0, "room step done");
  for (int n = step.firstSpot; n <= step.lastSpot; ++n) {
    if (eng::Object* spot = world.find(BuiltName(step.spotPrefix, n))) setOpacity(*spot, 0);
    // The tool loses its drag while still held, so no release will put its
    // spot arrows out; one left on would point at a clean spot for good.
    showSprite(level, BuiltName("Arrow", n), 0, "room step done");
  }
  level.SoundParticles1();
  if (!tool) return;
  // Matched by the cleaning child's name, such as "DustCleanerCollider", which roomToolStep stores
  // as the row's rules. With no such row the tool still leaves, but nothing follows.
  const LevelStep* row = level.stepWorkedBy(step.rules);
  level.tweens().moveX(tool->id(), exitX, 1).delay(float(exitDelay)).via(Ease::InBounce).onComplete([&level, row] {
    if (row) level.goOn(*row);
  });
}

}  // namespace

void pollRoomSteps(RoomLevel& level, RoomStepFlags& flags, int& buttonNum, const RoomExit& exit) {
  for (size_t i = 0; i < kRoomSteps.size(); ++i) {
    bool& waiting = flags.of(i);
    if (!waiting || !allSpotsDone(level, kRoomSteps[i])) continue;
    // Cleared before finishing, through the reference into the level's flags, so later frames skip
    // this step while its tool is still sliding out.
    waiting = false;
    finishStep(level, kRoomSteps[i], exit.delays[i], exit.x);
    buttonNum += 1;
  }
}

// --- the room tools' drag ---

std::span<const DragReaction> roomToolReactions() {
  using enum DragReaction::When;
  using Does = DragReaction::Does;
  // Five rows a tool and two more for the vacuum's motor: 3 x 5 + 7 = 22. Static, because the
  // returned span points into the vector.
  static const std::vector<DragReaction> rows = [] {
    std::vector<DragReaction> r;
    for (const RoomStep& s : kRoomSteps) {
      DragWho tool{.prefix = s.tool};
      auto spots = [&](DragReaction::When when, Does does) {
        return DragReaction{
            .who = tool, .when = when, .does = does, .object = s.spotPrefix, .first = s.firstSpot, .last = s.lastSpot};
      };
      r.push_back({.who = tool, .when = Press, .does = Does::Hide, .object = "Arrow21"});
      r.push_back(spots(Press, Does::SpotArrows));
      if (s.vacuum) r.push_back({.who = tool, .when = Press, .does = Does::PlaySound, .object = "MachineSound"});
      r.push_back(spots(Move, Does::SpotArrows));
      r.push_back({.who = tool, .when = Release, .does = Does::Show, .object = "Arrow21"});
      r.push_back(spots(Release, Does::HideSpotArrows));
      if (s.vacuum) r.push_back({.who = tool, .when = Release, .does = Does::StopSound, .object = "MachineSound"});
    }
    return r;
  }();
  return rows;
}

std::span<const std::span<const DragReaction>> roomToolTables() {
  static const std::span<const DragReaction> tables[] = {roomToolReactions()};
  return tables;
}

std::span<const DragBase::Reactions> RoomToolDrag::reactions() const { return roomToolTables(); }

}  // namespace game
