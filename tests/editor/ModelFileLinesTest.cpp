// Reading model files from the disk: the same lines as splitting the whole file, refusal of
// what is not a file or too large to be a model, and reading only what the reader asks for.
#include "editor/ModelFileIO.h"

#include "ModelFileFixture.h"
#include "platform/TextCodec.h"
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
    std::vector<std::string> lines;
    std::string error;
    ASSERT_TRUE(LoadModelLines(Put("m.csm", c.bytes), lines, error)) << error;
    EXPECT_EQ(lines, SplitLines(Cp1252ToUtf8(c.bytes)));
  }
}

TEST_F(ModelFileLinesTest, RefusesWhatIsNotARegularFileWithoutWaitingOrReadingForever) {
  ASSERT_EQ(::mkfifo((dir / "fila").c_str(), 0644), 0); // no writer: opening must not wait
  fs::create_directories(dir / "pasta");
  for (const std::string &path : {(dir / "fila").string(), (dir / "pasta").string(),
                                  std::string("/dev/zero"), std::string("/dev/urandom")}) {
    SCOPED_TRACE(path);
    TModelFileLines file;
    std::string error;
    EXPECT_FALSE(file.Open(path, error));
    EXPECT_NE(error.find("não é um arquivo comum"), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  // A link to a model is the model.
  fs::create_symlink(Put("m.csm", "CAUSIM - VERSAO 1.0\r\n"), dir / "ligacao.csm");
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(LoadModelLines((dir / "ligacao.csm").string(), lines, error)) << error;
  EXPECT_EQ(lines, std::vector<std::string>{"CAUSIM - VERSAO 1.0"});
}

TEST_F(ModelFileLinesTest, RefusesFilesLargerThanAnyModel) {
  const std::string path = Put("enorme.csm", "CAUSIM - VERSAO 1.0\r\n");
  fs::resize_file(path, kMaxModelFileBytes + 1); // sparse: costs no disk
  TModelFileLines file;
  std::string error;
  EXPECT_FALSE(file.Open(path, error));
  EXPECT_NE(error.find("mais de 64 MB"), std::string::npos) << error;
  fs::resize_file(path, kMaxModelFileBytes);
  EXPECT_TRUE(file.Open(path, error)) << error;
}

// A header followed by twenty megabytes of line feeds, or the line feeds alone: the reader
// stops at the first line that is not what the format asks for, so the rest is never read.
TEST_F(ModelFileLinesTest, TheReaderPullsOnlyTheLinesItNeeds) {
  const std::string feeds(20 << 20, '\n');
  const struct {
    const char *name;
    std::string bytes;
    TModelFileResult::Status outcome;
    int pulled;
  } cases[] = {
      {"no header", feeds, TModelFileResult::Status::Refused, 1},
      {"header then nothing", "CAUSIM - VERSAO 1.0\r\n" + feeds, TModelFileResult::Status::Ok, 3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TModelFileLines file;
    std::string error;
    ASSERT_TRUE(file.Open(Put("linhas.csm", c.bytes), error)) << error;
    TCountingLines counted(file);
    EXPECT_EQ(editor.ReadModel(counted).Outcome, c.outcome);
    EXPECT_EQ(counted.Pulled, c.pulled);
    EXPECT_TRUE(file.ReadWell(error)) << error;
  }
}

} // namespace
} // namespace causim
