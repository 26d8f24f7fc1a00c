// Autosaves where the state folder cannot be used, and lost autosaves whose lock or name
// file is damaged: each is still written somewhere, offered, and cleaned up.
#include "editor/ModelAutosave.h"

#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace causim {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kModel = {"CAUSIM - VERSAO 1.0", "", "FIM"};

// What a lost autosave's small files may have become instead: a pipe, or a huge file.
void MakePipe(const std::string &path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
}
void MakeHugeFile(const std::string &path) {
  { std::ofstream(path) << ""; }
  fs::resize_file(path, 20 << 20);
}

class ModelAutosaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    ::setenv("XDG_STATE_HOME", folder.Path("state").c_str(), 1);
    ::setenv("XDG_DATA_HOME", folder.Path("data").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("XDG_DATA_HOME");
  }

  // An autosave as a window that died leaves it: its files under a name no lock of this
  // process holds, "perdido" in `where`. Returns the base path.
  std::string LeaveLostAutosave(const QString &where, const QString &modelName) {
    TModelAutosave window;
    EXPECT_TRUE(Succeeded(window.Write(kModel, modelName)));
    const QString base = where + QStringLiteral("/perdido");
    EXPECT_TRUE(QDir().mkpath(where));
    EXPECT_TRUE(QFile::copy(window.Path(), base + QStringLiteral(".csm")));
    EXPECT_TRUE(QFile::copy(window.Path().chopped(4) + QStringLiteral(".nome"),
                            base + QStringLiteral(".nome")));
    return base.toStdString();
  }

  static void MakeOld(const std::string &path) {
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0) << path;
  }

  testing::TTestFolder folder{"autosave"};
};

// Where the state folder cannot be used, autosaves go to the data folder and say why; they
// are found there after a crash as in the usual place.
TEST_F(ModelAutosaveTest, AStateFolderThatCannotBeUsedFallsBackToThePrivateDataFolder) {
  const struct {
    const char *what;
    std::function<void()> block; // done to the state folder
  } cases[] = {
      {"a file where the folder goes", [&] { folder.Put("state", "não é uma pasta"); }},
      {"a file inside the path",
       [&] {
         fs::create_directories(folder.Dir / "state");
         folder.Put("state/causim", "");
       }},
      {"a link to a device", [&] { fs::create_symlink("/dev/null", folder.Dir / "state"); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder.Dir / "state");
    fs::remove_all(folder.Dir / "data");
    c.block();
    {
      TModelAutosave autosave;
      EXPECT_EQ(autosave.Folder(), QString::fromStdString(folder.Path("data/causim/autosave")));
      EXPECT_FALSE(autosave.FolderProblem().isEmpty());
      ASSERT_TRUE(Succeeded(autosave.Write(kModel, QStringLiteral("/m/chuva.csm"))));
      EXPECT_TRUE(autosave.Exists());
    }
    LeaveLostAutosave(QString::fromStdString(folder.Path("data/causim/autosave")),
                      QStringLiteral("/m/chuva.csm"));
    const std::vector<TLostAutosave> lost = FindLostAutosaves();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].ModelName, QStringLiteral("/m/chuva.csm"));
  }
  // Neither folder: the write fails naming the state folder and the reason.
  fs::remove_all(folder.Dir / "data");
  folder.Put("data", "");
  TModelAutosave nowhere;
  const TResult written = nowhere.Write(kModel, {});
  EXPECT_EQ(written.Kind, TResultKind::FileError);
  EXPECT_NE(written.Reason.find(folder.Path("state/causim/autosave")), std::string::npos)
      << written.Reason;
  // Mended while the window runs: the next write finds the folder.
  fs::remove(folder.Dir / "data");
  EXPECT_TRUE(Succeeded(nowhere.Write(kModel, {})));
  EXPECT_TRUE(nowhere.Exists());
}

// The program's own files are regular files: a device put in the autosave's place is left
// alone and the write fails, naming it.
TEST_F(ModelAutosaveTest, ADeviceInTheAutosavesPlaceIsLeftAlone) {
  TModelAutosave autosave;
  ASSERT_TRUE(Succeeded(autosave.Write(kModel, {})));
  ASSERT_TRUE(QFile::remove(autosave.Path()));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), autosave.Path()));
  const TResult written = autosave.Write(kModel, {});
  EXPECT_EQ(written.Kind, TResultKind::FileError);
  EXPECT_NE(written.Reason.find("não é um arquivo comum"), std::string::npos) << written.Reason;
  EXPECT_EQ(QFileInfo(autosave.Path()).symLinkTarget(), QStringLiteral("/dev/null"));
}

// The name is written before the model, whose file marks a lost autosave: a window killed
// between the two must not come back as an unnamed model. A name that cannot be written
// leaves no model beside it; the name a dead window left without a model is cleared.
TEST_F(ModelAutosaveTest, AModelIsNeverLeftWithoutItsName) {
  {
    TModelAutosave window;
    const QString firstModel = window.Path();
    const QString firstName = firstModel.chopped(4) + QStringLiteral(".nome");
    ASSERT_TRUE(QDir().mkpath(firstName)); // the name's place taken: it cannot be written
    (void)window.Write(kModel, QStringLiteral("/m/chuva.csm"));
    EXPECT_FALSE(QFileInfo::exists(firstModel));
    QDir().rmdir(firstName);
  }
  const QString where = QString::fromStdString(folder.Path("state/causim/autosave"));
  fs::remove_all(folder.Dir / "state");
  const std::string base = LeaveLostAutosave(where, QStringLiteral("/m/chuva.csm"));
  fs::remove(base + ".csm");
  folder.Put(fs::relative(base + ".lock", folder.Dir).string(), "");
  MakeOld(base + ".lock"); // its window is gone
  EXPECT_TRUE(FindLostAutosaves().empty());
  EXPECT_FALSE(fs::exists(base + ".nome"));
  EXPECT_FALSE(fs::exists(base + ".lock"));
}

// A lock no window wrote (empty, garbage, a folder) would hide its autosave for ever: it is
// replaced and the autosave offered. One a window may be writing just now is left, and so
// is the lock of a window that runs.
TEST_F(ModelAutosaveTest, ADamagedLockDoesNotHideItsAutosave) {
  const QString where = QString::fromStdString(folder.Path("state/causim/autosave"));
  const struct {
    const char *what;
    std::string lock; // "" empty file, "pasta" a folder, other: the bytes
    bool old;
    bool offered;
  } cases[] = {
      {"empty", "", true, true},
      {"garbage", "\x01\x02 não é uma trava\n", true, true},
      {"a folder", "pasta", false, true},
      {"empty, just made", "", false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder.Dir / "state");
    const std::string base = LeaveLostAutosave(where, QStringLiteral("/m/chuva.csm"));
    const std::string lock = base + ".lock";
    if (c.lock == "pasta")
      fs::create_directories(lock);
    else
      folder.Put(fs::relative(lock, folder.Dir).string(), c.lock);
    if (c.old)
      MakeOld(lock);
    std::vector<TLostAutosave> lost = FindLostAutosaves();
    ASSERT_EQ(lost.size(), c.offered ? 1u : 0u);
    if (!c.offered) {
      EXPECT_TRUE(fs::exists(lock));
      continue;
    }
    EXPECT_EQ(lost[0].ModelName, QStringLiteral("/m/chuva.csm"));
    // Now a lock of this process: another look does not offer it twice.
    EXPECT_TRUE(FindLostAutosaves().empty());
    lost[0].Discard();
    EXPECT_FALSE(fs::exists(base + ".csm"));
    EXPECT_FALSE(fs::exists(lock));
  }
  // A running window's autosave is never offered.
  TModelAutosave running;
  ASSERT_TRUE(Succeeded(running.Write(kModel, {})));
  EXPECT_TRUE(FindLostAutosaves().empty());
}

// QLockFile reads a lock it cannot take without bound: a pipe would wait for a writer for
// ever and a device or a huge file fill memory. A lock that is not a small regular file is
// the work of no window: it is cleared away (only the link, never its target) and its
// autosave offered, without waiting.
TEST_F(ModelAutosaveTest, ALockThatIsNoSmallFileIsNeitherReadNorWaitedOn) {
  const QString where = QString::fromStdString(folder.Path("state/causim/autosave"));
  const std::string fifo = folder.Path("fora/fila");
  fs::create_directories(folder.Dir / "fora");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    const char *what;
    std::function<void(const std::string &)> make;
  } cases[] = {
      {"pipe", MakePipe},
      {"link to a pipe", [&](const std::string &p) { fs::create_symlink(fifo, p); }},
      {"link to /dev/zero", [](const std::string &p) { fs::create_symlink("/dev/zero", p); }},
      {"link to /dev/null", [](const std::string &p) { fs::create_symlink("/dev/null", p); }},
      {"20 MB, just made", MakeHugeFile},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder.Dir / "state");
    const std::string base = LeaveLostAutosave(where, QStringLiteral("/m/chuva.csm"));
    const std::string lock = base + ".lock";
    c.make(lock);
    std::vector<TLostAutosave> lost = FindLostAutosaves();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].ModelName, QStringLiteral("/m/chuva.csm"));
    // The lock is now this process's own, a small file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    EXPECT_TRUE(FindLostAutosaves().empty());
    lost[0].Discard();
    EXPECT_FALSE(fs::exists(fs::symlink_status(lock)));
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
  // A lock left alone, without its autosave, is cleared away too.
  fs::remove_all(folder.Dir / "state");
  fs::create_directories(where.toStdString());
  const std::string orphan = where.toStdString() + "/sozinha.lock";
  ASSERT_EQ(::mkfifo(orphan.c_str(), 0644), 0);
  EXPECT_TRUE(FindLostAutosaves().empty());
  EXPECT_FALSE(fs::exists(fs::symlink_status(orphan)));
}

// The name file holds a path: a link to a device, a pipe, a folder or a huge file in its
// place is not read (the autosave is offered without a name), and nothing waits.
TEST_F(ModelAutosaveTest, ANameFileThatIsNoSmallFileIsNotRead) {
  const QString where = QString::fromStdString(folder.Path("state/causim/autosave"));
  const struct {
    const char *what;
    std::function<void(const std::string &)> make;
  } cases[] = {
      {"link to /dev/zero", [](const std::string &p) { fs::create_symlink("/dev/zero", p); }},
      {"pipe", MakePipe},
      {"folder", [](const std::string &p) { fs::create_directories(p); }},
      {"20 MB", MakeHugeFile},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder.Dir / "state");
    const std::string base = LeaveLostAutosave(where, QStringLiteral("/m/chuva.csm"));
    fs::remove(base + ".nome");
    c.make(base + ".nome");
    std::vector<TLostAutosave> lost = FindLostAutosaves();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].ModelName, QString());
    lost[0].Discard();
  }
}

} // namespace
} // namespace causim
