#pragma once
// Registers handler sets on an Sdk and writes each event as one line, so a
// test can compare whole event sequences at once.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ads/sdk.hpp"

namespace eng::ads::testing {

class EventLog {
 public:
  // An initialized handler plus one set of each format. Lines look like
  // "interstitial.loaded unit-i", "rewarded.loadFailed unit-r 204" or
  // "rewarded.rewardReceived unit-r coins x5".
  void attach(Sdk& sdk);
  void attachInterstitial(Sdk& sdk, const std::string& tag);
  void attachRewarded(Sdk& sdk, const std::string& tag);

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines since the previous take().
  std::vector<std::string> take();

  // Every error message and network name seen, for checking what the SDK reveals.
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  template <class Handlers>
  Handlers sharedHandlers(const std::string& tag);
  AdCallback<AdInfo> adEvent(std::string name);
  AdCallback<ErrorInfo> errorEvent(std::string name);

  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
  std::vector<std::string> texts_;
};

}  // namespace eng::ads::testing
