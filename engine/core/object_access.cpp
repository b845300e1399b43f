/*
 * Carries values between tweens and scene objects, looking each target up by id in the world.
 * Reads and writes mirror each other property by property, and a false result tells the caller
 * that the object, or the sprite that alpha needs, was not there.
 */
#include "engine/core/object_access.hpp"

#include <algorithm>
#include <array>

#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"

namespace eng {

bool ObjectAccess::read(uint32_t target, tween::Property property, Vec3& out) {
  Object* o = world_.byId(target);
  if (!o) return false;
  using P = tween::Property;
  switch (property) {
    case P::Position: out = o->position(); break;
    case P::LocalPosition: out = o->localPosition(); break;
    // Scale is the local one in both directions, though Position and Rotation are world values.
    case P::Scale: out = o->localScale(); break;
    // Single numbers travel in x, which is where put() takes them from.
    case P::Rotation: out = {o->rotation(), 0, 0}; break;
    case P::LocalRotation: out = {o->localRotation(), 0, 0}; break;
    case P::Alpha: {
      auto* sprite = o->get<Sprite>();
      if (!sprite) return false;
      out = {sprite->color.a, 0, 0};
      break;
    }
  }
  return true;
}

namespace {

bool put(Object* o, tween::Property property, const Vec3& v) {
  if (!o) return false;
  using P = tween::Property;
  switch (property) {
    case P::Position: o->setPosition(v); break;
    case P::LocalPosition: o->setLocalPosition(v); break;
    case P::Scale: o->setLocalScale(v); break;
    case P::Rotation: o->setRotation(v.x); break;
    case P::LocalRotation: o->setLocalRotation(v.x); break;
    case P::Alpha: {
      auto* sprite = o->get<Sprite>();
      if (!sprite) return false;
      sprite->color.a = v.x;
      break;
    }
  }
  return true;
}

}  // namespace

bool ObjectAccess::write(uint32_t target, tween::Property property, const Vec3& v) {
  return put(world_.byId(target), property, v);
}

void ObjectAccess::writeAll(std::span<tween::Write> writes) {
  // The objects are found first, a run at a time, so that fetching them
  // from memory overlaps instead of coming one after another.
  constexpr size_t kRun = 64;
  // Filled afresh for each run, so 130 writes go as 64, 64 and 2. The setters in put() destroy
  // nothing, so pointers found for a run stay good until its end.
  std::array<Object*, kRun> objects;
  for (size_t first = 0; first < writes.size(); first += kRun) {
    const size_t count = std::min(kRun, writes.size() - first);
    for (size_t k = 0; k < count; ++k) objects[k] = world_.byId(writes[first + k].target);
    for (size_t k = 0; k < count; ++k) {
      tween::Write& w = writes[first + k];
      w.written = put(objects[k], w.property, w.value);
    }
  }
}

}  // namespace eng
