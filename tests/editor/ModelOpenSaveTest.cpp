// Opening and saving model files through the editor: the result names the file and the
// line, the model and Modified stay as they were when the file is refused or not reached,
// and nothing is shown by the editor itself.
#include "ModelFileFixture.h"

#include "editor/ModelFileIO.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

namespace causim {
namespace {

using Status = TModelFileResult::Status;
using Lines = std::vector<std::string>;

class ModelOpenSaveTest : public ::testing::Test, public testing::ModelFileFixture {
protected:
  std::string PutLines(const std::string &name, const Lines &lines) {
    std::string error;
    EXPECT_TRUE(SaveModelLines(folder.Path(name), lines, error)) << error;
    return folder.Path(name);
  }

  testing::TTestFolder folder{"open-save"};
};

TEST_F(ModelOpenSaveTest, SavedFileOpensIntoTheSameModel) {
  BuildWorkedExample();
  editor.Modified = true;
  const std::string path = folder.Path("exemplo.csm");
  const TModelFileResult saved = editor.SaveFile(path);
  ASSERT_TRUE(saved.Ok()) << saved.Message();
  EXPECT_EQ(saved.File, path);
  EXPECT_FALSE(editor.Modified);
  std::string expected;
  for (const std::string &line : WorkedExampleLines())
    expected += line + "\r\n";
  EXPECT_EQ(folder.Bytes(path), expected);

  TPlainEditorHost otherHost;
  Surface otherArea(800, 600);
  TEditor other(otherHost);
  other.AttachCanvas(&otherArea);
  other.DecimalSeparator = ',';
  other.Modified = true;
  const TModelFileResult opened = other.OpenFile(path);
  ASSERT_TRUE(opened.Ok()) << opened.Message();
  EXPECT_EQ(opened.File, path);
  EXPECT_EQ(opened.Message(), "");
  EXPECT_FALSE(other.Modified);
  EXPECT_EQ(otherHost.Interval, 100);
  Lines again;
  other.WriteModel(again);
  EXPECT_EQ(again, WorkedExampleLines());
  EXPECT_TRUE(otherHost.Messages.empty());
}

// Each way an open goes wrong, over a changed model: what the result says, and what is left
// of the model and its Modified flag.
TEST_F(ModelOpenSaveTest, FailedOpensSayWhyWithTheFileAndLine) {
  Lines refused = WorkedExampleLines();
  refused[0] = "CAUSIM - VERSAO 2.0";
  Lines bad = WorkedExampleLines();
  bad[19] = "trezentos"; // Rio's x
  std::filesystem::create_directories(folder.Dir / "pasta.csm");
  const struct {
    const char *name;
    std::string path;
    Status outcome;
    int line;
    const char *says; // the start of Message()
    size_t variables; // left in the model
    bool modified;
  } cases[] = {
      {"missing", folder.Path("sumiu.csm"), Status::FileError, 0, "Não foi possível abrir", 2,
       true},
      {"a folder", folder.Path("pasta.csm"), Status::FileError, 0, "Não foi possível abrir", 2,
       true},
      {"wrong header", PutLines("recusado.csm", refused), Status::Refused, 1,
       "linha 1: Este arquivo não pode ser aberto nesta versão do Causim", 2, true},
      {"bad line", PutLines("ruim.csm", bad), Status::Failed, 20,
       "linha 20: esperado um número inteiro (x da variável)", 1, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    editor.Clear();
    BuildWorkedExample();
    editor.Modified = true;
    const TModelFileResult opened = editor.OpenFile(c.path);
    EXPECT_EQ(opened.Outcome, c.outcome);
    EXPECT_EQ(opened.File, c.path);
    EXPECT_EQ(opened.Line, c.line);
    EXPECT_EQ(opened.Message().rfind(c.says, 0), 0u) << opened.Message();
    if (c.line == 0) {
      EXPECT_NE(opened.Message().find(c.path), std::string::npos) << opened.Message();
    }
    EXPECT_EQ(editor.Variables.size(), c.variables);
    EXPECT_EQ(editor.Modified, c.modified);
    EXPECT_TRUE(host.Messages.empty()) << "the caller shows the result, not the editor";
  }
}

// A read that stops at a bad line leaves on the canvas what it read, and only that.
TEST_F(ModelOpenSaveTest, FailedOpenShowsWhatWasRead) {
  Lines bad = WorkedExampleLines();
  bad[19] = "trezentos"; // Rio's x: Chuva is read, Rio is not
  BuildWorkedExample();
  editor.Repaint();
  ASSERT_EQ(area.Pixel(105, 100), kBlack); // Chuva's frame, left column
  ASSERT_EQ(area.Pixel(285, 100), kBlack); // Rio's
  ASSERT_EQ(editor.OpenFile(PutLines("ruim.csm", bad)).Outcome, Status::Failed);
  EXPECT_EQ(area.Pixel(105, 100), kBlack);
  EXPECT_EQ(area.Pixel(285, 100), kWhite);
}

TEST_F(ModelOpenSaveTest, FailedSaveSaysWhyAndKeepsModifiedAndTheOldFile) {
  BuildWorkedExample();
  const std::string path = folder.Put("guardado.csm", "antigo");
  const struct {
    const char *name;
    std::string path;
  } cases[] = {
      {"missing folder", folder.Path("sumiu/modelo.csm")},
      {"a folder", folder.Dir.string()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    editor.Modified = true;
    const TModelFileResult saved = editor.SaveFile(c.path);
    EXPECT_EQ(saved.Outcome, Status::FileError);
    EXPECT_EQ(saved.File, c.path);
    EXPECT_EQ(saved.Line, 0);
    EXPECT_NE(saved.Message().find(c.path), std::string::npos) << saved.Message();
    EXPECT_TRUE(editor.Modified);
  }
  EXPECT_EQ(folder.Bytes(path), "antigo");
  EXPECT_TRUE(editor.SaveFile(path).Ok());
  EXPECT_FALSE(editor.Modified);
  EXPECT_NE(folder.Bytes(path), "antigo");
}

} // namespace
} // namespace causim
