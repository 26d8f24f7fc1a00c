// The loop scores recorded with the results: only while asked for, the same numbers as the
// scores computed beside the run, kept with a kept run, started anew when the loops change.
#include "EditorFixture.h"

#include "editor/LoopScores.h"
#include "editor/ResultsStore.h"

#include <cmath>

namespace causim::test {
namespace {

// Represa grows by itself (R1) and drains through Rio (B1): two loops of one group.
class LoopScoreRecorderTest : public EditorTest {
protected:
  LoopScoreRecorderTest() {
    represa.Level = 0.2;
    represa.SelfChangeRate = 0.001;
    represa.SelfChangeDecreases = false;
    represa.PlotInGraph = rio.PlotInGraph = true;
    AddRelationship(Editor, represa, rio, 2);
    AddRelationship(Editor, rio, represa, 1, false, 0.5);
  }

  // "Animar" and `count` ticks, recording as the window does; returns the scores computed
  // beside the run, tick by tick.
  std::vector<std::vector<double>> Animate(int count) {
    Editor.Run.Start();
    TLoopScores beside(Editor, FindFeedbackLoops(Editor).Loops);
    beside.Start();
    std::vector<std::vector<double>> relative;
    for (int i = 0; i < count; ++i) {
      Editor.Run.Tick();
      beside.Tick();
      relative.push_back(beside.Relative());
    }
    Editor.Run.Stop();
    return relative;
  }

  static std::vector<std::string> Names(const TRecordedRun &run) {
    std::vector<std::string> names;
    for (const TSeriesInfo &s : run.Series())
      names.push_back(s.Name);
    return names;
  }

  TVariavel &represa = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 100, "Represa");
  TVariavel &rio = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "Rio");
};

TEST_F(LoopScoreRecorderTest, NothingIsFoundOrScoredUnlessAskedFor) {
  Animate(5);
  EXPECT_EQ(Editor.Results.Live().Rows(), 6u);
  EXPECT_EQ(Editor.Results.Live().LoopScores, nullptr);
  EXPECT_EQ(Editor.Results.LoopScores().Scores(), nullptr);
}

TEST_F(LoopScoreRecorderTest, EveryTickFromTheFirstHoldsTheScoresOfThatTick) {
  Editor.Results.LoopScores().Ask();
  const auto beside = Animate(20);
  const TRecordedRun *scores = Editor.Results.Live().LoopScores.get();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(Names(*scores), (std::vector<std::string>{"R1", "B1"}));
  EXPECT_NE(scores->Series()[0].Color, scores->Series()[1].Color);
  ASSERT_EQ(scores->Rows(), 20u);
  for (std::size_t row = 0; row < 20; ++row) {
    EXPECT_EQ(scores->Tick(row), static_cast<long long>(row + 1));
    for (std::size_t loop = 0; loop < 2; ++loop)
      EXPECT_EQ(double(scores->Value(row, loop)), beside[row][loop]) << row;
    // One group: the shares add up to the whole, the growth's positive, the drain's not.
    EXPECT_NEAR(std::fabs(double(scores->Value(row, 0))) + std::fabs(double(scores->Value(row, 1))),
                1.0, 1e-12);
    EXPECT_GT(double(scores->Value(row, 0)), 0);
    EXPECT_LT(double(scores->Value(row, 1)), 0);
  }
  EXPECT_FALSE(Editor.Results.LoopScores().Capped());
}

TEST_F(LoopScoreRecorderTest, AKeptRunKeepsItsScoresAndAStopAndStartGoesOn) {
  Editor.Results.LoopScores().Ask();
  Animate(10);
  ASSERT_TRUE(Editor.Results.KeepLive("Primeira"));
  const TRecordedRun &kept = Editor.Results.Kept().front();
  ASSERT_NE(kept.LoopScores, nullptr);
  ASSERT_EQ(kept.LoopScores->Rows(), 10u);
  const double last = double(kept.LoopScores->Value(9, 0));

  // The same loops after a stop: the live record goes on; the kept one stays as it was.
  Animate(5);
  EXPECT_EQ(Editor.Results.Live().LoopScores->Rows(), 15u);
  EXPECT_EQ(kept.LoopScores->Rows(), 10u);
  EXPECT_EQ(double(kept.LoopScores->Value(9, 0)), last);

  // "Zerar relógio" starts the live run and its scores anew; the kept run keeps its own.
  Editor.Run.Resume();
  Editor.Run.ZeroClock();
  Editor.Run.Stop();
  Animate(3);
  EXPECT_EQ(Editor.Results.Live().LoopScores->Rows(), 3u);
  EXPECT_EQ(kept.LoopScores->Rows(), 10u);
}

TEST_F(LoopScoreRecorderTest, NewLoopsStartANewRecordAndStoppingToAskStopsIt) {
  Editor.Results.LoopScores().Ask();
  Animate(4);
  // Rio decays by itself: a loop of its own, of length 1.
  rio.SelfChangeRate = 0.001;
  Animate(4);
  const TRecordedRun *scores = Editor.Results.Live().LoopScores.get();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(Names(*scores), (std::vector<std::string>{"R1", "B1", "B2"}));
  EXPECT_EQ(scores->Rows(), 4u);
  EXPECT_EQ(scores->Tick(0), 5);

  Editor.Results.LoopScores().StopAsking();
  EXPECT_EQ(Editor.Results.LoopScores().Scores(), nullptr);
  Animate(4);
  EXPECT_EQ(Editor.Results.Live().LoopScores->Rows(), 4u); // what was recorded stays
}

// Asked for during a run, or with a model changed under them, the scores start from the
// state they find: the next tick is the first scored.
TEST_F(LoopScoreRecorderTest, ScoresStartWhereTheyAreAskedForOrTheModelChanged) {
  Editor.Run.Resume();
  Editor.Results.RecordStart(Editor, 0);
  Editor.Step();
  Editor.Results.RecordTick(Editor, 1);
  Editor.Results.LoopScores().Ask();
  for (long long tick = 2; tick <= 3; ++tick) {
    Editor.Step();
    Editor.Results.RecordTick(Editor, tick);
  }
  const TRecordedRun *scores = Editor.Results.Live().LoopScores.get();
  ASSERT_NE(scores, nullptr);
  ASSERT_EQ(scores->Rows(), 1u);
  EXPECT_EQ(scores->Tick(0), 3);

  auto &lago = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 500, 100, "Lago");
  lago.Level = 0.5;
  lago.SelfChangeRate = 0.001;
  for (long long tick = 4; tick <= 5; ++tick) {
    Editor.Step();
    Editor.Results.RecordTick(Editor, tick);
  }
  scores = Editor.Results.Live().LoopScores.get();
  ASSERT_NE(scores, nullptr);
  EXPECT_EQ(Names(*scores), (std::vector<std::string>{"B1", "R1", "B2"}));
  ASSERT_EQ(scores->Rows(), 1u);
  EXPECT_EQ(scores->Tick(0), 5);
  // Lago's loop, of length 1 and first by name, comes first; Represa's two still share
  // the whole.
  EXPECT_NEAR(double(scores->Value(0, 1)) - double(scores->Value(0, 2)), 1.0, 1e-12);
}

} // namespace
} // namespace causim::test
