/*
 * Lists how the scene responds when one of the four dragged tools is held or let go. The rows are
 * matched by the start of the tool's name and handed to DragBase through reactions(). The plunger
 * has no row, because it is worked by a button and gets no drag.
 */
#include "game/levels/scene5/s5_drag1.hpp"

namespace game {

namespace {

using enum DragReaction::When;
using Does = DragReaction::Does;

constexpr DragWho kLiquid{.prefix = "Liquid"}, kBrush{.prefix = "Brush"}, kCloth{.prefix = "Cloth"},
    kShiner{.prefix = "Shiner"};
constexpr float kHintX = 0, kHintY = 1;  // over the basin, where every tool works

// The Release rows undo the others: each Hide has its Show and the PlayEffect its StopEffect. A
// new tool needs both halves, or Arrow21 stays hidden after it is dropped.
constexpr DragReaction kRows[] = {
    {.who = kLiquid, .does = Does::Hide, .object = "Arrow21"},
    {.who = kBrush, .does = Does::Hide, .object = "Arrow21"},
    {.who = kCloth, .does = Does::Hide, .object = "Arrow21"},
    {.who = kShiner, .does = Does::Hide, .object = "Arrow21"},
    {.who = kLiquid, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kBrush, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kCloth, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShiner, .does = Does::HintAt, .x = kHintX, .y = kHintY},
    {.who = kShiner, .does = Does::PlayEffect, .object = "ShinerP"},
    {.who = kShiner, .when = Release, .does = Does::StopEffect, .object = "ShinerP"},
    {.who = kLiquid, .when = Release, .does = Does::Show, .object = "Arrow21"},
    {.who = kBrush, .when = Release, .does = Does::Show, .object = "Arrow21"},
    {.who = kCloth, .when = Release, .does = Does::Show, .object = "Arrow21"},
    {.who = kShiner, .when = Release, .does = Does::Show, .object = "Arrow21"},
};

}  // namespace

void s5_Drag1::describe(eng::TypeBuilder<s5_Drag1>& t) {
  describeDrag(t);
  t.needs({"Arrow21", "ShinerP"});
}

std::span<const DragBase::Reactions> s5_Drag1::reactions() const {
  // Static, since the returned span refers to this array after the call ends.
  static const Reactions tables[] = {kRows};
  return tables;
}

}  // namespace game
