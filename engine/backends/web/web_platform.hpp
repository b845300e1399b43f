#pragma once
// The browser's answers to what the game asks of the device: full screen,
// the orientation lock, the screen wake lock and the phone's buzz where the
// browser grants them (a refusal is fine: the page plays on as it is), the
// cursor, addresses opened in a new tab, and the art of the scene the game
// names next, fetched over the network. A page cannot close itself, so quitting
// stops the game and the page says so.
#include <string>
#include <utility>

#include "engine/platform/platform.hpp"
#include "engine/backends/web/scene_art_fetch.hpp"

namespace eng::web {

class WebPlatform final : public Platform {
 public:
  // `applicationId`: the app's id in the stores, which the app gives.
  explicit WebPlatform(std::string applicationId) : applicationId_(std::move(applicationId)) {}

  void setOrientation(Orientation o) override;
  void setFullScreen(bool on) override;
  void setSleepTimeout(int seconds) override;
  void setMultiTouch(bool on) override { multiTouch_ = on; }
  void setCursorVisible(bool on) override;
  void quit() override;
  // A tab the browser opened, or one its pop-up blocker refused.
  void openUrl(const std::string& url) override;
  UrlOpening urlOpening() const override { return opening_; }
  std::string applicationId() const override { return applicationId_; }
  void vibrate(int milliseconds) override;
  void prepareScene(const std::string& name) override {
    if (art_) art_->prepare(name);
  }
  bool sceneReady(const std::string& name) override { return !art_ || art_->ready(name); }
  void fetchArtWith(SceneArtFetch* art) { art_ = art; }

  bool multiTouch() const { return multiTouch_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  std::string applicationId_;
  SceneArtFetch* art_ = nullptr;
  bool multiTouch_ = true;
  bool quitRequested_ = false;
  UrlOpening opening_ = UrlOpening::None;
};

}  // namespace eng::web
