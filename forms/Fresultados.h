// TfResultados: the non-modal "Resultados" window. A chart of every plotted variable
// since the last "Zerar relógio" with the kept runs dashed under it (the run chosen in the
// list drawn over them), a table of a run or of every run tick by tick, the list of runs
// with check boxes, Ctrl+C for the table or the chart, "Guardar execução" and the exports (CSV of
// every run, the chart shown as PNG or SVG). A "Dominância" chart shows the loops' relative
// scores of every run, recorded whether the window is open or not. It only shows and
// exports the editor's results store, following it while it is visible.
#pragma once

#include "image/ResultsChart.h"
#include "platform/Result.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableView;
class QTabWidget;
class QTimer;

namespace causim {

class TEditor;
class TResultsTableModel;

class TfResultados : public QWidget {
  Q_OBJECT
public:
  TfResultados(TEditor &editor, QWidget *parent = nullptr);
  ~TfResultados() override;

  // Questions asked through standard dialogs; tests put in their own answers.
  // The name of a run to keep, proposing one; empty when cancelled.
  std::function<QString(const QString &proposed)> AskRunName;
  // A file to write: the chosen path, or empty when cancelled.
  std::function<QString(const QString &title, const QString &filter, const QString &suffix)>
      ChooseFileToSave;
  std::function<void(const QString &text, const QString &detail)> ShowError;
  // The model's time unit as the model holds it (TRunController::TimeUnit).
  std::function<QString()> TimeUnit;
  // The clock of the calm describing of the "Dominância" chart, in milliseconds; tests put
  // in their own.
  std::function<qint64()> Now;
  // The file of the model open in the main window, which no export replaces (empty: none).
  std::function<QString()> ModelFile = [] { return QString(); };

  // Follows the store now (the window also does so four times a second while visible).
  void Refresh();

  void bGuardarClick();
  bool ExportCsv(const QString &path);
  bool ExportChartPng(const QString &path);
  bool ExportChartSvg(const QString &path);
  // The chart's size for the exports: that of the chart on screen.
  QSize ChartSize() const;
  // Ctrl+C: the chart as an image when it has the focus, else the table (the cells chosen
  // in it, or all of it) as tab-separated text.
  void Copy();

  QTabWidget *Abas;
  QWidget *iGraficoResultados;
  // The loops' relative scores of every run (the loops are scored while the window is open).
  // Its accessible description says which loop dominates when in each run shown.
  QWidget *iDominancia;
  QTableView *tblValores;
  TResultsTableModel *Valores;
  QListWidget *lstExecucoes;
  QCheckBox *cTodasExecucoes;
  QPushButton *bGuardar, *bExportarCsv, *bExportarPng, *bExportarSvg;
  QLabel *lAviso;

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

private:
  void FillRunList();
  void HighlightSelectedRun();
  void RunItemChanged(QListWidgetItem *item);
  bool Save(const QString &path, const QByteArray &bytes);
  bool Report(const TResult &written, const QString &path);
  // The chart on the tab shown, which the exports write.
  TChartOf ShownChart() const;
  TChartTexts FileTexts(TChartOf of) const;
  TChartTexts ScreenTexts(TChartOf of) const;
  void AskAndExport(const QString &title, const QString &filter, const QString &suffix,
                    bool (TfResultados::*exporter)(const QString &));
  // The "Dominância" chart in words, worked out `anew` or as last worked out; given to
  // assistive technology at most once a second while the model is animated, at once
  // otherwise.
  QString DominanceInWords() const;
  void DescribeDominance(bool anew = false);

  TEditor &editor_;
  QTimer *refresh_;
  unsigned long long revision_ = ~0ull;
  bool filling_ = false;
  bool askingForScores_ = false;
  QElapsedTimer clock_;
  QString dominanceInWords_;
  // When the chart's description was last set; none yet.
  std::optional<qint64> dominanceDescribedAt_;
};

// The live run's name in the list, the legend and the CSV (translated on screen only).
inline constexpr const char *kLiveRunName =
    QT_TRANSLATE_NOOP("causim::TfResultados", "Execução atual");

} // namespace causim
