#include "forms/Printout.h"

#include "editor/ModelPicture.h"
#include "editor/ZoomGeometry.h"
#include "forms/DialogLayout.h"
#include "forms/GraphView.h"
#include "forms/WindowCaption.h"
#include "forms/WindowDialogs.h"
#include "image/PainterRecorder.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <functional>

namespace causim {

namespace {

// Draws on the painter, within `place`, what `draw` draws on a surface holding `box` of the
// plane (the place's size): as vectors and text, with no pixels kept at any size.
void DrawAsVectors(QPainter &painter, const QRectF &place, const Rect &box,
                   const std::function<void(Surface &)> &draw) {
  painter.save();
  painter.translate(place.topLeft() - QPointF(box.Left, box.Top));
  painter.setClipRect(QRectF(box.Left, box.Top, box.Width(), box.Height()));
  {
    Surface surface = Surface::WithoutPixels(box.Width(), box.Height());
    surface.SetOrigin(box.Left, box.Top);
    TPainterRecorder vectors(painter, box);
    surface.SetRecorder(&vectors);
    draw(surface);
  }
  painter.restore();
}

} // namespace

TPrintout::TPrintout(TEditor &editor, TWindowDialogs &dialogs, QWidget &window, QWidget &client,
                     QWidget &toolBar, TGraphView &graph)
    : QObject(&window), Printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      editor_(editor), dialogs_(dialogs), window_(window), client_(client), toolBar_(toolBar),
      graph_(graph) {
  setObjectName(QStringLiteral("Impressao"));
  // The title and date lines, under the tool bar; shown only while the bar is hidden for
  // printing.
  lNomeImprimir = new QLabel(&client);
  lNomeImprimir->setObjectName(QStringLiteral("lNomeImprimir"));
  lNomeImprimir->setFont(ArialFont(16, true));
  lNomeImprimir->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lNomeImprimir->setGeometry(0, 0, 0, 19);
  lNomeImprimir->hide();
  lDataImprimir = new QLabel(&client);
  lDataImprimir->setObjectName(QStringLiteral("lDataImprimir"));
  lDataImprimir->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lDataImprimir->setGeometry(0, 19, 0, 16);
  lDataImprimir->hide();
}

TPrintout::~TPrintout() = default;

void TPrintout::bImprimirClick() {
  if (!dialogs_.ChoosePrinter(*Printer))
    return;
  lNomeImprimir->setText(UnmarkedCaption(window_.windowTitle()));
  lDataImprimir->setText(
      tr("Data: %1").arg(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)));
  const int width = client_.width();
  lNomeImprimir->setGeometry(0, 0, width, lNomeImprimir->height());
  lDataImprimir->setGeometry(0, 19, width, lDataImprimir->height());
  toolBar_.hide();
  lNomeImprimir->show();
  lDataImprimir->show();
  lNomeImprimir->raise();
  lDataImprimir->raise();
  if (dialogs_.AskYesNo(tr("Pronto para imprimir?")))
    PrintModel();
  lNomeImprimir->hide();
  lDataImprimir->hide();
  toolBar_.show();
}

// The page in pixels of 96 per inch, as the window lays it out: the title and date lines,
// every object of the model from its origin whatever part of it the window shows and at
// whatever zoom, then the graph panel. The model and the graph go to the printer as vectors
// at its resolution, their names as text; a page larger than the printable area is scaled
// down to fit it.
void TPrintout::PrintModel() {
  QPainter painter;
  if (!painter.begin(Printer.get())) {
    dialogs_.ShowMessage(QMessageBox::Critical, tr("Não foi possível imprimir."),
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
  if (!page.Model.isEmpty())
    DrawAsVectors(painter, page.Model, page.ModelPart,
                  [this](Surface &model) { DrawModelOn(editor_, model); });
  const QSize graph = page.Graph.size().toSize();
  DrawAsVectors(painter, page.Graph, Rect{0, 0, graph.width(), graph.height()},
                [this](Surface &graph) { graph_.Drawing().Replay(graph); });
  painter.end();
}

TPrintout::TPrintLayout TPrintout::PrintLayout() const {
  // Room around the objects, as the window leaves between them and its edges.
  constexpr int kMargin = 10;
  constexpr qreal kBand = 35; // the title's 19 pixels and the date's 16
  const Rect extent = ModelBounds(editor_, kMargin);
  // From the plane's corner, and further up or left where an object lies there.
  const Rect part{std::min(0, extent.Left), std::min(0, extent.Top), std::max(0, extent.Right),
                  std::max(0, extent.Bottom)};
  const QSizeF model(part.Width(), part.Height());
  const Surface &graph = graph_.Picture();
  const QSizeF graphSize(graph.Width(), graph.Height());
  TPrintLayout page;
  const qreal width = std::max({model.width(), graphSize.width(), 1.0});
  page.Title = QRectF(0, 0, width, 19);
  page.Date = QRectF(0, 19, width, 16);
  page.Model = QRectF(QPointF(0, kBand), model);
  page.ModelPart = part;
  page.Graph = QRectF(QPointF(0, kBand + model.height()), graphSize);
  page.Size = QSizeF(width, kBand + model.height() + graphSize.height());
  return page;
}

} // namespace causim
