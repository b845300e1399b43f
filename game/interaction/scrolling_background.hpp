#pragma once
// A background band that scrolls sideways for ever: its sprite's art slides
// inside the sprite, wrapping round, `speed` widths a second, and the two
// particle effects "collision" and "partical1" play over it. Switched off,
// it puts the art back where it found it.
#include "engine/core/component.hpp"
#include "engine/math/math.hpp"

namespace game {

class bgScrollling : public eng::Component {
 public:
  float speed = 0;          // widths of the art a second
  eng::Vec2 savedOffset{};  // the art's offset when it started
  static constexpr int kParticleOrder = 50;
  static void describe(eng::TypeBuilder<bgScrollling>& t);

 protected:
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  bool logged_ = false;
};

}  // namespace game
