/*
 * Plays an ad network's side of loading and showing fullscreen ads. SDK commands log themselves,
 * then change state or queue an action; pump() runs the due actions, which update the state and
 * then call the handler sets. Loads are tracked per format and unit id, while a single
 * presentation_ is shared by both formats from a show until its close or failure. Fills and
 * display failures draw from the same random sequence, so the order of calls and pumps decides the
 * outcome of each draw.
 */
#include "engine/ads/simulated_network.hpp"

#include <algorithm>
#include <utility>

#include "engine/ads/call_text.hpp"

namespace eng::ads {
namespace {

// Out-of-range settings are pulled to the nearest limit: a fillRate of 1.5 becomes 1, a
// loadLatency of -2 becomes 0.
SimulatedNetworkConfig sanitized(SimulatedNetworkConfig config) {
  config.fillRate = std::clamp(config.fillRate, 0.0, 1.0);
  config.displayFailureRate = std::clamp(config.displayFailureRate, 0.0, 1.0);
  config.loadLatency = std::max(config.loadLatency, 0.0);
  config.initializeLatency = std::max(config.initializeLatency, 0.0);
  return config;
}

const char* formatName(AdFormat format) { return format == AdFormat::Rewarded ? "Rewarded" : "Interstitial"; }

}  // namespace

// Sends one event to every handler set of the ad's format.
template <class Call>
void SimulatedNetwork::emit(AdFormat format, Call&& call) {
  // Both branches are compiled for each call, so a call passed here may use only fields that both
  // handler structs have. The reward events go to rewardedHandlers_ directly for that reason.
  if (format == AdFormat::Rewarded) {
    rewardedHandlers_.each(call);
  } else {
    interstitialHandlers_.each(call);
  }
}

SimulatedNetwork::SimulatedNetwork() : SimulatedNetwork(Config{}) {}

// random_ reads the seed from config_, so config_ must stay declared before it in the class.
SimulatedNetwork::SimulatedNetwork(Config config) : config_(sanitized(std::move(config))), random_(config_.seed) {}

void SimulatedNetwork::onInitialized(InitializedHandler handler) {
  calls_.push_back(callText("onInitialized"));
  initializedHandlers_.add(std::move(handler));
}

// There is no server to authenticate against, so the key is dropped on
// arrival: what is never stored cannot leak into a log or a message.
void SimulatedNetwork::setSdkKey(std::string) { calls_.push_back(callText("setSdkKey", {"<redacted>"})); }

void SimulatedNetwork::setUserId(std::string userId) { calls_.push_back(callText("setUserId", {userId})); }

void SimulatedNetwork::initialize() {
  calls_.push_back(callText("initialize"));
  // A repeated call is logged but does not queue a second initialization.
  if (initializeRequested_) return;
  initializeRequested_ = true;
  queue_.after(config_.initializeLatency, [this] { finishInitialization(); });
}

bool SimulatedNetwork::isInitialized() const { return initialized_; }

void SimulatedNetwork::addInterstitialHandlers(InterstitialHandlers handlers) {
  calls_.push_back(callText("addInterstitialHandlers"));
  interstitialHandlers_.add(std::move(handlers));
}

void SimulatedNetwork::addRewardedHandlers(RewardedHandlers handlers) {
  calls_.push_back(callText("addRewardedHandlers"));
  rewardedHandlers_.add(std::move(handlers));
}

void SimulatedNetwork::loadInterstitial(const std::string& adUnitId) { load(AdFormat::Interstitial, adUnitId); }

bool SimulatedNetwork::isInterstitialReady(const std::string& adUnitId) const {
  return isReady(AdFormat::Interstitial, adUnitId);
}

void SimulatedNetwork::showInterstitial(const std::string& adUnitId, const std::string& placement,
                                        const std::string& customData) {
  show(AdFormat::Interstitial, adUnitId, placement, customData);
}

void SimulatedNetwork::loadRewarded(const std::string& adUnitId) { load(AdFormat::Rewarded, adUnitId); }

bool SimulatedNetwork::isRewardedReady(const std::string& adUnitId) const {
  return isReady(AdFormat::Rewarded, adUnitId);
}

void SimulatedNetwork::showRewarded(const std::string& adUnitId, const std::string& placement,
                                    const std::string& customData) {
  show(AdFormat::Rewarded, adUnitId, placement, customData);
}

void SimulatedNetwork::pump(double nowSeconds) { queue_.deliverDue(nowSeconds); }

// Loads made before initialisation finishes wait for it, as they would on a
// real SDK; their latency starts when the SDK is up.
void SimulatedNetwork::load(AdFormat format, const std::string& adUnitId) {
  calls_.push_back(callText(std::string("load") + formatName(format), {adUnitId}));
  FullscreenUnit& target = unit(format, adUnitId);
  // Loads of a unit already in flight are logged and share the one result event.
  if (target.loadInFlight) return;
  target.loadInFlight = true;
  // Before initialization the flag alone marks the unit as waiting; finishInitialization() finds
  // it there and schedules the load.
  if (initialized_) scheduleLoad(format, adUnitId);
}

bool SimulatedNetwork::isReady(AdFormat format, const std::string& adUnitId) const {
  const FullscreenUnit* target = findUnit(format, adUnitId);
  // One pending or visible presentation makes every unit unready, whatever its format.
  return target && target->hasAd && !presentation_;
}

void SimulatedNetwork::show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                            const std::string& customData) {
  calls_.push_back(callText(std::string("show") + formatName(format), {adUnitId, placement, customData}));
  // A show that isn't ready leaves only its log entry: no event follows.
  if (!isReady(format, adUnitId)) return;
  // The ad is spent here, so even a failed display needs a new load before the next show.
  unit(format, adUnitId).hasAd = false;
  presentation_ = Presentation{{format, adUnitId, placement, customData}, false, ++presentations_};
  // Drawn at the call rather than at delivery, and drawn even when the failure rate is 0, so each
  // accepted show uses up one number of the sequence.
  if (random_.chance(config_.displayFailureRate)) {
    queue_.after(0, [this] { failDisplay(); });
  } else {
    queue_.after(0, [this] { startDisplay(); });
  }
}

bool SimulatedNetwork::closeShowingAd() {
  if (!presentation_ || !presentation_->onScreen) return false;
  ++closedByPlayer_;
  // The capture empties presentation_ at once, before the hidden event is delivered. A second
  // close in the same frame therefore returns false, and other loaded units are ready again
  // straight away.
  queue_.after(0, [this, ad = takeShowingAd()] { finishShowing(ad); });
  return true;
}

bool SimulatedNetwork::clickShowingAd() {
  if (!presentation_ || !presentation_->onScreen) return false;
  const ShowingAd& ad = presentation_->ad;
  // Format and id are copied because the ad may be closed before the next pump. A click followed
  // by a close still reports clicked first, as both are due together and run in scheduling order.
  queue_.after(0, [this, format = ad.format, id = ad.adUnitId] {
    emit(format, [&](const auto& set) { invokeIfSet(set.clicked, id, adInfo(id)); });
  });
  return true;
}

std::optional<ShowingAd> SimulatedNetwork::showingAd() const {
  if (!adOnScreen()) return std::nullopt;
  return presentation_->ad;
}

// State changes come before the handlers run so that a handler sees the SDK
// as it is after the event, e.g. can reload from loadFailed.
void SimulatedNetwork::finishInitialization() {
  initialized_ = true;
  // Must come before the handlers run: a load made by one of them sees initialized_ set and
  // schedules itself, and this loop would then schedule it a second time.
  for (const FullscreenUnit& waiting : units_) {
    if (waiting.loadInFlight) scheduleLoad(waiting.format, waiting.adUnitId);
  }
  initializedHandlers_.each([](const InitializedHandler& handler) { invokeIfSet(handler); });
}

void SimulatedNetwork::scheduleLoad(AdFormat format, const std::string& adUnitId) {
  queue_.after(config_.loadLatency, [this, format, adUnitId] { finishLoad(format, adUnitId); });
}

// An ad already held is reported again without a new draw.
void SimulatedNetwork::finishLoad(AdFormat format, const std::string& adUnitId) {
  FullscreenUnit& target = unit(format, adUnitId);
  target.loadInFlight = false;
  // With a fillRate of 0.25, a draw of 0.3 leaves the unit without an ad and a draw of 0.1 fills
  // it.
  if (!target.hasAd) target.hasAd = random_.chance(config_.fillRate);
  target.lastLoadFailed = !target.hasAd;
  const bool filled = target.hasAd;  // `target` may move once handlers run

  if (filled) {
    emit(format, [&](const auto& set) { invokeIfSet(set.loaded, adUnitId, adInfo(adUnitId)); });
  } else {
    const ErrorInfo error{kErrorNoFill, "No Fill"};
    emit(format, [&](const auto& set) { invokeIfSet(set.loadFailed, adUnitId, error); });
  }
}

void SimulatedNetwork::failDisplay() {
  // Taken before the handlers run, so a displayFailed handler can show another loaded unit at
  // once.
  const ShowingAd ad = takeShowingAd();
  const ErrorInfo error{kErrorDisplayFailed, "Ad failed to display"};
  emit(ad.format, [&](const auto& set) { invokeIfSet(set.displayFailed, ad.adUnitId, error); });
}

void SimulatedNetwork::startDisplay() {
  // presentation_ is still set here: closing needs onScreen, and no other show is accepted
  // meanwhile.
  presentation_->onScreen = true;
  // Copied because a displayed handler may close the ad, which empties presentation_ while later
  // sets still need the id.
  const ShowingAd ad = presentation_->ad;
  // Read once per display, so changing the setting doesn't affect an ad already up.
  if (config_.autoCloseAfter) {
    queue_.after(*config_.autoCloseAfter, [this, serial = presentation_->serial] { autoClose(serial); });
  }
  emit(ad.format, [&](const auto& set) { invokeIfSet(set.displayed, ad.adUnitId, adInfo(ad.adUnitId)); });
}

// The timer of an ad the player already closed must not close the next one.
void SimulatedNetwork::autoClose(std::uint64_t serial) {
  // Say ad 1 has a 5 second timer, is closed after 2, and ad 2 appears: the old timer finds serial
  // 2 instead of 1 and does nothing.
  if (!presentation_ || !presentation_->onScreen || presentation_->serial != serial) return;
  finishShowing(takeShowingAd());
}

// Needs presentation_ to be set. Ends the presentation, so isReady() can be true again from here
// on.
ShowingAd SimulatedNetwork::takeShowingAd() {
  ShowingAd ad = std::move(presentation_->ad);
  presentation_.reset();
  return ad;
}

// A rewarded ad pays out before it reports hidden, so the game has credited
// the reward by the time it resumes.
void SimulatedNetwork::finishShowing(const ShowingAd& ad) {
  const AdInfo info = adInfo(ad.adUnitId);
  if (ad.format == AdFormat::Rewarded) {
    const Reward reward{config_.rewardLabel, config_.rewardAmount};
    // All sets get revenuePaid before any gets rewardReceived, and hidden comes last. The
    // presentation is already gone, so these handlers can show the next ad.
    rewardedHandlers_.each([&](const RewardedHandlers& set) { invokeIfSet(set.revenuePaid, ad.adUnitId, info); });
    rewardedHandlers_.each([&](const RewardedHandlers& set) { invokeIfSet(set.rewardReceived, ad.adUnitId, reward); });
  }
  emit(ad.format, [&](const auto& set) { invokeIfSet(set.hidden, ad.adUnitId, info); });
}

AdInfo SimulatedNetwork::adInfo(const std::string& adUnitId) const {
  return {adUnitId, config_.networkName, config_.revenue};
}

// Adds the unit on first use. The reference holds only until another unit is added, since units_
// may then reallocate.
SimulatedNetwork::FullscreenUnit& SimulatedNetwork::unit(AdFormat format, const std::string& adUnitId) {
  const std::size_t index = indexOf(format, adUnitId);
  if (index < units_.size()) return units_[index];
  return units_.emplace_back(FullscreenUnit{format, adUnitId});
}

const SimulatedNetwork::FullscreenUnit* SimulatedNetwork::findUnit(AdFormat format, const std::string& adUnitId) const {
  const std::size_t index = indexOf(format, adUnitId);
  return index < units_.size() ? &units_[index] : nullptr;
}

std::size_t SimulatedNetwork::indexOf(AdFormat format, const std::string& adUnitId) const {
  std::size_t index = 0;
  // Format and id must both match, so one id used for both formats makes two separate units.
  while (index < units_.size() && (units_[index].format != format || units_[index].adUnitId != adUnitId)) {
    ++index;
  }
  return index;
}

}  // namespace eng::ads
