#include "engine/render/particle_effect.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace eng {

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& t) {
  t.field("style", &ParticleEffect::style)
      .field("duration", &ParticleEffect::duration)
      .field("lifetime", &ParticleEffect::lifetime)
      .field("loop", &ParticleEffect::loop)
      .field("playOnAwake", &ParticleEffect::playOnAwake)
      .field("order", &ParticleEffect::order)
      .field("count", &ParticleEffect::count)
      .field("radius", &ParticleEffect::radius)
      .field("color", &ParticleEffect::color)
      .op("Play", &ParticleEffect::play)
      .op("Stop", &ParticleEffect::stop);
}

void ParticleEffect::play() {
  playing_ = true;
  startedAt_ = world().time().time;
  ++playCount_;
}

void ParticleEffect::stop() { playing_ = false; }

double ParticleEffect::elapsed() const { return world().time().time - startedAt_; }

bool ParticleEffect::emitting() const { return playing_ && (loop || elapsed() < duration); }

// Playing while it emits and until its last particles have faded.
bool ParticleEffect::isPlaying() const {
  if (!playing_ || !isActiveAndEnabled()) return false;
  return loop || elapsed() < double(duration) + lifetime;
}

void ParticleEffect::onEnable() {
  if (playOnAwake && !playedOnAwake_) {
    playedOnAwake_ = true;
    play();
  }
}

void Animator::describe(TypeBuilder<Animator>& t) {
  t.field("motion", &Animator::motion).field("speed", &Animator::speed).field("amount", &Animator::amount);
}

void Animator::onEnable() {
  basePosition_ = object().localPosition();
  baseRotation_ = object().localRotation();
  baseScale_ = object().localScale();
  phase_ = 0;
}

void Animator::onDisable() {
  object().setLocalPosition(basePosition_);
  object().setLocalRotation(baseRotation_);
  object().setLocalScale(baseScale_);
}

void Animator::update() {
  phase_ += world().time().delta * speed;
  float wave = float(std::sin(phase_ * 2 * 3.14159265358979));
  if (motion == "bob") {
    object().setLocalPosition(basePosition_ + Vec3{0, wave * amount, 0});
  } else if (motion == "spin") {
    object().setLocalRotation(baseRotation_ + float(phase_ * 360.0));
  } else if (motion == "pulse") {
    float k = 1 + wave * amount;
    object().setLocalScale({baseScale_.x * k, baseScale_.y * k, baseScale_.z});
  } else if (motion == "shake") {
    object().setLocalRotation(baseRotation_ + wave * amount * 30);
  }
}

}  // namespace eng
