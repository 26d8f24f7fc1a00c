// The windows as a screen reader sees them through QAccessible: a name for every control
// and menu item, the drawing area's objects as children with names and value texts that
// follow the animation, the clock and the graph described.
#include "WindowDriver.h"

#include "forms/AccessibleChildren.h"
#include "forms/Fconfirm.h"
#include "forms/Frel.h"
#include "forms/Fresultados.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/ModelAreaAccessible.h"
#include "forms/PictureButton.h"
#include "forms/ResultsTableModel.h"
#include "forms/fSobre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace causim;
using namespace causim::test;

namespace {

QString NameOf(QObject *object) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString();
}

// Every control the keyboard can reach in `window`, by object name, whose name is empty.
QStringList Unnamed(QWidget *window) {
  QStringList unnamed;
  for (QWidget *w : window->findChildren<QWidget *>()) {
    if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton *>(w))
      continue;
    // A combo box's popup list speaks through the box, a table's corner button (hidden
    // here, with no row headers) through the table.
    const QByteArray kind = w->metaObject()->className();
    if (w->focusProxy() || qobject_cast<QMenu *>(w) || w->objectName().startsWith("qt_") ||
        kind == "QComboBoxListView" || kind == "QTableCornerButton")
      continue;
    if (NameOf(w).trimmed().isEmpty())
      unnamed << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
  }
  return unnamed;
}

// Four decimals with the user's decimal separator, as the area's tooltips write numbers.
QString Number(double v) {
  return QString::number(v, 'f', 4).replace(u'.', QLocale::system().decimalPoint());
}

QStringList ChildTexts(QAccessibleInterface *parent, QAccessible::Text text) {
  QStringList texts;
  for (int i = 0; i < parent->childCount(); ++i)
    texts << parent->child(i)->text(text);
  return texts;
}

// The value changes told to assistive technology, as "Chuva = valor 1,0986, nível 0,5000",
// and the number of each in the value interface of the object told of, which a screen
// reader needs to hear them ("Chuva = 1,0986"); the descriptions told with them, as "Chuva:
// Variável contínua, valor 1,0986, nível 0,5000"; the objects that took the accessible
// focus.
QStringList told, toldNumbers, described, focused;
void RecordTold(QAccessibleEvent &event) {
  QAccessibleInterface *face = event.accessibleInterface();
  const QString name = face ? face->text(QAccessible::Name) : QStringLiteral("?");
  if (event.type() == QAccessible::ValueChanged) {
    told << name + " = " + static_cast<QAccessibleValueChangeEvent &>(event).value().toString();
    QAccessibleValueInterface *value = face ? face->valueInterface() : nullptr;
    toldNumbers << name + " = " +
                       (value ? Number(value->currentValue().toDouble()) : QStringLiteral("none"));
  } else if (event.type() == QAccessible::DescriptionChanged)
    described << name + ": " + (face ? face->text(QAccessible::Description) : QString());
  else if (event.type() == QAccessible::Focus && face && face->state().focused)
    focused << name;
}

// The accessible names of the controls Tab goes through in the active window, from `first`
// round to it. A window's own focus goes to its proxy (a tab widget's to its tab bar).
QStringList WalkFrom(QWidget *first) {
  first->setFocus(Qt::TabFocusReason);
  QWidget *start = QApplication::focusWidget();
  QStringList names;
  for (QWidget *at = start; at && names.size() < 60;) {
    names << NameOf(at);
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    if (at == start)
      break;
  }
  return names;
}

// The walk in a dialog shown as the user meets it: modal and active; `shown` acts on it
// first.
QStringList TabWalk(QDialog *dialog, QWidget *first, std::function<void()> shown = {}) {
  QStringList names{QStringLiteral("(never shown)")};
  WhenModal<QDialog>([&](QDialog &open) {
    if (shown)
      shown();
    names = WalkFrom(first);
    open.reject();
  });
  dialog->exec();
  return names;
}

} // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  TEditor &Editor() { return Model(); }

  // Chuva (100, 150) at level 0.5 and in the graph, joined to Rio (300, 150) by a rate
  // relationship.
  std::pair<TVariavel *, TVariavel *> ChuvaAndRio() {
    TVariavel *chuva = Place(Button("bVarContinua"), QPoint(100, 150));
    TVariavel *rio = Place(Button("bVarContinua"), QPoint(300, 150));
    Join(Button("bRelacionamentoTaxa"), QPoint(100, 150), QPoint(300, 150));
    chuva->SetName("Chuva");
    chuva->SetLevel(0.5);
    chuva->PlotInGraph = true;
    rio->SetName("Rio");
    return {chuva, rio};
  }

private slots:
  // Run alone with CAUSIM_TEST_SCREEN_READER set, the windows meet a screen reader that
  // listens from before they exist, as on a desktop where it started first.
  void initTestCase() {
    if (qEnvironmentVariableIsSet("CAUSIM_TEST_SCREEN_READER"))
      QAccessible::setActive(true);
  }
  void init() { QVERIFY(StartWindows({}, messages)); }
  void cleanup() { EndWindows(); }

  void everyControlHasAName() {
    QVERIFY2(Unnamed(&Window()).isEmpty(), qPrintable(Unnamed(&Window()).join(", ")));
    QCOMPARE(NameOf(Button("bVarContinua")), QStringLiteral("Variável contínua"));
    QCOMPARE(NameOf(Find<QLabel>("lTempo")), QStringLiteral("Tempo: 0 segundos"));
    Window().Resultados1Click();
    for (QWidget *dialog : std::initializer_list<QWidget *>{
             Find<TfVariavel>("fVariavel"), Find<TfRelacionamento>("fRelacionamento"),
             Find<TfVelocidade>("fVelocidade"), Find<TfConfirma>("fConfirma"),
             Find<TfrmSobre>("frmSobre"), ResultsWindow()})
      QVERIFY2(Unnamed(dialog).isEmpty(),
               qPrintable(dialog->objectName() + ": " + Unnamed(dialog).join(", ")));
    // Menu items, through the menus' own interfaces.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(Window().menuBar());
    QCOMPARE(bar->childCount(), Window().menuBar()->actions().size());
    for (int i = 0; i < bar->childCount(); ++i)
      QVERIFY(!bar->child(i)->text(QAccessible::Name).isEmpty());
    for (QAction *top : Window().menuBar()->actions()) {
      QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(top->menu());
      for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *item = menu->child(i);
        if (item->role() == QAccessible::Separator)
          continue;
        QVERIFY2(!item->text(QAccessible::Name).isEmpty(), qPrintable(top->text()));
      }
    }
  }

  // --- Focus order: the property dialogs keep the tab order they have always had; the
  // others read row by row, left to right, OK and "Cancelar" last.

  // Tab stops once in each group of options, at its first (the arrows go through the
  // group); the colours are one group too.
  void variableDialogFocusOrder() {
    auto *nome = Find<TfVariavel>("fVariavel")->findChild<QWidget *>("edtNome");
    QCOMPARE(TabWalk(Find<TfVariavel>("fVariavel"), nome),
             (QStringList{"Nome", "Contínua", "Valores Positivos", "Acordada", "Diminui",
                          "Auto-mudança", "Soma", "Preto", "OK", "Cancelar", "Desenhar"}));
    // An on-off variable's boxes, "Ligar" and "Efeito quando ligada", come after
    // "Auto-mudança".
    auto onOff = [] {
      Find<TfVariavel>("fVariavel")->findChild<QAbstractButton *>("bLigaDesliga")->click();
    };
    QCOMPARE(TabWalk(Find<TfVariavel>("fVariavel"), nome, onOff),
             (QStringList{"Nome", "Contínua", "Valores Positivos", "Acordada", "Diminui",
                          "Auto-mudança", "Para valores acima", "Igual a...", "Soma", "Preto", "OK",
                          "Cancelar", "Desenhar"}));
  }

  void relationshipDialogFocusOrder() {
    ChuvaAndRio();
    Find<TfRelacionamento>("fRelacionamento")->SetRelationship(Editor().Relationships[0].get());
    QCOMPARE(TabWalk(Find<TfRelacionamento>("fRelacionamento"),
                     Find<TfRelacionamento>("fRelacionamento")->findChild<QWidget *>("bTipo1")),
             (QStringList{"\"Chuva\" determina quanto \"Rio\" vai mudar.", "Mesma", "Acordado",
                          "Fraco", "OK", "Cancelar"}));
  }

  void smallDialogsFocusOrder() {
    QCOMPARE(TabWalk(Find<TfVelocidade>("fVelocidade"),
                     Find<TfVelocidade>("fVelocidade")->scrVelocidade),
             (QStringList{"Velocidade da Animação", "OK", "Cancel"}));
    QCOMPARE(TabWalk(Find<TfrmSobre>("frmSobre"), Find<TfrmSobre>("frmSobre")->BitBtn1),
             QStringList{"OK"});
    QCOMPARE(TabWalk(Find<TfConfirma>("fConfirma"), Find<TfConfirma>("fConfirma")->btnSim),
             (QStringList{"Sim", "Não", "Cancelar"}));
  }

  // The tabs and what they show, then the list of runs and the buttons under it; Tab
  // leaves the table instead of walking its cells.
  void resultsWindowFocusOrder() {
    TVariavel *chuva = Place(Button("bVarContinua"), QPoint(100, 150));
    chuva->SetName("Chuva");
    chuva->PlotInGraph = true;
    ClickButton(Button("bPlay"));
    for (int tick = 0; tick < 3; ++tick)
      Animation().RelogioTimer();
    ClickButton(Button("bPause"));
    Window().Resultados1Click();
    TfResultados *results = ResultsWindow();
    const QStringList column{"Execuções",       "Tabela com todas", "Guardar execução",
                             "Exportar CSV...", "Exportar PNG...",  "Exportar SVG..."};
    results->windowHandle()->requestActivate();
    QTRY_COMPARE(QApplication::activeWindow(), results);
    // The chart takes the focus too, so that Ctrl+C copies it.
    QCOMPARE(WalkFrom(results->Abas), QStringList({"Gráfico", "Gráfico dos resultados"}) + column);
    results->Abas->setCurrentIndex(1);
    results->Refresh();
    QVERIFY(results->Valores->rowCount() > 1);
    QCOMPARE(WalkFrom(results->Abas), QStringList({"Tabela", "Tabela de valores"}) + column);
  }

  // Chuva and Rio plotted, Lago not: the graph's children are the plotted two, with their
  // values before the animation, when it starts (ln 3 for Chuva's level 0.5) and after a
  // tick.
  void graphShowsThePlottedVariables() {
    auto [chuva, rio] = ChuvaAndRio();
    rio->PlotInGraph = true;
    TVariavel *lago = Place(Button("bVarContinua"), QPoint(460, 150));
    lago->SetName("Lago");

    QAccessibleInterface *graph = QAccessible::queryAccessibleInterface(Graph());
    QVERIFY(graph);
    QCOMPARE(graph->role(), QAccessible::Chart);
    QCOMPARE(graph->text(QAccessible::Name), QStringLiteral("Gráfico"));
    QCOMPARE(ChildTexts(graph, QAccessible::Name), (QStringList{"Chuva", "Rio"}));
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(graph->child(i)->parent(), graph);
      QCOMPARE(graph->indexOfChild(graph->child(i)), i);
    }
    QCOMPARE(ChildTexts(graph, QAccessible::Value), (QStringList{Number(0), Number(0)}));

    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop(); // the ticks come from here alone
    QCOMPARE(ChildTexts(graph, QAccessible::Value),
             (QStringList{Number(std::log(3.0)), Number(0)}));
    Animation().RelogioTimer();
    QVERIFY(rio->Value > 0);
    QCOMPARE(ChildTexts(graph, QAccessible::Value),
             (QStringList{Number(std::log(3.0)), Number(static_cast<double>(rio->Value))}));

    // Rio leaves the graph, Lago joins it.
    ClickButton(Button("bPause"));
    QAccessibleInterface *rioChild = graph->child(1);
    rio->PlotInGraph = false;
    lago->PlotInGraph = true;
    QVERIFY(!rioChild->isValid());
    QCOMPARE(ChildTexts(graph, QAccessible::Name), (QStringList{"Chuva", "Lago"}));
  }

  // A screen reader holds on to the interfaces it read. Once another model is opened (here
  // the same file again, whose objects may get the freed ones' addresses), those read as
  // gone, before and after the new model's objects are asked for, and the new objects have
  // interfaces of their own.
  void interfacesOfAModelOpenedOverReadAsGone() {
    const QString model = QStringLiteral(CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm");
    QAccessibleInterface *graph = QAccessible::queryAccessibleInterface(Graph());
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(Area());
    const auto ids = [graph, area] {
      QList<QAccessible::Id> read;
      for (QAccessibleInterface *parent : {graph, area})
        for (int i = 0; i < parent->childCount(); ++i)
          read << QAccessible::uniqueId(parent->child(i));
      return read;
    };
    const auto gone = [](const QList<QAccessible::Id> &read) {
      for (QAccessible::Id id : read)
        if (QAccessibleInterface *face = QAccessible::accessibleInterface(id);
            face && (face->isValid() || !face->text(QAccessible::Name).isEmpty()))
          return false;
      return true;
    };
    QList<QAccessible::Id> before;
    for (int open = 0; open < 4; ++open) {
      Document().OpenModelFile(model);
      QCOMPARE(Model().Variables.size(), std::size_t(3));
      QVERIFY(gone(before));
      QCOMPARE(ChildTexts(graph, QAccessible::Name), (QStringList{"Represa", "Rio"}));
      QCOMPARE(area->childCount(), 5);
      const QList<QAccessible::Id> now = ids();
      QVERIFY(gone(before));
      for (QAccessible::Id id : now)
        QVERIFY2(!before.contains(id), "an interface of the model before came back");
      before = now;
    }
  }

  // One timer tells, once a second, what the ticks changed: each changed value once, and
  // nothing at all when nothing changed since the last time.
  void ticksAreToldOnlyWhenTheyChangeSomething() {
    auto [chuva, rio] = ChuvaAndRio();

    AccessibilityListener = RecordTold;
    auto stopListening = qScopeGuard([] { AccessibilityListener = nullptr; });
    Window().DescribeForAccessibility();
    told.clear();
    described.clear();
    Window().DescribeForAccessibility();
    QCOMPARE(told, QStringList());
    QCOMPARE(described, QStringList());

    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop();
    Animation().RelogioTimer();
    told.clear();
    toldNumbers.clear();
    described.clear();
    Window().DescribeForAccessibility();
    const QString ln3 = Number(std::log(3.0));
    const QString rioValue = Number(static_cast<double>(rio->Value));
    const QString effect = Number(static_cast<double>(Editor().Relationships[0]->Effect));
    told.sort();
    QStringList expected{
        // The drawing area's objects.
        "Chuva = valor " + ln3 + ", nível " + Number(0.5),
        "Rio = valor " + rioValue + ", nível " + Number(static_cast<double>(rio->Level)),
        "Relacionamento de taxa de Chuva para Rio = ativo, efeito " + effect,
        // The graph's curve.
        "Chuva = " + ln3,
    };
    expected.sort();
    QCOMPARE(told, expected);
    QStringList numbers{"Chuva = " + ln3, "Rio = " + rioValue,
                        "Relacionamento de taxa de Chuva para Rio = " + effect, "Chuva = " + ln3};
    numbers.sort();
    toldNumbers.sort();
    QCOMPARE(toldNumbers, numbers);
    // Each also as a new description, which is what reaches every screen reader.
    QStringList descriptions{
        "Chuva: Variável contínua, valor " + ln3 + ", nível " + Number(0.5),
        "Rio: Variável contínua, valor " + rioValue + ", nível " +
            Number(static_cast<double>(rio->Level)),
        "Relacionamento de taxa de Chuva para Rio: mesma direção, efeito normal (" + Number(1) +
            "), ativo, efeito " + effect,
        "Chuva: " + ln3,
    };
    descriptions.sort();
    described.sort();
    QCOMPARE(described, descriptions);

    told.clear();
    described.clear();
    Window().DescribeForAccessibility();
    QCOMPARE(told, QStringList());
    QCOMPARE(described, QStringList());
  }

  // Tab in the drawing area moves the accessible focus from object to object, and the area
  // says which of its children has it.
  void tabMovesTheAccessibleFocus() {
    ChuvaAndRio();
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(Area());
    AccessibilityListener = RecordTold;
    auto stopListening = qScopeGuard([] { AccessibilityListener = nullptr; });
    focused.clear();
    Area()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(Area(), Qt::Key_Tab);
    QCOMPARE(focused, (QStringList{"Chuva", "Rio", "Relacionamento de taxa de Chuva para Rio"}));
    QCOMPARE(area->focusChild(), area->child(2));
    QVERIFY(area->child(2)->state().focused);
    QVERIFY(!area->child(0)->state().focused);
  }

  // The clock is one label, "Tempo: 0 segundos", not its caption and number apart; the
  // unit box is named for what it is and valued by the unit it shows.
  void timeControlsReadAsOne() {
    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(Find<QWidget>("pTempo"));
    QVERIFY(clock);
    QCOMPARE(clock->role(), QAccessible::StaticText);
    QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Tempo: 0 segundos"));
    QCOMPARE(clock->childCount(), 0);
    QAccessibleInterface *bar =
        QAccessible::queryAccessibleInterface(Find<QWidget>("pBarraOpcoes"));
    const QStringList onTheBar = ChildTexts(bar, QAccessible::Name);
    QVERIFY2(!onTheBar.contains(QStringLiteral("TEMPO:")), qPrintable(onTheBar.join(", ")));
    QCOMPARE(onTheBar.count(QStringLiteral("Tempo: 0 segundos")), 1);

    QAccessibleInterface *unit = QAccessible::queryAccessibleInterface(UnitBox());
    QVERIFY(unit);
    QCOMPARE(unit->role(), QAccessible::ComboBox);
    QCOMPARE(unit->text(QAccessible::Name), QStringLiteral("Unidade de tempo"));
    QCOMPARE(unit->text(QAccessible::Value), QStringLiteral("segundos"));
    QCOMPARE(unit->childCount(), 2);
    QCOMPARE(unit->child(1)->object(), UnitBox()->lineEdit());
    QCOMPARE(unit->indexOfChild(unit->child(1)), 1);
    UnitBox()->setCurrentIndex(3);
    QCOMPARE(unit->text(QAccessible::Value), QStringLiteral("dias"));

    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop();
    for (int tick = 0; tick < 30; ++tick)
      Animation().RelogioTimer();
    Window().DescribeForAccessibility();
    QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("Tempo: 30 dias"));
  }

  // An on-off variable says whether it is on, with its value, level and threshold.
  void onOffVariableSaysItsSwitch() {
    TVariavel *lamp = Place(Button("bVarLigaDesliga"), QPoint(460, 150));
    QVERIFY(lamp && lamp->IsOnOff());
    lamp->SetLevel(0.8);
    lamp->SetThreshold(0.5);
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(Area());
    QAccessibleInterface *face = area->child(0);
    const QString value = Number(static_cast<double>(lamp->Value));
    QCOMPARE(face->text(QAccessible::Description), "Variável liga-desliga, ligada, valor " + value +
                                                       ", nível " + Number(0.8) + ", limiar " +
                                                       Number(0.5));
    lamp->SetThreshold(0.9);
    QCOMPARE(face->text(QAccessible::Description), "Variável liga-desliga, desligada, valor " +
                                                       value + ", nível " + Number(0.8) +
                                                       ", limiar " + Number(0.9));
  }

  // A relationship says which way it moves its target and how strongly, and whether it
  // acts as the model stands: it and its source awake, an on-off source on.
  void relationshipSaysItsDirectionStrengthAndWhetherItActs_data() {
    QTest::addColumn<bool>("sameDirection");
    QTest::addColumn<double>("strength");
    QTest::addColumn<bool>("awake");
    QTest::addColumn<bool>("sourceAwake");
    QTest::addColumn<double>("sourceLevel"); // an on-off source's, over its threshold 0.5
    QTest::addColumn<QString>("expected");
    const QString weak = "efeito fraco (" + Number(0.5) + ")";
    const QString normal = "efeito normal (" + Number(1) + ")";
    const QString strong = "efeito forte (" + Number(2) + ")";
    QTest::newRow("same, weak") << true << 0.5 << true << true << 0.8
                                << "mesma direção, " + weak + ", ativo";
    QTest::newRow("opposite, normal")
        << false << 1.0 << true << true << 0.8 << "direção oposta, " + normal + ", ativo";
    QTest::newRow("opposite, strong")
        << false << 2.0 << true << true << 0.8 << "direção oposta, " + strong + ", ativo";
    QTest::newRow("asleep") << true << 1.0 << false << true << 0.8
                            << "mesma direção, " + normal + ", inativo";
    QTest::newRow("source asleep")
        << true << 1.0 << true << false << 0.8 << "mesma direção, " + normal + ", inativo";
    QTest::newRow("source off") << true << 1.0 << true << true << 0.2
                                << "mesma direção, " + normal + ", inativo";
  }
  void relationshipSaysItsDirectionStrengthAndWhetherItActs() {
    QFETCH(bool, sameDirection);
    QFETCH(double, strength);
    QFETCH(bool, awake);
    QFETCH(bool, sourceAwake);
    QFETCH(double, sourceLevel);
    QFETCH(QString, expected);
    TVariavel *lamp = Place(Button("bVarLigaDesliga"), QPoint(100, 150));
    TVariavel *rio = Place(Button("bVarContinua"), QPoint(300, 150));
    Join(Button("bRelacionamentoProporcao"), QPoint(100, 150), QPoint(300, 150));
    lamp->SetName("Lâmpada");
    rio->SetName("Rio");
    lamp->SetThreshold(0.5);
    lamp->SetLevel(sourceLevel);
    lamp->Awake = sourceAwake;
    TRelacionamento &r = *Editor().Relationships[0];
    r.SameDirection = sameDirection;
    r.Strength = strength;
    r.Awake = awake;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(Area())->child(2);
    QCOMPARE(face->text(QAccessible::Name),
             QStringLiteral("Relacionamento de proporção de Lâmpada para Rio"));
    QCOMPARE(face->text(QAccessible::Description), expected);
    QCOMPARE(face->valueInterface()->currentValue().toDouble(), 0.0);
  }

  // Numbers as the area's tooltips write them, however small or large: never an exponent.
  void numbersWithoutExponents() {
    const QString point = QLocale::system().decimalPoint();
    QCOMPARE(AccessibleNumber(1e-7L), "0" + point + "0000");
    QCOMPARE(AccessibleNumber(-0.00001L), "0" + point + "0000");
    QCOMPARE(AccessibleNumber(12345678.9L), "12345678" + point + "9000");
    QCOMPARE(AccessibleNumber(-2.5L), "-2" + point + "5000");
  }

  void areaObjectsFollowTheModel() {
    auto [chuva, rio] = ChuvaAndRio();

    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(Area());
    QVERIFY(area);
    QCOMPARE(area->role(), QAccessible::Canvas);
    QCOMPARE(area->text(QAccessible::Name), QStringLiteral("Área do modelo"));
    QCOMPARE(area->childCount(), 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
      QAccessibleInterface *child = area->child(i);
      QVERIFY(child && child->isValid());
      QCOMPARE(child->parent(), area);
      QCOMPARE(area->indexOfChild(child), i);
      names << child->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"Chuva", "Rio", "Relacionamento de taxa de Chuva para Rio"}));
    QCOMPARE(area->child(0)->role(), QAccessible::Graphic);
    QCOMPARE(area->child(0)->text(QAccessible::Value),
             QStringLiteral("valor %1, nível %2")
                 .arg(Number(static_cast<double>(chuva->Value)), Number(0.5)));
    // The relationship acts once animated, though no tick has worked its effect out yet.
    QCOMPARE(area->child(2)->text(QAccessible::Value), QStringLiteral("ativo"));
    QCOMPARE(area->child(0)->text(QAccessible::Description),
             QStringLiteral("Variável contínua, valor %1, nível %2")
                 .arg(Number(static_cast<double>(chuva->Value)), Number(0.5)));
    QCOMPARE(area->child(2)->text(QAccessible::Description),
             "mesma direção, efeito normal (" + Number(1) + "), ativo");
    // A hit on the screen finds the variable, and the relationship at its symbol; nothing
    // between them.
    const QPoint onChuva = Area()->mapToGlobal(QPoint(100, 150));
    QCOMPARE(area->childAt(onChuva.x(), onChuva.y()), area->child(0));
    const QRect link = area->child(2)->rect();
    QCOMPARE(area->childAt(link.center().x(), link.center().y()), area->child(2));
    const QPoint between = Area()->mapToGlobal(QPoint(150, 250));
    QCOMPARE(area->childAt(between.x(), between.y()), nullptr);

    // One tick: the values from the levels, then the rate carries Chuva's into Rio.
    ClickButton(Button("bPlay"));
    Animation().RelogioTimer();
    QVERIFY(rio->Value != 0);
    QCOMPARE(
        area->child(1)->text(QAccessible::Value),
        QStringLiteral("valor %1, nível %2")
            .arg(Number(static_cast<double>(rio->Value)), Number(static_cast<double>(rio->Level))));
    QCOMPARE(area->child(2)->text(QAccessible::Value),
             QStringLiteral("ativo, efeito %1")
                 .arg(Number(static_cast<double>(Editor().Relationships[0]->Effect))));
    // The clock and the graph, a moment after the animation stopped.
    ClickButton(Button("bPause"));
    QVERIFY(Model().Run.Clock() > 0);
    QTRY_COMPARE(NameOf(Find<QLabel>("lTempo")),
                 QStringLiteral("Tempo: %1 segundos").arg(Model().Run.Clock()));
    QTRY_COMPARE(Graph()->accessibleDescription(),
                 QStringLiteral("Chuva: %1").arg(Number(static_cast<double>(chuva->Value))));

    // A deleted object is no child any more.
    Click(QPoint(200, 150));
    QTest::keyClick(Area(), Qt::Key_Delete);
    QCOMPARE(area->childCount(), 2);
    QCOMPARE(area->child(1)->text(QAccessible::Name), QStringLiteral("Rio"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
