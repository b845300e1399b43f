/*
 * Gives ContactRules the bedroom's table of contacts and the level controller they act on. The
 * base picks a row by this object's name and the other object's tag, then fades a spot or collects
 * an item. When a basket is full it calls ToysBasketOut or TrashBasketOut by name, and these pass
 * the call to scene1.
 */
#include "game/levels/bedroom/scene1_collider.hpp"

#include "engine/core/world.hpp"
#include "game/levels/bedroom/scene1.hpp"

namespace game {

using Form = ContactPair::Form;

std::span<const ContactPair> Scene1Collider::pairs() const {
  // Static, so the returned span stays valid and the table isn't built anew at each contact. The
  // dust row's perSecond makes it go on fading while touched; a row with perSecond 0 fades by its
  // step on entry only. At step 0.3 an opacity of 1 is used up by the fourth entry.
  static const ContactPair table[] = {
      {.own = "ToysBasketCollider",
       .otherTag = "BedRoomToys",
       .form = Form::Basket,
       .basket = {.itemTag = "BedRoomToys",
                  .count = scene1::kItemsPerBasket,
                  .outOperation = "ToysBasketOut",
                  .log = " Basket and Toys Colliding "}},
      {.own = "TrashBasketCollider",
       .otherTag = "BedRoomTrash",
       .form = Form::Basket,
       .basket = {.itemTag = "BedRoomTrash",
                  .dropOffsetY = -0.75f,
                  .count = scene1::kItemsPerBasket,
                  .outOperation = "TrashBasketOut",
                  .log = " Basket and Trash Colliding "}},
      {.own = "DustCleanerCollider", .otherTag = "BedRoomBedDust", .form = Form::Fade, .step = 0.3f, .perSecond = 0.5f},
      {.own = "WebCleanerCollider",
       .otherTag = "BedRoomWeb",
       .form = Form::Fade,
       .step = 0.1f,
       .log = " Web Cleaner and Bed Web Colliding "},
      {.own = "WaterCleanerCollider", .otherTag = "BedRoomWater", .form = Form::Fade, .step = 0.1f},
      {.own = "VaccumeCleanerCollider",
       .otherTag = "BedRoomFloorDust",
       .form = Form::Fade,
       .step = 0.1f,
       .log = " Vaccume Cleaner and Bed Room FLoor Dust  Colliding "},
  };
  return table;
}

void Scene1Collider::describe(eng::TypeBuilder<Scene1Collider>& t) {
  // These names must stay equal to the outOperation strings in the table, since the base calls the
  // operations by that text.
  t.op("ToysBasketOut", &Scene1Collider::ToysBasketOut)
      .op("TrashBasketOut", &Scene1Collider::TrashBasketOut)
      .needs({"scene1"})
      .needsShared({"soapsound", "Arrow"})
      .needsExactly(scene1::kItemsPerBasket, "BedRoomToys")
      .needsExactly(scene1::kItemsPerBasket, "BedRoomTrash")
      .needsTag("BedRoomBedDust")
      .needsTag("BedRoomWeb")
      .needsTag("BedRoomWater")
      .needsTag("BedRoomFloorDust");
}

// Looked up at each call, not kept. When it is null, a basket contact does nothing.
LevelController* Scene1Collider::level() { return levelNamed(world(), "scene1", "Scene1Collider"); }

// The same object as level() finds, but as a scene1, whose basket operations are called below.
scene1* Scene1Collider::bedroom(std::string_view caller) { return levelNamed<scene1>(world(), "scene1", caller); }

void Scene1Collider::ToysBasketOut() {
  if (scene1* room = bedroom("Scene1Collider.ToysBasketOut")) room->ToysBasketOut();
}

void Scene1Collider::TrashBasketOut() {
  if (scene1* room = bedroom("Scene1Collider.TrashBasketOut")) room->TrashBasketOut();
}

}  // namespace game
