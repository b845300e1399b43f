#pragma once
// The desktop's answers to what the game asks of the device. On the
// desktop the window's own shape is the orientation, so an orientation is
// recorded (and passed on to SDL for phones) but changes nothing here.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/platform.hpp"
#include "engine/backends/sdl/url_opener.hpp"

struct SDL_Window;

namespace eng::sdl {

class SdlPlatform final : public Platform {
 public:
  using Warn = std::function<void(std::string_view)>;

  // `applicationId`: the app's id in the stores, which the app gives.
  SdlPlatform(SDL_Window* window, Warn warn, std::string applicationId);

  void setOrientation(Orientation o) override;
  void setFullScreen(bool on) override;
  void setSleepTimeout(int seconds) override;
  void setMultiTouch(bool on) override { multiTouch_ = on; }
  void setCursorVisible(bool on) override;
  void quit() override { quitRequested_ = true; }
  void openUrl(const std::string& url) override;
  UrlOpening urlOpening() const override { return opener_.state(); }
  std::string applicationId() const override { return applicationId_; }
  void prepareScene(const std::string& name) override {
    if (prepare_) prepare_(name);
  }
  void onPrepareScene(std::function<void(const std::string&)> prepare) { prepare_ = std::move(prepare); }

  Orientation orientation() const { return orientation_; }
  bool fullScreen() const { return fullScreen_; }
  bool multiTouch() const { return multiTouch_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  SDL_Window* window_;
  Warn warn_;
  std::string applicationId_;
  std::function<void(const std::string&)> prepare_;
  UrlOpener opener_;
  Orientation orientation_ = Orientation::Auto;
  bool fullScreen_ = false;
  bool multiTouch_ = true;
  bool quitRequested_ = false;
};

}  // namespace eng::sdl
