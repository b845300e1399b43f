/*
 * Declares, as constant tables, how the held car tools react. The inherited drag code gets them
 * through reactions(), and describe registers the same kTables, so the two cannot drift apart.
 */
#include "game/levels/scene6/s6_drag1.hpp"

namespace game {

namespace {

using enum DragReaction::When;
using Does = DragReaction::Does;

constexpr DragWho kLiquid{.prefix = "Liquid"}, kSponge{.prefix = "Sponge"}, kShower{.prefix = "Shower"},
    kTowel{.prefix = "Towel"}, kShiner{.prefix = "Shiner"};
constexpr float kHintX = 1, kHintY = -1.85f;  // over the car's side, where every tool works

// A tool missing from this list gets no rows in kToolArrow, even if kRows names it.
constexpr DragWho kTools[] = {kLiquid, kSponge, kShower, kTowel, kShiner};
constexpr auto kToolArrow = toolArrowRows(kTools);

// An effect or sound that a row starts needs a Release row to stop it: WaterP, soapsound and
// ShinerP each have one. The tool arrow's rows come from kToolArrow instead.
constexpr DragReaction kRows[] = {
    {.who = kLiquid, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kSponge, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShower, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kTowel, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShiner, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShower, .does = Does::PlayEffect, .object = "WaterP"},
    {.who = kShower, .does = Does::PlaySound, .object = "soapsound"},
    {.who = kShiner, .does = Does::PlayEffect, .object = "ShinerP"},
    {.who = kShower, .when = Release, .does = Does::StopEffect, .object = "WaterP"},
    {.who = kShower, .when = Release, .does = Does::StopSound, .object = "soapsound"},
    {.who = kShiner, .when = Release, .does = Does::StopEffect, .object = "ShinerP"},
};

const std::span<const DragReaction> kTables[] = {kRows, kToolArrow};

}  // namespace

void s6_Drag1::describe(eng::TypeBuilder<s6_Drag1>& t) {
  describeDrag(t);
  describeReactions(t, kTables);
}

std::span<const DragBase::Reactions> s6_Drag1::reactions() const { return kTables; }

}  // namespace game
