#include "level_fixture.hpp"

#include <unistd.h>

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
  static const ContactPair table[] = {
      {.own = "SpongeCollider", .otherTag = "TestDirt", .form = Form::Count, .step = 0.5f, .count = 3, .next = "ToolOut"},
      {.own = "TestBasketCollider",
       .otherTag = "TestItem",
       .form = Form::Basket,
       .basket = {"TestItem", 0, 2, "BasketOut", " Basket and Item Colliding "}},
  };
  return table;
}

LevelFixture::LevelFixture()
    : settingsFile_(std::filesystem::temp_directory_path() /
                    ("frame-test-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")),
      store_((std::filesystem::remove(settingsFile_), settingsFile_)) {
  eng::registerEngineTypes();
  registerGameTypes();
  eng::Registry::global().add<TestLevel>("TestLevel");
  eng::Registry::global().add<TestRules>("TestRules");
  GameManager::resetForNewRun();
  world.setPrefs(&store_);
  world.scenes().set({"splash", "mainmenu", "loading", "selection", "testlevel"});
  world.setSceneSource(eng::assets::sceneFolder(FRAME_TEST_SCENES));
  world.log().addErrorSink([](std::string_view line) { ADD_FAILURE() << line; });
  EXPECT_TRUE(world.loadSceneNow("testlevel"));
}

LevelFixture::~LevelFixture() { std::filesystem::remove(settingsFile_); }

void LevelFixture::frames(int n) {
  for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
}

void LevelFixture::press(eng::Vec3 at) {
  world.input().press(world.camera().worldToScreen(at));
  frames(1);
}

void LevelFixture::dragTo(eng::Vec3 at, int steps) {
  eng::Vec3 from = world.camera().screenToWorld(world.input().pointer());
  for (int i = 1; i <= steps; ++i) {
    float k = float(i) / float(steps);
    world.input().move(world.camera().worldToScreen(from + (at - from) * k));
    frames(1);
  }
}

void LevelFixture::release() {
  world.input().release(world.input().pointer());
  frames(1);
}

eng::Object& LevelFixture::object(std::string_view name) {
  eng::Object* o = world.findAny(name);
  if (!o) throw std::runtime_error("no object " + std::string(name));
  return *o;
}

float LevelFixture::alpha(std::string_view name) { return object(name).get<eng::Sprite>()->color.a; }

}  // namespace game::testing
