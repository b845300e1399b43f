#pragma once
// The bedroom, the first level. The child's room is tidied in a fixed order:
// toys into the toy basket, rubbish into the bin, then the cloth, the web
// broom, the water cleaner and the vacuum cleaner in turn, then the two
// curtains, a couch style and a bed sheet. The third sheet choice brings in
// the Next button, which unlocks the kitchen.
#include <string_view>
#include <vector>

#include "game/levels/frame/level_controller.hpp"
#include "game/levels/frame/room_steps.hpp"

namespace game {

class scene1 : public LevelController {
 public:
  eng::Ref<eng::Object> DustCleaner, WebCleaner, WaterCleaner, VaccumeCleaner;
  eng::Ref<eng::Object> ToysBasketCollider, TrashBasketCollider;
  std::vector<eng::Ref<eng::Object>> Buttons;  // the tool buttons, offered in this order
  eng::Ref<eng::Object> couchBtn;

  int ButtonNum = 0;  // the tool button offered next
  int ArrNum = 0;     // curtains opened
  int couchInt = 0;   // couch choices made
  int BedSheetNum = 0;
  bool bar = true;    // the end of the level is still to come
  RoomStepFlags roomSteps;

  void ToysBasketIn();
  void ToysBasketOut();
  void TrashBasketIn();
  void TrashBasketOut();
  void ButtonsIn();
  void CleanButton(int num);
  void ClothIn();
  void WebBroomIn();
  void WaterCleanerIn();
  void VaccumeCleanerIn();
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
  void resetSteps() override;
  void pollSteps() override;
  void onNext() override;

 private:
  struct Basket {
    std::string_view name;       // "ToysBasket"
    std::string_view itemPrefix; // "CarpetItem": items 1 to 11
    float y;                     // the basket moves along this line
    float inX, outX;
  };
  static const Basket kToys, kTrash;

  void basketIn(const Basket& basket, eng::Ref<eng::Object> collider);
  eng::Sequence sendBasketAway(const Basket& basket, eng::Ref<eng::Object> collider, const char* next);
  void toolIn(eng::Ref<eng::Object> tool, std::string_view caller);
  eng::Object* offeredButton(std::string_view caller);
  void setSpriteResource(std::string_view objectName, std::string resource, std::string_view caller);
};

}  // namespace game
