// Atomic output files against hostile targets: links, special files, read-only files, long
// names, a full disk, killed and interrupted writers.
#include "platform/OutputFile.h"

#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace causim {
namespace {

namespace fs = std::filesystem;

// Exercises output files on a real folder, checking after each scenario the target's content and
// also that no temporary file stays behind. An output is opened, written and then committed, with
// write errors reported by the commit; WriteFileAtomically does it all in one call, and MayReplace
// answers beforehand whether a target is acceptable. Abrupt ends are produced by a forked child
// that stops in the middle of an output until the parent sends it a signal. Tests that change the
// umask, the file size limit or a signal handler restore it, because these belong to the whole
// process.
class OutputFileTest : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return folder.Path(name); }
  static std::string Read(const std::string &path) { return testing::TTestFolder::Bytes(path); }
  void Put(const std::string &name, const std::string &bytes) { folder.Put(name, bytes); }

  // Names in the folder that are temporary outputs.
  int Temporaries() const {
    int n = 0;
    // Looks at the top level only; temporaries in a subfolder are not counted.
    for (auto &e : fs::directory_iterator(dir))
      n += IsTemporaryOutputName(e.path().filename().string());
    return n;
  }

  // A child process that opens an output to `name`, writes, tells the parent and waits to
  // be killed; `onSignals` installs the signal cleanup first.
  pid_t WriterWaitingToBeKilled(const std::string &name, bool onSignals) {
    // The pipe orders the two processes: the parent blocks in read until the child has opened and
    // written its output, so the signal cannot arrive too early.
    int ready[2];
    EXPECT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
      // Installed before the output is opened, so there is no moment when a temporary exists
      // without the cleanup.
      if (onSignals)
        RemoveTemporaryOutputsOnSignals();
      TOutputFile file;
      // The child leaves through _exit so that it does not run the exit handlers or flush the
      // stdio buffers copied from the test process.
      if (!file.Open(Path(name)).Ok())
        ::_exit(3);
      file.Write("metade");
      char c = 'x';
      if (::write(ready[1], &c, 1) != 1)
        ::_exit(4);
      // pause returns after a handled signal, hence the loop. The output object never goes out of
      // scope, so its destructor cannot tidy up in place of the signal handling.
      for (;;)
        ::pause();
    }
    char c;
    EXPECT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return child;
  }

  testing::TTestFolder folder{"output"};
  // Must stay after folder, because members are initialized in declaration order and this refers
  // into it.
  const fs::path &dir = folder.Dir;
};

TEST_F(OutputFileTest, ReplacesTheContentKeepingTheModeAndLeavesNothingElse) {
  Put("a.csv", "velho");
  ::chmod(Path("a.csv").c_str(), 0640);
  ASSERT_TRUE(Succeeded(WriteFileAtomically(Path("a.csv"), "novo")));
  EXPECT_EQ(Read(Path("a.csv")), "novo");
  struct stat st {};
  ASSERT_EQ(::stat(Path("a.csv").c_str(), &st), 0);
  // The mask drops the file type bits that stat puts in the same field.
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A new file gets the usual permissions, not the temporary file's 0600.
  mode_t mask = ::umask(022);
  // The umask is fixed at 022 for this call, so the expected mode is 0666 without 022, that is
  // 0644, whatever the user's own setting. Empty content must still create the file.
  ASSERT_TRUE(Succeeded(WriteFileAtomically(Path("b.csv"), "")));
  ::umask(mask);
  ASSERT_EQ(::stat(Path("b.csv").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  // Exactly a.csv and b.csv.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);
}

TEST_F(OutputFileTest, LinksStayLinksAndTheirTargetsAreReplaced) {
  fs::create_directories(dir / "alvo");
  Put("alvo/m.csm", "velho");
  fs::create_symlink("alvo/m.csm", dir / "relativo");
  fs::create_symlink(dir / "relativo", dir / "corrente"); // a link to a link
  fs::create_symlink("alvo/novo.csm", dir / "pendente");  // its target does not exist yet
  const struct {
    const char *link, *target, *bytes;
  } cases[] = {
      {"relativo", "alvo/m.csm", "um"},
      {"corrente", "alvo/m.csm", "dois"},
      {"pendente", "alvo/novo.csm", "tres"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.link);
    ASSERT_TRUE(Succeeded(WriteFileAtomically(Path(c.link), c.bytes)));
    // Renaming a temporary over the link's own path would have turned the link into a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(dir / c.link));
    EXPECT_EQ(Read(Path(c.target)), c.bytes);
    EXPECT_EQ(Temporaries(), 0);
    // Temporaries does not look into this subfolder, so its entries are counted here: one for the
    // first two cases, two once the dangling link's target has been created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "alvo"), {}),
              fs::exists(dir / "alvo/novo.csm") ? 2 : 1);
  }
}

TEST_F(OutputFileTest, RefusesWhatIsNotARegularFileOrMayNotBeWritten) {
  // Opening a FIFO for writing normally blocks until a reader comes, so a missing refusal could
  // hang the test.
  ASSERT_EQ(::mkfifo(Path("fila").c_str(), 0644), 0);
  fs::create_directories(dir / "pasta");
  fs::create_symlink("/dev/null", dir / "nulo");
  Put("lido.csm", "guardado");
  ::chmod(Path("lido.csm").c_str(), 0444);
  // Replacing by rename needs write permission on the folder, not on the file, so a read-only
  // target has to be refused explicitly, also when reached through a link.
  fs::create_symlink("lido.csm", dir / "para-lido");
  const struct {
    const char *name, *why;
    bool refusedBeforeWriting; // what MayReplace already tells
  } cases[] = {
      {"fila", "não é um arquivo comum", true}, {"pasta", "não é um arquivo comum", true},
      {"nulo", "não é um arquivo comum", true}, {"lido.csm", "somente leitura", true},
      {"para-lido", "somente leitura", true},   {"sumiu/x.csm", "No such file", false},
  };
  // The program's own files refuse devices too; other outputs write into them (below).
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The missing folder passes this early check and fails only when the output is really written.
    EXPECT_EQ(MayReplace(Path(c.name), TDevices::Refuse).Ok(), !c.refusedBeforeWriting);
    const TResult written = WriteFileAtomically(Path(c.name), "novo", TDevices::Refuse);
    EXPECT_EQ(written.Kind, TResultKind::FileError);
    EXPECT_EQ(written.File, Path(c.name));
    const std::string &error = written.Reason;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    // The message names the path the caller gave, which for a link is the link and not its target.
    EXPECT_NE(error.find(Path(c.name)), std::string::npos) << error;
    EXPECT_EQ(Temporaries(), 0);
  }
  struct stat st {};
  // lstat does not follow links, so this proves that the FIFO itself is still in place.
  EXPECT_EQ(::lstat(Path("fila").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(Read(Path("lido.csm")), "guardado");
  EXPECT_TRUE(fs::is_directory(dir / "pasta"));
}

// As Unix tools do: an output into /dev/null (or a terminal) writes into the device and
// never replaces it, through a link too; a device that refuses the bytes is reported.
TEST_F(OutputFileTest, CharacterDevicesAreWrittenIntoNeverReplaced) {
  fs::create_symlink("/dev/null", dir / "nulo");
  fs::create_symlink("/dev/full", dir / "cheio");
  const struct {
    std::string path;
    bool written;
    const char *why;
  } cases[] = {
      {"/dev/null", true, ""},
      {Path("nulo"), true, ""},
      {"/dev/full", false, std::strerror(ENOSPC)},
      {Path("cheio"), false, std::strerror(ENOSPC)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(Succeeded(MayReplace(c.path)));
    TOutputFile file;
    ASSERT_TRUE(Succeeded(file.Open(c.path)));
    EXPECT_TRUE(file.WritesIntoDevice());
    file.Write(std::string(100000, 'x'));
    // The writes return nothing that is checked here; a refusal by the device surfaces in the
    // commit result.
    const TResult committed = file.Commit();
    EXPECT_EQ(committed.Ok(), c.written);
    if (!c.written) {
      EXPECT_NE(committed.Reason.find(c.why), std::string::npos) << committed.Reason;
    }
    EXPECT_EQ(Temporaries(), 0);
  }
  struct stat st {};
  // A process with enough rights could rename a regular file over a device node, so the nodes
  // themselves are checked afterwards.
  for (const char *device : {"/dev/null", "/dev/full"}) {
    ASSERT_EQ(::stat(device, &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << device;
  }
  EXPECT_TRUE(fs::is_symlink(dir / "nulo"));
}

// Outputs that a script passes on write into a pipe, also one reached through the links
// to open files that name no path (/dev/fd/N, as /dev/stdout into a pipe), and refuse one
// that nobody reads rather than wait; the other outputs refuse a pipe as before.
TEST_F(OutputFileTest, PipesAreWrittenIntoWhereAsked) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string open = "/dev/fd/" + std::to_string(ends[1]);
  ASSERT_EQ(::mkfifo(Path("fila").c_str(), 0644), 0);
  EXPECT_TRUE(Succeeded(WriteFileAtomically(open, "pelo cano", TDevices::WriteIntoWithPipes)));
  ::close(ends[1]);
  char read[32] = {};
  EXPECT_EQ(::read(ends[0], read, sizeof read), 9);
  EXPECT_STREQ(read, "pelo cano");
  ::close(ends[0]);

  const TResult unread = WriteFileAtomically(Path("fila"), "x", TDevices::WriteIntoWithPipes);
  EXPECT_NE(unread.Reason.find("ninguém está lendo"), std::string::npos) << unread.Reason;
  for (const TDevices devices : {TDevices::WriteInto, TDevices::Refuse}) {
    const TResult refused = WriteFileAtomically(Path("fila"), "x", devices);
    EXPECT_NE(refused.Reason.find("não é um arquivo comum"), std::string::npos) << refused.Reason;
  }
  struct stat st {};
  ASSERT_EQ(::stat(Path("fila").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(Temporaries(), 0);
}

TEST_F(OutputFileTest, TheLongestValidNameCanBeWritten) {
  // 255 bytes is the usual limit for one name on Linux file systems, so a temporary name made by
  // adding to the target's name would be too long.
  const std::string name(255, 'n');
  Put(name, "velho");
  ASSERT_TRUE(Succeeded(WriteFileAtomically(Path(name), "novo")));
  EXPECT_EQ(Read(Path(name)), "novo");
}

// The file size limit stands for a full disk: every write past it fails with EFBIG.
TEST_F(OutputFileTest, AFullDiskLeavesTheOldFileAndReportsTheReason) {
  Put("cheio.png", "imagem antiga");
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tiny = old;
  // Only the soft limit is lowered. With the hard limit unchanged, an unprivileged process may
  // raise it again.
  tiny.rlim_cur = 4096;
  // By default SIGXFSZ ends the process; when it is ignored, the write fails with EFBIG instead.
  auto handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const TResult whole = WriteFileAtomically(Path("cheio.png"), std::string(100000, 'x'));
  TOutputFile pieces; // many small writes, the failure in the middle
  const bool opened = pieces.Open(Path("cheio.png")).Ok();
  // 1000 pieces of 10 bytes make 10000 bytes, well past the limit of 4096.
  for (int i = 0; i < 1000; ++i)
    pieces.Write("0123456789");
  const TResult committed = pieces.Commit();
  // Outcomes are only stored while the limit is in force and checked after it is lifted, since a
  // failure report going to a file could itself hit the limit.
  const bool written = whole.Ok(), piecesWritten = committed.Ok();
  const std::string &error = whole.Reason, &piecesError = committed.Reason;
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
  EXPECT_TRUE(opened);
  EXPECT_FALSE(piecesWritten);
  EXPECT_NE(piecesError.find("cheio.png"), std::string::npos) << piecesError;
  EXPECT_EQ(Read(Path("cheio.png")), "imagem antiga");
  EXPECT_EQ(Temporaries(), 0);
}

TEST_F(OutputFileTest, AKilledWriterLeavesATemporaryTheNextOutputRemoves) {
  Put("m.csm", "velho");
  pid_t child = WriterWaitingToBeKilled("m.csm", false);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Death by a signal rules out the child's own exits with 3 or 4, which would mean that the
  // output was never set up.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Temporaries(), 1);
  EXPECT_EQ(Read(Path("m.csm")), "velho");

  // An output still being written in the same folder is left alone.
  TOutputFile living;
  // Opening any output in the folder clears leftovers, even those of another target: one leftover
  // plus the new temporary minus the leftover gives one.
  ASSERT_TRUE(Succeeded(living.Open(Path("outro.csv"))));
  EXPECT_EQ(Temporaries(), 1) << "the leftover went, the living output's file stayed";
  ASSERT_TRUE(Succeeded(WriteFileAtomically(Path("m.csm"), "novo")));
  EXPECT_EQ(Temporaries(), 1);
  living.Write("vivo");
  ASSERT_TRUE(Succeeded(living.Commit()));
  // The commit turned the last temporary into outro.csv, which also shows that the write in
  // between had not removed it.
  EXPECT_EQ(Temporaries(), 0);
  EXPECT_EQ(Read(Path("outro.csv")), "vivo");
  EXPECT_EQ(Read(Path("m.csm")), "novo");
}

TEST_F(OutputFileTest, InterruptAndTerminateRemoveTheTemporaryFile) {
  Put("saida.csv", "antigo");
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    pid_t child = WriterWaitingToBeKilled("saida.csv", true);
    ::kill(child, sig);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The cleanup must let the signal take its normal effect, so that a shell or parent process
    // sees an interrupted program and not an ordinary exit.
    EXPECT_EQ(WTERMSIG(status), sig) << "the program still ends by the signal";
    EXPECT_EQ(Temporaries(), 0);
    EXPECT_EQ(Read(Path("saida.csv")), "antigo");
  }
}

TEST_F(OutputFileTest, IdentityFollowsTheFileNotItsName) {
  Put("m.csm", "x");
  fs::create_hard_link(dir / "m.csm", dir / "duro.csm");
  fs::create_symlink("m.csm", dir / "ligacao.csm");
  fs::create_directories(dir / "sub");
  auto id = [&](const std::string &path) {
    const auto identity = IdentifyFile(path);
    EXPECT_TRUE(Succeeded(identity));
    return identity.Ok() ? *identity : TFileIdentity{};
  };
  const TFileIdentity model = id(Path("m.csm"));
  for (const char *same : {"duro.csm", "ligacao.csm", "./m.csm", "sub/../m.csm"})
    EXPECT_EQ(id(Path(same)), model) << same;
  EXPECT_NE(id(Path("outro.csv")), model);
  EXPECT_EQ(id(Path("outro.csv")), id(Path("sub/../outro.csv"))) << "not yet written";
  EXPECT_NE(id(Path("outro.csv")), id(Path("sub/outro.csv")));
  EXPECT_EQ(IdentifyFile(Path("sumiu/x.csv")).Status().Kind, TResultKind::FileError);
}

// As the kernel's protected_symlinks rule, on or off: a link in a sticky world-writable
// folder is followed only when it is the user's own or the folder owner's; another user's
// link there, planted to point at the user's file, is refused and the file stays.
TEST_F(OutputFileTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "giving links and folders to another user needs the superuser";
  constexpr uid_t kMe = 0, kOther = 4242;
  fs::create_directories(dir / "alvo");
  Put("alvo/meu.csm", "meu");
  const std::string target = Path("alvo/meu.csm");
  const struct {
    const char *name;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool followed;
  } cases[] = {
      {"shared-other", 01777, kMe, kOther, false},
      {"shared-folder-owner", 01777, kOther, kOther, true},
      {"shared-mine", 01777, kMe, kMe, true},
      {"shared-of-other-mine", 01777, kOther, kMe, true},
      {"plain-other", 0777, kMe, kOther, true},
      {"sticky-closed-other", 01775, kMe, kOther, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = dir / c.name;
    fs::create_directories(folder);
    ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, 0), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    const fs::path link = folder / "saida.csv";
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);
    // A link to that link from the user's own folder is refused alike.
    const fs::path chain = dir / (std::string(c.name) + ".csv");
    fs::create_symlink(link, chain);
    for (const fs::path &path : {link, chain}) {
      const std::string written = std::string("novo ") + c.name + " " + path.filename().string();
      const TResult result = WriteFileAtomically(path, written);
      EXPECT_EQ(MayReplace(path).Ok(), c.followed) << path;
      EXPECT_EQ(IdentifyFile(path).Ok(), c.followed) << path;
      if (c.followed) {
        EXPECT_TRUE(Succeeded(result)) << path;
        EXPECT_EQ(Read(target), written);
      } else {
        EXPECT_EQ(result.Kind, TResultKind::FileError) << path;
        EXPECT_NE(result.Message().find("outro usuário"), std::string::npos) << result.Message();
        EXPECT_NE(Read(target), written);
      }
      EXPECT_TRUE(fs::is_symlink(path));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "no temporary left";
  }
}

} // namespace
} // namespace causim
