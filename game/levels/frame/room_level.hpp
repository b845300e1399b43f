#pragma once
// The room tidy-up that the bedroom and the kitchen share: the toys into
// their basket, the rubbish into its basket, then the four room tools offered
// one button at a time from the "LeftSideButton" panel, each sliding in,
// cleaning its spots (polled to completion) and leaving. A room level's
// steps name what comes in and what follows each of these; its values say
// where things go and how they move.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.hpp"
#include "game/levels/frame/level_controller.hpp"
#include "game/levels/frame/room_steps.hpp"

namespace game {

// A basket's motion. Its step names it (the first thing that comes in) and
// its items (those of a family the room holds).
struct RoomBasket {
  eng::Vec3 in{}, out{};  // where it stands to take items, where it leaves to
  eng::tween::Ease outEase = eng::tween::Ease::OutQuad;
  std::optional<float> panBefore{};  // the camera's x before the basket comes in
  std::optional<float> panAfter{};   // ... and after it has left
};

struct RoomValues {
  RoomBasket toys{}, trash{};
  std::string_view camera{};                   // the object carrying the camera, when the room pans
  float panelInX = 0, panelOutX = 0;           // the tool buttons' panel
  float toolX = 0;                             // where a tool stands to be used
  std::array<eng::tween::Ease, 4> toolEase{};  // cloth, web broom, water cleaner, vacuum
  RoomExit exit{};
};

class RoomLevel : public LevelController {
 public:
  eng::Ref<eng::Object> DustCleaner, WebCleaner, WaterCleaner, VaccumeCleaner;
  eng::Ref<eng::Object> ToysBasketCollider, TrashBasketCollider;
  std::vector<eng::Ref<eng::Object>> Buttons;  // the tool buttons, offered in this order
  int ButtonNum = 0;                           // the tool button offered next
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

  static constexpr int kLastItem = 11;  // CarpetItem1..11 and Trash1..11; any may be missing

 protected:
  virtual const RoomValues& room() const = 0;
  virtual void giveToolDrag(eng::Object& tool) = 0;  // the level's drag kind

  void resetSteps() override;
  void pollSteps() override;

 private:
  void basketIn(std::string_view op, const RoomBasket& basket, const eng::Ref<eng::Object>& collider);
  eng::Sequence sendBasketAway(const LevelStep& step, const RoomBasket& basket, eng::Ref<eng::Object> collider);
  void panCamera(float x, std::function<void()> then);
  void toolIn(int tool);
};


// The room's rows for a room level type's describe().
template <class T>
void describeRoomLevel(eng::TypeBuilder<T>& t) {
  describeLevel(t);
  t.field("DustCleaner", &T::DustCleaner)
      .field("WebCleaner", &T::WebCleaner)
      .field("WaterCleaner", &T::WaterCleaner)
      .field("VaccumeCleaner", &T::VaccumeCleaner)
      .field("ToysBasketCollider", &T::ToysBasketCollider)
      .field("TrashBasketCollider", &T::TrashBasketCollider)
      .field("Buttons", &T::Buttons)
      .field("ButtonNum", &T::ButtonNum)
      .op("ToysBasketIn", &T::ToysBasketIn)
      .op("ToysBasketOut", &T::ToysBasketOut)
      .op("TrashBasketIn", &T::TrashBasketIn)
      .op("TrashBasketOut", &T::TrashBasketOut)
      .op("ButtonsIn", &T::ButtonsIn)
      .op("CleanButton", &T::CleanButton)
      .op("ClothIn", &T::ClothIn)
      .op("WebBroomIn", &T::WebBroomIn)
      .op("WaterCleanerIn", &T::WaterCleanerIn)
      .op("VaccumeCleanerIn", &T::VaccumeCleanerIn);
}

}  // namespace game
