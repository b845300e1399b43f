/*
 * Carries the shared room tidy-up as a chain of timed operations, each started by the end of the
 * one before. A basket comes in, gets its items, and on leaving schedules the next basket or the
 * tool panel. The panel then offers one button at a time; the tap brings a tool in, and polling
 * the spots ends that tool's step and leads back to ButtonsIn(). ButtonNum is the shared state:
 * polling raises it, ButtonsIn() and CleanButton() read it. Positions, delays and easings come
 * from room().
 */
#include "game/levels/frame/room_level.hpp"

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"

namespace game {

namespace {
constexpr float kCameraPanSeconds = 2, kCameraPanDelay = 0.75f;
constexpr double kAfterBasket = 1;  // from a basket gone to what follows it
}  // namespace

void RoomLevel::resetSteps() {
  // Assigning {} sets all four step flags back to true, their default, so polling watches every
  // step from the first frame, whichever tool is out.
  ButtonNum = 0;
  roomSteps = {};
}

void RoomLevel::pollSteps() { pollRoomSteps(*this, roomSteps, ButtonNum, room().exit); }

void RoomLevel::panCamera(float x, std::function<void()> then) {
  eng::Object* camera = need(room().camera, "camera pan");
  // Without the camera object `then` is not run either, so whatever was to follow the pan does not
  // start. With it, `then` runs 2.75 seconds after the call.
  if (!camera) return;
  tweens().moveX(camera->id(), x, kCameraPanSeconds).delay(kCameraPanDelay).onComplete(std::move(then));
}

// --- toys and rubbish ---

// The values live as long as the level type, so completions may keep `basket`.
void RoomLevel::basketIn(const RoomBasket& basket, const eng::Ref<eng::Object>& collider) {
  auto bringIn = [this, &basket, collider] {
    eng::Object* b = need(basket.name, "basket in");
    if (!b) return;
    // The collider and the items' drag wait until the basket has arrived, so no item can be
    // carried to a basket still on its way. The collider is looked up again at that point.
    tweens().move(b->id(), basket.in, 1).onComplete([this, &basket, collider] {
      if (eng::Object* c = collider.get()) c->setActive(true);
      forEachPresent(*this, basket.itemPrefix, 1, kLastItem, [](eng::Object& item, int) { handOver<Drag>(item); });
    });
  };
  if (basket.panBefore)
    panCamera(*basket.panBefore, bringIn);
  else
    bringIn();
}

// Every item goes with the basket, collected or not. They go aboard as the
// basket sets off, a second after the call: by then the last item has
// finished its drop, which is aimed in its own parent's space and would
// throw it out of a basket it already rode in.
eng::Sequence RoomLevel::sendBasketAway(const RoomBasket& basket, eng::Ref<eng::Object> collider,
                                        void (RoomLevel::*next)()) {
  // The coroutine outlives the call that started it, which is why `collider` is taken by value;
  // `basket` is a reference into the level's lasting values.
  co_await eng::waitSeconds(1);
  eng::Object* b = need(basket.name, "basket out");
  if (!b) co_return;
  forEachPresent(*this, basket.itemPrefix, 1, kLastItem, [b](eng::Object& item, int) { item.setParent(b); });
  // `next` starts 3 seconds after the call when there is no pan: 1 of waiting, 1 of moving and 1
  // of kAfterBasket. A pan adds its 2.75 seconds, making 5.75.
  tweens().move(b->id(), basket.out, 1).via(basket.outEase).onComplete([this, &basket, collider, next] {
    if (eng::Object* c = collider.get()) c->setActive(false);
    auto goOn = [this, next] { invoke(next, kAfterBasket); };
    if (basket.panAfter)
      panCamera(*basket.panAfter, goOn);
    else
      goOn();
  });
}

void RoomLevel::ToysBasketIn() { basketIn(room().toys, ToysBasketCollider); }
void RoomLevel::ToysBasketOut() {
  startSequence(sendBasketAway(room().toys, ToysBasketCollider, &RoomLevel::TrashBasketIn));
}
void RoomLevel::TrashBasketIn() { basketIn(room().trash, TrashBasketCollider); }
void RoomLevel::TrashBasketOut() {
  startSequence(sendBasketAway(room().trash, TrashBasketCollider, &RoomLevel::ButtonsIn));
}

// --- the four tools ---

void RoomLevel::ButtonsIn() {
  eng::Object* panel = need("LeftSideButton", "ButtonsIn");
  if (!panel) return;
  // Values 0 to 3 name a button still to be offered. The fourth finished step raises the number to
  // 4, so the panel leaves for good and roomDone() follows once it has gone.
  if (ButtonNum > 3) {
    ButtonNum = 0;
    tweens().moveX(panel->id(), room().panelOutX, 1).via(eng::tween::Ease::InOutElastic).onComplete([this] {
      roomDone();
    });
    return;
  }
  tweens().moveX(panel->id(), room().panelInX, 1).onComplete([this] { offerButton(Buttons, ButtonNum, "ButtonsIn"); });
}

void RoomLevel::CleanButton(int num) {
  // The button taken is the one on offer, while `num` picks the tool. `num` counts from 1, so 1
  // gives kToolIn[0], ClothIn; a number outside 1 to 4 brings no tool. ButtonNum is left alone
  // here, since it moves on only when the step is finished.
  takeButton(Buttons, ButtonNum, "CleanButton");
  static constexpr void (RoomLevel::*kToolIn[])() = {&RoomLevel::ClothIn, &RoomLevel::WebBroomIn,
                                                     &RoomLevel::WaterCleanerIn, &RoomLevel::VaccumeCleanerIn};
  if (num >= 1 && num <= 4) invoke(kToolIn[num - 1], room().toolCallDelay);
}

void RoomLevel::toolIn(int step) {
  // `step` counts from 0 and indexes this table, kRoomSteps and toolEase alike, so the three must
  // keep one order. It is not range checked; the callers pass 0 to 3.
  static constexpr eng::Ref<eng::Object> RoomLevel::*kTools[] = {&RoomLevel::DustCleaner, &RoomLevel::WebCleaner,
                                                                 &RoomLevel::WaterCleaner, &RoomLevel::VaccumeCleaner};
  eng::Ref<eng::Object> toolRef = this->*kTools[step];
  eng::Object* tool = fieldObject(toolRef, kRoomSteps[size_t(step)].tool, "tool in");
  if (!tool) return;
  tweens().moveX(tool->id(), room().toolX, 1).via(room().toolEase[size_t(step)]).onComplete([this, toolRef] {
    eng::Object* t = toolRef.get();
    if (!t) return;
    // The tool can be held and can touch spots only once it stands in place. The contact collider
    // sits on a child named after the tool object, so a tool named "DustCleaner" needs a child
    // "DustCleanerCollider".
    giveToolDrag(*t);
    switchCollider(*t, true);
    if (eng::Object* rules = t->child(BuiltName(t->name(), "Collider")))
      switchCollider(*rules, true);
    else
      world().log().error(type().name + ".tool in: \"" + t->name() + "\" has no child \"" + t->name() + "Collider\"");
    showSprite(*this, "Arrow21", 1, "tool in");
  });
}

void RoomLevel::ClothIn() { toolIn(0); }
void RoomLevel::WebBroomIn() { toolIn(1); }
void RoomLevel::WaterCleanerIn() { toolIn(2); }
void RoomLevel::VaccumeCleanerIn() { toolIn(3); }

}  // namespace game
