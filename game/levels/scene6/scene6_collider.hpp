#pragma once
// The sixth level's contact rules, on the rules object of each car tool: the
// bottle pours at its first touch of the spot, the sponge works up the
// bubbles, the shower rinses them (and wets the car), the towel dries the
// drops and the shiner polishes the shine layer off. Each is done at the
// first touch after its target is full or faded out.
#include "game/levels/frame/contact_rules.hpp"

namespace game {

class Scene6;

class Scene6Collider : public ContactRules {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr float kPourTilt = 120;

  static void describe(eng::TypeBuilder<Scene6Collider>& t);

 protected:
  void onContact(eng::BoxCollider& other) override;
  std::span<const ContactPair> pairs() const override;
  LevelController* level() override;
  void onSpotDone(const ContactPair& pair, eng::Object& spot) override;
  void onLayerDone(const ContactPair& pair, eng::Object& layer) override;
  void onCleaned(const ContactPair& pair, eng::Object& other) override;

 private:
  Scene6* running(std::string_view caller);
  void pour(eng::Object& spot);
  // The sponge, the shower and the towel let go and leave the same way.
  void toolDone(eng::Object& target, bool towel);
  void shineDone(eng::Object& layer);
  void nextStep();
};

}  // namespace game
