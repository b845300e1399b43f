// The rate button's link to the store page of this game.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "game/shell/main_menu.hpp"
#include "game/shell/store_link.hpp"
#include "shell_fixture.hpp"

namespace game::testing {
namespace {

// Covers the path from an application id to an opened store page: encoding the id, building the
// address, refusing unsuitable schemes, hosts and pages, and finally the menu's rate button using
// all of it. The two checking functions return an empty text for an acceptable link and otherwise
// a message, of which the tests compare only a fragment. The last two tests need a loaded menu;
// the others call plain functions.
TEST(StoreLink, PercentEncodesEverythingButTheUnreservedCharacters) {
  struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"com.spotless.cleaning", "com.spotless.cleaning"},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"id&x=1#top", "id%26x%3D1%23top"},
      {"50%/?+", "50%25%2F%3F%2B"},
      {"caf\xC3\xA9", "caf%C3%A9"},  // UTF-8 bytes, upper-case hex
      {"\x7F", "%7F"},
      {"", ""},
  };
  for (auto& c : cases) EXPECT_EQ(percentEncode(c.text), c.encoded) << c.text;
}

TEST(StoreLink, PutsTheEncodedIdIntoTheDetailsPageQuery) {
  EXPECT_EQ(storeDetailsUrl("https", "store.example", "com.spotless.cleaning"),
            "https://store.example/store/apps/details?id=com.spotless.cleaning");
}

// The scheme is judged before the host: "file" with an empty host is reported for its scheme. The
// comparison is exact, so "HTTPS" is refused as well.
TEST(StoreLink, TakesOnlyHttpsAndAPlainHostName) {
  struct {
    const char* scheme;
    const char* host;
    const char* fault;  // "" when the link is made
  } cases[] = {
      {"https", "store.example", ""},
      {"http", "store.example", "\"https\""},
      {"file", "", "\"https\""},
      {"javascript", "store.example", "\"https\""},
      {"HTTPS", "store.example", "\"https\""},
      {"https", "", "host name"},
      {"https", "evil.example/x?", "host name"},
      {"https", "user@evil.example", "host name"},
  };
  for (auto& c : cases) {
    std::string why = whyNotAStoreLink(c.scheme, c.host);
    // An empty fault needs its own branch, because find("") matches at position 0 of any text and
    // would accept every message.
    if (*c.fault == '\0')
      EXPECT_EQ(why, "") << c.scheme << "://" << c.host;
    else
      EXPECT_NE(why.find(c.fault), std::string::npos) << c.scheme << "://" << c.host << ": " << why;
  }
}

// Query and fragment signs such as ?, =, + and # pass, while a space, a quote or a semicolon is
// refused. A user name before the host, or no host at all, counts as a fault of the host name.
TEST(StoreLink, APagesAddressIsHttpsAPlainHostAndAPlainPath) {
  struct {
    const char* url;
    const char* fault;  // "" when it is opened
  } cases[] = {
      {"https://games.example/developer?id=Spotless+Cleaning", ""},
      {"https://games.example", ""},
      {"https://games.example/privacy#ads", ""},
      {"http://games.example/", "\"https://\""},
      {"javascript:alert(1)", "\"https://\""},
      {"https://user@games.example/", "host name"},
      {"https:///etc/passwd", "host name"},
      {"https://games.example/a b", "only letters"},
      {"https://games.example/\"onclick", "only letters"},
      {"https://games.example/;rm", "only letters"},
  };
  for (auto& c : cases) {
    std::string why = whyNotAWebPage(c.url);
    if (*c.fault == '\0')
      EXPECT_EQ(why, "") << c.url;
    else
      EXPECT_NE(why.find(c.fault), std::string::npos) << c.url << ": " << why;
  }
}

using MainMenuRate = ShellFixture;

TEST_F(MainMenuRate, OpensTheStorePageOfTheRunningApplication) {
  // The id holds a space, & and = on purpose: they must arrive as %20, %26 and %3D, or "ref=menu"
  // would become a second query parameter.
  platform().appId = "com.spotless cleaning&ref=menu";
  load("mainmenu");
  frames(1);
  component<mainmenu>("mainmenu").rate();
  // Stops the test when nothing was opened, since the first entry is read next.
  ASSERT_EQ(platform().openedUrls.size(), 1u);
  const std::string& url = platform().openedUrls[0];
  auto& menu = component<mainmenu>("mainmenu");
  EXPECT_EQ(url,
            menu.storeScheme + "://" + menu.storeHost + "/store/apps/details?id=com.spotless%20cleaning%26ref%3Dmenu");
  EXPECT_EQ(menu.storeScheme, "https");
  EXPECT_FALSE(menu.storeHost.empty()) << "the scene names the store";
}

TEST_F(MainMenuRate, ASchemeOtherThanHttpsOpensNothingAndSaysWhy) {
  load("mainmenu");
  frames(1);
  auto& menu = component<mainmenu>("mainmenu");
  menu.storeScheme = "file";
  // The refusal is logged as an error, which the fixture's sink turns into a test failure;
  // catching it here checks the wording and keeps this test from failing.
  EXPECT_NONFATAL_FAILURE(menu.rate(), "the store scheme must be \"https\", not \"file\"");
  EXPECT_TRUE(platform().openedUrls.empty());
}

}  // namespace
}  // namespace game::testing
