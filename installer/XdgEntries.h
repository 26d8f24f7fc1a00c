// The texts of the freedesktop files that register the model type: the shared MIME
// package, the desktop entry, and the default-application list merged with the user's own.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace extreg {

inline constexpr char kMimeType[] = "application/x-causim-model";
inline constexpr char kDesktopFileName[] = "causim.desktop";
inline constexpr char kMimePackageFileName[] = "causim.xml";
inline constexpr char kIconName[] = "causim";

// What the desktop is told about the model type so far; empty parts are left out.
struct XdgRegistration {
  QStringList globs;
  QString comment;
  QString exec; // the Exec value as it stands in the file
  QString icon;
};

// The Exec value that starts the program with one file: the path (quoted only when it
// holds a reserved character; through env when it holds a %), with field-code and
// string-value escapes, then %f.
QString DesktopExecValue(const QString &programPath);
// Whether a path stands in Exec as it is: no quotes, no %% (every launcher takes it).
bool IsPlainExecArgument(const QString &path);

QByteArray MimePackageText(const XdgRegistration &registration);
QByteArray DesktopEntryText(const XdgRegistration &registration);

// The mimeapps.list text with the desktop entry as the type's default application; every
// other line is kept, and an entry for the type already there is replaced, not repeated;
// the entry is taken out of the type's removed associations.
QByteArray WithDefaultApplication(const QByteArray &mimeapps);

} // namespace extreg
