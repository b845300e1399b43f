#pragma once
// A particle effect: its timing lives here, its look is drawn by the backend
// from `style` ("burst", "sparkle", "spray", "smoke", "sparks"), `color` and
// `count`, seeded by the play count so that a replay looks alike.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/playback.hpp"

namespace eng {

class ParticleEffect : public Component {
 public:
  std::string style = "burst";
  float duration = 1;     // seconds of emission
  float lifetime = 0.8f;  // seconds a particle lives
  bool loop = false;
  bool playOnAwake = false;
  int order = 50;
  int count = 24;
  float radius = 1;  // how far particles travel, in units
  Color color{};

  void play();
  void stop();
  bool isPlaying() const;
  uint32_t playCount() const { return playback_.count; }
  double elapsed() const;  // seconds since play()
  bool emitting() const;   // still emitting new particles

  static void describe(TypeBuilder<ParticleEffect>& t);

 protected:
  void onEnable() override;

 private:
  Playback playback_;
};

// Switches a simple looping motion of its object on and off ("bob", "spin",
// "pulse", "shake"); the motion is an offset over the object's own pose.
class Animator : public Component {
 public:
  std::string motion = "bob";
  float speed = 1;
  float amount = 0.1f;
  static void describe(TypeBuilder<Animator>& t);

 protected:
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  Vec3 basePosition_{};
  float baseRotation_ = 0;
  Vec3 baseScale_{1, 1, 1};
  double phase_ = 0;
};

}  // namespace eng
