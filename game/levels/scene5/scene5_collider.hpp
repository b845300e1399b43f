#pragma once
// The fifth level's contact rules, on the rules object of each dragged tool:
// the cleaner pours at its first touch of the basin, the brush scrubs the
// grime, the cloth wipes the drops and the polisher the dull film. Each
// target is done at the first touch after it has faded out.
#include <cstdint>

#include "game/levels/frame/contact_rules.hpp"

namespace game {

class Scene5;

class Scene5Collider : public ContactRules {
 public:
  // 2.5 s into the pour: the bottle stops tipping.
  void MakingAnimatorFalse();

  static constexpr float kStep = 0.1f, kPerSecond = 0.1f, kDropsStep = 0.1f, kDropsPerSecond = 0.2f;
  static constexpr double kPourSeconds = 2.5, kLiquidGoesAfter = 5, kToolGoesAfter = 0.5;

  static void describe(eng::TypeBuilder<Scene5Collider>& t);

 protected:
  void onContact(eng::BoxCollider& other) override;
  void onTouching(eng::BoxCollider& other) override;
  std::span<const ContactPair> pairs() const override;
  LevelController* level() override;
  void onSpotDone(const ContactPair& pair, eng::Object& spot) override;
  void onCleaned(const ContactPair& pair, eng::Object& spot) override;

 private:
  Scene5* running(std::string_view caller);
  void pour(Scene5& level);
  void fadeDrops(Scene5& level, float amount);
  void brushDone(Scene5& level, eng::Object& dust);
  void clothDone(Scene5& level, eng::Object& drops);
  void shineDone(Scene5& level, eng::Object& shine);
  void parkedOutOfSight(uint32_t tool);

  static constexpr float kFadeSeconds = 0.3f;
};

}  // namespace game
