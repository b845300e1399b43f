#pragma once
// The workshop, the fourth level. A basket drops in for four pieces of
// rubbish; then four tools come up from below one after the other: a
// squeegee for two puddles, a brush for four heaps of dust, a web broom for
// three cobwebs and a cloth for four dusty patches. Then the welding bench:
// the welder seals three cracks, one at a time, and the two round pieces go
// into their places. Next leads on to the fifth level.
#include "engine/core/box_collider.hpp"
#include "game/levels/frame/level_controller.hpp"

namespace game {

class Scene4 : public LevelController {
 public:
  eng::Ref<eng::Object> DustRemover, Cloth, WaterRemover, WebRemover, Basket, MiniGameBg, Welder;

  // The running workshop, for the welding rules.
  static inline eng::Ref<Scene4> instance;

  void BasketIn();
  void BasketOut();
  void DustRemoverIn();
  void WebRemoverIn();
  void ClothIn();
  void ClothOut();
  void WelderAddDrag();
  void MiniGame_False();
  void MiniGame_False2();

  // A weld begins: the welder leaves the hand, drag and collider both.
  void takeWelder();
  // It is home again: it drags from there, with the collider it had.
  void giveWelderBack();

  static constexpr int kRubbish = 4, kWaterMarks = 2, kDustSpots = 4, kWebs = 3, kClothPatches = 4, kFaults = 3;
  static constexpr int kWeldsDone = 1 + kFaults;  // the counter once the last crack is sealed
  static constexpr eng::Vec3 kWelderHome{1.1f, 0.81f, 0};
  static constexpr eng::Vec3 kToolAt{-2.15f, -1.75f, 0}, kClothAt{-2.15f, -2.2f, 0}, kToolGone{-2.15f, -12.2f, 0};

  // The workshop's steps, in the order they play.
  static std::span<const LevelStep> table();
  static void describe(eng::TypeBuilder<Scene4>& t);

 protected:
  LevelFrameValues frameValues() const override;
  std::span<const LevelStep> steps() const override;
  void rememberInstance() override;
  void onNext() override;

 private:
  template <class Then>
  void toolAway(std::string_view op, Then then);
  // The used tool drops away, then the next comes up to `at` and is handed over.
  void swapTools(std::string_view op, eng::Vec3 at);
  void toolUp(eng::Object& tool, eng::Vec3 at);

  struct Box {
    eng::Vec2 size{1, 1}, offset{};
    bool trigger = true;
  };
  Box welderBox_;
};

}  // namespace game
