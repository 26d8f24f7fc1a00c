// The main window driven as a user would: tool buttons, clicks and drags on the drawing
// area, the property dialogs, the Delete key, the animation buttons, the clock, the speed
// dialog and the methods; results checked in the model and in the area's pixels.
#include "WindowDriver.h"

#include "editor/EditorMessages.h"
#include "forms/Fconfirm.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/PictureButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace causim;
using namespace causim::test;

namespace {

// Two variables side by side; a TVarContinua at A has its frame on columns 85..114 and
// rows 125..175, its level-0 mark on rows 172..174 (m = 173); a TVarLigaDesliga at B has
// its divider on column 290 and its switch strip on columns 280..289.
const QPoint A(100, 150);
const QPoint B(300, 150);
const QPoint Between(200, 150); // the symbol of a relationship joining them
const QPoint Empty(500, 350);

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  TEditor &Editor() { return fEditor->Editor; }

  // Two continuous variables joined A -> B by a rate relationship.
  void BuildRateChain() {
    Place(fEditor->bVarContinua, A);
    Place(fEditor->bVarContinua, B);
    Join(fEditor->bRelacionamentoTaxa, A, B);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
  }

  void CheckAnimationButtons(bool animating) {
    for (QToolButton *b :
         {fEditor->bNovo, fEditor->bAbrir, fEditor->bSalvar, fEditor->bImprimir, fEditor->bSelecao,
          fEditor->bVarContinua, fEditor->bVarLigaDesliga, fEditor->bRelacionamentoTaxa,
          fEditor->bRelacionamentoProporcao, fEditor->bPlay, fEditor->bZerar}) {
      QVERIFY2(b->isEnabled() == !animating, qPrintable(b->objectName()));
    }
    QCOMPARE(fEditor->bPause->isEnabled(), animating);
    QVERIFY(fEditor->bRelogio->isEnabled());
    QVERIFY(fEditor->cBoxUnidades->isEnabled());
  }

private slots:
  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  void startState_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("bNovo") << "bNovo"
                           << "Novo" << true;
    QTest::newRow("bAbrir") << "bAbrir"
                            << "Abrir" << true;
    QTest::newRow("bSalvar") << "bSalvar"
                             << "Salvar" << true;
    QTest::newRow("bImprimir") << "bImprimir"
                               << "Imprimir" << true;
    QTest::newRow("bSelecao") << "bSelecao"
                              << "Seleção" << true;
    QTest::newRow("bVarContinua") << "bVarContinua"
                                  << "Variável contínua" << true;
    QTest::newRow("bVarLigaDesliga") << "bVarLigaDesliga"
                                     << "Variável liga-desliga" << true;
    QTest::newRow("bRelacionamentoTaxa") << "bRelacionamentoTaxa"
                                         << "Relacionamento de taxa" << true;
    QTest::newRow("bRelacionamentoProporcao") << "bRelacionamentoProporcao"
                                              << "Relacionamento de proporção" << true;
    QTest::newRow("bPlay") << "bPlay"
                           << "Animar" << true;
    QTest::newRow("bPause") << "bPause"
                            << "Parar" << false;
    QTest::newRow("bReinicializar") << "bReinicializar"
                                    << "Valores antes de animar" << false;
    QTest::newRow("bZerar") << "bZerar"
                            << "Zerar valores" << true;
    QTest::newRow("bRelogio") << "bRelogio"
                              << "Zerar relógio" << true;
  }
  void startState() {
    QFETCH(QString, button);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    auto *b = fEditor->findChild<QToolButton *>(button);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), hint);
    QCOMPARE(b->isEnabled(), enabled);
    QCOMPARE(b->size(), QSize(23, 23));
    QCOMPARE(b->isChecked(), button == "bSelecao");

    QCOMPARE(fEditor->windowTitle(), QStringLiteral("Causim - SemNome.CSM"));
    QVERIFY(fEditor->isMaximized());
    QCOMPARE(fEditor->pBarraOpcoes->height(), 31);
    QCOMPARE(fEditor->pGrafico->height(), 100);
    QCOMPARE(fEditor->Splitter1->handleWidth(), 4);
    QCOMPARE(fEditor->Label2->text(), QStringLiteral("TEMPO:"));
    QCOMPARE(fEditor->lTempo->text(), QStringLiteral("0"));
    QCOMPARE(fEditor->cBoxUnidades->currentText(), QStringLiteral("segundos"));
    QCOMPARE(fEditor->cBoxUnidades->count(), 7);
    QCOMPARE(fEditor->cBoxUnidades->itemText(5), QStringLiteral("mêses"));
    QVERIFY(fEditor->MetodoHangeKuta->isChecked());
    QVERIFY(!fEditor->MetodoEuler->isChecked());
    QCOMPARE(fEditor->Editor.Run.MethodNumber(), 2);
    QCOMPARE(fEditor->Editor.Run.Interval(), 1);
    QVERIFY(!fEditor->TimerRunning());
    // The keyboard starts on the model.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fEditor->iModelo));
    // The surfaces cover their widgets.
    QCOMPARE(fEditor->iModelo->Picture().Width(), fEditor->iModelo->width());
    QCOMPARE(fEditor->iGrafico->Picture().Height(), 100);
  }

  void menuCaptions() {
    const QList<QPair<QAction *, QString>> items = {
        {fEditor->Abrir1, "&Novo"},
        {fEditor->Abrir2, "&Abrir"},
        {fEditor->Gravar1, "&Salvar"},
        {fEditor->SalvarComo1, "Salvar &como..."},
        {fEditor->Imprimir1, "&Imprimir..."},
        {fEditor->Sair1, "Sai&r"},
        {fEditor->Velocidade2, "&Velocidade..."},
        {fEditor->MetodoEuler, "Método de &Euler"},
        {fEditor->MetodoHangeKuta, "Método &Runge Kutta"},
        {fEditor->Sobre1, "Sobre"},
        {fEditor->ExportarImagem1, "E&xportar imagem..."},
        {fEditor->CopiarImagem1, "C&opiar imagem"},
        {fEditor->ExportarInsightMaker1, "Exportar para Insi&ght Maker..."},
        {fEditor->Resultados1, "&Resultados"},
        {fEditor->AjustarJanela1, "&Ajustar à janela"}};
    for (const auto &[action, caption] : items)
      QCOMPARE(action->text(), caption);
    QStringList menus;
    for (QAction *menu : fEditor->menuBar()->actions())
      menus << menu->text();
    QCOMPARE(menus, QStringList({"&Arquivo", "&Editar", "&Configurações", "E&xibir", "A&juda"}));
    QCOMPARE(fEditor->CopiarImagem1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // The file items show their keys like the others.
    const QList<QPair<QAction *, QString>> keys = {{fEditor->Abrir1, "Ctrl+N"},
                                                   {fEditor->Abrir2, "Ctrl+O"},
                                                   {fEditor->Gravar1, "Ctrl+S"},
                                                   {fEditor->SalvarComo1, "Ctrl+Shift+S"},
                                                   {fEditor->Sair1, "Ctrl+Q"}};
    for (const auto &[action, key] : keys)
      QCOMPARE(action->shortcut(), QKeySequence(key));

    QCOMPARE(fEditor->AjustarJanela1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
  }

  void placeBothKindsOfVariables() {
    TVariavel *a = Place(fEditor->bVarContinua, A);
    QVERIFY(fEditor->bSelecao->isChecked()); // every placement ends in the selection tool
    TVariavel *b = Place(fEditor->bVarLigaDesliga, B);
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QVERIFY(Is<TVarContinua>(a) && !Is<TVarContinuaQualquerValor>(a));
    QVERIFY(Is<TVarLigaDesliga>(b) && !Is<TVarLigaDesligaQualquerValor>(b));
    QCOMPARE(QPoint(a->X, a->Y), A);
    QCOMPARE(QPoint(b->X, b->Y), B);
    QVERIFY(fEditor->bSelecao->isChecked());
    QVERIFY(Editor().Modified);
    // Frames, the on-off divider and the level marks at level 0, on the area itself.
    QCOMPARE(AreaPixel(85, 150), kBlack);
    QCOMPARE(AreaPixel(114, 150), kBlack);
    QCOMPARE(AreaPixel(84, 150), kWhite);
    QCOMPARE(AreaPixel(290, 150), kBlack);
    QCOMPARE(AreaPixel(100, 173), kBlack);
    QCOMPARE(AreaPixel(100, 150), kWhite);
    QCOMPARE(AreaPixel(305, 173), kBlack);
  }

  void joinWithBothRelationshipTools() {
    Place(fEditor->bVarContinua, A);
    Place(fEditor->bVarContinua, B);
    Join(fEditor->bRelacionamentoTaxa, A, B);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    TRelacionamento *rate = Editor().Relationships[0].get();
    QCOMPARE(static_cast<int>(rate->Kind), 1);
    QCOMPARE(rate->Source, Editor().Variables[0].get());
    QVERIFY(fEditor->bSelecao->isChecked());
    QVERIFY(messages.isEmpty());

    // The same pair again: the message, nothing created, the selection tool back.
    Join(fEditor->bRelacionamentoTaxa, A, B);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Text, QString::fromStdString(DuplicateRelationshipMessage()));
    QCOMPARE(messages[0].Icon, QMessageBox::Information);
    QVERIFY(fEditor->bSelecao->isChecked());

    // A pick on empty space abandons the relationship silently.
    Join(fEditor->bRelacionamentoProporcao, B, Empty);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    QCOMPARE(messages.size(), 1);
    QVERIFY(fEditor->bSelecao->isChecked());
    QCOMPARE(Editor().Mode, TMode::Selecting);

    // The reverse pair is a second relationship, its symbol shifted off the first one.
    Join(fEditor->bRelacionamentoProporcao, B, A);
    QCOMPARE(Editor().Relationships.size(), size_t(2));
    TRelacionamento *proportion = Editor().Relationships[1].get();
    QCOMPARE(static_cast<int>(proportion->Kind), 2);
    QCOMPARE(QPoint(proportion->X, proportion->Y), QPoint(rate->X + 5, rate->Y + 5));
  }

  void dragVariableLevelAndThreshold() {
    TVariavel *a = Place(fEditor->bVarContinua, A);
    auto *b = As<TVarLigaDesliga>(Place(fEditor->bVarLigaDesliga, B));
    QVERIFY(b);
    Editor().Modified = false;

    // The level mark: from row 173 (level 0) up to row 150, half the 46-row scale.
    Drag(QPoint(100, 173), QPoint(100, 150));
    QCOMPARE(double(a->Level), 0.5);
    QCOMPARE(AreaPixel(100, 150), kBlack);
    QCOMPARE(AreaPixel(100, 173), kWhite);
    QVERIFY(Editor().Modified);

    // The threshold: grabbed on the switch strip at its row, dropped 23 rows higher.
    Drag(QPoint(282, 173), QPoint(282, 150));
    QCOMPARE(double(b->Threshold), 0.5);
    QCOMPARE(b->Level, Extended(0));
    QCOMPARE(AreaPixel(283, 150), kBlack); // the threshold mark's outline
    // Switched on above a threshold the level is under: the strip is shaded light grey
    // from the top of the box down to the threshold.
    QCOMPARE(AreaPixel(285, 140), kLightGrey);
    QCOMPARE(AreaPixel(285, 160), kWhite);

    // The body: the variable follows the pointer; the old place is blank.
    Drag(QPoint(100, 135), QPoint(160, 215));
    QCOMPARE(QPoint(a->X, a->Y), QPoint(160, 230));
    QCOMPARE(AreaPixel(85, 140), kWhite);
    QCOMPARE(AreaPixel(145, 230), kBlack);
    QCOMPARE(Editor().Mode, TMode::Selecting);
  }

  void doubleClickOpensBothDialogs() {
    BuildRateChain();
    TRelacionamento *rate = Editor().Relationships[0].get();

    // The variable dialog: new name and class; the relationship moves to the new object.
    bool answered = false;
    WhenModal<QDialog>(
        [](QDialog &d) {
          QCOMPARE(d.objectName(), QStringLiteral("fVariavel"));
          d.findChild<QLineEdit *>("edtNome")->setText(QStringLiteral("Chuva"));
          QTest::mouseClick(d.findChild<QRadioButton *>("bLigaDesliga"), Qt::LeftButton);
          QTest::mouseClick(d.findChild<QPushButton *>("bOk"), Qt::LeftButton);
        },
        &answered);
    DoubleClick(QPoint(100, 135));
    QVERIFY(answered);
    QCOMPARE(Editor().Variables.size(), size_t(2));
    auto *chuva = As<TVarLigaDesliga>(Editor().Variables.back().get());
    QVERIFY(chuva);
    QCOMPARE(chuva->Name, std::string("Chuva"));
    QCOMPARE(QPoint(chuva->X, chuva->Y), A);
    QCOMPARE(rate->Source, static_cast<TVariavel *>(chuva));
    QCOMPARE(chuva->Relationships, std::vector<TRelacionamento *>{rate});
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(chuva));
    QCOMPARE(Editor().Mode, TMode::Selecting); // the double click's second press ended it
    QCOMPARE(AreaPixel(90, 150), kBlack);      // the on-off divider is drawn

    // The relationship dialog: proportion, opposite direction.
    WhenModal<QDialog>(
        [](QDialog &d) {
          QCOMPARE(d.objectName(), QStringLiteral("fRelacionamento"));
          QTest::mouseClick(d.findChild<QRadioButton *>("bTipo2"), Qt::LeftButton);
          QTest::mouseClick(d.findChild<QRadioButton *>("bOposta"), Qt::LeftButton);
          QTest::mouseClick(d.findChild<QPushButton *>("bOk"), Qt::LeftButton);
        },
        &answered);
    DoubleClick(Between);
    QVERIFY(answered);
    QCOMPARE(static_cast<int>(rate->Kind), 2);
    QVERIFY(!rate->SameDirection);
    QCOMPARE(static_cast<int>(rate->Target->IncomingKind), 2);

    // Cancel changes nothing.
    WhenModal<QDialog>(
        [](QDialog &d) {
          d.findChild<QLineEdit *>("edtNome")->setText(QStringLiteral("Outro"));
          QTest::mouseClick(d.findChild<QPushButton *>("bCancelar"), Qt::LeftButton);
        },
        &answered);
    DoubleClick(QPoint(100, 135));
    QVERIFY(answered);
    QCOMPARE(chuva->Name, std::string("Chuva"));
  }

  void deleteKeyReachesTheModelButNotTheUnitBox() {
    BuildRateChain();
    Click(QPoint(100, 135)); // select A
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fEditor->iModelo));
    KeyToFocus(Qt::Key_Delete);
    QCOMPARE(Editor().Variables.size(), size_t(1));
    QVERIFY(Editor().Relationships.empty());
    QCOMPARE(static_cast<int>(Editor().Variables[0]->IncomingKind), 2);
    QCOMPARE(AreaPixel(85, 150), kWhite);

    Click(QPoint(300, 135)); // select B, then edit the unit box's text
    QLineEdit *unitText = fEditor->cBoxUnidades->lineEdit();
    unitText->setFocus();
    QTest::keyClick(unitText, Qt::Key_Home);
    QTest::keyClick(unitText, Qt::Key_Delete);
    QCOMPARE(fEditor->cBoxUnidades->currentText(), QStringLiteral("egundos"));
    QCOMPARE(Editor().Variables.size(), size_t(1));
    QCOMPARE(fEditor->Editor.Run.TimeUnit(), std::string("egundos"));

    // Enter hands the focus back, and Delete deletes again.
    QTest::keyClick(unitText, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(fEditor->iModelo));
    KeyToFocus(Qt::Key_Delete);
    QVERIFY(Editor().Variables.empty());
  }

  void startStopRestoreAndZero() {
    BuildRateChain();
    TVariavel *a = Editor().Variables[0].get();
    TVariavel *b = Editor().Variables[1].get();
    Drag(QPoint(100, 173), QPoint(100, 150)); // A's level to 0.5: Value ln 3

    ClickButton(fEditor->bPlay);
    CheckAnimationButtons(true);
    QVERIFY(fEditor->TimerRunning());
    fEditor->Relogio->stop();                             // the ticks below are counted by hand
    QCOMPARE(Shown(QPoint(300, 173)), QColor(Qt::black)); // B's mark at level 0
    QCOMPARE(Editor().RunState, TRunState::Animating);
    for (int i = 0; i < 5; ++i)
      fEditor->RelogioTimer();
    QCOMPARE(fEditor->Editor.Run.Clock(), 5);
    QCOMPARE(fEditor->lTempo->text(), QStringLiteral("5"));
    // A constant rate ln 3 for 5 ticks of 0.1: B's value is 0.5 ln 3, its level
    // tanh(0.25 ln 3) = 0.26795, its mark at round(173 - 0.26795 * 46) = 161.
    const double expected = 0.5 * std::log(3.0);
    QVERIFY(std::abs(double(b->Value) - expected) < 1e-9);
    QVERIFY(std::abs(double(b->Level) - std::tanh(expected / 2)) < 1e-9);
    QCOMPARE(AreaPixel(300, 161), kBlack);
    QCOMPARE(AreaPixel(300, 173), kWhite);
    // And the window shows it: the tick asked for the repaint of what it drew.
    QCOMPARE(Shown(QPoint(300, 161)), QColor(Qt::black));
    QCOMPARE(Shown(QPoint(300, 173)), QColor(Qt::white));

    ClickButton(fEditor->bPause);
    CheckAnimationButtons(false);
    QVERIFY(fEditor->bReinicializar->isEnabled());
    QVERIFY(!fEditor->TimerRunning());
    QCOMPARE(Editor().RunState, TRunState::Editing);
    fEditor->RelogioTimer(); // ticks after the stop do nothing
    QCOMPARE(fEditor->Editor.Run.Clock(), 5);

    ClickButton(fEditor->bReinicializar);
    QVERIFY(!fEditor->bReinicializar->isEnabled());
    QVERIFY(std::abs(double(b->Level)) < 1e-12);
    QVERIFY(std::abs(double(a->Level) - 0.5) < 1e-12);
    QCOMPARE(AreaPixel(300, 173), kBlack);

    ClickButton(fEditor->bPlay);
    fEditor->RelogioTimer();
    ClickButton(fEditor->bZerar); // disabled while animating
    QCOMPARE(Editor().RunState, TRunState::Animating);
    ClickButton(fEditor->bPause);
    ClickButton(fEditor->bZerar);
    QCOMPARE(a->Level, Extended(0));
    QCOMPARE(b->Level, Extended(0));
    QCOMPARE(AreaPixel(100, 150), kWhite);
    QCOMPARE(AreaPixel(100, 173), kBlack);
  }

  void timerDrivesTheClockAndPressesHoldIt() {
    BuildRateChain();
    ClickButton(fEditor->bPlay);
    QTRY_VERIFY(fEditor->Editor.Run.Clock() >= 3); // the real 1 ms timer

    Press(QPoint(100, 135)); // a press holds the animation until the release
    QCOMPARE(Editor().RunState, TRunState::Held);
    const int held = fEditor->Editor.Run.Clock();
    fEditor->RelogioTimer();
    QCOMPARE(fEditor->Editor.Run.Clock(), held);
    Release(QPoint(100, 135));
    QCOMPARE(Editor().RunState, TRunState::Animating);
    fEditor->RelogioTimer();
    QVERIFY(fEditor->Editor.Run.Clock() > held);
  }

  // The clock counts on past the 32-bit range and stops at the 64-bit limit.
  void clockNeverOverflows_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("after");
    QTest::newRow("past 32 bits") << qint64(2147483647) << qint64(2147483667);
    QTest::newRow("at the limit") << std::numeric_limits<qint64>::max() - 5
                                  << std::numeric_limits<qint64>::max();
  }
  void clockNeverOverflows() {
    QFETCH(qint64, start);
    QFETCH(qint64, after);
    BuildRateChain();
    fEditor->Editor.Run.SetClock(start, std::to_string(start));
    ClickButton(fEditor->bPlay);
    fEditor->Relogio->stop(); // ticks by hand
    for (int i = 0; i < 20; ++i)
      fEditor->RelogioTimer();
    QCOMPARE(fEditor->Editor.Run.Clock(), after);
    QCOMPARE(fEditor->lTempo->text(), QString::number(after));
  }

  void clockResetKeepsTheAnimation() {
    BuildRateChain();
    Editor().Variables[1]->PlotInGraph = true;
    ClickButton(fEditor->bPlay);
    fEditor->Relogio->stop(); // ticks by hand
    QWidget *graph = fEditor->iGrafico;
    QCOMPARE(Shown(QPoint(4, 10), graph), QColor(Qt::white));
    for (int i = 0; i < 4; ++i) {
      fEditor->RelogioTimer();
      QApplication::processEvents(); // each tick shown before the next
    }
    QCOMPARE(Editor().GraphColumn, 4);
    QCOMPARE(Shown(QPoint(4, 10), graph), QColor(Qt::black)); // the cursor, as shown
    QCOMPARE(Shown(QPoint(3, 10), graph), QColor(Qt::white)); // and wiped behind it
    ClickButton(fEditor->bRelogio);
    QCOMPARE(fEditor->Editor.Run.Clock(), 0);
    QCOMPARE(fEditor->lTempo->text(), QStringLiteral("0"));
    QCOMPARE(Editor().GraphColumn, 0);
    QCOMPARE(Editor().RunState, TRunState::Animating);
    // The graph was blanked: the old cursor column is white again, the zero line silver.
    QCOMPARE(fEditor->iGrafico->Picture().Pixel(4, 10), kWhite);
    QCOMPARE(fEditor->iGrafico->Picture().Pixel(4, 50), kSilver);
    QCOMPARE(Shown(QPoint(4, 10), graph), QColor(Qt::white));
    fEditor->RelogioTimer();
    QCOMPARE(fEditor->Editor.Run.Clock(), 1);
    QCOMPARE(fEditor->iGrafico->Picture().Pixel(1, 10), kBlack); // the cursor
    QCOMPARE(Shown(QPoint(1, 10), graph), QColor(Qt::black));
  }

  void newModelDuringAnimation() {
    BuildRateChain();
    ClickButton(fEditor->bPlay);
    fEditor->Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    fEditor->Abrir1->trigger(); // "&Novo" from the menu
    QVERIFY(Editor().Variables.empty());
    CheckAnimationButtons(true); // until "Parar"
    QCOMPARE(fEditor->Editor.Run.Interval(), 100);
    QVERIFY(fEditor->MetodoEuler->isChecked());
    QVERIFY(!fEditor->MetodoHangeKuta->isChecked());
    QCOMPARE(Editor().Run.Method(), TMethod::Euler);
    QVERIFY(!fEditor->bReinicializar->isEnabled());
  }

  void speedDialog() {
    auto answer = [](int expectedPosition, int newPosition, bool ok) {
      WhenModal<TfVelocidade>([=](TfVelocidade &d) {
        QCOMPARE(d.scrVelocidade->value(), expectedPosition);
        d.scrVelocidade->setValue(newPosition);
        QTest::mouseClick(ok ? d.OKBtn : d.CancelBtn, Qt::LeftButton);
      });
    };
    answer(100, 50, true); // the start value, 1 ms
    fEditor->Velocidade2->trigger();
    QCOMPARE(fEditor->Editor.Run.Interval(), 500);
    answer(50, 0, false);
    fEditor->Velocidade2->trigger();
    QCOMPARE(fEditor->Editor.Run.Interval(), 500);

    fEditor->Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    fEditor->Abrir1->trigger(); // a new model's interval, 100 ms
    answer(90, 100, true);
    fEditor->Velocidade2->trigger();
    QCOMPARE(fEditor->Editor.Run.Interval(), 1);

    // The speed dialog stops a running animation.
    BuildRateChain();
    ClickButton(fEditor->bPlay);
    answer(100, 100, true);
    fEditor->Velocidade2->trigger();
    QCOMPARE(Editor().RunState, TRunState::Editing);
  }

  void intervalZeroNeverFires() {
    fEditor->Editor.Run.SetInterval(0);
    BuildRateChain();
    ClickButton(fEditor->bPlay);
    QCOMPARE(Editor().RunState, TRunState::Animating);
    QVERIFY(!fEditor->TimerRunning());
    fEditor->Editor.Run.SetInterval(20);
    QVERIFY(fEditor->TimerRunning());
  }

  // Intervals under 10 ms are served at 10 ms; the interval set is the one kept and saved.
  void shortIntervalsAreServedAtTenMilliseconds_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("served");
    QTest::newRow("1 ms, the start value") << 1 << 10;
    QTest::newRow("9 ms") << 9 << 10;
    QTest::newRow("10 ms") << 10 << 10;
    QTest::newRow("11 ms") << 11 << 11;
    QTest::newRow("500 ms") << 500 << 500;
  }
  void shortIntervalsAreServedAtTenMilliseconds() {
    QFETCH(int, interval);
    QFETCH(int, served);
    BuildRateChain();
    if (interval != 1)
      fEditor->Editor.Run.SetInterval(interval);
    QCOMPARE(fEditor->Editor.Run.Interval(), interval);
    ClickButton(fEditor->bPlay);
    QVERIFY(fEditor->TimerRunning());
    QCOMPARE(fEditor->Relogio->interval(), served);
    QCOMPARE(fEditor->Editor.Run.Interval(), interval);
    ClickButton(fEditor->bPause);

    std::vector<std::string> lines;
    Editor().WriteModel(lines);
    const auto environment =
        std::find(lines.begin(), lines.end(), "AMBIENTE------------------------------------------");
    QVERIFY(lines.end() - environment > 4);
    QCOMPARE(environment[4], std::to_string(interval)); // method, clock, unit, interval
  }

  // A new model starts with a blank graph, not the previous model's trace.
  void newModelStartsWithABlankGraph() {
    BuildRateChain();
    Editor().Variables[1]->PlotInGraph = true;
    Editor().Variables[0]->SetValue(2);
    ClickButton(fEditor->bPlay);
    fEditor->Relogio->stop(); // ticks by hand
    for (int i = 0; i < 30; ++i)
      fEditor->RelogioTimer();
    ClickButton(fEditor->bPause);
    const Surface &graph = fEditor->iGrafico->Picture();
    auto traced = [&] {
      int marks = 0;
      for (int x = 0; x < 30; ++x)
        for (int y = 0; y < graph.Height(); ++y)
          marks += graph.Pixel(x, y) != kWhite && graph.Pixel(x, y) != kSilver;
      return marks;
    };
    QVERIFY(traced() > 30);
    fEditor->Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    ClickButton(fEditor->bNovo);
    QCOMPARE(fEditor->Editor.Run.Clock(), 0);
    QCOMPARE(Editor().GraphColumn, 0);
    QCOMPARE(traced(), 0);
  }

  // Every unit shows whole in the time-unit box: the ink of the text the box shows spans
  // as many columns as the same text drawn alone in the box's font.
  void everyTimeUnitIsDrawnWhole() {
    QComboBox *box = fEditor->cBoxUnidades;
    QLineEdit *edit = box->lineEdit();
    auto inkColumns = [](const QImage &image) {
      int first = -1, last = -1;
      for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
          if (qGray(image.pixel(x, y)) < 140) {
            if (first < 0)
              first = x;
            last = x;
            break;
          }
      return std::make_pair(first, last);
    };
    for (int i = 0; i < box->count(); ++i) {
      const QString unit = box->itemText(i);
      fEditor->Editor.Run.SetTimeUnit(unit.toStdString());
      QApplication::processEvents();
      const QImage shown = edit->grab().toImage();

      QImage alone(200, 40, QImage::Format_RGB32);
      alone.fill(Qt::white);
      QPainter painter(&alone);
      painter.setFont(edit->font());
      painter.setPen(Qt::black);
      painter.drawText(QPoint(20, 30), unit);
      painter.end();

      const auto [first, last] = inkColumns(shown);
      const auto [aloneFirst, aloneLast] = inkColumns(alone);
      QVERIFY2(first > 0, qPrintable(unit)); // not cut at the left edge
      QVERIFY2(last < shown.width() - 1, qPrintable(unit));
      QVERIFY2(qAbs((last - first) - (aloneLast - aloneFirst)) <= 1,
               qPrintable(QStringLiteral("%1: %2 columns shown, %3 drawn alone")
                              .arg(unit)
                              .arg(last - first + 1)
                              .arg(aloneLast - aloneFirst + 1)));
    }
  }

  void methods() {
    fEditor->MetodoEuler->trigger();
    QCOMPARE(Editor().Run.Method(), TMethod::Euler);
    QCOMPARE(fEditor->Editor.Run.MethodNumber(), 1);
    QVERIFY(fEditor->MetodoEuler->isChecked());
    QVERIFY(!fEditor->MetodoHangeKuta->isChecked());
    fEditor->MetodoHangeKuta->trigger();
    fEditor->MetodoHangeKuta->trigger(); // a second choice of the same method keeps it
    QCOMPARE(Editor().Run.Method(), TMethod::RungeKutta);
    QCOMPARE(fEditor->Editor.Run.MethodNumber(), 2);
    QVERIFY(!fEditor->MetodoEuler->isChecked());
    QVERIFY(fEditor->MetodoHangeKuta->isChecked());
  }

  // The surface follows the area's size and the model is drawn again after a resize.
  void resizeKeepsTheDrawing() {
    Place(fEditor->bVarContinua, A);
    fEditor->showNormal();
    fEditor->resize(640, 480);
    QTRY_COMPARE(fEditor->iModelo->Picture().Width(), fEditor->iModelo->width());
    QCOMPARE(fEditor->iModelo->Picture().Height(), fEditor->iModelo->height());
    QCOMPARE(AreaPixel(85, 150), kBlack);
    QCOMPARE(fEditor->iGrafico->Picture().Width(), fEditor->iGrafico->width());
    QCOMPARE(fEditor->pGrafico->height(), 100); // the drawing area takes the change
  }

  // Each surface pixel is shown as a k x k block of device pixels, k = floor(device pixel
  // ratio), and the pointer lands on the surface pixel under it (ctest runs this also at a
  // scale factor of 2).
  void surfaceShownAtIntegerScale() {
    const QPoint at(100, 80); // fits the small logical screen of a scaled run
    TVariavel *v = Place(fEditor->bVarContinua, at);
    QVERIFY(v);
    QCOMPARE(QPoint(v->X, v->Y), at);
    const QImage shown = fEditor->iModelo->grab().toImage();
    const int k = fEditor->iModelo->Factor();
    QCOMPARE(k, std::max(1, int(std::floor(shown.devicePixelRatio()))));
    QCOMPARE(fEditor->iModelo->Picture().Width(), fEditor->iModelo->width());
    for (int dx = 0; dx < k; ++dx)
      for (int dy = 0; dy < k; ++dy) {
        QCOMPARE(shown.pixelColor(85 * k + dx, 80 * k + dy), QColor(Qt::black)); // frame
        QCOMPARE(shown.pixelColor(84 * k + dx, 80 * k + dy), QColor(Qt::white));
      }
  }

  void aboutBox() {
    bool answered = false;
    WhenModal<QDialog>(
        [](QDialog &d) {
          QCOMPARE(d.objectName(), QStringLiteral("frmSobre"));
          d.accept();
        },
        &answered);
    fEditor->Sobre1->trigger();
    QVERIFY(answered);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
