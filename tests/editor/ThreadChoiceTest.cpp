#include "editor/ThreadChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace causim::test {
namespace {

using std::chrono::microseconds;

// Runs `ticks` ticks through the choice, each taking what `timeOf` says for its number of
// threads, and returns the thread counts it asked for.
template <class TimeOf> std::vector<int> Drive(TThreadChoice &choice, int ticks, TimeOf timeOf) {
  std::vector<int> asked;
  for (int i = 0; i < ticks; ++i) {
    const int threads = choice.ThreadsForNextTick();
    asked.push_back(threads);
    choice.Record(timeOf(threads, i));
  }
  return asked;
}

TEST(ThreadChoiceTest, TriesBothWaysThenKeepsTheFaster) {
  struct Case {
    const char *What;
    microseconds One, Split;
    int Kept;
  };
  for (Case c : {Case{"split faster", microseconds(1000), microseconds(600), 2},
                 Case{"one faster", microseconds(1000), microseconds(1400), 1},
                 Case{"equal: one", microseconds(1000), microseconds(1000), 1}}) {
    SCOPED_TRACE(c.What);
    TThreadChoice choice;
    choice.Reset(2);
    const auto asked = Drive(choice, 6 + TThreadChoice::kKeepFor + 2,
                             [&](int threads, int) { return threads == 1 ? c.One : c.Split; });
    EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + 6),
              (std::vector<int>{2, 1, 2, 1, 2, 1}));
    for (int i = 6; i < 6 + TThreadChoice::kKeepFor; ++i)
      ASSERT_EQ(asked[i], c.Kept) << "tick " << i;
    // Then it tries again, split first.
    EXPECT_EQ(asked[6 + TThreadChoice::kKeepFor], 2);
    EXPECT_EQ(asked[6 + TThreadChoice::kKeepFor + 1], 1);
  }
}

// One slow trial (another program took the core for a moment) does not decide.
TEST(ThreadChoiceTest, TheMedianOfTheTrialsDecides) {
  TThreadChoice choice;
  choice.Reset(4);
  const auto asked = Drive(choice, 7, [](int threads, int tick) {
    if (threads == 1)
      return microseconds(1000);
    return tick == 2 ? microseconds(9000) : microseconds(500);
  });
  EXPECT_EQ(asked.back(), 4);
}

TEST(ThreadChoiceTest, OneThreadOfferedIsNeverSplit) {
  TThreadChoice choice;
  choice.Reset(1);
  const auto asked = Drive(choice, 20, [](int, int) { return microseconds(1); });
  EXPECT_EQ(asked, std::vector<int>(20, 1));
}

// A new offer (the model grew or shrank) starts the trials afresh.
TEST(ThreadChoiceTest, ResetStartsTheTrialsAgain) {
  TThreadChoice choice;
  choice.Reset(2);
  Drive(choice, 10, [](int threads, int) { return microseconds(threads == 1 ? 100 : 900); });
  ASSERT_EQ(choice.ThreadsForNextTick(), 1);
  choice.Reset(2);
  EXPECT_EQ(choice.ThreadsForNextTick(), 2);
}

} // namespace
} // namespace causim::test
