#include "game/levels/frame/room_steps.hpp"

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/levels/frame/contact_rules.hpp"
#include "game/levels/frame/level_controller.hpp"

namespace game {

using eng::tween::Ease;

const RoomStep* roomStepOf(std::string_view toolName) {
  for (const RoomStep& s : kRoomSteps)
    if (s.tool == toolName) return &s;
  return nullptr;
}

namespace {

// True when every spot of the step is at or below 0; a missing spot stops
// the check (and is reported), so the step cannot finish by accident.
bool allSpotsDone(eng::World& world, const RoomStep& step) {
  for (int n = step.firstSpot; n <= step.lastSpot; ++n) {
    eng::Object* spot = world.need(numbered(step.spotPrefix, n), "room step polling");
    if (!spot || opacityOf(*spot) > 0) return false;
  }
  return true;
}

void finishStep(LevelController& level, const RoomStep& step, double exitDelay, float exitX) {
  eng::World& world = level.world();
  if (step.vacuum) stopSound(level, "MachineSound", "room step done");
  stopSound(level, "soapsound", "room step done");
  eng::Object* tool = world.need(step.tool, "room step done");
  if (tool) {
    tool->remove<DragBase>();
    switchCollider(*tool, false);
  }
  showSprite(level, "Arrow21", 0, "room step done");
  for (int n = step.firstSpot; n <= step.lastSpot; ++n) {
    if (eng::Object* spot = world.find(numbered(step.spotPrefix, n))) setOpacity(*spot, 0);
    // The tool loses its drag while still held, so no release will put its
    // spot arrows out; one left on would point at a clean spot for good.
    showSprite(level, numbered("Arrow", n), 0, "room step done");
  }
  level.SoundParticles1();
  if (!tool) return;
  eng::Ref<LevelController> owner(&level);
  world.tweens().moveX(tool->id(), exitX, 1).delay(float(exitDelay)).via(Ease::InBounce).onComplete([owner] {
    if (LevelController* l = owner.get()) l->world().call(*l, "ButtonsIn");
  });
}

}  // namespace

void pollRoomSteps(LevelController& level, RoomStepFlags& flags, int& buttonNum, const RoomExit& exit) {
  for (size_t i = 0; i < kRoomSteps.size(); ++i) {
    bool& waiting = flags.of(i);
    if (!waiting || !allSpotsDone(level.world(), kRoomSteps[i])) continue;
    waiting = false;
    finishStep(level, kRoomSteps[i], exit.delays[i], exit.x);
    buttonNum += 1;
  }
}

// --- the room tools' drag ---

void RoomToolDrag::refreshSpotArrows(const RoomStep& step) {
  for (int n = step.firstSpot; n <= step.lastSpot; ++n) {
    eng::Object* spot = world().need(numbered(step.spotPrefix, n), "spot arrows");
    float alpha = spot && opacityOf(*spot) >= 0 ? 1.0f : 0.0f;
    showSprite(*this, numbered("Arrow", n), alpha, "spot arrows");
  }
}

void RoomToolDrag::reactToPress() {
  const RoomStep* step = roomStepOf(object().name());
  if (!step) return;
  showSprite(*this, "Arrow21", 0, "tool pressed");
  refreshSpotArrows(*step);
  if (step->vacuum) playSound(*this, "MachineSound", "tool pressed");
}

void RoomToolDrag::reactToMove() {
  if (const RoomStep* step = roomStepOf(object().name())) refreshSpotArrows(*step);
}

void RoomToolDrag::reactToRelease() {
  const RoomStep* step = roomStepOf(object().name());
  if (!step) return;
  showSprite(*this, "Arrow21", 1, "tool released");
  for (int n = step->firstSpot; n <= step->lastSpot; ++n) showSprite(*this, numbered("Arrow", n), 0, "tool released");
  if (step->vacuum) stopSound(*this, "MachineSound", "tool released");
}

}  // namespace game
