// Rubbing cleans. A contact begins only when a tool's working end comes
// onto a spot from outside it, so every spot a tool rubs is small enough, and
// every working end a fingertip, that a rub of ±0.8 across the spot's middle
// leaves it and comes back on every pass. The layers that cover a whole
// stove, basin, plate or car are too large to rub out of: inside them the
// path of the rub counts (the rule's own tests are in rubbed_layer_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/physics/box.hpp"
#include "game/interaction/numbered.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

constexpr float kRub = 0.8f;         // a natural rub: this far each way across the middle
constexpr float kFingertip = 0.55f;  // the largest side of a tool's working end

struct RubbedSpots {
  const char* scene;
  const char* rulesObject;  // the tool's working end
  const char* spotPrefix;   // "web" and 7..9 are "web7" ... "web9"
  int first, last;
};

const RubbedSpots kRubbed[] = {
    {"scene1", "DustCleanerCollider", "BedDust", 1, 6},  {"scene1", "WebCleanerCollider", "web", 7, 9},
    {"scene1", "WaterCleanerCollider", "water", 10, 13}, {"scene1", "VaccumeCleanerCollider", "FloorDust", 14, 17},
    {"scene2", "DustCleanerCollider", "BedDust", 1, 6},  {"scene2", "WebCleanerCollider", "web", 7, 9},
    {"scene2", "WaterCleanerCollider", "water", 10, 13}, {"scene2", "VaccumeCleanerCollider", "FloorDust", 14, 17},
    {"scene3", "DustRemoveCollider", "Dust", 1, 2},      {"scene3", "WaterRemoveCollider", "WaterMark", 1, 2},
    {"scene3", "GarageTowelCollider", "Drop", 1, 18},    {"scene4", "WaterRemoverCollider", "WaterMark", 1, 2},
    {"scene4", "DustRemoverCollider", "Dust", 1, 4},     {"scene4", "WebRemoverCollider", "Web", 1, 3},
    {"scene4", "ClothCollider", "ClothDust", 1, 4},      {"scene6", "GarageTowelCollider", "Drop", 1, 18},
};

eng::physics::Box boxOf(const eng::Object& o) { return o.get<eng::BoxCollider>()->worldBox(); }

bool overlap(eng::Vec2 a, eng::Vec2 halfA, eng::Vec2 b, eng::Vec2 halfB) {
  return std::abs(a.x - b.x) < halfA.x + halfB.x && std::abs(a.y - b.y) < halfA.y + halfB.y;
}

class Rubbing : public PlayedWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  Rubbing() { openGameScene(GetParam()); }
};

TEST_P(Rubbing, ARubAcrossEverySpotsMiddleLeavesItAndComesBackOnEachPass) {
  int checked = 0;
  for (const RubbedSpots& row : kRubbed) {
    if (std::string_view(row.scene) != GetParam()) continue;
    eng::physics::Box end = boxOf(object(row.rulesObject));
    SCOPED_TRACE(row.rulesObject);
    EXPECT_LE(2 * std::max(end.halfSize.x, end.halfSize.y), kFingertip) << "a working end about a fingertip";
    for (int n = row.first; n <= row.last; ++n) {
      eng::physics::Box spot = boxOf(object(numbered(row.spotPrefix, n)));
      SCOPED_TRACE(numbered(row.spotPrefix, n));
      EXPECT_TRUE(overlap(spot.center, spot.halfSize, spot.center, end.halfSize));
      for (eng::Vec2 way : {eng::Vec2{kRub, 0}, eng::Vec2{-kRub, 0}, eng::Vec2{0, kRub}, eng::Vec2{0, -kRub}}) {
        eng::Vec2 at{spot.center.x + way.x, spot.center.y + way.y};
        EXPECT_FALSE(overlap(at, end.halfSize, spot.center, spot.halfSize))
            << "still touching at " << way.x << ", " << way.y << " from the middle";
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Rubbing, ::testing::Values("scene1", "scene2", "scene3", "scene4", "scene6"));

}  // namespace
}  // namespace game::testing
