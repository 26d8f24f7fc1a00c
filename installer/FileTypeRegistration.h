// RegisterFileType and WriteKeyDefault: the four entries that make the desktop open a model
// file with causim, written through the platform's association back end.
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

namespace extreg {

class AssociationRoot;

// Opens the key under the root, creating it; if that succeeds, sets its default value to
// the text. A key that cannot be created is skipped without a failure.
causim::TResult WriteKeyDefault(AssociationRoot &root, const QString &key, const QString &text);

// Writes the extension, type, open command and default icon entries; stops at the first
// value that cannot be written, and answers with its failure. `places`, when given, gets
// where the values went (AssociationRoot::WrittenPlaces), a failure or not.
causim::TResult RegisterFileType(const QString &extension, const QString &description,
                                 const QString &programPath, QStringList *places = nullptr);

} // namespace extreg
