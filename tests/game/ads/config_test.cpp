/*
 * Writes small JSON texts to a scratch path, reads them through readAdConfig and checks both the
 * AdConfig that comes back and the lines logged on the way. A fault in one field must cost one
 * error and leave the sound unit ids in place, while a file that cannot be read as a JSON object
 * must leave the whole config empty. The last test goes past the reader and looks at what the
 * started service asks of the network when its config file does not exist.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/ads/ad_config.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace game::testing {
namespace {

using eng::ads::BannerPosition;

const std::string kGoodKey(86, 'k');

// The position goes in as raw JSON, so the caller picks its type: 8 makes a number, true a
// boolean, and a string has to bring its own quotes.
std::string configText(const std::string& key, const std::string& position) {
  return R"({"sdkKey": ")" + key + R"(", "RewardadUnitId": "r-unit", "InterstitialadUnitId": "i-unit",
             "bannerAdUnitId": "b-unit", "BannerPosition1": )" +
         position + "}";
}

class ConfigTest : public AdsFixture {
 protected:
  std::filesystem::path write(const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the path is handed to the reader.
    std::ofstream(file_) << text;
    return file_;
  }
  std::string errors() const {
    std::string all;
    for (const std::string& line : logLines) all += line + "\n";
    return all;
  }
  // Built from the base fixture's settingsFile_, which is initialised before the members of this
  // class.
  std::filesystem::path file_ = settingsFile_.string() + ".ads.json";

  ~ConfigTest() override { std::filesystem::remove(file_); }
};

TEST_F(ConfigTest, ReadsEveryField) {
  const AdConfig config = readAdConfig(write(configText(kGoodKey, "8")), world.log());
  EXPECT_EQ(config.sdkKey, kGoodKey);
  EXPECT_EQ(config.rewardedUnitId, "r-unit");
  EXPECT_EQ(config.interstitialUnitId, "i-unit");
  EXPECT_EQ(config.bannerUnitId, "b-unit");
  EXPECT_EQ(config.bannerPosition, BannerPosition::BottomRight);
  EXPECT_EQ(world.log().errorCount(), 0);
}

TEST_F(ConfigTest, TheShippedConfigIsComplete) {
  const AdConfig config = readAdConfig(AdCalls::configFile, world.log());
  EXPECT_TRUE(config.sdkKey && config.rewardedUnitId && config.interstitialUnitId && config.bannerUnitId &&
              config.bannerPosition);
  EXPECT_EQ(world.log().errorCount(), 0) << errors();
}

struct Fault {
  const char* what;
  std::string text;
  std::string named;  // the field named in the error, or "" for the whole file
};

TEST_F(ConfigTest, AFaultNamesTheFileAndTheFieldAndKeepsTheOtherFields) {
  // Dropping one k and adding the mark keeps the length at 86, so the character alone is at fault;
  // the case before it has 85 good characters and fails on length.
  const std::string almostKey = kGoodKey.substr(1) + "!";
  const Fault faults[] = {
      {"key one short", configText(kGoodKey.substr(1), "0"), "sdkKey"},
      {"key with a bad character", configText(almostKey, "0"), "sdkKey"},
      {"unknown position", configText(kGoodKey, R"("Sideways")"), "BannerPosition1"},
      {"position out of range", configText(kGoodKey, "9"), "BannerPosition1"},
      {"position of the wrong type", configText(kGoodKey, "true"), "BannerPosition1"},
      {"unit id missing", R"({"sdkKey": ")" + kGoodKey + R"(", "RewardadUnitId": "r-unit",
           "bannerAdUnitId": "b-unit", "BannerPosition1": 3})",
       "InterstitialadUnitId"},
      {"unit id empty", R"({"sdkKey": ")" + kGoodKey + R"(", "RewardadUnitId": "r-unit",
           "InterstitialadUnitId": "", "bannerAdUnitId": "b-unit", "BannerPosition1": 3})",
       "InterstitialadUnitId"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    // The check below wants exactly one line, so what earlier cases logged has to go first.
    logLines.clear();
    world.log().forgetReported();
    const AdConfig config = readAdConfig(write(fault.text), world.log());

    ASSERT_EQ(logLines.size(), 1u) << errors();
    EXPECT_NE(logLines[0].find(file_.generic_string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find("\"" + fault.named + "\""), std::string::npos) << logLines[0];
    // The search is for 40 characters, not the whole key, so an error that quotes a shortened or
    // altered key is caught too.
    EXPECT_EQ(logLines[0].find(kGoodKey.substr(0, 40)), std::string::npos) << "the key leaked";
    // These two ids are valid in each row of the table, whichever other field is broken.
    EXPECT_EQ(config.rewardedUnitId, "r-unit");
    EXPECT_EQ(config.bannerUnitId, "b-unit");
  }
}

TEST_F(ConfigTest, AnUnreadableFileLeavesEveryFieldOut) {
  // The three cases fail at different points: text that breaks off, valid JSON of the wrong kind,
  // and brackets that would take a parser recursing once per level 200,000 calls deep.
  const std::pair<const char*, std::string> cases[] = {
      {"not JSON", "{\"sdkKey\": "},
      {"not an object", "[1, 2]"},
      {"nested 200,000 deep", "{\"sdkKey\": " + std::string(200000, '[') + std::string(200000, ']') + "}"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    logLines.clear();
    world.log().forgetReported();
    const AdConfig config = readAdConfig(write(text), world.log());
    ASSERT_EQ(logLines.size(), 1u) << errors();
    EXPECT_NE(logLines[0].find(file_.generic_string()), std::string::npos);
    EXPECT_FALSE(config.sdkKey || config.rewardedUnitId || config.interstitialUnitId || config.bannerUnitId ||
                 config.bannerPosition);
  }
}

TEST_F(ConfigTest, ADirectoryInPlaceOfTheFileIsNamed) {
  std::filesystem::create_directory(file_);
  const AdConfig config = readAdConfig(file_, world.log());
  // Removed before the assertions, as a failed ASSERT leaves the test at once.
  std::filesystem::remove(file_);
  ASSERT_EQ(logLines.size(), 1u) << errors();
  EXPECT_NE(logLines[0].find(file_.generic_string() + ": is a directory, not a file"), std::string::npos)
      << logLines[0];
  EXPECT_FALSE(config.sdkKey);
}

TEST_F(ConfigTest, WithoutAConfigTheServiceRunsOnItsDefaults) {
  // The path has to be in place before startService, whose ad calls are checked below.
  AdCalls::configFile = file_;  // never written
  connect();
  startService();

  ASSERT_EQ(world.log().errorCount(), 1);
  EXPECT_NE(errors().find(file_.generic_string()), std::string::npos);
  EXPECT_EQ(count("loadInterstitial(YOUR_Interstitial_AD_UNIT_ID)"), 1);
  EXPECT_EQ(count("loadRewarded(YOUR_Reward_AD_UNIT_ID)"), 1);
  EXPECT_EQ(count("createBanner(YOUR_BANNER_AD_UNIT_ID, TopLeft)"), 1);
}

}  // namespace
}  // namespace game::testing
