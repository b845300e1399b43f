// Stepping tweens and controlling them after they were made.
#include "engine/tween/tweener.hpp"

#include <algorithm>
#include <cassert>

namespace eng::tween {

void Tweener::step(float dt) {
  // A nested step would sweep the vector out from under this loop.
  assert(!stepping_ && "step() called from a completion");
  if (stepping_) return;
  stepping_ = true;
  // Completions may append tweens; those wait for the next step.
  const size_t count = std::min(tweens_.size(), frameStart_);
  frameStart_ = SIZE_MAX;  // the sweep below may move tweens
  for (size_t i = 0; i < count; ++i) {
    Tween& tween = tweens_[i];
    if (tween.dead || tween.paused) continue;
    tween.clock += dt;
    // Nearly every step is of a started tween that drives every axis and
    // goes on playing: it reads nothing, and inside the play it was in at
    // the last step, its place is a subtraction and a multiplication away.
    // playheadAt() is asked only when a play ends.
    if (tween.motion.axes == kAxesXYZ) {
      const double playTime = tween.clock - tween.delay;
      if (playTime >= tween.playFrom && playTime < tween.playTo) {
        const double along = (playTime - tween.playFrom) * tween.rate;
        const auto progress = static_cast<float>(tween.backwards ? 1 - along : along);
        if (!access_.write(tween.target, tween.motion.property, motionValue(tween.motion, progress))) end(tween);
        continue;
      }
    }
    switch (advance(tween)) {
      case Outcome::Finished: finish(i); break;
      case Outcome::Gone: end(tween); break;
      case Outcome::Waiting:
      case Outcome::Playing: break;
    }
  }
  stepping_ = false;
  sweep();
}

Tweener::Outcome Tweener::advance(Tween& tween) {
  if (!tween.started && tween.clock < tween.delay - kTimeEpsilon) return Outcome::Waiting;
  // A tween that drives every axis and has its start value needs nothing
  // read: it writes all of the value.
  const bool readsLive = !tween.started || tween.motion.axes != kAxesXYZ;
  Vec3 live;
  if (readsLive && !access_.read(tween.target, tween.motion.property, live)) return Outcome::Gone;
  if (!tween.started) start(tween, live);
  const Playhead at = playheadAt(tween.clock - tween.delay, tween.duration, tween.rate, tween.plays, tween.loop);
  if (!at.finished) keepPlay(tween, at);
  const Vec3 driven = motionValue(tween.motion, at.progress);
  const Vec3 value = readsLive ? withAxes(live, driven, tween.motion.axes) : driven;
  if (!access_.write(tween.target, tween.motion.property, value)) return Outcome::Gone;
  return at.finished ? Outcome::Finished : Outcome::Playing;
}

void Tweener::keepPlay(Tween& tween, const Playhead& at) {
  if (playheads_ == Playheads::AskedEveryStep) return;  // then no step is inside a kept play
  if (tween.duration <= kTimeEpsilon) return;           // all there at once: nothing to keep
  const double duration = tween.duration;
  tween.playFrom = static_cast<double>(at.play) * duration;
  // Where playheadAt() would move to the next play, or finish the last.
  tween.playTo = tween.playFrom + duration - kTimeEpsilon;
  if (tween.plays >= 0) tween.playTo = std::min(tween.playTo, duration * tween.plays - kTimeEpsilon);
  tween.backwards = tween.loop == Loop::PingPong && at.play % 2 == 1;
}

void Tweener::start(Tween& tween, Vec3 live) {
  tween.started = true;
  tween.motion.from = live;
  if (!tween.speedBased)
    tween.duration = tween.length;
  else  // a speed of 0 would never arrive; jump to the end instead
    tween.duration = tween.length > 0 ? motionDistance(tween.motion) / tween.length : 0;
  tween.rate = tween.duration > kTimeEpsilon ? 1 / static_cast<double>(tween.duration) : 0;
}

void Tweener::finish(size_t index) {
  Tween& tween = tweens_[index];
  // Taken out first: the callback may add tweens and so move tweens_ and
  // the pool.
  Completion done;
  if (tween.completion != kNoCompletion) done = std::move(completions_[tween.completion]);
  end(tween);
  if (done) done();
}

void Tweener::end(Tween& tween) {
  if (tween.dead) return;
  tween.dead = true;
  --live_;
  if (tween.completion == kNoCompletion) return;
  completions_[tween.completion].reset();
  freeCompletions_.push_back(tween.completion);  // has room: reserved as the pool grew
  tween.completion = kNoCompletion;
}

void Tweener::setCompletion(Tween& tween, Completion done) {
  if (tween.completion == kNoCompletion) {
    if (freeCompletions_.empty()) {
      tween.completion = static_cast<uint32_t>(completions_.size());
      completions_.emplace_back();
      freeCompletions_.reserve(completions_.capacity());
    } else {
      tween.completion = freeCompletions_.back();
      freeCompletions_.pop_back();
    }
  }
  completions_[tween.completion] = std::move(done);
}

void Tweener::sweep() {
  // Dead tweens cost a skipped branch per step, while sweeping shifts every
  // tween behind them, so they are left until they are a fair share.
  const size_t dead = tweens_.size() - live_;
  if (dead == 0 || dead * 4 < tweens_.size()) return;
  std::erase_if(tweens_, [](const Tween& tween) { return tween.dead; });
}

const Tween* Tweener::find(TweenId id) const {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const Tween& tween, TweenId key) { return tween.id < key; });
  if (it == tweens_.end() || it->id != id || it->dead) return nullptr;
  return &*it;
}

Tween* Tweener::find(TweenId id) { return const_cast<Tween*>(static_cast<const Tweener&>(*this).find(id)); }

// A walk over every tween rather than an index by target: pausing and
// stopping are rare, while an index would allocate for each tween made.
template <typename Action>
void Tweener::forEachOn(uint32_t target, Action action) {
  for (Tween& tween : tweens_)
    if (tween.target == target && !tween.dead) action(tween);
}

void Tweener::pauseAll(uint32_t target) {
  forEachOn(target, [](Tween& tween) { tween.paused = true; });
}

void Tweener::resumeAll(uint32_t target) {
  forEachOn(target, [](Tween& tween) { tween.paused = false; });
}

void Tweener::stopAll(uint32_t target) {
  forEachOn(target, [this](Tween& tween) { end(tween); });
}

void Tweener::stop(TweenId id) {
  if (Tween* tween = find(id)) end(*tween);
}

void Tweener::pause(TweenId id) {
  if (Tween* tween = find(id)) tween->paused = true;
}

void Tweener::resume(TweenId id) {
  if (Tween* tween = find(id)) tween->paused = false;
}

bool Tweener::running(TweenId id) const { return find(id) != nullptr; }

bool Tweener::playing(TweenId id) const {
  const Tween* tween = find(id);
  return tween && !tween->paused;
}

}  // namespace eng::tween
