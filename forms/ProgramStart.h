// The program's start: the windows created once, in their order, and the editor wired to
// the drawing area and the graph image.
#pragma once

#include <QStringList>

namespace causim {

// Sets the application title, creates fEditor, fVariavel, fRelacionamento, fVelocidade,
// fConfirma and frmSobre, attaches the editor to iModelo's surface and iGrafico's image,
// resets the graph and shows the main window maximized. `arguments` are the program's
// arguments without its name (one of them names a model to open).
void StartProgram(const QStringList &arguments);

// Destroys the windows and clears the globals (the program's end; tests start afresh).
void EndProgram();

} // namespace causim
