#pragma once
// The bedroom's contact rules: the two baskets collect their items and the
// four tools' rules objects fade their spots. One component type sits on all
// six objects; the name of its own object says which rows apply.
#include "game/levels/frame/contact_rules.hpp"

namespace game {

class scene1;

class Scene1Collider : public ContactRules {
 public:
  // Called 1 s after a basket's eighth item; they hand on to the level.
  void ToysBasketOut();
  void TrashBasketOut();

  static void describe(eng::TypeBuilder<Scene1Collider>& t);

 protected:
  std::span<const ContactPair> pairs() const override;
  LevelController* level() override;

 private:
  scene1* bedroom(std::string_view caller);
};

}  // namespace game
