// The program's start: what must come before any window, then the main window shown.
#pragma once

#include <QStringList>

#include <memory>

namespace causim {

class TfEditor;

// Sets the application title, makes the main window (which makes its dialogs and wires the
// editor to its drawing area and graph) and shows it maximized, or where the last run left
// it. `arguments` are the program's arguments without its name (one of them names a model
// to open). The program ends when the window is destroyed.
std::unique_ptr<TfEditor> StartProgram(const QStringList &arguments);

} // namespace causim
