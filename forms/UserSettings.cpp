// The settings file and the recent-files list.
#include "forms/UserSettings.h"

#include "editor/ModelFileIO.h"
#include "platform/ReadProblem.h"
#include "platform/UserText.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace causim {

namespace {

const QString kRecentFilesKey = QStringLiteral("arquivosRecentes");

// Why the settings file may not be used (it is read and written whole by QSettings, which
// would wait for a pipe's writer, read a device for ever or replace it with a file), or
// empty: it is absent, or a regular file within the bound, after following links. The
// folder holding it is QSettings' business.
std::string SettingsFileProblem(const std::string &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT ? std::string() : ReadProblemReason({TReadProblem::System, errno}, 0);
  if (!S_ISREG(st.st_mode))
    return ReadProblemReason({TReadProblem::NotRegular, 0}, 0);
  if (st.st_size > kMaxSettingsBytes)
    return ReadProblemReason({TReadProblem::TooLarge, 0}, kMaxSettingsBytes);
  return {};
}

} // namespace

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/causim/causim.conf");
}

QString UserSettingsProblem() {
  const std::string path = LocalPath(UserSettingsPath());
  const std::string problem = SettingsFileProblem(path);
  if (problem.empty())
    return {};
  return QString::fromStdString(Fill(
      Tr("UserSettings", "as configurações não serão gravadas em \"%1\": %2"), {path, problem}));
}

std::unique_ptr<QSettings> UserSettings() {
  const QString path = UserSettingsPath();
  const QString problem = UserSettingsProblem();
  if (problem.isEmpty())
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
  // Left alone: this run keeps its settings in a file of its own, gone when it ends.
  static QTemporaryDir session;
  static const bool told = [&] {
    std::fprintf(stderr, "causim: %s\n", problem.toUtf8().constData());
    return true;
  }();
  Q_UNUSED(told);
  return std::make_unique<QSettings>(session.filePath(QStringLiteral("causim.conf")),
                                     QSettings::IniFormat);
}

QStringList RecentFiles() {
  // A list grown by hand is cut where the menu stops, before anything is done with it.
  return UserSettings()->value(kRecentFilesKey).toStringList().mid(0, kMaxRecentFiles);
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
