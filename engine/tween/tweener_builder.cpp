// Making tweens: the kinds the game asks for and their fluent options.
#include <algorithm>
#include <cassert>

#include "engine/tween/tweener.hpp"

namespace eng::tween {
namespace {

// Components of `to` outside `axes` are only filler: advance() lays the driven axes over the value
// just read from the target. `from` is left for start() to fill in.
Motion along(Property property, uint8_t axes, Vec3 to) {
  Motion motion;
  motion.property = property;
  motion.axes = axes;
  motion.to = to;
  return motion;
}

Property position(bool local) { return local ? Property::LocalPosition : Property::Position; }
Property rotation(bool local) { return local ? Property::LocalRotation : Property::Rotation; }

}  // namespace

// Looked up anew on each call, as adding a tween may move the vector's elements. Null once the
// tween is dead, which turns the setters below into no-ops.
Tween* Tweener::Builder::tween() const { return owner_->find(id_); }

Tweener::Builder& Tweener::Builder::via(Ease ease) {
  if (Tween* t = tween()) t->motion.ease = ease;
  return *this;
}

Tweener::Builder& Tweener::Builder::flashes(int count) {
  if (Tween* t = tween()) t->motion.flashes = std::max(count, 1);
  return *this;
}

Tweener::Builder& Tweener::Builder::delay(float seconds) {
  if (Tween* t = tween()) t->delay = std::max(seconds, 0.f);
  return *this;
}

Tweener::Builder& Tweener::Builder::loops(int plays, Loop loop) {
  if (Tween* t = tween()) {
    // Any negative count becomes endless and 0 becomes one play, so loops(-3) never finishes and
    // loops(0) plays once.
    t->plays = plays < 0 ? kEndless : std::max(plays, 1);
    t->loop = loop;
  }
  return *this;
}

Tweener::Builder& Tweener::Builder::speedBased() {
  // start() reads this flag once, when the delay is over: a length of 5 over a distance of 10 then
  // lasts 2 s. Setting it later changes nothing.
  if (Tween* t = tween()) t->speedBased = true;
  return *this;
}

Tweener::Builder& Tweener::Builder::onComplete(Completion done) {
  // A second call reuses the tween's slot, so it replaces the earlier completion rather than
  // adding to it.
  if (Tween* t = tween()) owner_->setCompletion(*t, std::move(done));
  return *this;
}

Tweener::Builder Tweener::move(uint32_t target, Vec3 to, float duration, bool local) {
  return add(target, along(position(local), kAxesXYZ, to), duration);
}

Tweener::Builder Tweener::moveX(uint32_t target, float to, float duration, bool local) {
  return add(target, along(position(local), kAxisX, {to, 0, 0}), duration);
}

Tweener::Builder Tweener::moveY(uint32_t target, float to, float duration, bool local) {
  return add(target, along(position(local), kAxisY, {0, to, 0}), duration);
}

Tweener::Builder Tweener::scale(uint32_t target, Vec3 to, float duration) {
  return add(target, along(Property::Scale, kAxesXYZ, to), duration);
}

Tweener::Builder Tweener::scaleX(uint32_t target, float to, float duration) {
  return add(target, along(Property::Scale, kAxisX, {to, 0, 0}), duration);
}

Tweener::Builder Tweener::scaleY(uint32_t target, float to, float duration) {
  return add(target, along(Property::Scale, kAxisY, {0, to, 0}), duration);
}

Tweener::Builder Tweener::rotate(uint32_t target, float toDegrees, float duration, bool local) {
  // The angle travels in x alone, so each step goes through advance(), which reads the live value
  // first.
  return add(target, along(rotation(local), kAxisX, {toDegrees, 0, 0}), duration);
}

Tweener::Builder Tweener::fade(uint32_t target, float toAlpha, float duration) {
  return add(target, along(Property::Alpha, kAxisX, {toAlpha, 0, 0}), duration);
}

Tweener::Builder Tweener::jump(uint32_t target, Vec3 to, float height, int jumps, float duration, bool local) {
  Motion motion = along(position(local), kAxesXYZ, to);
  motion.hops = std::max(jumps, 0);
  motion.hopHeight = height;
  return add(target, motion, duration);
}

Tweener::Builder Tweener::add(uint32_t target, const Motion& motion, float length) {
  assert(nextId_ != kNoTween && "tween ids wrapped around");
  // Appending with a rising id keeps the vector sorted for the binary search in find().
  Tween& tween = tweens_.emplace_back();
  tween.id = nextId_++;
  tween.target = target;
  tween.motion = motion;
  // A length of 0 makes a tween that jumps to its end on its first step past the delay.
  tween.length = std::max(length, 0.f);
  // Paired with the decrement in end(); sweep() takes the difference from the vector's size as the
  // number of dead tweens.
  ++live_;
  return Builder(*this, tween.id);
}

}  // namespace eng::tween
