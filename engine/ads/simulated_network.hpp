#pragma once
// A stand-in ad network for desktop builds and tests. Loads fill or fail by a
// seeded draw, ads stay on screen until closeShowingAd(), and every event
// comes out of pump() in a fixed order, so a seed replays the same session.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/event_queue.hpp"
#include "engine/ads/multicast.hpp"
#include "engine/ads/random.hpp"
#include "engine/ads/sdk.hpp"

namespace eng::ads {

struct SimulatedNetworkConfig {
  double fillRate = 1.0;            // chance that a load fills, 0..1
  double loadLatency = 0.5;         // seconds from a load to its result
  double displayFailureRate = 0.0;  // chance that a show fails, 0..1
  std::uint64_t seed = 1;
  int rewardAmount = 1;
  std::string rewardLabel = "reward";
  double revenue = 0.01;  // reported with every shown ad
  std::string networkName = "Simulated";
  double initializeLatency = 0.0;
  // Closes a shown ad by itself after this many seconds, for headless runs
  // where nobody presses the close control.
  std::optional<double> autoCloseAfter;
};

enum class AdUnitState { Idle, Loading, Ready, Showing, Failed };

struct AdUnitStatus {
  std::string adUnitId;
  AdFormat format;
  AdUnitState state;
  friend bool operator==(const AdUnitStatus&, const AdUnitStatus&) = default;
};

struct ShowingAd {
  AdFormat format;
  std::string adUnitId;
  std::string placement;
  std::string customData;
  friend bool operator==(const ShowingAd&, const ShowingAd&) = default;
};

struct BannerState {
  std::string adUnitId;
  BannerPosition position;
  Color background{0, 0, 0, 0};
  bool visible = false;
  friend bool operator==(const BannerState&, const BannerState&) = default;
};

class SimulatedNetwork final : public Sdk {
 public:
  using Config = SimulatedNetworkConfig;

  SimulatedNetwork();
  explicit SimulatedNetwork(Config config);
  // Scheduled events point back at the network.
  SimulatedNetwork(const SimulatedNetwork&) = delete;
  SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

  void onInitialized(InitializedHandler handler) override;
  void setSdkKey(std::string key) override;
  void setUserId(std::string userId) override;
  void initialize() override;
  bool isInitialized() const override;

  void addInterstitialHandlers(InterstitialHandlers handlers) override;
  void addRewardedHandlers(RewardedHandlers handlers) override;

  void loadInterstitial(const std::string& adUnitId) override;
  bool isInterstitialReady(const std::string& adUnitId) const override;
  void showInterstitial(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

  void loadRewarded(const std::string& adUnitId) override;
  bool isRewardedReady(const std::string& adUnitId) const override;
  void showRewarded(const std::string& adUnitId, const std::string& placement, const std::string& customData) override;

  void createBanner(const std::string& adUnitId, BannerPosition position) override;
  void setBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void showBanner(const std::string& adUnitId) override;
  void hideBanner(const std::string& adUnitId) override;

  void showMediationDebugger() override;

  void pump(double nowSeconds) override;

  // Player controls drawn by the desktop backend. Both return false when no
  // ad is on screen; their events arrive at the next pump.
  bool closeShowingAd();
  bool clickShowingAd();
  // How many ads the player has closed: a recording of a play notes each.
  int closedByPlayer() const { return closedByPlayer_; }

  // For ads shown from now on: closed by themselves after this many seconds,
  // or, with none, left on screen until the player closes them.
  void setAutoCloseAfter(std::optional<double> seconds) { config_.autoCloseAfter = seconds; }
  std::optional<double> autoCloseAfter() const { return config_.autoCloseAfter; }

  // The ad on screen, once its displayed event has been delivered.
  std::optional<ShowingAd> showingAd() const;
  // Whether one is: asked every frame, so it copies nothing.
  bool adOnScreen() const { return presentation_ && presentation_->onScreen; }

  std::optional<BannerState> banner(const std::string& adUnitId) const;
  const std::vector<BannerState>& banners() const { return banners_; }

  bool isDebuggerOpen() const { return debuggerOpen_; }
  void closeDebugger() { debuggerOpen_ = false; }
  // Fullscreen units in the order they were first loaded, then banners.
  std::vector<AdUnitStatus> adUnits() const;

  // Every SDK command in call order. Queries (isInitialized, is*Ready) are
  // left out because the game polls them every frame.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  struct FullscreenUnit {
    AdFormat format;
    std::string adUnitId;
    bool hasAd = false;
    bool loadInFlight = false;
    bool lastLoadFailed = false;
  };

  struct Presentation {
    ShowingAd ad;
    bool onScreen = false;
    std::uint64_t serial = 0;
  };

  void load(AdFormat format, const std::string& adUnitId);
  bool isReady(AdFormat format, const std::string& adUnitId) const;
  void show(AdFormat format, const std::string& adUnitId, const std::string& placement, const std::string& customData);

  void finishInitialization();
  void scheduleLoad(AdFormat format, const std::string& adUnitId);
  void finishLoad(AdFormat format, const std::string& adUnitId);
  void failDisplay();
  void startDisplay();
  void autoClose(std::uint64_t serial);
  ShowingAd takeShowingAd();
  void finishShowing(const ShowingAd& ad);

  template <class Call>
  void emit(AdFormat format, Call&& call);
  AdInfo adInfo(const std::string& adUnitId) const;

  FullscreenUnit& unit(AdFormat format, const std::string& adUnitId);
  const FullscreenUnit* findUnit(AdFormat format, const std::string& adUnitId) const;
  std::size_t indexOf(AdFormat format, const std::string& adUnitId) const;  // size() if absent
  BannerState* findBanner(const std::string& adUnitId);
  AdUnitState stateOf(const FullscreenUnit& unit) const;

  Config config_;
  int closedByPlayer_ = 0;
  Random random_;
  EventQueue queue_;
  std::vector<std::string> calls_;

  Multicast<InitializedHandler> initializedHandlers_;
  Multicast<InterstitialHandlers> interstitialHandlers_;
  Multicast<RewardedHandlers> rewardedHandlers_;

  bool initializeRequested_ = false;
  bool initialized_ = false;
  std::vector<FullscreenUnit> units_;
  std::optional<Presentation> presentation_;
  std::uint64_t presentations_ = 0;

  std::vector<BannerState> banners_;
  bool debuggerOpen_ = false;
};

}  // namespace eng::ads
