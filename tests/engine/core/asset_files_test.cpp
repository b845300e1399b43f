// The game's files come from whatever source the platform put in place: a
// package reader on a phone, here one that keeps its files in memory. A
// scene, the part it includes, the scene list and a sound recipe are all read
// from it, with nothing on disk, and a file it lacks is named in the error
// the source gives.
#include <map>

#include "engine/assets/scene_file.hpp"
#include "engine/audio/recipe.hpp"
#include "engine/platform/asset_files.hpp"
#include "tests/engine/core/core_fixture.hpp"

namespace core_test {
namespace {

class MemoryFiles : public eng::AssetFiles {
 public:
  std::map<std::string, std::string> files;
  mutable std::vector<std::string> asked;

  std::string read(const std::filesystem::path& file, std::string& bytes) const override {
    asked.push_back(file.generic_string());
    auto found = files.find(file.generic_string());
    if (found == files.end()) return "is not in the package";
    bytes = found->second;
    return "";
  }
  bool has(const std::filesystem::path& file) const override { return files.count(file.generic_string()) > 0; }
  std::string list(const std::filesystem::path&, std::vector<std::string>&) const override { return "unused"; }
};

class AssetFilesTest : public CoreTest {
 protected:
  AssetFilesTest() {
    package.files = {
        {"pack/scenes/list.json", R"(["room"])"},
        {"pack/scenes/room.json", R"({"objects": [{"name": "Lamp"}, {"include": "parts/frame"}]})"},
        {"pack/scenes/parts/frame.json", R"({"objects": [{"name": "BackButton"}]})"},
        {"pack/sounds/Tone.json", R"({"voices": [{"wave": "sine", "freq": 440, "length": 0.25}]})"},
    };
    eng::useAssetFiles(&package);
  }
  ~AssetFilesTest() override { eng::useAssetFiles(nullptr); }
  MemoryFiles package;
};

TEST_F(AssetFilesTest, EveryReaderReadsFromTheSourceInUse) {
  EXPECT_EQ(eng::assets::readSceneList("pack/scenes/list.json", world.log()), (std::vector<std::string>{"room"}));
  eng::World::SceneBuild build = eng::assets::readScene("pack/scenes/room.json", world.log());
  ASSERT_TRUE(build) << ::testing::PrintToString(errors);
  build(world);
  EXPECT_NE(world.find("Lamp"), nullptr);
  EXPECT_NE(world.find("BackButton"), nullptr);
  EXPECT_GT(eng::audio::durationOf(eng::audio::loadRecipe("pack/sounds/Tone.json")), 0.2);
  EXPECT_EQ(package.asked, (std::vector<std::string>{"pack/scenes/list.json", "pack/scenes/room.json",
                                                     "pack/scenes/parts/frame.json", "pack/sounds/Tone.json"}));
  EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(AssetFilesTest, AFileTheSourceLacksIsNamedWithItsReason) {
  EXPECT_FALSE(eng::assets::readScene("pack/scenes/cellar.json", world.log()));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("pack/scenes/cellar.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("is not in the package"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace core_test
