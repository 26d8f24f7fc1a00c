// The main window driven as a user would: tool buttons, clicks and drags on the drawing
// area, the property dialogs, the Delete key, the animation buttons, the clock, the speed
// dialog and the methods; results checked in the model and in the area's pixels.
#include "WindowDriver.h"

#include "editor/EditorMessages.h"
#include "forms/Fconfirm.h"
#include "forms/Fveloc.h"
#include "forms/GatedKeyItem.h"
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

// Two variables side by side; a continuous variable at A has its frame on columns 85..114
// and rows 125..175, its level-0 mark on rows 172..174 (m = 173); an on-off one at B has
// its divider on column 290 and its switch strip on columns 280..289.
const QPoint A(100, 150);
const QPoint B(300, 150);
const QPoint Between(200, 150); // the symbol of a relationship joining them
const QPoint Empty(500, 350);

} // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  TEditor &Editor() { return Model(); }

  // Two continuous variables joined A -> B by a rate relationship.
  void BuildRateChain() {
    Place(Button("bVarContinua"), A);
    Place(Button("bVarContinua"), B);
    Join(Button("bRelacionamentoTaxa"), A, B);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
  }

  void CheckAnimationButtons(bool animating) {
    for (QToolButton *b : {Button("bNovo"), Button("bAbrir"), Button("bSalvar"),
                           Button("bImprimir"), Button("bSelecao"), Button("bVarContinua"),
                           Button("bVarLigaDesliga"), Button("bRelacionamentoTaxa"),
                           Button("bRelacionamentoProporcao"), Button("bPlay"), Button("bZerar")}) {
      QVERIFY2(b->isEnabled() == !animating, qPrintable(b->objectName()));
    }
    QCOMPARE(Button("bPause")->isEnabled(), animating);
    QVERIFY(Button("bRelogio")->isEnabled());
    QVERIFY(UnitBox()->isEnabled());
  }

private slots:
  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  void startState_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key"); // named in the hint
    QTest::addColumn<bool>("enabled");
    QTest::newRow("bNovo") << "bNovo"
                           << "Novo"
                           << "Ctrl+N" << true;
    QTest::newRow("bAbrir") << "bAbrir"
                            << "Abrir"
                            << "Ctrl+O" << true;
    QTest::newRow("bSalvar") << "bSalvar"
                             << "Salvar"
                             << "Ctrl+S" << true;
    QTest::newRow("bImprimir") << "bImprimir"
                               << "Imprimir"
                               << "Ctrl+P" << true;
    QTest::newRow("bSelecao") << "bSelecao"
                              << "Seleção"
                              << "" << true;
    QTest::newRow("bVarContinua") << "bVarContinua"
                                  << "Variável contínua"
                                  << "" << true;
    QTest::newRow("bVarLigaDesliga") << "bVarLigaDesliga"
                                     << "Variável liga-desliga"
                                     << "" << true;
    QTest::newRow("bRelacionamentoTaxa") << "bRelacionamentoTaxa"
                                         << "Relacionamento de taxa"
                                         << "" << true;
    QTest::newRow("bRelacionamentoProporcao") << "bRelacionamentoProporcao"
                                              << "Relacionamento de proporção"
                                              << "" << true;
    QTest::newRow("bPlay") << "bPlay"
                           << "Animar"
                           << "F5" << true;
    QTest::newRow("bPause") << "bPause"
                            << "Parar"
                            << "F5" << false;
    QTest::newRow("bReinicializar") << "bReinicializar"
                                    << "Valores antes de animar"
                                    << "" << false;
    QTest::newRow("bZerar") << "bZerar"
                            << "Zerar valores"
                            << "" << true;
    QTest::newRow("bRelogio") << "bRelogio"
                              << "Zerar relógio"
                              << "" << true;
  }
  void startState() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QFETCH(bool, enabled);
    auto *b = Window().findChild<QToolButton *>(button);
    QVERIFY(b);
    // The hint: "Animar (F5)", then a line on how to use it, which a screen reader hears
    // after the caption.
    const QStringList hint = b->toolTip().split(QLatin1Char('\n'));
    QCOMPARE(hint.size(), 2);
    QCOMPARE(hint[0], key.isEmpty() ? caption : caption + " (" + key + ")");
    QVERIFY(hint[1].size() > 10);
    QCOMPARE(b->accessibleName(), caption);
    QCOMPARE(b->accessibleDescription(), hint[1]);
    // The key the hint names is one the window has.
    if (!key.isEmpty()) {
      const QList<QAction *> actions = Window().findChildren<QAction *>();
      QVERIFY(std::any_of(actions.begin(), actions.end(), [&key](const QAction *a) {
        return a->shortcuts().contains(QKeySequence(key));
      }));
    }
    QCOMPARE(b->isEnabled(), enabled);
    QCOMPARE(b->size(), QSize(23, 23));
    QCOMPARE(b->isChecked(), button == "bSelecao");

    QCOMPARE(ShownTitle(), QStringLiteral("Causim - SemNome.CSM"));
    QVERIFY(Window().isMaximized());
    QCOMPARE(Find<QWidget>("pBarraOpcoes")->height(), 31);
    QCOMPARE(Find<QWidget>("pGrafico")->height(), 100);
    QCOMPARE(Find<QSplitter>("Splitter1")->handleWidth(), 4);
    QCOMPARE(Find<QLabel>("Label2")->text(), QStringLiteral("TEMPO:"));
    QCOMPARE(Find<QLabel>("lTempo")->text(), QStringLiteral("0"));
    QCOMPARE(UnitBox()->currentText(), QStringLiteral("segundos"));
    QCOMPARE(UnitBox()->count(), 7);
    QCOMPARE(UnitBox()->itemText(5), QStringLiteral("mêses"));
    QVERIFY(Action("MetodoHangeKuta")->isChecked());
    QVERIFY(!Action("MetodoEuler")->isChecked());
    QCOMPARE(Model().Run.MethodNumber(), 2);
    QCOMPARE(Model().Run.Interval(), 1);
    QVERIFY(!Animation().TimerRunning());
    // The keyboard starts on the model.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Area()));
    // The surfaces cover their widgets.
    QCOMPARE(Area()->Picture().Width(), Area()->width());
    QCOMPARE(Graph()->Picture().Height(), 100);
  }

  // An empty model shows a hint of what to do, drawn by the window over the area: the
  // model's picture stays white. It goes with the first object, and comes back once the
  // model is empty again.
  void emptyModelHint() {
    Button("bNovo")->setFocus(); // no focus frame over the area
    auto overPicture = [] {
      QApplication::processEvents();
      const QImage shown = Area()->grab().toImage();
      int differing = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const QColor c = shown.pixelColor(x, y);
          differing += RGB(c.red(), c.green(), c.blue()) != AreaPixel(x, y);
        }
      return differing;
    };
    QVERIFY(overPicture() > 200);
    for (int y = 0; y < Area()->Picture().Height(); y += 7)
      for (int x = 0; x < Area()->Picture().Width(); x += 7)
        QCOMPARE(AreaPixel(x, y), kWhite);
    Place(Button("bVarContinua"), QPoint(100, 150));
    Button("bNovo")->setFocus();
    QCOMPARE(overPicture(), 0);
    Area()->setFocus();
    KeyToFocus(Qt::Key_Tab); // the variable
    KeyToFocus(Qt::Key_Delete);
    QVERIFY(Model().Variables.empty());
    Button("bNovo")->setFocus();
    QVERIFY(overPicture() > 200);
  }

  void menuCaptions() {
    const QList<QPair<QAction *, QString>> items = {
        {Action("Abrir1"), "&Novo"},
        {Action("Abrir2"), "&Abrir"},
        {Action("Gravar1"), "&Salvar"},
        {Action("SalvarComo1"), "Salvar &como..."},
        {Action("Imprimir1"), "&Imprimir..."},
        {Action("Sair1"), "Sai&r"},
        {Action("Velocidade2"), "&Velocidade..."},
        {Action("MetodoEuler"), "Método de &Euler"},
        {Action("MetodoHangeKuta"), "Método &Runge Kutta"},
        {Action("Sobre1"), "Sobre"},
        {Action("ExportarImagem1"), "E&xportar imagem..."},
        {Action("CopiarImagem1"), "C&opiar imagem"},
        {Action("ExportarInsightMaker1"), "Exportar para Insi&ght Maker..."},
        {Action("Resultados1"), "&Resultados"},
        {Action("AjustarJanela1"), "&Ajustar à janela"}};
    for (const auto &[action, caption] : items)
      QCOMPARE(action->text(), caption);
    QStringList menus;
    for (QAction *menu : Window().menuBar()->actions())
      menus << menu->text();
    QCOMPARE(menus, QStringList({"&Arquivo", "&Editar", "&Configurações", "E&xibir", "A&juda"}));
    QCOMPARE(Action("CopiarImagem1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // The file items show their keys like the others.
    const QList<QPair<QAction *, QString>> keys = {
        {Action("Abrir1"), "Ctrl+N"},    {Action("Abrir2"), "Ctrl+O"},
        {Action("Gravar1"), "Ctrl+S"},   {Action("SalvarComo1"), "Ctrl+Shift+S"},
        {Action("Imprimir1"), "Ctrl+P"}, {Action("Sair1"), "Ctrl+Q"}};
    for (const auto &[action, key] : keys)
      QCOMPARE(action->shortcut(), QKeySequence(key));

    QCOMPARE(Action("AjustarJanela1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
  }

  // The whole menu bar, item by item: names, captions, keys, separators, the submenu, the
  // check marks and which items keep their key only while their tool bar command works.
  // Each item is also the one found by its name.
  void menuBarLayout() {
    QStringList shown;
    for (QAction *top : Window().menuBar()->actions()) {
      shown << top->text();
      for (QAction *item : top->menu()->actions()) {
        if (item->isSeparator()) {
          shown << QStringLiteral("  -");
          continue;
        }
        QStringList line{item->menu() ? QStringLiteral(">") + item->menu()->objectName()
                                      : item->objectName(),
                         item->text()};
        for (const QKeySequence &key : item->shortcuts())
          line << key.toString();
        if (item->isCheckable())
          line << (item->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        if (dynamic_cast<TGatedKeyItem *>(item))
          line << QStringLiteral("gated");
        shown << QStringLiteral("  ") + line.join(u'|');
        if (!item->menu())
          QCOMPARE(Action(qPrintable(item->objectName())), item);
      }
    }
    const QStringList expected = {"&Arquivo",
                                  "  Abrir1|&Novo|Ctrl+N|gated",
                                  "  Abrir2|&Abrir|Ctrl+O|gated",
                                  "  Gravar1|&Salvar|Ctrl+S|gated",
                                  "  SalvarComo1|Salvar &como...|Ctrl+Shift+S|gated",
                                  "  >ArquivosRecentes1|Arquivos &recentes",
                                  "  -",
                                  "  ExportarImagem1|E&xportar imagem...",
                                  "  ExportarAnimacao1|Exportar ani&mação...",
                                  "  ExportarInsightMaker1|Exportar para Insi&ght Maker...",
                                  "  CopiarImagem1|C&opiar imagem|Ctrl+Shift+C",
                                  "  -",
                                  "  Imprimir1|&Imprimir...|Ctrl+P|gated",
                                  "  -",
                                  "  Sair1|Sai&r|Ctrl+Q",
                                  "&Editar",
                                  "  Desfazer1|&Desfazer|Ctrl+Z",
                                  "  Refazer1|&Refazer|Ctrl+Shift+Z|Ctrl+Y",
                                  "  -",
                                  "  Ampliar1|&Ampliar|Ctrl++|Ctrl+=",
                                  "  Reduzir1|Red&uzir|Ctrl+-",
                                  "  TamanhoNormal1|&Tamanho normal|Ctrl+0",
                                  "&Configurações",
                                  "  Velocidade2|&Velocidade...",
                                  "  -",
                                  "  MetodoEuler|Método de &Euler|[ ]",
                                  "  MetodoHangeKuta|Método &Runge Kutta|[x]",
                                  "E&xibir",
                                  "  Resultados1|&Resultados",
                                  "  Lacos1|&Laços",
                                  "  AjustarJanela1|&Ajustar à janela|Ctrl+Shift+F",
                                  "A&juda",
                                  "  Guia1|&Guia|F1",
                                  "  Sobre1|Sobre"};
    QCOMPARE(shown, expected);
    QCOMPARE(Window().menuBar()->actions().at(1)->menu(), Find<QMenu>("Editar1"));
    // A screen reader meets the menu bar before the tool bar and the drawing.
    QStringList parts;
    for (QObject *child : Window().children())
      if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow())
        parts << widget->objectName();
    QCOMPARE(parts, QStringList({"mainMenu", "ClientArea", "BarraEstado"}));
  }

  void placeBothKindsOfVariables() {
    TVariavel *a = Place(Button("bVarContinua"), A);
    QVERIFY(Button("bSelecao")->isChecked()); // every placement ends in the selection tool
    TVariavel *b = Place(Button("bVarLigaDesliga"), B);
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QCOMPARE(ClassOf(*a), TVariableClass::Continuous);
    QCOMPARE(ClassOf(*b), TVariableClass::OnOff);
    QCOMPARE(QPoint(a->X, a->Y), A);
    QCOMPARE(QPoint(b->X, b->Y), B);
    QVERIFY(Button("bSelecao")->isChecked());
    QVERIFY(Editor().Run.Modified());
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
    Place(Button("bVarContinua"), A);
    Place(Button("bVarContinua"), B);
    Join(Button("bRelacionamentoTaxa"), A, B);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    TRelacionamento *rate = Editor().Relationships[0].get();
    QCOMPARE(static_cast<int>(rate->Kind), 1);
    QCOMPARE(rate->Source, Editor().Variables[0].get());
    QVERIFY(Button("bSelecao")->isChecked());
    QVERIFY(messages.isEmpty());

    // The same pair again: the message, nothing created, the selection tool back.
    Join(Button("bRelacionamentoTaxa"), A, B);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Text, QString::fromStdString(DuplicateRelationshipMessage()));
    QCOMPARE(messages[0].Icon, QMessageBox::Information);
    QVERIFY(Button("bSelecao")->isChecked());

    // A pick on empty space abandons the relationship silently.
    Join(Button("bRelacionamentoProporcao"), B, Empty);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    QCOMPARE(messages.size(), 1);
    QVERIFY(Button("bSelecao")->isChecked());
    QCOMPARE(Editor().Mode, TMode::Selecting);

    // The reverse pair is a second relationship, its symbol shifted off the first one.
    Join(Button("bRelacionamentoProporcao"), B, A);
    QCOMPARE(Editor().Relationships.size(), size_t(2));
    TRelacionamento *proportion = Editor().Relationships[1].get();
    QCOMPARE(static_cast<int>(proportion->Kind), 2);
    QCOMPARE(QPoint(proportion->X, proportion->Y), QPoint(rate->X + 5, rate->Y + 5));
  }

  void dragVariableLevelAndThreshold() {
    TVariavel *a = Place(Button("bVarContinua"), A);
    TVariavel *b = Place(Button("bVarLigaDesliga"), B);
    QVERIFY(b && b->IsOnOff());
    Editor().Run.SetModified(false);

    // The level mark: from row 173 (level 0) up to row 150, half the 46-row scale.
    Drag(QPoint(100, 173), QPoint(100, 150));
    QCOMPARE(double(a->Level), 0.5);
    QCOMPARE(AreaPixel(100, 150), kBlack);
    QCOMPARE(AreaPixel(100, 173), kWhite);
    QVERIFY(Editor().Run.Modified());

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

    // The variable dialog: new name and class; the relationship stays with the variable.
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
    TVariavel *chuva = Editor().Variables.back().get();
    QVERIFY(chuva->IsOnOff());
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
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Area()));
    KeyToFocus(Qt::Key_Delete);
    QCOMPARE(Editor().Variables.size(), size_t(1));
    QVERIFY(Editor().Relationships.empty());
    QCOMPARE(static_cast<int>(Editor().Variables[0]->IncomingKind), 2);
    QCOMPARE(AreaPixel(85, 150), kWhite);

    Click(QPoint(300, 135)); // select B, then edit the unit box's text
    QLineEdit *unitText = UnitBox()->lineEdit();
    unitText->setFocus();
    QTest::keyClick(unitText, Qt::Key_Home);
    QTest::keyClick(unitText, Qt::Key_Delete);
    QCOMPARE(UnitBox()->currentText(), QStringLiteral("egundos"));
    QCOMPARE(Editor().Variables.size(), size_t(1));
    QCOMPARE(Model().Run.TimeUnit(), std::string("egundos"));

    // Enter hands the focus back, and Delete deletes again.
    QTest::keyClick(unitText, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Area()));
    KeyToFocus(Qt::Key_Delete);
    QVERIFY(Editor().Variables.empty());
  }

  void startStopRestoreAndZero() {
    BuildRateChain();
    TVariavel *a = Editor().Variables[0].get();
    TVariavel *b = Editor().Variables[1].get();
    Drag(QPoint(100, 173), QPoint(100, 150)); // A's level to 0.5: Value ln 3

    ClickButton(Button("bPlay"));
    CheckAnimationButtons(true);
    QVERIFY(Animation().TimerRunning());
    Find<QTimer>("Relogio")->stop();                      // the ticks below are counted by hand
    QCOMPARE(Shown(QPoint(300, 173)), QColor(Qt::black)); // B's mark at level 0
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    for (int i = 0; i < 5; ++i)
      Animation().RelogioTimer();
    QCOMPARE(Model().Run.Clock(), 5);
    QCOMPARE(Find<QLabel>("lTempo")->text(), QStringLiteral("5"));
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

    ClickButton(Button("bPause"));
    CheckAnimationButtons(false);
    QVERIFY(Button("bReinicializar")->isEnabled());
    QVERIFY(!Animation().TimerRunning());
    QCOMPARE(Editor().Run.State(), TRunState::Editing);
    Animation().RelogioTimer(); // ticks after the stop do nothing
    QCOMPARE(Model().Run.Clock(), 5);

    ClickButton(Button("bReinicializar"));
    QVERIFY(!Button("bReinicializar")->isEnabled());
    QVERIFY(std::abs(double(b->Level)) < 1e-12);
    QVERIFY(std::abs(double(a->Level) - 0.5) < 1e-12);
    QCOMPARE(AreaPixel(300, 173), kBlack);

    ClickButton(Button("bPlay"));
    Animation().RelogioTimer();
    ClickButton(Button("bZerar")); // disabled while animating
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    ClickButton(Button("bPause"));
    ClickButton(Button("bZerar"));
    QCOMPARE(a->Level, Extended(0));
    QCOMPARE(b->Level, Extended(0));
    QCOMPARE(AreaPixel(100, 150), kWhite);
    QCOMPARE(AreaPixel(100, 173), kBlack);
  }

  void timerDrivesTheClockAndPressesHoldIt() {
    BuildRateChain();
    ClickButton(Button("bPlay"));
    QTRY_VERIFY(Model().Run.Clock() >= 3); // the real 1 ms timer

    Press(QPoint(100, 135)); // a press holds the animation until the release
    QCOMPARE(Editor().Run.State(), TRunState::Held);
    const int held = Model().Run.Clock();
    Animation().RelogioTimer();
    QCOMPARE(Model().Run.Clock(), held);
    Release(QPoint(100, 135));
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    Animation().RelogioTimer();
    QVERIFY(Model().Run.Clock() > held);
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
    Model().Run.SetClock(start, std::to_string(start));
    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop(); // ticks by hand
    for (int i = 0; i < 20; ++i)
      Animation().RelogioTimer();
    QCOMPARE(Model().Run.Clock(), after);
    QCOMPARE(Find<QLabel>("lTempo")->text(), QString::number(after));
  }

  void clockResetKeepsTheAnimation() {
    BuildRateChain();
    Editor().Variables[1]->PlotInGraph = true;
    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop(); // ticks by hand
    QWidget *graph = Graph();
    QCOMPARE(Shown(QPoint(4, 10), graph), QColor(Qt::white));
    for (int i = 0; i < 4; ++i) {
      Animation().RelogioTimer();
      QApplication::processEvents(); // each tick shown before the next
    }
    QCOMPARE(Editor().GraphColumn, 4);
    QCOMPARE(Shown(QPoint(4, 10), graph), QColor(Qt::black)); // the cursor, as shown
    QCOMPARE(Shown(QPoint(3, 10), graph), QColor(Qt::white)); // and wiped behind it
    ClickButton(Button("bRelogio"));
    QCOMPARE(Model().Run.Clock(), 0);
    QCOMPARE(Find<QLabel>("lTempo")->text(), QStringLiteral("0"));
    QCOMPARE(Editor().GraphColumn, 0);
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    // The graph was blanked: the old cursor column is white again, the zero line silver.
    QCOMPARE(Graph()->Picture().Pixel(4, 10), kWhite);
    QCOMPARE(Graph()->Picture().Pixel(4, 50), kSilver);
    QCOMPARE(Shown(QPoint(4, 10), graph), QColor(Qt::white));
    Animation().RelogioTimer();
    QCOMPARE(Model().Run.Clock(), 1);
    QCOMPARE(Graph()->Picture().Pixel(1, 10), kBlack); // the cursor
    QCOMPARE(Shown(QPoint(1, 10), graph), QColor(Qt::black));
  }

  void newModelDuringAnimation() {
    BuildRateChain();
    ClickButton(Button("bPlay"));
    Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    Action("Abrir1")->trigger(); // "&Novo" from the menu
    QVERIFY(Editor().Variables.empty());
    CheckAnimationButtons(true); // until "Parar"
    QCOMPARE(Model().Run.Interval(), 100);
    QVERIFY(Action("MetodoEuler")->isChecked());
    QVERIFY(!Action("MetodoHangeKuta")->isChecked());
    QCOMPARE(Editor().Run.Method(), TMethod::Euler);
    QVERIFY(!Button("bReinicializar")->isEnabled());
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
    Action("Velocidade2")->trigger();
    QCOMPARE(Model().Run.Interval(), 500);
    answer(50, 0, false);
    Action("Velocidade2")->trigger();
    QCOMPARE(Model().Run.Interval(), 500);

    Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    Action("Abrir1")->trigger(); // a new model's interval, 100 ms
    answer(90, 100, true);
    Action("Velocidade2")->trigger();
    QCOMPARE(Model().Run.Interval(), 1);

    // The speed dialog stops a running animation.
    BuildRateChain();
    ClickButton(Button("bPlay"));
    answer(100, 100, true);
    Action("Velocidade2")->trigger();
    QCOMPARE(Editor().Run.State(), TRunState::Editing);
  }

  void intervalZeroNeverFires() {
    Model().Run.SetInterval(0);
    BuildRateChain();
    ClickButton(Button("bPlay"));
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    QVERIFY(!Animation().TimerRunning());
    Model().Run.SetInterval(20);
    QVERIFY(Animation().TimerRunning());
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
      Model().Run.SetInterval(interval);
    QCOMPARE(Model().Run.Interval(), interval);
    ClickButton(Button("bPlay"));
    QVERIFY(Animation().TimerRunning());
    QCOMPARE(Find<QTimer>("Relogio")->interval(), served);
    QCOMPARE(Model().Run.Interval(), interval);
    ClickButton(Button("bPause"));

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
    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop(); // ticks by hand
    for (int i = 0; i < 30; ++i)
      Animation().RelogioTimer();
    ClickButton(Button("bPause"));
    const Surface &graph = Graph()->Picture();
    auto traced = [&] {
      int marks = 0;
      for (int x = 0; x < 30; ++x)
        for (int y = 0; y < graph.Height(); ++y)
          marks += graph.Pixel(x, y) != kWhite && graph.Pixel(x, y) != kSilver;
      return marks;
    };
    QVERIFY(traced() > 30);
    Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    ClickButton(Button("bNovo"));
    QCOMPARE(Model().Run.Clock(), 0);
    QCOMPARE(Editor().GraphColumn, 0);
    QCOMPARE(traced(), 0);
  }

  // Every unit shows whole in the time-unit box: the ink of the text the box shows spans
  // as many columns as the same text drawn alone in the box's font.
  void everyTimeUnitIsDrawnWhole() {
    QComboBox *box = UnitBox();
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
      Model().Run.SetTimeUnit(unit.toStdString());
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
    Action("MetodoEuler")->trigger();
    QCOMPARE(Editor().Run.Method(), TMethod::Euler);
    QCOMPARE(Model().Run.MethodNumber(), 1);
    QVERIFY(Action("MetodoEuler")->isChecked());
    QVERIFY(!Action("MetodoHangeKuta")->isChecked());
    Action("MetodoHangeKuta")->trigger();
    Action("MetodoHangeKuta")->trigger(); // a second choice of the same method keeps it
    QCOMPARE(Editor().Run.Method(), TMethod::RungeKutta);
    QCOMPARE(Model().Run.MethodNumber(), 2);
    QVERIFY(!Action("MetodoEuler")->isChecked());
    QVERIFY(Action("MetodoHangeKuta")->isChecked());
  }

  // The surface follows the area's size and the model is drawn again after a resize.
  void resizeKeepsTheDrawing() {
    Place(Button("bVarContinua"), A);
    Window().showNormal();
    Window().resize(640, 480);
    QTRY_COMPARE(Area()->Picture().Width(), Area()->width());
    QCOMPARE(Area()->Picture().Height(), Area()->height());
    QCOMPARE(AreaPixel(85, 150), kBlack);
    QCOMPARE(Graph()->Picture().Width(), Graph()->width());
    QCOMPARE(Find<QWidget>("pGrafico")->height(), 100); // the drawing area takes the change
  }

  // Each surface pixel is shown as a k x k block of device pixels, k = floor(device pixel
  // ratio), and the pointer lands on the surface pixel under it (ctest runs this also at a
  // scale factor of 2).
  void surfaceShownAtIntegerScale() {
    const QPoint at(100, 80); // fits the small logical screen of a scaled run
    TVariavel *v = Place(Button("bVarContinua"), at);
    QVERIFY(v);
    QCOMPARE(QPoint(v->X, v->Y), at);
    const QImage shown = Area()->grab().toImage();
    const int k = Area()->Factor();
    QCOMPARE(k, std::max(1, int(std::floor(shown.devicePixelRatio()))));
    QCOMPARE(Area()->Picture().Width(), Area()->width());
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
    Action("Sobre1")->trigger();
    QVERIFY(answered);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
