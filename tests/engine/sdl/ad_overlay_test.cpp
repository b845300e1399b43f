// The simulated network's ads on the desktop: a marked banner where it was
// placed on its colour, a full-screen card that holds the game until its
// close control is pressed, and the mediation debugger closed by a click.
#include <gtest/gtest.h>

#include "engine/ads/simulated_network.hpp"
#include "engine/backends/common/ad_layout.hpp"
#include "engine/backends/sdl/frame_painter.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ads::BannerPosition;
using sdl_test::Rgb;

// Drives a simulated ad network and checks what the painter's overlay draws and which presses it
// takes. The fixture hands the network to the world, the painter draws that world into a raster,
// and single pixels are compared with expected colours. Banners and interstitials are pumped
// between asking and checking, while the debugger opens and closes without a pump. The backdrop
// colour is what a pixel shows once a banner is hidden.
const Rgb kBackdrop{40, 34, 52};

class AdOverlayTest : public sdl_test::WorldTest {
 protected:
  AdOverlayTest() : window(sdl_test::testWindow(480, 320)) {
    world.setAds(&network);
    eng::ads::InterstitialHandlers handlers;
    handlers.clicked = [this](auto&, auto&) { ++clicks; };
    handlers.hidden = [this](auto&, auto&) { ++hidden; };
    network.addInterstitialHandlers(handlers);
    network.initialize();
    pump();
  }
  // The time given to the network is this counter, one further at each call, so the tests wait on
  // no real clock.
  void pump() { network.pump(now += 1); }
  void showInterstitial() {
    network.loadInterstitial("inter");
    pump();
    network.showInterstitial("inter", "level end", "");
    pump();
    ASSERT_TRUE(network.showingAd());
  }
  eng::sdl::Raster draw() { return sdl_test::drawFrame(world, painter, window); }
  // A logical point's pixel: the window is as big as the logical screen / 5.
  Rgb at(const eng::sdl::Raster& frame, Vec2 logical) {
    return sdl_test::pixelAt(frame, window.view(world.camera().screen).logicalToOutput(logical));
  }
  bool press(Vec2 logical) { return painter.overlay().press(world, logical); }

  eng::ads::SimulatedNetwork network;
  double now = 0;
  int clicks = 0, hidden = 0;
  sdl_test::ScratchFolder art;
  eng::sdl::SdlWindow window;
  // Built from the window's renderer and the folder's path, so it must stay declared after both:
  // members are made in this order and destroyed in reverse.
  eng::sdl::FramePainter painter{window.renderer(), art.path(), world.log()};
};

TEST_F(AdOverlayTest, ABannerSitsWhereItWasPlacedOnItsColour) {
  Vec2 screen = world.camera().screen;
  for (BannerPosition position : {BannerPosition::TopLeft, BannerPosition::BottomCenter, BannerPosition::CenterRight}) {
    std::string unit = "banner-" + std::string(eng::ads::bannerPositionName(position));
    network.createBanner(unit, position);
    network.setBannerBackgroundColor(unit, {0.1f, 0.6f, 0.3f, 1});
    network.showBanner(unit);
    pump();
    Rect r = eng::bannerRect(position, {0, 0, screen.x, screen.y});
    auto frame = draw();
    // The colour's shares become bytes: 0.1, 0.6 and 0.3 of 255 are 25.5, 153 and 76.5, expected
    // here as 26, 153 and 77.
    EXPECT_TRUE(sdl_test::near(at(frame, {r.x + r.w * 0.05f, r.y + r.h / 2}), {26, 153, 77}))
        << bannerPositionName(position);
    network.hideBanner(unit);
    pump();
    EXPECT_EQ(at(draw(), {r.x + r.w * 0.05f, r.y + r.h / 2}), kBackdrop) << "hidden";
  }
}

TEST_F(AdOverlayTest, BannerSizesAndPlacesFollowTheScreen) {
  Vec2 screen{1500, 1000};
  // For a 640 by 100 banner, centring gives x = (1500 - 640) / 2 = 430 and y = (1000 - 100) / 2 =
  // 450; the right and bottom edges give 1500 - 640 = 860 and 1000 - 100 = 900.
  struct {
    BannerPosition position;
    Rect rect;
  } cases[] = {
      {BannerPosition::TopLeft, {0, 0, 640, 100}},
      {BannerPosition::BottomCenter, {430, 900, 640, 100}},
      {BannerPosition::Centered, {430, 450, 640, 100}},
      {BannerPosition::BottomRight, {860, 900, 640, 100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng::bannerRect(c.position, {0, 0, screen.x, screen.y}), c.rect) << int(c.position);
}

TEST_F(AdOverlayTest, AnInterstitialCoversTheGameUntilItsCloseControl) {
  EXPECT_FALSE(painter.overlay().covers(world));
  showInterstitial();
  EXPECT_TRUE(painter.overlay().covers(world));
  eng::AdCardLayout layout = eng::adCardLayout(world.camera().screen);
  auto frame = draw();
  EXPECT_TRUE(sdl_test::near(at(frame, {layout.card.x + 8, layout.card.y + layout.card.h * 0.5f}), {250, 247, 237}));
  // Dimming leaves a little over a quarter of the backdrop: 40, 34, 52 comes down to about 11, 10,
  // 15.
  EXPECT_TRUE(sdl_test::near(at(frame, {5, 5}), {11, 10, 15}, 8)) << "the game is dimmed";

  EXPECT_TRUE(press({layout.card.x + layout.card.w / 2, layout.card.y + layout.card.h / 2}));
  EXPECT_TRUE(press({2, 2})) << "outside the card it is still the ad's";
  pump();
  // Both presses were taken, but only the one on the card counts as a click, and neither ends the
  // ad.
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(network.showingAd());

  EXPECT_TRUE(press({layout.close.x + layout.close.w / 2, layout.close.y + layout.close.h / 2}));
  pump();
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(painter.overlay().covers(world));
  EXPECT_FALSE(press({750, 500})) << "with the ad gone, presses are the game's again";
}

TEST_F(AdOverlayTest, TheDebuggerListsUnitsAndAnyClickClosesIt) {
  network.loadInterstitial("inter");
  pump();
  network.showMediationDebugger();
  EXPECT_TRUE(painter.overlay().covers(world));
  auto open = draw();
  EXPECT_GT(sdl_test::distinctColours(open), 4u);
  EXPECT_TRUE(press({100, 900}));
  EXPECT_FALSE(network.isDebuggerOpen());
  EXPECT_FALSE(painter.overlay().covers(world));
}

// Uses a world of its own because the fixture's constructor attaches a network. A single colour in
// the frame shows that the overlay added nothing.
TEST(AdOverlayWithoutAds, DrawsAndTakesNothing) {
  eng::World world;
  sdl_test::ScratchFolder art;
  eng::sdl::SdlWindow window(sdl_test::testWindow(480, 320));
  eng::sdl::FramePainter painter(window.renderer(), art.path(), world.log());
  EXPECT_FALSE(painter.overlay().covers(world));
  EXPECT_FALSE(painter.overlay().press(world, {750, 500}));
  EXPECT_EQ(sdl_test::distinctColours(sdl_test::drawFrame(world, painter, window)), 1u);
}

}  // namespace
