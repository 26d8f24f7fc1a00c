// AssociationRoot: where the desktop keeps file associations, reached the way the shell's
// registry is: keys opened from a root, each given a default string value. Exactly one back
// end is built: WindowsRegistry.cpp on Windows, XdgAssociation.cpp on freedesktop systems.
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace extreg {

class AssociationRoot {
public:
  AssociationRoot();
  ~AssociationRoot();
  AssociationRoot(const AssociationRoot &) = delete;
  AssociationRoot &operator=(const AssociationRoot &) = delete;

  // Opens the key (closing the previous one), creating what is missing above it; false when
  // it cannot be created.
  bool OpenKey(const QString &key);
  // Sets the open key's default value; a FileError whose reason names what failed.
  causim::TResult WriteDefault(const QString &text);
  void CloseKey();

  // The value of the open command and of the default icon for a program, in this back
  // end's own syntax.
  static QString OpenCommand(const QString &programPath);
  static QString IconValue(const QString &programPath);
  // The path the desktop is to start for an existing program, in `launchable`. On
  // freedesktop systems, a path the generic xdg-open cannot take (one that needs quotes or
  // holds a %) is replaced by a link of a plain path in the user's data folder. A FileError
  // saying why, `launchable` then empty, when that link is needed and cannot be made.
  static causim::TResult LaunchablePath(const QString &programPath, QString &launchable);

  // Lets the desktop see what was written, where it has to be told.
  void AnnounceChanges();
  // Where the values written so far went, for the person to be told: files or keys, each
  // once, in the order first written.
  QStringList WrittenPlaces() const;

private:
  struct State;
  std::unique_ptr<State> state;
};

} // namespace extreg
