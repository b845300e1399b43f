// The window may take any shape: the picture keeps the camera's 3:2, and a
// pointer anywhere in the window lands on the world point drawn under it.
#include <gtest/gtest.h>

#include "engine/backends/common/letterbox.hpp"
#include "engine/core/camera.hpp"

namespace {

using eng::Rect;
using eng::Vec2;
using eng::ViewMapping;

// One window shape and the picture area it should give. Points and pixels differ on dense
// displays, where 1200 by 800 points may be 2400 by 1600 pixels.
struct WindowCase {
  const char* name;
  Vec2 window;    // points
  Vec2 output;    // pixels
  Rect viewport;  // expected, in output pixels
};

// GoogleTest finds this by argument lookup and prints the name in a failure in place of the raw
// bytes.
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

// The picture takes the largest 3:2 area and is centred, in whole pixels. For 1920 by 1080 the
// width is 1080 * 1.5 = 1620, with bars of (1920 - 1620) / 2 = 150. For the square the height is
// 800 / 1.5 = 533.3, kept as 533.
const WindowCase kWindows[] = {
    {"exact_3_2", {1200, 800}, {1200, 800}, {0, 0, 1200, 800}},
    {"wide_full_hd", {1920, 1080}, {1920, 1080}, {150, 0, 1620, 1080}},
    {"square", {800, 800}, {800, 800}, {0, 133, 800, 533}},
    {"very_wide", {2400, 1000}, {2400, 1000}, {450, 0, 1500, 1000}},
    {"high_dpi_twice", {1200, 800}, {2400, 1600}, {0, 0, 2400, 1600}},
    {"high_dpi_wide", {960, 540}, {1920, 1080}, {150, 0, 1620, 1080}},
    {"phone_19_5_by_9", {2340, 1080}, {2340, 1080}, {360, 0, 1620, 1080}},
    {"tablet_4_by_3", {1440, 1080}, {1440, 1080}, {0, 60, 1440, 960}},
};

class Letterbox : public ::testing::TestWithParam<WindowCase> {
 protected:
  ViewMapping view() const { return {GetParam().window, GetParam().output, {1500, 1000}}; }
  // A point of the output in window points.
  Vec2 toWindow(Vec2 pixel) const {
    const WindowCase& c = GetParam();
    return {pixel.x * c.window.x / c.output.x, pixel.y * c.window.y / c.output.y};
  }
};

void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_P(Letterbox, KeepsTheCameraAspectCentred) { EXPECT_EQ(view().viewport(), GetParam().viewport); }

// The logical screen of 1500 by 1000 spans 15 by 10 world units around the camera. World y grows
// upwards and output y downwards, so the top left corner is (-7.5, 5).
TEST_P(Letterbox, PictureCornersAndCentreReachTheWorldsEdgesAndCamera) {
  eng::Camera camera;
  camera.screen = {1500, 1000};
  Rect v = GetParam().viewport;
  struct Point {
    Vec2 output;
    Vec2 world;
  } points[] = {
      {{v.x, v.y}, {-7.5f, 5}},
      {{v.x + v.w, v.y + v.h}, {7.5f, -5}},
      {{v.x + v.w / 2, v.y + v.h / 2}, {0, 0}},
  };
  for (const Point& p : points) {
    Vec2 logical = view().windowToLogical(toWindow(p.output));
    expectNear(camera.screenToWorld(logical).xy(), p.world);
  }
}

TEST_P(Letterbox, WindowToLogicalAndBackIsTheSamePoint) {
  const WindowCase& c = GetParam();
  // In the very wide window the first share is x = 240, inside the 450-pixel bar, so the mapping
  // must not clamp points outside the picture.
  for (Vec2 share : {Vec2{0.1f, 0.2f}, Vec2{0.5f, 0.5f}, Vec2{0.93f, 0.71f}}) {
    Vec2 point{share.x * c.window.x, share.y * c.window.y};
    expectNear(view().logicalToWindow(view().windowToLogical(point)), point, 1e-2f);
  }
}

TEST_P(Letterbox, LogicalToOutputLandsInsideThePicture) {
  Rect v = GetParam().viewport;
  expectNear(view().logicalToOutput({0, 0}), {v.x, v.y});
  expectNear(view().logicalToOutput({1500, 1000}), {v.x + v.w, v.y + v.h});
}

TEST_P(Letterbox, BarsLieOutsideTheEnginesScreen) {
  Rect v = GetParam().viewport;
  // Bars are at the sides or above and below, never both here, and an exact fit has none to test.
  // The sample is the middle of a bar: for 1920 by 1080, pixel (75, 540).
  if (v.x > 0) {
    Vec2 left = view().windowToLogical(toWindow({v.x / 2, v.y + v.h / 2}));
    EXPECT_LT(left.x, 0);
  }
  if (v.y > 0) {
    Vec2 below = view().windowToLogical(toWindow({v.x + v.w / 2, v.y + v.h + v.y / 2}));
    EXPECT_GT(below.y, 1000);
  }
}

TEST_P(Letterbox, FingerAtTheWindowsMiddleIsTheScreensMiddle) {
  // A finger's place is a share of the window from 0 to 1. Whole-pixel viewports need the
  // tolerance of 1: the square's picture has its middle at 133 + 533 / 2 = 399.5, not 400, which
  // is 0.94 of a logical unit.
  expectNear(view().fingerToLogical({0.5f, 0.5f}), {750, 500}, 1);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, Letterbox, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LogicalSize, FollowsTheAspectAtTheSameHeight) {
  struct {
    float aspect;
    Vec2 size;
  } cases[] = {{1.5f, {1500, 1000}}, {16.0f / 9, {1778, 1000}}, {4.0f / 3, {1333, 1000}}};
  // The width is rounded to a whole number: 1000 * 16 / 9 = 1777.8 gives 1778.
  for (auto c : cases) EXPECT_EQ(eng::logicalSizeFor(c.aspect, 1000), c.size) << c.aspect;
}

TEST(LogicalSize, AWiderAspectFillsAWideWindow) {
  // The rounded width of 1778 is a little wider than 16:9, which makes the picture 1079.9 pixels
  // high. Rounding to 1080 keeps a thin bar from appearing.
  ViewMapping view{{1920, 1080}, {1920, 1080}, eng::logicalSizeFor(16.0f / 9, 1000)};
  EXPECT_EQ(view.viewport(), (Rect{0, 0, 1920, 1080}));
}

}  // namespace

namespace {

// A wider window shows the backdrops past the play view's sides, as far as
// the widest shape they reach (20:9), and bars beyond that; a taller one
// has its bars above and below as before. The camera hears how far the
// screen shows past the play view, and where its safe corners are.
struct WideCase {
  const char* name;
  Vec2 window;                    // points, as many pixels
  eng::ViewMargins insets;        // points
  Rect shown;                     // expected, in output pixels
  eng::ViewMargins beyond, safe;  // world units, of a view 10 high
};

void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

const WideCase kWideCases[] = {
    {"phone_844_by_390_is_filled", {844, 390}, {}, {0, 0, 844, 390}, {3.31f, 3.33f, 0, 0}, {3.31f, 3.33f, 0, 0}},
    {"phone_20_by_9_is_filled", {2400, 1080}, {}, {0, 0, 2400, 1080}, {3.61f, 3.61f, 0, 0}, {3.61f, 3.61f, 0, 0}},
    {"wider_than_20_by_9_has_bars_beyond_it",
     {2600, 1000},
     {},
     {189, 0, 2222, 1000},
     {3.61f, 3.61f, 0, 0},
     {3.61f, 3.61f, 0, 0}},
    {"notches_keep_what_is_pinned_clear",
     {844, 390},
     {47, 47, 0, 21},
     {0, 0, 844, 390},
     {3.31f, 3.33f, 0, 0},
     {2.10f, 2.13f, 0, -0.54f}},
    {"a_notch_in_a_bar_changes_nothing",
     {2600, 1000},
     {100, 0, 0, 0},
     {189, 0, 2222, 1000},
     {3.61f, 3.61f, 0, 0},
     {3.61f, 3.61f, 0, 0}},
    {"exactly_3_by_2_the_play_view_alone", {1200, 800}, {}, {0, 0, 1200, 800}, {}, {}},
    {"tablet_4_by_3_bars_above_and_below", {1440, 1080}, {}, {0, 60, 1440, 960}, {}, {}},
};

class WideWindow : public ::testing::TestWithParam<WideCase> {};

void expectMargins(const eng::ViewMargins& actual, const eng::ViewMargins& expected, const char* what) {
  EXPECT_NEAR(actual.left, expected.left, 0.01f) << what;
  EXPECT_NEAR(actual.right, expected.right, 0.01f) << what;
  EXPECT_NEAR(actual.top, expected.top, 0.01f) << what;
  EXPECT_NEAR(actual.bottom, expected.bottom, 0.01f) << what;
}

TEST_P(WideWindow, ShowsBackdropsSidewaysUpTo20By9) {
  const WideCase& c = GetParam();
  ViewMapping view{c.window, c.window, {1500, 1000}, eng::kWidestShown, c.insets};
  EXPECT_EQ(view.shown(), c.shown);
  eng::Camera camera;
  eng::showOnCamera(camera, view);
  expectMargins(camera.shown, c.beyond, "shown");
  expectMargins(camera.safe, c.safe, "safe");
  // The play view is where it always was: its corners are the world's.
  Rect v = view.viewport();
  EXPECT_NEAR(camera.screenToWorld(view.outputToLogical({v.x, v.y})).x, -7.5f, 1e-3f);
  // Past it, a point of the shown area is as far out in the world.
  Vec2 outer = view.outputToLogical({c.shown.x, v.y});
  EXPECT_NEAR(camera.screenToWorld(outer).x, -7.5f - c.beyond.left, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, WideWindow, ::testing::ValuesIn(kWideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WideWindowRecorded, AWindowThatShowsThePlayViewAloneHasItsBars) {
  ViewMapping view{{844, 390}, {844, 390}, {1500, 1000}};
  EXPECT_EQ(view.shown(), view.viewport());
  eng::Camera camera;
  eng::showOnCamera(camera, view);
  expectMargins(camera.shown, {}, "shown");
  expectMargins(camera.safe, {}, "safe");
}

}  // namespace
