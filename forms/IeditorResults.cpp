// The main window's "E&xibir" menu (Alt+X; Alt+E is "Editar"'s): the "Resultados" and
// "Laços" windows and fitting the model to the window. The two windows stay above the main
// window, open where they leave the model in view, and take the window-wide keys (F5, Ctrl+S,
// F1, undo and redo) as the main window does.
#include "forms/Ieditor.h"

#include "forms/AnimationController.h"
#include "forms/EditHistory.h"
#include "forms/Flacos.h"
#include "forms/Fresultados.h"
#include "forms/ModelArea.h"
#include "forms/ToolWindowPlace.h"
#include "forms/ZoomView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QUndoStack>

namespace causim {

namespace {

// The tool window's first place and size (ToolWindowPlace.h). It has no frame before it is
// shown: the main window's frame stands for it, with borders it may lack when maximized.
void PlaceToolWindow(QWidget &tool, const QWidget &main, TToolSlot slot) {
  constexpr int kBorders = 8;
  const QRect frame = main.frameGeometry();
  QSize decoration = frame.size() - main.geometry().size();
  if (decoration.width() < kBorders)
    decoration += QSize(kBorders - decoration.width(), kBorders - decoration.width());
  const QSize minimum = tool.minimumSizeHint().expandedTo(tool.minimumSize());
  const QRect place = ToolWindowPlace(main.screen()->availableGeometry(), frame,
                                      tool.size() + decoration, minimum + decoration, slot);
  tool.resize(place.size() - decoration);
  tool.move(place.topLeft());
}

} // namespace

// The keys that work in the whole program, not only over the model.
void TfEditor::ShareWindowKeys(QWidget &tool) {
  tool.addActions({actions_.PlayOrPause, Gravar1, Guia1, History->Desfazer1, History->Refazer1});
}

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
    ShareWindowKeys(*Resultados);
    PlaceToolWindow(*Resultados, *this, TToolSlot::Lower);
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
    ShareWindowKeys(*Lacos);
    // The model is usually drawn from the left, and the loop drawn over it must show.
    PlaceToolWindow(*Lacos, *this, TToolSlot::Upper);
  }
  Lacos->show();
  Lacos->raise();
  Lacos->activateWindow();
}

} // namespace causim
