// The main window's commands for results and pictures: the "E&xibir" menu (Alt+X; Alt+E
// is "Editar"'s) with the "Resultados" and "Laços" windows, "Exportar imagem..." and
// "Copiar imagem" of the model area, and "Exportar para Insight Maker...".
#include "forms/Ieditor.h"

#include "editor/InsightMakerExport.h"
#include "editor/ModelFileIO.h"
#include "editor/ModelPicture.h"
#include "forms/AnimationController.h"
#include "forms/FileDialogs.h"
#include "forms/Flacos.h"
#include "forms/Fresultados.h"
#include "forms/ModelArea.h"
#include "forms/ResultMessage.h"
#include "forms/ZoomView.h"
#include "image/ModelImage.h"
#include "image/SurfaceImage.h"
#include "platform/OutputFile.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QUndoStack>

#include <algorithm>

namespace causim {

namespace {

// The file types of "Exportar imagem...", and the picture each writes: a PNG enlarged by
// pixel repetition (1, 2 or 4) or the SVG (0).
struct TImageChoice {
  const char *filter;
  int factor;
};
constexpr TImageChoice kImageChoices[] = {
    {QT_TRANSLATE_NOOP("causim::TfEditor", "Imagem PNG (*.png)"), 1},
    {QT_TRANSLATE_NOOP("causim::TfEditor", "Imagem PNG, tamanho 2x (*.png)"), 2},
    {QT_TRANSLATE_NOOP("causim::TfEditor", "Imagem PNG, tamanho 4x (*.png)"), 4},
    {QT_TRANSLATE_NOOP("causim::TfEditor", "Imagem SVG (*.svg)"), 0},
};

} // namespace

void TfEditor::AddPictureItems(QMenu *arquivo) {
  arquivo->addSeparator();
  ExportarImagem1 = arquivo->addAction(tr("E&xportar imagem..."));
  ExportarImagem1->setObjectName(QStringLiteral("ExportarImagem1"));
  connect(ExportarImagem1, &QAction::triggered, this, &TfEditor::ExportarImagem1Click);
  AddAnimationItem(arquivo);
  ExportarInsightMaker1 = arquivo->addAction(tr("Exportar para Insi&ght Maker..."));
  ExportarInsightMaker1->setObjectName(QStringLiteral("ExportarInsightMaker1"));
  connect(ExportarInsightMaker1, &QAction::triggered, this, &TfEditor::ExportarInsightMaker1Click);
  CopiarImagem1 = arquivo->addAction(tr("C&opiar imagem"));
  CopiarImagem1->setObjectName(QStringLiteral("CopiarImagem1"));
  CopiarImagem1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(CopiarImagem1, &QAction::triggered, this, &TfEditor::CopiarImagem1Click);

  Dialogs.ChooseInsightMakerFile = [this] {
    QFileDialog dialog(this, tr("Exportar para Insight Maker"), QString(),
                       tr("Modelos do Insight Maker (*.InsightMaker)"));
    MakeSaveDialog(dialog, QString::fromLatin1(kInsightMakerSuffix));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };

  Dialogs.ChooseImageFile = [this](int &factor) {
    QStringList filters;
    for (const TImageChoice &choice : kImageChoices)
      filters << tr(choice.filter);
    QFileDialog dialog(this, tr("Exportar imagem"), QString(), filters.join(";;"));
    MakeSaveDialog(dialog, QStringLiteral("png"));
    auto factorOf = [filters](const QString &filter) {
      return kImageChoices[std::max<qsizetype>(0, filters.indexOf(filter))].factor;
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, factorOf](const QString &filter) {
              dialog.setDefaultSuffix(factorOf(filter) == 0 ? QStringLiteral("svg")
                                                            : QStringLiteral("png"));
            });
    if (dialog.exec() != QDialog::Accepted)
      return QString();
    factor = factorOf(dialog.selectedNameFilter());
    return dialog.selectedFiles().value(0);
  };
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

bool TfEditor::ExportModelImage(const QString &path, int factor) {
  const QString heading = tr("Não foi possível gravar a imagem em \"%1\".").arg(path);
  std::string bytes;
  if (factor == 0) {
    if (!Editor.Canvas)
      return false;
    bytes = ModelSvg(Editor, Editor.Canvas->Width(), Editor.Canvas->Height());
  } else {
    QByteArray png;
    if (!ReportResult(Dialogs.ShowMessage, PngBytes(ModelImage(Editor, factor), png), heading))
      return false;
    bytes.assign(png.constData(), std::size_t(png.size()));
  }
  return ReportResult(Dialogs.ShowMessage, WriteFileAtomically(LocalPath(path), bytes), heading);
}

void TfEditor::ExportarImagem1Click() {
  int factor = 1;
  const QString path = Dialogs.ChooseImageFile(factor);
  if (!path.isEmpty())
    ExportModelImage(path, factor);
}

bool TfEditor::ExportInsightMaker(const QString &path) {
  return ReportResult(
      Dialogs.ShowMessage,
      WriteFileAtomically(LocalPath(path), InsightMakerModel(Editor, kInsightMakerDefaultTicks)),
      tr("Não foi possível exportar o modelo para \"%1\".").arg(path));
}

void TfEditor::ExportarInsightMaker1Click() {
  const QString path = Dialogs.ChooseInsightMakerFile();
  if (!path.isEmpty())
    ExportInsightMaker(path);
}

void TfEditor::CopiarImagem1Click() {
  const QImage image = ModelImage(Editor, 1);
  if (!image.isNull())
    QGuiApplication::clipboard()->setImage(image);
}

} // namespace causim
