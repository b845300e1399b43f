/*
 * Lists what happens to hints, arrows, sounds and the shower effect while a garage or car tool is
 * dragged. Each row pairs a DragWho, which matches by tag or name prefix, with one reaction. A row
 * that names no moment takes DragReaction's default; the others wait for Move or Release. The same
 * three tables go to the type's description and to the running drag, so both see the same rows.
 */
#include "game/levels/garage/s3_drag1.hpp"

namespace game {

namespace {

using enum DragReaction::When;
using Does = DragReaction::Does;

constexpr DragWho kTrash{.tag = "GarageTrash"};
constexpr DragWho kDust{.prefix = "DustRemover"}, kWater{.prefix = "WaterRemover"};
constexpr DragWho kShower{.prefix = "Shower"}, kSpray{.prefix = "Spray"};
constexpr float kCarX = 1, kCarY = 1;  // where every car tool is wanted

// What a tool shows it must also take back: the Release rows repeat the object, range and
// arrowOffset of the rows that show the arrows, so change them together.
constexpr DragReaction kGarage[] = {
    {.who = kTrash, .does = Does::HintOver, .object = "Basket", .dy = 2},
    {.who = kDust, .does = Does::SpotArrows, .object = "Dust", .first = 1, .last = 2},
    {.who = kWater, .does = Does::SpotArrows, .object = "WaterMark", .first = 1, .last = 2, .arrowOffset = 2},
    {.who = kDust, .when = Move, .does = Does::SpotArrows, .object = "Dust", .first = 1, .last = 2},
    {.who = kWater,
     .when = Move,
     .does = Does::SpotArrows,
     .object = "WaterMark",
     .first = 1,
     .last = 2,
     .arrowOffset = 2},
    {.who = kDust, .when = Release, .does = Does::HideSpotArrows, .object = "Dust", .first = 1, .last = 2},
    {.who = kWater,
     .when = Release,
     .does = Does::HideSpotArrows,
     .object = "WaterMark",
     .first = 1,
     .last = 2,
     .arrowOffset = 2},
};

// A tool that came in has the tool arrow over it; in hand, the arrow waits.
constexpr DragWho kTools[] = {kDust, kWater, {.prefix = "Liquid"}, {.prefix = "Sponge"}, kShower, {.prefix = "Towel"},
                              kSpray};
constexpr auto kToolArrow = toolArrowRows(kTools);

// The shower and the spray share one sound, "showersound", and each has its own Release row to
// stop it.
constexpr DragReaction kCar[] = {
    {.who = kShower, .does = Does::HintAt, .x = kCarX, .y = kCarY},
    {.who = kShower, .does = Does::PlayEffect, .object = "ShowerParticle1"},
    {.who = kShower, .does = Does::PlaySound, .object = "showersound"},
    {.who = {.prefix = "Sponge"}, .does = Does::HintAt, .x = kCarX, .y = kCarY},
    {.who = {.prefix = "Towel"}, .does = Does::HintAt, .x = kCarX, .y = kCarY},
    {.who = kSpray, .does = Does::HintAt, .x = kCarX, .y = kCarY},
    {.who = {.prefix = "Liquid"}, .does = Does::HintAt, .x = kCarX, .y = kCarY},
    {.who = kSpray, .does = Does::PlaySound, .object = "showersound"},
    {.who = kShower, .when = Release, .does = Does::StopEffect, .object = "ShowerParticle1"},
    {.who = kShower, .when = Release, .does = Does::StopSound, .object = "showersound"},
    {.who = kSpray, .when = Release, .does = Does::StopSound, .object = "showersound"},
};

// The spans only point at the tables, which is sound because all of them have static storage.
const std::span<const DragReaction> kTables[] = {kGarage, kCar, kToolArrow};

}  // namespace

void s3_Drag1::describe(eng::TypeBuilder<s3_Drag1>& t) {
  describeDrag(t);
  describeReactions(t, kTables);
}

std::span<const DragBase::Reactions> s3_Drag1::reactions() const { return kTables; }

}  // namespace game
