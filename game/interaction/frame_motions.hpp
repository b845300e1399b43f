#pragma once
// Decoration that changes a little every frame: a coin turning about its
// upright axis, a cloud drifting, a picture kept above everything else.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/math.hpp"

namespace game {

// A turn about the vertical axis at 100 degrees a second. The scene is flat,
// so the turn shows the way a spinning coin does: the picture narrows to its
// edge and widens again, mirrored, once round each 3.6 s.
class Rotate : public eng::Component {
 public:
  eng::Vec3 angle{};  // Euler angles: y is the turn, z the object's own tilt

 protected:
  void start() override;
  void update() override;

 private:
  float width_ = 1;  // the x scale with the picture facing the player
};

// Drifts at speed × direction units a second, along its own axes: left at
// 3 a second by default.
class ScrollScript : public eng::Component {
 public:
  eng::Vec2 speed{3, 0};
  eng::Vec2 direction{-1, 0};
  static void describe(eng::TypeBuilder<ScrollScript>& t);

 protected:
  void update() override;
};

// Keeps the sprite of `image` at sorting order 370, above the whole screen.
class sortingManger : public eng::Component {
 public:
  eng::Ref<eng::Object> image;
  static constexpr int kOnTop = 370;
  static void describe(eng::TypeBuilder<sortingManger>& t);

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
