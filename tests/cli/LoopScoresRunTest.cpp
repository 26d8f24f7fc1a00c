// --loop-scores end to end: the CSV's columns and rows, the same numbers as the scores
// computed beside a run of the same model, and the combinations refused.
#include "cli/HeadlessRun.h"

#include "editor/EditorHost.h"
#include "editor/LoopScores.h"
#include "editor/ResultsCsv.h"
#include "editor/uEditor.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace causim {
namespace {

const std::string kExample = CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm";

class LoopScoresRunTest : public ::testing::Test {
protected:
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunHeadless(args, out, err);
  }

  // The CSV the scores give beside a run of the model made here, tick by tick.
  static std::string ScoresBeside(const std::string &model, int ticks) {
    TPlainEditorHost host;
    TEditor editor(host);
    EXPECT_TRUE(editor.OpenFile(model).Ok());
    TLoopScores scores(editor, FindFeedbackLoops(editor).Loops);
    std::string csv = LoopScoresHeader(scores.Loops());
    editor.Run.Resume();
    scores.Start();
    for (int t = 1; t <= ticks; ++t) {
      editor.Step();
      scores.Tick();
      AppendLoopScoresRow(csv, t, scores.Relative());
    }
    return csv;
  }

  testing::TTestFolder folder{"loopscores"};
  std::ostringstream out, err;
};

// In the example, Rio decays by itself while Represa, filled by Chuva, raises it: its one
// loop balances whenever Rio changes.
TEST_F(LoopScoresRunTest, TheExamplesLoopBalancesEveryTickFromTickOne) {
  ASSERT_EQ(Run({"--simulate", kExample, "--ticks", "30", "--loop-scores", "-"}), 0) << err.str();
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "tick,B1\r");
  int tick = 0;
  while (std::getline(lines, line)) {
    ++tick;
    EXPECT_EQ(line, std::to_string(tick) + ",-1\r");
  }
  EXPECT_EQ(tick, 30);
  EXPECT_EQ(out.str(), ScoresBeside(kExample, 30));
}

TEST_F(LoopScoresRunTest, AFileHoldsWhatStandardOutputShowsAndTheOtherOutputsStillRun) {
  const std::string scores = folder.Path("laços.csv"), values = folder.Path("valores.csv");
  ASSERT_EQ(
      Run({"--simulate", kExample, "--ticks", "12", "--loop-scores", scores, "--csv", values}), 0)
      << err.str();
  EXPECT_EQ(testing::TTestFolder::Bytes(scores), ScoresBeside(kExample, 12));
  EXPECT_NE(testing::TTestFolder::Bytes(values).find("\r\n12,"), std::string::npos);
}

TEST_F(LoopScoresRunTest, RefusedCombinationsExitTwoAndWriteNothing) {
  const std::string scores = folder.Path("s.csv");
  const std::vector<std::vector<std::string>> cases = {
      {"--csv", "-", "--loop-scores", "-"},
      {"--sweep", "Chuva.level=0:1:3", "--csv", folder.Path("v.csv"), "--loop-scores", scores},
      {"--loop-scores", kExample},
      {"--loop-scores", scores, "--csv", scores},
      {"--loop-scores"},
  };
  for (const auto &extra : cases) {
    std::vector<std::string> args = {"--simulate", kExample};
    args.insert(args.end(), extra.begin(), extra.end());
    SCOPED_TRACE(extra.back());
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err.str().find("--"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(scores));
  }
}

} // namespace
} // namespace causim
