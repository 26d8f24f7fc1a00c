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
#include "forms/PictureButton.h"
#include "forms/ResultsTableModel.h"
#include "forms/fSobre.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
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

QString Number(double v) {
  return QLocale::system().toString(v, 'g', 6);
}

QStringList ChildTexts(QAccessibleInterface *parent, QAccessible::Text text) {
  QStringList texts;
  for (int i = 0; i < parent->childCount(); ++i)
    texts << parent->child(i)->text(text);
  return texts;
}

// The value changes told to assistive technology, as "Chuva = 1,09861".
QStringList told;
void RecordTold(QAccessibleEvent &event) {
  if (event.type() != QAccessible::ValueChanged)
    return;
  QAccessibleInterface *face = event.accessibleInterface();
  told << (face ? face->text(QAccessible::Name) : QStringLiteral("?")) + " = " +
              static_cast<QAccessibleValueChangeEvent &>(event).value().toString();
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
  TEditor &Editor() { return fEditor->Editor; }

  // Chuva (100, 150) at level 0.5 and in the graph, joined to Rio (300, 150) by a rate
  // relationship.
  std::pair<TVariavel *, TVariavel *> ChuvaAndRio() {
    TVariavel *chuva = Place(fEditor->bVarContinua, QPoint(100, 150));
    TVariavel *rio = Place(fEditor->bVarContinua, QPoint(300, 150));
    Join(fEditor->bRelacionamentoTaxa, QPoint(100, 150), QPoint(300, 150));
    chuva->SetName("Chuva");
    chuva->SetLevel(0.5);
    chuva->PlotInGraph = true;
    rio->SetName("Rio");
    return {chuva, rio};
  }

private slots:
  void init() { QVERIFY(StartWindows({}, messages)); }
  void cleanup() { EndWindows(); }

  void everyControlHasAName() {
    QVERIFY2(Unnamed(fEditor).isEmpty(), qPrintable(Unnamed(fEditor).join(", ")));
    QCOMPARE(NameOf(fEditor->bVarContinua), QStringLiteral("Variável contínua"));
    QCOMPARE(NameOf(fEditor->lTempo), QStringLiteral("Tempo: 0 segundos"));
    fEditor->Resultados1Click();
    for (QWidget *dialog : std::initializer_list<QWidget *>{
             fVariavel, fRelacionamento, fVelocidade, fConfirma, frmSobre, fEditor->Resultados})
      QVERIFY2(Unnamed(dialog).isEmpty(),
               qPrintable(dialog->objectName() + ": " + Unnamed(dialog).join(", ")));
    // Menu items, through the menus' own interfaces.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(fEditor->menuBar());
    QCOMPARE(bar->childCount(), fEditor->menuBar()->actions().size());
    for (int i = 0; i < bar->childCount(); ++i)
      QVERIFY(!bar->child(i)->text(QAccessible::Name).isEmpty());
    for (QAction *top : fEditor->menuBar()->actions()) {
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
  // group).
  void variableDialogFocusOrder() {
    auto *nome = fVariavel->findChild<QWidget *>("edtNome");
    QCOMPARE(TabWalk(fVariavel, nome),
             (QStringList{"Nome", "Contínua", "Valores Positivos", "Acordada", "Diminui",
                          "Auto-mudança", "Soma", "OK", "Cancelar", "Desenhar"}));
    // An on-off variable's boxes, "Ligar" and "Efeito quando ligada", come after
    // "Auto-mudança".
    auto onOff = [] { fVariavel->findChild<QAbstractButton *>("bLigaDesliga")->click(); };
    QCOMPARE(
        TabWalk(fVariavel, nome, onOff),
        (QStringList{"Nome", "Contínua", "Valores Positivos", "Acordada", "Diminui", "Auto-mudança",
                     "Para valores acima", "Igual a...", "Soma", "OK", "Cancelar", "Desenhar"}));
  }

  void relationshipDialogFocusOrder() {
    ChuvaAndRio();
    fRelacionamento->SetRelationship(Editor().Relationships[0].get());
    QCOMPARE(TabWalk(fRelacionamento, fRelacionamento->findChild<QWidget *>("bTipo1")),
             (QStringList{"\"Chuva\" determina quanto \"Rio\" vai mudar.", "Mesma", "Acordado",
                          "Fraco", "OK", "Cancelar"}));
  }

  void smallDialogsFocusOrder() {
    QCOMPARE(TabWalk(fVelocidade, fVelocidade->scrVelocidade),
             (QStringList{"Velocidade da Animação", "OK", "Cancel"}));
    QCOMPARE(TabWalk(frmSobre, frmSobre->BitBtn1), QStringList{"OK"});
    QCOMPARE(TabWalk(fConfirma, fConfirma->btnSim), (QStringList{"Sim", "Não", "Cancelar"}));
  }

  // The tabs and what they show, then the list of runs and the buttons under it; Tab
  // leaves the table instead of walking its cells.
  void resultsWindowFocusOrder() {
    TVariavel *chuva = Place(fEditor->bVarContinua, QPoint(100, 150));
    chuva->SetName("Chuva");
    chuva->PlotInGraph = true;
    ClickButton(fEditor->bPlay);
    for (int tick = 0; tick < 3; ++tick)
      fEditor->RelogioTimer();
    ClickButton(fEditor->bPause);
    fEditor->Resultados1Click();
    TfResultados *results = fEditor->Resultados;
    const QStringList column{"Execuções", "Guardar execução", "Exportar CSV...", "Exportar PNG...",
                             "Exportar SVG..."};
    results->windowHandle()->requestActivate();
    QTRY_COMPARE(QApplication::activeWindow(), results);
    QCOMPARE(WalkFrom(results->Abas), QStringList{"Gráfico"} + column);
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
    TVariavel *lago = Place(fEditor->bVarContinua, QPoint(460, 150));
    lago->SetName("Lago");

    QAccessibleInterface *graph = QAccessible::queryAccessibleInterface(fEditor->iGrafico);
    QVERIFY(graph);
    QCOMPARE(graph->role(), QAccessible::Chart);
    QCOMPARE(graph->text(QAccessible::Name), QStringLiteral("Gráfico"));
    QCOMPARE(ChildTexts(graph, QAccessible::Name), (QStringList{"Chuva", "Rio"}));
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(graph->child(i)->parent(), graph);
      QCOMPARE(graph->indexOfChild(graph->child(i)), i);
    }
    QCOMPARE(ChildTexts(graph, QAccessible::Value), (QStringList{Number(0), Number(0)}));

    ClickButton(fEditor->bPlay);
    fEditor->Relogio->stop(); // the ticks come from here alone
    QCOMPARE(ChildTexts(graph, QAccessible::Value),
             (QStringList{Number(std::log(3.0)), Number(0)}));
    fEditor->RelogioTimer();
    QVERIFY(rio->Value > 0);
    QCOMPARE(ChildTexts(graph, QAccessible::Value),
             (QStringList{Number(std::log(3.0)), Number(static_cast<double>(rio->Value))}));

    // Rio leaves the graph, Lago joins it.
    ClickButton(fEditor->bPause);
    QAccessibleInterface *rioChild = graph->child(1);
    rio->PlotInGraph = false;
    lago->PlotInGraph = true;
    QVERIFY(!rioChild->isValid());
    QCOMPARE(ChildTexts(graph, QAccessible::Name), (QStringList{"Chuva", "Lago"}));
  }

  // One timer tells, once a second, what the ticks changed: each changed value once, and
  // nothing at all when nothing changed since the last time.
  void ticksAreToldOnlyWhenTheyChangeSomething() {
    auto [chuva, rio] = ChuvaAndRio();

    AccessibilityListener = RecordTold;
    auto stopListening = qScopeGuard([] { AccessibilityListener = nullptr; });
    fEditor->DescribeForAccessibility();
    told.clear();
    fEditor->DescribeForAccessibility();
    QCOMPARE(told, QStringList());

    ClickButton(fEditor->bPlay);
    fEditor->Relogio->stop();
    fEditor->RelogioTimer();
    told.clear();
    fEditor->DescribeForAccessibility();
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

    told.clear();
    fEditor->DescribeForAccessibility();
    QCOMPARE(told, QStringList());
  }

  void areaObjectsFollowTheModel() {
    auto [chuva, rio] = ChuvaAndRio();

    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(fEditor->iModelo);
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
    QCOMPARE(area->child(2)->text(QAccessible::Value), QStringLiteral("inativo"));
    // A hit on the screen finds the variable.
    const QPoint onChuva = fEditor->iModelo->mapToGlobal(QPoint(100, 150));
    QCOMPARE(area->childAt(onChuva.x(), onChuva.y()), area->child(0));

    // One tick: the values from the levels, then the rate carries Chuva's into Rio.
    ClickButton(fEditor->bPlay);
    fEditor->RelogioTimer();
    QVERIFY(rio->Value != 0);
    QCOMPARE(
        area->child(1)->text(QAccessible::Value),
        QStringLiteral("valor %1, nível %2")
            .arg(Number(static_cast<double>(rio->Value)), Number(static_cast<double>(rio->Level))));
    QCOMPARE(area->child(2)->text(QAccessible::Value),
             QStringLiteral("ativo, efeito %1")
                 .arg(Number(static_cast<double>(Editor().Relationships[0]->Effect))));
    // The clock and the graph, a moment after the animation stopped.
    ClickButton(fEditor->bPause);
    QVERIFY(fEditor->Clock() > 0);
    QTRY_COMPARE(NameOf(fEditor->lTempo),
                 QStringLiteral("Tempo: %1 segundos").arg(fEditor->Clock()));
    QTRY_COMPARE(fEditor->iGrafico->accessibleDescription(),
                 QStringLiteral("Chuva: %1").arg(Number(static_cast<double>(chuva->Value))));

    // A deleted object is no child any more.
    Click(QPoint(200, 150));
    QTest::keyClick(fEditor->bTeclado, Qt::Key_Delete);
    QCOMPARE(area->childCount(), 2);
    QCOMPARE(area->child(1)->text(QAccessible::Name), QStringLiteral("Rio"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
