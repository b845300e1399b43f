#include "engine/core/object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"

namespace eng {

Object::Object(World& world, std::string name, uint32_t id) : world_(&world), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
  std::string old = std::move(name_);
  name_ = std::move(name);
  world_->onObjectRenamed(*this, old);
}

void Object::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  refreshHierarchyActive();
}

void Object::refreshHierarchyActive() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  // Nothing below depends on more than this result, so an unchanged one ends the walk:
  // setActive(true) under an inactive parent stops here.
  if (!changed) return;
  // Hooks may add components or children; walk by index.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLive();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshHierarchyActive();
}

void Object::markMoved() {
  poseStale_ = true;
  ++poseVersion_;
  for (Object* child : children_) child->moved();
}

void Object::refreshPose() const {
  if (!parent_) {
    pose_.position = localPosition_;
    pose_.rotation = localRotation_;
    pose_.scale = localScale_;
  } else {
    const Pose& up = parent_->pose();
    pose_.position = parent_->toWorld(localPosition_);
    pose_.rotation = up.rotation + localRotation_;
    pose_.scale = {up.scale.x * localScale_.x, up.scale.y * localScale_.y, up.scale.z * localScale_.z};
  }
  // As rotate() works them out, so that a kept pose places points exactly
  // as working them out afresh would; upright, they are not needed.
  if (pose_.rotation == 0) {
    pose_.cos = 1;
    pose_.sin = 0;
  } else {
    // Side by side, so that the compiler works both out in one call.
    float radians = pose_.rotation * kDegToRad;
    pose_.cos = std::cos(radians);
    pose_.sin = std::sin(radians);
  }
  poseStale_ = false;
}

Vec3 Object::toLocal(Vec3 world) const {
  Vec3 origin = position();
  Vec3 s = lossyScale();
  Vec2 xy = rotate({world.x - origin.x, world.y - origin.y}, -rotation());
  // Undoes toWorld() in reverse order. An axis scaled to 0 has lost its local value, so it gives 0
  // instead of dividing by zero.
  auto div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
  return {div(xy.x, s.x), div(xy.y, s.y), div(world.z - origin.z, s.z)};
}

void Object::setPositionUnderParent(Vec3 world) { setLocalPosition(parent_->toLocal(world)); }

void Object::setRotation(float worldDegrees) {
  setLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

void Object::setParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    if (parent_->children_.capacity() == 0) world_->lendChildList(parent_->children_);
    parent_->children_.push_back(this);
  }
  moved();
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float v, float d) { return d == 0 ? v : v / d; };
    setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  refreshHierarchyActive();
  // Under an object that is destroyed already it goes with it, as the
  // object's other children do.
  if (parent_ && parent_->destroyed()) destroy();
}

Object* Object::child(std::string_view name) const {
  for (Object* c : children_)
    if (!c->destroyed() && c->name_ == name) return c;
  return nullptr;
}

Component* Object::add(const TypeInfo& type) {
  if (!type.make) return nullptr;
  auto c = type.make();
  Component* raw = c.get();
  attach(std::move(c), type);
  return raw;
}

Component* Object::get(std::string_view typeName) const {
  for (auto& c : components_)
    if (!c->destroyed() && c->type_->name == typeName) return c.get();
  return nullptr;
}

void Object::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
  c->type_ = &type;
  Component& added = world_->adopt(std::move(c), *this);
  // On an object that is destroyed already it goes with the object: it
  // never wakes, and is freed with it.
  if (destroyed()) added.destroy();
  added.refreshLive();
}

void Object::destroy() {
  if (destroyed()) return;
  markDestroyed();
  world_->destroyPending_ = true;
  ++world_->objectsVersion_;
}

void Object::markDestroyed() {
  life_->alive = false;
  dead_ = true;
  for (auto& c : components_) c->markDestroyed();
  for (Object* child : children_) child->markDestroyed();
}

void Object::keepOnLoad() {
  // Only root objects survive on their own; a child goes with its root.
  Object* root = this;
  while (root->parent_) root = root->parent_;
  root->keepOnLoad_ = true;
}

}  // namespace eng
