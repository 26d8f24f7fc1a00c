// The results and pictures as a user meets them: tooltips over each kind of object, the
// values beside the dialogs' bars, the "Resultados" window following an animation tick by
// tick exactly as the headless run's CSV, kept runs across "Zerar relógio", and the
// exported pictures of the model area (PNG at 2x by pixel repetition, SVG against the
// raster).
#include "WindowDriver.h"

#include "../image/SvgCompare.h"
#include "cli/HeadlessRun.h"
#include "editor/InsightMakerExport.h"
#include "editor/LoopScoreRecorder.h"
#include "editor/ResultsCsv.h"
#include "editor/ResultsStore.h"
#include "forms/Fresultados.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/ResultsTableModel.h"
#include "image/ResultsChart.h"
#include "platform/NumberFormat.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <sstream>

namespace causim::test {

namespace {

const QString kModel = QStringLiteral(CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm");

QString Separated(const char *number) {
  QString text = QString::fromLatin1(number);
  text.replace('.', QChar::fromLatin1(Model().DecimalSeparator));
  return text;
}

// The tooltip the drawing area shows for the pointer resting at p.
QString TooltipAt(QPoint p) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) // it fades out
    return QStringLiteral("(the last tooltip stayed)");
  QHelpEvent help(QEvent::ToolTip, p, Area()->mapToGlobal(p));
  QApplication::sendEvent(Area(), &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QStringList Lines(const std::string &csv) {
  QStringList lines = QString::fromStdString(csv).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.back().isEmpty())
    lines.removeLast();
  return lines;
}

std::string HeadlessCsv(const char *method, int ticks) {
  std::ostringstream out, err;
  const int status = RunHeadless({"--simulate", kModel.toStdString(), "--ticks",
                                  std::to_string(ticks), "--method", method, "--csv", "-"},
                                 out, err);
  if (status != 0)
    qWarning() << QString::fromStdString(err.str());
  return out.str();
}

// The animation started from a zeroed clock with every variable plotted; the timer held so
// only the test ticks.
void AnimateFromZero(int ticks) {
  for (auto &v : Model().Variables)
    v->PlotInGraph = true;
  Animation().bRelogioClick();
  Animation().bPlayClick();
  Find<QTimer>("Relogio")->stop();
  for (int i = 0; i < ticks; ++i)
    Animation().RelogioTimer();
}

QByteArray ReadFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a chart's lines of one colour run, by pixel row, inside its plot: the plot's frame
// is found by its two long dark sides (a line at -100 % or 100 % hides the top or bottom
// side), and the rows are counted between them (the legend, to the right, is left out).
struct TChartRows {
  int Top = -1, Bottom = -1; // the frame's top and bottom rows
  std::vector<int> Coloured; // rows holding the colour inside the plot
};
TChartRows ColouredRows(const QImage &chart, QColor colour) {
  TChartRows rows;
  auto near = [](QColor a, QColor b, int by) {
    return std::abs(a.red() - b.red()) < by && std::abs(a.green() - b.green()) < by &&
           std::abs(a.blue() - b.blue()) < by;
  };
  std::vector<int> sides;
  for (int x = 0; x < chart.width(); ++x) {
    int run = 0;
    for (int y = 0; y < chart.height(); ++y) {
      run = near(chart.pixelColor(x, y), Qt::black, 90) ? run + 1 : 0;
      if (run > chart.height() / 2 && (sides.empty() || sides.back() != x)) {
        sides.push_back(x);
        rows.Bottom = y;
        rows.Top = y - run + 1;
      } else if (run > chart.height() / 2) {
        rows.Bottom = y;
      }
    }
  }
  if (sides.size() < 2)
    return rows;
  for (int y = std::max(rows.Top - 3, 0); y <= std::min(rows.Bottom + 3, chart.height() - 1); ++y)
    for (int x = sides.front() + 3; x < sides.back() - 3; ++x)
      if (near(chart.pixelColor(x, y), colour, 40)) {
        rows.Coloured.push_back(y);
        break;
      }
  return rows;
}

} // namespace

class ResultsWindowTest : public QObject {
  Q_OBJECT

private:
  QList<TShownMessage> messages_;
  QTemporaryDir folder_;

  // The window's CSV of the live run: the headless run's lines behind a run column.
  void ExportedIsHeadlessWithARunColumn(TfResultados *window, const QStringList &headless) {
    const QString path = folder_.filePath(QStringLiteral("resultados.csv"));
    QVERIFY(window->ExportCsv(path));
    const QStringList exported = Lines(ReadFile(path).toStdString());
    QCOMPARE(exported.size(), headless.size());
    QCOMPARE(exported.front(), "run," + headless.front());
    for (int i = 1; i < headless.size(); ++i)
      QCOMPARE(exported[i], QString::fromUtf8(kLiveRunName) + "," + headless[i]);
  }

private slots:
  void init() {
    messages_.clear();
    QVERIFY(StartWindows({}, messages_));
  }
  void cleanup() { EndWindows(); }

  void tooltipsCarryTheNumbersOfEachClass() {
    Place<TVariableClass::Continuous>(60, 60, "Chuva", 0.5);
    Place<TVariableClass::ContinuousAnyValue>(220, 60, "Saldo", -0.5);
    auto &heater = Place<TVariableClass::OnOff>(60, 200, "Aquecedor", 0.5);
    heater.SetThreshold(0.25);
    auto &valve = Place<TVariableClass::OnOffAnyValue>(220, 200, "Valvula", -0.5);
    valve.SetThreshold(0.0);
    Model().Repaint();
    auto &chuva = *Model().Variables[0];
    auto &saldo = *Model().Variables[1];
    Model().LinkSource = &chuva;
    Model().LinkTarget = &saldo;
    Model().LinkKind = TRelationshipKind::Rate;
    Model().CreateRelationship();
    TRelacionamento &rate = *Model().Relationships.back();
    rate.SameDirection = false;
    rate.Strength = 2.0;
    Area()->update();

    // Level 0.5 is Value ln 3 = 1.0986; level -0.5 is -ln 3.
    QCOMPARE(TooltipAt({60, 60}),
             "Chuva\nValor: " + Separated("1.0986") + "\nNível: " + Separated("0.5000"));
    QCOMPARE(TooltipAt({220, 60}),
             "Saldo\nValor: " + Separated("-1.0986") + "\nNível: " + Separated("-0.5000"));
    QCOMPARE(TooltipAt({60, 200}), "Aquecedor\nValor: " + Separated("1.0986") +
                                       "\nNível: " + Separated("0.5000") +
                                       "\nLimiar: " + Separated("0.2500") + "\nLigada: sim");
    QCOMPARE(TooltipAt({220, 200}), "Valvula\nValor: " + Separated("-1.0986") +
                                        "\nNível: " + Separated("-0.5000") +
                                        "\nLimiar: " + Separated("0.0000") + "\nLigada: não");
    // Before any tick the relationship carries nothing; after one evaluation, 2 x ln 3
    // against its direction.
    const QPoint middle((chuva.X + saldo.X) / 2, chuva.Y);
    const QString head = "Relacionamento de taxa\nDe Chuva para Saldo\nDireção: oposta\nEfeito: "
                         "forte (" +
                         Separated("2.0000") + ")\nEfeito agora: ";
    QCOMPARE(TooltipAt(middle), head + "nenhum");
    rate.EvaluateEffect();
    QCOMPARE(TooltipAt(middle), head + Separated("-2.1972"));
    QCOMPARE(TooltipAt({400, 330}), QString()); // over nothing
  }

  void dialogsShowTheValueBesideTheirBars() {
    Find<TfVelocidade>("fVelocidade")->scrVelocidade->setValue(50);
    QCOMPARE(Find<TfVelocidade>("fVelocidade")->lIntervalo->text(), QStringLiteral("500 ms"));
    Find<TfVelocidade>("fVelocidade")->scrVelocidade->setValue(55);
    QCOMPARE(Find<TfVelocidade>("fVelocidade")->lIntervalo->text(), QStringLiteral("451 ms"));
    Find<TfVariavel>("fVariavel")->SelfChangeBar()->setValue(5);
    QCOMPARE(Find<TfVariavel>("fVariavel")->SelfChangeRate()->text(),
             QLocale::system().toString(0.05, 'f', 2));
    Find<TfVariavel>("fVariavel")->SelfChangeBar()->setValue(20);
    QCOMPARE(Find<TfVariavel>("fVariavel")->SelfChangeRate()->text(),
             QLocale::system().toString(0.2, 'f', 2));
  }

  void seriesEqualTheHeadlessCsv_data() {
    QTest::addColumn<QString>("method");
    QTest::newRow("euler") << "euler";
    QTest::newRow("rk4") << "rk4";
  }
  void seriesEqualTheHeadlessCsv() {
    QFETCH(QString, method);
    constexpr int kTicks = 60;
    Document().OpenModelFile(kModel);
    if (method == "euler")
      Animation().MetodoEulerClick();
    else
      Animation().MetodoHangeKutaClick();
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    AnimateFromZero(kTicks);
    Animation().SpeedButton2Click();
    window->Refresh();

    const QStringList headless = Lines(HeadlessCsv(method.toLatin1().constData(), kTicks));
    QCOMPARE(headless.size(), kTicks + 2);
    const QStringList header = headless.front().split(',');

    // The table, tick by tick: each variable's column holds the CSV's value exactly.
    TResultsTableModel *table = window->Valores;
    QCOMPARE(table->rowCount(), kTicks + 1);
    QCOMPARE(table->columnCount(), 4);
    for (int row = 0; row <= kTicks; ++row) {
      const QStringList fields = headless[row + 1].split(',');
      QCOMPARE(table->data(table->index(row, 0), Qt::UserRole).toString(), fields[0]);
      for (int column = 1; column < table->columnCount(); ++column) {
        const QString name = table->headerData(column, Qt::Horizontal).toString();
        const int at = header.indexOf(name + ".value");
        QVERIFY(at > 0);
        QCOMPARE(table->data(table->index(row, column), Qt::UserRole).toString(), fields[at]);
      }
    }
    // The window's CSV: the same lines behind a run column.
    ExportedIsHeadlessWithARunColumn(window, headless);
  }

  void aKeptRunStaysAfterZeroingTheClock() {
    Document().OpenModelFile(kModel);
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    window->AskRunName = [](const QString &proposed) {
      return proposed == QStringLiteral("Execução 1") ? QStringLiteral("Sem chuva") : QString();
    };
    AnimateFromZero(25);
    const std::string before = ResultsCsv(Model().Results, "Sem chuva");
    window->bGuardar->click();
    Animation().bRelogioClick(); // during the animation
    for (int i = 0; i < 10; ++i)
      Animation().RelogioTimer();
    Animation().SpeedButton2Click();
    window->Refresh();

    QCOMPARE(window->lstExecucoes->count(), 2);
    QCOMPARE(window->lstExecucoes->item(1)->text(), QStringLiteral("Sem chuva"));
    QCOMPARE(window->lstExecucoes->item(1)->checkState(), Qt::Checked);
    QCOMPARE(Model().Results.Live().Rows(), 11u);
    QCOMPARE(Model().Results.Live().Tick(0), 0);
    // Its CSV block is the run as it was when kept.
    const QString path = folder_.filePath(QStringLiteral("duas.csv"));
    QVERIFY(window->ExportCsv(path));
    const QStringList exported = Lines(ReadFile(path).toStdString());
    const QStringList kept = Lines(before);
    QCOMPARE(exported.mid(0, kept.size()), kept);
    QCOMPARE(exported.size(), kept.size() + 11);
    QVERIFY(exported.back().startsWith(QString::fromUtf8(kLiveRunName) + ",10,"));

    // Unchecked, it leaves the chart but not the store.
    window->lstExecucoes->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(Model().Results.Kept()[0].Shown, false);
    // A new model forgets it, after asking, though the model is saved.
    Model().Run.SetModified(false);
    QStringList asked;
    bool answer = false;
    Window().Dialogs.ConfirmLoss = [&](const QString &question) {
      asked.append(question);
      return answer;
    };
    Document().bNovoClick();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0], QStringLiteral("As execuções guardadas em \"Resultados\" serão perdidas "
                                      "(\"Exportar CSV...\" as grava num arquivo). Deseja "
                                      "continuar assim mesmo?"));
    QCOMPARE(Model().Results.Kept().size(), std::size_t(1)); // "Não": nothing happened
    QCOMPARE(Model().Variables.size(), std::size_t(3));
    answer = true;
    Document().bNovoClick();
    window->Refresh();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(window->lstExecucoes->count(), 1);
    QVERIFY(Model().Results.Kept().empty());
    QVERIFY(Model().Variables.empty());
    Document().bNovoClick(); // no kept runs: no question
    QCOMPARE(asked.size(), 2);
  }

  // "Abrir", a recent or dropped file and closing the window ask as "Novo" does; "Não"
  // leaves the model and its runs as they were.
  void keptRunsAskBeforeTheModelGoes() {
    Document().OpenModelFile(kModel);
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    window->AskRunName = [](const QString &proposed) { return proposed; };
    AnimateFromZero(5);
    Animation().SpeedButton2Click();
    window->bGuardar->click();
    QCOMPARE(Model().Results.Kept().size(), std::size_t(1));
    Model().Run.SetModified(false);
    int questions = 0, fileDialogs = 0;
    Window().Dialogs.ConfirmLoss = [&](const QString &) { return ++questions, false; };
    Window().Dialogs.ChooseFileToOpen = [&] { return ++fileDialogs, kModel; };
    Document().bAbrirClick();
    Document().OpenRecentFile(kModel);
    QCloseEvent close;
    QApplication::sendEvent(&Window(), &close);
    QCOMPARE(questions, 3);
    QCOMPARE(fileDialogs, 0);
    QVERIFY(!close.isAccepted());
    QCOMPARE(Model().Results.Kept().size(), std::size_t(1));

    Window().Dialogs.ConfirmLoss = [&](const QString &) { return ++questions, true; };
    Document().bAbrirClick();
    QCOMPARE(questions, 4);
    QCOMPARE(fileDialogs, 1);
    QVERIFY(Model().Results.Kept().empty());
    QCOMPARE(Model().Variables.size(), std::size_t(3));
  }

  // Only Chuva is plotted: the chart and the table show it alone, the exported CSV holds
  // every variable's value and level, the headless run's columns behind the run column.
  void csvHoldsEveryVariableNotOnlyThePlotted() {
    constexpr int kTicks = 20;
    Document().OpenModelFile(kModel);
    Animation().MetodoHangeKutaClick();
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    for (auto &v : Model().Variables)
      v->PlotInGraph = v->Name == "Chuva";
    Animation().bRelogioClick();
    Animation().bPlayClick();
    Find<QTimer>("Relogio")->stop();
    for (int i = 0; i < kTicks; ++i)
      Animation().RelogioTimer();
    Animation().SpeedButton2Click();
    window->Refresh();
    QCOMPARE(window->Valores->columnCount(), 2);
    QCOMPARE(window->Valores->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Chuva"));

    const QStringList headless = Lines(HeadlessCsv("rk4", kTicks));
    QCOMPARE(headless.front(), QStringLiteral("tick,Chuva.value,Chuva.level,Represa.value,"
                                              "Represa.level,Rio.value,Rio.level"));
    ExportedIsHeadlessWithARunColumn(window, headless);
  }

  // Two runs compared: each kept run has a line of its own, the run chosen in the list is
  // drawn over the others, the table shows it or every run with a run column, and Ctrl+C
  // copies the table as tab-separated text or, from the chart, the chart as an image.
  void runsComparedInTheChartTheTableAndTheClipboard() {
    Document().OpenModelFile(kModel);
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    int kept = 0;
    window->AskRunName = [&kept](const QString &) {
      return QStringList{QStringLiteral("Primeira"), QStringLiteral("Segunda")}.value(kept++);
    };
    AnimateFromZero(5);
    window->bGuardar->click();
    Animation().bRelogioClick();
    for (int i = 0; i < 4; ++i)
      Animation().RelogioTimer();
    window->bGuardar->click();
    Animation().bRelogioClick();
    for (int i = 0; i < 3; ++i)
      Animation().RelogioTimer();
    Animation().SpeedButton2Click();
    window->Refresh();
    const TResultsStore &store = Model().Results;
    QCOMPARE(store.Kept().size(), std::size_t(2));
    QCOMPARE(window->lstExecucoes->count(), 3);

    // Each kept run's dash pattern differs from the other's, in the legend and the lines.
    const QString svg =
        QString::fromUtf8(ResultsChartSvg(store, QSize(800, 500), FileChartTexts("dias", "Atual")));
    QSet<QString> patterns;
    const QRegularExpression dash(QStringLiteral("stroke-dasharray=\"([^\"]*)\""));
    for (auto it = dash.globalMatch(svg); it.hasNext();)
      patterns << it.next().captured(1);
    QVERIFY2(patterns.size() >= 2, qPrintable(QStringList(patterns.values()).join(" | ")));

    // A run's name wider than the legend's column ends in an ellipsis, not cut off mid-letter.
    const QString longName = QStringLiteral("Execução atual de nome comprido");
    const QString narrow = QString::fromUtf8(
        ResultsChartSvg(store, QSize(360, 300), FileChartTexts("dias", longName)));
    QVERIFY(!narrow.contains(longName));
    QVERIFY(narrow.contains(QStringLiteral("Execução")) && narrow.contains(QChar(0x2026)));
    const QString wide = QString::fromUtf8(
        ResultsChartSvg(store, QSize(1600, 500), FileChartTexts("dias", longName)));
    QVERIFY(wide.contains(longName));

    // Choosing a run draws it over the others.
    auto chart = [window] { return window->iGraficoResultados->grab().toImage(); };
    window->Abas->setCurrentIndex(0);
    window->lstExecucoes->setCurrentRow(0);
    const QImage liveChosen = chart();
    window->lstExecucoes->setCurrentRow(1);
    const QImage firstChosen = chart();
    QVERIFY(liveChosen != firstChosen);
    window->lstExecucoes->setCurrentRow(0);
    QCOMPARE(chart(), liveChosen);

    // The table: the chosen run, then every run one after the other.
    window->lstExecucoes->setCurrentRow(1);
    TResultsTableModel *table = window->Valores;
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 4);
    window->cTodasExecucoes->setChecked(true);
    QCOMPARE(table->rowCount(), 6 + 5 + 4);
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Execução"));
    QCOMPARE(table->data(table->index(0, 0)).toString(), QStringLiteral("Primeira"));
    QCOMPARE(table->data(table->index(6, 0)).toString(), QStringLiteral("Segunda"));
    QCOMPARE(table->data(table->index(11, 0)).toString(), QString::fromUtf8(kLiveRunName));
    QCOMPARE(table->data(table->index(14, 1), Qt::UserRole).toString(), QStringLiteral("3"));

    // Ctrl+C in the table: every row, tab-separated, numbers whole in the user's decimals.
    window->Abas->setCurrentIndex(1);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->tblValores->setFocus();
    window->tblValores->clearSelection();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window->tblValores, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 15);
    QCOMPARE(lines[0].split('\t').mid(0, 2), QStringList({"Execução", "Tempo"}));
    const TRecordedRun &second = store.Kept()[1];
    const int chuva = int(std::find_if(second.Series().begin(), second.Series().end(),
                                       [](const TSeriesInfo &s) { return s.Name == "Chuva"; }) -
                          second.Series().begin());
    QString value = QString::fromStdString(FormatRealC17(second.Value(2, std::size_t(chuva))));
    value.replace('.', QChar::fromLatin1(Model().DecimalSeparator));
    const QStringList row = lines[6 + 2 + 1].split('\t');
    QCOMPARE(row.value(0), QStringLiteral("Segunda"));
    QCOMPARE(row.value(1), QString::number(second.Tick(2)));
    QCOMPARE(row.value(lines[0].split('\t').indexOf(QStringLiteral("Chuva"))), value);

    // From the chart: the chart as an image.
    window->Abas->setCurrentIndex(0);
    window->iGraficoResultados->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window->iGraficoResultados, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), window->ChartSize());
  }

  // Ctrl+A, Ctrl+C in the table: a name a spreadsheet would run as a formula (a variable's
  // in the header, a kept run's in the first column) pastes as text with the apostrophe
  // the CSV gives it, while the numbers, negative ones too, paste as they are.
  void tableCopyPastesNamesAsText() {
    struct Named {
      const char *Name, *Pasted;
    };
    const Named variables[] = {
        {"=HYPERLINK(\"http://a.b\";\"x\")", "'=HYPERLINK(\"http://a.b\";\"x\")"},
        {"+1", "'+1"},
        {"@x", "'@x"},
        {"-y", "'-y"},
        {"Saldo", "Saldo"}};
    int x = 40;
    for (const Named &v : variables) {
      Place<TVariableClass::ContinuousAnyValue>(x, 60, v.Name, -0.5);
      x += 140;
    }
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->AskRunName = [](const QString &) { return QStringLiteral("=1+1"); };
    AnimateFromZero(3);
    window->bGuardar->click();
    Animation().SpeedButton2Click();
    window->Refresh();
    window->cTodasExecucoes->setChecked(true);
    window->Abas->setCurrentIndex(1);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->tblValores->setFocus();
    QTest::keyClick(window->tblValores, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window->tblValores, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines =
        QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > 1, qPrintable(lines.join('|')));
    QStringList header{QStringLiteral("Execução"), QStringLiteral("Tempo")};
    for (const Named &v : variables)
      header << QString::fromUtf8(v.Pasted);
    QCOMPARE(lines[0].split('\t'), header);
    const QStringList row = lines[1].split('\t');
    QCOMPARE(row.value(0), QStringLiteral("'=1+1"));
    const TRecordedRun &kept = Model().Results.Kept().at(0);
    for (std::size_t s = 0; s < kept.Series().size(); ++s) {
      const QString value = QString::fromStdString(FormatRealC17(kept.Value(0, s)))
                                .replace('.', QChar::fromLatin1(Model().DecimalSeparator));
      QVERIFY2(value.startsWith('-'), qPrintable(value));
      QCOMPARE(row.value(2 + int(s)), value);
    }
  }

  // The menu item writes the model as it stands for 100 ticks, after the file dialog; a
  // cancelled dialog writes nothing and a file that cannot be written is told.
  void insightMakerExportWritesTheModelOrSaysWhyNot() {
    Document().OpenModelFile(kModel);
    const QString path = folder_.filePath(QStringLiteral("modelo.InsightMaker"));
    QString answer;
    int asked = 0;
    Window().Dialogs.ChooseInsightMakerFile = [&] {
      ++asked;
      return answer;
    };
    Action("ExportarInsightMaker1")->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(path));

    answer = path;
    Action("ExportarInsightMaker1")->trigger();
    const QByteArray written = ReadFile(path);
    QCOMPARE(written.toStdString(), InsightMakerModel(Model(), 100));
    QVERIFY(written.contains("<Stock id=\"4\" name=\"Represa\""));
    QVERIFY(written.contains("TimeLength=\"100\""));
    QVERIFY(messages_.isEmpty());

    answer = folder_.filePath(QStringLiteral("falta/modelo.InsightMaker"));
    Action("ExportarInsightMaker1")->trigger();
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].Icon, QMessageBox::Critical);
    QVERIFY(messages_[0].Text.contains(answer));
    QVERIFY(!messages_[0].Detail.isEmpty());
  }

  // The "Dominância" chart: every run's loops are scored, the window open or not, each
  // loop's relative score drawn per tick in the loop's colour from -100 % (the plot's
  // bottom) to 100 % (its top), and a kept run keeps its scores, dashed.
  void dominanceChartDrawsEachLoopsShareAndKeptRunsKeepTheirs() {
    Document().OpenModelFile(kModel);
    // Rio decays by itself, its one loop: balancing, all of the whole, -100 % every tick;
    // the run is made before the window is first opened.
    AnimateFromZero(12);
    Animation().SpeedButton2Click();
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->AskRunName = [](const QString &) { return QStringLiteral("Rio secando"); };
    window->Abas->setCurrentWidget(window->iDominancia);
    QCOMPARE(window->Abas->tabText(window->Abas->currentIndex()), QStringLiteral("Dominância"));
    window->Refresh();
    const TResultsStore &store = Model().Results;
    const TRecordedRun *scores = store.Live().LoopScores.get();
    QVERIFY(scores);
    QCOMPARE(scores->Series().size(), std::size_t(1));
    QCOMPARE(scores->Series()[0].Name, std::string("B1"));
    QCOMPARE(scores->Rows(), std::size_t(12));
    for (std::size_t row = 0; row < scores->Rows(); ++row)
      QCOMPARE(double(scores->Value(row, 0)), -1.0);
    const QColor colour = QColor::fromRgb(PixelFromColor(LoopColor(0)));
    TChartRows rows = ColouredRows(window->iDominancia->grab().toImage(), colour);
    QVERIFY(rows.Bottom - rows.Top > 100);
    QVERIFY(!rows.Coloured.empty());
    for (int y : rows.Coloured)
      QVERIFY2(std::abs(y - rows.Bottom) <= 3, qPrintable(QString::number(y)));
    window->bGuardar->click();
    QVERIFY(store.Kept().front().LoopScores);

    // Rio now grows by itself: reinforcing, +100 % while it moves (it reaches its limit at
    // tick 5), at the top; the kept run stays at the bottom, dashed.
    Model().Variables[2]->SelfChangeDecreases = false;
    AnimateFromZero(4);
    Animation().SpeedButton2Click();
    window->Refresh();
    scores = store.Live().LoopScores.get();
    QVERIFY(scores);
    QCOMPARE(scores->Series()[0].Name, std::string("R1"));
    for (std::size_t row = 0; row < scores->Rows(); ++row)
      QCOMPARE(double(scores->Value(row, 0)), 1.0);
    rows = ColouredRows(window->iDominancia->grab().toImage(), colour);
    int top = 0, bottom = 0;
    for (int y : rows.Coloured) {
      QVERIFY2(std::abs(y - rows.Top) <= 3 || std::abs(y - rows.Bottom) <= 3,
               qPrintable(QString::number(y)));
      (std::abs(y - rows.Top) <= 3 ? top : bottom) += 1;
    }
    QVERIFY(top > 0 && bottom > 0);
    const QString svg = QString::fromUtf8(ResultsChartSvg(
        store, QSize(800, 500), FileChartTexts("dias", "Atual"), TChartOf::LoopScores));
    QVERIFY(svg.contains(QStringLiteral("stroke-dasharray")));
    QVERIFY(svg.contains(QStringLiteral("R1")));

    // The PNG export writes the chart shown: this one, then the values'.
    const QString png = folder_.filePath(QStringLiteral("dominancia.png"));
    QVERIFY(window->ExportChartPng(png));
    QVERIFY(!ColouredRows(QImage(png), colour).Coloured.empty());
    window->Abas->setCurrentWidget(window->iGraficoResultados);
    QVERIFY(window->ExportChartPng(png));
    QVERIFY(ColouredRows(QImage(png), colour).Coloured.empty());

    // Closed, the window leaves the scores recorded all the same.
    window->close();
    AnimateFromZero(3);
    Animation().SpeedButton2Click();
    QVERIFY(store.Live().LoopScores);
    QCOMPARE(store.Live().LoopScores->Rows(), std::size_t(3));
  }

  // The "Dominância" chart in words, for those who cannot see it: which loop dominates
  // when, in the live run and in each kept run shown; while animating, a new description
  // at most once a second.
  void dominanceChartIsDescribedInWords() {
    Document().OpenModelFile(kModel);
    Window().Resultados1Click();
    TfResultados *window = ResultsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->AskRunName = [](const QString &) { return QStringLiteral("Rio secando"); };
    qint64 now = 0;
    window->Now = [&now] { return now; };
    const QString chart =
        QStringLiteral("A pontuação relativa de cada laço a cada passo, de -100 % a 100 %. ");
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Anime o modelo com esta janela aberta para ver que laço domina.");

    // Rio decays by itself, B1, every tick; the words follow the ticks a second apart.
    AnimateFromZero(2);
    window->Refresh();
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Execução atual, em dias: B1 de 1 a 2.");
    Animation().RelogioTimer();
    now += 999;
    window->Refresh();
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Execução atual, em dias: B1 de 1 a 2.");
    now += 1;
    window->Refresh(); // nothing new in the store: the words waiting are given
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Execução atual, em dias: B1 de 1 a 3.");
    Animation().RelogioTimer();
    Animation().SpeedButton2Click();
    window->Refresh(); // stopped: at once
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Execução atual, em dias: B1 de 1 a 4.");
    window->bGuardar->click();

    // Rio grows by itself: R1 while it moves; the kept run keeps its B1, until hidden.
    Model().Variables[2]->SelfChangeDecreases = false;
    AnimateFromZero(3);
    Animation().SpeedButton2Click();
    window->Refresh();
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Execução atual, em dias: R1 de 1 a 3. Rio secando, em dias: B1 de 1 a 4.");
    window->lstExecucoes->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(window->iDominancia->accessibleDescription(),
             chart + "Execução atual, em dias: R1 de 1 a 3.");
  }

  void pngAt2xIsThePictureWithEachPixelRepeated() {
    Document().OpenModelFile(kModel);
    Model().Repaint();
    const QString one = folder_.filePath(QStringLiteral("modelo1.png"));
    const QString two = folder_.filePath(QStringLiteral("modelo2.png"));
    QVERIFY(Exports().ExportModelImage(one, 1));
    QVERIFY(Exports().ExportModelImage(two, 2));
    const QImage small(one), large(two);
    const Surface &area = Area()->Picture();
    QCOMPARE(small.size(), QSize(area.Width(), area.Height()));
    QCOMPARE(large.size(), small.size() * 2);
    // At 1x the picture is what the drawing area shows.
    for (int y = 0; y < small.height(); ++y)
      for (int x = 0; x < small.width(); ++x)
        QCOMPARE(small.pixel(x, y) & 0xFFFFFF, PixelFromColor(area.Pixel(x, y)) & 0xFFFFFF);
    for (int y = 0; y < large.height(); ++y)
      for (int x = 0; x < large.width(); ++x)
        QCOMPARE(large.pixel(x, y), small.pixel(x / 2, y / 2));
  }

  // Tolerance: a channel may differ by up to 48 (about a fifth of a pixel's coverage, what
  // smoothing gives a slanted line's neighbour) anywhere; more only on the raster's edges
  // (a pixel with a differently coloured neighbour: slanted lines, ellipses, arrow heads)
  // or within two pixels of a name's text cell, whose glyphs are the SVG renderer's own.
  void svgDiffersFromTheRasterOnlyNearTextAndEdges() {
    Document().OpenModelFile(kModel);
    const QString png = folder_.filePath(QStringLiteral("modelo.png"));
    const QString svg = folder_.filePath(QStringLiteral("modelo.svg"));
    QVERIFY(Exports().ExportModelImage(png, 1));
    QVERIFY(Exports().ExportModelImage(svg, 0));
    const std::string document = ReadFile(svg).toStdString();
    const Surface &area = Area()->Picture();
    Surface raster(area.Width(), area.Height());
    const QImage picture(png);
    for (int y = 0; y < raster.Height(); ++y)
      for (int x = 0; x < raster.Width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        raster.SetPixel(x, y, RGB(qRed(p), qGreen(p), qBlue(p)));
      }
    const QImage rendered = RenderSvg(document, raster.Width(), raster.Height());

    QList<QRect> textCells;
    const QRegularExpression text(QStringLiteral("<text x=\"(\\d+)\" y=\"(\\d+)\"[^>]*>([^<]*)<"));
    for (auto m = text.globalMatch(QString::fromStdString(document)); m.hasNext();) {
      const auto match = m.next();
      const int width = raster.TextWidth(match.captured(3).toStdString());
      textCells << QRect(match.captured(1).toInt(), match.captured(2).toInt() - 10, width,
                         raster.TextHeight())
                       .adjusted(-2, -2, 2, 2);
    }
    QCOMPARE(textCells.size(), 3); // Chuva, Represa, Rio

    int edgeDifferences = 0, textDifferences = 0;
    for (int y = 0; y < raster.Height(); ++y)
      for (int x = 0; x < raster.Width(); ++x) {
        if (ChannelDifference(SvgPixel(rendered, x, y), raster.Pixel(x, y)) <= 48)
          continue;
        if (std::any_of(textCells.begin(), textCells.end(),
                        [&](const QRect &r) { return r.contains(x, y); })) {
          ++textDifferences;
          continue;
        }
        QVERIFY2(NearEdge(raster, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        ++edgeDifferences;
      }
    qInfo("SVG against raster: %d pixels differ at edges, %d in text cells", edgeDifferences,
          textDifferences);
  }
};

} // namespace causim::test

QTEST_MAIN(causim::test::ResultsWindowTest)
#include "ResultsWindowTest.moc"
