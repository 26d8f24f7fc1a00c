// Which causim a registration will start: the first of the places it may be that holds an
// executable program, or the reason none does.
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

namespace extreg {

struct ProgramLocation {
  QString path;            // the program to register; empty when none was found
  causim::TResult failure; // a FileError when none was found
};

// The first candidate that is an executable file, its path cleaned; otherwise a failure
// naming every place looked at.
ProgramLocation LocateProgram(const QStringList &candidates);

// The folder of a program whose path the system gives as `bytes` (for extreg itself,
// /proc/self/exe), in `folder`: a FileError, `folder` empty, when the path is not UTF-8,
// since a desktop entry could not name anything in that folder.
causim::TResult FolderOfProgram(const QByteArray &bytes, QString &folder);
// The folder of the running extreg, whatever the working directory and argv[0].
causim::TResult OwnFolder(QString &folder);

} // namespace extreg
