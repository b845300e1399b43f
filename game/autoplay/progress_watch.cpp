#include "game/autoplay/progress_watch.hpp"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"

namespace game::autoplay {

namespace {

// FNV-1a, one value at a time.
struct Fingerprint {
  uint64_t value = 1469598103934665603ull;
  void add(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value ^= (v >> (8 * i)) & 0xff;
      value *= 1099511628211ull;
    }
  }
};

// Opacity in tenths: a spot fading by a tenth is progress, flicker is not.
uint64_t opacityStep(float a) { return uint64_t(int64_t(std::floor(a * 10))); }

}  // namespace

void ProgressWatch::look(const eng::World& world) {
  Fingerprint f;
  f.add(std::hash<std::string>{}(world.sceneName()));
  for (const eng::Object* o : world.objects()) {
    if (o->destroyed() || !o->active()) continue;
    f.add(o->id());
    if (const auto* s = o->get<eng::Sprite>()) {
      f.add(std::hash<std::string>{}(s->resource));
      f.add(opacityStep(s->color.a));
      f.add(s->isActiveAndEnabled());
    }
    if (const auto* c = o->get<eng::BoxCollider>()) f.add(c->isActiveAndEnabled());
    if (const auto* b = o->get<eng::Button>()) f.add(b->isActiveAndEnabled());
  }
  if (seen_.insert(f.value).second) changedAt_ = world.time().time;
}

}  // namespace game::autoplay
