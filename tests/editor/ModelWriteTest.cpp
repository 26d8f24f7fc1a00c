// Writing models: the worked example line for line and byte for byte, on-off records,
// the empty model, accents, and the round trip through the disk.
#include "ModelFileFixture.h"

#include "editor/ModelFileIO.h"
#include "tests/ResultAssert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace causim {
namespace {

using testing::ModelFileFixture;

// Pairs the gtest fixture with the shared model-file helpers, adding what the disk tests need: a
// private folder, raw byte reading and cleanup.
class ModelWriteTest : public ::testing::Test, public ModelFileFixture {
protected:
  // A folder of this test's own, removed afterwards.
  static std::filesystem::path TestDir() {
    // The path is worked out afresh on each call and comes out the same throughout one test, so
    // TempPath and TearDown agree on the folder without storing it. The process id keeps parallel
    // runs apart, the test name keeps tests apart.
    return std::filesystem::temp_directory_path() /
           ("causim-write-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  // Creates the test's folder but no directory named inside `name`; the failed-save test relies on
  // that to get a path whose parent does not exist.
  std::string TempPath(const std::string &name) {
    std::filesystem::create_directories(TestDir());
    return (TestDir() / name).string();
  }
  // remove_all accepts a path that does not exist, so tests that never called TempPath pass
  // through here too.
  void TearDown() override { std::filesystem::remove_all(TestDir()); }
  // Binary mode keeps each CR LF as two bytes on every platform. A file that cannot be opened
  // yields an empty string, which then shows up as a mismatch in the caller.
  static std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(ModelWriteTest, WorkedExampleComesOutLineForLine) {
  BuildWorkedExample();
  // Set beforehand so that the last check proves WriteModel clears the flag.
  editor.Run.SetModified(true);
  // The stale entry shows that WriteModel replaces the vector's contents instead of appending to
  // them.
  std::vector<std::string> lines{"old content"};
  editor.WriteModel(lines);
  EXPECT_EQ(lines, WorkedExampleLines());
  EXPECT_FALSE(editor.Run.Modified());
}

TEST_F(ModelWriteTest, WorkedExampleOnDiskIsWindows1252WithCrLfAndReadsBackIdentical) {
  BuildWorkedExample();
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  std::string path = TempPath("exemplo.csm");
  ASSERT_TRUE(Succeeded(SaveModelLines(path, lines)));
  std::string expected;
  // The lines are joined without conversion, so this suits only text whose bytes are the same in
  // memory and on disk; the accents test covers the rest. The last line is terminated too.
  for (auto &l : WorkedExampleLines())
    expected += l + "\r\n";
  EXPECT_EQ(Bytes(path), expected);

  const auto read = LoadModelLines(path);
  ASSERT_TRUE(Succeeded(read));
  // A second editor with its own host and canvas, so only what the file holds can reach the
  // rewritten lines.
  TPlainEditorHost otherHost;
  Surface otherArea(800, 600);
  TEditor other(otherHost);
  other.AttachCanvas(&otherArea);
  // The separator is set per editor and must be in place before reals are read or written.
  other.DecimalSeparator = ',';
  ASSERT_TRUE(other.ReadModel(*read).Ok());
  std::vector<std::string> again;
  other.WriteModel(again);
  EXPECT_EQ(again, WorkedExampleLines());
  ASSERT_TRUE(Succeeded(SaveModelLines(path, again)));
  EXPECT_EQ(Bytes(path), expected);
}

TEST_F(ModelWriteTest, EmptyModelIsNineLines) {
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  // Two header lines come first, so in a model with objects the first record starts at index 2,
  // where the tests below begin.
  EXPECT_EQ(lines, (std::vector<std::string>{"CAUSIM - VERSAO 1.0", "",
                                             "AMBIENTE------------------------------------------",
                                             "2", "0", "segundos", "1", "", "FIM"}));
}

TEST_F(ModelWriteTest, OnOffRecordHasSeventeenLinesAndItsClosingLine) {
  auto v = std::make_unique<TVariavel>(TVariableClass::OnOffAnyValue);
  v->SetCanvas(&area);
  v->SetName("Chave");
  v->X = 200;
  v->Y = 200;
  // Quarters and eighths are exact in binary, so the expected text involves no rounding.
  v->Level = -0.25L;
  v->Threshold = 0.125L;
  v->SwitchOnBelow = true;
  v->EffectWhenOn = TOnOffOutput::Strong;
  v->CombinationMode = TCombination::Mean;
  v->Awake = false;
  editor.Variables.push_back(std::move(v));
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  // The end is exclusive: indices 2 to 18 make 17 lines, the last one blank, and index 19 opens
  // the next section.
  std::vector<std::string> record(lines.begin() + 2, lines.begin() + 19);
  EXPECT_EQ(record, (std::vector<std::string>{
                        "VARIAVEL------------------------------------------",
                        "VARIAVEL LIGA-DESLIGA QUALQUER VALOR", "Chave", "200", "200", "-0,25", "0",
                        "NAO TRACAR GRAFICO", "2", "DORMINDO", "AUTOMUDANCA: DIMINUI", "0",
                        "COMBINACAO DE RELACIONAMENTOS: MEDIA ARITIMETICA", "0,125", "LIGAR ABAIXO",
                        "QUANDO LIGADA: FORTE", ""}));
  EXPECT_EQ(lines[19], "AMBIENTE------------------------------------------")
      << "the record is 17 lines: the on-off lines follow the combination line directly";
}

TEST_F(ModelWriteTest, KindKeywordsAndRelationshipFieldsByClass) {
  struct Case {
    std::unique_ptr<TVariavel> v;
    const char *keyword;
  };
  Case cases[] = {{std::make_unique<TVariavel>(TVariableClass::Continuous), "VARIAVEL CONTINUA"},
                  {std::make_unique<TVariavel>(TVariableClass::ContinuousAnyValue),
                   "VARIAVEL CONTINUA QUALQUER VALOR"},
                  {std::make_unique<TVariavel>(TVariableClass::OnOff), "VARIAVEL LIGA-DESLIGA"},
                  {std::make_unique<TVariavel>(TVariableClass::OnOffAnyValue),
                   "VARIAVEL LIGA-DESLIGA QUALQUER VALOR"}};
  for (auto &c : cases) {
    c.v->SetCanvas(&area);
    c.v->X = 100;
    c.v->Y = 100;
    // The move empties c.v, but c.keyword stays usable for the checks below.
    editor.Variables.push_back(std::move(c.v));
  }
  auto r = std::make_unique<TRelacionamento>();
  r->Source = editor.Variables[3].get();
  r->Target = editor.Variables[1].get();
  r->X = -4;
  r->Y = 7;
  r->SameDirection = false;
  r->Awake = false;
  r->Strength = 0.5;
  editor.Relationships.push_back(std::move(r));
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  size_t at = 2;
  for (auto &c : cases) {
    EXPECT_EQ(lines[at + 1], c.keyword);
    // On-off records carry three more lines than continuous ones. Starting at 2, the four records
    // advance `at` to 16, 30, 47 and finally 64, where the relationship begins.
    at += std::string(c.keyword).find("LIGA") != std::string::npos ? 17 : 14;
  }
  std::vector<std::string> relationship(lines.begin() + at, lines.begin() + at + 10);
  // Source and Target are written as zero-based positions in Variables, here 3 and 1; differing
  // values would expose a swap.
  EXPECT_EQ(relationship, (std::vector<std::string>{
                              "RELACIONAMENTO------------------------------------", "-4", "7", "3",
                              "1", "2", "DIRECAO: OPOSTA", "DORMINDO", "0,5", ""}));
}

TEST_F(ModelWriteTest, AccentsAreSingleBytesOnDiskAndRoundTrip) {
  TVariavel *v = Place(200, 200, "Produção ê à");
  editor.Run.SetTimeUnit("mêses");
  (void)v;
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  std::string path = TempPath("acentos.csm");
  ASSERT_TRUE(Succeeded(SaveModelLines(path, lines)));
  std::string bytes = Bytes(path);
  // In UTF-8 each of these letters takes two bytes, so finding single ones proves the conversion.
  // A hex escape swallows every hex digit after it; these work because o, space, CR and s are not
  // hex digits.
  EXPECT_NE(bytes.find("Produ\xE7\xE3o \xEA \xE0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("m\xEAses\r\n"), std::string::npos);
  const auto read = LoadModelLines(path);
  ASSERT_TRUE(Succeeded(read));
  EXPECT_EQ(*read, lines);
}

TEST_F(ModelWriteTest, DotSeparatorIsUsedWhenTheSettingsSaySo) {
  BuildWorkedExample();
  editor.DecimalSeparator = '.';
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  EXPECT_EQ(lines[7], "0.5");
  EXPECT_EQ(lines[27], "0.05");
}

TEST_F(ModelWriteTest, FailedSaveLeavesTheOldFileAndNoTemporaryBehind) {
  std::string path = TempPath("guardado.csm");
  ASSERT_TRUE(Succeeded(SaveModelLines(path, {"antigo"})));
  // The parent directory is missing, so the save has to fail; the reason must name the path.
  const TResult saved = SaveModelLines(TempPath("no-such-folder/x.csm"), {"novo"});
  EXPECT_EQ(saved.Kind, TResultKind::FileError);
  EXPECT_NE(saved.Reason.find("no-such-folder"), std::string::npos);
  EXPECT_EQ(Bytes(path), "antigo\r\n");
  auto dir = std::filesystem::path(path).parent_path();
  // The empty braces become a default-constructed directory_iterator, which is the end iterator,
  // so this counts the folder's direct entries.
  auto entries = std::distance(std::filesystem::directory_iterator(dir), {});
  EXPECT_EQ(entries, 1) << "only the saved file, no temporary left behind";
}

} // namespace
} // namespace causim
