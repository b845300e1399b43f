/*
 * Turns ad callbacks into text lines appended in the order they arrive. The attach methods build a
 * handler set whose lambdas carry their own event name, and hand it to the Sdk; take() then reads
 * the lines from a cursor onward. The lambdas hold a pointer to this log, so it must stay alive
 * and in place while the Sdk can still call them.
 */
#include "tests/engine/ads/event_log.hpp"

#include <utility>

namespace eng::ads::testing {

void EventLog::attach(Sdk& sdk) {
  sdk.onInitialized([this] { lines_.push_back("initialized"); });
  attachInterstitial(sdk, "interstitial");
  attachRewarded(sdk, "rewarded");
}

void EventLog::attachInterstitial(Sdk& sdk, const std::string& tag) {
  sdk.addInterstitialHandlers(sharedHandlers<InterstitialHandlers>(tag));
}

void EventLog::attachRewarded(Sdk& sdk, const std::string& tag) {
  auto set = sharedHandlers<RewardedHandlers>(tag);
  set.revenuePaid = adEvent(tag + ".revenuePaid");
  // The name is captured by value, since the tag is a reference that may be gone by the time a
  // reward arrives.
  set.rewardReceived = [this, name = tag + ".rewardReceived"](const std::string& unit, const Reward& reward) {
    lines_.push_back(name + " " + unit + " " + reward.label + " x" + std::to_string(reward.amount));
  };
  sdk.addRewardedHandlers(std::move(set));
}

std::vector<std::string> EventLog::take() {
  // Copies from the cursor and leaves lines_ whole, so lines() still shows the full history after
  // a take().
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
  taken_ = lines_.size();
  return fresh;
}

// Fills the six events both formats have; the rewarded set adds its own two afterwards.
template <class Handlers>
Handlers EventLog::sharedHandlers(const std::string& tag) {
  Handlers set;
  set.loaded = adEvent(tag + ".loaded");
  set.loadFailed = errorEvent(tag + ".loadFailed");
  set.displayed = adEvent(tag + ".displayed");
  set.clicked = adEvent(tag + ".clicked");
  set.hidden = adEvent(tag + ".hidden");
  set.displayFailed = errorEvent(tag + ".displayFailed");
  return set;
}

// The unit id arrives twice, as the argument and inside AdInfo; a mismatch
// would credit the wrong offer, so it shows up in the line.
AdCallback<AdInfo> EventLog::adEvent(std::string name) {
  return [this, name = std::move(name)](const std::string& unit, const AdInfo& info) {
    texts_.push_back(info.networkName);
    lines_.push_back(name + " " + unit + (info.adUnitId == unit ? "" : " (info says " + info.adUnitId + ")"));
  };
}

AdCallback<ErrorInfo> EventLog::errorEvent(std::string name) {
  return [this, name = std::move(name)](const std::string& unit, const ErrorInfo& error) {
    // The message is kept apart from the line, which shows only the code, so sequence checks do
    // not depend on wording.
    texts_.push_back(error.message);
    lines_.push_back(name + " " + unit + " " + std::to_string(error.code));
  };
}

}  // namespace eng::ads::testing
