/*
 * Rebuilds the live particles from nothing for a given moment, with no state carried between
 * calls. The style's name chooses between one burst and steady emission, which work out each
 * particle's generation and age and seed its random numbers from the play count, index and
 * generation. A style function then shapes the particle from u, its age as a share of the
 * lifetime. The same seed gives the same numbers in each frame, which keeps a particle on its
 * path; adding or moving a draw in a style function changes the ones after it.
 */
#include "engine/backends/common/particle_styles.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// A few independent numbers in [0, 1) for one particle of one play.
class Draws {
 public:
  // The three parts keep to their own bits, and so give distinct seeds, while index and generation
  // stay below 2^20 and the play count below 2^24.
  Draws(uint32_t playCount, uint32_t index, uint32_t generation)
      : state_(uint64_t(playCount) << 40 ^ uint64_t(index) << 20 ^ generation) {}
  float next() {
    // A SplitMix64 step: the state moves on by an odd constant, and the mixing makes neighbouring
    // seeds give unrelated numbers.
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    // The top 24 bits are as many as a float holds exactly, so the result cannot round up to 1.
    return float((z ^ (z >> 31)) >> 40) / float(1 << 24);
  }
  float between(float lo, float hi) { return lo + (hi - lo) * next(); }

 private:
  uint64_t state_;
};

Vec2 heading(float degrees) { return rotate({1, 0}, degrees); }
// Fast at first, then slowing to rest: half the life covers 0.875 of the way.
float easeOut(float u) { return 1 - (1 - u) * (1 - u) * (1 - u); }
// Full until `from` of the life, then fading to nothing.
float fadeAfter(float u, float from) { return u < from ? 1 : std::max(0.0f, 1 - (u - from) / (1 - from)); }

const Color kConfetti[] = {{1, 0.55f, 0.7f, 1}, {1, 0.85f, 0.3f, 1}, {0.45f, 0.85f, 1, 1}, {0.6f, 0.95f, 0.5f, 1}};

void burstParticle(const EffectMoment& m, int i, float age, Draws& d, std::vector<Particle>& out) {
  float u = age / m.lifetime;
  float angle = 360.0f * float(i) / float(m.count) + d.between(-12, 12);
  float reach = m.radius * d.between(0.6f, 1.0f);
  Particle p;
  p.offset = heading(angle) * (reach * easeOut(u));
  p.alpha = fadeAfter(u, 0.55f);
  if (i % 2 == 0) {
    p.shape = ParticleShape::Star;
    p.size = m.radius * d.between(0.26f, 0.36f) * (1 - 0.4f * u);
    p.glow = 0.4f;
    p.angle = d.between(0, 72) + 90 * u;
    p.tint = {1, 1, 0.85f, 1};
  } else {
    p.shape = ParticleShape::Confetti;
    p.size = m.radius * 0.09f;
    p.stretch = 1.8f;
    // Confetti sags below its straight path, by 0.35 of the radius at the end of its life.
    p.offset.y -= 0.35f * m.radius * u * u;
    p.angle = d.between(0, 360) + d.between(-720, 720) * u;
    // Confetti has the odd indices, so halving steps through the colours in turn: 1, 3, 5 and 7
    // take 0, 1, 2 and 3.
    p.tint = kConfetti[(i / 2) % 4];
  }
  out.push_back(p);
}

void sparkleParticle(const EffectMoment& m, float age, Draws& d, std::vector<Particle>& out) {
  float u = age / m.lifetime;
  // The square root spreads the starts evenly over the disc; a plain draw would crowd them at its
  // centre.
  Vec2 start = heading(d.between(0, 360)) * (m.radius * 0.8f * std::sqrt(d.next()));
  float twinkle = 0.6f + 0.4f * std::sin(age * d.between(14, 24) + d.between(0, 6.3f));
  Particle p;
  p.shape = d.next() < 0.75f ? ParticleShape::Star : ParticleShape::Dot;
  p.offset = start + Vec2{0, 0.5f * m.radius * u};
  // The root moves the sine's peak to u = 0.25, so a sparkle swells quickly and shrinks slowly.
  p.size = m.radius * d.between(0.16f, 0.3f) * std::sin(kPi * std::sqrt(u));
  p.angle = d.between(0, 72) + 60 * u;
  p.alpha = twinkle * std::sin(kPi * u);
  p.glow = 0.45f;
  p.tint = d.next() < 0.5f ? Color{1, 1, 1, 1} : Color{1, 0.85f, 0.35f, 1};
  out.push_back(p);
}

void sprayParticle(const EffectMoment& m, float age, Draws& d, std::vector<Particle>& out) {
  float u = age / m.lifetime;
  float angle = -90 + d.between(-24, 24);
  float speed = m.radius * d.between(0.95f, 1.3f);
  // Speed is in world units per lifetime, not per second, since it is multiplied by u.
  Vec2 v = heading(angle) * speed;
  Particle p;
  p.shape = ParticleShape::Drop;
  p.offset = v * u + Vec2{0, -0.3f * m.radius * u * u};
  p.size = m.radius * d.between(0.075f, 0.11f) * (1 - 0.3f * u);
  p.stretch = 1.9f;
  p.angle = angle;
  p.alpha = 0.95f * fadeAfter(u, 0.75f);
  p.tint = {0.75f, 0.9f, 1, 1};
  out.push_back(p);
}

void sparkParticle(const EffectMoment& m, float age, Draws& d, std::vector<Particle>& out) {
  float u = age / m.lifetime;
  float angle = 90 + d.between(-80, 80);
  Vec2 v = heading(angle) * (m.radius * d.between(0.9f, 1.7f));
  float fall = 1.6f * m.radius;
  // The slope of the offset below, so that the streak points along its path: thrown straight up at
  // 1.6 radii, it turns over at u = 0.5.
  Vec2 velocity = v + Vec2{0, -2 * fall * u};
  Particle p;
  p.shape = ParticleShape::Streak;
  p.offset = v * u + Vec2{0, -fall * u * u};
  p.size = m.radius * 0.07f;
  p.stretch = 4.5f;
  p.angle = std::atan2(velocity.y, velocity.x) / kDegToRad;
  p.alpha = fadeAfter(u, 0.5f);
  p.glow = 0.5f * (1 - u);
  p.tint = {1, 0.95f - 0.45f * u, 0.6f - 0.5f * u, 1};
  out.push_back(p);
}

void smokeParticle(const EffectMoment& m, float age, Draws& d, std::vector<Particle>& out) {
  float u = age / m.lifetime;
  float drift = d.between(-0.35f, 0.35f);
  Particle p;
  p.shape = ParticleShape::Puff;
  p.offset = Vec2{drift * u, 1.0f * u} * m.radius;
  p.size = m.radius * (0.35f + 0.75f * easeOut(u)) * d.between(0.8f, 1.2f);
  p.angle = d.between(0, 360) + 40 * u;
  p.alpha = 0.45f * std::sin(kPi * std::sqrt(u));
  float grey = d.between(0.72f, 0.88f);
  p.tint = {grey, grey, grey, 1};
  out.push_back(p);
}

using StyleParticle = void (*)(const EffectMoment&, float, Draws&, std::vector<Particle>&);

// Null for "burst", and for a style this backend does not know, which bursts
// rather than showing nothing.
StyleParticle steadyStyle(std::string_view style) {
  if (style == "sparkle") return sparkleParticle;
  if (style == "spray") return sprayParticle;
  if (style == "sparks") return sparkParticle;
  if (style == "smoke") return smokeParticle;
  return nullptr;
}

// A burst throws all its particles at once, again every cycle when it loops.
void burstAt(const EffectMoment& m, std::vector<Particle>& out) {
  // A cycle is at least a lifetime long, so one burst is gone before the next begins: duration 1
  // and lifetime 0.8 leave 0.2 seconds empty.
  double cycle = std::max(m.duration, m.lifetime);
  double generation = m.loop ? std::floor(m.elapsed / cycle) : 0;
  float age = float(m.elapsed - generation * cycle);
  if (age >= m.lifetime) return;
  for (int i = 0; i < m.count; ++i) {
    Draws d(m.playCount, uint32_t(i), uint32_t(generation));
    burstParticle(m, i, age, d, out);
  }
}

// The other styles emit steadily: particle i comes back every lifetime,
// staggered so that `count` are in the air at once, as long as it emits.
void steadyAt(const EffectMoment& m, StyleParticle particle, std::vector<Particle>& out) {
  for (int i = 0; i < m.count; ++i) {
    double stagger = double(i) / m.count;
    // With 4 particles, lifetime 1 and 2.3 seconds elapsed, particle 2 has stagger 0.5 and
    // generation floor(1.8) = 1; it was born at 1.5 and is 0.8 old. A negative generation means
    // its first birth is still to come.
    double generation = std::floor(m.elapsed / m.lifetime - stagger);
    if (generation < 0) continue;
    double born = (generation + stagger) * m.lifetime;
    // Only births stop at the duration; particles already out live on, so the effect may show for
    // almost a lifetime longer.
    if (!m.loop && born >= m.duration) continue;
    Draws d(m.playCount, uint32_t(i), uint32_t(generation));
    particle(m, float(m.elapsed - born), d, out);
  }
}

}  // namespace

void particlesAt(const EffectMoment& moment, std::vector<Particle>& out) {
  out.clear();
  // The lifetime is a divisor further on, so it must be above zero from here.
  if (moment.count <= 0 || moment.lifetime <= 0 || moment.elapsed < 0) return;
  if (StyleParticle particle = steadyStyle(moment.style))
    steadyAt(moment, particle, out);
  else
    burstAt(moment, out);
}

}  // namespace eng
