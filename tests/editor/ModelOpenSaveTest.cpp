// Opening and saving model files through the editor: the result names the file and the
// line, the model and Run.Modified() stay as they were when the file is refused or not reached,
// and nothing is shown by the editor itself.
#include "ModelFileFixture.h"

#include "editor/ModelExtent.h"
#include "editor/ModelFileIO.h"
#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace causim {
namespace {

using Status = TResultKind;
using Lines = std::vector<std::string>;

class ModelOpenSaveTest : public ::testing::Test, public testing::ModelFileFixture {
protected:
  std::string PutLines(const std::string &name, const Lines &lines) {
    EXPECT_TRUE(Succeeded(SaveModelLines(folder.Path(name), lines)));
    return folder.Path(name);
  }

  testing::TTestFolder folder{"open-save"};
};

TEST_F(ModelOpenSaveTest, SavedFileOpensIntoTheSameModel) {
  BuildWorkedExample();
  editor.Run.SetModified(true);
  const std::string path = folder.Path("exemplo.csm");
  const TResult saved = editor.SaveFile(path);
  ASSERT_TRUE(saved.Ok()) << saved.Message();
  EXPECT_EQ(saved.File, path);
  EXPECT_FALSE(editor.Run.Modified());
  std::string expected;
  for (const std::string &line : WorkedExampleLines())
    expected += line + "\r\n";
  EXPECT_EQ(folder.Bytes(path), expected);

  TPlainEditorHost otherHost;
  Surface otherArea(800, 600);
  TEditor other(otherHost);
  other.AttachCanvas(&otherArea);
  other.DecimalSeparator = ',';
  other.Run.SetModified(true);
  const TResult opened = other.OpenFile(path);
  ASSERT_TRUE(opened.Ok()) << opened.Message();
  EXPECT_EQ(opened.File, path);
  EXPECT_EQ(opened.Message(), "");
  EXPECT_FALSE(other.Run.Modified());
  EXPECT_EQ(other.Run.Interval(), 100);
  Lines again;
  other.WriteModel(again);
  EXPECT_EQ(again, WorkedExampleLines());
  EXPECT_TRUE(otherHost.Messages.empty());
}

// Each way an open goes wrong, over a changed model: what the result says, and what is left
// of the model and its modified state.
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
      {"bad line", PutLines("ruim.csm", bad), Status::BadLine, 20,
       "linha 20: esperado um número inteiro (x da variável)", 2, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    editor.Clear();
    BuildWorkedExample();
    editor.Run.SetModified(true);
    const TResult opened = editor.OpenFile(c.path);
    EXPECT_EQ(opened.Kind, c.outcome);
    EXPECT_EQ(opened.File, c.path);
    EXPECT_EQ(opened.Line, c.line);
    EXPECT_EQ(opened.Message().rfind(c.says, 0), 0u) << opened.Message();
    if (c.line == 0) {
      EXPECT_NE(opened.Message().find(c.path), std::string::npos) << opened.Message();
    }
    EXPECT_EQ(editor.Variables.size(), c.variables);
    EXPECT_EQ(editor.Run.Modified(), c.modified);
    EXPECT_TRUE(host.Messages.empty()) << "the caller shows the result, not the editor";
  }
}

// A file that fails part-way changes nothing: the model, its picture, the environment values
// (a bad interval comes after the method, clock and unit were read) and the selection.
TEST_F(ModelOpenSaveTest, FailedOpenLeavesTheModelAsItWas) {
  const struct {
    const char *name;
    size_t line; // 0-based
    const char *text;
  } cases[] = {
      {"Rio's x", 19, "trezentos"},
      {"the interval", 44, "-5"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    editor.Clear();
    BuildWorkedExample();
    editor.Run.SetMethod(TMethod::Euler); // method 1
    Lines bad = WorkedExampleLines();
    bad[41] = "2";    // Runge-Kutta
    bad[42] = "7";    // the clock
    bad[43] = "dias"; // the unit
    bad[c.line] = c.text;
    editor.SelectedObject = editor.Variables[1].get();
    editor.Repaint();
    ASSERT_EQ(area.Pixel(105, 100), kBlack); // Chuva's frame, left column
    ASSERT_EQ(area.Pixel(285, 100), kBlack); // Rio's
    ASSERT_EQ(editor.Run.MethodNumber(), 1);
    ASSERT_EQ(editor.OpenFile(PutLines("ruim.csm", bad)).Kind, Status::BadLine);
    EXPECT_EQ(area.Pixel(105, 100), kBlack);
    EXPECT_EQ(area.Pixel(285, 100), kBlack);
    EXPECT_EQ(editor.Variables.size(), 2u);
    EXPECT_EQ(editor.Relationships.size(), 1u);
    EXPECT_EQ(editor.SelectedObject, editor.Variables[1].get());
    EXPECT_EQ(editor.Run.MethodNumber(), 1);
    EXPECT_EQ(editor.Run.Method(), TMethod::Euler);
    EXPECT_EQ(editor.Run.Clock(), 0);
    EXPECT_EQ(editor.Run.TimeUnit(), "segundos");
    EXPECT_EQ(editor.Run.Interval(), 100);
    Lines now;
    editor.WriteLines(now);
    EXPECT_EQ(now, WorkedExampleLines());
  }
}

// Positions are kept as stored, also far beyond the surface: opening and saving an unedited
// model gives its bytes back whatever the area's size, and ModelExtent says what area the
// model needs.
TEST_F(ModelOpenSaveTest, FarObjectsKeepTheirPlaces) {
  Lines far = WorkedExampleLines();
  far[19] = "1200"; // Rio's x
  far[20] = "600";  // Rio's y
  const std::string path = PutLines("longe.csm", far);
  const std::string bytes = folder.Bytes(path);
  for (int side : {0, 200, 800, 2000}) {
    SCOPED_TRACE(side);
    TPlainEditorHost otherHost;
    Surface small(side, side * 3 / 4);
    TEditor other(otherHost);
    other.AttachCanvas(&small);
    other.DecimalSeparator = ',';
    ASSERT_TRUE(other.OpenFile(path).Ok());
    EXPECT_EQ(other.Variables[1]->X, 1200);
    EXPECT_EQ(other.Variables[1]->Y, 600);
    EXPECT_EQ(other.Variables[0]->X, 120);
    // Rio's frame reaches 1200 + 15 across and its last row is 600 + 25.
    EXPECT_EQ(ModelExtent(other), (Size{1215, 626}));
    const std::string saved = folder.Path("de-novo.csm");
    ASSERT_TRUE(other.SaveFile(saved).Ok());
    EXPECT_EQ(folder.Bytes(saved), bytes);
  }
}

// The area a model needs: the widest of a variable's frame and name, the frame's last row,
// a relationship's symbol; nothing for an empty model, and no overflow at the int range's
// end.
TEST_F(ModelOpenSaveTest, ModelExtentCoversEveryObject) {
  EXPECT_EQ(ModelExtent(editor), (Size{0, 0}));
  BuildWorkedExample();
  EXPECT_EQ(ModelExtent(editor), (Size{315, 126}));
  TVariavel *rio = editor.Variables[1].get();
  rio->SetName("Um nome bem comprido para a caixa");
  ASSERT_GT(rio->HalfNameWidth, 15);
  EXPECT_EQ(ModelExtent(editor).Width, 300 + rio->HalfNameWidth);
  editor.Relationships[0]->X = 700;
  editor.Relationships[0]->Y = 400;
  EXPECT_EQ(ModelExtent(editor), (Size{710, 410}));
  rio->X = std::numeric_limits<int>::max();
  rio->Y = std::numeric_limits<int>::max();
  EXPECT_EQ(ModelExtent(editor),
            (Size{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}));
}

// The part of the plane the drawing area covers: the origin and every object where it
// stands, objects above and left of the origin included with a little room; a model spread
// further than the area's largest side starts at its objects, or where they come nearest
// the origin.
TEST_F(ModelOpenSaveTest, ModelAreaHoldsEveryObjectWithTheOriginWhereItFits) {
  constexpr int kSide = 8192;
  EXPECT_EQ(ModelArea(editor, kSide), Rect{});
  BuildWorkedExample();
  EXPECT_EQ(ModelArea(editor, kSide), (Rect{0, 0, 315, 126}));
  TVariavel *chuva = editor.Variables[0].get();
  TVariavel *rio = editor.Variables[1].get();
  // What a variable needs around its place: the wider of frame and name across, the name's
  // rows over the frame and the frame's last row down.
  const int half = std::max(chuva->HalfWidth, chuva->HalfNameWidth);
  const int up = chuva->HalfHeight + chuva->NameHeight, down = chuva->HalfHeight + 1;
  const int rioHalf = std::max(rio->HalfWidth, rio->HalfNameWidth);
  constexpr int kRoom = 10; // before an object past the corner
  ASSERT_GT(up, 3);
  struct TCase {
    const char *what;
    Point chuva, rio;
    Rect area;
  };
  const TCase cases[] = {
      {"near the corner: its name above the origin",
       {3, 3},
       {300, 100},
       {3 - half - kRoom, 3 - up - kRoom, 315, 126}},
      {"left of and above the origin",
       {-200, -50},
       {300, 100},
       {-200 - half - kRoom, -50 - up - kRoom, 315, 126}},
      {"both far out: from the first of them",
       {1000000, 999000},
       {999800, 999900},
       {999800 - rioHalf - kRoom, 999000 - up - kRoom, 1000000 + half, 999900 + down}},
      {"one near, one far: from the near one",
       {120, 100},
       {1000000, 1000000},
       {120 - half, 100 - up, 120 - half + kSide, 100 - up + kSide}},
      {"one far left: up to the near one", {-1000000, 100}, {300, 100}, {315 - kSide, 0, 315, 126}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.what);
    chuva->X = c.chuva.X;
    chuva->Y = c.chuva.Y;
    rio->X = c.rio.X;
    rio->Y = c.rio.Y;
    // The relationship's symbol between them, as a move leaves it.
    editor.Relationships[0]->X = (c.chuva.X + c.rio.X) / 2;
    editor.Relationships[0]->Y = (c.chuva.Y + c.rio.Y) / 2;
    EXPECT_EQ(ModelArea(editor, kSide), c.area);
  }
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
    editor.Run.SetModified(true);
    const TResult saved = editor.SaveFile(c.path);
    EXPECT_EQ(saved.Kind, Status::FileError);
    EXPECT_EQ(saved.File, c.path);
    EXPECT_EQ(saved.Line, 0);
    EXPECT_NE(saved.Message().find(c.path), std::string::npos) << saved.Message();
    EXPECT_TRUE(editor.Run.Modified());
  }
  EXPECT_EQ(folder.Bytes(path), "antigo");
  EXPECT_TRUE(editor.SaveFile(path).Ok());
  EXPECT_FALSE(editor.Run.Modified());
  EXPECT_NE(folder.Bytes(path), "antigo");
}

} // namespace
} // namespace causim
