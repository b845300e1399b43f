// A picture that shows a step's progress: it goes as the layer it follows
// moves, only once the layer has been where it starts, and never comes back.
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"
#include "game/levels/frame/cleaning_look.hpp"
#include "tests/game/support/played_world.hpp"

namespace game::testing {
namespace {

class Look : public PlayedWorld {
 protected:
  Look() {
    layer = &world.create("Layer");
    layer->add<eng::Sprite>()->color = eng::Color::white(0);
    dirt = &world.create("Dirt");
    dirt->add<eng::Sprite>()->color = eng::Color::white(1);
    look = dirt->add<CleaningLook>();
    look->layer = eng::Ref<eng::Object>(layer);
  }
  void layerAt(float a) {
    setOpacity(*layer, a);
    frames(1);
  }
  eng::Object* layer = nullptr;
  eng::Object* dirt = nullptr;
  CleaningLook* look = nullptr;
};

TEST_F(Look, FadesAsTheFoamBuildsAndStaysGoneWhenItIsRinsedOff) {
  look->from = 0;
  look->to = 1;
  frames(1);
  for (float a : {0.25f, 0.5f}) layerAt(a);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 0.5f);
  layerAt(1.1f);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 0.0f);
  layerAt(0.2f);  // the shower washes the foam away: the dirt does not return
  EXPECT_FLOAT_EQ(alpha("Dirt"), 0.0f);
}

TEST_F(Look, FollowsALayerOnItsWayDownOnlyOnceItHasBeenUp) {
  look->from = 1;
  look->to = 0;
  frames(1);
  layerAt(0.0f);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 1.0f) << "the layer has not been laid yet";
  layerAt(1.0f);
  layerAt(0.75f);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 0.75f);
  layerAt(0.9f);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 0.75f) << "it never comes back";
  layerAt(-0.1f);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 0.0f);
}

TEST_F(Look, AShrinkingPictureKeepsItsOpacityForTheRules) {
  look->from = 1;
  look->to = 0;
  look->fades = false;
  look->shrinks = true;
  layerAt(1.0f);
  layerAt(0.4f);
  EXPECT_FLOAT_EQ(alpha("Dirt"), 1.0f);
  EXPECT_FLOAT_EQ(dirt->localScale().x, 0.4f);
  layerAt(-0.2f);
  EXPECT_FLOAT_EQ(dirt->localScale().y, 0.0f);
}

}  // namespace
}  // namespace game::testing
