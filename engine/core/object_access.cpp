/*
 * Maps a tween property onto the object's own getters and setters, looking the target up by id on
 * every call. Reads and writes alike answer false when the id finds no object, or when Alpha meets
 * an object without a live Sprite. A failed read leaves `out` as it was.
 */
#include "engine/core/object_access.hpp"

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
    // Scale is the local one in both directions, whereas Position and Rotation are world values.
    case P::Scale: out = o->localScale(); break;
    // Single numbers travel in x: 90 degrees reads as {90, 0, 0}, and put() uses only v.x.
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

}  // namespace eng
