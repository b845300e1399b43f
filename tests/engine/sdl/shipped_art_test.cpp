// Every picture the game ships, checked the way one would look at it: it
// opens, it has a size, and drawn small it still shows inked shapes in more
// than one colour (a file that parses but draws nothing, say a picture whose
// parts point at a missing id, is caught here before any scene uses it).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/sdl/svg_raster.hpp"

namespace {

const std::filesystem::path kSprites = "assets/sprites";

std::vector<std::string> pictureNames() {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(kSprites)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSprites))
    if (entry.path().extension() == ".svg")
      names.push_back(entry.path().lexically_relative(kSprites).replace_extension().generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

class ShippedPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedPicture, OpensAndDrawsInkedShapesWhenSmall) {
  std::string error;
  auto doc = eng::sdl::SvgDocument::load(kSprites / (GetParam() + ".svg"), error);
  ASSERT_TRUE(doc) << error;
  const eng::Vec2 size = doc->size();
  ASSERT_GT(size.x, 0);
  ASSERT_GT(size.y, 0);

  // About the size a small sprite has on a phone: 160 pixels on the long side.
  const float scale = 160 / std::max(size.x, size.y);
  const int w = std::max(1, int(size.x * scale)), h = std::max(1, int(size.y * scale));
  eng::sdl::Raster r = doc->render(w, h);
  size_t inked = 0;
  std::set<uint32_t> colours;
  for (uint32_t p : r.pixels)
    if ((p >> 24) >= 0x80) {
      ++inked;
      colours.insert(p & 0xf0f0f0);  // near shades count as one
    }
  EXPECT_GE(inked, r.pixels.size() / 50) << "at least 2% of the picture is drawn";
  EXPECT_GE(colours.size(), 3u) << "an outline, a fill and a highlight at the least";
}

INSTANTIATE_TEST_SUITE_P(Sprites, ShippedPicture, ::testing::ValuesIn(pictureNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

}  // namespace
