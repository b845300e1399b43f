#pragma once
// What the game asks of the device. A backend (headless, SDL, a phone's)
// implements it; the game never sees which.
#include <string>

namespace eng {

enum class Orientation { Auto, Portrait, LandscapeLeft, LandscapeRight };

// How the last address the game asked to open went: a backend may know only
// a moment later whether a browser took it.
enum class UrlOpening { None, Pending, Opened, Failed };

class Platform {
 public:
  virtual ~Platform() = default;
  virtual void setOrientation(Orientation) = 0;
  virtual void setFullScreen(bool) = 0;
  virtual void setSleepTimeout(int seconds) = 0;  // kNeverSleep: never dim the screen
  virtual void setMultiTouch(bool) = 0;
  virtual void setCursorVisible(bool) = 0;
  virtual void quit() = 0;
  // Opens the address in the device's browser; urlOpening() tells how it went.
  virtual void openUrl(const std::string& url) = 0;
  virtual UrlOpening urlOpening() const = 0;
  virtual std::string applicationId() const = 0;
  // The game will open this scene next (a loading screen knows which): a
  // backend that draws may make its art ready ahead. Others need do nothing.
  virtual void prepareScene(const std::string& name) {}
  // Whether what the scene draws has come, so that its first frame is drawn
  // whole: a load waits, the scene before it playing on, until it has. Asking
  // prepares the scene as well. A backend whose art is always at hand says yes.
  virtual bool sceneReady(const std::string& name) { return true; }
  // A short buzz of the device, where it has a motor the game may use.
  // Others need do nothing.
  virtual void vibrate(int milliseconds) {}

  static constexpr int kNeverSleep = -1;
};

}  // namespace eng
