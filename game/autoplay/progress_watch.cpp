#include "game/autoplay/progress_watch.hpp"

#include <cmath>
#include <functional>
#include <string>


namespace game::autoplay {

namespace {

// One value at a time, each stirred in whole (splitmix64's finish) rather
// than byte by byte: the screen is fingerprinted every few frames, all of it.
struct Fingerprint {
  uint64_t value = 1469598103934665603ull;
  void add(uint64_t v) {
    uint64_t x = value ^ (v + 0x9e3779b97f4a7c15ull);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    value = x ^ (x >> 31);
  }
};

// Opacity in tenths: a spot fading by a tenth is progress, flicker is not.
uint64_t opacityStep(float a) { return uint64_t(int64_t(std::floor(a * 10))); }

}  // namespace

void ProgressWatch::look(const eng::World& world, const SceneView& objects) {
  if (looks_++ % kFramesBetweenFingerprints != 0) return;
  Fingerprint f;
  f.add(std::hash<std::string>{}(world.sceneName()));
  for (const Seen& seen : objects.all()) {
    const eng::Object* o = seen.object;
    if (o->destroyed() || !o->active()) continue;
    f.add(o->id());
    if (const auto* s = seen.sprite) {
      f.add(std::hash<std::string>{}(s->resource));
      f.add(opacityStep(s->color.a));
      f.add(s->isActiveAndEnabled());
    }
    if (const auto* c = seen.collider) f.add(c->isActiveAndEnabled());
    if (const auto* b = seen.button) f.add(b->isActiveAndEnabled());
  }
  if (firstSight(f.value)) changedAt_ = world.time().time;
}

bool ProgressWatch::firstSight(uint64_t fingerprint) {
  if (fingerprint == 0) fingerprint = 1;      // 0 marks a free slot
  if (2 * (seenCount_ + 1) > seen_.size()) {  // kept at most half full
    std::vector<uint64_t> old(seen_.size() * 2);
    old.swap(seen_);
    seenCount_ = 0;
    for (uint64_t v : old)
      if (v != 0) firstSight(v);
  }
  // The fingerprint is well stirred already: its low bits pick the slot.
  size_t mask = seen_.size() - 1;
  for (size_t i = size_t(fingerprint) & mask;; i = (i + 1) & mask) {
    if (seen_[i] == fingerprint) return false;
    if (seen_[i] == 0) {
      seen_[i] = fingerprint;
      ++seenCount_;
      return true;
    }
  }
}

}  // namespace game::autoplay
