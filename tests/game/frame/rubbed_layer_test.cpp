// Rubbing inside a layer too large to leave: while the tool stays in contact
// and moves, each stretch of its path as long as the layer's smaller side
// counts as one more contact; a contact that begins, and holding still,
// count as they always do, and spots that are not marked count only begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "game/levels/frame/contact_rules.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class RubRules : public ContactRules {
 protected:
  std::span<const ContactPair> pairs() const override {
    using Form = ContactPair::Form;
    static const ContactPair table[] = {
        {.own = "Tip", .otherName = "Layer", .form = Form::Fade, .step = 0.1f, .log = " rubbed ", .rubbed = true},
        {.own = "Tip", .otherName = "Spot", .form = Form::Fade, .step = 0.1f, .log = " touched "},
    };
    return table;
  }
  LevelController* level() override { return nullptr; }
};

class RubbedLayer : public PlayedWorld {
 protected:
  RubbedLayer() {
    world.create("soapsound").add<eng::AudioSource>();
    dirt("Layer", {0, 0, 0}, {4, 2});  // smaller side 2
    dirt("Spot", {0, 6, 0}, {0.9f, 0.9f});
    tip = &world.create("Tip");
    tip->setPosition({0, -20, 0});
    tip->add<eng::BoxCollider>()->size = {0.5f, 0.5f};
    tip->add<RubRules>();
    world.log().addSink([this](std::string_view line) { heard.emplace_back(line); });
    frames(2);
  }

  void dirt(const char* name, eng::Vec3 at, eng::Vec2 size) {
    eng::Object& o = world.create(name);
    o.setPosition(at);
    auto* sprite = o.add<eng::Sprite>();
    sprite->color = {1, 1, 1, 1};
    o.add<eng::BoxCollider>()->size = size;
  }

  // Moves the tip as a hand rubs: slowing to turn at each end.
  void moveTo(eng::Vec3 to, int framesTaken) {
    eng::Vec3 from = tip->position();
    for (int i = 1; i <= framesTaken; ++i) {
      float k = (1 - std::cos(3.14159265f * float(i) / float(framesTaken))) / 2;
      tip->setPosition(from + (to - from) * k);
      frames(1);
    }
  }

  int count(std::string_view line) const { return int(std::count(heard.begin(), heard.end(), line)); }

  eng::Object* tip = nullptr;
  std::vector<std::string> heard;
};

TEST_F(RubbedLayer, HoldingStillInsideCountsOnlyTheContactThatBegan) {
  tip->setPosition({0.3f, 0.2f, 0});
  frames(120);
  EXPECT_EQ(count(" rubbed "), 1);
  EXPECT_FLOAT_EQ(alpha("Layer"), 0.9f);
}

TEST_F(RubbedLayer, EachStretchAsLongAsTheSmallerSideCountsOneMoreContact) {
  struct Case {
    float rub;     // each way across the middle
    int passes;    // one way each
    int contacts;  // the one that began, and one per 2 units of path
  };
  for (const Case& c : {Case{0.8f, 10, 1 + 8}, Case{0.5f, 8, 1 + 4}, Case{1.2f, 5, 1 + 6}}) {
    SCOPED_TRACE(c.rub);
    heard.clear();
    object("Layer").get<eng::Sprite>()->color.a = 1;
    tip->setPosition({-c.rub, 0, 0});
    frames(1);
    for (int p = 0; p < c.passes; ++p) moveTo({p % 2 == 0 ? c.rub : -c.rub, 0, 0}, 12);
    // Path in the layer: the first pass from the edge of the rub, then whole passes.
    EXPECT_EQ(count(" rubbed "), c.contacts);
    tip->setPosition({0, -20, 0});
    frames(2);
  }
}

TEST_F(RubbedLayer, AStrokeOverASmallSpotCountsOnceAndARubAcrossItsMiddleOncePerPass) {
  tip->setPosition({-3, 6, 0});
  frames(1);
  moveTo({3, 6, 0}, 20);
  EXPECT_EQ(count(" touched "), 1);
  for (int p = 0; p < 6; ++p) moveTo({p % 2 == 0 ? -0.8f : 0.8f, 6, 0}, 8);
  EXPECT_EQ(count(" touched "), 1 + 6);
  EXPECT_EQ(count(" rubbed "), 0);
}

TEST_F(RubbedLayer, ARubThatFinishesTheLayerStopsCountingIt) {
  object("Layer").get<eng::Sprite>()->color.a = 0.15f;
  tip->setPosition({-0.8f, 0, 0});
  frames(1);
  for (int p = 0; p < 20; ++p) moveTo({p % 2 == 0 ? 0.8f : -0.8f, 0, 0}, 12);
  // 0.15: the contact that began, one stretch to below 0, one to find it done.
  EXPECT_EQ(count(" rubbed "), 3);
  EXPECT_FALSE(object("Layer").get<eng::BoxCollider>()->enabled());
}

}  // namespace
}  // namespace game::testing
