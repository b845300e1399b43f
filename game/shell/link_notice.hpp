#pragma once
// Opens one of the game's pages (the store's, the privacy notice, more
// games) in the device's browser and says on screen how that went: it is
// opening, it is open, or no browser could take it, with the address to
// type in elsewhere. Each is logged too: the opening and the page opened as
// lines, a page that could not be opened as a warning.
//
// The notice is the scene's object "LinkNotice": a banner "LinkNoticeBack"
// and two lines of text, "LinkNoticeLine1" and "LinkNoticeLine2", hidden
// (opacity 0) until there is something to say.
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/platform/platform.hpp"

namespace game {

class LinkNotice : public eng::Component {
 public:
  // `what` names the page on screen ("the store page"); `url` is its address.
  void open(const std::string& what, const std::string& url);

  static constexpr double kOpenedSeconds = 3, kFailedSeconds = 8;  // of real time
  static constexpr float kBackOpacity = 0.95f;

  static void describe(eng::TypeBuilder<LinkNotice>& t);

 protected:
  void update() override;

 private:
  void say(const std::string& first, double seconds);
  void show(float opacity);

  std::string what_, url_;
  bool waiting_ = false;
  double hideAt_ = -1;
};

// Opens the page through the scene's LinkNotice, or, in a scene without one,
// opens it and logs that it did.
void openPage(const eng::Component& caller, const std::string& what, const std::string& url);

}  // namespace game
