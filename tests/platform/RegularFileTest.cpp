// Bounded reading against what may stand where a small file is expected: links to devices,
// pipes without a writer, folders, huge and growing files.
#include "platform/RegularFile.h"

#include "platform/ReadProblem.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace causim {
namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, OnlyRegularFilesWithinTheBoundAreRead) {
  testing::TTestFolder folder("regular");
  const fs::path &dir = folder.Dir;
  folder.Put("pequeno", "a=1\nb=2\n");
  folder.Put("no-limite", std::string(1000, 'x'));
  folder.Put("grande", std::string(1001, 'x'));
  fs::create_symlink("pequeno", dir / "ligacao");
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink("nada", dir / "quebrada");
  fs::create_directories(dir / "pasta");
  ASSERT_EQ(::mkfifo(folder.Path("fila").c_str(), 0644), 0); // no writer: must not wait
  // Sparse: a huge file costs the test nothing.
  { std::ofstream(dir / "enorme") << ""; }
  fs::resize_file(dir / "enorme", 1LL << 32);

  const struct {
    const char *name;
    TReadProblem problem;
    std::string content;
  } cases[] = {
      {"pequeno", TReadProblem::None, "a=1\nb=2\n"},
      {"ligacao", TReadProblem::None, "a=1\nb=2\n"},
      {"no-limite", TReadProblem::None, std::string(1000, 'x')},
      {"grande", TReadProblem::TooLarge, ""},
      {"enorme", TReadProblem::TooLarge, ""},
      {"zero", TReadProblem::NotRegular, ""},
      {"fila", TReadProblem::NotRegular, ""},
      {"pasta", TReadProblem::NotRegular, ""},
      {"quebrada", TReadProblem::Missing, ""},
      {"sumiu", TReadProblem::Missing, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string content = "antes";
    const TReadOutcome read = ReadRegularFile(folder.Path(c.name), 1000, content);
    EXPECT_EQ(read.Problem, c.problem);
    EXPECT_EQ(content, c.content);
  }
}

TEST(RegularFileTest, ReasonsNameWhatWasRefused) {
  EXPECT_EQ(ReadProblemReason({TReadProblem::NotRegular, 0}, 10), "não é um arquivo comum");
  EXPECT_EQ(ReadProblemReason({TReadProblem::TooLarge, 0}, 1048576),
            "o arquivo tem mais de 1048576 bytes");
  EXPECT_EQ(ReadProblemReason({TReadProblem::System, EACCES}, 10), std::strerror(EACCES));
  EXPECT_EQ(ReadProblemReason({TReadProblem::Missing, ENOENT}, 10), std::strerror(ENOENT));
}

// A file that grows past the bound after it was looked at is refused, not read on: /proc
// files say they are empty and then give their bytes.
TEST(RegularFileTest, AFileLongerThanItSaidIsCutAtTheBound) {
  std::string content;
  struct stat st {};
  ASSERT_EQ(::stat("/proc/self/maps", &st), 0);
  ASSERT_EQ(st.st_size, 0);
  EXPECT_EQ(ReadRegularFile("/proc/self/maps", 10, content).Problem, TReadProblem::TooLarge);
  EXPECT_EQ(content, "");
  EXPECT_TRUE(ReadRegularFile("/proc/self/maps", 1 << 24, content).Ok());
  EXPECT_GT(content.size(), 10u);
}

} // namespace
} // namespace causim
