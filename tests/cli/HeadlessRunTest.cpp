// The headless mode end to end: CSV, pictures, saved model and the exit statuses.
#include "cli/HeadlessRun.h"

#include "editor/ModelFileIO.h"
#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"
#include "tests/cli/RateModel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace causim {
namespace {

namespace fs = std::filesystem;

// Runs the headless mode inside the test process and checks what it leaves behind: the status, the
// two text streams and the files in a test folder. A test writes a model with WriteModel, passes
// its path to Run, then reads the result through CsvRows, Contains, Bytes and Files. Run empties
// both streams first, so they hold the last run alone and must be read before the next one. Tests
// that change state of the whole process, such as the file size limit or an environment variable,
// put it back before they end.
class HeadlessRunTest : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return folder.Path(name); }

  // Saves through the program's own writer and returns the full path, ready to follow --simulate.
  // The check is an EXPECT because gtest's ASSERT macros need a function that returns void.
  std::string WriteModel(const std::string &name, const std::vector<std::string> &lines) {
    EXPECT_TRUE(Succeeded(SaveModelLines(Path(name), lines)));
    return Path(name);
  }

  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunHeadless(args, out, err);
  }

  // Splits the CSV output into rows of fields (no quoted fields expected here).
  std::vector<std::vector<std::string>> CsvRows() const {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(out.str());
    std::string line;
    // getline cuts at the line feed, so the carriage return of a CRLF ending is still there and
    // has to be dropped, or it would stick to the last field.
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      std::vector<std::string> fields;
      // This local fs hides the namespace alias of the same name until the end of the loop body.
      std::istringstream fs(line);
      std::string f;
      // An empty field at the end of a line is lost: "a,b," gives two fields, not three.
      while (std::getline(fs, f, ','))
        fields.push_back(f);
      rows.push_back(fields);
    }
    return rows;
  }

  static std::string Bytes(const std::string &path) { return testing::TTestFolder::Bytes(path); }
  void Put(const std::string &name, const std::string &bytes) { folder.Put(name, bytes); }
  bool Contains(const std::string &text) const { return err.str().find(text) != std::string::npos; }
  // Only the files named, nothing temporary left in the folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (auto &e : fs::directory_iterator(dir))
      names.push_back(e.path().filename().string());
    // A directory iterator promises no order, so the names are sorted before a test compares them
    // with a fixed list. Subfolders and links are listed by name too, but what lies inside a
    // subfolder is not.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TTestFolder folder{"headless"};
  // Bound to a member of folder, so it must stay declared after it: members are initialised in the
  // order of their declaration.
  const fs::path &dir = folder.Dir;
  std::ostringstream out, err;
};

// The file size limit stands for a full disk: writes past it fail with EFBIG.
class TFullDisk {
public:
  // The limit holds for the whole process, so an object of this class should live just around the
  // run under test; other files written meanwhile would hit it too.
  explicit TFullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit tiny = old_;
    // Lowers the soft limit and leaves the hard one, since a process without privileges could not
    // raise a hard limit again in the destructor.
    tiny.rlim_cur = bytes;
    // Passing the limit raises SIGXFSZ, which ends the process by default. It has to be ignored
    // before the limit drops, so that the write returns EFBIG instead.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // Undoes the steps in reverse: the limit goes up first, so there is no moment with a small limit
  // and the signal's old action back in force.
  ~TFullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }

private:
  rlimit old_{};
  void (*handler_)(int);
};

TEST_F(HeadlessRunTest, RateTargetGrowsByTheSourceValueEveryTickUnderBothMethods) {
  std::string model = WriteModel("taxa.csm", RateModel());
  const long double ln3 = std::log(3.0L);
  for (const char *method : {"euler", "rk4"}) {
    SCOPED_TRACE(method);
    ASSERT_EQ(Run({"--simulate", model, "--ticks", "20", "--method", method, "--csv", "-"}), 0)
        << err.str();
    auto rows = CsvRows();
    // The header and ticks 0 to 20, the starting state included, make 22 rows; tick t is therefore
    // at rows[t + 1].
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"tick", "Fonte.value", "Fonte.level", "Alvo.value",
                                                 "Alvo.level"}));
    for (int tick = 0; tick <= 20; ++tick) {
      const auto &row = rows[tick + 1];
      ASSERT_EQ(row.size(), 5u);
      EXPECT_EQ(row[0], std::to_string(tick));
      EXPECT_NEAR(std::stold(row[1]), ln3, 1e-15);
      // dy/dt = ln 3 for 0.1 time units per tick; both methods are exact for a constant rate.
      long double expected = ln3 * tick / 10;
      // At tick 10 the value is ln 3, about 1.0986, and the level tanh(ln 3 / 2) = 0.5; at tick 20
      // they are 2 ln 3 and 0.8.
      EXPECT_NEAR(std::stold(row[3]), expected, 1e-14);
      if (tick > 0) {
        EXPECT_NEAR(std::stold(row[4]), std::tanh(expected / 2), 1e-15);
      }
    }
  }
}

TEST_F(HeadlessRunTest, WritesBothPicturesAndTheModelWithItsNewLevels) {
  std::string model = WriteModel("taxa.csm", RateModel("1"));
  ASSERT_EQ(Run({"--simulate", model, "--ticks", "10", "--png", Path("g.png"), "--model-png",
                 Path("m.png"), "--save", Path("depois.csm"), "--graph-size", "300x80",
                 "--area-size", "640x480"}),
            0)
      << err.str();
  QImage graph(QString::fromStdString(Path("g.png")));
  QImage area(QString::fromStdString(Path("m.png")));
  ASSERT_EQ(graph.size(), QSize(300, 80));
  ASSERT_EQ(area.size(), QSize(640, 480));
  // After ten ticks the cursor stands at column 10 and the red trace ends there.
  EXPECT_EQ(graph.pixel(10, 0), qRgb(0, 0, 0));
  int zero = 40, end = zero - static_cast<int>(std::lround(std::log(3.0) * (40 / 5.8)));
  EXPECT_EQ(graph.pixel(10, end), qRgb(255, 0, 0));
  EXPECT_EQ(graph.pixel(200, zero), qRgb(192, 192, 192));
  // The model area shows the two boxes: the left frame column of Fonte is black.
  EXPECT_EQ(area.pixel(85, 100), qRgb(0, 0, 0));

  const auto loaded = LoadModelLines(Path("depois.csm"));
  ASSERT_TRUE(Succeeded(loaded));
  const std::vector<std::string> &saved = *loaded;
  ASSERT_EQ(saved.size(), RateModel().size());
  long double value = std::log(3.0L); // Alvo after ten ticks: one time unit of ln 3
  double level = static_cast<double>((std::exp(value) - 1) / (std::exp(value) + 1));
  std::string text = saved[21];
  std::replace(text.begin(), text.end(), ',', '.');
  EXPECT_NEAR(std::stod(text), level, 1e-14);
  EXPECT_EQ(saved[42], "10") << "the clock counts the ticks";
  EXPECT_EQ(saved[41], "1") << "Euler, as the file said";
}

// Only what a person reads changes with the language: every file, and the CSV on standard
// output, are the same bytes in both.
TEST_F(HeadlessRunTest, OutputsAreTheSameInEitherLanguage) {
  const std::string model = std::string(CAUSIM_EXAMPLES_DIR) + "/chuva-represa-rio.csm";
  std::map<std::string, std::string> outputs[2];
  const char *languages[] = {"pt", "en"};
  // Each pass makes six files and one CSV on standard output, under the same seven keys, so the
  // two maps can be compared key by key. The --lang option comes first in one command and last in
  // the other, and must work in both places.
  for (int i = 0; i < 2; ++i) {
    const std::string l = languages[i];
    ASSERT_EQ(
        Run({"--lang", l, "--simulate", model, "--ticks", "60", "--csv", Path(l + ".csv"), "--save",
             Path(l + ".csm"), "--png", Path(l + "-g.png"), "--model-png", Path(l + "-m.png"),
             "--model-svg", Path(l + "-m.svg"), "--graph-svg", Path(l + "-g.svg")}),
        0)
        << err.str();
    for (const char *file : {".csv", ".csm", "-g.png", "-m.png", "-m.svg", "-g.svg"})
      outputs[i][file] = Bytes(Path(l + file));
    ASSERT_EQ(Run({"--simulate", model, "--ticks", "60", "--csv", "-", "--lang", l}), 0);
    outputs[i]["-"] = out.str();
  }
  for (const auto &[file, bytes] : outputs[0]) {
    // Two empty outputs would compare equal, so the content is checked first.
    EXPECT_FALSE(bytes.empty()) << file;
    // A plain comparison inside EXPECT_TRUE keeps a failure to the file's key; EXPECT_EQ would
    // print the bytes of whole pictures.
    EXPECT_TRUE(bytes == outputs[1][file]) << file << " differs";
  }
  // The files hold the model's own words.
  EXPECT_NE(outputs[1][".csm"].find("\r\ndias\r\n"), std::string::npos);
  EXPECT_NE(outputs[1]["-g.svg"].find("Tempo (dias)"), std::string::npos);
}

TEST_F(HeadlessRunTest, BadFilesExitTwoNamingTheFileAndLine) {
  auto lines = RateModel();
  // The vector counts from 0 and the message from 1, so lines[19] must be reported as "linha 20".
  lines[19] = "trezentos";
  std::string bad = WriteModel("ruim.csm", lines);
  EXPECT_EQ(Run({"--simulate", bad, "--csv", "-"}), 2);
  EXPECT_NE(err.str().find(bad), std::string::npos);
  EXPECT_NE(err.str().find("linha 20"), std::string::npos);
  // Nothing may reach standard output, not even the CSV header, when the model cannot be read.
  EXPECT_TRUE(out.str().empty());

  lines = RateModel();
  lines[0] = "CAUSIM - VERSAO 2.0";
  std::string other = WriteModel("outra.csm", lines);
  EXPECT_EQ(Run({"--simulate", other}), 2);
  EXPECT_NE(err.str().find("linha 1"), std::string::npos);
  EXPECT_NE(err.str().find("não pode ser aberto"), std::string::npos);

  EXPECT_EQ(Run({"--simulate", Path("nao-existe.csm")}), 2);
  EXPECT_NE(err.str().find("nao-existe.csm"), std::string::npos);
}

TEST_F(HeadlessRunTest, UsageErrorsExitTwo) {
  std::string model = WriteModel("taxa.csm", RateModel());
  // Covers an option without its value, a run without a model, values out of range or of the wrong
  // form, and an unknown option. Each must end with the usage text, unlike the errors about files.
  const std::vector<std::vector<std::string>> bad = {
      {"--simulate"},
      {"--ticks", "5"},
      {"--simulate", model, "--ticks", "-1"},
      {"--simulate", model, "--ticks", "dez"},
      {"--simulate", model, "--method", "rk2"},
      {"--simulate", model, "--graph-size", "800"},
      {"--simulate", model, "--area-size", "0x10"},
      {"--simulate", model, "--frobnicate"},
  };
  for (const auto &args : bad) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err.str().find("uso: causim --simulate"), std::string::npos);
  }
}

TEST_F(HeadlessRunTest, NamesWithCommasAndQuotesAreQuotedInTheHeader) {
  auto lines = RateModel();
  lines[4] = "Chuva, \"forte\"";
  std::string model = WriteModel("nomes.csm", lines);
  ASSERT_EQ(Run({"--simulate", model, "--ticks", "0", "--csv", "-"}), 0) << err.str();
  // The header is cut out whole because CsvRows splits at every comma and would break the quoted
  // names. By CSV rules the field goes in quotes and each quote inside it is doubled.
  std::string header = out.str().substr(0, out.str().find("\r\n"));
  EXPECT_EQ(header, "tick,\"Chuva, \"\"forte\"\".value\",\"Chuva, \"\"forte\"\".level\","
                    "Alvo.value,Alvo.level");
}

// Two variables of the same name are two columns of their own, the later " (2)", in the
// run's CSV and in the summary's; the values under each are its own variable's.
TEST_F(HeadlessRunTest, VariablesOfTheSameNameGetColumnsOfTheirOwn) {
  auto lines = RateModel();
  lines[18] = "Fonte";
  std::string model = WriteModel("iguais.csm", lines);
  ASSERT_EQ(Run({"--simulate", model, "--ticks", "1", "--csv", "-"}), 0) << err.str();
  const std::string csv = out.str();
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "tick,Fonte.value,Fonte.level,Fonte (2).value,Fonte (2).level");
  // Tick 0: the source at level 0.5 (value ln 3), the target at 0.
  std::string first = csv.substr(csv.find("\r\n") + 2);
  first = first.substr(0, first.find("\r\n"));
  EXPECT_EQ(first.rfind("0,1.0986", 0), 0u) << first;
  EXPECT_EQ(first.substr(first.size() - 8), ",0.5,0,0") << first;
  out.str("");
  ASSERT_EQ(Run({"--simulate", model, "--ticks", "1", "--summary", "--csv", "-"}), 0) << err.str();
  EXPECT_EQ(out.str().substr(0, out.str().find("\r\n")),
            "Fonte.value,Fonte.level,Fonte.level.min,Fonte.level.max,Fonte (2).value,"
            "Fonte (2).level,Fonte (2).level.min,Fonte (2).level.max");
}

// A name a spreadsheet would run as a formula is written as text, with a leading apostrophe
// and nothing else changed; the file stays RFC 4180 (quoted where it needs to be).
TEST_F(HeadlessRunTest, NamesThatLookLikeFormulasReachSpreadsheetsAsText) {
  // Each name is paired with its field in the header. The apostrophe goes inside the quotes when
  // the field needs them; an equals sign further on changes nothing, and a name that already
  // starts with an apostrophe gets no second one.
  const struct {
    const char *name, *value;
  } cases[] = {
      {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\").value\""},
      {"+1+1", "'+1+1.value"},
      {"-2", "'-2.value"},
      {"@SUM(A1)", "'@SUM(A1).value"},
      {"\tx", "'\tx.value"},
      {"Chuva=1", "Chuva=1.value"},
      {"'citado", "'citado.value"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = RateModel();
    lines[4] = c.name;
    const std::string model = WriteModel("formula.csm", lines);
    // The plain run, the sweep and the sweep's summary each write a header, and the rule must hold
    // in all three.
    const std::vector<std::vector<std::string>> ways = {
        {}, {"--sweep", "Alvo.level=0:1:2"}, {"--summary", "--sweep", "Alvo.level=0:1:2"}};
    for (const auto &way : ways) {
      SCOPED_TRACE(::testing::PrintToString(way));
      std::vector<std::string> args{"--simulate", model, "--ticks", "0", "--csv", "-"};
      args.insert(args.end(), way.begin(), way.end());
      ASSERT_EQ(Run(args), 0) << err.str();
      const std::string header = out.str().substr(0, out.str().find("\r\n"));
      // The commas on both sides make the match a whole field, so a stray character before the
      // apostrophe or after the name would fail.
      EXPECT_NE(header.find("," + std::string(c.value) + ","), std::string::npos) << header;
    }
  }
}

// Scripts discard an output into /dev/null: every output may go there, several at once,
// in a sweep too, and /dev/null stays the device.
TEST_F(HeadlessRunTest, OutputsIntoDevNullAreDiscarded) {
  const std::string model = WriteModel("m.csm", RateModel());
  // A link to the device must be accepted like the device itself, and must still be in the folder
  // afterwards.
  fs::create_symlink("/dev/null", dir / "nulo");
  const std::vector<std::vector<std::string>> cases = {
      {"--csv", "/dev/null"},
      {"--csv", Path("nulo")},
      {"--csv", "/dev/null", "--png", "/dev/null", "--model-png", "/dev/null", "--model-svg",
       "/dev/null", "--graph-svg", "/dev/null", "--save", "/dev/null"},
      {"--csv", "/dev/null", "--sweep", "Alvo.level=0:1:3"},
  };
  for (const auto &outputs : cases) {
    SCOPED_TRACE(::testing::PrintToString(outputs));
    std::vector<std::string> args{"--simulate", model, "--ticks", "20"};
    args.insert(args.end(), outputs.begin(), outputs.end());
    EXPECT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    // Writing a temporary file and renaming it over the target would, with enough rights, leave a
    // regular file where the device was; this check would notice.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"m.csm", "nulo"}));
  // What would replace a device is still refused: the model itself is never a device.
  EXPECT_EQ(Run({"--simulate", "/dev/null", "--csv", "-"}), 2);
  EXPECT_TRUE(Contains("não é um arquivo comum")) << err.str();
}

TEST_F(HeadlessRunTest, AnOutputThatIsTheModelOrAnotherOutputIsRefused) {
  const std::string model = WriteModel("m.csm", RateModel());
  const std::string before = Bytes(model);
  // The link's target is relative and is resolved from the folder of the link, so it leads to the
  // model beside it.
  fs::create_symlink("m.csm", dir / "ligacao.csm");
  fs::create_hard_link(model, dir / "duro.csm");
  fs::create_directories(dir / "sub");
  // The same file is reached through a symbolic link, a hard link and a path with "..", none of
  // which a comparison of the texts would match. In the last two rows the shared output does not
  // exist yet, so there is no file on disk to compare either.
  const struct {
    std::vector<std::string> outputs;
    const char *why;
  } cases[] = {
      {{"--csv", model}, "próprio modelo"},
      {{"--save", Path("ligacao.csm")}, "próprio modelo"},
      {{"--png", Path("duro.csm")}, "próprio modelo"},
      {{"--model-png", Path("sub/../m.csm")}, "próprio modelo"},
      {{"--png", Path("x.png"), "--model-png", Path("sub/../x.png")}, "mesmo arquivo que --png"},
      {{"--csv", Path("a.csv"), "--save", Path("./a.csv")}, "mesmo arquivo que --csv"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.outputs));
    std::vector<std::string> args{"--simulate", model};
    args.insert(args.end(), c.outputs.begin(), c.outputs.end());
    EXPECT_EQ(Run(args), 2);
    EXPECT_TRUE(Contains(c.why)) << err.str();
    EXPECT_EQ(Bytes(model), before);
    // Neither a new output nor a temporary file may appear, which shows that the refusal comes
    // before the writing.
    EXPECT_EQ(Files(), (std::vector<std::string>{"duro.csm", "ligacao.csm", "m.csm", "sub"}));
  }
}

// Every output option against a read-only target, a pipe nobody reads, and a disk that
// fills up: exit 2 with the reason, the old file as it was, nothing temporary left.
TEST_F(HeadlessRunTest, OutputsThatCannotBeWrittenExitTwoAndKeepTheOldFile) {
  const std::string model = WriteModel("m.csm", RateModel());
  for (const char *option : {"--csv", "--png", "--model-png", "--save"}) {
    SCOPED_TRACE(option);
    Put("velho", "conteúdo antigo");
    ::chmod(Path("velho").c_str(), 0444);
    // Refused before the run: the other output is not written either.
    const char *other = option == std::string("--save") ? "--csv" : "--save";
    EXPECT_EQ(Run({"--simulate", model, option, Path("velho"), other, Path("outro")}), 2);
    EXPECT_TRUE(Contains("somente leitura")) << err.str();
    EXPECT_FALSE(fs::exists(Path("outro")));
    EXPECT_EQ(Bytes(Path("velho")), "conteúdo antigo");

    ::chmod(Path("velho").c_str(), 0644);
    {
      TFullDisk full(64); // bytes: less than any of the outputs
      EXPECT_EQ(Run({"--simulate", model, option, Path("velho")}), 2);
    }
    EXPECT_TRUE(Contains(std::strerror(EFBIG))) << err.str();
    EXPECT_EQ(Bytes(Path("velho")), "conteúdo antigo");

    // A pipe is written into, as Unix tools do, but one nobody reads is not waited on.
    ASSERT_EQ(::mkfifo(Path("fila").c_str(), 0644), 0);
    EXPECT_EQ(Run({"--simulate", model, option, Path("fila")}), 2);
    EXPECT_TRUE(Contains("ninguém está lendo")) << err.str();
    fs::remove(Path("fila"));

    EXPECT_EQ(Run({"--simulate", model, option, Path("sumiu/velho")}), 2);
    EXPECT_TRUE(Contains("Não foi possível gravar")) << err.str();
    EXPECT_EQ(Files(), (std::vector<std::string>{"m.csm", "velho"}));
  }
}

// A real full disk where the test may mount one (as root): a small tmpfs filled up.
TEST_F(HeadlessRunTest, OnAFullDiskEveryOutputExitsTwoAndKeepsTheOldFile) {
  const fs::path disk = dir / "disco";
  fs::create_directories(disk);
  // The mount is tried for root alone, and a failed mount skips the test as well, for instance in
  // a container that forbids it.
  if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no tmpfs to fill (needs root); the file size limit stands for it above";
  // Unmounts however the test body is left, a failed ASSERT included. The fixture outlives the
  // body, so the folder is free of the mount by the time the fixture goes away.
  struct TUnmount {
    const fs::path &Disk;
    ~TUnmount() { ::umount(Disk.c_str()); }
  } unmount{disk};
  // The model stays outside the small disk, so reading it does not depend on the space there.
  const std::string model = WriteModel("m.csm", RateModel());
  const std::string old = (disk / "velho").string();
  // The unnamed stream closes at the end of the statement, so the old content is on the disk
  // before the filler takes the rest.
  std::ofstream(old, std::ios::binary) << "conteúdo antigo";
  {
    std::ofstream filler(disk / "enche", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after each block brings the lack of space to light at once instead of leaving it in
    // the stream's buffer; the loop ends at the first block that does not fit.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  for (const char *option : {"--csv", "--png", "--model-png", "--save"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(Run({"--simulate", model, "--ticks", "1000", option, old}), 2);
    EXPECT_TRUE(Contains(std::strerror(ENOSPC))) << err.str();
    EXPECT_EQ(Bytes(old), "conteúdo antigo");
  }
  // Files looks at the outer folder and would show the mounted one as a single name, so its
  // content is listed here.
  std::vector<std::string> names;
  for (auto &e : fs::directory_iterator(disk))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"enche", "velho"}));
}

TEST_F(HeadlessRunTest, AModelThatIsNotARegularFileExitsTwoAtOnce) {
  ASSERT_EQ(::mkfifo(Path("fila.csm").c_str(), 0644), 0); // no writer: must not wait
  // A pipe without a writer would block, /dev/zero would never end and a folder has no bytes to
  // read, so each must be told by its type and not by trying to read it.
  for (const std::string &model : {Path("fila.csm"), std::string("/dev/zero"), dir.string()}) {
    SCOPED_TRACE(model);
    EXPECT_EQ(Run({"--simulate", model, "--csv", "-"}), 2);
    EXPECT_TRUE(Contains("não é um arquivo comum")) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

// The clock counts on past the 32-bit range and stops at the 64-bit limit.
TEST_F(HeadlessRunTest, TheClockNeverOverflows) {
  const struct {
    const char *fileClock, *savedClock;
  } cases[] = {
      {"2147483647", "2147483667"},
      {"9223372036854775800", "9223372036854775807"},
      {"9223372036854775807", "9223372036854775807"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fileClock);
    auto lines = RateModel();
    lines[42] = c.fileClock;
    const std::string model = WriteModel("relogio.csm", lines);
    ASSERT_EQ(Run({"--simulate", model, "--ticks", "20", "--save", Path("depois.csm")}), 0)
        << err.str();
    const auto saved = LoadModelLines(Path("depois.csm"));
    ASSERT_TRUE(Succeeded(saved));
    EXPECT_EQ(saved->at(42), c.savedClock);
  }
}

TEST_F(HeadlessRunTest, ExampleModelsRun) {
  // Takes whatever the folder holds, so a model added to the examples is tested without a change
  // here, and a file of another kind would fail.
  for (auto &entry : fs::directory_iterator(CAUSIM_EXAMPLES_DIR)) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(Run({"--simulate", entry.path().string(), "--ticks", "50", "--csv", "-"}), 0)
        << err.str();
    EXPECT_EQ(CsvRows().size(), 52u);
  }
}

// A face that cannot be had is reported before anything is drawn or written, not an abort.
TEST_F(HeadlessRunTest, MissingFontExitsTwoNamingTheFontAndItsPackage) {
  std::string model = WriteModel("taxa.csm", RateModel());
  const std::string csv = (dir / "nada.csv").string();
  const char *before = std::getenv("CAUSIM_FONT");
  // The text is copied because setenv may make the pointer from getenv invalid; after that, the
  // pointer serves just to tell an unset variable from an empty one.
  const std::string saved = before ? before : "";
  ASSERT_EQ(setenv("CAUSIM_FONT", "/nao/existe/LiberationSans-Regular.ttf", 1), 0);
  // The status is kept and the environment restored before the checks, so that later tests in this
  // process find their font again.
  const int status = Run({"--simulate", model, "--csv", csv});
  if (before)
    setenv("CAUSIM_FONT", saved.c_str(), 1);
  else
    unsetenv("CAUSIM_FONT");
  EXPECT_EQ(status, 2);
  for (const char *part : {"Liberation Sans", "/nao/existe/LiberationSans-Regular.ttf",
                           "fonts-liberation2", "CAUSIM_FONT"})
    EXPECT_NE(err.str().find(part), std::string::npos) << part << " in " << err.str();
  EXPECT_FALSE(fs::exists(csv));
}

} // namespace
} // namespace causim

namespace causim {
namespace {

// A model of positive continuous variables that sum their inputs, joined by rate
// relationships (source, target, same direction).
std::vector<std::string> LoopModel(const std::vector<std::string> &names,
                                   const std::vector<std::tuple<int, int, bool>> &links) {
  // The values carry no names in the file, so their order is their meaning. Two opening lines are
  // followed by 14 for each variable, 10 for each relationship and 7 for the environment: three
  // variables and four links make 91 lines.
  std::vector<std::string> lines = {"CAUSIM - VERSAO 1.0", ""};
  for (std::size_t i = 0; i < names.size(); ++i)
    lines.insert(lines.end(),
                 {"VARIAVEL------------------------------------------", "VARIAVEL CONTINUA",
                  names[i], std::to_string(50 + 60 * i), "100", "0", "0", "NAO TRACAR GRAFICO", "1",
                  "ACORDADA", "AUTOMUDANCA: DIMINUI", "0", "COMBINACAO DE RELACIONAMENTOS: SOMA",
                  ""});
  for (const auto &[source, target, same] : links)
    lines.insert(lines.end(), {"RELACIONAMENTO------------------------------------", "10", "10",
                               std::to_string(source), std::to_string(target), "1",
                               same ? "DIRECAO: MESMA" : "DIRECAO: OPOSTA", "ACORDADO", "1", ""});
  lines.insert(lines.end(), {"AMBIENTE------------------------------------------", "2", "0", "dias",
                             "100", "", "FIM"});
  return lines;
}

// Variables 0 and 1 push each other the same way, a reinforcing loop; between 1 and 2 one of the
// two links is opposite, which makes that loop balancing.
const std::vector<std::tuple<int, int, bool>> kDamLinks = {
    {0, 1, true}, {1, 0, true}, {1, 2, true}, {2, 1, false}};

TEST_F(HeadlessRunTest, LoopsAreListedInOrderWithTheirNamesQuoted) {
  const std::string model =
      WriteModel("represa.csm", LoopModel({"Chuva, forte", "Represa", "Rio"}, kDamLinks));
  // R and B loops are numbered apart, so the second loop is B1 and not B2. The comma in one name
  // puts the whole list of variables in quotes.
  const std::string loops = "loop,polarity,length,variables\r\n"
                            "R1,R,2,\"Chuva, forte -> Represa\"\r\n"
                            "B1,B,2,Represa -> Rio\r\n";
  ASSERT_EQ(Run({"--simulate", model, "--loops", "-"}), 0) << err.str();
  EXPECT_EQ(out.str(), loops);
  EXPECT_EQ(err.str(), "");

  // Beside the run's other outputs, the loops to a file and the values to standard output.
  const std::string file = Path("lacos.csv");
  ASSERT_EQ(Run({"--simulate", model, "--ticks", "2", "--csv", "-", "--loops", file}), 0)
      << err.str();
  EXPECT_EQ(Bytes(file), loops);
  EXPECT_EQ(CsvRows().size(), 4u); // header and ticks 0 to 2
}

// The loops are those of the model as --set leaves it: a self-change rate set on Rio gives
// it a loop of its own, first in the list.
TEST_F(HeadlessRunTest, LoopsFollowTheSetValues) {
  const std::string model =
      WriteModel("represa.csm", LoopModel({"Chuva", "Represa", "Rio"}, kDamLinks));
  // LoopModel writes a self-change that decreases, at rate 0. With the rate at 0.1 it counts as a
  // balancing loop of length 1; being the shortest it becomes B1 and moves the loop of Represa and
  // Rio to B2.
  ASSERT_EQ(Run({"--simulate", model, "--set", "Rio.selfchange=0.1", "--loops", "-"}), 0)
      << err.str();
  EXPECT_EQ(out.str(), "loop,polarity,length,variables\r\n"
                       "B1,B,1,Rio\r\n"
                       "R1,R,2,Chuva -> Represa\r\n"
                       "B2,B,2,Represa -> Rio\r\n");
}

TEST_F(HeadlessRunTest, LoopsRefuseToShareStandardOutputOrASweep) {
  // One link gives no way back and so no loop; the refusals come from the options, not from what
  // the model holds.
  const std::string model = WriteModel("represa.csm", LoopModel({"A", "B"}, {{0, 1, true}}));
  EXPECT_EQ(Run({"--simulate", model, "--csv", "-", "--loops", "-"}), 2);
  EXPECT_TRUE(Contains("--csv e --loops")) << err.str();
  EXPECT_EQ(Run({"--simulate", model, "--csv", "-", "--sweep", "A.level=0:1:2", "--loops",
                 Path("l.csv")}),
            2);
  EXPECT_TRUE(Contains("--loops não combina com --sweep")) << err.str();
  // The loop list follows the same rule as the other outputs: it may not overwrite the model.
  EXPECT_EQ(Run({"--simulate", model, "--loops", model}), 2);
  EXPECT_TRUE(Contains("é o próprio modelo")) << err.str();
}

// Eight variables joined every way have 16,687 loops: the first 10,000 in order, and a
// message that says so.
TEST_F(HeadlessRunTest, PastTheCapTheFirstLoopsAndAMessage) {
  std::vector<std::tuple<int, int, bool>> links;
  // Each ordered pair of different variables gets a link, 8 x 7 = 56 in all, every one in the same
  // direction, so the loops are all reinforcing and the numbers after R run without gaps.
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j)
      if (i != j)
        links.emplace_back(i, j, true);
  const std::string model =
      WriteModel("completo.csm", LoopModel({"A", "B", "C", "D", "E", "F", "G", "H"}, links));
  ASSERT_EQ(Run({"--simulate", model, "--ticks", "0", "--loops", "-"}), 0) << err.str();
  // Passing the cap is a notice and not a failure: the text goes to the error stream while the
  // status stays 0.
  EXPECT_EQ(err.str(),
            "causim: O modelo tem mais de 10000 laços; a lista traz só os 10000 primeiros.\n");
  const auto rows = CsvRows();
  // The header takes index 0, so loop Rn is at rows[n].
  ASSERT_EQ(rows.size(), 10001u);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"R1", "R", "2", "A -> B"}));
  // 28 loops of 2, 112 of 3, 420 of 4, 1,344 of 5, 3,360 of 6: the rest are of 7, from A.
  EXPECT_EQ(rows[5264],
            (std::vector<std::string>{"R5264", "R", "6", "C -> H -> G -> F -> E -> D"}));
  // The shorter loops add up to 28 + 112 + 420 + 1,344 + 3,360 = 5,264, so this is the first of
  // length 7.
  EXPECT_EQ(rows[5265],
            (std::vector<std::string>{"R5265", "R", "7", "A -> B -> C -> D -> E -> F -> G"}));
  EXPECT_EQ(rows[10000][0], "R10000");
  // The cap leaves room for 10,000 - 5,264 = 4,736 loops of length 7. Those through A number 7 x
  // 720 = 5,040 and come first, so the last one listed still starts at A.
  EXPECT_EQ(rows[10000][3].substr(0, 5), "A -> ");

  // The scores name the same first loops; the message is said once, whichever outputs ask.
  const std::string scores = Path("pontos.csv");
  // The scores are asked for alone and then beside the loop list; comparing the whole error text
  // shows that the message is neither missing in the first case nor doubled in the second.
  for (const auto &extra : std::vector<std::vector<std::string>>{
           {"--loop-scores", scores}, {"--loops", Path("l.csv"), "--loop-scores", scores}}) {
    std::vector<std::string> args = {"--simulate", model, "--ticks", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    ASSERT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(err.str(),
              "causim: O modelo tem mais de 10000 laços; a lista traz só os 10000 primeiros.\n");
    const std::string header = Bytes(scores).substr(0, Bytes(scores).find("\r\n"));
    // One leading column and 10,000 loops are parted by 10,000 commas.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 10000);
    EXPECT_EQ(header.substr(header.size() - 7), ",R10000");
  }
}

} // namespace
} // namespace causim
