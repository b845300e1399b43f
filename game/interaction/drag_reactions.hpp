#pragma once
// What a drag component does, beyond the drag itself, for the object it sits
// on: a table of rows {who, when, what}. Each level's drag kind is its rows;
// a new level adds rows, not code.
//
//   {.who = {.prefix = "CarpetItem", .from = 1, .to = 11}, .when = Press,
//    .does = Does::HintOver, .object = "ToysBasketCollider", .dy = 0.75f}
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

class DragBase;

// Which held objects a row is for.
struct DragWho {
  std::string_view prefix{};  // the name, or with `to` > 0 the family's prefix
  int from = 0, to = 0;       // a numbered family prefix + from..to
  std::string_view tag{};     // or any object with this tag (then `prefix` is empty)
  bool current = false;       // only prefix + GameManager.Counter ("Plate" 3 while the counter is 3)

  bool matches(std::string_view name, std::string_view objectTag) const;
};

struct DragReaction {
  enum class When { Press, Move, Release };
  enum class Does {
    HintAt,          // the hint arrow bobs at (x, y)
    HintOver,        // ... over `object`: x and y from its world or local position, y raised by dy
    SpotArrows,      // spot arrow for each spot `object` first..last: shown at 0 or above, hidden below
    HideSpotArrows,  // every spot arrow of those spots hidden
    Show,            // the sprite `object` white at opacity 1
    Hide,            // ... at opacity 0
    PlaySound,
    StopSound,
    PlayEffect,
    StopEffect,
    KeepOnLine,  // the held object's x clamped to minX..maxX, its y set to y
    ChildOrder,  // children first..last of the held object at sorting order `order`,
                 // or at the drag's own `sort` + order when `fromSort`
  };
  enum class Axis { World, Local };

  DragWho who{};
  When when = When::Press;
  Does does = Does::Show;
  std::string_view object{};  // what the row acts on; with `current`, prefix + GameManager.Counter
  bool objectByCounter = false;
  float x = 0, y = 0, dy = 0;
  Axis xFrom = Axis::Local, yFrom = Axis::Local;
  int first = 0, last = 0;       // spots, children
  int arrowOffset = 0;           // spot n has the arrow "Arrow" (n + arrowOffset)
  bool arrowsMayBeGone = false;  // HideSpotArrows: an arrow the level has taken away is passed over
  bool untilCounted = false;     // SpotArrows: shown while the spot still takes a touch (its collider is
                                 // on), for spots counted at the touch after they faded out
  float minX = 0, maxX = 0;
  int order = 0;
  bool fromSort = false;
};

// The tool arrow "Arrow21" points at a tool that came in: it is hidden while
// the tool is held and shown again when the tool is let go.
template <size_t N>
constexpr std::array<DragReaction, 2 * N> toolArrowRows(const DragWho (&tools)[N]) {
  std::array<DragReaction, 2 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[2 * i] = {.who = tools[i], .does = DragReaction::Does::Hide, .object = "Arrow21"};
    rows[2 * i + 1] = {
        .who = tools[i], .when = DragReaction::When::Release, .does = DragReaction::Does::Show, .object = "Arrow21"};
  }
  return rows;
}

// Runs, in table order, every row of `rows` for `when` that is for the held object.
void react(DragBase& drag, std::span<const DragReaction> rows, DragReaction::When when);

}  // namespace game
