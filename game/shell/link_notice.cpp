/*
 * Asks the platform to open a web page, then polls it in update() until the answer is known and
 * puts the outcome on the notice. open() stores the page and shows the first message; update()
 * replaces that with the result and takes the text down when its time is over. waiting_ and
 * hideAt_ carry the progress between frames. openPage is the way in for other components and also
 * works in a scene without a notice.
 */
#include "game/shell/link_notice.hpp"

#include <limits>

#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"

namespace game {

namespace {

constexpr const char* kNotice = "LinkNotice";
constexpr const char* kBack = "LinkNoticeBack";
constexpr const char* kLines[] = {"LinkNoticeLine1", "LinkNoticeLine2"};
// Added to the clock it gives a deadline that is never reached, so "Opening..." stays until an
// answer replaces it.
constexpr double kStaysUp = std::numeric_limits<double>::infinity();

std::string capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = char(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

void LinkNotice::describe(eng::TypeBuilder<LinkNotice>& t) { t.needs({kBack, kLines[0], kLines[1]}); }

// url_ must be set before say(), which takes the second line from it. A second call while one is
// waiting replaces the page being reported on.
void LinkNotice::open(const std::string& what, const std::string& url) {
  what_ = what;
  url_ = url;
  waiting_ = true;
  world().log().write("opening " + url);
  say("Opening " + what + "...", kStaysUp);
  world().platform().openUrl(url);
  update();  // a backend that knows at once is answered in the same frame
}

void LinkNotice::update() {
  if (waiting_) {
    switch (world().platform().urlOpening()) {
      case eng::UrlOpening::None:
      case eng::UrlOpening::Pending: break;
      case eng::UrlOpening::Opened:
        waiting_ = false;
        world().log().write("opened " + url_);
        say(capitalised(what_) + " is open in your browser:", kOpenedSeconds);
        break;
      case eng::UrlOpening::Failed:
        waiting_ = false;
        world().log().warn("could not open " + url_ + ": no browser took it");
        say("No browser could open " + what_ + ". It is at:", kFailedSeconds);
        break;
    }
  }
  // hideAt_ is -1 when nothing is due. A page reported open at 20 s of real time gives 23, and the
  // first update at or past that hides the notice.
  if (hideAt_ >= 0 && world().time().realTime >= hideAt_) {
    hideAt_ = -1;
    show(0);
  }
}

// The first line over the address, for `seconds` of real time: an ad that
// stops the game does not keep it up.
void LinkNotice::say(const std::string& first, double seconds) {
  if (eng::Object* line = need(kLines[0], "say"))
    if (auto* text = line->get<eng::Text>()) text->text = first;
  if (eng::Object* line = need(kLines[1], "say"))
    if (auto* text = line->get<eng::Text>()) text->text = url_;
  show(1);
  hideAt_ = world().time().realTime + seconds;
}

void LinkNotice::show(float opacity) {
  if (eng::Object* back = need(kBack, "show"))
    if (auto* sprite = back->get<eng::Sprite>()) sprite->color.a = opacity * kBackOpacity;
  for (const char* name : kLines)
    if (eng::Object* line = need(name, "show"))
      if (auto* text = line->get<eng::Text>()) text->color.a = opacity;
}

void openPage(const eng::Component& caller, const std::string& what, const std::string& url) {
  if (eng::Object* o = caller.world().find(kNotice))
    if (auto* notice = o->get<LinkNotice>()) return notice->open(what, url);
  caller.world().log().write("opening " + url);
  caller.world().platform().openUrl(url);
}

}  // namespace game
