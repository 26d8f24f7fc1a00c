// Creating the windows and wiring the editor to them.
#include "forms/ProgramStart.h"

#include "forms/Fconfirm.h"
#include "forms/Frel.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GraphAccessible.h"
#include "forms/GraphView.h"
#include "forms/Ieditor.h"
#include "forms/ModelArea.h"
#include "forms/ModelAreaAccessible.h"
#include "forms/TimeControls.h"
#include "forms/fSobre.h"

#include "platform/FontEngine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace causim {

namespace {

// Without its face the drawing area could not draw a name: the user is told, and the names
// are drawn in another sans face rather than the program stopping.
void TellOfMissingFace() {
  const TResult face = FontEngine::CheckFace();
  if (face.Ok())
    return;
  QMessageBox::warning(
      nullptr, QStringLiteral("Causim"),
      QCoreApplication::translate("ProgramStart", "Os nomes serão desenhados com outra fonte: %1.")
          .arg(QString::fromStdString(face.Reason)));
  FontEngine::AllowFallbackFace();
}

} // namespace

void StartProgram(const QStringList &arguments) {
  // The title the desktop shows for the program; window captions are set by the windows.
  QCoreApplication::setApplicationName(QStringLiteral("Causim"));
  // Before any window exists: Qt keeps the first interface made for a widget, and a screen
  // reader already listening asks for one as soon as a widget is named or shown.
  InstallModelAreaAccessibility();
  InstallGraphAccessibility();
  InstallTimeControlsAccessibility();
  TellOfMissingFace();

  fEditor = new TfEditor(arguments);
  fVariavel = new TfVariavel(fEditor);
  fRelacionamento = new TfRelacionamento(fEditor);
  fVelocidade = new TfVelocidade(fEditor);
  fConfirma = new TfConfirma(fEditor);
  frmSobre = new TfrmSobre(fEditor);

  fEditor->Editor.AttachCanvas(&fEditor->iModelo->Picture());
  fEditor->Editor.GraphImage = &fEditor->iGrafico->Picture();
  fEditor->Editor.ResetGraph();

  // Laid out at the maximized size before it is shown, so that a model opened when the
  // window first becomes active already finds its drawing area at full size.
  if (fEditor->RestoreWindowPlace()) {
    fEditor->show();
  } else {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
      fEditor->setGeometry(screen->availableGeometry());
    fEditor->showMaximized();
  }
  // Desktops without a window manager activate nothing by themselves.
  fEditor->activateWindow();
}

void EndProgram() {
  delete fEditor; // the dialogs are its children
  fEditor = nullptr;
  fVariavel = nullptr;
  fRelacionamento = nullptr;
  fVelocidade = nullptr;
  fConfirma = nullptr;
  frmSobre = nullptr;
}

} // namespace causim
