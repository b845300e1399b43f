/*
 * Drives blinking lights with coroutines that loop for ever, each wait handing control back to the
 * engine between sprite changes. ReadyEffect waits before its first change, while BlinkEffect
 * hides its sprite at once.
 */
#include "game/interaction/blink_effects.hpp"

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"

namespace game {

void ReadyEffect::start() { startSequence(blink()); }

eng::Sequence ReadyEffect::blink() {
  for (;;) {
    co_await eng::waitSeconds(0.2);
    showSprite(object(), 1);
    co_await eng::waitSeconds(0.2);
    showSprite(object(), 0);
  }
}

void BlinkEffect::start() { startSequence(twinkle()); }

eng::Sequence BlinkEffect::twinkle() {
  for (;;) {
    showSprite(object(), 0);
    // Drawn afresh for each phase, so the dark and lit times are independent of each other.
    time = world().random().range(0.0f, 1.0f);
    co_await eng::waitSeconds(time);
    showSprite(object(), 1);
    time = world().random().range(0.0f, 1.0f);
    co_await eng::waitSeconds(time);
  }
}

}  // namespace game
