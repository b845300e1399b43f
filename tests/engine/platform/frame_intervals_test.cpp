#include <gtest/gtest.h>

#include "engine/backends/common/frame_intervals.hpp"

namespace {

constexpr double kMs = 1e-3;

TEST(FrameIntervals, MedianP99AndTheShareOfMissedRefreshes) {
  eng::FrameIntervals intervals;
  // 97 steady frames, two slightly late and one long one.
  for (int i = 0; i < 97; ++i) intervals.add(16.6 * kMs, "room");
  intervals.add(17.0 * kMs, "room");
  intervals.add(18.0 * kMs, "room");
  intervals.add(40.0 * kMs, "room");
  EXPECT_DOUBLE_EQ(intervals.median(), 16.6 * kMs);
  EXPECT_DOUBLE_EQ(intervals.percentile(0.99), 18.0 * kMs);
  EXPECT_DOUBLE_EQ(intervals.percentile(1), 40.0 * kMs);
  EXPECT_DOUBLE_EQ(intervals.shareOver(eng::FrameIntervals::kMissedRefresh), 0.03);
  EXPECT_EQ(intervals.summary(), "frame interval median 16.60 ms, P99 18.00 ms, 3.0% over 16.7 ms, over 100 frames");
}

TEST(FrameIntervals, NoFramesReadAsZero) {
  eng::FrameIntervals intervals;
  EXPECT_EQ(intervals.median(), 0);
  EXPECT_EQ(intervals.shareOver(0), 0);
  EXPECT_TRUE(intervals.entries().empty());
}

TEST(FrameIntervals, EachSceneEntryKeepsTheLongestOfItsFirstFrames) {
  eng::FrameIntervals intervals;
  intervals.add(16 * kMs, "menu");
  intervals.add(90 * kMs, "room");  // the room's first frame stalls
  for (int i = 0; i < eng::FrameIntervals::kEntryFrames - 1; ++i) intervals.add(17 * kMs, "room");
  intervals.add(200 * kMs, "room");  // long after the entry: not the entry's
  intervals.add(30 * kMs, "menu");   // the menu again is a new entry
  ASSERT_EQ(intervals.entries().size(), 3u);
  EXPECT_EQ(intervals.entries()[0].scene, "menu");
  EXPECT_DOUBLE_EQ(intervals.entries()[1].longest, 90 * kMs);
  EXPECT_EQ(intervals.entries()[1].frames, eng::FrameIntervals::kEntryFrames);
  EXPECT_DOUBLE_EQ(intervals.entries()[2].longest, 30 * kMs);
  EXPECT_EQ(intervals.entriesSummary(),
            "scene entries (longest of the first 10 frames): menu 16.0 ms, room 90.0 ms, menu 30.0 ms");
}


// A long frame says where its time went: the median of each part over the
// frames that missed the refresh, and the parts of each entry's longest.
TEST(FrameIntervals, LongFramesTellWhereTheirTimeWent) {
  eng::FrameIntervals intervals;
  intervals.add(16 * kMs, "menu", {1 * kMs, 1 * kMs, 13 * kMs, 1 * kMs});  // on time: not a long frame
  intervals.add(30 * kMs, "room", {2 * kMs, 3 * kMs, 0, 25 * kMs});        // the room's first frame presents slowly
  intervals.add(20 * kMs, "room", {4 * kMs, 1 * kMs, 0, 15 * kMs});
  intervals.add(25 * kMs, "room", {6 * kMs, 1 * kMs, 0, 18 * kMs});
  EXPECT_EQ(intervals.longFramesSummary(),
            "frames over 16.7 ms: 3, median step 4.00 ms, draw 1.00 ms, wait 0.00 ms, present 18.00 ms");
  ASSERT_EQ(intervals.entries().size(), 2u);
  EXPECT_DOUBLE_EQ(intervals.entries()[1].parts.present, 25 * kMs);
  EXPECT_EQ(intervals.entryPartsSummary(),
            "scene entries' longest frames: menu step 1.0 ms, draw 1.0 ms, wait 13.0 ms, present 1.0 ms; "
            "room step 2.0 ms, draw 3.0 ms, wait 0.0 ms, present 25.0 ms");
}

}  // namespace
