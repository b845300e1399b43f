// Banners, the mediation debugger and the unit list it draws. None of these
// produce events, so they change state straight away.
#include "engine/ads/call_text.hpp"
#include "engine/ads/simulated_network.hpp"

namespace eng::ads {

// Creating a banner that exists moves it and keeps its colour and visibility.
void SimulatedNetwork::createBanner(const std::string& adUnitId, BannerPosition position) {
  calls_.push_back(callText("createBanner", {adUnitId, bannerPositionName(position)}));
  if (BannerState* existing = findBanner(adUnitId)) {
    existing->position = position;
    return;
  }
  banners_.push_back(BannerState{adUnitId, position});
}

void SimulatedNetwork::setBannerBackgroundColor(const std::string& adUnitId, Color color) {
  calls_.push_back(callText("setBannerBackgroundColor", {adUnitId, colorText(color)}));
  if (BannerState* target = findBanner(adUnitId)) target->background = color;
}

void SimulatedNetwork::showBanner(const std::string& adUnitId) {
  calls_.push_back(callText("showBanner", {adUnitId}));
  if (BannerState* target = findBanner(adUnitId)) target->visible = true;
}

void SimulatedNetwork::hideBanner(const std::string& adUnitId) {
  calls_.push_back(callText("hideBanner", {adUnitId}));
  if (BannerState* target = findBanner(adUnitId)) target->visible = false;
}

void SimulatedNetwork::showMediationDebugger() {
  calls_.push_back(callText("showMediationDebugger"));
  debuggerOpen_ = true;
}

std::optional<BannerState> SimulatedNetwork::banner(const std::string& adUnitId) const {
  for (const BannerState& state : banners_) {
    if (state.adUnitId == adUnitId) return state;
  }
  return std::nullopt;
}

std::vector<AdUnitStatus> SimulatedNetwork::adUnits() const {
  std::vector<AdUnitStatus> list;
  for (const FullscreenUnit& u : units_) list.push_back({u.adUnitId, u.format, stateOf(u)});
  for (const BannerState& b : banners_) {
    list.push_back({b.adUnitId, AdFormat::Banner, b.visible ? AdUnitState::Showing : AdUnitState::Ready});
  }
  return list;
}

// A unit whose show is waiting for its display event already counts as
// showing: its ad has been taken and nothing else can be shown.
AdUnitState SimulatedNetwork::stateOf(const FullscreenUnit& u) const {
  if (presentation_ && presentation_->ad.format == u.format && presentation_->ad.adUnitId == u.adUnitId) {
    return AdUnitState::Showing;
  }
  if (u.hasAd) return AdUnitState::Ready;
  if (u.loadInFlight) return AdUnitState::Loading;
  return u.lastLoadFailed ? AdUnitState::Failed : AdUnitState::Idle;
}

BannerState* SimulatedNetwork::findBanner(const std::string& adUnitId) {
  for (BannerState& state : banners_) {
    if (state.adUnitId == adUnitId) return &state;
  }
  return nullptr;
}

}  // namespace eng::ads
