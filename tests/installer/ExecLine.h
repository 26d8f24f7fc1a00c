// Reads a desktop entry's Exec value back into the program's arguments, following the
// desktop entry rules independently of the code that writes it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The arguments the desktop would run for one file; nullopt if the value is malformed.
std::optional<QStringList> ArgumentsOfExec(const QString &value, const QString &file);
