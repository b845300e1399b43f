// Where cracks burst into particles, and what else touching it is spared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/render/particle_effect.hpp"
#include "game/interaction/crack_particles.hpp"
#include "game/interaction/numbered.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class CrackParticles : public PlayedWorld {
 protected:
  CrackParticles() {
    eng::Object& edge = world.create("Edge");
    edge.add<eng::BoxCollider>()->size = {1, 1};
    edge.add<CollisionScript>();
    // A burst of 2 seconds still plays a few frames after it starts, yet is over within the 3
    // seconds that the first test waits between cracks.
    for (int n = 1; n <= 20; ++n) world.create(numbered("crackParticle", n)).add<eng::ParticleEffect>()->duration = 2;
    world.log().addSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  // Something that comes to touch the edge at the next physics step.
  eng::Object& arriving(const std::string& name) {
    eng::Object& o = world.create(name);
    // A box 0.5 wide centred here reaches from -0.05 to 0.45 in x, well inside the edge's unit
    // box, so the two overlap without any movement.
    o.setPosition({0.2f, 0.1f, 0});
    o.add<eng::BoxCollider>()->size = {0.5f, 0.5f};
    return o;
  }
  // Counts starts, so a burst that is restarted while still playing would show up here.
  unsigned plays(int particle) {
    return object(numbered("crackParticle", particle)).get<eng::ParticleEffect>()->playCount();
  }
  std::vector<unsigned> allPlays() {
    std::vector<unsigned> p;
    for (int n = 1; n <= 20; ++n) p.push_back(plays(n));
    return p;
  }
  std::vector<std::string> lines;
};

TEST_F(CrackParticles, EachCrackBurstsIntoItsOwnParticlesAndIsTaken) {
  struct {
    const char* crack;
    std::vector<int> particles;
  } cases[] = {
      {"crack1", {1, 2}}, {"crack2", {3, 4, 5}}, {"crack3", {6}}, {"crack6", {10, 11, 12}}, {"crack11", {19, 20}}};
  for (auto& c : cases) {
    std::vector<unsigned> expected = allPlays();
    // Particle numbers start at 1 and the vector at 0: crack2 raises entries 2, 3 and 4.
    for (int p : c.particles) ++expected[p - 1];
    // The `Ref` turns false once the object is destroyed, where a plain reference would dangle.
    eng::Ref<eng::Object> crack(&arriving(c.crack));
    frames(2);
    EXPECT_FALSE(crack) << c.crack;
    // Comparing all twenty counts also catches a burst that belongs to another crack.
    EXPECT_EQ(allPlays(), expected) << c.crack;
    seconds(3);  // the bursts end
  }
}

TEST_F(CrackParticles, LogsBothNamesAndTheFirstTwoCracksOwnLines) {
  arriving("crack1");
  frames(2);
  // The whole log is compared, so an extra line or a changed order fails too.
  EXPECT_EQ(lines, (std::vector<std::string>{"Trigger Edge", "Trigger crack1", "crack1*******"}));
  // Without this the second comparison would still see the first crack's lines.
  lines.clear();
  arriving("crack2");
  frames(2);
  EXPECT_EQ(lines, (std::vector<std::string>{"Trigger Edge", "Trigger crack2", "crack2"}));
}

TEST_F(CrackParticles, ASecondCrackWhileItsBurstStillPlaysIsTakenWithoutRestartingIt) {
  arriving("crack3");
  frames(2);
  ASSERT_EQ(plays(6), 1u);
  // The first crack3 is already taken, and its burst has played for only a few frames of its 2
  // seconds.
  eng::Ref<eng::Object> again(&arriving("crack3"));
  frames(2);
  EXPECT_FALSE(again);
  EXPECT_EQ(plays(6), 1u);
  // An unchanged count alone would also fit a burst that had been stopped, so this checks that it
  // goes on.
  EXPECT_TRUE(object("crackParticle6").get<eng::ParticleEffect>()->isPlaying());
}

// A tool the player carries over the edge must come out of it whole, or
// its level could never be finished.
TEST_F(CrackParticles, AnythingElseTouchingItIsLoggedAndLeftAlone) {
  std::vector<unsigned> before = allPlays();
  eng::Ref<eng::Object> tool(&arriving("DustCleaner"));
  frames(2);
  EXPECT_TRUE(tool);
  EXPECT_EQ(allPlays(), before);
  EXPECT_EQ(lines, (std::vector<std::string>{"Trigger Edge", "Trigger DustCleaner"}));
}

}  // namespace
}  // namespace game::testing
