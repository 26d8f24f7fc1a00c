// The autosave folder, the files of one window's autosave and finding the lost ones.
#include "editor/ModelAutosave.h"

#include "editor/ModelFileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace causim {

namespace {

const QString kModelSuffix = QStringLiteral(".csm");
const QString kNameSuffix = QStringLiteral(".nome");
const QString kLockSuffix = QStringLiteral(".lock");

// Locks never go stale by age: a window may run for days. A lock is free once the process
// that wrote it is gone.
std::unique_ptr<QLockFile> NewLock(const QString &path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  return lock;
}

QString ReadName(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll());
}

} // namespace

QString AutosaveFolder() {
  QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
#ifdef Q_OS_UNIX
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/causim/autosave");
#else
  if (!state.isEmpty() && !QDir::isRelativePath(state))
    return state + QStringLiteral("/causim/autosave");
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
         QStringLiteral("/autosave");
#endif
}

TModelAutosave::TModelAutosave() {
  const QString folder = AutosaveFolder();
  QDir().mkpath(folder);
  const QString base =
      folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
  path_ = base + kModelSuffix;
  namePath_ = base + kNameSuffix;
  lock_ = NewLock(base + kLockSuffix);
  lock_->tryLock(0);
}

TModelAutosave::~TModelAutosave() {
  Remove();
}

bool TModelAutosave::Write(const std::vector<std::string> &lines, const QString &modelName,
                           std::string &error) {
  QDir().mkpath(QFileInfo(path_).path());
  if (!SaveModelLines(LocalPath(path_), lines, error))
    return false;
  QFile name(namePath_);
  if (!name.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = name.errorString().toStdString();
    return false;
  }
  name.write(modelName.toUtf8());
  return true;
}

void TModelAutosave::Remove() {
  QFile::remove(path_);
  QFile::remove(namePath_);
}

bool TModelAutosave::Exists() const {
  return QFileInfo::exists(path_);
}

void TLostAutosave::Discard() {
  QFile::remove(Path);
  QFile::remove(Path.chopped(kModelSuffix.size()) + kNameSuffix);
  if (Lock)
    Lock->unlock(); // removes the lock file
}

std::vector<TLostAutosave> FindLostAutosaves() {
  QDir folder(AutosaveFolder());
  std::vector<TLostAutosave> lost;
  const QFileInfoList models = folder.entryInfoList({QStringLiteral("*") + kModelSuffix},
                                                    QDir::Files, QDir::Time | QDir::Reversed);
  for (const QFileInfo &info : models) {
    const QString base = info.filePath().chopped(kModelSuffix.size());
    std::shared_ptr<QLockFile> lock = NewLock(base + kLockSuffix);
    if (!lock->tryLock(0))
      continue; // its window is running
    lost.push_back({info.filePath(), ReadName(base + kNameSuffix), lock});
  }
  // Windows that died before their first autosave leave only a lock.
  for (const QFileInfo &info :
       folder.entryInfoList({QStringLiteral("*") + kLockSuffix}, QDir::Files)) {
    if (QFileInfo::exists(info.filePath().chopped(kLockSuffix.size()) + kModelSuffix))
      continue;
    QLockFile orphan(info.filePath());
    orphan.setStaleLockTime(0);
    if (orphan.tryLock(0))
      orphan.unlock();
  }
  return lost;
}

} // namespace causim
