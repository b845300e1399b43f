#pragma once
// Runs the game's tweens: moves, scales, turns, fades and jumps of objects
// known only by id, advanced by game time.
//
//   tweener.move(lid, {0, 2, 0}, 0.4f).via(Ease::OutBack).delay(0.1f)
//       .onComplete([&] { sparkle(lid); });
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/tween/access.hpp"
#include "engine/tween/completion.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/timeline.hpp"
#include "engine/tween/tween.hpp"

namespace eng::tween {

class Tweener {
 public:
  // Configures a tween just made. Every call is safe even after the tween
  // has ended; it then does nothing.
  class Builder {
   public:
    Builder& via(Ease ease);
    Builder& flashes(int count);  // for the Flash eases
    // The start value is read when the delay is over, not now.
    Builder& delay(float seconds);
    // `plays` in all, there and back counting two; kEndless never completes.
    Builder& loops(int plays, Loop loop = Loop::Restart);
    // The duration given was a speed, in units (or degrees) per second; the
    // duration follows from the distance once the start value is known.
    Builder& speedBased();
    // Runs once, after the final value is written; not when stopped or when
    // the target is gone.
    Builder& onComplete(Completion done);
    TweenId id() const { return id_; }

   private:
    friend class Tweener;
    Builder(Tweener& owner, TweenId id) : owner_(&owner), id_(id) {}
    Tween* tween() const;

    Tweener* owner_;
    TweenId id_;
  };

  // How a step finds where a playing tween is on its curve. Each tween
  // normally keeps the play it is in, so that a step inside that play is a
  // subtraction and a multiplication, and playheadAt() is asked only when a
  // play ends. A tweener that asks playheadAt() on every step takes the
  // plain way through advance() for every tween: the reference that tests
  // and the benchmark hold the quick way to.
  enum class Playheads { Kept, AskedEveryStep };

  explicit Tweener(Access& access, Playheads playheads = Playheads::Kept) : access_(access), playheads_(playheads) {}
  Tweener(const Tweener&) = delete;  // builders and callbacks point at this one
  Tweener& operator=(const Tweener&) = delete;

  Builder move(uint32_t target, Vec3 to, float duration, bool local = false);
  Builder moveX(uint32_t target, float to, float duration, bool local = false);
  Builder moveY(uint32_t target, float to, float duration, bool local = false);
  Builder scale(uint32_t target, Vec3 to, float duration);
  Builder scaleX(uint32_t target, float to, float duration);
  Builder scaleY(uint32_t target, float to, float duration);
  // Angles are taken literally: 0 to 720 is two full turns.
  Builder rotate(uint32_t target, float toDegrees, float duration, bool local = false);
  Builder fade(uint32_t target, float toAlpha, float duration);
  Builder jump(uint32_t target, Vec3 to, float height, int jumps, float duration, bool local = false);

  // Advances every tween that existed before this call by dt >= 0 seconds.
  // Tweens created meanwhile, by completions, first move on the next step.
  // Completions must not call step() themselves.
  void step(float dt);
  // Tweens created from now until the next step() wait for the step after
  // it. A frame loop calls this as its frame begins, so that no tween moves
  // in the frame that made it: a 1 s tween then ends 60 frames of 1/60 s
  // later, as a 1 s delayed call does.
  void beginFrame() { frameStart_ = tweens_.size(); }

  // These affect the tweens on `target` that exist at the time of the call.
  void pauseAll(uint32_t target);
  void resumeAll(uint32_t target);
  void stopAll(uint32_t target);

  void stop(TweenId id);
  void pause(TweenId id);
  void resume(TweenId id);
  // True until the tween completes, is stopped or loses its target; paused
  // and delayed tweens are running.
  bool running(TweenId id) const;
  // Running and not paused: moving now, or waiting out its delay to move.
  bool playing(TweenId id) const;
  size_t size() const { return live_; }

 private:
  enum class Outcome { Waiting, Playing, Finished, Gone };

  Builder add(uint32_t target, const Motion& motion, float length);
  // One step of a tween that is not simply playing on: waiting out its
  // delay, starting, driving only some axes, or finishing. Kept out of line,
  // so that the loop over the others is tight.
  [[gnu::noinline]] Outcome advance(Tween& tween);
  void keepPlay(Tween& tween, const Playhead& at);
  void start(Tween& tween, Vec3 live);
  void finish(size_t index);
  void end(Tween& tween);
  void setCompletion(Tween& tween, Completion done);
  void sweep();
  Tween* find(TweenId id);
  const Tween* find(TweenId id) const;
  template <typename Action>
  void forEachOn(uint32_t target, Action action);

  Access& access_;
  Playheads playheads_;
  // Creation order: ids ascend, so lookups are binary searches, and a newer
  // tween on the same property writes last and wins.
  std::vector<Tween> tweens_;
  // Completions by slot, and the slots free for reuse: once they have grown
  // to what a level keeps at a time, making and finishing tweens allocates
  // nothing.
  std::vector<Completion> completions_;
  std::vector<uint32_t> freeCompletions_;
  TweenId nextId_ = kNoTween + 1;
  size_t live_ = 0;
  bool stepping_ = false;
  size_t frameStart_ = SIZE_MAX;  // tweens at or past this index wait
};

}  // namespace eng::tween
