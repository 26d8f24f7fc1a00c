// The chart of the results window: every series of the live run and of the kept runs that
// are shown, against the clock, over the whole span recorded. Kept runs are dashed and
// drawn under the live one; a legend names each variable in its colour and each run by its
// line; the same chart shows the runs' loop scores instead (the "Dominância" chart). Each kept
// run has a dash pattern of its own; a highlighted run is drawn wider, over
// the others, and named in bold. Only the plotted series are drawn. Plain QPainter, so the same
// drawing goes to the window, a PNG and an SVG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace causim {

class TRecordedRun;
class TResultsStore;

struct TChartTexts {
  QString TimeAxis;  // "Tempo (segundos)"
  QString ValueAxis; // "Valor"
  QString LiveName;  // the live run's name in the legend
  QString Empty;     // said in the middle when there is nothing to draw
};

// What the chart draws of each run: its variables' values, or its loops' relative scores
// (one line per loop, named as the loop, from -100 % to 100 %).
enum class TChartOf { Values, LoopScores };

// The texts of a chart written to a file: the same in every language of the interface, with
// the time unit as the model holds it and the live run's name as given.
TChartTexts FileChartTexts(const QString &timeUnit, const QString &liveName);
// The texts of a chart on screen: the axes in the interface's language, with the time unit
// and the live run's name as shown.
TChartTexts ScreenChartTexts(const QString &timeUnit, const QString &liveName);

// Value and tick ranges of what is drawn, rounded out to whole steps of the axes.
struct TChartScale {
  double TickMin = 0, TickMax = 1, TickStep = 1;
  double ValueMin = -1, ValueMax = 1, ValueStep = 0.5;
  bool Percent = false; // values labelled as percentages
};

TChartScale ChartScaleFor(const TResultsStore &store, TChartOf of = TChartOf::Values);

void PaintResultsChart(QPainter &painter, const QRectF &area, const TResultsStore &store,
                       const TChartTexts &texts, const TRecordedRun *highlighted = nullptr,
                       TChartOf of = TChartOf::Values);

QImage ResultsChartImage(const TResultsStore &store, QSize size, const TChartTexts &texts,
                         TChartOf of = TChartOf::Values);
QByteArray ResultsChartSvg(const TResultsStore &store, QSize size, const TChartTexts &texts,
                           TChartOf of = TChartOf::Values);

// An axis step of 1, 2 or 5 times a power of ten giving about `wanted` steps over `span`.
double NiceStep(double span, int wanted);

} // namespace causim
