/*
 * Draws the simulated ad network's banners, ad card and debugger over the game, and passes presses
 * to that network. With any other network, or none, drawing and presses do nothing. draw() stores
 * the view mapping first, because fill, frame and label use it to turn logical pixels into output
 * pixels. Drawing and press handling both take the card's shape from adCardLayout.
 */
#include "engine/backends/common/ad_overlay.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ads/simulated_network.hpp"
#include "engine/core/world.hpp"
#include "engine/backends/common/ad_layout.hpp"

namespace eng {

namespace {

const Color kInk{0.16f, 0.13f, 0.22f, 1};
const Color kPaper{0.98f, 0.97f, 0.93f, 1};
const Color kAccent{1, 0.78f, 0.2f, 1};
const Color kDim{0, 0, 0, 0.72f};

// The cast gives null for another kind of network or for none, and each caller checks for that.
const ads::SimulatedNetwork* networkOf(const World& world) {
  return dynamic_cast<const ads::SimulatedNetwork*>(world.ads());
}

// Text on a banner of any colour stays readable.
Color inkOn(Color background) {
  // A weighted brightness, with green counting most. The accent yellow comes to 0.3 + 0.46 + 0.02
  // = 0.78, above the threshold, so it gets dark ink. Alpha is not considered.
  float light = 0.3f * background.r + 0.59f * background.g + 0.11f * background.b;
  return light > 0.55f ? kInk : kPaper;
}

const char* stateName(ads::AdUnitState s) {
  switch (s) {
    case ads::AdUnitState::Idle: return "idle";
    case ads::AdUnitState::Loading: return "loading";
    case ads::AdUnitState::Ready: return "ready";
    case ads::AdUnitState::Showing: return "showing";
    case ads::AdUnitState::Failed: return "failed";
  }
  return "?";
}

const char* formatName(ads::AdFormat f) {
  switch (f) {
    case ads::AdFormat::Interstitial: return "interstitial";
    case ads::AdFormat::Rewarded: return "rewarded";
    case ads::AdFormat::Banner: return "banner";
  }
  return "?";
}

}  // namespace

// Banners do not count as covering, since the game goes on around them.
bool AdOverlay::covers(const World& world) const {
  const ads::SimulatedNetwork* network = networkOf(world);
  return network && (network->adOnScreen() || network->isDebuggerOpen());
}

// The controls are the network's own; it wants them non-const.
void AdOverlay::takePresses(World& world) {
  for (const PointerEvent& e : world.input().events())
    if (e.kind == PointerEvent::Kind::Press) press(world, e.screen);
}

bool AdOverlay::press(const World& world, Vec2 logical) {
  auto* network = const_cast<ads::SimulatedNetwork*>(networkOf(world));
  if (!network) return false;
  // While an ad is up, every press is taken, even one beside the card, so none counts as meant for
  // what lies beneath. The close control is tested first because it lies on the card and would
  // otherwise register as a click on the ad.
  if (network->adOnScreen()) {
    AdCardLayout layout = adCardLayout(world.camera().screen);
    if (layout.close.contains(logical))
      network->closeShowingAd();
    else if (layout.card.contains(logical))
      network->clickShowingAd();
    return true;
  }
  // The debugger has no controls of its own: a press anywhere closes it.
  if (network->isDebuggerOpen()) {
    network->closeDebugger();
    return true;
  }
  return false;
}

void AdOverlay::draw(const World& world, const ViewMapping& view) {
  const ads::SimulatedNetwork* network = networkOf(world);
  if (!network) return;
  // Must come before the drawing calls below, which all read view_.
  view_ = view;
  // Banners go first so that the dimming behind a card or the debugger falls over them too.
  drawBanners(*network);
  if (network->adOnScreen()) drawCard(*network);
  if (network->isDebuggerOpen()) drawDebugger(*network);
}

void AdOverlay::drawBanners(const ads::SimulatedNetwork& network) {
  for (const ads::BannerState& banner : network.banners()) {
    if (!banner.visible) continue;
    Rect r = bannerRect(banner.position, view_.shownLogical());
    // A fully transparent background is replaced by light grey, and the ink is then chosen against
    // the colour really drawn.
    Color background = banner.background.a > 0 ? banner.background : Color{0.85f, 0.85f, 0.85f, 1};
    fill(r, background);
    frame(r, inkOn(background), 2);
    label("AD \u2014 banner", {r.x + r.w / 2, r.y + r.h / 2}, r.h * 0.4f, inkOn(background));
  }
}

void AdOverlay::drawCard(const ads::SimulatedNetwork& network) {
  // Dereferenced without a check, so this may be called only while adOnScreen() is true, as draw()
  // does.
  const ads::ShowingAd ad = *network.showingAd();
  AdCardLayout layout = adCardLayout(view_.logical);
  const Rect& c = layout.card;
  // Dims all of the shown area, which the card's own layout, based on the logical screen, need not
  // fill.
  fill(view_.shownLogical(), kDim);
  fill(c, kPaper);
  frame(c, kInk, 4);
  // Painted after the frame, so the coloured strip covers the top of the border.
  fill({c.x, c.y, c.w, c.h * 0.2f}, kAccent);
  // Text sizes and positions are shares of the card, so they keep their proportions on any screen:
  // a card 312 high gives a line of 23.4.
  float line = c.h * 0.075f;
  label(std::string("AD \u2014 ") + formatName(ad.format), {c.x + c.w / 2, c.y + c.h * 0.1f}, line * 1.3f, kInk);
  label("A stand-in for a real ad", {c.x + c.w / 2, c.y + c.h * 0.38f}, line, kInk);
  label("unit " + ad.adUnitId, {c.x + c.w / 2, c.y + c.h * 0.55f}, line * 0.7f, kInk);
  if (!ad.placement.empty()) label("placement " + ad.placement, {c.x + c.w / 2, c.y + c.h * 0.66f}, line * 0.7f, kInk);
  const char* hint = ad.format == ads::AdFormat::Rewarded ? "Close it to collect the reward" : "Close it to go on";
  label(hint, {c.x + c.w / 2, c.y + c.h * 0.85f}, line * 0.8f, kInk);
  const Rect& x = layout.close;
  fill(x, kInk);
  label("\u00d7", {x.x + x.w / 2, x.y + x.h * 0.46f}, x.h * 0.9f, kPaper);
}

void AdOverlay::drawDebugger(const ads::SimulatedNetwork& network) {
  Vec2 s = view_.logical;
  Rect panel{s.x * 0.15f, s.y * 0.12f, s.x * 0.7f, s.y * 0.76f};
  fill(view_.shownLogical(), kDim);
  fill(panel, kPaper);
  frame(panel, kInk, 4);
  float line = s.y * 0.045f, centre = panel.x + panel.w / 2;
  label("Mediation debugger", {centre, panel.y + line * 1.2f}, line * 1.2f, kInk);
  // The rows start three lines below the panel's top, clear of the title, and each moves y down by
  // 1.1 lines.
  float y = panel.y + line * 3;
  for (const ads::AdUnitStatus& unit : network.adUnits()) {
    label(std::string(formatName(unit.format)) + "  " + unit.adUnitId + "  " + stateName(unit.state), {centre, y},
          line * 0.75f, kInk);
    y += line * 1.1f;
  }
  // With no units y has not moved, so this text takes the place of the first row.
  if (network.adUnits().empty()) label("no ad units yet", {centre, y}, line * 0.75f, kInk);
  label("click anywhere to close", {centre, panel.y + panel.h - line}, line * 0.7f, kInk);
}

void AdOverlay::fill(const Rect& logical, Color color) {
  // Both corners are mapped and the size is taken from their difference, so the view's offset and
  // scale both apply.
  Vec2 a = view_.logicalToOutput({logical.x, logical.y});
  Vec2 b = view_.logicalToOutput({logical.x + logical.w, logical.y + logical.h});
  canvas_.fill({a.x, a.y, b.x - a.x, b.y - a.y}, color);
}

// The four bars lie inside r, so a frame never makes its box larger. They overlap at the corners,
// which would show with a translucent colour; the inks used here are opaque.
void AdOverlay::frame(const Rect& r, Color color, float t) {
  fill({r.x, r.y, r.w, t}, color);
  fill({r.x, r.y + r.h - t, r.w, t}, color);
  fill({r.x, r.y, t, r.h}, color);
  fill({r.x + r.w - t, r.y, t, r.h}, color);
}

// Long lines shrink to fit the screen rather than run off it.
void AdOverlay::label(const std::string& text, Vec2 centre, float height, Color color) {
  // Height and width limit are scaled by the same factor as the position. The limit, 0.66 of the
  // logical width, is narrower than both the debugger panel at 0.7 and the card at 0.76.
  float k = view_.outputPerLogical();
  canvas_.label(text, view_.logicalToOutput(centre), height * k, view_.logical.x * 0.66f * k, color);
}

}  // namespace eng
