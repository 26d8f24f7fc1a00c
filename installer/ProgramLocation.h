// Which causim a registration will start: the first of the places it may be that holds an
// executable program, or the reason none does.
#pragma once

#include <QString>
#include <QStringList>

namespace extreg {

struct ProgramLocation {
  QString path;    // the program to register; empty when none was found
  QString failure; // the message when none was found
};

// The first candidate that is an executable file, its path cleaned; otherwise a failure
// naming every place looked at.
ProgramLocation LocateProgram(const QStringList &candidates);

// The folder of a program whose path the system gives as `bytes` (for extreg itself,
// /proc/self/exe): empty, with `problem` saying why, when the path is not UTF-8, since a
// desktop entry could not name anything in that folder.
QString FolderOfProgram(const QByteArray &bytes, QString &problem);
// The folder of the running extreg, whatever the working directory and argv[0].
QString OwnFolder(QString &problem);

} // namespace extreg
