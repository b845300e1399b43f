// The rate, privacy and more-games buttons open their pages and say on
// screen how that went, with the address: open in the browser, or, where no
// browser took it, where the page is. The log says the same.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sprite.hpp"
#include "game/shell/link_notice.hpp"
#include "game/shell/main_menu.hpp"
#include "game/shell/selection.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

class LinkNotices : public ShellFixture {
 protected:
  LinkNotices() {
    world.log().addSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  std::string line(int n) { return component<eng::Text>(n == 1 ? "LinkNoticeLine1" : "LinkNoticeLine2").text; }
  // Both the text and its backing must have some opacity, so a false result means that at least
  // one of them is invisible.
  bool showing() {
    return component<eng::Text>("LinkNoticeLine1").color.a > 0 && component<eng::Sprite>("LinkNoticeBack").color.a > 0;
  }
  std::vector<std::string> lines;
};

TEST_F(LinkNotices, APageThatOpensIsSaidToBeOpenWithItsAddress) {
  load("mainmenu");
  frames(1);
  EXPECT_FALSE(showing()) << "nothing to say yet";
  component<mainmenu>("mainmenu").rate();
  ASSERT_EQ(platform().openedUrls.size(), 1u);
  const std::string url = platform().openedUrls[0];
  EXPECT_TRUE(showing());
  EXPECT_EQ(line(1), "The store page is open in your browser:");
  EXPECT_EQ(line(2), url);
  // The whole log is compared, so a line logged while the scene loads would fail this too.
  EXPECT_EQ(lines, (std::vector<std::string>{"opening " + url, "opened " + url}));
  seconds(LinkNotice::kOpenedSeconds + 0.1);
  EXPECT_FALSE(showing()) << "and it goes after a moment";
}

TEST_F(LinkNotices, APageNoBrowserTookIsSaidToBeAtItsAddressAndWarnedOf) {
  platform().urlAnswer = eng::UrlOpening::Pending;
  load("mainmenu");
  frames(1);
  auto& menu = component<mainmenu>("mainmenu");
  menu.PrivacyButton();
  EXPECT_EQ(line(1), "Opening the privacy notice...");
  EXPECT_EQ(line(2), menu.privacyUrl);
  seconds(1);
  EXPECT_EQ(line(1), "Opening the privacy notice...") << "while the browser is still asked";
  // `urlAnswer` was the reply to the request itself; this is the state found on a later frame,
  // which settles the pending opening.
  platform().opening = eng::UrlOpening::Failed;
  // The warning surfaces as a test failure, so the frame that logs it has to run inside this
  // check.
  EXPECT_NONFATAL_FAILURE(frames(1), "warning: could not open https://");
  EXPECT_EQ(line(1), "No browser could open the privacy notice. It is at:");
  EXPECT_EQ(line(2), menu.privacyUrl);
  seconds(LinkNotice::kOpenedSeconds + 0.1);
  EXPECT_TRUE(showing()) << "an address to copy stays up longer";
  // Together with the wait above this comes to kFailedSeconds + 0.1, just past the longer stay.
  seconds(LinkNotice::kFailedSeconds - LinkNotice::kOpenedSeconds);
  EXPECT_FALSE(showing());
}

TEST_F(LinkNotices, TheMoreGamesButtonsOpenTheGamesPage) {
  load("mainmenu");
  frames(1);
  component<mainmenu>("mainmenu").MoreGameButton();
  EXPECT_EQ(platform().openedUrls.back(), component<mainmenu>("mainmenu").moreGamesUrl);
  load("selection");
  frames(1);
  // Drops what the menu's button logged, so that the first line left comes from the tap.
  lines.clear();
  tap("MoreGames");
  EXPECT_EQ(platform().openedUrls.back(), component<selection>("selection").moreGamesUrl);
  EXPECT_EQ(line(1), "The games page is open in your browser:");
  EXPECT_EQ(lines.front(), " More Games Link Here ");
}

TEST_F(LinkNotices, AnAddressThatIsNotAWebPageOpensNothingAndSaysWhy) {
  load("mainmenu");
  frames(1);
  auto& menu = component<mainmenu>("mainmenu");
  menu.privacyUrl = "file:///etc/passwd";
  // The address is refused before the platform is asked and before a notice goes up.
  EXPECT_NONFATAL_FAILURE(menu.PrivacyButton(),
                          "mainmenu.PrivacyButton: a page's address must start with \"https://\"");
  EXPECT_TRUE(platform().openedUrls.empty());
  EXPECT_FALSE(showing());
}

}  // namespace
}  // namespace game::testing
