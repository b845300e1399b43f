/*
 * Lets one source at a time drive the input, and drops moves and releases from the others. A press
 * passes the filter first; once accepted, it is ended by its own source's release or by a cancel,
 * whichever comes first.
 */
#include "engine/backends/common/pointer_hold.hpp"

namespace eng {

void PointerHold::mouseDown(Vec2 at) {
  if (holder_ == Source::None) press(Source::Mouse, at);
}

void PointerHold::mouseMove(Vec2 at) {
  if (holder_ != Source::Mouse) return;
  last_ = at;
  input_->move(at);
}

void PointerHold::mouseUp(Vec2 at) {
  if (holder_ == Source::Mouse) release(at);
}

void PointerHold::fingerDown(int64_t finger, Vec2 at, bool multiTouch) {
  if (holder_ != Source::None && !multiTouch) return;
  // The old hold is released first, so the input does not get two presses in a row. If the filter
  // then takes the new press, nothing is held.
  cancel();
  press(Source::Finger, at, finger);
}

void PointerHold::fingerMove(int64_t finger, Vec2 at) {
  if (!holds(finger)) return;
  last_ = at;
  input_->move(at);
}

void PointerHold::fingerUp(int64_t finger, Vec2 at) {
  if (holds(finger)) release(at);
}

// A press that an overlay takes never becomes a hold, so its release and
// moves are dropped as well.
void PointerHold::press(Source source, Vec2 at, int64_t finger) {
  if (filter_ && filter_(at)) return;
  holder_ = source;
  finger_ = finger;
  last_ = at;
  input_->press(at);
}

void PointerHold::release(Vec2 at) {
  holder_ = Source::None;
  input_->release(at);
}

void PointerHold::cancel() {
  // A cancel brings no position of its own, so the last one known stands in.
  if (holder_ != Source::None) release(last_);
}

}  // namespace eng
