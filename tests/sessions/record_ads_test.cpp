// A play recorded while an ad covers the game replays as it was played: in
// the window an ad stays until the player closes it, where a headless run
// closes it by itself after three seconds, so the recording says what the
// player did about it and the replay does the same.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/session/recorder.hpp"
#include "app/session/runner.hpp"
#include "engine/ads/simulated_network.hpp"
#include "engine/assets/engine_types.hpp"

namespace app::session {
namespace {

constexpr double kFrame = 1.0 / 60;
const std::string kUnit = "interstitial";

// Shows an interstitial in the frame it is asked for, as a screen of the
// game asks for one when it opens.
class AdAsker : public eng::Component {
 public:
  static inline int askAtFrame = 60;

 protected:
  void start() override { network().loadInterstitial(kUnit); }
  void update() override {
    if (++frames_ == askAtFrame && network().isInterstitialReady(kUnit)) network().showInterstitial(kUnit, "", "");
  }

 private:
  eng::ads::SimulatedNetwork& network() { return *static_cast<eng::ads::SimulatedNetwork*>(world().ads()); }
  int frames_ = 0;
};

// A world with the simulated network pumped each frame as the game's
// executable pumps it: an ad on screen stops game time.
struct Game {
  eng::ads::SimulatedNetwork ads;
  eng::World world;

  explicit Game(std::optional<double> autoClose) : ads(configWith(autoClose)) {
    eng::registerEngineTypes();
    eng::Registry::global().add<AdAsker>("AdAsker");
    world.setAds(&ads);
    world.addFramePump([this](eng::World& w) {
      ads.pump(w.time().realTime);
      w.setSuspended(ads.adOnScreen());
    });
    world.scenes().set({"splash"});
    world.setSceneSource([](eng::World&, const std::string&) -> eng::World::SceneBuild {
      return [](eng::World& w) { w.create("Splash").add<AdAsker>(); };
    });
    ads.initialize();
  }
  static eng::ads::SimulatedNetworkConfig configWith(std::optional<double> autoClose) {
    eng::ads::SimulatedNetworkConfig config;
    config.autoCloseAfter = autoClose;
    return config;
  }
};

// The window's play: `frames` frames, the player closing the ad before
// frame `closeBefore` when there is one, recorded.
struct WindowPlay {
  std::string recording;
  double gameTime = 0;
};
WindowPlay playInTheWindow(int frames, std::optional<int> closeBefore) {
  Game window(std::nullopt);  // nobody but the player closes an ad there
  std::ostringstream out;
  EXPECT_TRUE(window.world.loadSceneNow("splash"));
  Recorder recorder(out, window.world, 7, "spotless --headless --script play.session");
  for (int f = 1; f <= frames; ++f) {
    if (closeBefore && f == *closeBefore) {
      EXPECT_TRUE(window.ads.closeShowingAd()) << "no ad on screen to close";
    }
    window.world.frame(kFrame);
    recorder.frameDone();
  }
  recorder.finish();
  return {out.str(), window.world.time().time};
}

// The replay, headless, where an ad closes by itself after three seconds
// unless the recording says otherwise.
double replay(const std::string& recording, int& code, std::string& errors) {
  Game headless(3.0);
  std::istringstream in(recording);
  std::ostringstream out, err;
  Runner runner(headless.world, "play.session", out, err,
                [&headless] { return headless.world.loadSceneNow("splash"); });
  code = runner.run(parseScript(in));
  errors = err.str();
  return headless.world.time().time;
}

TEST(RecordedAds, AnAdClosedByThePlayerOrLeftOnScreenReplaysAsPlayed) {
  struct Case {
    const char* what;
    int frames;
    std::optional<int> closeBefore;
  } cases[] = {
      {"closed after five seconds on screen", 800, 400},
      {"left on screen until the window closed", 800, std::nullopt},
      {"closed within the three seconds a replay would wait", 400, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowPlay play = playInTheWindow(c.frames, c.closeBefore);
    EXPECT_NE(play.recording.find("\nad stays\n"), std::string::npos) << play.recording;
    EXPECT_EQ(play.recording.find("\nad close\n") != std::string::npos, c.closeBefore.has_value()) << play.recording;
    int code = -1;
    std::string errors;
    double replayed = replay(play.recording, code, errors);
    EXPECT_EQ(code, kPassed) << errors << "\n" << play.recording;
    EXPECT_DOUBLE_EQ(replayed, play.gameTime) << "the ad stopped game time for another while\n" << play.recording;
  }
}

TEST(RecordedAds, AWindowWhoseAdsCloseThemselvesRecordsNothingOfThem) {
  Game window(3.0);  // the bot plays the window so
  std::ostringstream out;
  ASSERT_TRUE(window.world.loadSceneNow("splash"));
  Recorder recorder(out, window.world, 7, "spotless --headless --script play.session");
  for (int f = 0; f < 600; ++f) {
    window.world.frame(kFrame);
    recorder.frameDone();
  }
  recorder.finish();
  EXPECT_EQ(out.str().find("\nad "), std::string::npos) << out.str();
  int code = -1;
  std::string errors;
  EXPECT_DOUBLE_EQ(replay(out.str(), code, errors), window.world.time().time);
  EXPECT_EQ(code, kPassed) << errors;
}

TEST(RecordedAds, ClosingAnAdWhenNoneIsOnScreenStopsTheScript) {
  int code = -1;
  std::string errors;
  replay("frame 1\nad close\n", code, errors);
  EXPECT_EQ(code, kBadScript);
  EXPECT_NE(errors.find("play.session:2: ad close: no ad is on screen"), std::string::npos) << errors;
}

}  // namespace
}  // namespace app::session
