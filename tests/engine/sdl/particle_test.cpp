// Particle styles: a replay of the same play looks the same, the next play
// differs, bursts fly out and fade, steady styles keep about `count` in the
// air while they emit and stop when the effect's duration is over.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/common/particle_styles.hpp"

namespace {

using eng::EffectMoment;
using eng::Particle;
using eng::particlesAt;

const char* const kStyles[] = {"burst", "sparkle", "spray", "sparks", "smoke"};

std::vector<Particle> at(EffectMoment m) {
  std::vector<Particle> out;
  particlesAt(m, out);
  return out;
}

// Twenty particles live 0.8 s each within a duration of 1 s: a burst is over after 0.8 s and a
// steady style by 1.8 s, which is why the tests look at 0.85 and 1.85.
EffectMoment moment(const char* style, double elapsed, uint32_t playCount = 1) {
  EffectMoment m;
  m.style = style;
  m.count = 20;
  m.duration = 1;
  m.lifetime = 0.8f;
  m.radius = 1;
  m.playCount = playCount;
  m.elapsed = elapsed;
  return m;
}

// Compares floats exactly and in order, since a replay must repeat the same numbers, not close
// ones. The size check comes first so that b[i] stays in range.
bool sameParticles(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].offset.x != b[i].offset.x || a[i].offset.y != b[i].offset.y || a[i].size != b[i].size ||
        a[i].alpha != b[i].alpha)
      return false;
  return true;
}

float meanDistance(const std::vector<Particle>& ps) {
  float sum = 0;
  for (const Particle& p : ps) sum += std::hypot(p.offset.x, p.offset.y);
  return ps.empty() ? 0 : sum / float(ps.size());
}

TEST(ParticleStyles, AReplayLooksTheSameAndTheNextPlayDiffers) {
  for (const char* style : kStyles) {
    SCOPED_TRACE(style);
    std::vector<Particle> first = at(moment(style, 0.5, 3));
    // Two empty lists count as the same, so without this the replay check could pass with nothing
    // shown.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(sameParticles(first, at(moment(style, 0.5, 3))));
    EXPECT_FALSE(sameParticles(first, at(moment(style, 0.5, 4))));
  }
}

TEST(ParticleStyles, ABurstFliesOutwardsAndFades) {
  std::vector<Particle> early = at(moment("burst", 0.1)), late = at(moment("burst", 0.7));
  ASSERT_EQ(early.size(), 20u);
  EXPECT_LT(meanDistance(early), meanDistance(late));
  EXPECT_GT(meanDistance(late), 0.5f);
  for (size_t i = 0; i < early.size(); ++i) EXPECT_LE(late[i].alpha, early[i].alpha) << i;
  EXPECT_TRUE(at(moment("burst", 0.85)).empty()) << "gone once its particles' life is over";
}

TEST(ParticleStyles, SteadyStylesKeepAboutCountInTheAirWhileEmitting) {
  for (const char* style : {"sparkle", "spray", "sparks", "smoke"}) {
    SCOPED_TRACE(style);
    // Holding 20 in the air with lives of 0.8 s takes 25 a second, so an even start has 2 or 3 out
    // after 0.1 s.
    EXPECT_LT(at(moment(style, 0.1)).size(), 6u) << "they start a few at a time";
    // 0.9 s is past the first particle's life (0.8) but before the duration ends (1), so the
    // number in the air has levelled off.
    EXPECT_EQ(at(moment(style, 0.9)).size(), 20u);
    EXPECT_TRUE(at(moment(style, 1.85)).empty()) << "nothing is emitted after the duration";
  }
}

TEST(ParticleStyles, ALoopingEffectNeverRunsDry) {
  for (const char* style : kStyles) {
    // Without the loop, 12.3 s would be long after the last particle died at 1.8 s.
    EffectMoment m = moment(style, 12.3);
    m.loop = true;
    EXPECT_FALSE(at(m).empty()) << style;
  }
}

TEST(ParticleStyles, SprayFallsAndSmokeRises) {
  // An empty list gives 0/0, a NaN, which fails both comparisons below instead of passing as zero.
  auto meanY = [](const std::vector<Particle>& ps) {
    float sum = 0;
    for (const Particle& p : ps) sum += p.offset.y;
    return sum / float(ps.size());
  };
  EXPECT_LT(meanY(at(moment("spray", 0.9))), -0.2f);
  EXPECT_GT(meanY(at(moment("smoke", 0.9))), 0.2f);
}

TEST(ParticleStyles, AnUnknownStyleStillShowsSomething) { EXPECT_FALSE(at(moment("glitter", 0.2)).empty()); }

}  // namespace
