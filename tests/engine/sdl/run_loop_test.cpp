// The desktop loop end to end, in a window of SDL's offscreen driver: it
// runs frames in real time (at most 0.1 s each), stops the game's time and
// sound while the window is away or an ad covers the game, follows the
// camera's aspect, ends when the game quits, and saves a screenshot.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <cairo.h>

#include <functional>
#include <thread>

#include "engine/ads/simulated_network.hpp"
#include "engine/backends/common/ad_layout.hpp"
#include "engine/backends/sdl/sdl_app.hpp"
#include "engine/backends/sdl/sdl_platform.hpp"
#include "engine/ui/corner_pin.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using sdl_test::Rgb;
using sdl_test::Script;

// The event goes through SDL's own queue, so the loop meets it when it next reads events: one
// pushed during frame 2 first shows its effect in frame 3. The copy SDL queues is independent of
// this local.
void pushWindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = Uint8(id);
  SDL_PushEvent(&e);
}

// Each test fills the inherited world, adjusts the options and then blocks in run() until the loop
// ends. Checks on a frame in progress therefore go through a Script's step, and the rest read the
// world afterwards.
class RunLoop : public sdl_test::WorldTest {
 protected:
  RunLoop() {
    assets.write("sprites/T/Red.svg", sdl_test::rectSvg(100, 100, "#ff0000"));
    std::filesystem::create_directories(assets.path() / "sounds");
    options.assets = assets.path();
    options.window = sdl_test::testWindow(480, 320);
  }
  // The step may capture a test's locals by reference, because run() is called and returns while
  // they are still in scope.
  void script(std::function<void(eng::World&, int)> step) {
    world.create("Script").add<Script>()->step = std::move(step);
  }
  int run() { return eng::sdl::runSdl(world, options); }

  sdl_test::ScratchFolder assets;
  eng::sdl::RunOptions options;
};

TEST_F(RunLoop, SavesTheDrawnFrameOnceEnoughGameTimeHasPassed) {
  spriteObject("Box", "T/Red", {0, 0, 0}, 0, {4, 4});
  options.screenshot = assets.path() / "shot.png";
  // No step calls quit here, so the screenshot is also what ends the run. With frames of at most
  // 0.1 s, the first time at or past 0.3 stays under 0.4, and the bound of 0.45 leaves some slack.
  options.screenshotAfter = 0.3;
  ASSERT_EQ(run(), 0);
  EXPECT_GE(world.time().time, 0.3);
  EXPECT_LT(world.time().time, 0.45);
  cairo_surface_t* png = cairo_image_surface_create_from_png(options.screenshot->c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 480);
  EXPECT_EQ(cairo_image_surface_get_height(png), 320);
  // The stride counts bytes, so it is applied before the cast to 32-bit pixels. Row 160 is the
  // middle one. At 32 pixels a unit the 4-unit box covers columns 176 to 304, so column 240 is
  // inside it and column 10 shows the background.
  auto* row =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png) + 160 * cairo_image_surface_get_stride(png));
  EXPECT_EQ(sdl_test::rgbOf(row[240]), (Rgb{255, 0, 0}));
  EXPECT_EQ(sdl_test::rgbOf(row[10]), (Rgb{40, 34, 52}));
  cairo_surface_destroy(png);
}

// A window wider than the play view shows the backdrops past its sides,
// and so does the picture it saves; a recording keeps to the play view,
// since it is replayed headless, where the corner buttons stay put.
TEST_F(RunLoop, AWideWindowsScreenshotHoldsAllItShowsAndARecordingThePlayViewAlone) {
  // At 360 pixels high a unit is 36 pixels and the 3:2 play view is 540 wide. An 800-pixel window
  // leaves (800 - 540) / 2 = 130 pixels on each side, so the pinned object moves out by 130 / 36,
  // about 3.61 units. The backdrop's 22.4 units make 806 pixels, just enough to reach both edges.
  struct {
    const char* name;
    bool recording;
    int width;
    float pinnedX;
  } cases[] = {{"played", false, 800, 6.8f + 130.0f / 36}, {"recorded", true, 540, 6.8f}};
  for (const auto& c : cases) {
    // A world of its own for each case, so that the object moved by the first run is not carried
    // into the second.
    eng::World w;
    eng::Object& room = w.create("Room");
    auto* backdrop = room.add<eng::Sprite>();
    backdrop->resource = "T/Red";
    backdrop->size = {22.4f, 10};
    backdrop->beyondPlayView = true;
    eng::Object& pinned = w.create("Sound");
    pinned.setPosition({6.8f, 4.4f, 0});
    pinned.add<eng::CornerPin>();
    options.window = sdl_test::testWindow(800, 360);
    options.screenshot = assets.path() / (std::string(c.name) + ".png");
    options.screenshotAfter = 0.2;
    // The callback does nothing: its being set is enough to make the run a recording.
    if (c.recording) options.recordFrame = [](eng::World&) {};
    ASSERT_EQ(eng::sdl::runSdl(w, options), 0) << c.name;
    options.recordFrame = nullptr;
    cairo_surface_t* png = cairo_image_surface_create_from_png(options.screenshot->c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << c.name;
    EXPECT_EQ(cairo_image_surface_get_width(png), c.width) << c.name;
    EXPECT_EQ(cairo_image_surface_get_height(png), 360) << c.name;
    auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png) +
                                                  180 * cairo_image_surface_get_stride(png));
    EXPECT_EQ(sdl_test::rgbOf(row[1]), (Rgb{255, 0, 0})) << c.name << ": the backdrop reaches the picture's edge";
    cairo_surface_destroy(png);
    EXPECT_NEAR(pinned.position().x, c.pinnedX, 1e-3f) << c.name;
  }
}

TEST_F(RunLoop, EndsWhenTheGameQuitsAndHandsThePlatformBack) {
  std::string appId;
  options.applicationId = "org.example.given";  // the app's, not the engine's
  script([&](eng::World& w, int frame) {
    appId = w.platform().applicationId();
    // Quitting in frame 3 lets that frame finish but starts no fourth, which the frame count after
    // the run confirms.
    if (frame == 3) w.platform().quit();
  });
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(world.time().frame, 3u);
  EXPECT_EQ(appId, "org.example.given");
  world.platform().quit();  // the world's own headless platform again, not the finished window's
}

TEST_F(RunLoop, AwayFromTheWindowTheGamesTimeAndSoundWait) {
  std::vector<bool> suspended, paused;
  std::vector<double> delta;
  // Updates go on while the game is suspended, only with a delta of 0; otherwise frame 5 would
  // never come to give the focus back. State is noted before any event is pushed, so the loss in
  // frame 2 shows from frame 3 and the return in frame 5 from frame 6. Index i holds frame i + 1.
  script([&](eng::World& w, int frame) {
    suspended.push_back(w.suspended());
    paused.push_back(w.audio().paused);
    delta.push_back(w.time().delta);
    if (frame == 2) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    if (frame == 5) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    if (frame == 7) w.platform().quit();
  });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(suspended, (std::vector<bool>{false, false, true, true, true, false, false}));
  EXPECT_EQ(paused, suspended);
  for (int i : {2, 3, 4}) EXPECT_EQ(delta[size_t(i)], 0) << "frame " << i + 1;
  EXPECT_GT(delta[5], 0);
}

TEST_F(RunLoop, AnAdOnScreenHoldsTheGame) {
  eng::ads::SimulatedNetwork network;
  // The world is handed the network's address, so the network has to live until run() returns.
  world.setAds(&network);
  network.initialize();
  network.loadInterstitial("inter");
  network.pump(1);
  std::vector<bool> suspended;
  script([&](eng::World& w, int frame) {
    // Noted before the network is touched: the ad shown in frame 2 is first seen in frame 3, and
    // its closing in frame 4 is first seen in frame 5.
    suspended.push_back(w.suspended());
    if (frame == 2) network.showInterstitial("inter", "", "");
    if (frame == 4) network.closeShowingAd();
    network.pump(2 + frame);
    if (frame == 6) w.platform().quit();
  });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(suspended, (std::vector<bool>{false, false, true, true, false, false}));
}

TEST_F(RunLoop, APressFromInsideTheGameWorksTheAdsCloseControl) {
  eng::ads::SimulatedNetwork network;
  world.setAds(&network);
  network.initialize();
  network.loadInterstitial("inter");
  network.pump(1);
  network.pump(2);
  network.showInterstitial("inter", "", "");
  network.pump(3);
  // Without this check the test would also pass if the ad had never opened, since the end only
  // asks that none is showing.
  ASSERT_TRUE(network.showingAd());
  script([&](eng::World& w, int frame) {
    // Worked out inside the step from the camera's current screen, because the press is given in
    // the same logical coordinates as the card's layout.
    eng::Rect close = eng::adCardLayout(w.camera().screen).close;
    if (frame == 2) w.input().press({close.x + close.w / 2, close.y + close.h / 2});
    network.pump(3 + frame);
    if (frame == 4) w.platform().quit();
  });
  ASSERT_EQ(run(), 0);
  EXPECT_FALSE(network.showingAd());
}

TEST_F(RunLoop, AStallCountsAsATenthOfASecondAtMost) {
  std::vector<double> delta;
  script([&](eng::World& w, int frame) {
    delta.push_back(w.time().realDelta);
    // The sleep falls within frame 2, so it is frame 3, at index 2, that measures it. The 0.3 s
    // are cut to the limit itself, which is why an exact comparison works on a real clock.
    if (frame == 2) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (frame == 3) w.platform().quit();
  });
  ASSERT_EQ(run(), 0);
  ASSERT_EQ(delta.size(), 3u);
  EXPECT_DOUBLE_EQ(delta[2], 0.1);
}

TEST_F(RunLoop, TheEnginesScreenFollowsTheCamerasAspect) {
  eng::Vec2 screen;
  script([&](eng::World& w, int frame) {
    // The new aspect is taken up by the following frame: the height stays 1000 and the width
    // becomes 1000 * 16 / 9 = 1777.8, rounded to 1778.
    if (frame == 2) w.camera().aspect = 16.0f / 9;
    if (frame == 3) {
      screen = w.camera().screen;
      w.platform().quit();
    }
  });
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(screen, (eng::Vec2{1778, 1000}));
}

TEST(SdlPlatform, RecordsWhatTheGameAskedFor) {
  eng::sdl::SdlWindow window(sdl_test::testWindow(480, 320));
  std::vector<std::string> warnings;
  // Declared after the window and the warnings it refers to, so it is destroyed before them.
  eng::sdl::SdlPlatform platform(
      window.window(), [&](std::string_view w) { warnings.emplace_back(w); }, "org.example.given");
  EXPECT_TRUE(platform.multiTouch());
  platform.setOrientation(eng::Orientation::LandscapeLeft);
  platform.setMultiTouch(false);
  platform.setFullScreen(false);
  // The screen saver setting belongs to SDL as a whole, so it can be asked of SDL directly: never
  // sleeping turns it off, and a finite timeout turns it on again.
  platform.setSleepTimeout(eng::Platform::kNeverSleep);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  platform.setSleepTimeout(30);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  EXPECT_EQ(platform.orientation(), eng::Orientation::LandscapeLeft);
  EXPECT_FALSE(platform.multiTouch());
  EXPECT_FALSE(platform.fullScreen());
  EXPECT_FALSE(platform.quitRequested());
  platform.quit();
  EXPECT_TRUE(platform.quitRequested());
  EXPECT_EQ(platform.applicationId(), "org.example.given");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RunLoop, WithoutADisplayItSaysSoAndFails) {
  // This has to follow the fixture's constructor, whose testWindow call sets the same variable.
  // The next testWindow call overwrites it, so the bad driver does not stay for later tests.
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  EXPECT_EQ(run(), 1);
}

}  // namespace
