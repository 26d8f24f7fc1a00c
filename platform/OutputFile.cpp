// Atomic replacement of output files, and the cleanup of temporary files that a killed run
// left behind.
#include "platform/OutputFile.h"

#include "platform/UserText.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace causim {

namespace {

constexpr std::string_view kTempPrefix = ".causim-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr int kMaxLinks = 40; // as the kernel's own limit on links in a path
// FollowLinks' answer for a link planted by another user, which it does not follow.
constexpr int kForeignLink = -1;

TResult Failed(const std::string &path, const std::string &why) {
  return TResult::Failure(TResultKind::FileError,
                          Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path, why}),
                          path);
}
// An errno, or kForeignLink, in words.
std::string Reason(int err) {
  if (err == kForeignLink)
    return Tr("OutputFile",
              "é um link simbólico de outro usuário numa pasta compartilhada e não é seguido");
  return std::strerror(err);
}
TResult Failed(const std::string &path, int err) {
  return Failed(path, Reason(err));
}

std::string FolderOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string &path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What the kernel's protected_symlinks rule refuses to follow, whether the kernel has it on
// or not: a link in a sticky world-writable folder (such as /tmp) owned by neither the user
// nor the folder's owner, which another user may have planted to point at the user's files.
bool IsForeignLink(const std::string &path, const struct stat &link) {
  struct stat folder {};
  if (::stat(FolderOf(path).c_str(), &folder) != 0)
    return false; // then the link cannot be read either
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

// Follows symbolic links until a name that is not one (it may not exist yet). On failure
// returns the errno, or kForeignLink.
int FollowLinks(std::string path, std::string &resolved) {
  for (int i = 0; i < kMaxLinks; ++i) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT)
        return errno;
      resolved = path;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      resolved = path;
      return 0;
    }
    if (IsForeignLink(path, st))
      return kForeignLink;
    std::string link(PATH_MAX, '\0');
    ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0)
      return errno;
    link.resize(static_cast<size_t>(n));
    path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
  }
  return ELOOP;
}

mode_t NewFileMode() {
  // Read once: umask can only be read by setting it.
  static const mode_t mask = [] {
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return 0666 & ~mask;
}

// --- Temporary files the signal handler removes -----------------------------------------

struct TSignalSlot {
  std::atomic<bool> Claimed{false};
  std::atomic<bool> Ready{false};
  char Path[PATH_MAX];
};
constexpr int kSignalSlots = 16;
TSignalSlot signalSlots[kSignalSlots];

int ClaimSignalSlot(const std::string &path) {
  if (path.size() >= PATH_MAX)
    return -1;
  for (int i = 0; i < kSignalSlots; ++i) {
    bool expected = false;
    if (signalSlots[i].Claimed.compare_exchange_strong(expected, true)) {
      std::memcpy(signalSlots[i].Path, path.c_str(), path.size() + 1);
      signalSlots[i].Ready.store(true);
      return i;
    }
  }
  return -1; // the next run's cleanup removes it instead
}

void ReleaseSignalSlot(int &slot) {
  if (slot < 0)
    return;
  signalSlots[slot].Ready.store(false);
  signalSlots[slot].Claimed.store(false);
  slot = -1;
}

extern "C" void RemoveTemporariesAndDie(int sig) {
  for (TSignalSlot &s : signalSlots)
    if (s.Ready.load())
      ::unlink(s.Path);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// A temporary file is locked while its writer lives; one nobody holds was left by a run
// that died before renaming it.
void RemoveLeftovers(const std::string &folder) {
  DIR *dir = ::opendir(folder.c_str());
  if (!dir)
    return;
  while (dirent *entry = ::readdir(dir)) {
    if (!IsTemporaryOutputName(entry->d_name))
      continue;
    const std::string path = folder + "/" + entry->d_name;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
      continue;
    struct stat held {
    }, named{};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && S_ISREG(held.st_mode) &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// The file an output to a path replaces, as Examine finds it.
struct TExamined {
  std::string Target; // after following links
  struct stat Old {}; // what is there, when Exists
  bool Exists = false;
  bool Device = false; // a character device (or a pipe) to be written into, not replaced
};

// Follows the links of `path` to the file an output replaces, and refuses what may not be
// replaced.
TResultOf<TExamined> Examine(const std::string &path, TDevices devices) {
  TExamined e;
  if (int err = FollowLinks(path, e.Target))
    return Failed(path, err);
  e.Exists = ::stat(e.Target.c_str(), &e.Old) == 0;
  // A stream is asked of the kernel by the name as given: the links to open files
  // (/dev/stdout, /dev/fd/N) name a pipe that no path of links leads to.
  struct stat given {};
  e.Device = devices != TDevices::Refuse && ::stat(path.c_str(), &given) == 0 &&
             (S_ISCHR(given.st_mode) ||
              (S_ISFIFO(given.st_mode) && devices == TDevices::WriteIntoWithPipes));
  if (e.Device) {
    e.Target = path;
    e.Old = given;
    e.Exists = true;
    if (::faccessat(AT_FDCWD, e.Target.c_str(), W_OK, AT_EACCESS) == 0)
      return e;
    return Failed(path, errno);
  }
  if (e.Exists && !S_ISREG(e.Old.st_mode))
    return Failed(path, Tr("OutputFile", "não é um arquivo comum"));
  // As an editor does: a file without write permission is not replaced, even where the
  // folder would allow the rename (or the user is the superuser).
  if (e.Exists && (::faccessat(AT_FDCWD, e.Target.c_str(), W_OK, AT_EACCESS) != 0 ||
                   (e.Old.st_mode & 0222) == 0))
    return Failed(path, Tr("OutputFile", "o arquivo é somente leitura"));
  return e;
}

} // namespace

TResult MayReplace(const std::string &path, TDevices devices) {
  return Examine(path, devices).Status();
}

bool IsTemporaryOutputName(std::string_view name) {
  return name.size() == kTempPrefix.size() + 6 + kTempSuffix.size() &&
         name.starts_with(kTempPrefix) && name.ends_with(kTempSuffix);
}

TResultOf<TFileIdentity> IdentifyFile(const std::string &path) {
  const auto unknown = [&](int err) {
    return TResult::Failure(TResultKind::FileError, "\"" + path + "\": " + Reason(err), path);
  };
  std::string resolved;
  if (int err = FollowLinks(path, resolved))
    return unknown(err);
  struct stat st {};
  if (::stat(resolved.c_str(), &st) == 0)
    return TFileIdentity{st.st_dev, st.st_ino, {}, S_ISCHR(st.st_mode)};
  if (errno == ENOENT && ::stat(FolderOf(resolved).c_str(), &st) == 0)
    return TFileIdentity{st.st_dev, st.st_ino, NameOf(resolved)};
  return unknown(errno);
}

TOutputFile::~TOutputFile() {
  Abort();
}

TResult TOutputFile::Open(const std::string &path, TDevices devices) {
  Abort();
  shown_ = path;
  writeErrno_ = 0;
  target_.clear();
  device_ = false;
  TResultOf<TExamined> examined = Examine(path, devices);
  if (!examined.Ok())
    return examined.Status();
  target_ = examined->Target;
  device_ = examined->Device;
  const struct stat &old = examined->Old;
  const bool exists = examined->Exists;
  if (device_) {
    // O_NOCTTY: a terminal written to does not become the run's controlling terminal. A
    // pipe nobody reads is refused rather than waited on.
    const bool pipe = S_ISFIFO(old.st_mode);
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (pipe ? O_NONBLOCK : 0));
    if (fd_ < 0 && pipe && errno == ENXIO)
      return Failed(path, Tr("OutputFile", "é uma fila (FIFO) que ninguém está lendo"));
    if (fd_ < 0)
      return Failed(path, errno);
    if (pipe)
      ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return TResult::Success();
  }
  mode_ = exists ? (old.st_mode & 07777) : NewFileMode();
  const std::string folder = FolderOf(target_);
  RemoveLeftovers(folder);

  temp_ = folder + "/" + std::string(kTempPrefix) + "XXXXXX" + std::string(kTempSuffix);
  fd_ = ::mkostemps(temp_.data(), static_cast<int>(kTempSuffix.size()), O_CLOEXEC);
  if (fd_ < 0) {
    const int err = errno;
    temp_.clear();
    return Failed(path, err);
  }
  slot_ = ClaimSignalSlot(temp_);
  if (::flock(fd_, LOCK_EX) != 0 || ::fchmod(fd_, mode_) != 0)
    writeErrno_ = errno;
  if (exists && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
    // Only the superuser may give the file away; anyone else's copy becomes theirs.
  }
  return TResult::Success();
}

void TOutputFile::Write(std::string_view bytes) {
  if (fd_ < 0 || writeErrno_ != 0)
    return;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      writeErrno_ = n < 0 ? errno : ENOSPC;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

TResult TOutputFile::Written() const {
  return writeErrno_ == 0 ? TResult::Success() : Failed(shown_, writeErrno_);
}

TResult TOutputFile::Commit() {
  if (fd_ < 0)
    return Failed(shown_, EBADF);
  if (device_) {
    if (::close(fd_) != 0 && writeErrno_ == 0)
      writeErrno_ = errno;
    fd_ = -1;
    if (writeErrno_ == 0)
      return TResult::Success();
    return Failed(shown_, writeErrno_);
  }
  // The lock is held until after the rename, so no other run takes the file for a
  // leftover.
  if (writeErrno_ == 0 && ::fsync(fd_) != 0)
    writeErrno_ = errno;
  if (writeErrno_ == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0)
    writeErrno_ = errno;
  if (writeErrno_ != 0) {
    TResult failed = Failed(shown_, writeErrno_);
    Abort();
    return failed;
  }
  ReleaseSignalSlot(slot_);
  ::close(fd_);
  fd_ = -1;
  temp_.clear();
  // The rename is only durable once the folder is; a failure here cannot bring the old
  // file back, so it is not reported.
  int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return TResult::Success();
}

std::string TOutputFile::TargetFolder() const {
  return FolderOf(target_);
}

void TOutputFile::Abort() {
  if (fd_ < 0)
    return;
  if (!temp_.empty())
    ::unlink(temp_.c_str());
  ReleaseSignalSlot(slot_);
  ::close(fd_);
  fd_ = -1;
  temp_.clear();
}

TResult WriteFileAtomically(const std::string &path, std::string_view bytes, TDevices devices) {
  TOutputFile file;
  if (TResult opened = file.Open(path, devices); !opened.Ok())
    return opened;
  file.Write(bytes);
  return file.Commit();
}

void RemoveTemporaryOutputsOnSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporariesAndDie;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP})
    ::sigaction(sig, &action, nullptr);
  ::signal(SIGXFSZ, SIG_IGN);
}

} // namespace causim
