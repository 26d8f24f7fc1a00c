// extreg's failures are of files and keys it could not read or write: a FileError made from
// the translated text that names what failed.
#pragma once

#include "platform/Result.h"

#include <QFile>
#include <QString>

namespace extreg {

inline causim::TResult FileFailure(const QString &reason, const QString &file = {}) {
  return causim::TResult::Failure(causim::TResultKind::FileError, reason.toStdString(),
                                  QFile::encodeName(file).toStdString());
}

} // namespace extreg
