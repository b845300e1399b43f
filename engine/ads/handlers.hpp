#pragma once
// Callback sets the game registers with the SDK. Any callback may be left
// empty; the SDK skips it.
#include <functional>
#include <string>

#include "engine/ads/ad_types.hpp"

namespace eng::ads {

using InitializedHandler = std::function<void()>;

template <class Info>
using AdCallback = std::function<void(const std::string& adUnitId, const Info& info)>;

struct InterstitialHandlers {
  AdCallback<AdInfo> loaded;
  AdCallback<ErrorInfo> loadFailed;
  AdCallback<AdInfo> displayed;
  AdCallback<AdInfo> clicked;
  AdCallback<AdInfo> hidden;
  AdCallback<ErrorInfo> displayFailed;
};

struct RewardedHandlers {
  AdCallback<AdInfo> loaded;
  AdCallback<ErrorInfo> loadFailed;
  AdCallback<AdInfo> displayed;
  AdCallback<AdInfo> clicked;
  AdCallback<AdInfo> revenuePaid;
  AdCallback<AdInfo> hidden;
  AdCallback<ErrorInfo> displayFailed;
  AdCallback<Reward> rewardReceived;
};

}  // namespace eng::ads
