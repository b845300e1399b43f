/*
 * Passes what the game asks of the device on to the page. Only quitting and opening an address
 * leave a result behind here, for the frame loop and the game to read later.
 */
#include "engine/backends/web/web_platform.hpp"

#include <emscripten.h>

namespace eng::web {

namespace {

// clang-format off
EM_JS(void, js_lock_orientation, (int landscape), { SpotlessPage.lockOrientation(landscape != 0); });
EM_JS(void, js_full_screen, (int on), { SpotlessPage.fullScreen(on != 0); });
EM_JS(void, js_keep_awake, (int on), { SpotlessPage.keepAwake(on != 0); });
EM_JS(void, js_cursor, (int on), { SpotlessPage.showCursor(on != 0); });
EM_JS(void, js_quit, (), { SpotlessPage.quit(); });
EM_JS(int, js_open_url, (const char* url), { return SpotlessPage.openUrl(UTF8ToString(url)); });
EM_JS(void, js_vibrate, (int milliseconds), { SpotlessPage.vibrate(milliseconds); });
// clang-format on

}  // namespace

void WebPlatform::setOrientation(Orientation o) {
  // Both landscape sides count as one; other orientations pass 0.
  js_lock_orientation(o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight);
}

void WebPlatform::setFullScreen(bool on) { js_full_screen(on); }

// The number of seconds is not sent: a timeout of 30 just lets the screen sleep again.
void WebPlatform::setSleepTimeout(int seconds) { js_keep_awake(seconds == kNeverSleep); }

void WebPlatform::setCursorVisible(bool on) { js_cursor(on); }

void WebPlatform::quit() {
  // Session::frame reads this at the start of the next frame and cancels the loop, so the current
  // frame still finishes.
  quitRequested_ = true;
  js_quit();
}

void WebPlatform::openUrl(const std::string& url) {
  opening_ = js_open_url(url.c_str()) ? UrlOpening::Opened : UrlOpening::Failed;
}

void WebPlatform::vibrate(int milliseconds) { js_vibrate(milliseconds); }

}  // namespace eng::web
