#pragma once
// The sixth level, reached from the fifth's Next: a car washed and shone in
// five steps, each begun from its side button. A bottle pours the liquid, a
// sponge works up the bubbles, a shower rinses them off, a towel dries the
// drops and a shiner polishes the car. Next goes back to the selection.
#include <vector>

#include "game/levels/frame/level_controller.hpp"

namespace game {

class Scene6 : public LevelController {
 public:
  eng::Ref<eng::Object> Liquid, Sponge, Shower, Cloth, Shiner;
  std::vector<eng::Ref<eng::Object>> SideButtonArray;  // one a step
  std::vector<eng::Ref<eng::Object>> DropsArray;       // the water drops on the car
  int SideBtnCounter = 0;

  // The running level, for its contact rules.
  static inline eng::Ref<Scene6> instance;

  void SideButtonsTrue();
  void SideButtons(int num);
  // Adds `delta` to the opacity of every drop on the car.
  void changeDrops(float delta);
  // Switches every drop's sprite off.
  void hideDrops();

  static constexpr int kSteps = 5, kDrops = 18;
  static constexpr eng::Vec3 kToolAt{3.4f, 1.03f, 0};
  static constexpr float kToolGoneX = 15;

  // The sixth level's steps, in the order they play.
  static std::span<const LevelStep> table();
  static void describe(eng::TypeBuilder<Scene6>& t);

 protected:
  LevelFrameValues frameValues() const override;
  std::span<const LevelStep> steps() const override;
  void rememberInstance() override;
  void resetSteps() override { SideBtnCounter = 0; }
  void onNext() override;
};

}  // namespace game
