/*
 * Turns a crack's touch into particle bursts. The trigger handler looks the touching object's name
 * up in a constant table, destroys the object if it is a listed crack, then plays the row's
 * effects in order. Adding a crack means adding a row and widening the name ranges in describe().
 */
#include "game/interaction/crack_particles.hpp"

#include <array>
#include <string_view>

#include "engine/core/box_collider.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_effect.hpp"

namespace game {

namespace {

// Each crack and the bursts it plays; a log line may go before or after the first.
struct Crack {
  std::string_view name;
  std::array<std::string_view, 3> particles;
  std::string_view before = {}, afterFirst = {};
};

constexpr Crack kCracks[] = {
    {"crack1", {"crackParticle1", "crackParticle2"}, "crack1*******"},
    {"crack2", {"crackParticle3", "crackParticle4", "crackParticle5"}, {}, "crack2"},
    {"crack3", {"crackParticle6"}},
    {"crack4", {"crackParticle7", "crackParticle8"}},
    {"crack5", {"crackParticle9"}},
    {"crack6", {"crackParticle10", "crackParticle11", "crackParticle12"}},
    {"crack7", {"crackParticle13", "crackParticle14"}},
    {"crack8", {"crackParticle15"}},
    {"crack9", {"crackParticle16"}},
    {"crack10", {"crackParticle17", "crackParticle18"}},
    {"crack11", {"crackParticle19", "crackParticle20"}},
};

// Compares whole names, so "crack1" does not match "crack10". The result points into the constant
// table and stays valid after the crack object is destroyed.
const Crack* crackNamed(std::string_view name) {
  for (const Crack& c : kCracks)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace

void CollisionScript::describe(eng::TypeBuilder<CollisionScript>& t) {
  t.mayUseFamily("crack", 1, 11).mayUseFamily("crackParticle", 1, 20);
}

void CollisionScript::onTriggerEnter(eng::BoxCollider& other) {
  eng::Log& log = world().log();
  eng::Object& taken = other.object();
  log.write("Trigger " + object().name());
  log.write("Trigger " + taken.name());
  const Crack* crack = crackNamed(taken.name());
  if (!crack) return;
  taken.destroy();
  if (!crack->before.empty()) log.write(crack->before);
  // Unused slots are empty and end the loop early: crack3 fills one of its three slots, so it
  // plays one burst.
  for (size_t i = 0; i < crack->particles.size() && !crack->particles[i].empty(); ++i) {
    if (eng::Object* o = need(crack->particles[i], "onTriggerEnter"))
      if (auto* effect = o->get<eng::ParticleEffect>(); effect && !effect->isPlaying()) effect->play();
    // Depends on the slot number alone, so crack2's line is written even if its first effect
    // object was not found.
    if (i == 0 && !crack->afterFirst.empty()) log.write(crack->afterFirst);
  }
}

}  // namespace game
