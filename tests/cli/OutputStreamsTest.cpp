// Where a headless run's outputs go besides plain files: "-" is standard output for every
// output, /dev/fd/N and /dev/stdout reach a pipe, and the first write that fails ends the
// run at once, the outputs of its end unwritten.
#include "cli/HeadlessRun.h"

#include "editor/ModelFileIO.h"
#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace causim {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = CAUSIM_EXAMPLES_DIR;
const std::string kRain = kExamples + "/chuva-represa-rio.csm";

class OutputStreamsTest : public ::testing::Test {
protected:
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunHeadless(args, out, err);
  }
  std::string Path(const std::string &name) const { return folder.Path(name); }
  bool Contains(const std::string &text) const { return err.str().find(text) != std::string::npos; }

  testing::TTestFolder folder{"streams"};
  std::ostringstream out, err;
};

// The outputs of a short run with pictures small enough to compare quickly.
const std::vector<std::string> kRun = {"--simulate",  kRain,     "--ticks",      "6",
                                       "--area-size", "200x150", "--graph-size", "200x40"};

std::vector<std::string> With(std::vector<std::string> args,
                              std::initializer_list<std::string> more) {
  args.insert(args.end(), more);
  return args;
}

// Each output into "-" is the very bytes it writes into a file, and no file named "-".
TEST_F(OutputStreamsTest, EveryOutputGoesToStandardOutputAsItGoesToAFile) {
  const fs::path before = fs::current_path();
  fs::current_path(folder.Dir); // a file named "-" would land here
  for (const char *option : {"--csv", "--png", "--model-png", "--model-svg", "--graph-svg", "--gif",
                             "--save", "--export-insightmaker", "--loops", "--loop-scores"}) {
    SCOPED_TRACE(option);
    const std::string file = Path("saida");
    ASSERT_EQ(Run(With(kRun, {option, file})), 0) << err.str();
    const std::string expected = testing::TTestFolder::Bytes(file);
    ASSERT_FALSE(expected.empty());
    fs::remove(file);
    ASSERT_EQ(Run(With(kRun, {option, "-"})), 0) << err.str();
    EXPECT_TRUE(out.str() == expected)
        << out.str().size() << " bytes, expected " << expected.size();
    EXPECT_FALSE(fs::exists(folder.Dir / "-"));
  }
  fs::current_path(before);
}

TEST_F(OutputStreamsTest, OnlyOneOutputGoesToStandardOutput) {
  const struct {
    const char *first, *second;
  } cases[] = {
      {"--csv", "--loops"},
      {"--csv", "--gif"},
      {"--png", "--save"},
      {"--loops", "--loop-scores"},
      {"--model-svg", "--export-insightmaker"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first + std::string(" ") + c.second);
    EXPECT_EQ(Run(With(kRun, {c.second, "-", c.first, "-"})), 2);
    EXPECT_TRUE(Contains(c.first + std::string(" e ") + c.second) ||
                Contains(c.second + std::string(" e ") + c.first))
        << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

// A pipe reached through the links to open files, as /dev/stdout into a pipe is; it is
// written into, never replaced.
TEST_F(OutputStreamsTest, AnOutputIntoAPipeReachesItsReader) {
  for (const char *option : {"--gif", "--csv", "--png", "--save"}) {
    SCOPED_TRACE(option);
    ASSERT_EQ(Run(With(kRun, {option, Path("saida")})), 0) << err.str();
    const std::string expected = testing::TTestFolder::Bytes(Path("saida"));
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string read;
    std::thread reader([&] {
      char buffer[4096];
      for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        read.append(buffer, std::size_t(n));
    });
    const int status = Run(With(kRun, {option, "/dev/fd/" + std::to_string(ends[1])}));
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_TRUE(read == expected) << read.size() << " bytes, expected " << expected.size();
  }
}

TEST_F(OutputStreamsTest, APipeNobodyReadsIsRefusedNotWaitedOn) {
  ASSERT_EQ(::mkfifo(Path("fila").c_str(), 0644), 0);
  EXPECT_EQ(Run(With(kRun, {"--gif", Path("fila")})), 2);
  EXPECT_TRUE(Contains("ninguém está lendo")) << err.str();
}

// The first failed write ends the run: a run of a billion ticks into a full device ends
// at once (were it to go on, the test would run for hours), and the pictures and model of
// the end of the run, which it never reached, are not written.
TEST_F(OutputStreamsTest, TheFirstFailedWriteEndsTheRun) {
  for (const char *option : {"--csv", "--gif", "--loop-scores"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(Run({"--simulate", kRain, "--ticks", "1000000000", "--area-size", "100x80",
                   "--graph-size", "100x20", option, "/dev/full", "--model-png", Path("fim.png"),
                   "--save", Path("fim.csm")}),
              2);
    EXPECT_TRUE(Contains(std::strerror(ENOSPC))) << err.str();
    EXPECT_FALSE(fs::exists(Path("fim.png")));
    EXPECT_FALSE(fs::exists(Path("fim.csm")));
  }
}

// Standard output that fails (a full device behind it) ends the run alike and is told.
TEST_F(OutputStreamsTest, AFailingStandardOutputEndsTheRun) {
  for (const char *option : {"--csv", "--gif"}) {
    SCOPED_TRACE(option);
    out.setstate(std::ios::badbit);
    err.str("");
    EXPECT_EQ(RunHeadless({"--simulate", kRain, "--ticks", "1000000000", "--area-size", "100x80",
                           "--graph-size", "100x20", option, "-"},
                          out, err),
              2);
    EXPECT_TRUE(Contains(std::string(option) + " na saída padrão")) << err.str();
    out.clear();
  }
}

// A sweep into a full device stops at the first rows it cannot write.
TEST_F(OutputStreamsTest, ASweepIntoAFullDeviceStops) {
  EXPECT_EQ(Run({"--simulate", kRain, "--ticks", "100000", "--sweep", "Chuva.level=0:1:1000",
                 "--jobs", "2", "--csv", "/dev/full"}),
            2);
  EXPECT_TRUE(Contains(std::strerror(ENOSPC))) << err.str();
}

} // namespace
} // namespace causim
