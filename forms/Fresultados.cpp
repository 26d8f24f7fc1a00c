// The results window.
#include "forms/Fresultados.h"

#include "editor/DominanceSummary.h"
#include "editor/FeedbackLoops.h"
#include "editor/LoopScores.h"
#include "editor/ModelFileIO.h"
#include "editor/ResultsCsv.h"
#include "editor/ResultsStore.h"
#include "editor/TimeUnits.h"
#include "editor/uEditor.h"
#include "forms/FileDialogs.h"
#include "forms/OpenModelGuard.h"
#include "forms/ResultMessage.h"
#include "forms/ResultsTableModel.h"
#include "image/ModelImage.h"
#include "image/ResultsChart.h"
#include "image/SurfaceImage.h"
#include "platform/OutputFile.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace causim {

namespace {

// Often enough to look live, seldom enough that a fast animation hardly notices; a
// refresh that takes long (a long run of many series) waits that many times its own time,
// so it never takes more than a small share of the animation's.
constexpr int kRefreshMilliseconds = 250;
// A refresh of 40 ms sets the next wait to 20 * 40 = 800 ms; one of 10 ms would give 200 and stays
// at the 250 above.
constexpr int kRefreshCostShare = 20;
// A screen reader hears a new description of the "Dominância" chart at most this often.
constexpr qint64 kDescribeMilliseconds = 1000;

// Draws the chart when told the results changed, into a picture that the paint events
// copy: a window moved over it or uncovered costs no drawing.
class TResultsChartView : public QWidget {
public:
  // Keeps a reference to the store, which must outlive the view. The texts come from a function
  // called at each drawing, so they follow the present time unit and state of the results.
  TResultsChartView(const TResultsStore &store, TChartOf of, std::function<TChartTexts()> texts,
                    QWidget *parent)
      : QWidget(parent), Of(of), store_(store), texts_(std::move(texts)) {
    setMinimumSize(320, 200);
    // Qt then clears no background before a paint event, so the picture has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives it the focus, so that Ctrl+C copies the chart.
    setFocusPolicy(Qt::StrongFocus);
  }

  const TChartOf Of;
  // The run drawn over the others, or none.
  const TRecordedRun *Highlighted = nullptr;

  // Drawn now if shown, else when next shown.
  void Redraw() {
    // Stays set while the view is hidden, and the first paint event after it is shown draws the
    // chart.
    stale_ = true;
    if (isVisible())
      Draw();
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    // A resize leaves the picture with the wrong size, so it is drawn again even if the results
    // are the same.
    if (stale_ || picture_.deviceIndependentSize() != QSizeF(size()))
      Draw();
    QPainter(this).drawImage(0, 0, picture_);
  }

private:
  // The chart paints every pixel, so a picture of the right size is drawn over as it is.
  void Draw() {
    // The picture is kept in device pixels: a view of 400 x 300 at ratio 2 gets one of 800 x 600.
    // Setting the ratio on it lets the chart be painted in the widget's own coordinates.
    const qreal ratio = devicePixelRatioF();
    if (picture_.size() != size() * ratio || picture_.devicePixelRatio() != ratio) {
      picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
      picture_.setDevicePixelRatio(ratio);
    }
    QPainter painter(&picture_);
    PaintResultsChart(painter, QRectF(rect()), store_, texts_(), Highlighted, Of);
    stale_ = false;
  }

  const TResultsStore &store_;
  std::function<TChartTexts()> texts_;
  QImage picture_;
  bool stale_ = true;
};

TResultsChartView *ChartView(QWidget *chart) {
  // The cast is unchecked: pass only iGraficoResultados or iDominancia, which the constructor
  // makes as this type.
  return static_cast<TResultsChartView *>(chart);
}

void RedrawChart(QWidget *chart) {
  ChartView(chart)->Redraw();
}

// These texts are only marked for translation here; tr() translates them at each use, while
// FileTexts() takes the axis title as written.
constexpr const char *kNoScoresYet = QT_TRANSLATE_NOOP(
    "causim::TfResultados", "Anime o modelo com esta janela aberta para ver que laço domina.");
constexpr const char *kRelativeScore =
    QT_TRANSLATE_NOOP("causim::TfResultados", "Pontuação relativa");
constexpr const char *kNoLoops =
    QT_TRANSLATE_NOOP("causim::TfResultados", "O modelo não tem laços de realimentação.");

// The button is made without a parent; it gets the window as its parent when the column joins the
// window's layout.
QPushButton *AddButton(QVBoxLayout *column, const char *name, const QString &caption) {
  auto *button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  column->addWidget(button);
  return button;
}

} // namespace

TfResultados::TfResultados(TEditor &editor, QWidget *parent)
    : QWidget(parent, Qt::Tool), editor_(editor) { // above the main window, never behind it
  setObjectName(QStringLiteral("fResultados"));
  setWindowTitle(tr("Resultados"));
  resize(820, 500);

  // The functions set from here on are defaults that can be replaced. TimeUnit has to be set
  // before the charts, because DominanceInWords() calls it further down in this constructor and
  // calling an empty std::function throws.
  TimeUnit = [] { return QString::fromUtf8(kTimeUnits[0]); };
  clock_.start();
  Now = [this] { return clock_.elapsed(); };
  // Cancelling and a name of blanks both come back empty, which bGuardarClick() takes as "do not
  // keep".
  AskRunName = [this](const QString &proposed) {
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, tr("Guardar execução"), tr("Nome da execução:"), QLineEdit::Normal, proposed, &ok);
    return ok ? name.trimmed() : QString();
  };
  ChooseFileToSave = [this](const QString &title, const QString &filter, const QString &suffix) {
    QFileDialog dialog(this, title, QString(), filter);
    MakeSaveDialog(dialog, suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  ShowError = [this](const QString &text, const QString &detail) {
    ShowMessageBox(this, QMessageBox::Critical, text, detail);
  };

  auto *row = new QHBoxLayout(this);
  Abas = new QTabWidget(this);
  Abas->setObjectName(QStringLiteral("Abas"));
  iGraficoResultados = new TResultsChartView(
      editor_.Results, TChartOf::Values, [this] { return ScreenTexts(TChartOf::Values); }, Abas);
  iGraficoResultados->setObjectName(QStringLiteral("iGraficoResultados"));
  iGraficoResultados->setAccessibleName(tr("Gráfico dos resultados"));
  Abas->addTab(iGraficoResultados, tr("Gráfico"));
  tblValores = new QTableView(Abas);
  tblValores->setObjectName(QStringLiteral("tblValores"));
  Valores = new TResultsTableModel(editor_.Results, tr(kLiveRunName), this);
  tblValores->setModel(Valores);
  tblValores->verticalHeader()->setDefaultSectionSize(20);
  tblValores->verticalHeader()->hide();
  tblValores->setAccessibleName(tr("Tabela de valores"));
  // Tab goes on to the list of runs; the arrows walk the cells.
  tblValores->setTabKeyNavigation(false);
  Abas->addTab(tblValores, tr("Tabela"));
  iDominancia = new TResultsChartView(
      editor_.Results, TChartOf::LoopScores, [this] { return ScreenTexts(TChartOf::LoopScores); },
      Abas);
  iDominancia->setObjectName(QStringLiteral("iDominancia"));
  iDominancia->setAccessibleName(tr("Dominância dos laços"));
  // Kept as well as set, since DescribeDominance() compares the two to know whether there is
  // something new to tell.
  dominanceInWords_ = DominanceInWords();
  iDominancia->setAccessibleDescription(dominanceInWords_);
  Abas->addTab(iDominancia, tr("Dominância"));
  row->addWidget(Abas, 1);

  auto *column = new QVBoxLayout;
  column->addWidget(new QLabel(tr("Execuções:")));
  lstExecucoes = new QListWidget(this);
  lstExecucoes->setObjectName(QStringLiteral("lstExecucoes"));
  lstExecucoes->setFixedWidth(180);
  lstExecucoes->setAccessibleName(tr("Execuções"));
  column->addWidget(lstExecucoes, 1);
  cTodasExecucoes = new QCheckBox(tr("Tabela com todas"), this);
  cTodasExecucoes->setObjectName(QStringLiteral("cTodasExecucoes"));
  cTodasExecucoes->setToolTip(tr("A tabela mostra todas as execuções, uma após a outra"));
  column->addWidget(cTodasExecucoes);
  bGuardar = AddButton(column, "bGuardar", tr("Guardar execução"));
  bExportarCsv = AddButton(column, "bExportarCsv", tr("Exportar CSV..."));
  bExportarPng = AddButton(column, "bExportarPng", tr("Exportar PNG..."));
  bExportarSvg = AddButton(column, "bExportarSvg", tr("Exportar SVG..."));
  lAviso = new QLabel(this);
  lAviso->setObjectName(QStringLiteral("lAviso"));
  lAviso->setWordWrap(true);
  lAviso->setFixedWidth(180);
  column->addWidget(lAviso);
  row->addLayout(column);

  connect(bGuardar, &QPushButton::clicked, this, &TfResultados::bGuardarClick);
  connect(bExportarCsv, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Exportar CSV"), tr("Arquivos CSV (*.csv)"), QStringLiteral("csv"),
                 &TfResultados::ExportCsv);
  });
  connect(bExportarPng, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Exportar PNG"), tr("Imagem PNG (*.png)"), QStringLiteral("png"),
                 &TfResultados::ExportChartPng);
  });
  connect(bExportarSvg, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Exportar SVG"), tr("Imagem SVG (*.svg)"), QStringLiteral("svg"),
                 &TfResultados::ExportChartSvg);
  });
  connect(lstExecucoes, &QListWidget::itemChanged, this, &TfResultados::RunItemChanged);
  connect(lstExecucoes, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row 0 is the live run and row n is Kept()[n - 1], so row 3 shows kept run 2. An empty list
    // gives row -1, which counts as the live run here.
    Valores->ShowRun(row <= 0 ? -1 : row - 1);
    HighlightSelectedRun();
  });
  connect(cTodasExecucoes, &QCheckBox::toggled, Valores, &TResultsTableModel::ShowAllRuns);
  auto *copy = new QAction(this);
  copy->setObjectName(QStringLiteral("Copiar"));
  copy->setShortcut(QKeySequence::Copy);
  // Works wherever the focus is in this window; Copy() then looks at the focus to decide what to
  // copy.
  copy->setShortcutContext(Qt::WindowShortcut);
  connect(copy, &QAction::triggered, this, &TfResultados::Copy);
  addAction(copy);

  // Only made here: showEvent() starts it and hideEvent() stops it, so a hidden window does no
  // refreshing.
  refresh_ = new QTimer(this);
  refresh_->setInterval(kRefreshMilliseconds);
  connect(refresh_, &QTimer::timeout, this, &TfResultados::Refresh);
}

void TfResultados::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Before the timer starts, so that the window opens with the present results instead of waiting
  // for the first timeout, and the timer starts with the interval this refresh has set.
  Refresh();
  refresh_->start();
}

void TfResultados::hideEvent(QHideEvent *event) {
  refresh_->stop();
  QWidget::hideEvent(event);
}

TfResultados::~TfResultados() = default;

void TfResultados::FillRunList() {
  // Tells RunItemChanged() that these changes are not the user's. setFlags() on an item already in
  // the list emits itemChanged while its box is still unchecked; without the flag that would store
  // Shown = false just before the next line reads it.
  filling_ = true;
  const int current = lstExecucoes->currentRow();
  lstExecucoes->clear();
  lstExecucoes->addItem(tr(kLiveRunName));
  for (const TRecordedRun &run : editor_.Results.Kept()) {
    auto *item = new QListWidgetItem(QString::fromStdString(run.Name), lstExecucoes);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(run.Shown ? Qt::Checked : Qt::Unchecked);
  }
  // The selection is kept by its row. With no row chosen before, or one past the new end, it goes
  // to the live run.
  lstExecucoes->setCurrentRow(current >= 0 && current < lstExecucoes->count() ? current : 0);
  filling_ = false;
}

// The selected run stands out while the chart compares it with others.
void TfResultados::HighlightSelectedRun() {
  const TResultsStore &store = editor_.Results;
  // With no kept run there is nothing to compare, and no run is highlighted. Otherwise row 0 gives
  // the live run and row 2 gives Kept()[1]. The charts hold a pointer into the store, so this must
  // run again when the kept runs change, as Refresh() does.
  const int row = lstExecucoes->currentRow();
  const TRecordedRun *run = nullptr;
  if (!store.Kept().empty() && row == 0)
    run = &store.Live();
  else if (row >= 1 && std::size_t(row - 1) < store.Kept().size())
    run = &store.Kept()[std::size_t(row - 1)];
  for (QWidget *chart : {iGraficoResultados, iDominancia}) {
    ChartView(chart)->Highlighted = run;
    RedrawChart(chart);
  }
}

void TfResultados::Copy() {
  // The timer may be a whole interval behind; this brings the table up to the last recorded tick
  // before it is copied.
  Refresh();
  for (QWidget *chart : {iGraficoResultados, iDominancia})
    if (chart->hasFocus()) {
      const TChartOf of = ChartView(chart)->Of;
      // Drawn anew at ChartSize() rather than taken from the picture on the screen.
      QGuiApplication::clipboard()->setImage(
          ResultsChartImage(editor_.Results, ChartSize(), ScreenTexts(of), of));
      return;
    }
  // The cells chosen in the table, or else all of it.
  std::vector<int> rows, columns;
  const QModelIndexList chosen = tblValores->selectionModel()->selectedIndexes();
  // A single selected cell counts as no choice, and the empty lists then stand for the whole
  // table.
  if (chosen.size() > 1) {
    for (const QModelIndex &index : chosen) {
      rows.push_back(index.row());
      columns.push_back(index.column());
    }
    // Each row and column is wanted once and in order: cells (4,1), (2,1) and (2,3) give rows 2, 4
    // and columns 1, 3.
    for (auto *list : {&rows, &columns}) {
      std::sort(list->begin(), list->end());
      list->erase(std::unique(list->begin(), list->end()), list->end());
    }
  }
  QGuiApplication::clipboard()->setText(Valores->TabSeparated(rows, columns));
}

void TfResultados::RunItemChanged(QListWidgetItem *item) {
  const int row = lstExecucoes->row(item);
  auto &kept = editor_.Results.Kept();
  // Row 0, the live run, has no box to check; rows from 1 on are looked up one place lower in
  // Kept().
  if (filling_ || row < 1 || std::size_t(row - 1) >= kept.size())
    return;
  kept[std::size_t(row - 1)].Shown = item->checkState() == Qt::Checked;
  RedrawChart(iGraficoResultados);
  RedrawChart(iDominancia);
  // The set of runs described changes with the one shown, so the words are made again, not just
  // told again.
  DescribeDominance(true);
}

void TfResultados::Refresh() {
  const TResultsStore &store = editor_.Results;
  DescribeDominance(); // what the last refresh found, if it had to wait
  // While the store stands still, a timeout ends here and costs little more than this comparison.
  if (store.Revision() == revision_)
    return;
  QElapsedTimer took;
  took.start();
  revision_ = store.Revision();
  // One row for the live run and one for each kept run. The list is rebuilt only when that count
  // is off, so the user's place in it is left alone while an animation adds ticks.
  if (lstExecucoes->count() != 1 + int(store.Kept().size())) {
    FillRunList();
    HighlightSelectedRun();
  }
  Valores->Refresh();
  // Each thinning doubles the step: after 3 of them the notice says one in 1 << 3 = 8. The limit
  // of 30 keeps the shift within an int.
  const int thinnings = store.Live().Thinnings();
  QString notice = thinnings == 0
                       ? QString()
                       : tr("Execução longa: nos ticks mais antigos guarda-se um a cada %1.")
                             .arg(1 << std::min(thinnings, 30));
  if (store.LoopScores().Capped())
    notice += (notice.isEmpty() ? QString() : QStringLiteral("\n")) +
              QString::fromStdString(CappedLoopsText());
  lAviso->setText(notice);
  RedrawChart(iGraficoResultados);
  RedrawChart(iDominancia);
  DescribeDominance(true);
  // The time measured includes drawing whichever chart is visible. Setting the interval of a
  // running timer also restarts it, so the wait counts from the end of this refresh.
  refresh_->setInterval(
      int(std::max<qint64>(kRefreshMilliseconds, kRefreshCostShare * took.elapsed())));
}

void TfResultados::bGuardarClick() {
  TResultsStore &store = editor_.Results;
  // Checked before asking, so that nobody types a name for a run that has no data.
  if (store.Live().Empty()) {
    ShowError(tr("Não há execução para guardar."),
              tr("Marque \"Desenhar\" em alguma variável e anime o modelo."));
    return;
  }
  // Proposes the next number: with two runs kept, "Execução 3".
  const QString name = AskRunName(tr("Execução %1").arg(store.Kept().size() + 1));
  if (name.isEmpty())
    return;
  store.KeepLive(name.toStdString());
  // Puts the new run in the list at once and sets the charts' highlighted run again, without
  // waiting for the timer.
  Refresh();
}

// Measured on the first chart for both, as the tabs share one area. A chart that has not been laid
// out yet can be smaller than its minimum of 320 x 200; the picture is then 800 x 500.
QSize TfResultados::ChartSize() const {
  const QSize shown = iGraficoResultados->size();
  return shown.width() >= 320 && shown.height() >= 200 ? shown : QSize(800, 500);
}

bool TfResultados::Save(const QString &path, const QByteArray &bytes) {
  // The path is compared with the open model's file first; if that check fails, && stops before
  // anything is written. Either failure is told once, by its own Report().
  return Report(NotTheOpenModel(path, ModelFile()), path) &&
         Report(WriteFileAtomically(LocalPath(path),
                                    std::string_view(bytes.constData(), bytes.size())),
                path);
}

// This window's failures are all of writing a file: its error box tells them.
bool TfResultados::Report(const TResult &written, const QString &path) {
  // ReportResult() passes an icon too, which is dropped because ShowError takes only the two
  // texts.
  const auto show = [this](QMessageBox::Icon, const QString &text, const QString &detail) {
    ShowError(text, detail);
  };
  return ReportResult(show, written, tr("Não foi possível gravar \"%1\".").arg(path));
}

bool TfResultados::ExportCsv(const QString &path) {
  // The live run's name goes in untranslated, unlike the tr(kLiveRunName) of the window.
  const std::string csv = ResultsCsv(editor_.Results, kLiveRunName);
  return Save(path, QByteArray(csv.data(), qsizetype(csv.size())));
}

bool TfResultados::ExportChartPng(const QString &path) {
  const TChartOf of = ShownChart();
  const TResultOf<QByteArray> png =
      PngBytes(ResultsChartImage(editor_.Results, ChartSize(), FileTexts(of), of));
  // The bytes are read only after Report() has accepted the status; a failed encoding shows its
  // error and writes no file.
  return Report(png.Status(), path) && Save(path, *png);
}

bool TfResultados::ExportChartSvg(const QString &path) {
  const TChartOf of = ShownChart();
  return Save(path, ResultsChartSvg(editor_.Results, ChartSize(), FileTexts(of), of));
}

TChartOf TfResultados::ShownChart() const {
  // The table's tab has no chart of its own, so an export from there gives the chart of values.
  return Abas->currentWidget() == iDominancia ? TChartOf::LoopScores : TChartOf::Values;
}

// Files are the same in every language of the interface.
TChartTexts TfResultados::FileTexts(TChartOf of) const {
  TChartTexts texts = FileChartTexts(TimeUnit(), QString::fromUtf8(kLiveRunName));
  if (of == TChartOf::LoopScores)
    texts.ValueAxis = QString::fromUtf8(kRelativeScore);
  return texts;
}

TChartTexts TfResultados::ScreenTexts(TChartOf of) const {
  TChartTexts texts = ScreenChartTexts(
      QString::fromStdString(ShownTimeUnit(TimeUnit().toStdString())), tr(kLiveRunName));
  if (of == TChartOf::LoopScores) {
    texts.ValueAxis = tr(kRelativeScore);
    // Two reasons for an empty chart: scores that exist but have no loops mean the model has none,
    // while a null pointer means no scores have been computed yet.
    const TLoopScores *scores = editor_.Results.LoopScores().Scores();
    texts.Empty = scores && scores->Loops().empty() ? tr(kNoLoops) : tr(kNoScoresYet);
  }
  return texts;
}

QString TfResultados::DominanceInWords() const {
  const QString unit = QString::fromStdString(ShownTimeUnit(TimeUnit().toStdString()));
  QStringList runs;
  // A run without scores is left out. The three-argument arg() fills its places in one pass, so a
  // run named "%2" stays as written. The causim:: is needed because the member DescribeDominance()
  // hides the function of that name.
  const auto add = [&](const TRecordedRun &run, const QString &name) {
    if (run.LoopScores && !run.LoopScores->Empty())
      runs << tr("%1, em %2: %3.")
                  .arg(name, unit,
                       QString::fromStdString(causim::DescribeDominance(*run.LoopScores)));
  };
  // The live run always counts, the kept ones only while checked in the list.
  add(editor_.Results.Live(), tr(kLiveRunName));
  for (const TRecordedRun &run : editor_.Results.Kept())
    if (run.Shown)
      add(run, QString::fromStdString(run.Name));
  // With no run to describe, says the same as the empty chart does.
  if (runs.isEmpty())
    runs << ScreenTexts(TChartOf::LoopScores).Empty;
  return tr("A pontuação relativa de cada laço a cada passo, de -100 % a 100 %") +
         QStringLiteral(". ") + runs.join(u' ');
}

// Every new description is told; a screen reader cannot follow one four times a second.
void TfResultados::DescribeDominance(bool anew) {
  // Without `anew` the words last made are only offered again, which is how Refresh() delivers a
  // description that had to wait.
  if (anew)
    dominanceInWords_ = DominanceInWords();
  if (iDominancia->accessibleDescription() == dominanceInWords_)
    return;
  const qint64 now = Now();
  // Only an animation makes a description wait. One told at 5000 ms holds back a change at 5250;
  // the first refresh from 6000 on tells the newest words, and those in between are dropped. Once
  // the animation is not running, the last words go out at the next call.
  if (editor_.Run.State() == TRunState::Animating && dominanceDescribedAt_ &&
      now - *dominanceDescribedAt_ < kDescribeMilliseconds)
    return;
  iDominancia->setAccessibleDescription(dominanceInWords_);
  dominanceDescribedAt_ = now;
}

void TfResultados::AskAndExport(const QString &title, const QString &filter, const QString &suffix,
                                bool (TfResultados::*exporter)(const QString &)) {
  // Brings the window up to date before the dialog opens. The exporter itself reads the store
  // after a path is chosen; an empty path, as from a cancelled dialog, exports nothing.
  Refresh();
  const QString path = ChooseFileToSave(title, filter, suffix);
  if (!path.isEmpty())
    (this->*exporter)(path);
}

} // namespace causim
