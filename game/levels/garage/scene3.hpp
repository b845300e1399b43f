#pragma once
// The garage, the third level, in two halves of one scene. In the garage
// half the player throws eleven pieces of rubbish into the basket, wipes two
// dust spots, dries two water marks and puts the two tyres back on the car;
// Next then hands over to the car half, the car wash: five side buttons call
// in, one after another, the shampoo, the sponge, the shower, the towel and
// a colour bar with the spray. When the car is painted, Next again unlocks
// the workshop.
#include <string_view>
#include <vector>

#include "game/levels/frame/level_controller.hpp"

namespace game {

class Scene3 : public LevelController {
 public:
  eng::Ref<eng::Object> DustRemover, WaterRemover, GarageCleaningPart, CarCleaningPart;
  std::vector<eng::Ref<eng::Object>> SideButtonArray;  // the car wash's steps, in order
  std::vector<eng::Ref<eng::Object>> DropsArray;       // the water drops on the car
  std::vector<eng::Ref<eng::Object>> CarArray;         // the paint layers "Car1".."Car6"
  eng::Ref<eng::Object> Liquid, Sponge, Shower, Cloth, Spray, ColorSelectionBar, liquidShampoo;
  int SideBtnCounter = 0;  // the side button lit now, 0..4
  int ColorNumber = 1;     // the paint chosen, 1..6

  // The running garage, for the car wash's rules.
  static inline eng::Ref<Scene3> instance;

  void BasketOut();
  void DustRemoverOut();
  void WaterRemoverOut();
  void SideButtonsTrue();
  void SideButtons(int num);
  void ColorSelection(int num);

  // Every drop that is there, at most the wash's eighteen, by `delta` in opacity.
  void changeDrops(float delta);
  bool washWorkingDone() const { return WashWorkingDone; }
  bool finishedAtNextCome() const override { return WashWorkingDone; }

  static constexpr int kTrash = 11, kSpots = 2, kSideButtons = 5, kColours = 6, kDrops = 18;
  static constexpr eng::Vec3 kToolAt{-3, -1.25f, 0};     // where a garage tool is handed over
  static constexpr eng::Vec3 kCarToolAt{3.7f, 0.9f, 0};  // ... and a car tool
  static constexpr float kGoneY = -10;                   // where garage things leave to
  static constexpr float kCarToolGoneX = 15;

  // The garage's steps, in the order they play.
  static std::span<const LevelStep> table();
  static void describe(eng::TypeBuilder<Scene3>& t);

 protected:
  LevelFrameValues frameValues() const override;
  std::span<const LevelStep> steps() const override;
  void rememberInstance() override;
  void resetSteps() override;
  void onNext() override;

 private:
  // The garage tool the step `op` brings in comes in and is handed to the player.
  void toolIn(std::string_view op);
  // A tool that came in is the player's: it drags, with the tool arrow over it.
  void toolArrived(eng::Object& tool);
  // The garage tool that is done with as `op` begins leaves downwards; then `then`.
  template <class Then>
  void toolDown(std::string_view op, Then then);
  // A car tool comes in; `arrived` runs once the player has it.
  template <class Arrived>
  void carToolIn(eng::Object& tool, Arrived arrived);
  void switchColourButtons(bool on);

  bool WashWorkingDone = false;
};

}  // namespace game
