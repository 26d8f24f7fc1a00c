// The main window's "E&xibir" menu (Alt+X; Alt+E is "Editar"'s): the "Resultados" and
// "Laços" windows and fitting the model to the window.
#include "forms/Ieditor.h"

#include "forms/AnimationController.h"
#include "forms/Flacos.h"
#include "forms/Fresultados.h"
#include "forms/ModelArea.h"
#include "forms/ZoomView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QUndoStack>

#include <algorithm>

namespace causim {

void TfEditor::AddViewMenu(QMenuBar *mainMenu) {
  QMenu *exibir = mainMenu->addMenu(tr("E&xibir"));
  Resultados1 = exibir->addAction(tr("&Resultados"));
  Resultados1->setObjectName(QStringLiteral("Resultados1"));
  connect(Resultados1, &QAction::triggered, this, &TfEditor::Resultados1Click);
  Lacos1 = exibir->addAction(tr("&Laços"));
  Lacos1->setObjectName(QStringLiteral("Lacos1"));
  connect(Lacos1, &QAction::triggered, this, &TfEditor::Lacos1Click);
  AjustarJanela1 =
      exibir->addAction(tr("&Ajustar à janela"), this, [this] { ZoomView->FitToWindow(); });
  AjustarJanela1->setObjectName(QStringLiteral("AjustarJanela1"));
  AjustarJanela1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

// Made on first use; it lives as long as the main window and keeps its place when closed.
void TfEditor::Resultados1Click() {
  if (!Resultados) {
    Resultados = new TfResultados(Editor, this);
    Resultados->TimeUnit = [this] { return QString::fromStdString(Editor.Run.TimeUnit()); };
    Resultados->ModelFile = [this] { return Document->ModelFileName(); };
  }
  Resultados->show();
  Resultados->raise();
  Resultados->activateWindow();
}

// Made on first use, as "Resultados"; the loop it shows is drawn over the model area. It
// looks at the model after every edit, undo and redo, and when another model comes.
void TfEditor::Lacos1Click() {
  if (!Lacos) {
    Lacos = new TfLacos(Editor, this);
    // The area goes first when the window closes.
    Lacos->ShowLoop = [area = QPointer<TModelArea>(iModelo)](const TLoopHighlight *highlight) {
      if (area)
        area->SetLoopHighlight(highlight);
    };
    Lacos->DescribeLoop = [area = QPointer<TModelArea>(iModelo)](const QString &description) {
      if (area)
        area->SetLoopDescription(description);
    };
    connect(Historico, &QUndoStack::indexChanged, Lacos, &TfLacos::Refresh);
    connect(Animation, &TAnimationController::Started, Lacos, &TfLacos::AnimationStarted);
    connect(Animation, &TAnimationController::Ticked, Lacos, &TfLacos::AnimationTicked);
    connect(Animation, &TAnimationController::Stopped, Lacos, &TfLacos::AnimationStopped);
    // Beside the window, or else over its right edge: the model is usually drawn from the
    // left, and the loop drawn over it must show.
    const QRect screen = this->screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int width = Lacos->frameGeometry().width();
    Lacos->move(std::max(screen.left(), std::min(frame.right() + 1, screen.right() + 1 - width)),
                std::max(screen.top(), frame.top()));
  }
  Lacos->show();
  Lacos->raise();
  Lacos->activateWindow();
}

} // namespace causim
