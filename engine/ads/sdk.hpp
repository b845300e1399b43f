#pragma once
// The narrow interface the game's ad service talks to. Implementations
// deliver every event from pump(), on the thread that calls it, and never
// from inside the call that caused the event.
#include <string>

#include "engine/ads/banner_position.hpp"
#include "engine/ads/handlers.hpp"
#include "engine/math/math.hpp"

namespace eng::ads {

class Sdk {
 public:
  virtual ~Sdk() = default;

  virtual void onInitialized(InitializedHandler handler) = 0;
  virtual void setSdkKey(std::string key) = 0;
  virtual void setUserId(std::string userId) = 0;
  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;

  virtual void addInterstitialHandlers(InterstitialHandlers handlers) = 0;
  virtual void addRewardedHandlers(RewardedHandlers handlers) = 0;

  virtual void loadInterstitial(const std::string& adUnitId) = 0;
  virtual bool isInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void showInterstitial(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;

  virtual void loadRewarded(const std::string& adUnitId) = 0;
  virtual bool isRewardedReady(const std::string& adUnitId) const = 0;
  virtual void showRewarded(const std::string& adUnitId, const std::string& placement,
                            const std::string& customData) = 0;

  virtual void createBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void setBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void showBanner(const std::string& adUnitId) = 0;
  virtual void hideBanner(const std::string& adUnitId) = 0;

  virtual void showMediationDebugger() = 0;

  // Called once per frame from the game loop with the frame's time.
  virtual void pump(double nowSeconds) = 0;
};

}  // namespace eng::ads
