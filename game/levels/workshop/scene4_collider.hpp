#pragma once
// The workshop's contact rules, on the basket, the four tools' rules objects
// and the welder's tip. Rubbish goes into the basket; each tool fades the
// dirt it touches and counts what it finishes; the welder, put on a crack,
// seals it while it stays there, then goes home.
#include "game/levels/frame/contact_rules.hpp"

namespace game {

class Scene4Collider : public ContactRules {
 public:
  // Called at the basket's fourth item; it hands on to the workshop.
  void BasketOut();

  static constexpr float kWeldSeconds = 3, kHomeSeconds = 1;
  static constexpr float kSealedAlpha = -0.1f;

  static void describe(eng::TypeBuilder<Scene4Collider>& t);

 protected:
  void onContact(eng::BoxCollider& other) override;
  std::span<const ContactPair> pairs() const override;
  LevelController* level() override;
  void onSpotDone(const ContactPair& pair, eng::Object& spot) override;

 private:
  void weld(eng::Object& fault);
  // From a crack's first touch until the welder is home and in hand again:
  // any other crack it passes over is left for later.
  bool welding_ = false;
};

}  // namespace game
