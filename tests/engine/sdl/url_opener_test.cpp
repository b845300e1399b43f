// Opening an address: the opener runs as its own program with the address
// as its one argument, and how it went is known without the frame waiting
// for it. Stand-in openers ("true", "false", "sleep") play the browser.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/backends/sdl/url_opener.hpp"

namespace {

using eng::UrlOpening;
using eng::sdl::UrlOpener;
using namespace std::chrono_literals;

// Waits, without racing a clock, until the opening is no longer pending.
UrlOpening settled(const UrlOpener& opener) {
  while (opener.state() == UrlOpening::Pending) std::this_thread::sleep_for(1ms);
  return opener.state();
}

TEST(UrlOpener, TellsAnOpenerThatTookTheAddressFromOneThatFailed) {
  struct {
    const char* program;
    UrlOpening outcome;
  } cases[] = {
      {"true", UrlOpening::Opened},
      {"false", UrlOpening::Failed},
      {"no-such-opener-for-spotless", UrlOpening::Failed},
  };
  for (const auto& c : cases) {
    UrlOpener opener(c.program, 1h);
    EXPECT_EQ(opener.state(), UrlOpening::None) << c.program;
    opener.open("https://games.example/page?id=1");
    EXPECT_EQ(settled(opener), c.outcome) << c.program;
  }
}

TEST(UrlOpener, AnOpenerStillRunningAfterAMomentHasShownThePage) {
  UrlOpener opener("sleep", 50ms);
  auto asked = std::chrono::steady_clock::now();
  opener.open("0.5");  // sleep's argument: it stays, as a browser started in its place would
  EXPECT_EQ(settled(opener), UrlOpening::Opened);
  EXPECT_GE(std::chrono::steady_clock::now() - asked, 50ms) << "not before the moment is over";
}

// "test STRING" succeeds for any text that is not empty. Through a shell,
// each of these would run "exit 1" or "false" and fail.
TEST(UrlOpener, TheAddressIsOneArgumentAndNeverReachesAShell) {
  for (const char* address : {"https://games.example/x; exit 1", "$(false)", "`false`", "a && false"}) {
    UrlOpener opener("test", 1h);
    opener.open(address);
    EXPECT_EQ(settled(opener), UrlOpening::Opened) << address;
  }
}

}  // namespace
