#pragma once
// The kitchen, the second level. The room is tidied as the bedroom is (toys,
// rubbish, four room tools), with the camera panning between its two halves;
// then the stove pop-up (its rubbish, then a cleaning liquid poured on two
// spots, a brush laying foam, a shower rinsing it, a duster polishing to a
// shine) and the sink pop-up, where seven plates are soaped, scrubbed,
// rinsed and put on the rack one at a time. Next comes up after the third
// plate and again after the seventh, and unlocks the garage.
#include <string_view>
#include <vector>

#include "game/levels/frame/room_level.hpp"

namespace game {

class scene2 : public RoomLevel {
 public:
  eng::Ref<eng::Object> StoveBasketCollider, StovePop, SinkPop, WaterAnim;
  std::vector<eng::Ref<eng::Object>> StoveSideButtons;  // the stove tool buttons, offered in this order
  std::vector<eng::Ref<eng::Object>> PlateArray;        // "Plate1" ... "Plate7"

  // The running kitchen, for the sink's rules.
  static inline eng::Ref<scene2> Scene2Instance;

  void StovePopUp();
  void StoveTrashBasketIn();
  void StoveTrashBasketOut();
  void StoveButtonsIn();
  void StoveCleanButton(int num);
  void StoveLiquidIn();
  void StoveJhaagIn();
  void StoveShowerIn();
  void StoveDustCleanerIn();
  void StovePopDown();
  void PickPlate();
  void SinkWaterButtonTrue();
  void WaterButton();
  void AddDragSaafPlate();

  // The plate now in play (GameManager.Counter), or null after logging.
  eng::Object* currentPlate(std::string_view caller);
  // Child `index` of the current plate, or null after logging.
  eng::Object* currentPlateLayer(size_t index, std::string_view caller);
  // A stove tool is done with: it loses its drag and goes, and the next stove button comes.
  void stoveToolOut(eng::Object& tool);

  static constexpr int kToys = 8, kTrash = 7, kStoveTrash = 4, kPlates = 7;
  static constexpr int kPlateLayers = 3;     // soap, and two layers of dirt
  static constexpr int kNextAfterPlate = 3;  // Next shows while plate 4 is offered
  static constexpr int kLiquidPasses = 2;
  static constexpr int kStoveSpots = 5;
  static constexpr RoomExit kToolExit{-15, {0.5, 0.7, 0.7, 0.7}};
  // Where the sink's bottle and sponge wait to be used, and where they go after.
  static constexpr eng::Vec3 kSinkWaiting{0, -2, 0}, kSinkPutAway{0, -8, 0};

  // The kitchen's steps, in the order they play.
  static std::span<const LevelStep> table();
  static void describe(eng::TypeBuilder<scene2>& t);

 protected:
  LevelFrameValues frameValues() const override;
  std::span<const LevelStep> steps() const override;
  const RoomValues& room() const override;
  void rememberInstance() override;
  void giveToolDrag(eng::Object& tool) override;
  void onNext() override;

 private:
  void stoveToolIn(std::string_view op, eng::tween::Ease ease, std::string_view alsoOn);
};

}  // namespace game
