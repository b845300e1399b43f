#include "game/levels/workshop/s4_drag1.hpp"

namespace game {

namespace {

using enum DragReaction::When;
using Does = DragReaction::Does;

constexpr DragWho kRubbish{.tag = "GarageTrash"}, kWater{.prefix = "WaterRemover"}, kDust{.prefix = "DustRemover"},
    kWeb{.prefix = "WebRemover"}, kCloth{.prefix = "Cloth"}, kWelder{.prefix = "Welder"};
constexpr DragWho kTools[] = {kWater, kDust, kWeb, kCloth, kWelder};
constexpr auto kToolArrow = toolArrowRows(kTools);
constexpr float kOverBasket = 2;
constexpr int kLastSpotArrow = 13;  // the cloth's last patch

// A tool's spot arrows ("Arrow" n + offset for spot n), pressed and while it
// moves. A spot is counted at the first touch after it has faded out, so its
// arrow stays until then: the player is shown the touch that is still wanted.
constexpr DragReaction spots(DragWho who, DragReaction::When when, const char* spot, int count, int offset) {
  return {.who = who,
          .when = when,
          .does = Does::SpotArrows,
          .object = spot,
          .first = 1,
          .last = count,
          .arrowOffset = offset,
          .untilCounted = true};
}
// Letting go of anything puts out every spot arrow; the cloth's leaving takes
// one of them away, which the walk passes over.
constexpr DragReaction allSpotArrowsOut(DragWho who) {
  return {.who = who,
          .when = Release,
          .does = Does::HideSpotArrows,
          .first = 1,
          .last = kLastSpotArrow,
          .arrowsMayBeGone = true};
}

constexpr DragReaction kRows[] = {
    {.who = kRubbish, .does = Does::HintOver, .object = "Basket", .dy = kOverBasket},
    spots(kWater, Press, "WaterMark", 2, 0),
    spots(kDust, Press, "Dust", 4, 2),
    spots(kWeb, Press, "Web", 3, 6),
    spots(kCloth, Press, "ClothDust", 4, 9),
    spots(kWelder, Press, "Fault", 3, 15),
    spots(kWater, Move, "WaterMark", 2, 0),
    spots(kDust, Move, "Dust", 4, 2),
    spots(kWeb, Move, "Web", 3, 6),
    spots(kCloth, Move, "ClothDust", 4, 9),
    spots(kWelder, Move, "Fault", 3, 15),
    allSpotArrowsOut(kRubbish),
    allSpotArrowsOut(kWater),
    allSpotArrowsOut(kDust),
    allSpotArrowsOut(kWeb),
    allSpotArrowsOut(kCloth),
    allSpotArrowsOut(kWelder),
    {.who = kWelder, .when = Release, .does = Does::HideSpotArrows, .first = 16, .last = 18},
};

const std::span<const DragReaction> kTables[] = {kRows, kToolArrow};

}  // namespace

void s4_Drag1::describe(eng::TypeBuilder<s4_Drag1>& t) {
  describeDrag(t);
  describeReactions(t, kTables);
}

std::span<const DragBase::Reactions> s4_Drag1::reactions() const { return kTables; }

}  // namespace game
