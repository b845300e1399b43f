#pragma once
// The platform for tests and scripted sessions: no window, no sound, and a
// record of every side effect the game asked for.
#include <string>
#include <vector>

#include "engine/platform/platform.hpp"

namespace eng {

class HeadlessPlatform : public Platform {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  void setOrientation(Orientation o) override { orientation = o; }
  void setFullScreen(bool on) override { fullScreen = on; }
  void setSleepTimeout(int s) override { sleepTimeout = s; }
  void setMultiTouch(bool on) override { multiTouch = on; }
  void setCursorVisible(bool on) override { cursorVisible = on; }
  void quit() override { quitRequested = true; }
  void openUrl(const std::string& url) override {
    openedUrls.push_back(url);
    opening = urlAnswer;
  }
  UrlOpening urlOpening() const override { return opening; }
  std::string applicationId() const override { return appId; }
  void prepareScene(const std::string& name) override { preparedScenes.push_back(name); }
  void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

  Orientation orientation = Orientation::Auto;
  bool fullScreen = true;
  int sleepTimeout = 0;
  bool multiTouch = true;
  bool cursorVisible = true;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  UrlOpening urlAnswer = UrlOpening::Opened;  // what each openUrl comes to: a test may say Failed or Pending
  UrlOpening opening = UrlOpening::None;
  std::vector<std::string> preparedScenes;
  std::vector<int> vibrations;  // milliseconds, one entry a buzz
  std::string appId;            // what the app gives it; none in a bare world
};

}  // namespace eng
