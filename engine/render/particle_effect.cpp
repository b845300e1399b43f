/*
 * Times particle effects and applies the looping motions of animated objects. An effect is not
 * stepped each frame: play() hands the world's time to playback_, and the queries compare the time
 * elapsed since then with duration and lifetime. Animator does keep a running phase: onEnable()
 * records the object's pose, update() writes an offset from that pose, and onDisable() puts it
 * back.
 */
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

void ParticleEffect::play() { playback_.start(world().time().time); }

// Ends isPlaying() at once as well as emitting(), without waiting out the lifetime of particles
// already emitted.
void ParticleEffect::stop() { playback_.playing = false; }

double ParticleEffect::elapsed() const { return playback_.elapsed(world().time().time); }

bool ParticleEffect::emitting() const { return playback_.playing && (loop || elapsed() < duration); }

// Playing while it emits and until its last particles have faded.
bool ParticleEffect::isPlaying() const {
  if (!playback_.playing || !isActiveAndEnabled()) return false;
  // A particle emitted at the very end still needs its full lifetime: with the defaults, 1 s of
  // emission plus 0.8 s gives 1.8 s.
  return loop || elapsed() < double(duration) + lifetime;
}

void ParticleEffect::onEnable() {
  if (playback_.takeAwakePlay(playOnAwake)) play();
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

// Without this, the next onEnable() would record a displaced pose as the base, and the object
// would drift with every switch.
void Animator::onDisable() {
  object().setLocalPosition(basePosition_);
  object().setLocalRotation(baseRotation_);
  object().setLocalScale(baseScale_);
}

// A spin needs no wave: only the motions that sway work one out.
void Animator::update() {
  // The phase counts whole cycles, so speed is in cycles per second.
  phase_ += world().time().delta * speed;
  if (motion == "spin") {
    object().setLocalRotation(baseRotation_ + float(phase_ * 360.0));
    return;
  }
  auto wave = [&] { return float(std::sin(phase_ * 2 * 3.14159265358979)); };
  if (motion == "bob") {
    // Worked out from the base, not the current position, so errors never add up, but a local
    // position set elsewhere is overwritten on the next update.
    object().setLocalPosition(basePosition_ + Vec3{0, wave() * amount, 0});
  } else if (motion == "pulse") {
    float k = 1 + wave() * amount;
    object().setLocalScale({baseScale_.x * k, baseScale_.y * k, baseScale_.z});
  } else if (motion == "shake") {
    // The wave runs from -1 to 1, so the default amount of 0.1 sways 3 degrees either way.
    object().setLocalRotation(baseRotation_ + wave() * amount * 30);
  }
}

}  // namespace eng
