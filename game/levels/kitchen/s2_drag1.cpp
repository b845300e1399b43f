/*
 * Lists what the kitchen's stove, sink and plate tools show while dragged, and joins these rows to
 * the room tools' shared ones. A held stove tool hides "Arrow21" and moves the hint to its work;
 * Release brings the arrow back. The type's description and the running drag both read the joined
 * list through tables().
 */
#include "game/levels/kitchen/s2_drag1.hpp"

namespace game {

namespace {

using enum DragReaction::When;
using Does = DragReaction::Does;
using Axis = DragReaction::Axis;

constexpr DragWho kLiquid{.prefix = "StoveLiquid"}, kBrush{.prefix = "StoveJhaagCleaner"},
    kShower{.prefix = "StoveShower"}, kDuster{.prefix = "StoveDustCleaner"};
// `current` narrows the prefix to the plate in play; the other plates match "Plate" as well.
constexpr DragWho kPlate{.prefix = "Plate", .current = true};
constexpr float kOverSpot = 0.6f;
// The x is the same 4.8 at which the camera stops when the stove closes.
constexpr float kSinkX = 4.8f, kSinkY = 1;

// Only the liquid's target is picked by the counter: on pass 2 it points at "StoveDust2". The held
// plate's layers go to order 101, and its Release row undoes that.
constexpr DragReaction kStoveAndSink[] = {
    // Every stove tool points at what it works on: the liquid at the spot of
    // this pass, the others at the foam layer.
    {.who = kLiquid, .does = Does::Hide, .object = "Arrow21"},
    {.who = kLiquid,
     .does = Does::HintOver,
     .object = "StoveDust",
     .objectByCounter = true,
     .dy = kOverSpot,
     .xFrom = Axis::World},
    {.who = kBrush, .does = Does::Hide, .object = "Arrow21"},
    {.who = kBrush, .does = Does::HintOver, .object = "StoveJhaag", .dy = kOverSpot, .xFrom = Axis::World},
    {.who = kShower, .does = Does::Hide, .object = "Arrow21"},
    {.who = kShower, .does = Does::HintOver, .object = "StoveJhaag", .dy = kOverSpot, .xFrom = Axis::World},
    {.who = kShower, .does = Does::PlayEffect, .object = "ShowerParticle1"},
    {.who = kDuster, .does = Does::Hide, .object = "Arrow21"},
    {.who = kDuster, .does = Does::HintOver, .object = "StoveJhaag", .dy = kOverSpot, .xFrom = Axis::World},
    {.who = kLiquid, .when = Release, .does = Does::Show, .object = "Arrow21"},
    {.who = kBrush, .when = Release, .does = Does::Show, .object = "Arrow21"},
    {.who = kShower, .when = Release, .does = Does::Show, .object = "Arrow21"},
    {.who = kShower, .when = Release, .does = Does::StopEffect, .object = "ShowerParticle1"},
    {.who = kDuster, .when = Release, .does = Does::Show, .object = "Arrow21"},
    // The plate in play lifts its dirt above everything while held.
    {.who = kPlate, .does = Does::ChildOrder, .first = 1, .last = 2, .order = 101},
    {.who = kPlate, .does = Does::HintAt, .x = kSinkX, .y = kSinkY},
    {.who = kPlate, .when = Release, .does = Does::ChildOrder, .first = 1, .last = 2, .order = 1, .fromSort = true},
    {.who = {.prefix = "SinkLiquid"}, .does = Does::HintAt, .x = kSinkX, .y = kSinkY},
    {.who = {.prefix = "SinkSpong"}, .does = Does::HintAt, .x = kSinkX, .y = kSinkY},
};

// Built on the first call, because the room's rows come from a function and not from a constant.
// Being static, the array outlives the call, so the returned span stays valid.
std::span<const std::span<const DragReaction>> tables() {
  static const std::span<const DragReaction> all[] = {roomToolReactions(), kStoveAndSink};
  return all;
}

}  // namespace

void s2_Drag1::describe(eng::TypeBuilder<s2_Drag1>& t) {
  describeDrag(t);
  describeReactions(t, tables());
}

std::span<const DragBase::Reactions> s2_Drag1::reactions() const { return tables(); }

}  // namespace game
