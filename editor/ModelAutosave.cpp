// The autosave folders, the files of one window's autosave and finding the lost ones.
#include "editor/ModelAutosave.h"

#include "editor/ModelFileIO.h"
#include "platform/OutputFile.h"
#include "platform/ReadProblem.h"
#include "platform/RegularFile.h"
#include "platform/UserText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace causim {

namespace {

const QString kModelSuffix = QStringLiteral(".csm");
const QString kNameSuffix = QStringLiteral(".nome");
const QString kLockSuffix = QStringLiteral(".lock");

// A window writes its lock whole at once when it starts; a lock younger than this may be
// one being written, so it is not taken for damaged yet.
constexpr qint64 kLockWritingMs = 10 * 1000;

void Tell(const std::string &text) {
  std::fprintf(stderr, "causim: %s\n", text.c_str());
}

// Locks never go stale by age: a window may run for days. A lock is free once the process
// that wrote it is gone.
std::unique_ptr<QLockFile> NewLock(const QString &path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  return lock;
}

// The most bytes of a lock a window writes (its process, host and program), with room.
constexpr long long kMaxLockBytes = 1024;

// QLockFile reads a lock it cannot take, whole and blocking: only a small regular file (or
// none) may be handed to it. A pipe, a device, a dangling link, a folder or a huge file in a
// lock's place is no window's lock; the look does not open it.
bool SafeToRead(const QString &path) {
  const std::string local = LocalPath(path);
  struct stat target {};
  if (::stat(local.c_str(), &target) == 0)
    return S_ISREG(target.st_mode) && target.st_size <= kMaxLockBytes;
  struct stat link {};
  return errno == ENOENT && ::lstat(local.c_str(), &link) != 0;
}

// A lock no window wrote: what is not safe to read, or a file without a process in it
// (empty, cut short, garbage) that is not being written just now. Such a lock would
// otherwise hide its autosave for ever, since no process ever lets it go.
bool Damaged(const QString &path) {
  if (!SafeToRead(path))
    return true;
  qint64 pid = 0;
  QString host, application;
  if (NewLock(path)->getLockInfo(&pid, &host, &application))
    return false;
  const QFileInfo info(path);
  return std::abs(info.lastModified().msecsTo(QDateTime::currentDateTime())) > kLockWritingMs;
}

// The lock of an autosave, taken; null when a running window holds it. A damaged lock is
// cleared away first (a link, not what it names), and said so.
std::shared_ptr<QLockFile> TakeLock(const QString &path) {
  std::shared_ptr<QLockFile> lock = NewLock(path);
  if (SafeToRead(path) && lock->tryLock(0))
    return lock;
  if (!Damaged(path))
    return nullptr;
  const QFileInfo info(path);
  const bool cleared = info.isDir() && !info.isSymLink() ? QDir().rmdir(path) : QFile::remove(path);
  Tell(Fill(cleared ? Tr("ModelAutosave", "a trava \"%1\" estava danificada e foi substituída")
                    : Tr("ModelAutosave", "a trava \"%1\" está danificada e não pode ser apagada"),
            {LocalPath(path)}));
  return cleared && lock->tryLock(0) ? lock : nullptr;
}

// The name file holds a path: read only when it is a small regular file.
QString ReadName(const QString &path) {
  std::string bytes;
  const TReadOutcome read = ReadRegularFile(LocalPath(path), kMaxAutosaveNameBytes, bytes);
  if (read.Problem != TReadProblem::None && read.Problem != TReadProblem::Missing)
    Tell(Fill(Tr("ModelAutosave", "o nome do modelo em \"%1\" não foi lido: %2"),
              {LocalPath(path), ReadProblemReason(read, kMaxAutosaveNameBytes)}));
  return QString::fromUtf8(bytes);
}

QString BaseFolder(const char *variable, const QString &underHome) {
  const QString value = QString::fromLocal8Bit(qgetenv(variable));
  if (!value.isEmpty() && !QDir::isRelativePath(value))
    return value;
  return QDir::homePath() + QLatin1Char('/') + underHome;
}

// Whether autosaves can be written in `folder`, made when missing; otherwise the reason.
bool UsableFolder(const QString &folder, std::string &reason) {
  const std::filesystem::path path(LocalPath(folder));
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && !std::filesystem::is_directory(path, error) && !error)
    error = std::make_error_code(std::errc::not_a_directory);
  if (!error && ::access(path.c_str(), W_OK | X_OK) != 0)
    error = std::error_code(errno, std::generic_category());
  reason = error ? error.message() : std::string();
  return !error;
}

} // namespace

std::vector<QString> AutosaveFolders() {
#ifdef Q_OS_UNIX
  const QString preferred = BaseFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) +
                            QStringLiteral("/causim/autosave");
#else
  const QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
  const QString preferred =
      !state.isEmpty() && !QDir::isRelativePath(state)
          ? state + QStringLiteral("/causim/autosave")
          : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                QStringLiteral("/autosave");
#endif
  return {preferred, BaseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
                         QStringLiteral("/causim/autosave")};
}

TModelAutosave::TModelAutosave() {
  Settle();
}

TModelAutosave::~TModelAutosave() {
  Remove();
}

QString TModelAutosave::Folder() const {
  return path_.isEmpty() ? QString() : QFileInfo(path_).path();
}

void TModelAutosave::Settle() {
  QString chosen;
  folderProblem_.clear();
  for (const QString &folder : AutosaveFolders()) {
    std::string reason;
    if (UsableFolder(folder, reason)) {
      chosen = folder;
      break;
    }
    if (folderProblem_.isEmpty())
      folderProblem_ = QString::fromStdString(reason);
  }
  if (!path_.isEmpty() && chosen == Folder())
    return;
  Remove();
  lock_.reset();
  path_.clear();
  namePath_.clear();
  if (chosen.isEmpty())
    return;
  const QString base =
      chosen + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
  path_ = base + kModelSuffix;
  namePath_ = base + kNameSuffix;
  lock_ = NewLock(base + kLockSuffix);
  lock_->tryLock(0);
}

TResult TModelAutosave::Write(const std::vector<std::string> &lines, const QString &modelName) {
  // These are the program's own files: a device or pipe put in their place is left alone.
  const std::string name = modelName.toUtf8().toStdString();
  // The name first: the model file is what marks a lost autosave, so a crash between the two
  // writes must not leave a model whose name is not yet there (it would come back unnamed).
  auto write = [&] {
    TResult written = WriteFileAtomically(LocalPath(namePath_), name, TDevices::Refuse);
    if (written.Ok())
      written = SaveModelLines(LocalPath(path_), lines, TDevices::Refuse);
    return written;
  };
  TResult written;
  if (!path_.isEmpty() && (written = write()).Ok())
    return written;
  // No folder could be used, or this one failed: the first that can be used now is tried.
  const QString failed = Folder();
  Settle();
  if (path_.isEmpty())
    return TResult::Failure(
        TResultKind::FileError,
        Fill(Tr("ModelAutosave", "nenhuma pasta pode guardar cópias automáticas (%1: %2)"),
             {LocalPath(AutosaveFolder()), folderProblem_.toStdString()}));
  return Folder() != failed ? write() : written;
}

void TModelAutosave::Remove() {
  if (path_.isEmpty())
    return;
  QFile::remove(path_);
  QFile::remove(namePath_);
}

bool TModelAutosave::Exists() const {
  return !path_.isEmpty() && QFileInfo::exists(path_);
}

void TLostAutosave::Discard() {
  QFile::remove(Path);
  QFile::remove(Path.chopped(kModelSuffix.size()) + kNameSuffix);
  if (Lock)
    Lock->unlock(); // removes the lock file
}

std::vector<TLostAutosave> FindLostAutosaves() {
  std::vector<std::pair<QDateTime, TLostAutosave>> lost;
  for (const QString &path : AutosaveFolders()) {
    QDir folder(path);
    for (const QFileInfo &info :
         folder.entryInfoList({QStringLiteral("*") + kModelSuffix}, QDir::Files)) {
      const QString base = info.filePath().chopped(kModelSuffix.size());
      std::shared_ptr<QLockFile> lock = TakeLock(base + kLockSuffix);
      if (!lock)
        continue; // its window is running
      lost.push_back({info.lastModified(), {info.filePath(), ReadName(base + kNameSuffix), lock}});
    }
    // Windows that died before their first autosave leave only a lock (and the name, when
    // they died between writing it and the model).
    for (const QFileInfo &info :
         folder.entryInfoList({QStringLiteral("*") + kLockSuffix},
                              QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System)) {
      const QString base = info.filePath().chopped(kLockSuffix.size());
      if (QFileInfo::exists(base + kModelSuffix))
        continue;
      if (std::shared_ptr<QLockFile> orphan = TakeLock(info.filePath())) {
        QFile::remove(base + kNameSuffix);
        orphan->unlock();
      }
    }
  }
  std::stable_sort(lost.begin(), lost.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<TLostAutosave> oldestFirst;
  for (auto &[when, autosave] : lost)
    oldestFirst.push_back(std::move(autosave));
  return oldestFirst;
}

} // namespace causim
