// Drawing the results chart.
#include "image/ResultsChart.h"

#include "editor/ResultsStore.h"
#include "platform/Color.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace causim {

namespace {

// A legend name that does not fit its column ends in an ellipsis, as a cut one would be
// read as another name.
QString Fitted(const QPainter &painter, const QString &name, double width) {
  return painter.fontMetrics().elidedText(name, Qt::ElideRight, int(width));
}

// The macro marks the text for translation but leaves it as written, so one constant serves both
// the file texts, used as they are, and the screen texts, looked up at run time.
constexpr const char *kTimeAxis = QT_TRANSLATE_NOOP("ResultsChart", "Tempo (%1)");
constexpr const char *kValueAxis = QT_TRANSLATE_NOOP("ResultsChart", "Valor");

QColor ColorOf(TColor c) {
  return QColor::fromRgb(PixelFromColor(c));
}

// A run as drawn: the run itself (its name, its line) and the record drawn for it, its
// values or its loops' scores.
struct TDrawnRun {
  // Also the run's identity: its address is compared with the live and the highlighted run, and
  // gives the place among the kept ones. These pointers lead into the store, which must not change
  // while they are in use.
  const TRecordedRun *Run;
  const TRecordedRun *Record;
};

// The runs drawn, kept ones first (under the live one).
std::vector<TDrawnRun> DrawnRuns(const TResultsStore &store, TChartOf of) {
  auto record = [of](const TRecordedRun &run) {
    // Null means nothing to draw. Leaving such runs out lets ChartScaleFor read the first and last
    // tick of each record without a check.
    const TRecordedRun *r = of == TChartOf::Values ? &run : run.LoopScores.get();
    return r && !r->Empty() ? r : nullptr;
  };
  std::vector<TDrawnRun> runs;
  for (const TRecordedRun &run : store.Kept())
    if (run.Shown && record(run))
      runs.push_back({&run, record(run)});
  if (record(store.Live()))
    runs.push_back({&store.Live(), record(store.Live())});
  return runs;
}

// Each kept run's own line: a dash pattern of its own (in pen widths) by its place among the
// kept runs; the live run is solid.
QPen RunPen(const TResultsStore &store, const TRecordedRun *run, QColor colour, bool highlighted) {
  const bool live = run == &store.Live();
  QPen pen(colour, (live ? 2 : 1.5) + (highlighted ? 1.5 : 0));
  if (live)
    return pen;
  static const QList<QList<qreal>> kPatterns = {
      {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2},
      {8, 3}, {2, 2}, {8, 2, 2, 2}, {8, 2, 1, 2, 1, 2, 1, 2},
  };
  // Pointer subtraction, so a run that is not live must be an element of Kept() itself, not a copy
  // or its scores record. With eight patterns, the ninth kept run (index 8) gets the first pattern
  // again.
  const std::size_t index = std::size_t(run - store.Kept().data());
  pen.setDashPattern(kPatterns[int(index % std::size_t(kPatterns.size()))]);
  return pen;
}

QString NumberText(double v, double step) {
  // Just enough decimals to tell neighbouring steps apart: step 0.05 gives ceil(1.3) = 2, step 0.5
  // gives 1, and step 20 gives -1, raised to 0.
  const int decimals = std::clamp(int(std::ceil(-std::log10(step))), 0, 6);
  // Adding up steps can leave a tiny remainder where zero is meant; it is printed as plain 0,
  // without a minus sign.
  return QLocale().toString(std::abs(v) < step / 1e6 ? 0.0 : v, 'f', decimals);
}

QString ScaleText(const TChartScale &scale, double v) {
  if (!scale.Percent)
    return NumberText(v, scale.ValueStep);
  // Value and step are both scaled, so the decimals suit the percentage: 0.5 with step 0.5 reads
  // "50 %".
  return NumberText(100 * v, 100 * scale.ValueStep) + QStringLiteral(" %");
}

// One series as a polyline with at most two points per pixel column (its lowest and
// highest value there, in order), so a long run costs no more to draw than the chart is
// wide.
QPolygonF SeriesLine(const TRecordedRun &run, std::size_t series,
                     const std::function<QPointF(double, double)> &at) {
  QPolygonF line;
  // The smallest int stands for "no column yet", so the first flush adds nothing.
  int column = std::numeric_limits<int>::min();
  QPointF low, high;
  auto flush = [&] {
    if (column == std::numeric_limits<int>::min())
      return;
    if (low == high) {
      line << low;
    } else if (low.x() <= high.x()) {
      // The two extremes go in by x, so the line does not double back within the column.
      line << low << high;
    } else {
      line << high << low;
    }
  };
  for (std::size_t row = 0; row < run.Rows(); ++row) {
    const QPointF p = at(double(run.Tick(row)), double(run.Value(row, series)));
    // Floor, not truncation, keeps -0.5 and 0.5 in different columns.
    const int c = int(std::floor(p.x()));
    if (c != column) {
      flush();
      column = c;
      low = high = p;
      continue;
    }
    // Screen y grows downwards: the lowest value has the largest y.
    if (p.y() > low.y())
      low = p;
    if (p.y() < high.y())
      high = p;
  }
  // A column is written out when the next one begins; the last has no next.
  flush();
  return line;
}

} // namespace

TChartTexts FileChartTexts(const QString &timeUnit, const QString &liveName) {
  return {QString::fromUtf8(kTimeAxis).arg(timeUnit), QString::fromUtf8(kValueAxis), liveName,
          QString()};
}

TChartTexts ScreenChartTexts(const QString &timeUnit, const QString &liveName) {
  // The lookup needs the text with its %1 still in place, so the unit is put in after translation.
  return {QCoreApplication::translate("ResultsChart", kTimeAxis).arg(timeUnit),
          QCoreApplication::translate("ResultsChart", kValueAxis), liveName, QString()};
}

double NiceStep(double span, int wanted) {
  // Written as a negation so that NaN is caught as well as zero and negative spans.
  if (!(span > 0) || wanted < 1)
    return 1;
  const double raw = span / wanted;
  // The power of ten at or below the raw step. Span 92 with 8 wanted: raw 11.5, power 10; 10 is
  // too small, so the step is 20. Raw 8.75 has power 1, and as 5 is too small it falls through to
  // 10.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= raw)
      return m * power;
  return 10 * power;
}

TChartScale ChartScaleFor(const TResultsStore &store, TChartOf of) {
  TChartScale scale;
  // The range starts inside out, so any tick sets both ends; if it is still inverted after the
  // loop, no run was drawn.
  double tickMin = std::numeric_limits<double>::max(), tickMax = -tickMin;
  double valueMin = 0, valueMax = 0; // zero is always on the chart
  for (const auto &[owner, run] : DrawnRuns(store, of)) {
    tickMin = std::min(tickMin, double(run->Tick(0)));
    // Takes the first and last rows as the extremes, which relies on rows being in tick order.
    tickMax = std::max(tickMax, double(run->Tick(run->Rows() - 1)));
    for (std::size_t row = 0; row < run->Rows(); ++row)
      for (std::size_t s = 0; s < run->Series().size(); ++s) {
        if (!run->Series()[s].Plotted)
          continue;
        const double v = double(run->Value(row, s));
        valueMin = std::min(valueMin, v);
        valueMax = std::max(valueMax, v);
      }
  }
  if (tickMin > tickMax)
    tickMin = tickMax = 0;
  // A span of at least 1 keeps a run with a single tick from giving an empty axis. Ticks 3 to 95
  // give step 20 and an axis from 0 to 100.
  scale.TickStep = NiceStep(std::max(tickMax - tickMin, 1.0), 8);
  scale.TickMin = std::floor(tickMin / scale.TickStep) * scale.TickStep;
  // At least one step wide, since the painting code divides by TickMax - TickMin; the value axis
  // has the same guard.
  scale.TickMax = std::max(std::ceil(tickMax / scale.TickStep) * scale.TickStep,
                           scale.TickMin + scale.TickStep);
  // Relative scores span -100 % to 100 % whatever they reach.
  if (of == TChartOf::LoopScores) {
    // Replaces the range measured above; a span of 2 gives step 0.5, so the labels go by 50 %.
    valueMin = -1;
    valueMax = 1;
    scale.Percent = true;
  }
  // When all values are zero the axis runs from 0 to 1.
  if (valueMax - valueMin < 1e-9)
    valueMax = valueMin + 1;
  scale.ValueStep = NiceStep(valueMax - valueMin, 6);
  scale.ValueMin = std::floor(valueMin / scale.ValueStep) * scale.ValueStep;
  scale.ValueMax = std::max(std::ceil(valueMax / scale.ValueStep) * scale.ValueStep,
                            scale.ValueMin + scale.ValueStep);
  return scale;
}

void PaintResultsChart(QPainter &painter, const QRectF &area, const TResultsStore &store,
                       const TChartTexts &texts, const TRecordedRun *highlighted, TChartOf of) {
  // Matched by a restore on both ways out, the early return included, so the caller's font, pen
  // and hints survive.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillRect(area, Qt::white);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const auto runs = DrawnRuns(store, of);
  const TChartScale scale = ChartScaleFor(store, of);

  // The legend: each variable (or loop) in its colour, then each run by its line.
  std::vector<std::pair<QString, QColor>> names;
  for (const auto &[owner, run] : runs)
    for (const TSeriesInfo &s : run->Series()) {
      if (!s.Plotted)
        continue;
      const QString name = QString::fromStdString(s.Name);
      // A name found in several runs gets one entry, in the colour of the first run drawn that has
      // it.
      if (std::none_of(names.begin(), names.end(), [&](auto &n) { return n.first == name; }))
        names.emplace_back(name, ColorOf(s.Color));
    }
  double legendWidth = 0;
  for (auto &n : names)
    legendWidth = std::max(legendWidth, metrics.horizontalAdvance(n.first));
  for (const auto &[run, record] : runs)
    legendWidth =
        std::max(legendWidth, metrics.horizontalAdvance(run == &store.Live()
                                                            ? texts.LiveName
                                                            : QString::fromStdString(run->Name)));
  // The 40 is the 12 pixel gap after the plot plus 28 for the line sample and its gap. Beyond a
  // third of the area, names are cut by Fitted.
  legendWidth = names.empty() ? 0 : std::min(legendWidth + 40, area.width() / 3);

  const double line = metrics.height();
  double labelWidth = 0;
  // Half a step of slack, here and in the loops below, keeps rounding in the repeated addition
  // from losing the last mark.
  for (double v = scale.ValueMin; v <= scale.ValueMax + scale.ValueStep / 2; v += scale.ValueStep)
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ScaleText(scale, v)));
  // The left margin holds the turned axis title and the value labels; the bottom one holds two
  // lines, tick labels and time title.
  const QRectF plot(area.left() + labelWidth + 10 + line, area.top() + 8,
                    area.width() - labelWidth - 10 - line - legendWidth - 16,
                    area.height() - 8 - 2 * line - 10);
  if (plot.width() < 10 || plot.height() < 10) {
    painter.restore();
    return;
  }
  // Maps chart units to the painter's, with y turned over so that larger values are higher. On a 0
  // to 100 tick axis 400 wide, tick 25 lands 100 from the left edge.
  auto at = [&](double tick, double value) {
    return QPointF(plot.left() +
                       (tick - scale.TickMin) / (scale.TickMax - scale.TickMin) * plot.width(),
                   plot.bottom() - (value - scale.ValueMin) / (scale.ValueMax - scale.ValueMin) *
                                       plot.height());
  };

  // Grid and scales.
  painter.setPen(QPen(QColor(225, 225, 225), 1));
  for (double v = scale.ValueMin; v <= scale.ValueMax + scale.ValueStep / 2; v += scale.ValueStep)
    painter.drawLine(at(scale.TickMin, v), at(scale.TickMax, v));
  for (double t = scale.TickMin; t <= scale.TickMax + scale.TickStep / 2; t += scale.TickStep)
    painter.drawLine(at(t, scale.ValueMin), at(t, scale.ValueMax));
  painter.setPen(QPen(QColor(192, 192, 192), 1));
  painter.drawLine(at(scale.TickMin, 0), at(scale.TickMax, 0));
  painter.setPen(Qt::black);
  painter.drawRect(plot);
  for (double v = scale.ValueMin; v <= scale.ValueMax + scale.ValueStep / 2; v += scale.ValueStep) {
    const QPointF p = at(scale.TickMin, v);
    painter.drawText(QRectF(plot.left() - labelWidth - 6, p.y() - line / 2, labelWidth, line),
                     Qt::AlignRight | Qt::AlignVCenter, ScaleText(scale, v));
  }
  for (double t = scale.TickMin; t <= scale.TickMax + scale.TickStep / 2; t += scale.TickStep) {
    const QPointF p = at(t, scale.ValueMin);
    painter.drawText(QRectF(p.x() - 50, plot.bottom() + 3, 100, line),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QLocale().toString(qlonglong(std::llround(t))));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + line, plot.width(), line),
                   Qt::AlignHCenter | Qt::AlignTop, texts.TimeAxis);
  painter.save();
  painter.translate(area.left() + 2, plot.center().y());
  // After the turn, x runs up the page and y to the right, so the text box is as wide as the plot
  // is high, centred on its middle.
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter,
                   texts.ValueAxis);
  painter.restore();

  // The series, clipped to the plot.
  painter.save();
  // One pixel of margin, so that lines along the plot's edge keep their full width.
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  // The highlighted run over the others.
  auto drawn = runs;
  // Moves the highlighted run to the end, where it is painted last. The others keep their order,
  // and working on a copy leaves the legend's order alone.
  std::stable_partition(drawn.begin(), drawn.end(),
                        [highlighted](const TDrawnRun &run) { return run.Run != highlighted; });
  for (const auto &[owner, run] : drawn) {
    for (std::size_t s = 0; s < run->Series().size(); ++s) {
      if (!run->Series()[s].Plotted)
        continue;
      // The pen needs the owner, not the record: a loop scores record is not an element of Kept(),
      // so it has no place to take a pattern from.
      painter.setPen(RunPen(store, owner, ColorOf(run->Series()[s].Color), owner == highlighted));
      const QPolygonF points = SeriesLine(*run, s, at);
      // A polyline of one point draws nothing, so a run with a single row would not show.
      if (points.size() == 1)
        painter.drawPoint(points.front());
      else
        painter.drawPolyline(points);
    }
  }
  // Ends the clip; the legend lies outside the plot.
  painter.restore();

  if (runs.empty() && !texts.Empty.isEmpty()) {
    painter.setPen(Qt::darkGray);
    painter.drawText(plot.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     texts.Empty);
  }

  // Legend.
  double y = plot.top();
  const double x = plot.right() + 12;
  for (auto &[name, colour] : names) {
    painter.setPen(QPen(colour, 2));
    painter.drawLine(QPointF(x, y + line / 2), QPointF(x + 22, y + line / 2));
    painter.setPen(colour.darker(130));
    painter.drawText(QRectF(x + 28, y, legendWidth - 28, line), Qt::AlignLeft | Qt::AlignVCenter,
                     Fitted(painter, name, legendWidth - 28));
    y += line;
  }
  y += line / 2;
  for (const auto &[run, record] : runs) {
    const bool live = run == &store.Live();
    painter.setPen(RunPen(store, run, Qt::black, run == highlighted));
    painter.drawLine(QPointF(x, y + line / 2), QPointF(x + 22, y + line / 2));
    painter.setPen(Qt::black);
    // A fresh copy for each run, so bold does not carry over to the next. It is set before Fitted
    // measures the name, as bold text is wider.
    QFont named = font;
    named.setBold(run == highlighted);
    painter.setFont(named);
    painter.drawText(QRectF(x + 28, y, legendWidth - 28, line), Qt::AlignLeft | Qt::AlignVCenter,
                     Fitted(painter, live ? texts.LiveName : QString::fromStdString(run->Name),
                            legendWidth - 28));
    y += line;
  }
  painter.restore();
}

QImage ResultsChartImage(const TResultsStore &store, QSize size, const TChartTexts &texts,
                         TChartOf of) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintResultsChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), store, texts, nullptr, of);
  return image;
}

QByteArray ResultsChartSvg(const TResultsStore &store, QSize size, const TChartTexts &texts,
                           TChartOf of) {
  QByteArray svg;
  QBuffer buffer(&svg);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(QStringLiteral("Resultados"));
  QPainter painter(&generator);
  PaintResultsChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), store, texts, nullptr, of);
  // The SVG is written to the buffer when painting ends, so this must come before `svg` is
  // returned.
  painter.end();
  return svg;
}

} // namespace causim
