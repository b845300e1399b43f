/*
 * Tells the drag code, by rows of data, what happens while one of the four basin tools is held:
 * the hint goes over the basin, and the shiner also runs an effect until its release. Tools are
 * recognised by the start of their name.
 */
#include "game/levels/scene5/s5_drag1.hpp"

namespace game {

namespace {

using enum DragReaction::When;
using Does = DragReaction::Does;

constexpr DragWho kLiquid{.prefix = "Liquid"}, kBrush{.prefix = "Brush"}, kCloth{.prefix = "Cloth"},
    kShiner{.prefix = "Shiner"};
constexpr float kHintX = 0, kHintY = 1;  // over the basin, where every tool works
constexpr DragWho kTools[] = {kLiquid, kBrush, kCloth, kShiner};
constexpr auto kToolArrow = toolArrowRows(kTools);

constexpr DragReaction kRows[] = {
    {.who = kLiquid, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kBrush, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kCloth, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShiner, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShiner, .does = Does::PlayEffect, .object = "ShinerP"},
    {.who = kShiner, .when = Release, .does = Does::StopEffect, .object = "ShinerP"},
};

// describe() and reactions() both read this list, so a row added to either table reaches both.
const std::span<const DragReaction> kTables[] = {kRows, kToolArrow};

}  // namespace

void s5_Drag1::describe(eng::TypeBuilder<s5_Drag1>& t) {
  describeDrag(t);
  describeReactions(t, kTables);
}

std::span<const DragBase::Reactions> s5_Drag1::reactions() const { return kTables; }

}  // namespace game
