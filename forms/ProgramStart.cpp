// Creating the windows and wiring the editor to them.
#include "forms/ProgramStart.h"

#include "forms/GraphAccessible.h"
#include "forms/Ieditor.h"
#include "forms/ModelAreaAccessible.h"
#include "forms/TimeControls.h"
#include "forms/UserSettings.h"

#include "platform/FontEngine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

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

// Without the settings file the window's place and the recent files are forgotten at every
// start: told in the window once, as soon as it shows, besides standard error.
void TellOfUnusableSettings(TfEditor &window) {
  const QString problem = UserSettingsProblem();
  if (problem.isEmpty())
    return;
  QTimer::singleShot(0, &window, [&window, problem] {
    window.Dialogs.ShowMessage(
        QMessageBox::Warning,
        QCoreApplication::translate("ProgramStart",
                                    "O lugar da janela e os arquivos recentes não serão "
                                    "lembrados na próxima vez."),
        QCoreApplication::translate("ProgramStart",
                                    "%1.\n\nPara que voltem a ser lembrados, apague esse "
                                    "arquivo ou troque-o por um arquivo comum.")
            .arg(problem.left(1).toUpper() + problem.mid(1)));
  });
}

} // namespace

std::unique_ptr<TfEditor> StartProgram(const QStringList &arguments) {
  // The title the desktop shows for the program; window captions are set by the windows.
  QCoreApplication::setApplicationName(QStringLiteral("Causim"));
  // Before any window exists: Qt keeps the first interface made for a widget, and a screen
  // reader already listening asks for one as soon as a widget is named or shown.
  InstallModelAreaAccessibility();
  InstallGraphAccessibility();
  InstallTimeControlsAccessibility();
  TellOfMissingFace();

  auto window = std::make_unique<TfEditor>(arguments);
  // Laid out at the maximized size before it is shown, so that a model opened when the
  // window first becomes active already finds its drawing area at full size.
  if (window->RestoreWindowPlace()) {
    window->show();
  } else {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
      window->setGeometry(screen->availableGeometry());
    window->showMaximized();
  }
  // Desktops without a window manager activate nothing by themselves.
  window->activateWindow();
  TellOfUnusableSettings(*window);
  return window;
}

} // namespace causim
