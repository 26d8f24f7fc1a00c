// The frames' times of a recording taken every N ticks: the animation as a whole lasts what
// the window's timer would take for those ticks, to the nearest hundredth at every frame,
// and no frame is shorter than viewers play as written.
#include "image/AnimationGif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace causim::test {
namespace {

struct TClockCase {
  int IntervalMs;
  long long Every;
};

class GifFrameClockTest : public testing::TestWithParam<TClockCase> {};

TEST_P(GifFrameClockTest, KeepsTheTotalTimeOfTheTicks) {
  const TClockCase c = GetParam();
  // The window's timer runs a tick every interval, 10 ms at the least.
  const long long tickMs = std::max(c.IntervalMs, 10);
  TGifFrameClock clock(c.IntervalMs, c.Every);
  long long shownMs = 0;
  for (long long frame = 1; frame <= 200; ++frame) {
    const int delay = clock.Next();
    ASSERT_GE(delay, 2) << "frame " << frame;
    shownMs += delay * 10LL;
    const long long wantedMs = frame * c.Every * tickMs;
    ASSERT_LE(std::llabs(shownMs - wantedMs), 5) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, GifFrameClockTest,
                         testing::Values(TClockCase{100, 1}, TClockCase{100, 2}, TClockCase{50, 3},
                                         TClockCase{25, 1}, TClockCase{15, 3}, TClockCase{33, 7},
                                         TClockCase{10, 2}, TClockCase{1, 5}, TClockCase{125, 1}));

// Faster than viewers play: every frame keeps the shortest time they honour, and the time
// lost is not made up later by frames that would run too fast.
TEST(GifFrameClock, FramesTooFastForViewersLastTheShortestTime) {
  for (const int interval : {1, 10, 15, 19}) {
    TGifFrameClock clock(interval, 1);
    for (int frame = 0; frame < 50; ++frame)
      ASSERT_EQ(clock.Next(), 2) << interval << " ms, frame " << frame;
  }
}

// A frame longer than a GIF can hold is cut to the longest, and the next is not shorter.
TEST(GifFrameClock, FramesTooLongForTheFileTakeTheLongestTime) {
  TGifFrameClock clock(1000, 1000000000000LL);
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_EQ(clock.Next(), 65535);
  EXPECT_DOUBLE_EQ(TGifFrameClock(1000, 1000000000000LL).FrameSeconds(), 655.35);
}

TEST(GifFrameClock, FrameSecondsAreTheTicksOfAFrame) {
  EXPECT_DOUBLE_EQ(TGifFrameClock(100, 4).FrameSeconds(), 0.4);
  EXPECT_DOUBLE_EQ(TGifFrameClock(25, 1).FrameSeconds(), 0.025);
  EXPECT_DOUBLE_EQ(TGifFrameClock(1, 1).FrameSeconds(), 0.02);
}

} // namespace
} // namespace causim::test
