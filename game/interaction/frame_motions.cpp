/*
 * Changes objects a little each frame: a spin drawn by scaling x, a drift, and a sorting order
 * written anew at each update so that it overrides other changes. The two motions multiply by the
 * frame's time delta, which keeps their speed independent of the frame rate.
 */
#include "game/interaction/frame_motions.hpp"

#include <cmath>

#include "engine/core/object.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"

namespace game {

void Rotate::start() {
  angle = {0, 0, object().localRotation()};
  width_ = object().localScale().x;
}

void Rotate::update() {
  // Kept within one turn, so that hours of spinning lose no precision.
  angle.y = std::fmod(angle.y + float(100 * world().time().delta), 360.0f);
  object().setLocalRotation(angle.z);
  eng::Vec3 s = object().localScale();
  // The width is `width_` at 0 degrees, half at 60, almost nothing at 90 and mirrored at 180. It
  // starts from the stored width, since scaling the current one would compound every frame.
  object().setLocalScale({width_ * std::cos(angle.y * eng::kDegToRad), s.y, s.z});
}

void ScrollScript::describe(eng::TypeBuilder<ScrollScript>& t) {
  t.field("speed", &ScrollScript::speed).field("direction", &ScrollScript::direction);
}

void ScrollScript::update() {
  float dt = float(world().time().delta);
  eng::Vec2 along = eng::rotate({speed.x * direction.x * dt, speed.y * direction.y * dt}, object().rotation());
  eng::Vec3 p = object().position();
  object().setPosition({p.x + along.x, p.y + along.y, p.z});
}

void sortingManger::describe(eng::TypeBuilder<sortingManger>& t) {
  t.field("image", &sortingManger::image).needsSharedField("image");
}

void sortingManger::start() {
  if (!image || !image->get<eng::Sprite>())
    world().log().error("sortingManger on \"" + object().name() +
                        "\": its image has no sprite to keep on top; it does nothing");
}

void sortingManger::update() {
  if (!image) return;
  if (auto* sprite = image->get<eng::Sprite>()) sprite->order = kOnTop;
}

}  // namespace game
