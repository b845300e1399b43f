/*
 * Carries out tables of drag rows and works out which scene objects those rows need. At run time
 * `react` picks the rows that fit the moment and the held object, and `run` performs each one
 * through a switch over `Does`. `reactionNeeds` switches over the same values to list names and
 * families for a component's description, so a new action needs a case in both. Names that depend
 * on GameManager's Counter are built when the row runs, so one row can act on different objects as
 * the counter moves.
 */
#include "game/interaction/drag_reactions.hpp"

#include <algorithm>

#include "engine/core/box_collider.hpp"
#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"
#include "game/shell/game_manager.hpp"

namespace game {

using Does = DragReaction::Does;
using Axis = DragReaction::Axis;

// The order of the tests is their precedence: a tag decides alone, `current` ignores from and to,
// and a plain name is compared only when `to` is 0 or less. With prefix "CarpetItem" and 1 to 11,
// "CarpetItem11" matches, while "CarpetItem12" and "CarpetItem01" do not.
bool DragWho::matches(std::string_view name, std::string_view objectTag) const {
  if (!tag.empty()) return objectTag == tag;
  if (current) return name == BuiltName(prefix, GameManager::Instance().Counter).view();
  if (to > 0) return numberedIn(name, prefix, from, to);
  return name == prefix;
}

namespace {

constexpr std::string_view kWhy = "drag reaction";

// The name of what a row acts on, made without allocating.
class ObjectName {
 public:
  // `view_` may point into the buffer of `numbered_`, so `numbered_` has to be declared, and so
  // built, first. The view is good only while this object lives, which for a temporary argument is
  // until the call returns.
  explicit ObjectName(const DragReaction& r)
      : numbered_(r.object, r.objectByCounter ? GameManager::Instance().Counter : 0),
        view_(r.objectByCounter ? numbered_.view() : r.object) {}
  operator std::string_view() const { return view_; }

 private:
  BuiltName numbered_;
  std::string_view view_;
};

bool touchable(const eng::Object& spot) {
  const auto* collider = spot.get<eng::BoxCollider>();
  return collider && collider->enabled();
}

// A need once; a family that meets or overlaps one of the same prefix
// joins it, so the arrows of a kind's tools read as one run ("Arrow1".."Arrow13").
void addOnce(std::vector<eng::SceneNeed>& out, eng::SceneNeed need) {
  using Kind = eng::SceneNeed::Kind;
  // The + 1 lets families that merely touch join: 1..5 and 6..13 become 1..13, while 1..5 and 7..9
  // stay two entries. Optional families are not widened, so a required range never absorbs one
  // that may be absent.
  for (eng::SceneNeed& n : out) {
    if (n.sameAs(need)) return;
    if (need.kind == Kind::Family && n.kind == Kind::Family && n.text == need.text && need.from <= n.to + 1 &&
        n.from <= need.to + 1) {
      n.from = std::min(n.from, need.from);
      n.to = std::max(n.to, need.to);
      return;
    }
  }
  out.push_back(std::move(need));
}

}  // namespace

std::vector<eng::SceneNeed> reactionNeeds(std::span<const std::span<const DragReaction>> tables) {
  using Need = eng::SceneNeed;
  using Does = DragReaction::Does;
  std::vector<Need> out;
  for (std::span<const DragReaction> rows : tables)
    for (const DragReaction& r : rows) switch (r.does) {
        case Does::HintOver:
        case Does::Show:
        case Does::Hide:
        case Does::PlaySound:
        case Does::StopSound:
        case Does::PlayEffect:
        case Does::StopEffect:
          // A name built from the counter is looked for only once that member is in play.
          if (!r.objectByCounter && !r.object.empty())
            addOnce(out, {.kind = Need::Kind::Object, .text = std::string(r.object)});
          break;
        // A spot row needs two families, the spots and their arrows, with the arrow numbers
        // shifted: spots 1..3 with an offset of 4 ask for "Arrow5" to "Arrow7".
        case Does::SpotArrows:
          addOnce(out, {.kind = Need::Kind::Family, .text = std::string(r.object), .from = r.first, .to = r.last});
          addOnce(out, {.kind = Need::Kind::Family,
                        .text = "Arrow",
                        .from = r.first + r.arrowOffset,
                        .to = r.last + r.arrowOffset});
          break;
        case Does::HideSpotArrows:
          addOnce(out, {.kind = r.arrowsMayBeGone ? Need::Kind::OptionalFamily : Need::Kind::Family,
                        .text = "Arrow",
                        .from = r.first + r.arrowOffset,
                        .to = r.last + r.arrowOffset});
          break;
        // These rows name no object of their own: the hint arrow is already asked for by
        // `describeDrag`, and the other two act on the held object.
        case Does::HintAt:
        case Does::KeepOnLine:
        case Does::ChildOrder: break;
      }
  return out;
}

namespace {

// With `refresh` false the spots are not looked up at all and alpha stays 0, so arrows can be
// hidden after their spots have gone. With it true, a missing spot counts as not shown.
void spotArrows(DragBase& drag, const DragReaction& r, bool refresh) {
  for (int n = r.first; n <= r.last; ++n) {
    float alpha = 0;
    if (refresh) {
      eng::Object* spot = drag.need(BuiltName(r.object, n), kWhy);
      // An opacity of exactly 0 still shows the arrow; only a negative one hides it.
      // `untilCounted` rows ignore opacity and ask the collider instead.
      bool shown = spot && (r.untilCounted ? touchable(*spot) : opacityOf(*spot) >= 0);
      alpha = shown ? 1.0f : 0.0f;
    }
    BuiltName arrow("Arrow", n + r.arrowOffset);
    // `find` is used here because `need` would report an arrow that is allowed to be missing.
    if (!refresh && r.arrowsMayBeGone) {
      if (eng::Object* present = drag.find(arrow)) showSprite(*present, alpha);
      continue;
    }
    showSprite(drag, arrow, alpha, kWhy);
  }
}

void childOrder(DragBase& drag, const DragReaction& r) {
  eng::Object& held = drag.object();
  // `sort` is the order from the start of the component, not the raised one in use while held: a
  // sort of 5 with an order of 2 gives 7.
  int order = r.fromSort ? drag.sort + r.order : r.order;
  for (int i = r.first; i <= r.last; ++i) {
    // Children count from 0, so `first` must not be negative. An index past the end is logged and
    // the remaining children are still handled.
    eng::Object* child = i < int(held.children().size()) ? held.children()[size_t(i)] : nullptr;
    if (!child) {
      drag.world().log().error("drag reaction: \"" + held.name() + "\" has no child " + std::to_string(i));
      continue;
    }
    if (auto* sprite = child->get<eng::Sprite>()) sprite->order = order;
  }
}

void run(DragBase& drag, const DragReaction& r) {
  switch (r.does) {
    case Does::HintAt: drag.downArrow(r.x, r.y); break;
    case Does::HintOver:
      if (eng::Object* anchor = drag.need(ObjectName(r), kWhy)) {
        eng::Vec3 world = anchor->position(), local = anchor->localPosition();
        // Each axis picks its own frame, so x may be local while y is world. An anchor at y 1 with
        // a dy of 0.75 puts the arrow at 1.75.
        drag.downArrow(r.xFrom == Axis::World ? world.x : local.x, (r.yFrom == Axis::World ? world.y : local.y) + r.dy);
      }
      break;
    case Does::SpotArrows: spotArrows(drag, r, true); break;
    case Does::HideSpotArrows: spotArrows(drag, r, false); break;
    case Does::Show: showSprite(drag, ObjectName(r), 1, kWhy); break;
    case Does::Hide: showSprite(drag, ObjectName(r), 0, kWhy); break;
    case Does::PlaySound: playSound(drag, ObjectName(r), kWhy); break;
    case Does::StopSound: stopSound(drag, ObjectName(r), kWhy); break;
    case Does::PlayEffect: playEffect(drag, ObjectName(r), kWhy); break;
    case Does::StopEffect: stopEffect(drag, ObjectName(r), kWhy); break;
    case Does::KeepOnLine: {
      eng::Vec3 p = drag.object().position();
      // The clamp needs minX no greater than maxX.
      drag.object().setPosition({std::clamp(p.x, r.minX, r.maxX), r.y, 0});
      break;
    }
    case Does::ChildOrder: childOrder(drag, r); break;
  }
}

}  // namespace

// Matching rows add up, so when two of them set the same sprite the later one in the table wins.
void react(DragBase& drag, std::span<const DragReaction> rows, DragReaction::When when) {
  const eng::Object& held = drag.object();
  for (const DragReaction& r : rows) {
    if (r.when != when || !r.who.matches(held.name(), held.tag())) continue;
    run(drag, r);
    // A row may take the drag off its object (a tool used up); the rest wait.
    if (drag.destroyed()) return;
  }
}

}  // namespace game
