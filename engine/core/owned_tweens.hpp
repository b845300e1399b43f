#pragma once
// Tweens started on behalf of a component. They are the world's tweens, but
// their completions run only while that component lives: a level or a tool
// that is gone never hears of a tween it started, and no call site has to
// guard itself.
//
//   tweens().moveX(panel.id(), -9, 1).via(Ease::InOutElastic).onComplete([this] { offerButton(); });
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/ref.hpp"
#include "engine/tween/tweener.hpp"

namespace eng {

class OwnedTweens {
 public:
  class Builder {
   public:
    Builder& via(tween::Ease ease) { return forward(&tween::Tweener::Builder::via, ease); }
    Builder& flashes(int count) { return forward(&tween::Tweener::Builder::flashes, count); }
    Builder& delay(float seconds) { return forward(&tween::Tweener::Builder::delay, seconds); }
    Builder& loops(int plays, tween::Loop loop = tween::Loop::Restart) {
      inner_.loops(plays, loop);
      return *this;
    }
    Builder& speedBased() {
      inner_.speedBased();
      return *this;
    }
    // Runs once when the tween completes, and only if the owner still lives.
    // Kept inline like any completion (tween::Completion), with the owner's
    // handle beside it.
    template <class F>
    Builder& onComplete(F done) {
      inner_.onComplete([life = life_, done = std::move(done)]() mutable {
        if (life->alive) done();
      });
      return *this;
    }
    tween::TweenId id() const { return inner_.id(); }

   private:
    friend class OwnedTweens;
    Builder(tween::Tweener::Builder inner, std::shared_ptr<const Liveness> life)
        : inner_(inner), life_(std::move(life)) {}
    template <class M, class A>
    Builder& forward(M method, A value) {
      (inner_.*method)(value);
      return *this;
    }

    tween::Tweener::Builder inner_;
    std::shared_ptr<const Liveness> life_;
  };

  OwnedTweens(tween::Tweener& tweens, std::shared_ptr<const Liveness> owner)
      : tweens_(tweens), owner_(std::move(owner)) {}

  Builder move(uint32_t target, Vec3 to, float duration, bool local = false) {
    return own(tweens_.move(target, to, duration, local));
  }
  Builder moveX(uint32_t target, float to, float duration, bool local = false) {
    return own(tweens_.moveX(target, to, duration, local));
  }
  Builder moveY(uint32_t target, float to, float duration, bool local = false) {
    return own(tweens_.moveY(target, to, duration, local));
  }
  Builder scale(uint32_t target, Vec3 to, float duration) { return own(tweens_.scale(target, to, duration)); }
  Builder scaleX(uint32_t target, float to, float duration) { return own(tweens_.scaleX(target, to, duration)); }
  Builder scaleY(uint32_t target, float to, float duration) { return own(tweens_.scaleY(target, to, duration)); }
  Builder rotate(uint32_t target, float toDegrees, float duration, bool local = false) {
    return own(tweens_.rotate(target, toDegrees, duration, local));
  }
  Builder fade(uint32_t target, float toAlpha, float duration) { return own(tweens_.fade(target, toAlpha, duration)); }
  Builder jump(uint32_t target, Vec3 to, float height, int jumps, float duration, bool local = false) {
    return own(tweens_.jump(target, to, height, jumps, duration, local));
  }

  void pauseAll(uint32_t target) { tweens_.pauseAll(target); }
  void resumeAll(uint32_t target) { tweens_.resumeAll(target); }
  void stopAll(uint32_t target) { tweens_.stopAll(target); }
  void stop(tween::TweenId id) { tweens_.stop(id); }

 private:
  Builder own(tween::Tweener::Builder b) { return Builder(b, owner_); }

  tween::Tweener& tweens_;
  std::shared_ptr<const Liveness> owner_;
};

}  // namespace eng
