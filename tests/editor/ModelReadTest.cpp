// Reading models: what a file rebuilds, the header check, both decimal separators, and
// the failures with their line numbers.
#include "ModelFileFixture.h"
#include "editor/ModelRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace causim {
namespace {

using testing::ModelFileFixture;
using Lines = std::vector<std::string>;

class ModelReadTest : public ::testing::Test, public ModelFileFixture {
protected:
  TResult Read(const Lines &lines) { return editor.ReadModel(lines); }

  // The worked example with one line (1-based) replaced.
  static Lines ExampleWith(int line, const std::string &text) {
    Lines l = WorkedExampleLines();
    l[line - 1] = text;
    return l;
  }
  static Lines ExampleUpTo(int lastLine) {
    Lines l = WorkedExampleLines();
    l.resize(lastLine);
    return l;
  }
};

TEST_F(ModelReadTest, WorkedExampleRebuildsTheModelAndTheEnvironment) {
  editor.Run.SetMethodNumber(2);
  editor.Run.SetModified(true);
  ASSERT_TRUE(Read(WorkedExampleLines()).Ok());
  EXPECT_FALSE(editor.Run.Modified());
  ASSERT_EQ(editor.Variables.size(), 2u);
  ASSERT_EQ(editor.Relationships.size(), 1u);
  TVariavel *chuva = editor.Variables[0].get();
  TVariavel *rio = editor.Variables[1].get();
  EXPECT_EQ(chuva->Name, "Chuva");
  EXPECT_EQ(chuva->X, 120);
  EXPECT_EQ(chuva->Level, 0.5L);
  EXPECT_EQ(static_cast<int>(chuva->IncomingKind), 2);
  EXPECT_EQ(rio->Color, 255u);
  EXPECT_TRUE(rio->PlotInGraph);
  EXPECT_FALSE(rio->SelfChangeDecreases);
  EXPECT_EQ(rio->SelfChangeRate, 0.05);
  EXPECT_EQ(static_cast<int>(rio->IncomingKind), 1);
  TRelacionamento *r = editor.Relationships[0].get();
  EXPECT_EQ(r->Source, chuva);
  EXPECT_EQ(r->Target, rio);
  EXPECT_EQ(r->X, 210);
  EXPECT_EQ(static_cast<int>(r->Kind), 1);
  EXPECT_EQ(r->SourceAttachX, 135);
  EXPECT_EQ(r->TargetAttachX, 285);
  EXPECT_EQ(chuva->Relationships, (std::vector<TRelacionamento *>{r}));
  EXPECT_EQ(rio->Relationships, (std::vector<TRelacionamento *>{r}));
  EXPECT_EQ(editor.Run.MethodNumber(), 1);
  EXPECT_EQ(editor.Run.Method(), TMethod::Euler);
  EXPECT_EQ(editor.Run.TimeUnit(), "segundos");
  EXPECT_EQ(editor.Run.Interval(), 100);
  EXPECT_EQ(editor.Run.ClockCaption(), "0");
  EXPECT_EQ(editor.SelectedObject, nullptr);
}

TEST_F(ModelReadTest, EitherDecimalSeparatorReads) {
  for (const char *sep : {",", "."}) {
    SCOPED_TRACE(sep);
    Lines l = WorkedExampleLines();
    l[7] = std::string("0") + sep + "5";
    l[27] = std::string("0") + sep + "05";
    ASSERT_TRUE(Read(l).Ok());
    EXPECT_EQ(editor.Variables[0]->Level, 0.5L);
    EXPECT_EQ(editor.Variables[1]->SelfChangeRate, 0.05);
  }
}

TEST_F(ModelReadTest, WrongHeaderIsRefusedAndKeepsTheModel) {
  BuildWorkedExample();
  for (const char *header : {"CAUSIM - VERSAO 1.0 ", "causim - versao 1.0", "", "FIM"}) {
    SCOPED_TRACE(header);
    editor.Run.SetModified(true);
    host.Messages.clear();
    TResult result = Read(ExampleWith(1, header));
    EXPECT_EQ(result.Kind, TResultKind::Refused);
    EXPECT_EQ(result.Line, 1);
    EXPECT_EQ(result.Message(), "linha 1: Este arquivo não pode ser aberto nesta versão do Causim");
    EXPECT_TRUE(host.Messages.empty()) << "the caller shows the refusal";
    EXPECT_EQ(editor.Variables.size(), 2u);
    EXPECT_EQ(editor.Relationships.size(), 1u);
    EXPECT_FALSE(editor.Run.Modified())
        << "reading clears the flag even when it stops at the header";
  }
  EXPECT_TRUE(Read({}).Kind == TResultKind::Refused);
}

TEST_F(ModelReadTest, BadLinesStopWithTheirNumberAndKeepEarlierRecords) {
  struct Case {
    int line;
    std::string text;
    size_t variablesKept;
    const char *expected; // part of what the message says was expected
    size_t relationshipsKept = 0;
  } cases[] = {
      {6, "abc", 0, "inteiro"},               // Chuva's x
      {8, "", 0, "real"},                     // Chuva's level, empty
      {8, "0,5,0", 0, "real"},                // two separators
      {8, "1E999", 0, "real"},                // overflows a double
      {14, "0.05x", 0, "real"},               // self-change with garbage
      {18, "VARIAVEL CONTINUA X", 1, "tipo"}, // unknown kind keyword
      {21, "2147483648", 1, "inteiro"},       // Rio's y out of range
      {28, "inf", 1, "real"},
      {28, "nan", 1, "real"},
      {34, "-1", 2, "0 a 1"},           // source position
      {35, "2", 2, "0 a 1"},            // target position == number of variables
      {36, "um", 2, "inteiro"},         // kind, after the relationship was registered
      {39, "1E400", 2, "real"},         // strength, the last line of the record
      {42, "", 2, "inteiro", 1},        // method
      {45, "-5", 2, "não negativo", 1}, // timer interval
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    TResult result = Read(ExampleWith(c.line, c.text));
    EXPECT_EQ(result.Kind, TResultKind::BadLine);
    EXPECT_EQ(result.Line, c.line);
    EXPECT_NE(result.Reason.find(c.expected), std::string::npos) << result.Reason;
    EXPECT_NE(result.Message().find("linha " + std::to_string(c.line)), std::string::npos);
    EXPECT_EQ(editor.Variables.size(), c.variablesKept);
    EXPECT_EQ(editor.Relationships.size(), c.relationshipsKept);
    for (auto &v : editor.Variables)
      EXPECT_EQ(v->Relationships.size(), c.relationshipsKept)
          << "a half-read relationship must be unregistered";
  }
}

// Read aside, by no editor: the objects and the run values the file set before a line
// stopped it, the clock's line as written.
TEST_F(ModelReadTest, RecordsReadAsideHoldTheRunValuesUpToTheLineThatStopped) {
  const struct {
    int line; // 1-based, 0 for none
    const char *text;
    bool method, clock, unit, interval;
  } cases[] = {
      {0, "", true, true, true, true},         {42, "um", false, false, false, false},
      {43, "sete", true, false, false, false}, {45, "-5", true, true, true, false},
      {45, "x", true, true, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    Lines lines = WorkedExampleLines();
    lines[42] = "007";
    lines[43] = "dias";
    if (c.line)
      lines[c.line - 1] = c.text;
    std::string kept;
    for (const std::string &l : lines)
      kept += l + "\n";
    TKeptLines source(kept);
    const TModelRead read = ReadModelRecords(source, nullptr);
    EXPECT_EQ(read.Status.Ok(), c.line == 0);
    EXPECT_EQ(read.Status.Line, c.line);
    ASSERT_EQ(read.Records.Variables.size(), 2u);
    ASSERT_EQ(read.Records.Relationships.size(), 1u);
    EXPECT_EQ(read.Records.Relationships[0]->Target, read.Records.Variables[1].get());
    EXPECT_EQ(read.Records.Variables[0]->Canvas, nullptr);
    const auto when = [](bool set, auto value) {
      return set ? std::optional(value) : std::nullopt;
    };
    EXPECT_EQ(read.Records.Method, when(c.method, 1));
    EXPECT_EQ(read.Records.Clock, when(c.clock, std::pair<long long, std::string>{7, "007"}));
    EXPECT_EQ(read.Records.TimeUnit, when(c.unit, std::string("dias")));
    EXPECT_EQ(read.Records.Interval, when(c.interval, 100));
  }
}

TEST_F(ModelReadTest, ShortFilesAndMisplacedMarkers) {
  // Ends after a complete record: no error, the environment stays as it was.
  editor.Run.SetInterval(33);
  EXPECT_TRUE(Read(ExampleUpTo(30)).Ok());
  EXPECT_EQ(editor.Variables.size(), 2u);
  EXPECT_EQ(editor.Run.Interval(), 33);
  EXPECT_EQ(editor.Run.MethodNumber(), 2);
  // Without the environment and "FIM".
  EXPECT_TRUE(Read(ExampleUpTo(40)).Ok());
  EXPECT_EQ(editor.Relationships.size(), 1u);
  // Cut inside a record: keywords fall back, numbers fail at the missing line.
  TResult cut = Read(ExampleUpTo(25));
  EXPECT_EQ(cut.Kind, TResultKind::BadLine);
  EXPECT_EQ(cut.Line, 28);
  EXPECT_EQ(editor.Variables.size(), 1u);
  // A variable record after a relationship record ends the reading there, silently.
  Lines l = WorkedExampleLines();
  Lines var(l.begin() + 2, l.begin() + 16);
  l.insert(l.begin() + 40, var.begin(), var.end());
  EXPECT_TRUE(Read(l).Ok());
  EXPECT_EQ(editor.Variables.size(), 2u);
  EXPECT_EQ(editor.Run.Interval(), 33);
}

TEST_F(ModelReadTest, KeywordLinesSelectTheirValueOnlyWhenExact) {
  Lines l = WorkedExampleLines();
  l[23] = "Tracar Grafico";                      // mixed case: not plotted
  l[28] = "COMBINACAO DE RELACIONAMENTOS: NADA"; // unknown: sum
  l[25] = "ACORDADO";                            // the relationship's word: asleep
  l[36] = "DIRECAO: mesma";
  ASSERT_TRUE(Read(l).Ok());
  TVariavel *rio = editor.Variables[1].get();
  EXPECT_FALSE(rio->PlotInGraph);
  EXPECT_EQ(static_cast<int>(rio->CombinationMode), 1);
  EXPECT_FALSE(rio->Awake);
  EXPECT_FALSE(editor.Relationships[0]->SameDirection);
  l[28] = "COMBINACAO DE RELACIONAMENTOS: MULTIPLICACAO";
  ASSERT_TRUE(Read(l).Ok());
  EXPECT_EQ(static_cast<int>(editor.Variables[1]->CombinationMode), 2);
}

TEST_F(ModelReadTest, OnOffRecordReadsItsThreeExtraLines) {
  Lines l = {"CAUSIM - VERSAO 1.0",
             "",
             "VARIAVEL------------------------------------------",
             "VARIAVEL LIGA-DESLIGA",
             "Chave",
             "200",
             "150",
             "1,5", // stored as it is, without clamping
             "16711680",
             "NAO TRACAR GRAFICO",
             "2",
             "DORMINDO",
             "AUTOMUDANCA: AUMENTA",
             "0,2",
             "COMBINACAO DE RELACIONAMENTOS: MEDIA ARITIMETICA",
             "0,75",
             "LIGAR ABAIXO",
             "QUANDO LIGADA: FRACO",
             "",
             "FIM"};
  ASSERT_TRUE(Read(l).Ok());
  ASSERT_EQ(editor.Variables.size(), 1u);
  TVariavel *v = editor.Variables[0].get();
  EXPECT_EQ(v->Class, TVariableClass::OnOff);
  EXPECT_EQ(v->Level, 1.5L);
  EXPECT_EQ(v->Threshold, 0.75L);
  EXPECT_TRUE(v->SwitchOnBelow);
  EXPECT_EQ(static_cast<int>(v->EffectWhenOn), 2);
  EXPECT_EQ(static_cast<int>(v->CombinationMode), 3);
  EXPECT_FALSE(v->Awake);
  EXPECT_EQ(v->Color, 16711680u);
}

TEST_F(ModelReadTest, MethodNumberSetsTheMethodOnlyForOneAndTwo) {
  editor.Run.SetMethod(TMethod::Euler);
  ASSERT_TRUE(Read(ExampleWith(42, "2")).Ok());
  EXPECT_EQ(editor.Run.Method(), TMethod::RungeKutta);
  EXPECT_EQ(editor.Run.MethodNumber(), 2);
  ASSERT_TRUE(Read(ExampleWith(42, "7")).Ok());
  EXPECT_EQ(editor.Run.Method(), TMethod::RungeKutta) << "left as it was";
  EXPECT_EQ(editor.Run.MethodNumber(), 7);
  ASSERT_TRUE(Read(ExampleWith(45, "0")).Ok());
  EXPECT_EQ(editor.Run.Interval(), 0);
  ASSERT_TRUE(Read(ExampleWith(43, "-12")).Ok());
  EXPECT_EQ(editor.Run.Clock(), -12);
  EXPECT_EQ(editor.Run.ClockCaption(), "-12");
}

// The clock is 64 bits: files from the 32-bit days read and write the same bytes, larger
// clocks too, and one beyond 64 bits is a bad line.
TEST_F(ModelReadTest, ClockReadsAndWritesThe64BitRange) {
  for (const char *clock : {"0", "2147483647", "-2147483648", "2147483648", "9223372036854775807",
                            "-9223372036854775808"}) {
    SCOPED_TRACE(clock);
    const Lines file = ExampleWith(43, clock);
    ASSERT_TRUE(Read(file).Ok());
    EXPECT_EQ(std::to_string(editor.Run.Clock()), clock);
    Lines written;
    editor.WriteModel(written);
    EXPECT_EQ(written, file);
  }
  TResult beyond = Read(ExampleWith(43, "9223372036854775808"));
  EXPECT_EQ(beyond.Kind, TResultKind::BadLine);
  EXPECT_EQ(beyond.Line, 43);
}

TEST(Clock, StopsAtItsLargestValueInsteadOfOverflowing) {
  const long long largest = std::numeric_limits<long long>::max();
  EXPECT_EQ(NextClock(2147483647), 2147483648LL);
  EXPECT_EQ(NextClock(-1), 0);
  EXPECT_EQ(NextClock(largest - 1), largest);
  EXPECT_EQ(NextClock(largest), largest);
}

// Positions stay as stored, beyond the 800 x 600 area too: the window's area grows to them
// and writing gives back the lines read. Only positions no screen holds, past a million
// pixels from the origin, are brought to that distance, so that drawing stays within int.
TEST_F(ModelReadTest, ObjectsKeepTheirStoredPlaces) {
  const struct {
    const char *name;
    const char *x, *y, *relationshipX; // Chuva's place and the relationship's x, as stored
    int readX, readY, readRelationshipX;
  } cases[] = {
      {"beyond the area", "1200", "600", "5000", 1200, 600, 5000},
      {"at the top left", "0", "0", "-10", 0, 0, -10},
      {"a million away", "-1000000", "1000000", "1000000", -1000000, 1000000, 1000000},
      {"the int range's ends", "-2147483648", "2147483647", "99999999", -1000000, 1000000, 1000000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Lines l = WorkedExampleLines();
    l[5] = c.x;
    l[6] = c.y;
    l[31] = c.relationshipX;
    ASSERT_TRUE(Read(l).Ok());
    const TVariavel *chuva = editor.Variables[0].get();
    EXPECT_EQ(chuva->X, c.readX);
    EXPECT_EQ(chuva->Y, c.readY);
    EXPECT_EQ(editor.Relationships[0]->X, c.readRelationshipX);
    editor.Repaint(); // clipped to the surface, wherever the objects lie
    Lines again;
    editor.WriteLines(again);
    l[5] = std::to_string(c.readX);
    l[6] = std::to_string(c.readY);
    l[31] = std::to_string(c.readRelationshipX);
    EXPECT_EQ(again, l);
  }
}

} // namespace
} // namespace causim
