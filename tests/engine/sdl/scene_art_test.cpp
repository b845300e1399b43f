// A scene's art made before its first frame and let go once the scene is
// left: scenes are read from small scene files, drawn through the painter,
// and the art cache's counters tell what each first frame had to make.
#include <gtest/gtest.h>

#include "engine/assets/scene_file.hpp"
#include "engine/backends/sdl/scene_art.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::sdl::SceneArt;

// An object with a sprite, for a scene file.
std::string spriteJson(const std::string& name, const std::string& resource, const std::string& extra = "") {
  return R"({ "name": ")" + name + R"(", "components": [ { "type": "Sprite", "resource": ")" + resource +
         R"(", "size": [2, 1] } ])" + extra + " }";
}

std::string sceneJson(const std::vector<std::string>& objects) {
  std::string list;
  for (const std::string& o : objects) list += (list.empty() ? "" : ", ") + o;
  return R"({ "objects": [ )" + list + " ] }";
}

class SceneArtTest : public sdl_test::WorldTest {
 protected:
  SceneArtTest()
      : window(sdl_test::testWindow(480, 320)),
        painter(window.renderer(), assets.path() / "sprites", world.log()),
        sceneArt(painter.art(), [this](const std::string& scene) {
          return eng::assets::readSceneSprites(assets.path() / "scenes" / (scene + ".json"), world.log());
        }) {
    for (const char* art : {"Room", "Hud", "Tool", "Floor"})
      assets.write(std::string("sprites/T/") + art + ".svg", sdl_test::rectSvg(100, 50, "#336699"));
    world.setSceneSource(eng::assets::sceneFolder(assets.path() / "scenes"));
  }

  void enter(const std::string& scene) {
    ASSERT_TRUE(world.loadSceneNow(scene));
    draw();
  }
  void draw() {
    sceneArt.beforeDraw(world);
    sdl_test::drawFrame(world, painter, window);
    sceneArt.afterDraw();
  }
  void prepare(const std::string& scene) {
    eng::Camera& camera = world.camera();
    sceneArt.prepare(scene, world, window.view(eng::logicalSizeFor(camera.aspect, camera.screen.y)));
  }
  int firstFrameRasterised() const { return sceneArt.entries().back().rasterisedInFirstFrame; }

  sdl_test::ScratchFolder assets;
  eng::sdl::SdlWindow window;
  eng::sdl::FramePainter painter;
  SceneArt sceneArt;
};

// The room's tool starts inactive under a parent that doubles it, and the
// floor is tiled: both are made ahead at the size they are drawn at.
TEST_F(SceneArtTest, APreparedScenesFirstFrameFindsAllItsArtReady) {
  assets.write("scenes/menu.json", sceneJson({spriteJson("Menu", "T/Hud")}));
  assets.write("scenes/room.json",
               sceneJson({spriteJson("Room", "T/Room"),
                          R"({ "name": "Rack", "scale": [2, 2], "children": [ )" +
                              spriteJson("Tool", "T/Tool", R"(, "active": false)") + " ] }",
                          R"({ "name": "Floor", "components": [ { "type": "Sprite", "resource": "T/Floor",
                               "size": [6, 1], "tiled": true } ] })"}));
  enter("menu");
  prepare("room");
  enter("room");
  EXPECT_EQ(firstFrameRasterised(), 0);
  int made = painter.art().rasterisations();
  world.findAny("Tool")->setActive(true);
  draw();
  EXPECT_EQ(painter.art().rasterisations(), made) << "the inactive tool was made ahead at its drawn size";
  EXPECT_EQ(world.log().errorCount(), 0);
}

TEST_F(SceneArtTest, AnUnpreparedSceneMakesItsArtInItsFirstFrame) {
  assets.write("scenes/menu.json", sceneJson({spriteJson("Menu", "T/Hud")}));
  assets.write("scenes/room.json", sceneJson({spriteJson("Room", "T/Room"), spriteJson("Floor", "T/Floor")}));
  enter("menu");
  enter("room");
  EXPECT_EQ(firstFrameRasterised(), 2);
}

// The room and the garage share the level frame's button; the menu and the
// garage share nothing.
TEST_F(SceneArtTest, LeavingASceneLetsGoOfItsOwnTexturesButNotOfArtTwoScenesDraw) {
  assets.write("scenes/room.json", sceneJson({spriteJson("Room", "T/Room"), spriteJson("Button", "T/Hud")}));
  assets.write("scenes/garage.json", sceneJson({spriteJson("Floor", "T/Floor"), spriteJson("Button", "T/Hud")}));
  assets.write("scenes/menu.json", sceneJson({spriteJson("Room", "T/Room")}));
  enter("room");
  EXPECT_EQ(painter.art().textureCount(), 2u);
  enter("garage");
  EXPECT_EQ(painter.art().textureCount(), 2u) << "the room's own picture went, the shared button stayed";
  EXPECT_EQ(firstFrameRasterised(), 1);
  size_t bytes = painter.art().textureBytes();
  enter("menu");
  EXPECT_EQ(painter.art().textureCount(), 2u) << "the garage's floor went; the button, drawn by two scenes, stays";
  EXPECT_EQ(painter.art().textureBytes(), bytes);
  EXPECT_EQ(firstFrameRasterised(), 1) << "the room's picture had gone, and is made again";
  EXPECT_EQ(sceneArt.summary(), "art rasterised in a scene's first frame: room 2, garage 1, menu 1");
}

// Art made ahead for a scene the player then does not open goes at the next change.
TEST_F(SceneArtTest, ArtMadeForASceneNotOpenedGoesAtTheNextChange) {
  assets.write("scenes/menu.json", sceneJson({spriteJson("Menu", "T/Hud")}));
  assets.write("scenes/room.json", sceneJson({spriteJson("Room", "T/Room")}));
  assets.write("scenes/garage.json", sceneJson({spriteJson("Floor", "T/Floor")}));
  enter("menu");
  prepare("room");
  painter.art().finishAhead();
  EXPECT_EQ(painter.art().textureCount(), 2u);
  prepare("garage");
  enter("garage");
  EXPECT_EQ(firstFrameRasterised(), 0);
  EXPECT_EQ(painter.art().textureCount(), 1u) << "only the garage's floor is left";
}

}  // namespace
