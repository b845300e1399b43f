// A world given no settings store keeps its settings in a scratch file of
// its own, which goes when the world does: test runs leave nothing behind in
// the temp folder, and worlds (in this process or in another running at the
// same time) never read each other's settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/prefs/store.hpp"

namespace core_test {
namespace {

namespace fs = std::filesystem;

// As a save of this process names its temporary file.
fs::path tempOf(const fs::path& file) {
  fs::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid()) + "-99";
  return temp;
}

TEST(ScratchSettingsTest, EachWorldHasItsOwnFileAndTakesItAlong) {
  auto first = std::make_unique<eng::World>();
  auto second = std::make_unique<eng::World>();
  ASSERT_TRUE(first->prefs().setInt("Level2Lock", 1));
  ASSERT_TRUE(second->prefs().setInt("Level3Lock", 1));
  const fs::path firstFile = first->prefs().file(), secondFile = second->prefs().file();
  EXPECT_NE(firstFile, secondFile);
  EXPECT_TRUE(fs::exists(firstFile));
  EXPECT_TRUE(fs::exists(secondFile));
  EXPECT_FALSE(second->prefs().hasKey("Level2Lock"));
  // What tells two test processes apart: their worlds may share an address.
  EXPECT_NE(firstFile.filename().string().find("-" + std::to_string(::getpid()) + "-"), std::string::npos) << firstFile;

  // A save cut short leaves its temporary file; it goes too.
  std::ofstream(tempOf(secondFile)) << "{\"Level3Lock\": ";
  first.reset();
  EXPECT_FALSE(fs::exists(firstFile));
  EXPECT_TRUE(fs::exists(secondFile)) << "one world's going takes only its own file";
  second.reset();
  EXPECT_FALSE(fs::exists(secondFile));
  EXPECT_FALSE(fs::exists(tempOf(secondFile)));
  EXPECT_FALSE(fs::exists(secondFile.string() + ".lock"));

  // A world made where a freed one was gets a file of its own, empty.
  auto third = std::make_unique<eng::World>();
  const fs::path thirdFile = third->prefs().file();
  EXPECT_NE(thirdFile, firstFile);
  EXPECT_NE(thirdFile, secondFile);
  EXPECT_FALSE(third->prefs().hasKey("Level2Lock"));
  third.reset();
  EXPECT_FALSE(fs::exists(thirdFile));
}

// A world handed a store leaves the store's file alone when it goes.
TEST(ScratchSettingsTest, AGivenStoreOutlivesTheWorld) {
  std::string pattern = (fs::temp_directory_path() / "spotless-given-settings-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern, file = folder / "settings.json";
  {
    eng::prefs::Store store(file);
    {
      eng::World world;
      world.setPrefs(&store);
      ASSERT_TRUE(world.prefs().setInt("soundBtn", 1));
    }
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store.getInt("soundBtn"), 1);
  }
  EXPECT_EQ(eng::prefs::Store(file).getInt("soundBtn"), 1);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace core_test
