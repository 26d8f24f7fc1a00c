// The association root on freedesktop systems. The shell's four keys become the user's
// shared MIME package (extension, description, icon), desktop entry (open command, icon) and
// default application (open command). Each file is an entry: one that cannot be written,
// its folder included (a base directory that is a file or a device), fails the value with
// a reason that names the file and what stands in the way.
#include "AssociationRoot.h"
#include "Failure.h"

#include "XdgEntries.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>
#include <variant>
#include <vector>

namespace extreg {
namespace {

enum class XdgFile { MimePackage, DesktopEntry, DefaultApplications };

// A desktop's association list holds a few lines per file type it knows; one this large is
// not such a list.
constexpr long long kMaxMimeAppsBytes = 4LL << 20;

// The desktop knows the type by its MIME name alone: the shell's type name only ties the
// keys together, so the back end serves this one type whatever the type name is.
enum class KeyRole { Extension, Type, OpenCommand, Icon, Unknown };

KeyRole RoleOf(const QString &key) {
  if (key.startsWith(u'.') && !key.contains(u'\\'))
    return KeyRole::Extension;
  if (key.endsWith(QStringLiteral("\\Shell\\Open\\Command"), Qt::CaseInsensitive))
    return KeyRole::OpenCommand;
  if (key.endsWith(QStringLiteral("\\DefaultIcon"), Qt::CaseInsensitive))
    return KeyRole::Icon;
  if (!key.isEmpty() && !key.contains(u'\\'))
    return KeyRole::Type;
  return KeyRole::Unknown;
}

std::vector<XdgFile> FilesOf(KeyRole role) {
  switch (role) {
  case KeyRole::Extension:
  case KeyRole::Type:
    return {XdgFile::MimePackage};
  case KeyRole::OpenCommand:
    return {XdgFile::DesktopEntry, XdgFile::DefaultApplications};
  case KeyRole::Icon:
    return {XdgFile::DesktopEntry, XdgFile::MimePackage};
  case KeyRole::Unknown:
    break;
  }
  return {};
}

// A base directory variable, or its default when unset, empty or relative (all invalid).
QString BaseDirectory(const char *variable, const QString &underHome) {
  const QString value = qEnvironmentVariable(variable);
  if (!value.isEmpty() && QDir::isAbsolutePath(value))
    return QDir::cleanPath(value);
  return QDir::homePath() + u'/' + underHome;
}

// Why a folder is not there to write in, or nothing when it is: the nearest path above it
// that exists and is no folder (a file, a device), else the folder itself.
QString FolderProblem(const QString &folder) {
  if (QFileInfo(folder).isDir())
    return {};
  for (QString above = folder;;) {
    const QFileInfo at(above);
    if (at.exists() || at.isSymLink()) {
      if (!at.isDir())
        return QCoreApplication::translate("XdgAssociation", "%1 não é uma pasta")
            .arg(QDir::toNativeSeparators(above));
      break;
    }
    const QString parent = at.dir().path();
    if (parent == above)
      break;
    above = parent;
  }
  return QCoreApplication::translate("XdgAssociation", "a pasta %1 não pode ser criada")
      .arg(QDir::toNativeSeparators(folder));
}

// Runs a cache tool found on PATH with an argument list; whether it works is its business.
void RunIfInstalled(const QString &tool, const QString &folder) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty())
    return;
  QProcess process;
  process.start(program, {folder});
  process.waitForFinished(60000);
}

} // namespace

struct AssociationRoot::State {
  QString dataHome = BaseDirectory("XDG_DATA_HOME", QStringLiteral(".local/share"));
  QString configHome = BaseDirectory("XDG_CONFIG_HOME", QStringLiteral(".config"));
  XdgRegistration registration;
  QString key;
  KeyRole role = KeyRole::Unknown;
  std::vector<XdgFile> openFiles;
  QStringList written; // native paths, each once
  bool wroteMimePackage = false;
  bool wroteDesktopEntry = false;

  QString FolderOf(XdgFile file) const {
    switch (file) {
    case XdgFile::MimePackage:
      return dataHome + QStringLiteral("/mime/packages");
    case XdgFile::DesktopEntry:
      return dataHome + QStringLiteral("/applications");
    case XdgFile::DefaultApplications:
      return configHome;
    }
    return {};
  }

  QString PathOf(XdgFile file) const {
    switch (file) {
    case XdgFile::MimePackage:
      return FolderOf(file) + u'/' + QLatin1String(kMimePackageFileName);
    case XdgFile::DesktopEntry:
      return FolderOf(file) + u'/' + QLatin1String(kDesktopFileName);
    case XdgFile::DefaultApplications:
      return FolderOf(file) + QStringLiteral("/mimeapps.list");
    }
    return {};
  }

  void Record(const QString &text) {
    switch (role) {
    case KeyRole::Extension: {
      const QString glob = u'*' + key;
      if (!registration.globs.contains(glob))
        registration.globs.append(glob);
      break;
    }
    case KeyRole::Type:
      registration.comment = text;
      break;
    case KeyRole::OpenCommand:
      registration.exec = text;
      break;
    case KeyRole::Icon:
      registration.icon = text;
      break;
    case KeyRole::Unknown:
      break;
    }
  }

  // The file's new contents, or the reason the present ones cannot be read for merging.
  std::variant<QByteArray, QString> ContentsOf(XdgFile file) const {
    switch (file) {
    case XdgFile::MimePackage:
      return MimePackageText(registration);
    case XdgFile::DesktopEntry:
      return DesktopEntryText(registration);
    case XdgFile::DefaultApplications:
      break;
    }
    // The user's own list: only a regular file is read, and only up to a bound, so that a
    // link to a device or a pipe in its place can neither fill the memory nor hang.
    std::string present;
    const causim::TReadOutcome read = causim::ReadRegularFile(
        QFile::encodeName(PathOf(file)).toStdString(), kMaxMimeAppsBytes, present);
    switch (read.Problem) {
    case causim::TReadProblem::None:
      return WithDefaultApplication(QByteArray::fromStdString(present));
    case causim::TReadProblem::Missing:
      return WithDefaultApplication({});
    case causim::TReadProblem::NotRegular:
      return QCoreApplication::translate("XdgAssociation", "não é um arquivo comum");
    case causim::TReadProblem::TooLarge:
      return QCoreApplication::translate("XdgAssociation", "o arquivo existente tem mais de %1 MB")
          .arg(kMaxMimeAppsBytes >> 20);
    case causim::TReadProblem::System:
      break;
    }
    return QCoreApplication::translate("XdgAssociation",
                                       "o arquivo existente não pode ser lido: %1")
        .arg(QString::fromLocal8Bit(std::strerror(read.Errno)));
  }

  causim::TResult Write(XdgFile file) {
    const QString path = PathOf(file);
    const auto failed = [&](const QString &reason) {
      return FileFailure(
          QCoreApplication::translate("XdgAssociation", "Não foi possível gravar %1: %2")
              .arg(QDir::toNativeSeparators(path), reason),
          path);
    };
    if (const QString blocked = FolderProblem(FolderOf(file)); !blocked.isEmpty())
      return failed(blocked);
    const std::variant<QByteArray, QString> contents = ContentsOf(file);
    if (const QString *refused = std::get_if<QString>(&contents))
      return failed(*refused);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
      return failed(out.errorString());
    out.write(std::get<QByteArray>(contents));
    if (!out.commit())
      return failed(out.errorString());
    if (!written.contains(QDir::toNativeSeparators(path)))
      written.append(QDir::toNativeSeparators(path));
    if (file == XdgFile::MimePackage)
      wroteMimePackage = true;
    if (file == XdgFile::DesktopEntry)
      wroteDesktopEntry = true;
    return causim::TResult::Success();
  }
};

AssociationRoot::AssociationRoot() : state(std::make_unique<State>()) {}

AssociationRoot::~AssociationRoot() = default;

bool AssociationRoot::OpenKey(const QString &key) {
  CloseKey();
  state->key = key;
  state->role = RoleOf(key);
  // A folder that cannot be made is told when its file is written.
  for (XdgFile file : FilesOf(state->role)) {
    QDir().mkpath(state->FolderOf(file));
    state->openFiles.push_back(file);
  }
  return !state->openFiles.empty();
}

causim::TResult AssociationRoot::WriteDefault(const QString &text) {
  state->Record(text);
  for (XdgFile file : state->openFiles)
    if (causim::TResult written = state->Write(file); !written.Ok())
      return written;
  return causim::TResult::Success();
}

void AssociationRoot::CloseKey() {
  state->key.clear();
  state->role = KeyRole::Unknown;
  state->openFiles.clear();
}

QString AssociationRoot::OpenCommand(const QString &programPath) {
  return DesktopExecValue(programPath);
}

// The program's icon is installed under the icon theme by this name, wherever the program is.
QString AssociationRoot::IconValue(const QString &) {
  return QString::fromLatin1(kIconName);
}

// The generic xdg-open splits Exec at blanks and knows neither quotes nor %%: such a path is
// reached through a link of a plain path. Where homes need quotes themselves no plain path
// exists, and the launchers that take quotes (gio, the desktops) start the program as
// written.
causim::TResult AssociationRoot::LaunchablePath(const QString &programPath, QString &launchable) {
  launchable = programPath;
  const QFileInfo program(programPath);
  if (IsPlainExecArgument(programPath) || !program.isFile() || !program.isExecutable())
    return causim::TResult::Success();
  const QString folder =
      BaseDirectory("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/causim");
  const QString link = folder + QStringLiteral("/causim");
  if (!IsPlainExecArgument(link))
    return causim::TResult::Success();
  // A registration that the generic xdg-open cannot start is not reported as done.
  const auto refuse = [&](const QString &why) {
    launchable.clear();
    return FileFailure(
        QCoreApplication::translate(
            "XdgAssociation",
            "O caminho %1 não pode ser aberto por todos os programas da área de trabalho, "
            "e o atalho %2 que os deixaria abri-lo não pôde ser criado: %3")
            .arg(QDir::toNativeSeparators(programPath), QDir::toNativeSeparators(link), why),
        link);
  };
  if (!QDir().mkpath(folder))
    return refuse(QCoreApplication::translate("XdgAssociation", "a pasta não pode ser criada"));
  // Only a link is replaced, never a file someone put there.
  const QFileInfo present(link);
  if (present.exists() && !present.isSymLink())
    return refuse(QCoreApplication::translate(
        "XdgAssociation", "já existe ali um arquivo que não é um atalho; mova-o ou apague-o"));
  if (present.isSymLink() && !QFile::remove(link))
    return refuse(
        QCoreApplication::translate("XdgAssociation", "o atalho antigo não pode ser apagado"));
  if (!QFile::link(program.absoluteFilePath(), link))
    return refuse(QCoreApplication::translate("XdgAssociation", "o atalho não pode ser criado"));
  launchable = link;
  return causim::TResult::Success();
}

QStringList AssociationRoot::WrittenPlaces() const {
  return state->written;
}

void AssociationRoot::AnnounceChanges() {
  if (state->wroteMimePackage)
    RunIfInstalled(QStringLiteral("update-mime-database"),
                   state->dataHome + QStringLiteral("/mime"));
  if (state->wroteDesktopEntry)
    RunIfInstalled(QStringLiteral("update-desktop-database"),
                   state->dataHome + QStringLiteral("/applications"));
}

} // namespace extreg
