#pragma once
// The fifth level, reached from the workshop's Next: a bathroom sink cleaned
// in five steps, each begun from its side button. A plunger is pressed to
// drain the murky water, a cleaner is poured in, a brush scrubs the grime, a
// cloth wipes the drops and a polisher brings up the shine. Next leads on to
// the sixth level.
#include <vector>

#include "game/levels/frame/level_controller.hpp"

namespace game {

class Scene5 : public LevelController {
 public:
  eng::Ref<eng::Object> Cloth, Brush, Sucker, Liquid, Shiner, SuckerLayer, Waterlayer, liquid;
  std::vector<eng::Ref<eng::Object>> Buttons;     // the side buttons, one a step
  std::vector<eng::Ref<eng::Object>> DropsArray;  // the drops the cloth fades

  // The running level, for its contact rules.
  static inline eng::Ref<Scene5> instance;

  void ButtonTrue();
  void ButtonsFunction(int num);
  void SuckerButton();

  // A tool is done with: it lets go of the hand and leaves.
  void toolDone(eng::Object& tool, eng::Object& rules);

  static constexpr int kSteps = 5, kDrops = 9;
  static constexpr eng::Vec3 kToolAt{2.7f, -2.5f, 0}, kSuckerAt{0, 0, 0}, kSuckerGone{6, 0, 0}, kToolGone{8, 0, 0};

  // The fifth level's steps, in the order they play.
  static std::span<const LevelStep> table();
  static void describe(eng::TypeBuilder<Scene5>& t);

 protected:
  LevelFrameValues frameValues() const override;
  std::span<const LevelStep> steps() const override;
  void rememberInstance() override;
  void onNext() override;
};

}  // namespace game
