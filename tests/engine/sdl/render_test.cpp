// What the player sees: sprites where their objects are, in sorting order,
// tinted, turned, mirrored, cropped and tiled as the scene says; text and
// particles; a placeholder for missing art; black bars around the picture.
#include <gtest/gtest.h>

#include <cairo.h>

#include <SDL2/SDL_render.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/backends/sdl/frame_painter.hpp"
#include "engine/backends/sdl/screenshot.hpp"
#include "engine/render/particle_effect.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"
#include "engine/ui/button.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::Vec2;
using eng::Vec3;
using sdl_test::pixelAt;
using sdl_test::Rgb;

const Rgb kBackdrop{40, 34, 52};  // the picture behind the scene
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

// A 480x320 window: 32 pixels a unit, the world's origin at (240, 160).
class RenderTest : public sdl_test::WorldTest {
 protected:
  // Halves art has its first colour on the left and its second on the right, so a sample tells
  // which way round a picture was drawn. At 100 pixels of art to a unit, the squares are 1 unit
  // wide and RedBlue is 2 by 1.
  RenderTest() : window(sdl_test::testWindow(480, 320)) {
    art.write("T/Red.svg", sdl_test::rectSvg(100, 100, "#ff0000"));
    art.write("T/Blue.svg", sdl_test::rectSvg(100, 100, "#0000ff"));
    art.write("T/White.svg", sdl_test::rectSvg(100, 100, "#ffffff"));
    art.write("T/RedBlue.svg", sdl_test::halvesSvg(200, 100, "#ff0000", "#0000ff"));
    art.write("T/BlackWhite.svg", sdl_test::halvesSvg(100, 100, "#000000", "#ffffff"));
    // The line arrives as a view into the log's text, so a copy is stored for the tests to read
    // later.
    world.log().addErrorSink([this](std::string_view line) { errors.emplace_back(line); });
  }
  eng::sdl::Raster draw() { return sdl_test::drawFrame(world, painter, window); }
  // Tests name points of the world and this turns them into output pixels, so they need not know
  // the window's scale or that pixel rows run downwards.
  Rgb at(const eng::sdl::Raster& frame, Vec3 worldPoint) {
    return pixelAt(frame, sdl_test::outputPixelOf(world, window, worldPoint));
  }
  // The object must already have a Sprite, as the result of get() is dereferenced unchecked.
  eng::Sprite& sprite(eng::Object& o) { return *o.get<eng::Sprite>(); }

  // The order matters: the painter's initialiser uses the art folder and the window's renderer, so
  // both are declared first. On the way out the painter goes before them, while the renderer still
  // exists.
  sdl_test::ScratchFolder art;
  std::vector<std::string> errors;
  eng::sdl::SdlWindow window;
  eng::sdl::FramePainter painter{window.renderer(), art.path(), world.log()};
};

TEST_F(RenderTest, ASpriteIsDrawnWhereItsObjectIs) {
  spriteObject("Box", "T/Red", {2, 1, 0});
  auto frame = draw();
  // The square covers 1.5 to 2.5 across and 0.5 to 1.5 upwards. (2.4, 0.6) is just inside its
  // lower right corner and (2.7, 1) just outside; the point at (-2, -1) would catch a picture
  // drawn with its axes turned round.
  EXPECT_EQ(at(frame, {2, 1, 0}), kRed);
  EXPECT_EQ(at(frame, {2.4f, 0.6f, 0}), kRed);
  EXPECT_EQ(at(frame, {2.7f, 1, 0}), kBackdrop);
  EXPECT_EQ(at(frame, {-2, -1, 0}), kBackdrop);
}

TEST_F(RenderTest, HigherSortingOrderIsOnTopThenLaterInTheScene) {
  struct {
    const char* name;
    int firstOrder, secondOrder;
    Rgb seen;
  } cases[] = {
      {"first has the higher order", 5, 1, kRed},
      {"second has the higher order", 1, 5, kBlue},
      {"same order: the later one", 3, 3, kBlue},
  };
  for (const auto& c : cases) {
    eng::World& w = world;
    eng::Object& first = spriteObject("First", "T/Red", {0, 0, 0}, c.firstOrder);
    eng::Object& second = spriteObject("Second", "T/Blue", {0, 0, 0}, c.secondOrder);
    EXPECT_EQ(at(draw(), {0, 0, 0}), c.seen) << c.name;
    first.destroy();
    second.destroy();
    // A frame runs after the pair is destroyed, before the next row puts its own pair on the same
    // spot.
    w.frame(1.0 / 60);
  }
}

TEST_F(RenderTest, ColourTintsAndOpacityBlends) {
  eng::Object& o = spriteObject("Box", "T/White", {0, 0, 0});
  struct {
    eng::Color color;
    Rgb seen;
  } cases[] = {
      {{1, 0, 0, 1}, kRed},
      {{1, 1, 1, 0.5f}, {148, 145, 154}},
      {{1, 1, 1, 0}, kBackdrop},
  };
  // Half-opaque white lands midway between 255 and the backdrop: (255 + 40) / 2 = 147.5, (255 +
  // 34) / 2 = 144.5 and (255 + 52) / 2 = 153.5, rounded up in the table. near() allows for a blend
  // that rounds the other way.
  for (const auto& c : cases) {
    sprite(o).color = c.color;
    Rgb seen = at(draw(), {0, 0, 0});
    EXPECT_TRUE(sdl_test::near(seen, c.seen)) << seen << " for alpha " << c.color.a;
  }
}

// Pressed, a button's picture is drawn a shade darker and a little lower;
// its object stays where the level put it.
TEST_F(RenderTest, APressedButtonIsDrawnDarkerAndLower) {
  eng::Object& o = spriteObject("Button", "T/White", {0, 0, 0});
  o.add<eng::BoxCollider>();
  o.add<eng::Button>();
  world.frame(1.0 / 60);
  // The point lies half a dip below the resting top edge at 0.5. At rest the picture covers it;
  // pressed, the edge sinks by a whole kDip and leaves it bare.
  const Vec3 nearTop{0, 0.5f - eng::PressLooks::kDip / 2, 0};
  auto before = draw();
  EXPECT_EQ(at(before, {0, 0, 0}), kWhite);
  EXPECT_EQ(at(before, nearTop), kWhite);
  world.input().press(world.camera().worldToScreen({0, 0, 0}));
  // The press is queued until a frame runs, so drawing before this would still show the button at
  // rest.
  world.frame(1.0 / 60);
  auto pressed = draw();
  int shade = int(255 * eng::PressLooks::kShade);
  EXPECT_TRUE(sdl_test::near(at(pressed, {0, 0, 0}), {shade, shade, shade})) << at(pressed, {0, 0, 0});
  EXPECT_EQ(at(pressed, nearTop), kBackdrop) << "its top edge has dipped below";
  EXPECT_EQ(o.position(), (Vec3{0, 0, 0}));
  world.input().release(world.camera().worldToScreen({0, 0, 0}));
  // Thirty frames are half a second, time for the pressed look to wear off.
  for (int i = 0; i < 30; ++i) world.frame(1.0 / 60);
  EXPECT_EQ(at(draw(), {0, 0, 0}), kWhite) << "a moment after, it looks as before";
}

TEST_F(RenderTest, TurningMirroringAndFlippingShowTheOtherHalf) {
  eng::Object& o = spriteObject("Halves", "T/RedBlue", {0, 0, 0}, 0, {2, 1});
  struct {
    const char* name;
    float rotation;
    Vec3 scale;
    bool flipX;
    Rgb left;
  } cases[] = {
      {"as drawn", 0, {1, 1, 1}, false, kRed},           {"flipX", 0, {1, 1, 1}, true, kBlue},
      {"negative x scale", 0, {-1, 1, 1}, false, kBlue}, {"half a turn", 180, {1, 1, 1}, false, kBlue},
      {"a full turn", 360, {1, 1, 1}, false, kRed},
  };
  // Each row sets rotation, scale and flipX together, so nothing is left over from the row before.
  // The sample at x = -0.5 is the middle of the left half: red as drawn, blue once the halves have
  // changed places.
  for (const auto& c : cases) {
    o.setLocalRotation(c.rotation);
    o.setLocalScale(c.scale);
    sprite(o).flipX = c.flipX;
    EXPECT_EQ(at(draw(), {-0.5f, 0, 0}), c.left) << c.name;
  }
}

TEST_F(RenderTest, AQuarterTurnStandsAWidePictureUp) {
  eng::Object& o = spriteObject("Halves", "T/RedBlue", {0, 0, 0}, 0, {2, 1});
  // Positive turns go anticlockwise: the left half's middle at (-0.5, 0) moves to (0, -0.5). The
  // upright picture is 1 unit wide, so x = -0.8, inside it before the turn, now shows the
  // backdrop.
  o.setLocalRotation(90);
  auto frame = draw();
  EXPECT_EQ(at(frame, {0, -0.5f, 0}), kRed) << "its left end turns to the bottom";
  EXPECT_EQ(at(frame, {0, 0.5f, 0}), kBlue);
  EXPECT_EQ(at(frame, {-0.8f, 0, 0}), kBackdrop);
}

TEST_F(RenderTest, ParentsScaleAndTurnReachTheirChildren) {
  eng::Object& parent = world.create("Parent");
  parent.setPosition({3, 0, 0});
  parent.setLocalScale({2, 2, 1});
  eng::Object& child = spriteObject("Child", "T/Red", {0, 0, 0});
  child.setParent(&parent, false);
  // Set after the parenting, so it counts in the parent's units: 3 + 2 * 1 = 5. The child is drawn
  // 2 units wide, from 4 to 6, which leaves the parent's own place at x = 3 empty.
  child.setLocalPosition({1, 0, 0});
  auto frame = draw();
  EXPECT_EQ(at(frame, {5, 0, 0}), kRed);
  EXPECT_EQ(at(frame, {5.9f, 0.9f, 0}), kRed) << "twice as big";
  EXPECT_EQ(at(frame, {3, 0, 0}), kBackdrop);
}

TEST_F(RenderTest, AnImagesFillShowsItsLeftPart) {
  eng::Object& o = world.create("Bar");
  auto* image = o.add<eng::Image>();
  image->resource = "T/White";
  image->size = {4, 1};
  // The bar spans -2 to 2, so a fill of one half ends at x = 0. The samples at -0.2 and 0.2 sit on
  // either side of that cut.
  image->fillAmount = 0.5f;
  auto frame = draw();
  EXPECT_EQ(at(frame, {-1.5f, 0, 0}), kWhite);
  EXPECT_EQ(at(frame, {-0.2f, 0, 0}), kWhite);
  EXPECT_EQ(at(frame, {0.2f, 0, 0}), kBackdrop);
  EXPECT_EQ(at(frame, {1.5f, 0, 0}), kBackdrop);
}

TEST_F(RenderTest, TiledArtRepeatsAtItsOwnSize) {
  eng::Object& o = spriteObject("Floor", "T/BlackWhite", {0, 0, 0}, 0, {3, 1});
  sprite(o).tiled = true;
  auto frame = draw();
  // Three tiles of 1 unit start at -1.5, -0.5 and 0.5, each black then white. A single stretched
  // picture would fail at the first tile's white sample, x = -0.75, which would still be in its
  // black half.
  for (float tileLeft : {-1.5f, -0.5f, 0.5f}) {
    EXPECT_EQ(at(frame, {tileLeft + 0.25f, 0, 0}), kBlack) << tileLeft;
    EXPECT_EQ(at(frame, {tileLeft + 0.75f, 0, 0}), kWhite) << tileLeft;
  }
}

TEST_F(RenderTest, SizeZeroTakesTheArtsOwnSize) {
  spriteObject("Halves", "T/RedBlue", {0, 0, 0}, 0, {0, 0});
  auto frame = draw();
  EXPECT_EQ(at(frame, {-0.9f, 0, 0}), kRed) << "200 pixels of art are 2 units";
  EXPECT_EQ(at(frame, {0.9f, 0.4f, 0}), kBlue);
  EXPECT_EQ(at(frame, {1.1f, 0, 0}), kBackdrop);
}

TEST_F(RenderTest, InactiveObjectsAndDisabledSpritesAreNotDrawn) {
  eng::Object& parent = world.create("Hidden");
  eng::Object& child = spriteObject("Child", "T/Red", {-2, 0, 0});
  // The child stays active itself; it has to vanish because its parent is inactive. The second
  // object covers the other case, an active object whose sprite is switched off.
  child.setParent(&parent);
  parent.setActive(false);
  eng::Object& off = spriteObject("Off", "T/Red", {2, 0, 0});
  sprite(off).setEnabled(false);
  auto frame = draw();
  EXPECT_EQ(at(frame, {-2, 0, 0}), kBackdrop);
  EXPECT_EQ(at(frame, {2, 0, 0}), kBackdrop);
}

TEST_F(RenderTest, MissingArtIsMagentaAndReportedOnce) {
  spriteObject("Ghost", "T/NoSuchPicture", {0, 0, 0}, 0, {4, 4});
  // With the draw below this makes four frames of the same missing picture, yet one error is
  // expected, so the failure must be remembered between frames.
  for (int i = 0; i < 3; ++i) draw();
  auto frame = draw();
  bool magenta = false;
  // Samples a row across the picture and asks for one magenta hit, so the placeholder need not be
  // magenta all over.
  for (float x = -1.5f; x <= 1.5f; x += 0.25f) magenta |= at(frame, {x, 0.1f, 0}) == Rgb{255, 0, 255};
  EXPECT_TRUE(magenta);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("T/NoSuchPicture"), std::string::npos) << errors[0];
}

TEST_F(RenderTest, TextIsDrawnInItsColourAroundItsObject) {
  eng::Object& o = world.create("Label");
  o.setPosition({-3, 2, 0});
  auto* text = o.add<eng::Text>();
  text->text = "HELLO";
  text->size = 1.5f;
  text->color = {1, 0.8f, 0, 1};
  auto frame = draw();
  int inked = 0, elsewhere = 0;
  // Scans four rows in steps of 0.05 units, or 1.6 pixels, fine enough to meet the strokes of the
  // letters. Ink within 3.2 units of the label on the upper rows counts as text; ink anywhere
  // else, including the row at y = -2, is an error.
  for (float x = -7; x <= 7; x += 0.05f)
    for (float y : {1.8f, 2.0f, 2.2f, -2.0f}) {
      Rgb p = at(frame, {x, y, 0});
      bool ink = p.r > 200 && p.g > 150 && p.b < 60;
      (y > 0 && std::abs(x + 3) < 3.2f ? inked : elsewhere) += ink;
    }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(RenderTest, EveryParticleStyleShowsItsColourNearTheEffect) {
  for (const char* style : {"burst", "sparkle", "spray", "sparks", "smoke"}) {
    eng::Object& o = world.create(style);
    auto* effect = o.add<eng::ParticleEffect>();
    effect->style = style;
    effect->color = {0, 1, 0, 1};
    effect->radius = 2;
    effect->play();
    // 0.3 s in, the particles have had time to appear and none of the styles has finished.
    world.frame(0.3);
    auto frame = draw();
    int green = 0;
    for (uint32_t pixel : frame.pixels) {
      Rgb p = sdl_test::rgbOf(pixel);
      // Asks for green that leads red and blue by more than 40, so faint, blended particles count
      // too. The backdrop (40, 34, 52) cannot pass, its green being the lowest of the three.
      green += p.g > p.r + 40 && p.g > p.b + 40;
    }
    EXPECT_GT(green, 3) << style;
    // The second draw comes without a frame in between, so no time has passed and the pixels must
    // match exactly.
    EXPECT_EQ(frame.pixels, draw().pixels) << style << ": the same moment looks the same";
    o.destroy();
    world.frame(0);
  }
}

TEST_F(RenderTest, AStoppedEffectIsGone) {
  eng::Object& o = world.create("Fx");
  auto* effect = o.add<eng::ParticleEffect>();
  effect->color = {0, 1, 0, 1};
  effect->play();
  world.frame(0.2);
  auto before = draw();
  effect->stop();
  auto after = draw();
  EXPECT_NE(before.pixels, after.pixels);
  // This window has the picture's own 3:2 shape and so no bars: one colour means that just the
  // backdrop is left.
  EXPECT_EQ(sdl_test::distinctColours(after), 1u);
}

// A square window for a 3:2 picture: at 600 pixels wide the picture is 400 high, leaving bars of
// 100 pixels above and below.
class LetterboxedRender : public sdl_test::WorldTest {
 protected:
  LetterboxedRender() : window(sdl_test::testWindow(600, 600)) {}
  sdl_test::ScratchFolder art;
  eng::sdl::SdlWindow window;
  eng::sdl::FramePainter painter{window.renderer(), art.path(), world.log()};
};

TEST_F(LetterboxedRender, BarsAreBlackAndThePictureKeepsItsShape) {
  auto frame = sdl_test::drawFrame(world, painter, window);
  // Rows 20 and 580 fall in the bars, which take up rows 0 to 99 and 500 to 599.
  EXPECT_EQ(pixelAt(frame, {300, 20}), kBlack);
  EXPECT_EQ(pixelAt(frame, {300, 580}), kBlack);
  EXPECT_EQ(pixelAt(frame, {300, 300}), kBackdrop);
  EXPECT_EQ(pixelAt(frame, {5, 300}), kBackdrop) << "the picture is as wide as the window";
}

// A bedroom built from the game's own art, as a player would see it; the
// test writes it out as a PNG (SPOTLESS_FIXTURE_SHOT names a file to keep).
class RealArt : public sdl_test::WorldTest {
 protected:
  // 750 by 500 gives 50 pixels to a unit, so the 15 by 10 room fills the window with no bars.
  explicit RealArt(int width = 750, int height = 500) : window(sdl_test::testWindow(width, height)) {}
  void bedroom();
  // The resource also names the object, so names may repeat, as with the two curtains. The turn is
  // in degrees, and the object is returned for callers that change it further.
  eng::Object& place(const std::string& resource, Vec3 at, Vec2 size, int order, float turn = 0) {
    eng::Object& o = spriteObject(resource, resource, at, order, size);
    o.setLocalRotation(turn);
    return o;
  }
  eng::sdl::SdlWindow window;
  // The path is relative, so the test has to run from the folder that holds assets.
  eng::sdl::FramePainter painter{window.renderer(), "assets/sprites", world.log()};
};

// The order numbers stack the scene from back to front: room 0, curtains 2, furniture 3, bed sheet
// 4, dirt 5 and 6, toys 8, basket 9, vacuum 20, then the screen's own pictures from 30 and the
// hint at 40. Something added between two layers needs a number between theirs.
void RealArt::bedroom() {
  place("Scene1/Room", {0, 0, 0}, {15, 10}, 0);
  place("Scene1/Curtain", {-0.95f, 3.68f, 0}, {1.7f, 3.3f}, 2);
  // The right curtain is the left one's picture mirrored by a negative x scale.
  place("Scene1/Curtain", {0.95f, 3.68f, 0}, {1.7f, 3.3f}, 2).setLocalScale({-1, 1, 1});
  place("Scene1/Bed", {-3.95f, -1.55f, 0}, {6.2f, 3.6f}, 3);
  place("Scene1/BedSheet2", {-3.49f, -2.25f, 0}, {5.2f, 2}, 4);
  place("Scene1/Couch1", {3.8f, -1.55f, 0}, {2.2f, 2.2f}, 3);
  place("Scene1/Couch1", {6.2f, -1.55f, 0}, {2.2f, 2.2f}, 3);
  place("Scene1/BedDust", {-5, -1.45f, 0}, {1.2f, 0.72f}, 6);
  place("Scene1/BedDust", {-2.45f, -1.5f, 0}, {1.2f, 0.72f}, 6);
  place("Scene1/Web", {-6.2f, 3.85f, 0}, {2, 2}, 5);
  place("Scene1/Web", {6.5f, 2.45f, 0}, {1.8f, 1.8f}, 5);
  place("Scene1/WaterStain", {1.6f, -4.4f, 0}, {1.6f, 0.98f}, 5);
  place("Scene1/FloorDust", {4.9f, -2.65f, 0}, {1.45f, 0.9f}, 5);
  const char* toys[] = {"Scene1/Toy1", "Scene1/Toy2", "Scene1/Toy3", "Scene1/Toy4", "Scene1/Toy5"};
  // The five toys stand 1.3 apart from x = -2.9 to 2.3, every other one 0.3 higher, and lean from
  // -24 to 24 degrees in steps of 12.
  for (int i = 0; i < 5; ++i)
    place(toys[i], {-2.9f + 1.3f * i, -3.6f + 0.3f * (i % 2), 0}, {0.95f, 0.95f}, 8, 12.0f * (i - 2));
  place("Scene1/Trash1", {-6.1f, -3.75f, 0}, {0.77f, 0.77f}, 8);
  place("Scene1/ToysBasket", {5.6f, -3.6f, 0}, {2.52f, 1.98f}, 9);
  place("Scene1/Vacuum", {2.9f, -2.2f, 0}, {1.45f, 1.98f}, 20, -10);
  place("Shell/SettingsButton", {6.6f, 4.1f, 0}, {1.2f, 1.2f}, 30);
  place("Shell/BarBack", {0, 4.35f, 0}, {5, 0.6f}, 30);
  // The fill has the same place and size as BarBack and lies one order above it; at 0.6 it covers
  // the left 3 of the 5 units.
  eng::Object& fill = world.create("Progress");
  fill.setPosition({0, 4.35f, 0});
  auto* bar = fill.add<eng::Image>();
  bar->resource = "Shell/BarFill";
  bar->size = {5, 0.6f};
  bar->order = 31;
  bar->fillAmount = 0.6f;
  eng::Object& sparkle = world.create("Sparkle");
  sparkle.setPosition({-3.75f, -1.4f, 0});
  auto* effect = sparkle.add<eng::ParticleEffect>();
  effect->style = "burst";
  effect->color = {1, 0.95f, 0.7f, 1};
  effect->radius = 1.4f;
  effect->play();
  eng::Object& hint = world.create("Hint");
  hint.setPosition({-3.8f, 1.2f, 0});
  auto* text = hint.add<eng::Text>();
  text->text = "Sweep the dust!";
  text->size = 0.55f;
  text->color = {0.23f, 0.18f, 0.29f, 1};
  text->order = 40;
}

TEST_F(RealArt, ABedroomDrawsAFullFrameThatSavesAsPng) {
  int errors = 0;
  world.log().addErrorSink([&](std::string_view) { ++errors; });
  bedroom();
  // Moves the burst on by a quarter of a second, so the frame is drawn with its particles in
  // flight.
  world.frame(0.25);
  auto frame = sdl_test::drawFrame(world, painter, window);
  EXPECT_EQ(errors, 0) << "every picture of the bedroom is in the game's art";
  EXPECT_GT(sdl_test::distinctColours(frame), 2000u) << "flat art, but shaded edges and many colours";

  sdl_test::ScratchFolder out;
  std::string error;
  const char* keep = std::getenv("SPOTLESS_FIXTURE_SHOT");
  // An unset and an empty variable both fall back to the scratch folder.
  std::filesystem::path file = keep && *keep ? std::filesystem::path(keep) : out.path() / "bedroom.png";
  ASSERT_TRUE(eng::sdl::writePng(frame, file, error)) << error;
  // Reading the file back with cairo checks it with a decoder other than the writer's own code. On
  // failure cairo returns a surface that carries an error status, not a null pointer, so the calls
  // below still work.
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 750);
  EXPECT_EQ(cairo_image_surface_get_height(png), 500);
  cairo_surface_destroy(png);
}

}  // namespace

namespace {

// The bedroom at the window's own size, with a crowd of toys on the move,
// every particle style going and a line of text each: the frame a player
// draws most. Steady play draws from the cache alone; the median time of
// a drawn frame (drawing and finishing it) goes to the test log.
class BusyBedroom : public RealArt {
 protected:
  BusyBedroom() : RealArt(1200, 800) {}
  // The pointer refers to an object the world owns, so it holds only while that object lives;
  // nothing in this fixture destroys a mover.
  struct Mover {
    eng::Object* object;
    Vec3 home;
  };
  void crowd() {
    const char* toys[] = {"Scene1/Toy6", "Scene1/Toy7", "Scene1/Toy8", "Scene1/Toy9", "Scene1/Trash2", "Scene1/Trash3"};
    // Ten rows of 12 fill the room from (-7, -4.5) to (7, 2.5): i = 119 is row 9, column 11, the
    // last corner. Pictures repeat every 6 and orders run from 10 to 14, so different pictures
    // overlap and take turns in the drawing order.
    for (int i = 0; i < 120; ++i) {
      int row = i / 12;
      Vec3 home{-7 + 14.0f * float(i % 12) / 11, -4.5f + 7.0f * float(row) / 9, 0};
      movers.push_back({&place(toys[i % 6], home, {0.8f, 0.8f}, 10 + i % 5), home});
    }
    const char* styles[] = {"burst", "sparkle", "spray", "sparks", "smoke"};
    for (int i = 0; i < 5; ++i) {
      eng::Object& o = world.create(styles[i]);
      o.setPosition({-6 + 3.0f * float(i), 1, 0});
      auto* effect = o.add<eng::ParticleEffect>();
      effect->style = styles[i];
      // The test plays for 4 seconds, so the effects loop to keep particles in all the measured
      // frames.
      effect->loop = true;
      effect->count = 40;
      effect->play();
    }
  }
  // One second of motion repeats, so every size a mover takes is met in the first second.
  void move(int frame) {
    // The pose depends on frame % 60 alone, so frame 75 repeats frame 15. Positions are worked out
    // from home, not from the last place, so no error builds up over the run.
    float phase = float(frame % 60) / 60 * 6.2831853f;
    for (size_t i = 0; i < movers.size(); ++i) {
      eng::Object& o = *movers[i].object;
      o.setPosition(movers[i].home + Vec3{0.4f * std::sin(phase + float(i)), 0.3f * std::cos(phase), 0});
      o.setLocalRotation(float(frame % 60) * 6);
      // The size swings between 0.88 and 1.12 twice a second. These changing sizes are what would
      // make new textures if the cache did not already hold them.
      float pulse = 1 + 0.12f * std::sin(phase * 2);
      o.setLocalScale({pulse, pulse, 1});
    }
  }
  double drawFinished() {
    auto start = std::chrono::steady_clock::now();
    // The view is taken inside the timing, while moving the objects and running the world stay
    // with the caller and are not counted.
    eng::ViewMapping view = window.view(world.camera().screen);
    painter.draw(world, view);
    uint32_t pixel;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // waits for the drawing
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SDL_RenderPresent(window.renderer());  // outside the timing: it may wait for the display
    return seconds;
  }
  std::vector<Mover> movers;
};

TEST_F(BusyBedroom, SteadyPlayDrawsFromTheCache) {
  bedroom();
  crowd();
  // The warm-up is one whole cycle of move(), so each pose of the measured frames has been drawn
  // once before the count is taken.
  for (int frame = 0; frame < 60; ++frame) {
    move(frame);
    world.frame(1.0 / 60);
    drawFinished();
  }
  int warm = painter.art().rasterisations();
  std::vector<double> times;
  // 180 frames repeat the cycle three times. The test fails on a new rasterisation, not on a slow
  // frame, so its outcome does not hang on the machine's speed.
  for (int frame = 60; frame < 240; ++frame) {
    move(frame);
    world.frame(1.0 / 60);
    times.push_back(drawFinished());
  }
  EXPECT_EQ(painter.art().rasterisations(), warm) << "steady play made new textures";
  // Puts just the middle value in its place, which is enough for a median. Of 180 times it is the
  // one at index 90, the upper of the two middle ones; the rest stay unsorted.
  std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
  double median = times[times.size() / 2];
  std::printf("busy bedroom, %zu objects: median drawn frame %.2f ms, %zu MiB of art textures\n",
              world.objects().size(), median * 1e3, painter.art().textureBytes() >> 20);
  // Also stores the median in the test's report, where a tool can read it without parsing the
  // printed line.
  RecordProperty("median_draw_ms", std::to_string(median * 1e3));
}

}  // namespace
