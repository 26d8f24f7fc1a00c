// RegisterFileType and WriteKeyDefault: the four entries that make the desktop open a model
// file with causim, written through the platform's association back end.
#pragma once

#include <QString>

#include <optional>

namespace extreg {

class AssociationRoot;

// A failure is the text of the error box; nullopt is success (skipped keys included).
using WriteFailure = std::optional<QString>;

// Opens the key under the root, creating it; if that succeeds, sets its default value to
// the text. A key that cannot be created is skipped without a failure.
WriteFailure WriteKeyDefault(AssociationRoot &root, const QString &key, const QString &text);

// Writes the extension, type, open command and default icon entries; stops at the first
// value that cannot be written.
WriteFailure RegisterFileType(const QString &extension, const QString &description,
                              const QString &programPath);

} // namespace extreg
