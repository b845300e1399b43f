#pragma once
// The bedroom, the first level. The child's room is tidied in a fixed order:
// toys into the toy basket, rubbish into the bin, then the cloth, the web
// broom, the water cleaner and the vacuum cleaner in turn, then the two
// curtains, a couch style and a bed sheet. The third sheet choice brings in
// the Next button, which unlocks the kitchen.
#include <string>
#include <string_view>

#include "game/levels/frame/room_level.hpp"

namespace game {

class scene1 : public RoomLevel {
 public:
  eng::Ref<eng::Object> couchBtn;

  int ArrNum = 0;    // curtains opened
  int couchInt = 0;  // couch choices made
  int BedSheetNum = 0;
  bool bar = true;  // the end of the level is still to come

  void ArrangementButtonTrue();
  void ArrangementButton(int num);
  void BarIn();
  void CouchButton(int num);
  void couchBtnClick();
  void BedSheetButton(int num);

  static constexpr int kItemsPerBasket = 8;
  static constexpr int kSheetChoicesToEnd = 3;
  static constexpr int kCouchChoicesToClose = 2;
  static constexpr RoomExit kToolExit{-8, {2, 2, 2, 2}};

  static void describe(eng::TypeBuilder<scene1>& t);

 protected:
  LevelFrameValues frameValues() const override;
  std::span<const LevelStep> steps() const override;
  const RoomValues& room() const override;
  void giveToolDrag(eng::Object& tool) override;
  void resetSteps() override;
  void pollSteps() override;
  void onNext() override;

 private:
  void setSpriteResource(std::string_view objectName, std::string_view resource, std::string_view caller);
};

}  // namespace game
