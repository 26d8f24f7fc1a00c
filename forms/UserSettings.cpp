// The settings file and the recent-files list.
#include "forms/UserSettings.h"

#include <QFileInfo>

namespace causim {

namespace {
const QString kRecentFilesKey = QStringLiteral("arquivosRecentes");
} // namespace

std::unique_ptr<QSettings> UserSettings() {
  return std::make_unique<QSettings>(QStringLiteral("causim"), QStringLiteral("causim"));
}

QStringList RecentFiles() {
  return UserSettings()->value(kRecentFilesKey).toStringList();
}

void RememberRecentFile(const QString &path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(full);
  files.prepend(full);
  while (files.size() > kMaxRecentFiles)
    files.removeLast();
  UserSettings()->setValue(kRecentFilesKey, files);
}

} // namespace causim
