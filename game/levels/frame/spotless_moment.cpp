/*
 * Sweeps a band of light once per Play: the band is put back unseen at its start, then slid and
 * faded by tweens while the sparkle and chime begin.
 */
#include "game/levels/frame/spotless_moment.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tweener.hpp"
#include "game/common/scene_objects.hpp"

namespace game {

using eng::tween::Ease;

void SpotlessMoment::describe(eng::TypeBuilder<SpotlessMoment>& t) {
  t.field("from", &SpotlessMoment::from)
      .field("to", &SpotlessMoment::to)
      .field("seconds", &SpotlessMoment::seconds)
      .field("brightest", &SpotlessMoment::brightest)
      .op("Play", &SpotlessMoment::Play)
      .needs({"SpotlessSparkle", "SpotlessChime"});
}

void SpotlessMoment::Play() {
  ++plays_;
  eng::Object& band = object();
  uint32_t id = band.id();
  eng::tween::Tweener& tw = world().tweens();
  // A replay during a sweep would otherwise have old and new tweens moving the same band.
  tw.stopAll(id);
  eng::Vec3 p = band.localPosition();
  band.setLocalPosition({from, p.y, p.z});
  showSprite(band, 0);
  // In, across, and out: the band is brightest as it crosses the middle.
  tw.moveX(id, to, seconds, true).via(Ease::InOutSine);
  // Each fade takes half the slide: with 1.1 seconds, 0.55 up and 0.55 down.
  tw.fade(id, brightest, seconds / 2).via(Ease::OutQuad).onComplete([this, id] {
    world().tweens().fade(id, 0, seconds / 2).via(Ease::InQuad);
  });
  playEffect(*this, "SpotlessSparkle", "Play");
  playSound(*this, "SpotlessChime", "Play");
}

}  // namespace game
