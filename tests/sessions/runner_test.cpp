// The session runner against a small world built here: what it prints, the
// frames its commands run, where the pointer goes, and how it fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/session/runner.hpp"
#include "engine/assets/engine_types.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/prefs/store.hpp"
#include "engine/core/sprite.hpp"

namespace app::session {
namespace {

// Logs its operations and records the pointer events and back keys it gets.
class Listener : public eng::Component {
 public:
  // Holds entries such as "down 1 2", the event followed by a world point. Tests compare the whole
  // vector, so a missing, repeated or reordered event fails them.
  std::vector<std::string> events;
  // Summed over frames, so a back key seen in two frames would count 2.
  int backs = 0;

  void Say() { world().log().write("hello"); }
  void Count(int n) { world().log().write("count " + std::to_string(n)); }
  // std::to_string writes six decimals, so 1.5 is logged as "1.500000".
  void Weigh(float kg) { world().log().write("weigh " + std::to_string(kg)); }
  void Toggle(bool on) { world().log().write(on ? "toggle on" : "toggle off"); }

  static void describe(eng::TypeBuilder<Listener>& t) {
    t.op("Say", &Listener::Say)
        .op("Count", &Listener::Count)
        .op("Weigh", &Listener::Weigh)
        .op("Toggle", &Listener::Toggle);
  }

 protected:
  void update() override { backs += world().input().backReleased(); }
  void onPointerDown() override { record("down"); }
  void onPointerDrag() override { record("drag"); }
  void onPointerUp() override { record("up"); }
  void onPointerUpAsButton() override { record("click"); }

 private:
  void record(const char* what) {
    // The input holds a screen position; converting it back through the camera lets tests expect
    // the same world numbers that the script wrote. The three significant digits of %.3g hide
    // rounding from that round trip: 2.9999998 is recorded as 3.
    eng::Vec3 at = world().camera().screenToWorld(world().input().pointer());
    char text[64];
    std::snprintf(text, sizeof text, "%s %.3g %.3g", what, at.x, at.y);
    events.push_back(text);
  }
};

class RunnerTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side off one another's file. The comma
  // expression deletes any leftover file before handing the path to the store, so settings start
  // out empty.
  RunnerTest()
      : settingsFile_(std::filesystem::temp_directory_path() /
                      ("spotless-runner-test-" + std::to_string(getpid()) + ".json")),
        settings_((std::filesystem::remove(settingsFile_), settingsFile_)) {
    // gtest builds a new fixture for each test, so these registrations are repeated within one
    // process and have to tolerate that.
    eng::registerEngineTypes();
    eng::Registry::global().add<Listener>("Listener");
    world.setPrefs(&settings_);
    // "broken" is in the build list but its source returns an empty build, which separates a
    // listed scene that fails to load from a name that is not listed at all, such as "attic".
    world.scenes().set({"hall", "broken"});
    world.setSceneSource([](eng::World&, const std::string& name) -> eng::World::SceneBuild {
      if (name == "broken") return {};
      return [](eng::World& w) { w.create("HallLamp"); };
    });

    eng::Object& bed = world.create("Bed");
    bed.setPosition({1, 2, 3});
    auto* sprite = bed.add<eng::Sprite>();
    sprite->order = 4;
    // 0.25 is exact in binary, so it prints back as 0.25 with no stray digits.
    sprite->color.a = 0.25f;
    bed.add<eng::BoxCollider>();
    listener = bed.add<Listener>();
    // Shelf is inactive and has no sprite, for the cases that need a false flag or an absent
    // component.
    world.create("Shelf").setActive(false);
  }
  ~RunnerTest() override { std::filesystem::remove(settingsFile_); }

  // Every call makes a new Runner over the same world, so frame count and game time carry on from
  // one call to the next, and out and err accumulate. The callback takes the place of loading the
  // start scene: it counts its calls, notes what setting A holds at that moment and reports
  // startLoads as its result.
  int run(const std::string& text) {
    std::istringstream in(text);
    Script script = parseScript(in);
    Runner runner(world, "test.session", out, err, [this] {
      ++starts;
      prefAtStart = world.prefs().getInt("A");
      return startLoads;
    });
    return runner.run(script);
  }

  // Declaration order matters: the path must exist before the store opens it, and the world, which
  // is given a pointer to the store, is destroyed before it.
  std::filesystem::path settingsFile_;
  eng::prefs::Store settings_;
  eng::World world;
  // Belongs to the Bed object. A script that loads a scene replaces the world's objects, so do not
  // read this afterwards.
  Listener* listener = nullptr;
  std::ostringstream out, err;
  int starts = 0;
  // A missing setting reads as 0, so -1 can only mean that the start callback did not run.
  int prefAtStart = -1;
  bool startLoads = true;
};

// Printing a missing object gives "none" and a missing setting gives 0; neither stops the script,
// whereas expect on a missing object does.
TEST_F(RunnerTest, PrintWritesWhatNameEqualsValue) {
  ASSERT_EQ(run("print position Bed\n"
                "print sorting Bed\n"
                "print alpha Bed\n"
                "print active Bed\n"
                "print active Shelf\n"
                "print collider Bed\n"
                "print tag Bed\n"
                "print position Ghost\n"
                "print pref Missing\n"
                "print errors\n"),
            kPassed)
      << err.str();
  EXPECT_EQ(out.str(),
            "position Bed = 1 2 3\n"
            "sorting Bed = 4\n"
            "alpha Bed = 0.25\n"
            "active Bed = true\n"
            "active Shelf = false\n"
            "collider Bed = on\n"
            "tag Bed = Untagged\n"
            "position Ghost = none\n"
            "pref Missing = 0\n"
            "errors = 0\n");
  EXPECT_EQ(err.str(), "");
}

// The "log: " lines appear without any print command, as the operations write them, while "log = "
// is the answer to a print. Before anything is logged that answer is empty, leaving a trailing
// space.
TEST_F(RunnerTest, LogLinesPrintAsTheyOccur) {
  ASSERT_EQ(run("print log\n"
                "call Bed Say\n"
                "print log\n"
                "call Bed Count 7\n"
                "call Bed Weigh 1.5\n"
                "call Bed Toggle false\n"),
            kPassed)
      << err.str();
  EXPECT_EQ(out.str(),
            "log = \n"
            "log: hello\n"
            "log = hello\n"
            "log: count 7\n"
            "log: weigh 1.500000\n"
            "log: toggle off\n");
}

TEST_F(RunnerTest, AFailedExpectSaysWhereAndWhatAndStops) {
  EXPECT_EQ(run("expect position Bed = 1 2 3\n"
                "expect position Bed = 1 2 4\n"
                "print scene\n"),
            kExpectFailed);
  EXPECT_EQ(err.str(), "test.session:2: expect position Bed: expected 1 2 4, actual 1 2 3\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(RunnerTest, AMalformedScriptRunsNothing) {
  EXPECT_EQ(run("frame 5\n"
                "jump\n"
                "frame 5\n"
                "wait\n"),
            kBadScript);
  EXPECT_EQ(err.str(),
            "test.session:2: unknown command \"jump\"\n"
            "test.session:4: wrong number of arguments; usage: wait SECONDS\n");
  EXPECT_EQ(world.time().frame, 0u);
  EXPECT_EQ(starts, 0);
}

struct StopCase {
  const char* script;
  const char* says;  // the whole message after "test.session:N: "
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of StopCase;
// without it a failure would show the struct's raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.script; }

class Stops : public RunnerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stops, ExitTwoNamingTheLine) {
  EXPECT_EQ(run(std::string("frame\n") + GetParam().script + "\nprint scene\n"), kBadScript);
  EXPECT_EQ(err.str(), std::string("test.session:2: ") + GetParam().says + "\n");
  EXPECT_EQ(out.str(), "");
}

// Cases are named by index because gtest test names cannot hold the spaces and quotes of the
// scripts.
INSTANTIATE_TEST_SUITE_P(
    Session, Stops,
    ::testing::Values(StopCase{"tap Ghost", "tap: no object named \"Ghost\""},
                      StopCase{"call Ghost Say", "call: no object named \"Ghost\""},
                      StopCase{"call Bed Shout", "call: no component on \"Bed\" has an operation \"Shout\""},
                      StopCase{"expect active Ghost = true", "expect: no object named \"Ghost\""},
                      StopCase{"print playing Bed", "print: object \"Bed\" has no AudioSource or ParticleEffect"},
                      StopCase{"expect alpha Shelf = 1", "expect: object \"Shelf\" has no Sprite or Text"},
                      StopCase{"drag 1 1", "drag: the pointer is not pressed"},
                      StopCase{"release", "release: the pointer is not pressed"},
                      StopCase{"load attic", "load: no scene named \"attic\" in the build list"},
                      StopCase{"load 9", "load: no scene at build index 9"},
                      StopCase{"load broken", "load: scene \"broken\" did not load"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The seed and pref lines run ahead of the callback, so it already reads A as 1. The two lines
// after them call it once between them.
TEST_F(RunnerTest, TheStartSceneWaitsForTheFirstLineThatNeedsTheGame) {
  ASSERT_EQ(run("seed 3\n"
                "pref A 1\n"
                "print scene\n"
                "frame\n"),
            kPassed);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(prefAtStart, 1) << "the setting was written before the start scene loaded";
}

TEST_F(RunnerTest, AScriptThatBeginsWithALoadNeverLoadsTheStartScene) {
  ASSERT_EQ(run("load hall\n"
                "expect scene = hall\n"
                "expect active HallLamp = true\n"
                "print position Bed\n"),
            kPassed)
      << err.str();
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(out.str(), "position Bed = none\n") << "the load replaced the world's objects";
}

TEST_F(RunnerTest, AStartSceneThatDoesNotLoadEndsTheScript) {
  startLoads = false;
  EXPECT_EQ(run("seed 1\nframe\n"), kBadScript);
  EXPECT_EQ(err.str(), "test.session:2: the start scene did not load\n");
}

TEST_F(RunnerTest, FramesAreExactlyOneSixtiethOfASecond) {
  ASSERT_EQ(run("frame 60\n"), kPassed);
  EXPECT_EQ(world.time().frame, 60u);
  // Sixty additions of 1/60 need not sum to exactly 1 in floating point, hence the tolerance.
  EXPECT_NEAR(world.time().time, 1.0, 1e-9);
  ASSERT_EQ(run("wait 0.5\n"), kPassed);
  EXPECT_EQ(world.time().frame, 90u);
  ASSERT_EQ(run("wait 0.001\n"), kPassed);
  EXPECT_EQ(world.time().frame, 91u) << "a wait runs at least one frame";
}

// With a time scale of 0 frames pass but game time does not, so a wait without this limit would
// loop forever.
TEST_F(RunnerTest, AWaitGivesUpWhenGameTimeStandsStill) {
  world.setTimeScale(0);
  EXPECT_EQ(run("wait 1\n"), kBadScript);
  EXPECT_EQ(err.str(), "test.session:1: wait: game time has stood still for a minute of frames\n");
}

// The two-frame drag moves in equal steps from 1 2 through 2 3 to 3 4; a drag without a count
// takes one frame. That makes 1 + 2 + 1 + 1 = 5 frames with the press and release. The click
// follows because the pointer is back over Bed when it lifts.
TEST_F(RunnerTest, PointerCommandsReachWorldPointsOneFrameEach) {
  ASSERT_EQ(run("press 1 2\n"
                "drag 3 4 2\n"
                "drag 1 2\n"
                "release\n"),
            kPassed)
      << err.str();
  EXPECT_EQ(listener->events,
            (std::vector<std::string>{"down 1 2", "drag 2 3", "drag 3 4", "drag 1 2", "up 1 2", "click 1 2"}));
  EXPECT_EQ(world.time().frame, 5u);
}

// The tap lands on Bed's own position, x 1 and y 2, with one frame for the press and one for the
// release.
TEST_F(RunnerTest, TapPressesAndReleasesOnTheObjectInTwoFrames) {
  ASSERT_EQ(run("tap Bed\n"), kPassed);
  EXPECT_EQ(listener->events, (std::vector<std::string>{"down 1 2", "up 1 2", "click 1 2"}));
  EXPECT_EQ(world.time().frame, 2u);
  EXPECT_EQ(world.heldObject(), nullptr);
}

TEST_F(RunnerTest, EscapeIsSeenInExactlyOneFrame) {
  ASSERT_EQ(run("frame\nescape\nframe 3\n"), kPassed);
  EXPECT_EQ(listener->backs, 1);
}

// A second store opened on the same file sees the value, so it must have reached the disk and not
// just the first store's memory.
TEST_F(RunnerTest, PrefWritesTheStoredSettings) {
  ASSERT_EQ(run("pref Level3 1\nexpect pref Level3 = 1\n"), kPassed) << err.str();
  eng::prefs::Store reread(settingsFile_);
  EXPECT_EQ(reread.getInt("Level3"), 1);
}

// The first draw moves the generator on, so an equal second draw shows that seeding restarted it.
// The wide range makes a chance match very unlikely.
TEST_F(RunnerTest, SeedReseedsTheGenerator) {
  ASSERT_EQ(run("seed 9\n"), kPassed);
  int first = world.random().range(0, 1 << 30);
  ASSERT_EQ(run("seed 9\n"), kPassed);
  EXPECT_EQ(world.random().range(0, 1 << 30), first);
}

}  // namespace
}  // namespace app::session
