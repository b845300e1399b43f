// A desktop window wider than the play view: the backdrops fill it sideways
// as far as 20:9, and black bars take only what lies beyond that; what plays
// stays in the play view, cut at its sides; what is pinned to a corner is
// drawn in the window's corner.
#include <gtest/gtest.h>

#include "engine/core/sprite.hpp"
#include "engine/backends/sdl/screenshot.hpp"
#include "engine/ui/corner_pin.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::Vec2;
using eng::Vec3;
using sdl_test::pixelAt;
using sdl_test::Rgb;

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

// 800 x 360 is 20:9: the play view is 540 x 360 from x = 130, 36 pixels a unit.
class WideView : public sdl_test::WorldTest {
 protected:
  explicit WideView(int width = 800, int height = 360) : window(sdl_test::testWindow(width, height)) {
    art.write("T/Red.svg", sdl_test::rectSvg(100, 100, "#ff0000"));
    art.write("T/Blue.svg", sdl_test::rectSvg(100, 100, "#0000ff"));
    art.write("T/White.svg", sdl_test::rectSvg(100, 100, "#ffffff"));
    spriteObject("Room", "T/Red", {0, 0, 0}, 0, {22.4f, 10}).get<eng::Sprite>()->beyondPlayView = true;
  }
  // As the window's loop does: the camera hears what the window shows, a
  // frame runs, and it is drawn.
  eng::sdl::Raster draw() {
    eng::Camera& camera = world.camera();
    camera.screen = eng::logicalSizeFor(camera.aspect, camera.screen.y);
    eng::ViewMapping view = window.view(camera.screen);
    view.widest = eng::kWidestShown;
    eng::showOnCamera(camera, view);
    world.frame(1.0 / 60);
    painter.draw(world, view);
    return eng::sdl::readPixels(window.renderer(), {0, 0, view.output.x, view.output.y});
  }

  sdl_test::ScratchFolder art;
  eng::sdl::SdlWindow window;
  eng::sdl::FramePainter painter{window.renderer(), art.path(), world.log()};
};

TEST_F(WideView, TheBackdropFillsTheWindowAndWhatPlaysIsCutAtThePlayViewsSide) {
  spriteObject("Toy", "T/Blue", {7.5f, 0, 0}, 5, {2, 2});  // half in the play view, half past its right side
  auto frame = draw();
  for (int y : {5, 180, 355}) {
    EXPECT_EQ(pixelAt(frame, {2, float(y)}), kRed) << "the left edge, row " << y;
    EXPECT_EQ(pixelAt(frame, {797, float(y)}), kRed) << "the right edge, row " << y;
  }
  EXPECT_EQ(pixelAt(frame, {660, 180}), kBlue) << "the toy, inside the play view";
  EXPECT_EQ(pixelAt(frame, {680, 180}), kRed) << "the toy's other half is not drawn past the play view";
}

TEST_F(WideView, APinnedButtonIsDrawnInTheWindowsCorner) {
  eng::Object& button = spriteObject("Sound", "T/White", {6.8f, 4.4f, 0}, 60, {0.9f, 0.9f});
  button.add<eng::CornerPin>();
  auto frame = draw();
  EXPECT_NEAR(button.position().x, 6.8f + 130.0f / 36, 1e-3f);
  EXPECT_EQ(pixelAt(frame, {775, 22}), kWhite) << "out in the window's top right corner";
  EXPECT_EQ(pixelAt(frame, {130 + (6.8f + 7.5f) * 36, 22}), kRed) << "no longer where the play view's corner is";
}

class WiderThan20By9 : public WideView {
 protected:
  WiderThan20By9() : WideView(1000, 360) {}
};

TEST_F(WiderThan20By9, BarsTakeWhatLiesBeyond20By9) {
  auto frame = draw();
  EXPECT_EQ(pixelAt(frame, {50, 180}), kBlack);
  EXPECT_EQ(pixelAt(frame, {950, 180}), kBlack);
  EXPECT_EQ(pixelAt(frame, {104, 180}), kRed) << "20:9 is 800 pixels wide, from x = 100";
  EXPECT_EQ(pixelAt(frame, {895, 180}), kRed);
}

}  // namespace
