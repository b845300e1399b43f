// SVG art: pixels in straight alpha, each size rasterised once, and a
// missing picture drawn as a loud placeholder with one error naming it.
#include <gtest/gtest.h>

#include <cairo.h>

#include "engine/backends/sdl/art_cache.hpp"
#include "engine/backends/sdl/svg_raster.hpp"
#include "tests/engine/sdl/sdl_fixture.hpp"

namespace {

using eng::sdl::ArtCache;
using eng::sdl::Raster;
using sdl_test::ScratchFolder;

// Follows a picture from Cairo's pixels to a cached texture, one layer at a time. The first test
// checks the conversion of a Cairo surface to a raster, the next ones load SVG documents and
// render them stretched or tiled, and the rest ask an ArtCache for textures. The cache tests begin
// a frame, request sizes, and then read the running count of rasterisations, which tells a cached
// picture from one made again.
TEST(StraightAlpha, UndoesCairosPremultiplication) {
  struct {
    const char* name;
    double r, g, b, a;
    uint32_t straight;
  } cases[] = {
      {"opaque red", 1, 0, 0, 1, 0xffff0000},
      {"half red", 1, 0, 0, 0.5, 0x80ff0000},
      {"quarter teal", 0, 0.5, 0.5, 0.25, 0x40008080},
      {"clear", 1, 1, 1, 0, 0x00000000},
  };
  for (const auto& c : cases) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The raster is read after the surface is destroyed, so it has to hold pixels of its own.
    Raster raster = eng::sdl::straightAlphaCopy(surface);
    cairo_surface_destroy(surface);
    uint32_t p = raster.at(2, 1);
    EXPECT_NEAR(int(p >> 24), int(c.straight >> 24), 1) << c.name;
    // Quarter teal shows why there is a tolerance: 0.5 at alpha 0.25 is stored as about 32, and 32
    // * 255 / 64 gives 127.5 where 0x80 is expected. Low alpha keeps fewer steps of colour.
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((p >> shift) & 0xff), int((c.straight >> shift) & 0xff), 2) << c.name;
    EXPECT_EQ(raster.opaque, c.a == 1) << c.name;
  }
}

TEST(SvgDocument, KnowsItsOwnSizeAndStretchesToAnySize) {
  ScratchFolder folder;
  folder.write("Halves.svg", sdl_test::halvesSvg(200, 100, "#ff0000", "#0000ff"));
  std::string error;
  auto doc = eng::sdl::SvgDocument::load(folder.path() / "Halves.svg", error);
  ASSERT_TRUE(doc) << error;
  EXPECT_EQ(doc->size(), (eng::Vec2{200, 100}));
  // The shape changes from 2:1 to 2:3, so the picture is stretched and not fitted. The halves now
  // meet at x = 20, and the samples at 5 and 35 lie well clear of that edge.
  Raster r = doc->render(40, 60);
  ASSERT_EQ(r.width, 40);
  ASSERT_EQ(r.height, 60);
  EXPECT_EQ(r.at(5, 30), 0xffff0000u);
  EXPECT_EQ(r.at(35, 30), 0xff0000ffu);
  EXPECT_TRUE(r.opaque);
}

TEST(SvgDocument, TilesRepeatFromTheTopLeft) {
  ScratchFolder folder;
  folder.write("Tile.svg", sdl_test::halvesSvg(100, 100, "#000000", "#ffffff"));
  std::string error;
  auto doc = eng::sdl::SvgDocument::load(folder.path() / "Tile.svg", error);
  ASSERT_TRUE(doc) << error;
  // Tiles of 20 by 20 over an area of 60 by 20 make three repeats. The middle one starts at x =
  // 20, so its black half is sampled at 25 and its white half at 35.
  Raster r = doc->renderTiled(20, 20, 60, 20);
  for (int tile = 0; tile < 3; ++tile) {
    EXPECT_EQ(r.at(tile * 20 + 5, 10), 0xff000000u) << tile;
    EXPECT_EQ(r.at(tile * 20 + 15, 10), 0xffffffffu) << tile;
  }
}

TEST(SvgDocument, ABrokenFileSaysWhy) {
  ScratchFolder folder;
  folder.write("Broken.svg", "<svg this is not");
  std::string error;
  EXPECT_FALSE(eng::sdl::SvgDocument::load(folder.path() / "Broken.svg", error));
  EXPECT_FALSE(error.empty());
  // Cleared so that the second check cannot pass on the message left by the first.
  error.clear();
  EXPECT_FALSE(eng::sdl::SvgDocument::load(folder.path() / "Absent.svg", error));
  EXPECT_FALSE(error.empty());
}

class ArtCacheTest : public ::testing::Test {
 protected:
  ArtCacheTest() : window(sdl_test::testWindow(64, 64)) {
    folder.write("Group/Box.svg", sdl_test::rectSvg(250, 50, "#00ff00"));
    log.addErrorSink([this](std::string_view line) { errors.emplace_back(line); });
  }
  ScratchFolder folder;
  eng::Log log;
  std::vector<std::string> errors;
  // Each test makes its ArtCache as a local, so the cache is gone before the window whose renderer
  // it uses.
  eng::sdl::SdlWindow window;
};

TEST_F(ArtCacheTest, UnitSizeIsTheArtsPixelsAtAHundredAUnit) {
  ArtCache art(window.renderer(), folder.path(), log);
  // The picture is 250 by 50 pixels, and at 100 pixels a unit that is 2.5 by 0.5.
  EXPECT_EQ(art.unitSize("Group/Box"), (eng::Vec2{2.5f, 0.5f}));
}

TEST_F(ArtCacheTest, EachSizeIsRasterisedOnce) {
  ArtCache art(window.renderer(), folder.path(), log);
  std::string box = "Group/Box";
  for (int frame = 0; frame < 5; ++frame) {
    art.beginFrame();
    art.prepare({art.request(box, {97, 20}), art.request(box, {100, 20}), art.request(box, {300, 60})});
    EXPECT_TRUE(art.texture(art.request(box, {100, 20})).texture);
  }
  EXPECT_EQ(art.rasterisations(), 2) << "97 and 100 pixels share a rung of the ladder";
}

// librsvg lets one thread at a time render a document; a frame that wants
// one picture at many sizes (a row of arrows, a pulsing button) must not
// hand it to several threads at once.
TEST_F(ArtCacheTest, ManySizesOfOnePictureInOneFrame) {
  std::string logo = "Shell/Logo";
  for (int round = 0; round < 6; ++round) {
    // A fresh cache each round starts empty, so all 24 sizes are rasterised again and every round
    // exercises the threads anew. The path is relative: the test must run where it leads to the
    // sprites.
    ArtCache art(window.renderer(), "assets/sprites", log);
    std::vector<eng::sdl::ArtRequest> requests;
    for (int i = 0; i < 24; ++i) requests.push_back(art.request(logo, {float(60 + 23 * i), float(40 + 15 * i)}));
    art.beginFrame();
    art.prepare(requests);
    EXPECT_EQ(art.rasterisations(), 24);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ArtCacheTest, TheLeastRecentlyDrawnGoWhenOverBudget) {
  const size_t budget = (64 * 64 + 48 * 48) * 4;  // the first two, not all three
  ArtCache art(window.renderer(), folder.path(), log, budget);
  std::string box = "Group/Box";
  for (int side : {64, 48, 32}) {
    // A frame for each size makes the three differ in when they were last drawn, which decides
    // what goes first.
    art.beginFrame();
    art.texture(art.request(box, {float(side), float(side)}));
  }
  // At the asked sizes, four bytes a pixel, the three would take 29696 bytes against a budget of
  // 25600. Letting the 64 go leaves 13312.
  EXPECT_LE(art.textureBytes(), budget);
  art.beginFrame();
  art.texture(art.request(box, {32, 32}));
  EXPECT_EQ(art.rasterisations(), 3) << "the newest is still cached";
  art.beginFrame();
  art.texture(art.request(box, {64, 64}));
  EXPECT_EQ(art.rasterisations(), 4) << "the oldest had gone";
}

// The room's tool, made ahead and not shown yet, is what the room shows
// next: a busy frame does not push it out.
TEST_F(ArtCacheTest, ArtMadeAheadStaysOverBudgetUntilItIsDrawn) {
  const size_t budget = (64 * 64 + 48 * 48) * 4;
  ArtCache art(window.renderer(), folder.path(), log, budget);
  std::string box = "Group/Box";
  art.beginScene("room");
  // 2.5 units wide at 25.6 pixels a unit: 64 pixels.
  art.prepareAhead("room", {{box, {}, {25.6f, 128}, false}});
  // The height works out like the width, 0.5 units at 128 pixels a unit, so this is the same 64 by
  // 64 picture that is requested at the end. The work must be finished before the count is read.
  art.finishAhead();
  ASSERT_EQ(art.rasterisations(), 1);
  // These four alone come to 32256 bytes, more than the budget of 25600, so something has to go
  // while the tool is still undrawn.
  for (int side : {48, 32, 40, 56}) {
    art.beginFrame();
    art.texture(art.request(box, {float(side), float(side)}));
  }
  art.beginFrame();
  art.texture(art.request(box, {64, 64}));
  EXPECT_EQ(art.rasterisations(), 5) << "the tool made ahead was still there";
  // One made ahead and four made by the loop give the five above; only the loop's four count as
  // made during drawing.
  EXPECT_EQ(art.rasterisedWhileDrawing(), 4);
}

TEST_F(ArtCacheTest, AMissingPictureIsAPlaceholderWithOneErrorNamingIt) {
  ArtCache art(window.renderer(), folder.path(), log);
  std::string missing = "Group/Nowhere";
  for (int frame = 0; frame < 3; ++frame) {
    art.beginFrame();
    EXPECT_TRUE(art.texture(art.request(missing, {40, 40})).texture);
  }
  EXPECT_EQ(art.unitSize(missing), (eng::Vec2{1, 1}));
  // Three frames and a size query have asked for the picture by now, yet the failure is logged
  // once. The assertion also guards the use of errors[0] below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Group/Nowhere"), std::string::npos) << errors[0];
}

}  // namespace
