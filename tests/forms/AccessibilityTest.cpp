// The windows as a screen reader sees them through QAccessible: a name for every control
// and menu item, the drawing area's objects as children with names and value texts that
// follow the animation, the clock and the graph described.
#include "WindowDriver.h"

#include "forms/AccessibleChildren.h"
#include "forms/Fconfirm.h"
#include "forms/Frel.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/fSobre.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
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
    // A combo box's popup list speaks through the box.
    if (w->focusProxy() || qobject_cast<QMenu *>(w) || w->objectName().startsWith("qt_") ||
        QByteArray(w->metaObject()->className()) == "QComboBoxListView")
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

} // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  TEditor &Editor() { return fEditor->Editor; }

private slots:
  void init() { QVERIFY(StartWindows({}, messages)); }
  void cleanup() { EndWindows(); }

  void everyControlHasAName() {
    QVERIFY2(Unnamed(fEditor).isEmpty(), qPrintable(Unnamed(fEditor).join(", ")));
    QCOMPARE(NameOf(fEditor->bVarContinua), QStringLiteral("Variável contínua"));
    QCOMPARE(NameOf(fEditor->lTempo), QStringLiteral("Tempo: 0 segundos"));
    for (QWidget *dialog : std::initializer_list<QWidget *>{fVariavel, fRelacionamento, fVelocidade,
                                                            fConfirma, frmSobre})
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

  // Chuva and Rio plotted, Lago not: the graph's children are the plotted two, with their
  // values before the animation, when it starts (ln 3 for Chuva's level 0.5) and after a
  // tick.
  void graphShowsThePlottedVariables() {
    TVariavel *chuva = Place(fEditor->bVarContinua, QPoint(100, 150));
    TVariavel *rio = Place(fEditor->bVarContinua, QPoint(300, 150));
    TVariavel *lago = Place(fEditor->bVarContinua, QPoint(460, 150));
    Join(fEditor->bRelacionamentoTaxa, QPoint(100, 150), QPoint(300, 150));
    chuva->SetName("Chuva");
    chuva->SetLevel(0.5);
    chuva->PlotInGraph = true;
    rio->SetName("Rio");
    rio->PlotInGraph = true;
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
    TVariavel *chuva = Place(fEditor->bVarContinua, QPoint(100, 150));
    TVariavel *rio = Place(fEditor->bVarContinua, QPoint(300, 150));
    Join(fEditor->bRelacionamentoTaxa, QPoint(100, 150), QPoint(300, 150));
    chuva->SetName("Chuva");
    chuva->SetLevel(0.5);
    chuva->PlotInGraph = true;
    rio->SetName("Rio");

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
    TVariavel *chuva = Place(fEditor->bVarContinua, QPoint(100, 150));
    TVariavel *rio = Place(fEditor->bVarContinua, QPoint(300, 150));
    Join(fEditor->bRelacionamentoTaxa, QPoint(100, 150), QPoint(300, 150));
    chuva->SetName("Chuva");
    chuva->SetLevel(0.5);
    chuva->PlotInGraph = true;
    rio->SetName("Rio");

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
