// Putting a plate, a tyre or a workshop piece into its place.
#include "game/interaction/drop_to_place.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "engine/assets/lint.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/sprite.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/shell/game_manager.hpp"
#include "placing_fixture.hpp"

namespace game::testing {
namespace {

using eng::Vec3;
using Call = PlacingLevel::Call;

class DropToPlaceTest : public PlacingFixture {};

unsigned total(const std::vector<unsigned>& plays) { return std::accumulate(plays.begin(), plays.end(), 0u); }

TEST(SnapBox, IsTheOpenSquareOfHalfWidthPoint4InXAndYOnly) {
  const Vec3 place{0, 0, 0};
  struct {
    Vec3 thing;
    bool snaps;
  } cases[] = {
      {{0.39f, 0.39f, 0}, true}, {{-0.39f, -0.39f, 0}, true}, {{0.39f, -0.39f, 0}, true},
      {{0.4f, 0, 0}, false},     {{-0.4f, 0, 0}, false},      {{0, 0.4f, 0}, false},
      {{0, -0.4f, 0}, false},    {{0.39f, 0.4f, 0}, false},   {{0, 0, 9}, true},
  };
  for (auto& c : cases)
    EXPECT_EQ(DropToPlace::insideSnapBox(c.thing, place), c.snaps)
        << "thing at " << c.thing.x << " " << c.thing.y << " " << c.thing.z;
}

// The same box, reached with the finger. "Gol1a" stands at z = 3 while the
// held piece lies at z = 0: depth plays no part.
TEST_F(DropToPlaceTest, AMoveSnapsOnlyInsideTheBoxAroundThePlace) {
  struct {
    float dx, dy;
    bool snaps;
  } cases[] = {{0.39f, 0.39f, true}, {-0.39f, -0.39f, true}, {0.41f, 0, false},
               {0, -0.41f, false},   {-0.41f, 0.2f, false},  {0.2f, 0.45f, false}};
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "dropped at place + (" << c.dx << ", " << c.dy << ")");
    reload();
    makePlaceable("Gol1", "scene4_DF");
    Vec3 place = object("Gol1a").position();
    pressAndMove("Gol1", {place.x + c.dx, place.y + c.dy, 0});
    EXPECT_EQ(!placeable("Gol1"), c.snaps);
    EXPECT_EQ(alpha("Gol1"), c.snaps ? 0.0f : 1.0f);
    EXPECT_EQ(alpha("Gol1a"), c.snaps ? 1.0f : DropToPlace::kGhostOpacity);
    release();
  }
}

TEST_F(DropToPlaceTest, SnapsAtTheFirstMoveInsideWithoutWaitingForTheFinger) {
  makePlaceable("Tyre1", "scene3_DF");
  object("Tyre1").add<ScaleBtnEffect>();
  frames(1);
  // The place is read where it is at each move, not where it was at start.
  object("Tyre1a").setPosition({2.5f, 1.5f, 3});
  pressAndMove("Tyre1", {1.5f, 1.5f, 0});
  ASSERT_TRUE(placeable("Tyre1")) << "a whole unit to the side of its place";
  dragTo({2.7f, 1.4f, 0});
  EXPECT_FALSE(placeable("Tyre1"));
  eng::Object& tyre = object("Tyre1");
  EXPECT_EQ(alpha("Tyre1"), 0.0f);
  EXPECT_EQ(order("Tyre1"), 0);
  EXPECT_EQ(alpha("Tyre1a"), 1.0f);

  // The burst plays over the place.
  int bursts = 0;
  for (int n = 1; n <= 4; ++n) {
    auto& hit = object("Hit" + std::to_string(n));
    if (!hit.get<eng::ParticleEffect>()->isPlaying()) continue;
    ++bursts;
    EXPECT_NEAR(hit.position().x, 2.5f, 1e-5);
    EXPECT_NEAR(hit.position().y, 1.5f, 1e-5);
  }
  EXPECT_EQ(bursts, 1);

  // Lifting the finger afterwards changes nothing: the tyre stays where it
  // snapped, still at its held size, its pulse paused.
  release();
  frames(20);
  EXPECT_NEAR(tyre.position().x, 2.7f, 1e-4);
  EXPECT_NEAR(tyre.position().y, 1.4f, 1e-4);
  EXPECT_EQ(tyre.position().z, 0.0f);
  EXPECT_EQ(tyre.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(DropToPlaceTest, ThePlaceGrowsToScaleOneInXAndYOverPoint9Seconds) {
  makePlaceable("Tyre2", "scene3_DF");
  carryOntoPlace("Tyre2");
  eng::Object& place = object("Tyre2a");  // from (0.6, 0.6, 0.5)
  seconds(0.45);
  EXPECT_NEAR(place.localScale().x, 0.8f, 0.02f) << "grows evenly, halfway there";
  seconds(0.6);
  EXPECT_EQ(place.localScale(), (Vec3{1, 1, 0.5f}));
}

// A release before the snap puts back everything the press changed, for
// each of the three kinds; only the garage holds its tyres at twice their size.
TEST_F(DropToPlaceTest, LetGoBeforeASnapEverythingGoesBack) {
  struct {
    const char* type;
    const char* thing;
    float heldScale;
  } kinds[] = {{"s2_Drag2", "Plate1", 1}, {"scene3_DF", "Tyre1", 2}, {"scene4_DF", "Gol1", 1}};
  for (auto& k : kinds) {
    SCOPED_TRACE(k.type);
    reload();
    eng::Object& thing = object(k.thing);
    Vec3 home = thing.position();
    std::string place = std::string(k.thing) + "a";
    makePlaceable(k.thing, k.type);
    thing.add<ButtonEffect>();
    frames(10);

    press(home);
    EXPECT_EQ(object("ClickSound").get<eng::AudioSource>()->playCount(), 1u);
    EXPECT_EQ(order(k.thing), DropToPlace::kPlacingOrder);
    EXPECT_EQ(alpha(place), DropToPlace::kGhostOpacity);
    EXPECT_EQ(thing.localScale(), (Vec3{k.heldScale, k.heldScale, k.heldScale}));
    float tilt = thing.rotation();
    dragTo({4, -4, 0}, 5);
    EXPECT_FLOAT_EQ(thing.rotation(), tilt) << "the wobble waits while the thing is held";

    release();
    EXPECT_EQ(thing.position(), home);
    EXPECT_EQ(order(k.thing), 6);
    EXPECT_EQ(thing.localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(alpha(place), 0.0f);
    EXPECT_EQ(alpha("Arrow"), 1.0f) << "the hint arrow is not the placing's to hide";
    frames(3);
    EXPECT_NE(thing.rotation(), tilt) << "the wobble goes on";
    EXPECT_TRUE(placeable(k.thing));
  }
}

// Crossing the box between two move events is no drop.
TEST_F(DropToPlaceTest, CrossingThePlaceBetweenTwoMovesDoesNotSnap) {
  makePlaceable("Gol2", "scene4_DF");
  Vec3 place = object("Gol2a").position();
  pressAndMove("Gol2", {place.x - 1, place.y, 0});
  dragTo({place.x + 1, place.y, 0});
  EXPECT_TRUE(placeable("Gol2"));
  release();
  EXPECT_EQ(object("Gol2").position(), (Vec3{-3, 0, 1}));
}

// The garage's tyres and the workshop's pieces come in pairs: the first one
// in place only sounds and sparkles, the second also tells its level.
TEST_F(DropToPlaceTest, TheSecondOfAPairTellsTheLevelOnceWithTheCounterBackAtZero) {
  struct {
    const char* type;
    const char* first;
    const char* second;
    const char* level;
    const char* operation;
  } pairs[] = {{"scene3_DF", "Tyre1", "Tyre2", "scene3", "NextCome"},
               {"scene4_DF", "Gol1", "Gol2", "scene4", "MiniGame_False"}};
  for (auto& p : pairs) {
    SCOPED_TRACE(p.type);
    reload();
    makePlaceable(p.first, p.type);
    makePlaceable(p.second, p.type);

    carryOntoPlace(p.first);
    EXPECT_EQ(GameManager::Instance().Counter, 1);
    EXPECT_TRUE(callsTo(p.level).empty());
    EXPECT_EQ(total(playsOf("TaskSound", 1, 13)), 1u);
    EXPECT_EQ(total(playsOf("Hit", 1, 5)), 1u);

    carryOntoPlace(p.second);
    frames(5);
    EXPECT_EQ(callsTo(p.level), (std::vector<Call>{{p.operation, 0}}));
    EXPECT_EQ(GameManager::Instance().Counter, 0);
    EXPECT_EQ(total(playsOf("TaskSound", 1, 13)), 2u);
    EXPECT_EQ(total(playsOf("Hit", 1, 5)), 2u);
    for (const char* other : {"scene2", "scene3", "scene4"})
      if (std::string_view(other) != p.level) {
        EXPECT_TRUE(callsTo(other).empty()) << other;
      }
  }
}

TEST_F(DropToPlaceTest, ARackedPlateSparklesThenTheKitchenOffersTheNextOne) {
  makePlaceable("Plate1", "s2_Drag2");
  carryOntoPlace("Plate1");
  EXPECT_EQ(callsTo("scene2"), (std::vector<Call>{{"SoundParticles2", 0}, {"PickPlate", 0}}));
  EXPECT_EQ(total(playsOf("TaskSound", 1, 13)), 0u) << "the kitchen's own feedback plays its sounds";
  EXPECT_EQ(GameManager::Instance().Counter, 0) << "the kitchen counts its plates itself";
  EXPECT_TRUE(callsTo("scene3").empty());
}

// Unlike the levels' step feedback, a placing may play "TaskSound1" and
// never plays "Hit5".
TEST_F(DropToPlaceTest, PlacingFeedbackDrawsTaskSound1To13AndHit1To4) {
  world.random().reseed(11);
  constexpr int kSnaps = 150;
  eng::Object& piece = object("Gol1");
  Vec3 home = piece.position();
  for (int i = 0; i < kSnaps; ++i) {
    piece.setPosition(home);
    makePlaceable("Gol1", "scene4_DF");
    carryOntoPlace("Gol1");
    ASSERT_FALSE(placeable("Gol1"));
  }
  std::vector<unsigned> tasks = playsOf("TaskSound", 1, 13);
  std::vector<unsigned> hits = playsOf("Hit", 1, 5);
  EXPECT_EQ(total(tasks), unsigned(kSnaps));
  for (int n = 1; n <= 13; ++n) EXPECT_GT(tasks[n - 1], 0u) << "TaskSound" << n;
  for (int n = 1; n <= 4; ++n) EXPECT_GT(hits[n - 1], 0u) << "Hit" << n;
  EXPECT_EQ(hits[4], 0u) << "Hit5";
  EXPECT_EQ(callsTo("scene4").size(), size_t(kSnaps / 2));
}

TEST_F(DropToPlaceTest, AThingWithoutAPlaceIsReportedOnceAndDragsLikeATool) {
  object("Lonely").add<scene4_DF>();
  EXPECT_NONFATAL_FAILURE(frames(1), "\"Lonelya\"");
  eng::Object& lonely = object("Lonely");
  press(lonely.position());
  dragTo({0, 0, 0}, 40);
  EXPECT_NEAR(lonely.position().x, 0.0f, 1e-4);
  EXPECT_NEAR(lonely.position().y, 0.0f, 1e-4);
  EXPECT_EQ(order("Lonely"), DropToPlace::kPlacingOrder);
  release();
  EXPECT_EQ(lonely.position(), (Vec3{5, -3, 1}));
  EXPECT_EQ(order("Lonely"), 6);
  EXPECT_EQ(world.log().errorCount(), 1) << "not once more for each of the 40 moves";
}

TEST_F(DropToPlaceTest, APlaceDestroyedWhileHeldIsNoDrop) {
  makePlaceable("Gol1", "scene4_DF");
  Vec3 place = object("Gol1a").position();
  press(object("Gol1").position());
  object("Gol1a").destroy();
  frames(1);
  dragTo(place);
  EXPECT_TRUE(placeable("Gol1"));
  release();
  EXPECT_EQ(object("Gol1").position(), (Vec3{-5, 0, 1}));
  EXPECT_EQ(world.log().errorCount(), 0);
}

// The level is reached by name; a scene without it, or with an object of
// that name that cannot take the call, gets a clear error and play goes on.
TEST_F(DropToPlaceTest, ALevelThatCannotTakeTheCallIsReportedNotACrash) {
  struct {
    const char* fault;
    void (*spoil)(eng::Object& level);
    const char* message;
  } cases[] = {
      {"no level object", [](eng::Object& level) { level.setName("Garage"); }, "no active object named \"scene3\""},
      {"no controller on it", [](eng::Object& level) { level.remove<PlacingLevel>(); }, "\"NextCome\""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    reload();
    c.spoil(object("scene3"));
    makePlaceable("Tyre1", "scene3_DF");
    makePlaceable("Tyre2", "scene3_DF");
    carryOntoPlace("Tyre1");
    EXPECT_NONFATAL_FAILURE(carryOntoPlace("Tyre2"), c.message);
    EXPECT_FALSE(placeable("Tyre2"));
    EXPECT_EQ(GameManager::Instance().Counter, 0);
  }
}

// A scene that gives a thing one of the placings is checked for what that
// placing will look up: its level, and the garage's and workshop's sounds and
// bursts; the hint arrow is not among them.
TEST_F(DropToPlaceTest, TheLinterKnowsWhatEachPlacingNeeds) {
  struct {
    const char* type;
    std::vector<std::string> missing;
  } kinds[] = {
      {"s2_Drag2", {"an object named \"scene2\""}},
      {"scene3_DF", {"an object named \"scene3\"", "\"TaskSound1\"..\"TaskSound13\"", "\"Hit1\"..\"Hit4\""}},
      {"scene4_DF", {"an object named \"scene4\"", "\"TaskSound1\"..\"TaskSound13\"", "\"Hit1\"..\"Hit4\""}},
  };
  auto file = std::filesystem::temp_directory_path() / ("spotless-placing-lint-" + std::to_string(getpid()) + ".json");
  for (auto& k : kinds) {
    SCOPED_TRACE(k.type);
    std::ofstream(file) << R"({"objects": [{"name": "ClickSound", "components": [{"type": "AudioSource"}]},
        {"name": "Tyre1", "components": [{"type": "Sprite"}, {"type": "BoxCollider"}, {"type": ")"
                        << k.type << R"("}]}]})";
    std::vector<eng::assets::LintFinding> findings = eng::assets::lintScene(file);
    ASSERT_EQ(findings.size(), k.missing.size());
    for (size_t i = 0; i < findings.size(); ++i)
      EXPECT_NE(findings[i].text.find(k.missing[i]), std::string::npos) << findings[i].text;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::testing
