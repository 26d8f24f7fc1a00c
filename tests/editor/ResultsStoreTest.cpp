// The results store: what a run records tick by tick, when it starts anew, kept runs, the
// thinning of long runs and the memory an hour of recording takes; and its CSV.
#include "EditorFixture.h"

#include "editor/ResultsCsv.h"
#include "editor/ResultsStore.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <malloc.h>

namespace causim::test {
namespace {

class ResultsStoreTest : public EditorTest {
protected:
  ResultsStoreTest() {
    auto &chuva = AddVariable(Editor, 100, 100, "Chuva");
    auto &represa = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "Represa");
    AddVariable(Editor, 500, 100, "Rio"); // not plotted
    AddRelationship(Editor, chuva, represa, 1);
    chuva.SetLevel(0.5);
    chuva.UpdateValueFromLevel();
    chuva.PlotInGraph = true;
    represa.PlotInGraph = true;
    Editor.Variables[2]->PlotInGraph = false;
  }

  // "Animar" and `count` ticks, recording as the window does.
  void Animate(int count) {
    Editor.Run.Start();
    for (int i = 0; i < count; ++i)
      Editor.Run.Tick();
  }
  void Stop() { Editor.Run.Stop(); }
};

TEST_F(ResultsStoreTest, RecordsEveryVariablesValueAndLevelEveryTick) {
  std::vector<std::vector<Extended>> expected;
  Editor.Run.Resume();
  Editor.SaveValuesBeforeAnimation();
  Editor.Results.RecordStart(Editor, 0);
  auto snapshot = [&] {
    expected.emplace_back();
    for (auto &v : Editor.Variables) {
      expected.back().push_back(v->Value);
      expected.back().push_back(v->Level);
    }
  };
  snapshot();
  for (int tick = 1; tick <= 30; ++tick) {
    Editor.Step();
    Editor.Results.RecordTick(Editor, tick);
    snapshot();
  }
  const TRecordedRun &run = Editor.Results.Live();
  // Rio too, though it is not plotted: the chart leaves it out, the CSV has it.
  ASSERT_EQ(run.Series().size(), 3u);
  EXPECT_EQ(run.Series()[0].Name, "Chuva");
  EXPECT_EQ(run.Series()[1].Name, "Represa");
  EXPECT_EQ(run.Series()[2].Name, "Rio");
  EXPECT_EQ(run.Series()[1].Color, Editor.Variables[1]->Color);
  EXPECT_TRUE(run.Series()[0].Plotted);
  EXPECT_TRUE(run.Series()[1].Plotted);
  EXPECT_FALSE(run.Series()[2].Plotted);
  ASSERT_EQ(run.Rows(), 31u);
  for (std::size_t row = 0; row < run.Rows(); ++row) {
    EXPECT_EQ(run.Tick(row), static_cast<long long>(row));
    for (std::size_t s = 0; s < 3; ++s) {
      EXPECT_EQ(run.Value(row, s), expected[row][2 * s]) << row;
      EXPECT_EQ(run.Level(row, s), expected[row][2 * s + 1]) << row;
    }
  }
  EXPECT_NE(run.Value(30, 1), run.Value(0, 1)); // the values moved
  // The represa fills from the chuva: the recording is of a moving model.
  EXPECT_GT(run.Value(30, 1), run.Value(0, 1));
}

TEST_F(ResultsStoreTest, StartingAgainAddsARowOnlyWhenTheStateChanged) {
  Animate(0);
  Stop();
  Animate(0); // "Parar" and "Animar" at once: the values come from the same levels
  EXPECT_EQ(Editor.Results.Live().Rows(), 1u);
  Animate(5);
  Stop();
  Editor.Variables[0]->SetLevel(0.9); // the user drags the level while stopped
  Animate(2);
  const TRecordedRun &run = Editor.Results.Live();
  ASSERT_EQ(run.Rows(), 9u);
  EXPECT_EQ(run.Tick(5), 5);
  EXPECT_EQ(run.Tick(6), 5); // the jump at tick 5
  EXPECT_EQ(run.Level(6, 0), Extended(0.9));
  EXPECT_EQ(run.Value(6, 0), ValueFromLevel(Extended(0.9)));
  EXPECT_EQ(run.Tick(8), 7);
}

TEST_F(ResultsStoreTest, ZeroingTheClockRestartsTheLiveRunAndKeepsKeptRuns) {
  Animate(10);
  ASSERT_TRUE(Editor.Results.KeepLive("Antes"));
  const Extended keptValue = Editor.Results.Live().Value(10, 1);
  // "Zerar relógio" while animating: the live run starts at 0 with the current state.
  Editor.Run.ZeroClock();
  EXPECT_EQ(Editor.Run.Clock(), 0);
  const TRecordedRun &live = Editor.Results.Live();
  ASSERT_EQ(live.Rows(), 1u);
  EXPECT_EQ(live.Tick(0), 0);
  EXPECT_EQ(live.Value(0, 1), Editor.Variables[1]->Value);
  for (int i = 0; i < 3; ++i)
    Editor.Run.Tick();
  EXPECT_EQ(live.Rows(), 4u);
  ASSERT_EQ(Editor.Results.Kept().size(), 1u);
  const TRecordedRun &kept = Editor.Results.Kept()[0];
  EXPECT_EQ(kept.Name, "Antes");
  EXPECT_EQ(kept.Rows(), 11u);
  EXPECT_EQ(kept.Value(10, 1), keptValue);

  // Stopped, zeroing leaves the live run empty until the next "Animar".
  Stop();
  Editor.Results.ZeroClock(Editor);
  EXPECT_TRUE(live.Empty());
  // A new or opened model forgets everything.
  Editor.Clear();
  EXPECT_TRUE(Editor.Results.Live().Empty());
  EXPECT_TRUE(Editor.Results.Kept().empty());
}

// Every variable is recorded, so plotting another one loses nothing: the run goes on and
// only its series' marks change. Other variables, or a clock going back, start a new run.
TEST_F(ResultsStoreTest, PlottingChangesInPlaceOtherVariablesOrAClockGoingBackStartANewRun) {
  Animate(4);
  Stop();
  Editor.Variables[2]->PlotInGraph = true;
  const auto revision = Editor.Results.Revision();
  Animate(1);
  EXPECT_GT(Editor.Results.Revision(), revision);
  ASSERT_EQ(Editor.Results.Live().Series().size(), 3u);
  EXPECT_TRUE(Editor.Results.Live().Series()[2].Plotted);
  // The same run: the rows from tick 0 on are still there (anew, it would hold 2 from tick 4).
  EXPECT_GE(Editor.Results.Live().Rows(), 6u);
  EXPECT_EQ(Editor.Results.Live().Tick(0), 0);
  Stop();
  AddVariable(Editor, 500, 300, "Lago");
  Animate(1);
  EXPECT_EQ(Editor.Results.Live().Series().size(), 4u);
  EXPECT_EQ(Editor.Results.Live().Rows(), 2u);
  EXPECT_EQ(Editor.Results.Live().Tick(0), 5);
  Stop();
  Editor.Run.SetClock(2, "2"); // a model file's clock
  Animate(1);
  EXPECT_EQ(Editor.Results.Live().Rows(), 2u);
  EXPECT_EQ(Editor.Results.Live().Tick(0), 2);
  // Nothing plotted: still recorded, for the CSV.
  Stop();
  for (auto &v : Editor.Variables)
    v->PlotInGraph = false;
  Animate(3);
  EXPECT_GE(Editor.Results.Live().Rows(), 5u);
  EXPECT_EQ(Editor.Results.Live().Tick(0), 2);
  for (const TSeriesInfo &series : Editor.Results.Live().Series())
    EXPECT_FALSE(series.Plotted);
  // No variables: nothing to record.
  Stop();
  Editor.Clear();
  Animate(2);
  EXPECT_TRUE(Editor.Results.Live().Empty());
}

TEST(RecordedRunTest, AFullRunKeepsEverySecondRowOfItsOlderHalf) {
  // Two series: rows of 5 extended reals; a budget of 20 rows.
  TRecordedRun run(20 * 5 * sizeof(Extended));
  run.Restart({{"a", 0}, {"b", 0}});
  for (long long tick = 0; tick < 20; ++tick) {
    const Extended values[] = {Extended(tick), -Extended(tick)};
    const Extended levels[] = {0.5L, -0.5L};
    run.Append(tick, values, levels);
  }
  EXPECT_EQ(run.Thinnings(), 0);
  const Extended values[] = {20, -20};
  const Extended levels[] = {0.5L, -0.5L};
  run.Append(20, values, levels); // the 21st row does not fit: ticks 0..9 keep the even ones
  EXPECT_EQ(run.Thinnings(), 1);
  std::vector<long long> ticks;
  for (std::size_t row = 0; row < run.Rows(); ++row) {
    ticks.push_back(run.Tick(row));
    EXPECT_EQ(run.Value(row, 0), Extended(run.Tick(row)));
    EXPECT_EQ(run.Value(row, 1), -Extended(run.Tick(row)));
    EXPECT_EQ(run.Level(row, 1), -0.5L);
  }
  EXPECT_EQ(ticks,
            (std::vector<long long>{0, 2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

// An hour at the fastest speed (100 ticks a second) with 20 plotted variables, fed without
// waiting: the recording stays bounded, keeps both ends of the hour, and the heap grows by
// less than 100 MB.
TEST(ResultsMemoryTest, AnHourOfTwentyPlottedVariablesStaysUnder100MB) {
  Surface area(800, 600);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  for (int i = 0; i < 20; ++i) {
    auto &v = AddVariable(editor, 30 + 35 * i, 100 + 10 * i, "V" + std::to_string(i));
    v.PlotInGraph = true;
  }
  constexpr long long kTicks = 3600LL * 100;
  const std::size_t heapBefore = mallinfo2().uordblks;
  editor.Results.RecordStart(editor, 0);
  for (long long tick = 1; tick <= kTicks; ++tick) {
    editor.Variables[tick % 20]->Value = Extended(tick % 1000) / 1000; // something moves
    editor.Results.RecordTick(editor, tick);
  }
  const std::size_t heapAfter = mallinfo2().uordblks;
  const TRecordedRun &run = editor.Results.Live();
  constexpr std::size_t kBound = std::size_t(100) << 20;
  EXPECT_LE(run.AllocatedBytes(), TResultsStore::kDefaultRunBudget + (std::size_t(1) << 20));
  EXPECT_LT(run.AllocatedBytes(), kBound);
  // mallinfo2 sees only glibc's heap; under a sanitizer's allocator it reports nothing.
  EXPECT_LT(heapAfter - std::min(heapAfter, heapBefore), kBound);
  EXPECT_GT(run.Thinnings(), 0);
  EXPECT_EQ(run.Tick(0), 0);
  EXPECT_EQ(run.Tick(run.Rows() - 1), kTicks);
  EXPECT_EQ(run.Value(run.Rows() - 1, kTicks % 20), Extended(kTicks % 1000) / 1000);
  std::printf("hour of 20 plotted variables: %zu rows, %zu bytes of rows, heap grew by %zu "
              "bytes, oldest rows %d ticks apart\n",
              run.Rows(), run.AllocatedBytes(), heapAfter - std::min(heapAfter, heapBefore),
              1 << run.Thinnings());
}

TEST_F(ResultsStoreTest, CsvHasARunColumnAndRepeatsTheHeaderOnlyForOtherColumns) {
  Editor.Variables[1]->SetName("Represa, \"grande\"");
  Animate(2);
  Editor.Results.KeepLive("Primeira");
  Stop();
  AddVariable(Editor, 500, 300, "Lago");
  Editor.Run.ZeroClock();
  Animate(1);
  Editor.Results.KeepLive("Segunda");
  const std::string csv = ResultsCsv(Editor.Results, "Execução atual");

  auto row = [&](const std::string &run, const TRecordedRun &r, std::size_t i) {
    std::string line = run + "," + std::to_string(r.Tick(i));
    for (std::size_t s = 0; s < r.Series().size(); ++s)
      line += "," + FormatRealC17(r.Value(i, s)) + "," + FormatRealC17(r.Level(i, s));
    return line + "\r\n";
  };
  const auto &first = Editor.Results.Kept()[0];
  const auto &second = Editor.Results.Kept()[1];
  const auto &live = Editor.Results.Live();
  // Rio, not plotted, is there all the same.
  std::string expected =
      "run,tick,Chuva.value,Chuva.level,\"Represa, \"\"grande\"\".value\",\"Represa, "
      "\"\"grande\"\".level\",Rio.value,Rio.level\r\n";
  for (std::size_t i = 0; i < 3; ++i)
    expected += row("Primeira", first, i);
  expected += "run,tick,Chuva.value,Chuva.level,\"Represa, \"\"grande\"\".value\",\"Represa, "
              "\"\"grande\"\".level\",Rio.value,Rio.level,Lago.value,Lago.level\r\n";
  for (std::size_t i = 0; i < 2; ++i)
    expected += row("Segunda", second, i);
  for (std::size_t i = 0; i < 2; ++i)
    expected += row("Execução atual", live, i);
  EXPECT_EQ(csv, expected);
  EXPECT_NE(FormatRealC17(first.Value(2, 1)), FormatRealC17(first.Value(0, 1)));
}

// A click brings a variable to the end of the drawing order; the run goes on, its series
// keep their order, and the CSV keeps one header whose columns hold their own variables.
TEST_F(ResultsStoreTest, AClickDuringTheRunsChangesNeitherTheSeriesNorTheCsvColumns) {
  Animate(3);
  Editor.Results.KeepLive("Primeira");
  TVariavel *chuva = Editor.Variables[0].get();
  Editor.MouseDown(chuva->X, chuva->Y);
  Editor.MouseUp();
  ASSERT_EQ(Editor.Variables.back().get(), chuva); // drawn on top now
  for (int i = 0; i < 3; ++i)
    Editor.Run.Tick();
  Editor.Results.KeepLive("Segunda");

  const auto &kept = Editor.Results.Kept();
  ASSERT_EQ(kept.size(), 2u);
  for (const TRecordedRun &run : kept) {
    ASSERT_EQ(run.Series().size(), 3u);
    EXPECT_EQ(run.Series()[0].Name, "Chuva");
    EXPECT_EQ(run.Series()[1].Name, "Represa");
    EXPECT_EQ(run.Series()[2].Name, "Rio");
  }
  // The live run went on through the click: the second holds the first's rows and more.
  ASSERT_EQ(kept[1].Rows(), kept[0].Rows() + 3);
  EXPECT_EQ(kept[1].Value(2, 1), kept[0].Value(2, 1));
  const std::size_t last = kept[1].Rows() - 1;
  for (std::size_t s = 0; s < 3; ++s) {
    const std::string &name = kept[1].Series()[s].Name;
    const auto held = std::find_if(Editor.Variables.begin(), Editor.Variables.end(),
                                   [&](const auto &v) { return v->Name == name; });
    EXPECT_EQ(kept[1].Value(last, s), (*held)->Value) << name;
  }
  const std::string csv = ResultsCsv(Editor.Results, "Execução atual");
  std::size_t headers = 0;
  for (std::size_t at = csv.find("run,tick"); at != std::string::npos;
       at = csv.find("run,tick", at + 1))
    ++headers;
  EXPECT_EQ(headers, 1u);
  EXPECT_EQ(csv.rfind("run,tick,Chuva.value,Chuva.level,Represa.value,", 0), 0u);
}

// Names told apart for the CSV's columns: the first keeps its name, each later one the
// first free " (n)"; a name that is already free stays as it is.
TEST(ColumnNamesTest, RepeatedNamesGetTheFirstFreeNumber) {
  const struct {
    std::vector<std::string> Names, Columns;
  } cases[] = {
      {{"Chuva", "Rio"}, {"Chuva", "Rio"}},
      {{"A", "A", "B", "A"}, {"A", "A (2)", "B", "A (3)"}},
      {{"A", "A (2)", "A"}, {"A", "A (2)", "A (3)"}},
      {{"A (2)", "A", "A"}, {"A (2)", "A", "A (3)"}},
      {{"", ""}, {"", " (2)"}},
      {{"a", "A"}, {"a", "A"}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ColumnNames(c.Names), c.Columns) << ::testing::PrintToString(c.Names);
}

TEST_F(ResultsStoreTest, TheWindowsCsvTellsVariablesOfTheSameNameApart) {
  Editor.Variables[2]->SetName("Chuva");
  Animate(1);
  const std::string csv = ResultsCsv(Editor.Results, "Atual");
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "run,tick,Chuva.value,Chuva.level,Represa.value,Represa.level,Chuva (2).value,"
            "Chuva (2).level");
}

} // namespace
} // namespace causim::test
