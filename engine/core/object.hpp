#pragma once
// A scene object: a name, a tag, an active flag, a transform in its parent's
// space (position, z rotation in degrees, scale) and a list of components.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/math.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class World;

// Laid out by cache lines, from the block pool: a level's objects sit side
// by side in the order they were made, and what the frame reads of each
// object is on its first two lines (see the fields).
class alignas(pool::kCacheLine) Object {
 public:
  Object(World& world, std::string name, uint32_t id);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  static void* operator new(size_t bytes, std::align_val_t) { return pool::take(bytes); }
  static void operator delete(void* block, size_t bytes, std::align_val_t) { pool::give(block, bytes); }

  World& world() const { return *world_; }
  uint32_t id() const { return id_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool active() const { return activeInHierarchy_; }  // itself and every ancestor
  void setActive(bool on);

  // Transform. Local values are relative to the parent; world values are
  // derived through the parents (rotation about z only).
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved();
  }
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    moved();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
  }

  Vec3 position() const { return pose().position; }
  // Inline for a root object, whose world position is its local one: tweens
  // set thousands of positions a frame.
  void setPosition(Vec3 world) {
    if (parent_)
      setPositionUnderParent(world);
    else
      setLocalPosition(world);
  }
  float rotation() const { return pose().rotation; }
  // Its local x in world space, rotate({1, 0}, rotation()) as kept with the
  // pose: what a turned collider's box is worked out with.
  Vec2 worldAxisX() const { return {pose().cos, pose().sin}; }
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const { return pose().scale; }
  // A point of this object's space. Inline: the contact step works out a
  // box with it for every collider that moved.
  Vec3 toWorld(Vec3 local) const {
    const Pose& p = pose();
    Vec2 xy{local.x * p.scale.x, local.y * p.scale.y};
    if (p.rotation != 0) xy = {xy.x * p.cos - xy.y * p.sin, xy.x * p.sin + xy.y * p.cos};
    return {p.position.x + xy.x, p.position.y + xy.y, p.position.z + local.z * p.scale.z};
  }
  Vec3 toLocal(Vec3 world) const;
  // Changes whenever the world transform may have: what is derived from it
  // (a collider's world box) is worked out again only then.
  uint64_t poseVersion() const { return poseVersion_; }

  Object* parent() const { return parent_; }
  // Keeps the world position, rotation and scale by default, as a designer
  // dragging an object onto another in the hierarchy expects.
  void setParent(Object* parent, bool keepWorld = true);
  const std::vector<Object*>& children() const { return children_; }
  Object* child(std::string_view name) const;

  template <class T, class... Args>
  T* add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c), Registry::global().of<T>());
    return raw;
  }
  Component* add(const TypeInfo& type);  // by registered type, as scene files do

  // The first live component of type T (or derived from it), or null.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (!c->destroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* get(std::string_view typeName) const;
  // Destroys the first component of type T; true when there was one.
  template <class T>
  bool remove() {
    if (auto* c = get<T>()) {
      c->destroy();
      return true;
    }
    return false;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Its components that have contact hooks, enabled or not, in the order
  // they were added. The lists come from the block pool: the contact step
  // reads them object after object, and there they sit side by side.
  using ListenerList = std::vector<Component*, pool::Allocator<Component*>>;
  const ListenerList& contactListeners() const { return contactListeners_; }
  bool hearsContacts() const { return !contactListeners_.empty(); }

  void destroy();                           // this object, its children and their components, at the end of the frame
  bool destroyed() const { return dead_; }  // its handles' flag, kept here too
  std::shared_ptr<const Liveness> liveness() const { return life_; }

  void keepOnLoad();  // survive scene loads (a root object, with its children)
  bool keptOnLoad() const { return keepOnLoad_; }

 private:
  friend class World;
  friend class Component;
  friend class ComponentLists;
  void attach(std::unique_ptr<Component> c, const TypeInfo& type);
  void refreshHierarchyActive();
  void markDestroyed();
  void setPositionUnderParent(Vec3 world);

  // The world transform, worked out from the parent's when first read after
  // a change of this object or of an ancestor, and kept until the next.
  struct Pose {
    Vec3 position;
    float rotation;
    Vec3 scale;
    float cos, sin;  // of the rotation
  };
  const Pose& pose() const {
    if (poseStale_) refreshPose();
    return pose_;
  }
  void refreshPose() const;
  // Marks this object and its descendants for a new pose. A stale object's
  // descendants are all stale already, so the walk stops at one.
  void moved() {
    if (!poseStale_) markMoved();
  }
  void markMoved();

  // The first line, what a move reads and writes: its stale flag, parent,
  // local position, the version that tells colliders it moved, and the
  // children it passes the move on to.
  mutable bool poseStale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepOnLoad_ = false;
  bool dead_ = false;
  Object* parent_ = nullptr;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  uint64_t poseVersion_ = 0;
  std::vector<Object*> children_;
  // The second, what working out the world pose reads besides and writes.
  Vec3 localScale_{1, 1, 1};
  mutable Pose pose_{};
  World* world_;
  uint32_t id_;
  // Then what the frame reads rarely or not at all.
  ListenerList contactListeners_;  // destroyed ones until freed
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
};

}  // namespace eng
