// Reading model files from the disk: the same lines as splitting the whole file, refusal of
// what is not a file or too large to be a model, and reading only what the reader asks for.
#include "editor/ModelFileIO.h"

#include "ModelFileFixture.h"
#include "platform/TextCodec.h"
#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace causim {
namespace {

namespace fs = std::filesystem;

class ModelFileLinesTest : public ::testing::Test, public testing::ModelFileFixture {
protected:
  std::string Put(const std::string &name, const std::string &bytes) {
    return folder.Put(name, bytes);
  }

  testing::TTestFolder folder{"lines"};
  const fs::path &dir = folder.Dir;
};

// Counts the lines the reader pulls.
class TCountingLines : public TLineSource {
public:
  explicit TCountingLines(TLineSource &lines) : lines_(lines) {}
  bool NextLine(std::string &line) override {
    ++Pulled;
    return lines_.NextLine(line);
  }
  int Pulled = 0;

private:
  TLineSource &lines_;
};

TEST_F(ModelFileLinesTest, GivesTheLinesOfSplittingTheWholeFile) {
  const std::string chunk(65535, 'a'); // the reader takes 65536 bytes at a time
  const struct {
    const char *name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"CR LF", "um\r\ndois\r\n"},
      {"no ending at the end", "um\r\ndois"},
      {"lone CR and lone LF", "um\rdois\ntres\r\r\n\n"},
      {"CR LF across two reads", chunk + "\r\nb\r\n"},
      {"CR ending the first read", chunk + "\rb"},
      {"CR ending the file", chunk + "\r"},
      {"a line longer than a read", std::string(200000, 'x') + "\r\nfim"},
      {"Windows-1252 bytes", "a\xe7\xe3o\r\n\x80\x81\r\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = LoadModelLines(Put("m.csm", c.bytes));
    ASSERT_TRUE(Succeeded(lines));
    EXPECT_EQ(*lines, SplitLines(Cp1252ToUtf8(c.bytes)));
  }
}

TEST_F(ModelFileLinesTest, RefusesWhatIsNotARegularFileWithoutWaitingOrReadingForever) {
  ASSERT_EQ(::mkfifo((dir / "fila").c_str(), 0644), 0); // no writer: opening must not wait
  fs::create_directories(dir / "pasta");
  for (const std::string &path : {(dir / "fila").string(), (dir / "pasta").string(),
                                  std::string("/dev/zero"), std::string("/dev/urandom")}) {
    SCOPED_TRACE(path);
    TModelFileLines file;
    const TResult opened = file.Open(path);
    EXPECT_EQ(opened.Kind, TResultKind::FileError);
    const std::string &error = opened.Reason;
    EXPECT_NE(error.find("não é um arquivo comum"), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  // A link to a model is the model.
  fs::create_symlink(Put("m.csm", "CAUSIM - VERSAO 1.0\r\n"), dir / "ligacao.csm");
  const auto lines = LoadModelLines((dir / "ligacao.csm").string());
  ASSERT_TRUE(Succeeded(lines));
  EXPECT_EQ(*lines, std::vector<std::string>{"CAUSIM - VERSAO 1.0"});
}

TEST_F(ModelFileLinesTest, RefusesFilesLargerThanAnyModel) {
  const std::string path = Put("enorme.csm", "CAUSIM - VERSAO 1.0\r\n");
  fs::resize_file(path, kMaxModelFileBytes + 1); // sparse: costs no disk
  TModelFileLines file;
  const TResult opened = file.Open(path);
  EXPECT_FALSE(opened.Ok());
  EXPECT_NE(opened.Reason.find("mais de 64 MB"), std::string::npos) << opened.Reason;
  fs::resize_file(path, kMaxModelFileBytes);
  EXPECT_TRUE(Succeeded(file.Open(path)));
}

// A header followed by twenty megabytes of line feeds, or the line feeds alone: the reader
// stops at the first line that is not what the format asks for, so the rest is never read.
TEST_F(ModelFileLinesTest, TheReaderPullsOnlyTheLinesItNeeds) {
  const std::string feeds(20 << 20, '\n');
  const struct {
    const char *name;
    std::string bytes;
    TResultKind outcome;
    int pulled;
  } cases[] = {
      {"no header", feeds, TResultKind::Refused, 1},
      {"header then nothing", "CAUSIM - VERSAO 1.0\r\n" + feeds, TResultKind::Ok, 3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TModelFileLines file;
    ASSERT_TRUE(Succeeded(file.Open(Put("linhas.csm", c.bytes))));
    TCountingLines counted(file);
    EXPECT_EQ(editor.ReadModel(counted).Kind, c.outcome);
    EXPECT_EQ(counted.Pulled, c.pulled);
    EXPECT_TRUE(Succeeded(file.ReadWell()));
  }
}

} // namespace
} // namespace causim
