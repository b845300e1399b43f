/*
 * Answers what can be seen and tapped by combining the cached component entries of SceneView with
 * each object's current transform, colour and enabled state. Visibility is the base test: arrows,
 * live buttons and the opacity sum all pass through shows(). Positions and rectangles are in world
 * units, and the camera's rectangle decides what is on screen. Nothing is cached here except the
 * two result lists, which are refilled on each call to keep their storage.
 */
#include "game/autoplay/screen.hpp"

#include <algorithm>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"

namespace game::autoplay {

namespace {

// Opacity strictly below this counts as hidden; a sprite at exactly 0.05 still shows.
constexpr float kSeeThrough = 0.05f;

// The last part of the sprite's resource path: "ui/NextButton" gives "NextButton", and a path
// without a slash is returned whole. An object without a sprite gives an empty name, which matches
// none of the button names below.
std::string_view artName(const eng::Object& o) {
  const auto* sprite = o.get<eng::Sprite>();
  if (!sprite) return {};
  std::string_view res = sprite->resource;
  size_t slash = res.rfind('/');
  return slash == std::string_view::npos ? res : res.substr(slash + 1);
}

}  // namespace

bool within(const eng::Object* o, const eng::Object* ancestor) {
  // The loop ends before a null `o` is compared, so a null ancestor contains nothing. opacityAt()
  // can therefore be given a null `ignore` to leave nothing out.
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

bool Screen::shows(const eng::Object& o) const {
  if (!o.active()) return false;
  const auto* sprite = view_.of(o).sprite;
  if (!sprite || !sprite->isActiveAndEnabled() || sprite->color.a < kSeeThrough) return false;
  eng::Vec3 s = o.lossyScale();
  return s.x != 0 && s.y != 0;
}

std::optional<Rect> Screen::picture(const eng::Object& o) const {
  const Seen& seen = view_.of(o);
  const auto* sprite = seen.sprite;
  eng::Vec3 k = o.lossyScale();
  // A picture with no width or height has no corners to measure, so the collider's box stands in
  // for it. With no collider either, there is no rectangle.
  if (!sprite || sprite->size.x == 0 || sprite->size.y == 0) {
    const auto* collider = seen.collider;
    if (!collider) return std::nullopt;
    const eng::physics::Box& b = collider->worldBox();
    return Rect{b.center.x - b.halfSize.x, b.center.y - b.halfSize.y, b.center.x + b.halfSize.x,
                b.center.y + b.halfSize.y};
  }
  float w = sprite->size.x * k.x, h = sprite->size.y * k.y;
  // The corner is measured from the pivot, because the object's position is where the pivot lies.
  // A 2 by 1 picture with its pivot at (0.5, 0.5) starts at (-1, -0.5).
  float left = -sprite->pivot.x * w, bottom = -sprite->pivot.y * h;
  eng::Vec3 p = o.position();
  // Starts inside out so that the first corner sets all four sides. The result is the upright box
  // around the turned picture: a 2 by 1 picture turned a quarter becomes 1 wide and 2 high.
  Rect r{1e30f, 1e30f, -1e30f, -1e30f};
  for (eng::Vec2 corner : {eng::Vec2{left, bottom}, {left + w, bottom}, {left, bottom + h}, {left + w, bottom + h}}) {
    eng::Vec2 c = eng::rotate(corner, o.rotation());
    r.minX = std::min(r.minX, p.x + c.x);
    r.minY = std::min(r.minY, p.y + c.y);
    r.maxX = std::max(r.maxX, p.x + c.x);
    r.maxY = std::max(r.maxY, p.y + c.y);
  }
  return r;
}

Rect Screen::view() const {
  const eng::Camera& cam = world_.camera();
  float hw = cam.viewWidth() / 2, hh = cam.viewHeight() / 2;
  return {cam.position.x - hw, cam.position.y - hh, cam.position.x + hw, cam.position.y + hh};
}

bool Screen::onScreen(eng::Vec2 p) const { return view().contains(p); }

std::optional<Pointing> Screen::pointing(const eng::Object& arrow) const {
  const auto* sprite = view_.of(arrow).sprite;
  if (!sprite || !shows(arrow)) return std::nullopt;
  eng::Vec3 k = arrow.lossyScale();
  float w = sprite->size.x * k.x, h = sprite->size.y * k.y;
  // The tip is the middle of the bottom edge, relative to the pivot. With a centred pivot and a
  // drawn height of 2 it is (0, -1), one unit below the position before turning.
  eng::Vec2 bottomMiddle{(0.5f - sprite->pivot.x) * w, -sprite->pivot.y * h};
  eng::Vec2 tip = eng::rotate(bottomMiddle, arrow.rotation());
  eng::Vec3 p = arrow.position();
  return Pointing{{p.x + tip.x, p.y + tip.y}, eng::rotate({0, -1}, arrow.rotation())};
}

std::optional<Pointing> Screen::arrow(std::string_view name) const {
  // As the world's find() by name, among the arrows alone: of the active
  // objects of that name, the first made.
  const eng::Object* found = nullptr;
  for (const Seen& seen : view_.arrows())
    if (const eng::Object* o = seen.object; o->active() && !o->destroyed() && o->name() == name)
      if (!found || o->id() < found->id()) found = o;
  return found ? pointing(*found) : std::nullopt;
}

const std::vector<const eng::Object*>& Screen::numberedArrows(std::string_view except) const {
  arrows_.clear();
  // The order of these tests matters: shows() proves there is a sprite, so pointing() has a value
  // by the time its tip is read.
  for (const Seen& seen : view_.arrows())
    if (const eng::Object* o = seen.object;
        SceneView::isNumberedArrow(o->name()) && o->name() != except && shows(*o) && onScreen(pointing(*o)->tip))
      arrows_.push_back(o);
  return arrows_;
}

std::optional<eng::Vec2> Screen::touchPoint(const eng::Object& o) const {
  const auto* collider = view_.of(o).collider;
  if (!collider || !collider->isActiveAndEnabled()) return std::nullopt;
  return collider->worldBox().center;
}

bool Screen::isLiveButton(const eng::Object& o) const {
  const auto* button = view_.of(o).button;
  if (!button || !button->isActiveAndEnabled() || !shows(o)) return false;
  std::optional<eng::Vec2> p = touchPoint(o);
  // The pick must return this very object. Anything else picked at that point, even a child of the
  // button, makes it count as covered.
  return p && onScreen(*p) && under(*p) == &o;
}

const std::vector<eng::Object*>& Screen::liveButtons() const {
  buttons_.clear();
  for (const Seen& seen : view_.buttons())
    if (isLiveButton(*seen.object)) buttons_.push_back(seen.object);
  return buttons_;
}

bool Screen::isWayOut(const eng::Object& o) {
  static constexpr std::string_view kWaysOut[] = {"HomeButton",     "BackButton",     "SoundOn",    "SoundOff",
                                                  "MusicOn",        "MusicOff",       "VolumeOn",   "VolumeOff",
                                                  "NoButton",       "SettingsButton", "RateButton", "PrivacyButton",
                                                  "MoreGamesButton"};
  // Matched by the picture's name, not the object's, and in full, so an object may be called
  // anything in the scene.
  std::string_view art = artName(o);
  return std::find(std::begin(kWaysOut), std::end(kWaysOut), art) != std::end(kWaysOut);
}

bool Screen::isNextButton(const eng::Object& o) { return artName(o) == "NextButton"; }

// Adds up opacities without a cap, so two overlapping sprites at 0.6 give 1.2. A sprite counts
// wherever its bounding box holds the point, including transparent parts of its art and the empty
// corners around a turned picture.
float Screen::opacityAt(eng::Vec2 p, const eng::Object* ignore) const {
  float sum = 0;
  for (const Seen& seen : view_.all()) {
    const eng::Object* o = seen.object;
    if (!seen.sprite || SceneView::isArrow(o->name()) || within(o, ignore) || !shows(*o)) continue;
    std::optional<Rect> r = picture(*o);
    if (r && r->contains(p)) sum += seen.sprite->color.a;
  }
  return sum;
}

}  // namespace game::autoplay
