#pragma once
// The objects of the scene as the bot reads them: each with its picture,
// collider and button, in scene order. Gathered again only when objects or
// components come, go or are renamed; in between, reading the screen costs
// no search through components and no allocation.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"

namespace game::autoplay {

struct Seen {
  eng::Object* object = nullptr;
  const eng::Sprite* sprite = nullptr;
  const eng::BoxCollider* collider = nullptr;
  const eng::Button* button = nullptr;
};

class SceneView {
 public:
  explicit SceneView(const eng::World& world) : world_(world) {}

  const std::vector<Seen>& all() const;
  // The entry of `o`, which must be a live object of the world.
  const Seen& of(const eng::Object& o) const;
  // Parts of all(), in scene order: what has a picture and a collider (what
  // can be seen to move and be touched), the arrows ("Arrow" and "Arrow"
  // with digits), and the buttons.
  const std::vector<Seen>& touchable() const;
  const std::vector<Seen>& arrows() const;
  const std::vector<Seen>& buttons() const;

  static bool isArrow(std::string_view name);
  static bool isNumberedArrow(std::string_view name);

 private:
  void gatherIfStale() const;

  const eng::World& world_;
  mutable std::vector<Seen> seen_, touchable_, arrows_, buttons_;
  mutable std::vector<uint32_t> indexById_;
  mutable uint64_t version_ = UINT64_MAX;
};

}  // namespace game::autoplay
