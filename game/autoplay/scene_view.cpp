#include "game/autoplay/scene_view.hpp"

namespace game::autoplay {

const std::vector<Seen>& SceneView::all() const {
  gatherIfStale();
  return seen_;
}

const Seen& SceneView::of(const eng::Object& o) const {
  gatherIfStale();
  return seen_[indexById_[o.id()]];
}

void SceneView::gatherIfStale() const {
  if (version_ == world_.objectsVersion()) return;
  version_ = world_.objectsVersion();
  seen_.clear();
  for (eng::Object* o : world_.objects()) {
    if (indexById_.size() <= o->id()) indexById_.resize(o->id() + 1);
    indexById_[o->id()] = uint32_t(seen_.size());
    seen_.push_back({o, o->get<eng::Sprite>(), o->get<eng::BoxCollider>(), o->get<eng::Button>()});
  }
}

}  // namespace game::autoplay
