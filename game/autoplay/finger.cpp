/*
 * Queues gestures as single-frame events and feeds them to the world's input one per step.
 * Planning runs ahead of playing: planned_ is where the finger will be once the queue is played
 * out, and each new gesture starts from there.
 */
#include "game/autoplay/finger.hpp"

#include <algorithm>
#include <cmath>

namespace game::autoplay {

void Finger::press(eng::Vec2 at) {
  add({Kind::Press, at});
  planned_ = at;
  plannedDown_ = true;
}

void Finger::slide(eng::Vec2 to, int frames) {
  eng::Vec2 from = planned_;
  for (int i = 1; i <= frames; ++i) {
    // Over 4 frames k is 0.25, 0.5, 0.75, 1, so the last move lands on the target.
    float k = float(i) / float(frames);
    add({Kind::Move, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}});
  }
  planned_ = to;
}

void Finger::slideAt(eng::Vec2 to, float unitsPerFrame) {
  float distance = std::hypot(to.x - planned_.x, to.y - planned_.y);
  // Rounded up to keep within the speed: 1 unit at 0.35 a frame takes 3 frames.
  slide(to, std::max(1, int(std::ceil(distance / unitsPerFrame))));
}

void Finger::release() {
  add({Kind::Release, planned_});
  plannedDown_ = false;
}

void Finger::wait(int frames) {
  for (int i = 0; i < frames; ++i) add({Kind::Wait, planned_});
}

void Finger::add(Event e) {
  if (!busy()) clear();
  queue_.push_back(e);
}

void Finger::step(eng::World& world) {
  if (!busy()) return;
  Event e = queue_[next_++];
  // Converted when sent, not when queued, so the camera's current position applies.
  eng::Vec2 screen = world.camera().worldToScreen({e.at.x, e.at.y, 0});
  switch (e.kind) {
    case Kind::Press: world.input().press(screen); break;
    case Kind::Move: world.input().move(screen); break;
    case Kind::Release: world.input().release(screen); break;
    case Kind::Wait: break;
  }
}

}  // namespace game::autoplay
