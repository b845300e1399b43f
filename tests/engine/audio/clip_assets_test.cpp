// Every clip the game ships, checked the way one would check a recording:
// it is there, it is heard, it is not clipped, it loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/synth.hpp"
#include "signal_measures.hpp"

namespace eng::audio {
namespace {

using namespace testing;

const std::filesystem::path kSounds = std::filesystem::path(SPOTLESS_ASSETS_DIR) / "sounds";

std::vector<std::string> clipNames() {
  std::vector<std::string> names;
  // directory_iterator throws on a missing folder. Returning no names instead leaves the catalogue
  // test below to report the absent clips.
  if (!std::filesystem::is_directory(kSounds)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(kSounds))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // A directory is listed in no particular order; sorting keeps the order of the tests the same
  // between machines.
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path fileOf(const std::string& clip) { return kSounds / (clip + ".json"); }

struct Rendered {
  Recipe recipe;
  Pcm pcm;
};

// Each clip is synthesised once for all the checks on it.
const Rendered& rendered(const std::string& clip) {
  // References into a std::map stay valid as more clips are added, so callers may hold on to what
  // they get.
  static std::map<std::string, Rendered> cache;
  auto found = cache.find(clip);
  if (found != cache.end()) return found->second;
  Recipe recipe = loadRecipe(fileOf(clip));
  Pcm pcm = synthesize(recipe);
  return cache.emplace(clip, Rendered{std::move(recipe), std::move(pcm)}).first->second;
}

class ClipAsset : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const Rendered& clip = rendered(GetParam());
    recipe_ = clip.recipe;
    pcm_ = clip.pcm;
  }
  Recipe recipe_;
  Pcm pcm_;
};

TEST_P(ClipAsset, IsHeardAndStaysInRange) {
  // The floor rules out a clip that renders to silence or close to it, which the range checks
  // below would accept.
  EXPECT_GT(rmsOf(pcm_), 0.02);
  EXPECT_EQ(pcm_.clippedSamples, 0);
  // ASSERT stops at the first bad sample instead of reporting thousands.
  for (float s : pcm_.samples) ASSERT_LE(std::fabs(s), 1.0f);
}

TEST_P(ClipAsset, LastsAsLongAsItsRecipeSays) { EXPECT_NEAR(secondsOf(pcm_), durationOf(recipe_), 0.001); }

TEST_P(ClipAsset, StartsAndEndsWithoutAClick) {
  if (isLooping(recipe_)) {
    // A loop may jump at the seam by as much as it does elsewhere, with half again to spare. A
    // one-shot has silence on both sides, so its own ends must be near zero instead.
    EXPECT_LT(seamStep(pcm_.samples), 1.5 * largeStep(pcm_.samples));
  } else {
    EXPECT_LT(std::fabs(pcm_.samples.front()), 0.01);
    EXPECT_LT(std::fabs(pcm_.samples.back()), 0.01);
  }
}

TEST_P(ClipAsset, ComesOutTheSameEveryTime) {
  // Goes round the cache on purpose, since comparing the cached clip with itself would prove
  // nothing.
  Pcm again = synthesize(loadRecipe(fileOf(GetParam())));
  // The sizes must match before memcmp, which would otherwise read past the shorter buffer. It
  // compares bits, so even a change in the last digit of one sample fails.
  ASSERT_EQ(again.samples.size(), pcm_.samples.size());
  EXPECT_EQ(std::memcmp(again.samples.data(), pcm_.samples.data(), pcm_.samples.size() * sizeof(float)), 0);
}

// The clip's name becomes part of the test's name, and GoogleTest accepts just letters, digits and
// underscores there, so a recipe file needs a stem made of those.
INSTANTIATE_TEST_SUITE_P(Sounds, ClipAsset, ::testing::ValuesIn(clipNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The clips the game asks for by name, and what each is for.
struct ClipNeed {
  const char* name;
  bool loop;
  double shortest, longest;  // seconds
  double peak;
};

// A row reads: ClickSound is a one-shot of 0.02 to 0.15 s with its peak at 0.8. The peak may be
// off by 0.01, so bgmusic must land between 0.39 and 0.41.
const ClipNeed kNeeds[] = {
    {"ClickSound", false, 0.02, 0.15, 0.8}, {"TaskSound1", false, 0.3, 0.5, 0.8},
    {"TaskSound2", false, 0.6, 1.2, 0.8},   {"TaskSound3", false, 0.6, 1.2, 0.8},
    {"TaskSound4", false, 0.6, 1.2, 0.8},   {"TaskSound5", false, 0.6, 1.2, 0.8},
    {"TaskSound6", false, 0.6, 1.2, 0.8},   {"TaskSound7", false, 0.6, 1.2, 0.8},
    {"TaskSound8", false, 0.6, 1.2, 0.8},   {"TaskSound9", false, 0.6, 1.2, 0.8},
    {"TaskSound10", false, 0.6, 1.2, 0.8},  {"TaskSound11", false, 0.6, 1.2, 0.8},
    {"TaskSound12", false, 0.6, 1.2, 0.8},  {"TaskSound13", false, 0.6, 1.2, 0.8},
    {"EndSound", false, 2.2, 2.8, 0.8},     {"PopupSound", false, 0.3, 0.5, 0.8},
    {"soapsound", true, 0.8, 1.2, 0.8},     {"MachineSound", true, 0.8, 1.2, 0.8},
    {"ShowerSound", true, 0.5, 3.0, 0.8},   {"WeldSound", true, 0.5, 3.0, 0.8},
    {"SprayCan", true, 0.5, 3.0, 0.8},      {"bgmusic", true, 16.0, 24.0, 0.4},
    {"LockSound", false, 0.12, 0.3, 0.75},
};

TEST(ClipCatalogue, EveryClipTheGameNamesIsThereAndFitsItsUse) {
  for (const ClipNeed& need : kNeeds) {
    SCOPED_TRACE(need.name);
    // Ends the whole test at the first missing file, before rendered() would try to load it.
    ASSERT_TRUE(std::filesystem::exists(fileOf(need.name)));
    const Rendered& clip = rendered(need.name);
    EXPECT_EQ(isLooping(clip.recipe), need.loop);
    EXPECT_GE(durationOf(clip.recipe), need.shortest);
    EXPECT_LE(durationOf(clip.recipe), need.longest);
    EXPECT_NEAR(peakOf(clip.pcm), need.peak, 0.01);
  }
}

}  // namespace
}  // namespace eng::audio
