// "Imprimir": the printer chosen, the window showing the title and date lines in the place
// of its tool bar while it asks whether it is ready, and the page: the title, the date,
// every object of the model and the graph panel.
#pragma once

#include "platform/Geometry.h"
#include <QObject>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QLabel;
class QPrinter;
class QWidget;

namespace causim {

class TEditor;
class TGraphView;
struct TWindowDialogs;

class TPrintout : public QObject {
  Q_OBJECT
public:
  // `client` is the window's client area: the title and date lines are made in it, over the
  // tool bar `toolBar`; `window` gives the title.
  TPrintout(TEditor &editor, TWindowDialogs &dialogs, QWidget &window, QWidget &client,
            QWidget &toolBar, TGraphView &graph);
  ~TPrintout() override;

  // The printer dialog every time: a page goes where the person chose it to go, never
  // silently into the file of the last printout.
  void bImprimirClick();

  // Where the parts of the printed page go, in pixels of 96 per inch: the title and date
  // lines, the model from its origin to its farthest object, the graph panel under it.
  struct TPrintLayout {
    QRectF Title, Date, Model, Graph;
    QSizeF Size;
    // The part of the plane the model's place shows (from the corner, or above and left of it
    // where objects lie there).
    Rect ModelPart;
  };
  TPrintLayout PrintLayout() const;

  std::unique_ptr<QPrinter> Printer;
  QLabel *lNomeImprimir, *lDataImprimir;

private:
  // Prints the whole model, with the title, the date and the graph, on one page.
  void PrintModel();

  TEditor &editor_;
  TWindowDialogs &dialogs_;
  QWidget &window_;
  QWidget &client_;
  QWidget &toolBar_;
  TGraphView &graph_;
};

} // namespace causim
