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

} // namespace extreg
