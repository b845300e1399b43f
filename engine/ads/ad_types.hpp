#pragma once
// Values that travel with ad events, shared by every Sdk implementation.
#include <string>

namespace eng::ads {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdInfo {
  std::string adUnitId;
  std::string networkName;
  double revenue = 0;
};

struct ErrorInfo {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string label;
  int amount = 0;
};

// Error codes the simulated network reports. No Fill uses the code real
// networks use, so log readers recognise it.
inline constexpr int kErrorNoFill = 204;
inline constexpr int kErrorDisplayFailed = -1;

}  // namespace eng::ads
