// The main window's file commands (new, open, save, save as, closing with the question
// whether to save first), the command line, and printing the window.
#include "forms/Ieditor.h"

#include "editor/ModelFileIO.h"
#include "editor/ModelPicture.h"
#include "editor/TimeUnits.h"
#include "editor/ZoomGeometry.h"
#include "forms/Fconfirm.h"
#include "forms/GraphView.h"
#include "forms/ModelArea.h"
#include "forms/ResultMessage.h"
#include "image/SurfaceImage.h"
#include "image/VectorPicture.h"
#include "platform/OutputFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>

#include <algorithm>

namespace causim {

namespace {

// The clock interval, ms, of a new model.
constexpr int kNewModelInterval = 100;

} // namespace

QString WithDefaultExtension(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
    return path;
  return path + QStringLiteral(".CSM");
}

bool TfEditor::WriteModelTo(const QString &path) {
  if (!ReportResult(Dialogs.ShowMessage, Editor.SaveFile(LocalPath(path)),
                    tr("Não foi possível gravar o modelo em \"%1\".").arg(path)))
    return false;
  ModelSaved(path);
  return true;
}

bool TfEditor::AskToSave() {
  if (!Editor.Modified)
    return true;
  switch (Dialogs.ConfirmSave()) {
  case TfConfirma::No:
    return true;
  case TfConfirma::Yes:
    break;
  default:
    return false;
  }
  const QString path = WithDefaultExtension(Dialogs.ChooseFileToSave(fileName_));
  if (path.isEmpty() || !WriteModelTo(path))
    return false;
  // The dialog keeps the name it was given; the caption stays as it was.
  fileName_ = path;
  return true;
}

void TfEditor::bNovoClick() {
  if (!AskToSave())
    return;
  fileName_.clear();
  SetCaptionFileName(UnnamedModel());
  Editor.Run.SetClock(0, "0");
  Editor.Run.SetInterval(kNewModelInterval);
  Editor.Run.SetTimeUnit(kTimeUnits[0]);
  Editor.Run.SetMethod(TMethod::Euler);
  Editor.Clear();
  ModelReplaced();
  bReinicializar->setEnabled(false);
  iModelo->update();
}

// Another model's trace beside a clock that starts again would read as this model's.
void TfEditor::ShowBlankGraph() {
  Editor.ResetGraph();
  iGrafico->update();
}

void TfEditor::bAbrirClick() {
  if (!AskToSave())
    return;
  const QString path = Dialogs.ChooseFileToOpen();
  if (!path.isEmpty())
    OpenModelFile(path);
}

void TfEditor::OpenModelFile(const QString &path) {
  // A file that fails leaves the model on screen untouched, with its name, its unsaved
  // changes and its history.
  if (!ReportResult(Dialogs.ShowMessage, Editor.OpenFile(LocalPath(path)),
                    tr("Não foi possível abrir \"%1\".").arg(path)))
    return;
  SetGraphPanelHeight(100);
  bReinicializar->setEnabled(false);
  fileName_ = path;
  SetCaptionFileName(path);
  ModelReplaced();
  RememberFile(path);
  iModelo->update();
}

void TfEditor::bSalvarClick() {
  if (!fileName_.isEmpty()) {
    // A file that became read-only, or a link to something that is not a file, is not
    // replaced; another name is offered instead, as an editor does.
    if (ReportResult(Dialogs.ShowMessage, MayReplace(LocalPath(fileName_)),
                     tr("Não foi possível gravar o modelo em \"%1\".").arg(fileName_))) {
      WriteModelTo(fileName_);
      return;
    }
    if (Dialogs.AskYesNo(tr("Gravar o modelo com outro nome (\"Salvar como\")?")))
      SalvarComo1Click();
    return;
  }
  const QString path = WithDefaultExtension(Dialogs.ChooseFileToSave(QString()));
  if (path.isEmpty() || !WriteModelTo(path))
    return;
  fileName_ = path;
  SetCaptionFileName(path);
}

void TfEditor::SalvarComo1Click() {
  SpeedButton2Click();
  const QString path = WithDefaultExtension(Dialogs.ChooseFileToSave(fileName_));
  if (path.isEmpty() || !WriteModelTo(path))
    return;
  fileName_ = path;
  SetCaptionFileName(path);
}

void TfEditor::Sair1Click() {
  close();
}

void TfEditor::closeEvent(QCloseEvent *event) {
  SpeedButton2Click();
  if (AskToSave()) {
    event->accept();
    SaveWindowPlace();
    Autosave->Remove();
  } else {
    event->ignore();
  }
}

// --- Printing ----------------------------------------------------------------------------

// The printer dialog every time: a page goes where the person chose it to go, never
// silently into the file of the last printout.
void TfEditor::bImprimirClick() {
  if (!Dialogs.ChoosePrinter(*Printer))
    return;
  lNomeImprimir->setText(windowTitle());
  lDataImprimir->setText(
      tr("Data: %1").arg(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)));
  const int width = centralWidget()->width();
  lNomeImprimir->setGeometry(0, 0, width, lNomeImprimir->height());
  lDataImprimir->setGeometry(0, 19, width, lDataImprimir->height());
  pBarraOpcoes->hide();
  lNomeImprimir->show();
  lDataImprimir->show();
  lNomeImprimir->raise();
  lDataImprimir->raise();
  if (Dialogs.AskYesNo(tr("Pronto para imprimir?")))
    PrintModel();
  lNomeImprimir->hide();
  lDataImprimir->hide();
  pBarraOpcoes->show();
}

void TfEditor::Imprimir1Click() {
  SpeedButton2Click();
  bImprimirClick();
}

// The page in pixels of 96 per inch, as the window lays it out: the title and date lines,
// every object of the model from its origin whatever part of it the window shows and at
// whatever zoom, then the graph panel. The model goes to the printer as vectors at its
// resolution; a page larger than the printable area is scaled down to fit it.
void TfEditor::PrintModel() {
  QPainter painter;
  if (!painter.begin(Printer.get())) {
    Dialogs.ShowMessage(QMessageBox::Critical, tr("Não foi possível imprimir."),
                        Printer->outputFileName());
    return;
  }
  const TPrintLayout page = PrintLayout();
  const qreal scale = std::min({Printer->resolution() / 96.0, Printer->width() / page.Size.width(),
                                Printer->height() / page.Size.height()});
  painter.scale(scale, scale);
  painter.setFont(lNomeImprimir->font());
  painter.drawText(page.Title, Qt::AlignHCenter | Qt::AlignTop, lNomeImprimir->text());
  painter.setFont(lDataImprimir->font());
  painter.drawText(page.Date, Qt::AlignHCenter | Qt::AlignTop, lDataImprimir->text());
  if (!page.Model.isEmpty()) {
    painter.save();
    painter.translate(page.Model.topLeft());
    painter.setClipRect(QRectF(QPointF(0, 0), page.Model.size()));
    const QSize size = page.Model.size().toSize();
    PaintSvgPicture(painter, ModelSvg(Editor, size.width(), size.height()), size);
    painter.restore();
  }
  // Stored without loss, the graph's lines stay sharp in a PDF.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawImage(page.Graph, WrapSurface(iGrafico->Picture()));
  painter.end();
}

TfEditor::TPrintLayout TfEditor::PrintLayout() const {
  // Room around the objects, as the window leaves between them and its edges.
  constexpr int kMargin = 10;
  constexpr qreal kBand = 35; // the title's 19 pixels and the date's 16
  const Rect extent = ModelBounds(Editor, kMargin);
  const QSizeF model(std::max(0, extent.Right), std::max(0, extent.Bottom));
  const Surface &graph = iGrafico->Picture();
  const QSizeF graphSize(graph.Width(), graph.Height());
  TPrintLayout page;
  const qreal width = std::max({model.width(), graphSize.width(), 1.0});
  page.Title = QRectF(0, 0, width, 19);
  page.Date = QRectF(0, 19, width, 16);
  page.Model = QRectF(QPointF(0, kBand), model);
  page.Graph = QRectF(QPointF(0, kBand + model.height()), graphSize);
  page.Size = QSizeF(width, kBand + model.height() + graphSize.height());
  return page;
}

} // namespace causim
