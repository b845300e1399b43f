/*
 * Brings the menu in as a chain of tweens and timers, then answers its buttons. start() switches
 * the buttons off and schedules TextIn; each landing starts the next jump, and ButtonTrue switches
 * the buttons on and schedules exit1, which lets the back key bring in the pop-up. That permission
 * sits in GameManager, outside the scene. The buttons that open pages check their addresses first
 * and log an error in place of opening a bad one.
 */
#include "game/shell/main_menu.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"
#include "engine/tween/tweener.hpp"
#include "game/ads/ad_calls.hpp"
#include "game/shell/game_manager.hpp"
#include "game/shell/shell_screen.hpp"
#include "game/shell/link_notice.hpp"
#include "game/shell/store_link.hpp"

namespace game {

using eng::tween::Ease;

namespace {
constexpr const char* kMenuButtons[] = {"play", "rate", "Privacy"};
}

void mainmenu::describe(eng::TypeBuilder<mainmenu>& t) {
  t.field("playBtn", &mainmenu::playBtn)
      .field("storeScheme", &mainmenu::storeScheme)
      .field("storeHost", &mainmenu::storeHost)
      .field("privacyUrl", &mainmenu::privacyUrl)
      .field("moreGamesUrl", &mainmenu::moreGamesUrl)
      .op("play", &mainmenu::play)
      .op("rate", &mainmenu::rate)
      .op("yes", &mainmenu::yes)
      .op("no", &mainmenu::no)
      .op("PrivacyButton", &mainmenu::PrivacyButton)
      .op("MoreGameButton", &mainmenu::MoreGameButton)
      .op("TextIn", &mainmenu::TextIn)
      .op("ButtonTrue", &mainmenu::ButtonTrue)
      .op("exit1", &mainmenu::exit1)
      .needs({"bgsound", "text", "play", "rate", "Privacy", "pop"});
}

void mainmenu::start() {
  useWindowedScreen(world());
  world().platform().setSleepTimeout(eng::Platform::kNeverSleep);
  world().platform().setMultiTouch(false);
  playSound(*this, "bgsound", "start");
  switchMenuButtons(false, "start");
  invoke(&mainmenu::TextIn, 0.5);
  if (AdCalls* ads = AdCalls::instance.get()) ads->ShowBanner();
}

void mainmenu::update() {
  world().platform().setOrientation(eng::Orientation::LandscapeLeft);
  // While the flag is false the back key does nothing here. Without this gate the pop-up could
  // come in during the entrance, and ButtonTrue would then switch the buttons on beneath it.
  if (!world().input().backReleased() || !GameManager::Instance().exit) return;
  if (eng::Object* pop = need("pop", "update")) world().tweens().move(pop->id(), {0, 0, 0}, 0.5f).via(Ease::Linear);
  switchMenuButtons(false, "update");
}

void mainmenu::switchMenuButtons(bool on, std::string_view operation) {
  for (const char* name : kMenuButtons) switchButton(*this, name, on, operation);
}

void mainmenu::pulse(std::string_view name) {
  if (eng::Object* o = need(name, "TextIn"))
    world()
        .tweens()
        .scale(o->id(), {1.1f, 1.1f, 1}, 0.5f)
        .via(Ease::InOutElastic)
        .loops(eng::tween::kEndless, eng::tween::Loop::PingPong);
}

// The title lands, then "rate", then "Privacy"; "play" pulses from the
// moment the title is in.
void mainmenu::TextIn() {
  // The later steps hang on this one: without "text" or "rate" the chain stops before ButtonTrue,
  // so the buttons stay off.
  eng::Object* title = need("text", "TextIn");
  if (!title) return;
  tweens().jump(title->id(), kTitleAt, 1.5f, 1, 1).onComplete([this] {
    pulse("play");
    eng::Object* rate = need("rate", "TextIn");
    if (!rate) return;
    tweens().jump(rate->id(), kRateAt, 2, 1, 2).onComplete([this] { rateLanded(); });
  });
}

// The play button's sprite is enabled only here, though the pulse of "play" began when the title
// landed. The buttons are switched on without waiting for "Privacy", which only now starts its
// jump.
void mainmenu::rateLanded() {
  if (eng::Object* o = playBtn.get())
    if (auto* sprite = o->get<eng::Sprite>()) sprite->setEnabled(true);
  invoke(&mainmenu::ButtonTrue, 0);
  pulse("rate");
  eng::Object* privacy = need("Privacy", "TextIn");
  if (!privacy) return;
  tweens().jump(privacy->id(), kPrivacyAt, 2, 1, 2).onComplete([this] { pulse("Privacy"); });
}

void mainmenu::ButtonTrue() {
  switchMenuButtons(true, "ButtonTrue");
  invoke(&mainmenu::exit1, 1);
}

void mainmenu::exit1() { GameManager::Instance().exit = true; }

void mainmenu::play() {
  GameManager& gm = GameManager::Instance();
  // The flag would outlive this scene, so it is cleared on leaving; the next visit must reach
  // exit1 again before the back key works.
  gm.exit = false;
  gm.SceneToLoad = "selection";
  world().loadScene(kLoadingIndex);
}

void mainmenu::rate() {
  if (std::string why = whyNotAStoreLink(storeScheme, storeHost); !why.empty()) {
    world().log().error("mainmenu.rate: " + why + "; the store is not opened");
    return;
  }
  openPage(*this, "the store page", storeDetailsUrl(storeScheme, storeHost, world().platform().applicationId()));
}

void mainmenu::yes() { world().platform().quit(); }

void mainmenu::no() {
  eng::Object* pop = need("pop", "no");
  if (!pop) return;
  // The buttons come back only once the pop-up is parked, so none can be pressed while it still
  // slides away.
  tweens().move(pop->id(), kPopUpParked, 1).via(Ease::Linear).onComplete([this] { switchMenuButtons(true, "no"); });
}

void mainmenu::openScenePage(const char* what, const std::string& url, std::string_view operation) {
  if (std::string why = whyNotAWebPage(url); !why.empty()) {
    world().log().error("mainmenu." + std::string(operation) + ": " + why + "; nothing is opened");
    return;
  }
  openPage(*this, what, url);
}

void mainmenu::PrivacyButton() { openScenePage("the privacy notice", privacyUrl, "PrivacyButton"); }
void mainmenu::MoreGameButton() { openScenePage("the games page", moreGamesUrl, "MoreGameButton"); }

}  // namespace game
