#pragma once
// What a player can see of the world: pictures and where they are drawn,
// arrows and where they point, and the buttons that would answer a tap.
// Nothing here knows any level.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/autoplay/scene_view.hpp"

namespace game::autoplay {

struct Rect {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  eng::Vec2 center() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
  float width() const { return maxX - minX; }
  float height() const { return maxY - minY; }
  bool contains(eng::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// `o` is `ancestor` or lies under it; false when `o` is null.
bool within(const eng::Object* o, const eng::Object* ancestor);

// An arrow's tip and the way it points (its art points down).
struct Pointing {
  eng::Vec2 tip;
  eng::Vec2 direction;
  eng::Vec2 at(float distance) const { return {tip.x + direction.x * distance, tip.y + direction.y * distance}; }
};

class Screen {
 public:
  explicit Screen(eng::World& world) : world_(world), view_(world) {}

  // Drawn and not see-through: an active object whose sprite shows.
  bool shows(const eng::Object& o) const;
  // The bounds of its picture as drawn (of its collider if it has no size).
  std::optional<Rect> picture(const eng::Object& o) const;
  bool onScreen(eng::Vec2 p) const;
  Rect view() const;

  // The arrow of this name, if it shows.
  std::optional<Pointing> arrow(std::string_view name) const;
  // Every numbered arrow ("Arrow" and digits) that shows, but `except`.
  // Like liveButtons(), a list kept for reuse, valid until the next call.
  const std::vector<const eng::Object*>& numberedArrows(std::string_view except) const;
  std::optional<Pointing> pointing(const eng::Object& arrow) const;

  // Where a tap on it lands: the middle of its touch area.
  std::optional<eng::Vec2> touchPoint(const eng::Object& o) const;
  // A button that shows, is on screen, answers taps and is not covered.
  bool isLiveButton(const eng::Object& o) const;
  const std::vector<eng::Object*>& liveButtons() const;
  // Home, back, sound and settings icons, and the buttons that open pages
  // in a browser: ways out of play, not steps of it.
  static bool isWayOut(const eng::Object& o);
  static bool isNextButton(const eng::Object& o);

  // What a press at `p` would reach.
  eng::Object* under(eng::Vec2 p) const { return world_.pick(p); }
  // The summed opacity of what shows at `p`, leaving out `ignore` and its
  // children and any arrow: how much dirt there is to see there.
  float opacityAt(eng::Vec2 p, const eng::Object* ignore) const;

  eng::World& world() const { return world_; }
  const SceneView& objects() const { return view_; }

 private:
  eng::World& world_;
  SceneView view_;
  mutable std::vector<const eng::Object*> arrows_;
  mutable std::vector<eng::Object*> buttons_;
};

}  // namespace game::autoplay
