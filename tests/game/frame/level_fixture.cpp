/*
 * Plays a tiny level from timed tool moves and a contact table: the tool slides in and becomes
 * draggable, and the third counted spot leads to ToolOut, whose slide away ends by calling
 * NextCome. Basket contacts reach the level's tally through the rules object's own BasketOut. Both
 * types are registered before the scene that uses them is loaded.
 */
#include "level_fixture.hpp"

#include "engine/tween/tweener.hpp"
#include "game/interaction/attention_effects.hpp"

namespace game::testing {

using eng::tween::Ease;

void TestLevel::describe(eng::TypeBuilder<TestLevel>& t) {
  describeLevel(t);
  t.op("ToolIn", &TestLevel::ToolIn).op("ToolOut", &TestLevel::ToolOut).op("BasketOut", &TestLevel::BasketOut);
}

void TestLevel::ToolIn() {
  eng::Object* tool = need("Sponge", "ToolIn");
  if (!tool) return;
  eng::Ref<eng::Object> ref(tool);
  // The tween ends a second later, when the tool may be gone, so the callback keeps a Ref and
  // checks it instead of a bare pointer.
  world().tweens().moveX(tool->id(), 0, 1).via(Ease::InOutElastic).onComplete([ref] {
    eng::Object* t = ref.get();
    if (!t) return;
    t->add<Drag>();
    t->add<ButtonEffect>();
    t->get<eng::BoxCollider>()->setEnabled(true);
    t->child("SpongeCollider")->get<eng::BoxCollider>()->setEnabled(true);
  });
}

void TestLevel::ToolOut() {
  ++toolOuts;
  eng::Object* tool = need("Sponge", "ToolOut");
  if (!tool) return;
  tool->remove<ButtonEffect>();
  eng::Ref<TestLevel> self(this);
  world().tweens().moveX(tool->id(), -12, 1).onComplete([self] {
    if (auto* s = self.get()) s->NextCome();
  });
}

void TestRules::BasketOut() {
  if (auto* l = dynamic_cast<TestLevel*>(level())) l->BasketOut();
}

std::span<const ContactPair> TestRules::pairs() const {
  using Form = ContactPair::Form;
  // Static because the returned span points into the table and is read after this call ends.
  static const ContactPair table[] = {
      {.own = "SpongeCollider",
       .otherTag = "TestDirt",
       .form = Form::Count,
       .step = 0.5f,
       .count = 3,
       .next = "ToolOut"},
      {.own = "TestBasketCollider",
       .otherTag = "TestItem",
       .form = Form::Basket,
       .basket = {"TestItem", 0, 2, "BasketOut", " Basket and Item Colliding "}},
  };
  return table;
}

LevelFixture::LevelFixture() {
  eng::Registry::global().add<TestLevel>("TestLevel");
  eng::Registry::global().add<TestRules>("TestRules");
  world.scenes().set({"splash", "mainmenu", "loading", "selection", "testlevel"});
  world.setSceneSource(eng::assets::sceneFolder(FRAME_TEST_SCENES));
  EXPECT_TRUE(world.loadSceneNow("testlevel"));
}

}  // namespace game::testing
