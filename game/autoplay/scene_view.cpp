/*
 * Builds four lists from a single pass over the world's objects and hands them out by reference.
 * Each list accessor first compares the world's object version with the one last gathered and
 * rebuilds on a difference, so a later call may replace the contents behind a reference taken
 * earlier. The lists hold copies of the same entries, and the id table leads from an object to its
 * place in the full list.
 */
#include "game/autoplay/scene_view.hpp"

#include <algorithm>
#include <cctype>

namespace game::autoplay {

const std::vector<Seen>& SceneView::all() const {
  gatherIfStale();
  return seen_;
}

const Seen& SceneView::of(const eng::Object& o) const {
  gatherIfStale();
  return seen_[indexById_[o.id()]];
}

const std::vector<Seen>& SceneView::touchable() const {
  gatherIfStale();
  return touchable_;
}

const std::vector<Seen>& SceneView::arrows() const {
  gatherIfStale();
  return arrows_;
}

const std::vector<Seen>& SceneView::buttons() const {
  gatherIfStale();
  return buttons_;
}

bool SceneView::isNumberedArrow(std::string_view name) {
  constexpr std::string_view kArrow = "Arrow";
  // A bare "Arrow" stops here, so the digit test below has at least one character: "Arrow12"
  // passes, "Arrow1b" does not.
  if (name.size() <= kArrow.size() || name.substr(0, kArrow.size()) != kArrow) return false;
  return std::all_of(name.begin() + kArrow.size(), name.end(), [](char c) { return std::isdigit(uint8_t(c)); });
}

bool SceneView::isArrow(std::string_view name) { return name == "Arrow" || isNumberedArrow(name); }

void SceneView::gatherIfStale() const {
  if (version_ == world_.objectsVersion()) return;
  version_ = world_.objectsVersion();
  seen_.clear();
  touchable_.clear();
  arrows_.clear();
  buttons_.clear();
  for (auto* list : {&seen_, &touchable_, &arrows_, &buttons_}) list->reserve(world_.objects().size());
  for (eng::Object* o : world_.objects()) {
    // The table only grows and slots of departed ids keep old indices, which is why of() needs a
    // live object.
    if (indexById_.size() <= o->id()) indexById_.resize(o->id() + 1);
    indexById_[o->id()] = uint32_t(seen_.size());
    const Seen& seen =
        seen_.emplace_back(Seen{o, o->get<eng::Sprite>(), o->get<eng::BoxCollider>(), o->get<eng::Button>()});
    if (seen.sprite && seen.collider) touchable_.push_back(seen);
    if (isArrow(o->name())) arrows_.push_back(seen);
    if (seen.button) buttons_.push_back(seen);
  }
}

}  // namespace game::autoplay
