// The practice level played from a session script, as a bug report or an
// automated check would drive the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/session/runner.hpp"
#include "level_fixture.hpp"

namespace game::testing {
namespace {

class LevelSession : public LevelFixture {};

TEST_F(LevelSession, ThePracticeLevelPlaysEndToEndFromAScript) {
  std::ifstream file(FRAME_TEST_SESSION);
  ASSERT_TRUE(file) << FRAME_TEST_SESSION;
  app::session::Script script = app::session::parseScript(file);
  ASSERT_TRUE(script.errors.empty()) << script.errors.front().message;
  std::ostringstream out, err;
  app::session::Runner runner(world, "testlevel.session", out, err);
  EXPECT_EQ(runner.run(script), app::session::kPassed) << err.str() << out.str();
  EXPECT_EQ(GameManager::Instance().SceneToLoad, "selection");
}

}  // namespace
}  // namespace game::testing
