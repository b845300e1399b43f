/*
 * Turns a drag into a placing: the press shows a ghost of the place, each move runs the snap test,
 * and the release hides the ghost again. A successful snap ends the component and calls `placed`,
 * where the variants add sounds, bursts and calls to the level. The two pieces of a PlacingPair
 * share progress through GameManager's Counter.
 */
#include "game/interaction/drop_to_place.hpp"

#include <cstdint>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "game/common/buzz.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

// The edges are outside and z is ignored: with the place at (1, 0), a thing at (1.3, 0.2) snaps
// and one at (1.5, 0) does not.
bool DropToPlace::insideSnapBox(eng::Vec3 thing, eng::Vec3 place) {
  return thing.x > place.x - kSnapHalfWidth && thing.y > place.y - kSnapHalfWidth &&
         thing.x < place.x + kSnapHalfWidth && thing.y < place.y + kSnapHalfWidth;
}

void DropToPlace::start() {
  DragBase::start();
  // A thing without its place still drags and goes home; the scene's fault
  // is reported here, once, not at every move.
  place_ = need(object().name() + "a", "find its place");
}

void DropToPlace::reactToPress() {
  world().tweens().pauseAll(object().id());
  if (eng::Object* place = place_.get()) showSprite(*place, kGhostOpacity);
  pressed();
}

void DropToPlace::reactToMove() { place_sprites(); }

void DropToPlace::reactToRelease() {
  if (eng::Object* place = place_.get()) showSprite(*place, 0);
  released();
  world().tweens().resumeAll(object().id());
}

void DropToPlace::place_sprites() {
  eng::Object* place = place_.get();
  if (!place || !insideSnapBox(object().position(), place->position())) return;
  // Gone before the finger lifts, so no release follows: the thing stays
  // where it snapped, invisible, its attention effect still paused.
  destroy();
  showSprite(object(), 0);
  showSprite(*place, 1);
  // The order is set here because no release will follow to bring it down from the held one.
  if (auto* sprite = object().get<eng::Sprite>()) sprite->order = 0;
  eng::Vec3 scale = place->localScale();
  world().tweens().scale(place->id(), {1, 1, scale.z}, kGrowSeconds).via(eng::tween::Ease::Linear);
  placed(*place);
}

// --- the levels' placings ---

void s2_Drag2::describe(eng::TypeBuilder<s2_Drag2>& t) {
  describeDropToPlace(t);
  t.needs({kLevel});
}

void s2_Drag2::placed(eng::Object&) {
  callOn(*this, kLevel, "SoundParticles2");
  callOn(*this, kLevel, "PickPlate");
}

void PlacingPair::placed(eng::Object& place) {
  int task = world().random().range(1, 13);
  int hit = world().random().range(1, 4);
  playSound(*this, numbered("TaskSound", task), "place");
  buzz(world(), Buzz::ItemPlaced);
  if (eng::Object* burst = need(numbered("Hit", hit), "place")) {
    burst->setPosition(place.position());
    if (auto* effect = burst->get<eng::ParticleEffect>()) effect->play();
  }
  int32_t& placedSoFar = GameManager::Instance().Counter;
  // The first piece makes the count 1 and returns; the second makes it 2. The reset comes before
  // the call, so the level's operation already finds 0. The counter must be 0 when the pair
  // begins.
  if (++placedSoFar != kPieces) return;
  placedSoFar = 0;
  callOn(*this, level_, operation_);
}

void scene3_DF::pressed() { object().setLocalScale({kHeldScale, kHeldScale, kHeldScale}); }

// This assumes a resting scale of 1. A snapped tyre skips it and stays at 2, hidden.
void scene3_DF::released() { object().setLocalScale({1, 1, 1}); }

}  // namespace game
