#include "game/levels/frame/room_level.hpp"

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag.hpp"
#include "game/interaction/numbered.hpp"

namespace game {

namespace {

constexpr float kCameraPanSeconds = 2, kCameraPanDelay = 0.75f;

// A basket step's basket and items: the first object it names, and the
// first family of which the room holds some.
std::string_view basketOf(const LevelStep& step) {
  const StepName* basket = firstOf(step, StepName::Kind::Object);
  return basket ? basket->text : std::string_view{};
}

template <class F>
void forEachItem(const eng::Component& caller, const LevelStep& step, F&& f) {
  if (const StepName* items = firstOf(step, StepName::Kind::SomeOf))
    forEachPresent(caller, items->text, items->first, items->last, std::forward<F>(f));
}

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

// The values and the steps live as long as the level type, so completions
// may keep `basket` and `step`.
void RoomLevel::basketIn(std::string_view op, const RoomBasket& basket, const eng::Ref<eng::Object>& collider) {
  const LevelStep* step = this->step(op);
  if (!step) return;
  auto bringIn = [this, step, &basket, collider] {
    eng::Object* b = need(basketOf(*step), "basket in");
    if (!b) return;
    tweens().move(b->id(), basket.in, 1).onComplete([this, step, collider] {
      if (eng::Object* c = collider.get()) c->setActive(true);
      forEachItem(*this, *step, [](eng::Object& item, int) { handOver<Drag>(item); });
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
eng::Sequence RoomLevel::sendBasketAway(const LevelStep& step, const RoomBasket& basket,
                                        eng::Ref<eng::Object> collider) {
  co_await eng::waitSeconds(1);
  eng::Object* b = need(basketOf(step), "basket out");
  if (!b) co_return;
  forEachItem(*this, step, [b](eng::Object& item, int) { item.setParent(b); });
  tweens().move(b->id(), basket.out, 1).via(basket.outEase).onComplete([this, s = &step, &basket, collider] {
    if (eng::Object* c = collider.get()) c->setActive(false);
    auto next = [this, s] { goOn(*s); };
    if (basket.panAfter)
      panCamera(*basket.panAfter, next);
    else
      next();
  });
}

void RoomLevel::ToysBasketIn() { basketIn("ToysBasketIn", room().toys, ToysBasketCollider); }
void RoomLevel::ToysBasketOut() {
  if (const LevelStep* s = step("ToysBasketOut")) startSequence(sendBasketAway(*s, room().toys, ToysBasketCollider));
}
void RoomLevel::TrashBasketIn() { basketIn("TrashBasketIn", room().trash, TrashBasketCollider); }
void RoomLevel::TrashBasketOut() {
  if (const LevelStep* s = step("TrashBasketOut")) startSequence(sendBasketAway(*s, room().trash, TrashBasketCollider));
}

// --- the four tools ---

// The panel offers the next tool's button; after the last button its row
// waits for, it goes, and the step that follows it comes.
void RoomLevel::ButtonsIn() {
  const LevelStep* step = this->step("ButtonsIn");
  if (!step) return;
  const StepName* panelName = firstOf(*step, StepName::Kind::Object);
  eng::Object* panel = panelName ? need(panelName->text, "ButtonsIn") : nullptr;
  if (!panel) return;
  if (ButtonNum >= step->done.last) {
    ButtonNum = 0;
    tweens().moveX(panel->id(), room().panelOutX, 1).via(eng::tween::Ease::InOutElastic).onComplete([this, step] {
      goOn(*step);
    });
    return;
  }
  tweens().moveX(panel->id(), room().panelInX, 1).onComplete([this] { offerButton(Buttons, ButtonNum, "ButtonsIn"); });
}

void RoomLevel::CleanButton(int num) {
  takeButton(Buttons, ButtonNum, "CleanButton");
  beginTapped("CleanButton", num);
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
