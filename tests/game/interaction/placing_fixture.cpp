/*
 * Loads the "placing" scene and gives tests short ways to carry things onto their places and to
 * read what came of it. The constructor registers the recording component before the first load,
 * because the scene is built from registered types. Gestures go through the press, drag and
 * release of the played world, while calls reaching a level are stored together with the shared
 * Counter of that moment. That Counter belongs to GameManager and not to the scene, so each reload
 * sets it back to 0.
 */
#include "placing_fixture.hpp"

#include <stdexcept>

#include "engine/assets/scene_file.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/drop_to_place.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/game_manager.hpp"

namespace game::testing {

void PlacingLevel::describe(eng::TypeBuilder<PlacingLevel>& t) {
  t.op("SoundParticles2", &PlacingLevel::SoundParticles2)
      .op("PickPlate", &PlacingLevel::PickPlate)
      .op("NextCome", &PlacingLevel::NextCome)
      .op("MiniGame_False", &PlacingLevel::MiniGame_False);
}

void PlacingLevel::record(std::string operation) {
  // The Counter is copied at the time of the call, so a later change to it does not alter what was
  // recorded.
  calls.push_back({std::move(operation), GameManager::Instance().Counter});
}

PlacingFixture::PlacingFixture() {
  eng::Registry::global().add<PlacingLevel>("PlacingLevel");
  world.scenes().set({"placing"});
  world.setSceneSource(eng::assets::sceneFolder(PLACING_TEST_SCENES));
  reload();
}

void PlacingFixture::reload() {
  EXPECT_TRUE(world.loadSceneNow("placing"));
  GameManager::Instance().Counter = 0;
}

void PlacingFixture::makePlaceable(std::string_view thing, std::string_view type) {
  const eng::TypeInfo* info = eng::Registry::global().find(type);
  // An unregistered name stops the test with its own message instead of dereferencing a null type
  // below.
  if (!info) throw std::runtime_error("no component type " + std::string(type));
  object(thing).add(*info);
  frames(1);
}

void PlacingFixture::pressAndMove(std::string_view thing, eng::Vec3 to) {
  press(object(thing).position());
  dragTo(to);
}

void PlacingFixture::carryOntoPlace(std::string_view thing) {
  // The place is found by name, so "X" is carried to "Xa"; its position is read before the press
  // begins.
  pressAndMove(thing, object(std::string(thing) + "a").position());
  release();
}

std::vector<PlacingLevel::Call>& PlacingFixture::callsTo(std::string_view level) {
  return object(level).get<PlacingLevel>()->calls;
}

bool PlacingFixture::placeable(std::string_view thing) { return object(thing).get<DropToPlace>() != nullptr; }

int PlacingFixture::order(std::string_view name) { return object(name).get<eng::Sprite>()->order; }

// Both ends are included, and from > to gives an empty list. A member with both a sound and an
// effect adds two counts, sound first, and one with neither adds none, so an index matches a
// number only if each member has exactly one.
std::vector<unsigned> PlacingFixture::playsOf(std::string_view family, int from, int to) {
  std::vector<unsigned> plays;
  for (int n = from; n <= to; ++n) {
    eng::Object& o = object(numbered(family, n));
    if (auto* sound = o.get<eng::AudioSource>()) plays.push_back(sound->playCount());
    if (auto* effect = o.get<eng::ParticleEffect>()) plays.push_back(effect->playCount());
  }
  return plays;
}

}  // namespace game::testing
