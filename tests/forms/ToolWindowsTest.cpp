// "Laços" and "Resultados" as windows beside the model: where they first open (on a
// projector's 1024 x 768 as on a large screen), and owned by the main window.

#include "WindowDriver.h"

#include "forms/ToolWindowPlace.h"

#include <QtTest>

using namespace causim;
using namespace causim::test;

namespace {

const QSize kLoopsWanted(420, 360), kLoopsMinimum(220, 160);
const QSize kResultsWanted(820, 500), kResultsMinimum(360, 240);

} // namespace

class ToolWindowsTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;

private slots:
  // Both windows inside the screen and apart from each other; over a maximized main window
  // they keep to its right part (the model is drawn from the left), beside a small one they
  // cover none of it.
  void placesLeaveTheModelInView_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<bool>("beside");
    QTest::newRow("projector, maximized")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << false;
    QTest::newRow("projector, panel on top")
        << QRect(0, 28, 1024, 740) << QRect(0, 28, 1024, 740) << false;
    QTest::newRow("laptop, small window")
        << QRect(0, 0, 1366, 768) << QRect(10, 10, 549, 433) << true;
    QTest::newRow("large screen, maximized")
        << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << false;
    QTest::newRow("second screen") << QRect(1920, 0, 1024, 768) << QRect(1920, 0, 600, 500) << true;
  }
  void placesLeaveTheModelInView() {
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(bool, beside);
    const QRect loops =
        ToolWindowPlace(screen, main, kLoopsWanted, kLoopsMinimum, TToolSlot::Upper);
    const QRect results =
        ToolWindowPlace(screen, main, kResultsWanted, kResultsMinimum, TToolSlot::Lower);
    for (const QRect &place : {loops, results}) {
      QVERIFY(screen.contains(place));
      QVERIFY(place.width() <= kResultsWanted.width() && place.height() > 0);
      if (beside)
        QVERIFY(!place.intersects(main));
      else
        QVERIFY2(place.left() >= main.left() + main.width() / 2,
                 qPrintable(QString::number(place.left())));
    }
    QVERIFY(!loops.intersects(results));
    QVERIFY(loops.width() >= kLoopsMinimum.width() && results.width() >= kResultsMinimum.width());
  }

  // A window that cannot be smaller than half the screen still fits on it.
  void minimumWins() {
    const QRect screen(0, 0, 800, 600);
    const QRect place = ToolWindowPlace(screen, screen, {700, 500}, {500, 400}, TToolSlot::Lower);
    QCOMPARE(place.size(), QSize(500, 400));
    QVERIFY(screen.contains(place));
  }

  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  // Both are the main window's own windows, which the desktop keeps above it (the keys
  // from them are tried on the real display, test_tool_windows.py).
  void bothBelongToTheMainWindow() {
    Action("Resultados1")->trigger();
    Action("Lacos1")->trigger();
    for (QWidget *tool :
         {static_cast<QWidget *>(ResultsWindow()), static_cast<QWidget *>(LoopsWindow())}) {
      QVERIFY(tool->isVisible() && tool->isWindow());
      QCOMPARE(tool->windowHandle()->transientParent(), Window().windowHandle());
    }
    QCOMPARE(ResultsWindow()->windowType(), Qt::Tool);
  }
};

QTEST_MAIN(ToolWindowsTest)
#include "ToolWindowsTest.moc"
