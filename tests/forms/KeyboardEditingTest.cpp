// The main window with the keyboard only: a model built, edited and saved with key events
// gives the file the mouse gives; arrow runs are single undo steps; the focus frame shows
// only while the drawing area has the keyboard.
#include "WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

using namespace causim;
using namespace causim::test;

namespace {

const QPoint A(100, 150);
const QPoint B(300, 150);

void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget *focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Tab (Ctrl+Tab out of the drawing area, where Tab walks the objects) until `target` has
// the keyboard.
bool TabTo(QWidget *target) {
  for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) {
    const bool inArea = QApplication::focusWidget() == Area();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    inArea ? Qt::ControlModifier : Qt::NoModifier);
  }
  return QApplication::focusWidget() == target;
}

// A tool button by the keyboard: Tab reaches the group of tools at its chosen one, the
// arrows go through the group, Space presses.
bool ChooseTool(QToolButton *tool) {
  const QList<QWidget *> tools = {Button("bSelecao"), Button("bVarContinua"),
                                  Button("bVarLigaDesliga"), Button("bRelacionamentoTaxa"),
                                  Button("bRelacionamentoProporcao")};
  for (int i = 0; i < 40 && !tools.contains(QApplication::focusWidget()); ++i) {
    const bool inArea = QApplication::focusWidget() == Area();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    inArea ? Qt::ControlModifier : Qt::NoModifier);
  }
  for (int i = 0; i < 5 && QApplication::focusWidget() != tool; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  if (QApplication::focusWidget() != tool)
    return false;
  QTest::keyClick(tool, Qt::Key_Space);
  return tool->isChecked();
}

// Tab inside the area until the keyboard is on `object`.
bool WalkTo(const TObjGrafico *object) {
  for (int i = 0; i < 10 && Area()->KeyObject() != object; ++i)
    QTest::keyClick(Area(), Qt::Key_Tab);
  return Area()->KeyObject() == object;
}

// Arrow presses (Shift+arrow for tens) that move the selected object by (dx, dy).
void MoveByKeys(int dx, int dy) {
  auto run = [](int distance, Qt::Key less, Qt::Key more) {
    const Qt::Key key = distance < 0 ? less : more;
    for (int i = 0; i < std::abs(distance) / 10; ++i)
      Key(key, Qt::ShiftModifier);
    for (int i = 0; i < std::abs(distance) % 10; ++i)
      Key(key);
  };
  run(dx, Qt::Key_Left, Qt::Key_Right);
  run(dy, Qt::Key_Up, Qt::Key_Down);
}

// In the open variable dialog: the name field by Tab, a new name, Enter for OK.
void RenameByKeys(QDialog &d, const QString &name) {
  auto *field = d.findChild<QLineEdit *>("edtNome");
  for (int i = 0; i < 20 && QApplication::focusWidget() != field; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, name);
  QTest::keyClick(field, Qt::Key_Return);
}

QByteArray ReadFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class KeyboardEditingTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  QTemporaryDir folder;
  TEditor &Editor() { return Model(); }

  void SaveAs(const QString &path) {
    Window().Dialogs.ChooseFileToSave = [path](const QString &) { return path; };
  }

  // A continuous variable placed from the keyboard at `at`: the tool by Tab and Space,
  // Enter in the area, then arrows from the middle of the view.
  TVariavel *PlaceByKeys(QPoint at) {
    if (!ChooseTool(Button("bVarContinua")))
      return nullptr;
    if (!TabTo(Area()))
      return nullptr;
    const std::size_t before = Editor().Variables.size();
    Key(Qt::Key_Return);
    if (Editor().Variables.size() != before + 1)
      return nullptr;
    TVariavel *v = Editor().Variables.back().get();
    if (Editor().SelectedObject != v)
      return nullptr;
    MoveByKeys(at.x() - v->X, at.y() - v->Y);
    return v;
  }

private slots:
  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  void keyboardBuildsTheMouseModel() {
    // The mouse: two variables, a rate relationship, the first renamed, saved.
    const QString byMouse = folder.filePath(QStringLiteral("rato.CSM"));
    Place(Button("bVarContinua"), A);
    Place(Button("bVarContinua"), B);
    Join(Button("bRelacionamentoTaxa"), A, B);
    WhenModal<QDialog>([](QDialog &d) { RenameByKeys(d, QStringLiteral("Chuva")); });
    DoubleClick(A);
    SaveAs(byMouse);
    ClickButton(Button("bSalvar"));
    EndWindows();

    QVERIFY(StartWindows({}, messages));
    const QString byKeys = folder.filePath(QStringLiteral("teclado.CSM"));
    TVariavel *a = PlaceByKeys(A);
    QVERIFY(a);
    QCOMPARE(QPoint(a->X, a->Y), A);
    TVariavel *b = PlaceByKeys(B);
    QVERIFY(b);
    QCOMPARE(QPoint(b->X, b->Y), B);

    // The relationship: the tool, then source and target each by Tab and Enter.
    QVERIFY(ChooseTool(Button("bRelacionamentoTaxa")));
    QCOMPARE(Editor().Mode, TMode::PickingSource);
    QVERIFY(TabTo(Area()));
    QVERIFY(WalkTo(a));
    Key(Qt::Key_Return);
    QCOMPARE(Editor().Mode, TMode::PickingTarget);
    QVERIFY(WalkTo(b));
    Key(Qt::Key_Return);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    QCOMPARE(Editor().Mode, TMode::Selecting);
    QVERIFY(Button("bSelecao")->isChecked());

    // The first variable's dialog by Tab and Enter.
    bool answered = false;
    WhenModal<QDialog>([](QDialog &d) { RenameByKeys(d, QStringLiteral("Chuva")); }, &answered);
    QVERIFY(WalkTo(a));
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(a));
    Key(Qt::Key_Return);
    QVERIFY(answered);
    QCOMPARE(a->Name, std::string("Chuva"));
    // The keyboard is back in the area once the window is active again.
    Window().activateWindow(); // no window manager does it here
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    QTRY_COMPARE(QApplication::focusWidget(), Area());

    SaveAs(byKeys);
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Document().ModelFileName(), byKeys);
    const QByteArray keyed = ReadFile(byKeys);
    QVERIFY(!keyed.isEmpty());
    QCOMPARE(keyed, ReadFile(byMouse));
  }

  // A held arrow (press, repeats, release) is one undo step; separate presses are one each.
  // Delete deletes what the keyboard selected.
  void arrowRunsAndDelete() {
    Place(Button("bVarContinua"), A);
    QVERIFY(TabTo(Area()));
    TVariavel *v = Editor().Variables.back().get();
    QVERIFY(WalkTo(v));
    const int steps = Window().Historico->count();
    QWidget *area = Area();
    auto send = [area](QEvent::Type type, bool repeat) {
      QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
      QApplication::sendEvent(area, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 4; ++i) {
      send(QEvent::KeyRelease, true);
      send(QEvent::KeyPress, true);
    }
    QVERIFY(!Window().Recorder.HistoryAvailable()); // the run is still going
    send(QEvent::KeyRelease, false);
    QCOMPARE(v->X, A.x() + 5);
    QCOMPARE(Window().Historico->count(), steps + 1);
    QCOMPARE(Window().Historico->undoText(), QStringLiteral("mover Nome"));
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down);
    QCOMPARE(v->Y, A.y() + 11);
    QCOMPARE(Window().Historico->count(), steps + 3);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(QPoint(v->X, v->Y), A);

    Key(Qt::Key_Delete);
    QVERIFY(Editor().Variables.empty());
  }

  // The area has the keyboard at the start and takes it at any click, also from a tool
  // button or the unit box: the arrows then move the object clicked, and Space does not
  // reach the unit box.
  void theAreaHasTheKeyboard() {
    QCOMPARE(QApplication::focusWidget(), Area());
    TVariavel *v = Place(Button("bVarContinua"), A);
    QVERIFY(v);
    for (QWidget *elsewhere :
         {static_cast<QWidget *>(Button("bNovo")), static_cast<QWidget *>(UnitBox())}) {
      elsewhere->setFocus(Qt::TabFocusReason);
      QVERIFY(QApplication::focusWidget() != Area());
      Click(A);
      QCOMPARE(QApplication::focusWidget(), Area());
    }
    const QString unit = UnitBox()->currentText();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Space);
    QCOMPARE(QPoint(v->X, v->Y), A + QPoint(1, 10));
    QCOMPARE(UnitBox()->currentText(), unit);
  }

  // From the area, Ctrl+Tab and then Tab go through every tool button and the time-unit
  // box and come back to the area; Escape on any of them gives the area the keyboard back.
  void tabReachesTheUnitBoxAndEscapeReturns() {
    QSet<QWidget *> reached;
    Key(Qt::Key_Tab, Qt::ControlModifier);
    for (int i = 0; i < 40 && QApplication::focusWidget() != Area(); ++i) {
      reached.insert(QApplication::focusWidget());
      Key(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Area());
    QVERIFY(reached.contains(UnitBox()) || reached.contains(UnitBox()->lineEdit()));
    QVERIFY(reached.contains(Button("bNovo")) && reached.contains(Button("bRelogio")));
    for (QWidget *from :
         {static_cast<QWidget *>(Button("bPlay")), static_cast<QWidget *>(Button("bSelecao")),
          static_cast<QWidget *>(UnitBox())}) {
      from->setFocus(Qt::TabFocusReason);
      QVERIFY(QApplication::focusWidget() != Area());
      Key(Qt::Key_Escape);
      QCOMPARE(QApplication::focusWidget(), Area());
    }
  }

  // Enter with a variable tool, again and again: each variable at a place of its own, none
  // covering another, all in view.
  void enterPlacesEachVariableApart() {
    const QRect view = Zoom()->viewport()->rect();
    std::vector<QRect> boxes;
    for (int i = 0; i < 6; ++i) {
      Button(i % 2 ? "bVarLigaDesliga" : "bVarContinua")->click();
      Area()->setFocus();
      Key(Qt::Key_Return);
      QCOMPARE(Editor().Variables.size(), size_t(i + 1));
      const TVariavel &v = *Editor().Variables.back();
      const QRect box(
          v.X - std::max(v.HalfWidth, v.HalfNameWidth), v.Y - v.HalfHeight - v.NameHeight,
          2 * std::max(v.HalfWidth, v.HalfNameWidth) + 1, v.HalfHeight * 2 + v.NameHeight + 1);
      for (const QRect &other : boxes)
        QVERIFY2(!other.intersects(box), qPrintable(QStringLiteral("variable %1").arg(i + 1)));
      QVERIFY(view.contains(Area()->mapTo(Zoom()->viewport(), box.topLeft())));
      QVERIFY(view.contains(Area()->mapTo(Zoom()->viewport(), box.bottomRight())));
      boxes.push_back(box);
    }
  }

  // Page Up and Page Down step the level by 0.05, Home and End go to the ends of the
  // scale, each press one undo step; with Shift an on-off variable's threshold moves, and a
  // continuous variable has none to move.
  void levelAndThresholdKeys() {
    TVariavel *v = Place(Button("bVarContinua"), A);
    QVERIFY(v);
    QVERIFY(WalkTo(v));
    const int steps = Window().Historico->count();
    for (int key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown})
      Key(key);
    QCOMPARE(static_cast<double>(v->Level), 0.05);
    Key(Qt::Key_End);
    QCOMPARE(static_cast<double>(v->Level), 1.0);
    Key(Qt::Key_PageUp);                    // already at the top
    Key(Qt::Key_PageUp, Qt::ShiftModifier); // no threshold
    QCOMPARE(Window().Historico->count(), steps + 4);
    QCOMPARE(Window().Historico->undoText(), QStringLiteral("mudar nível de Nome"));
    // The mark is drawn where a repaint at that level draws it.
    Surface &picture = Area()->Picture();
    const std::vector<std::uint32_t> keyed(picture.Bits(),
                                           picture.Bits() + picture.Width() * picture.Height());
    Editor().Repaint();
    QVERIFY(std::equal(keyed.begin(), keyed.end(), picture.Bits()));
    Key(Qt::Key_Home);
    QCOMPARE(static_cast<double>(v->Level), 0.0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(static_cast<double>(v->Level), 1.0);

    TVariavel *onOff = Place(Button("bVarLigaDesliga"), B);
    QVERIFY(onOff && onOff->IsOnOff());
    QVERIFY(WalkTo(onOff));
    const Extended level = onOff->Level;
    Key(Qt::Key_End, Qt::ShiftModifier);
    Key(Qt::Key_PageDown, Qt::ShiftModifier);
    QCOMPARE(static_cast<double>(onOff->Threshold), 0.95);
    QCOMPARE(onOff->Level, level);
    QCOMPARE(Window().Historico->undoText(), QStringLiteral("mudar limiar de Nome"));
  }

  // During an animation Tab reaches a variable and Page Up raises its level, as dragging
  // the mark does: the value follows the level at once and the animation goes on.
  void levelKeysDuringAnAnimation() {
    TVariavel *v = Place(Button("bVarContinua"), A);
    QVERIFY(v);
    v->SetLevel(0.5);
    ClickButton(Button("bPlay"));
    Find<QTimer>("Relogio")->stop(); // the ticks come from here alone
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    QCOMPARE(QApplication::focusWidget(), Area());
    QVERIFY(WalkTo(v));
    const int steps = Window().Historico->count();
    Key(Qt::Key_PageUp);
    QCOMPARE(static_cast<double>(v->Level), 0.55);
    QCOMPARE(static_cast<double>(v->Value), std::log(1.55 / 0.45));
    QCOMPARE(Editor().Run.State(), TRunState::Animating);
    QCOMPARE(Window().Historico->count(), steps + 1);
    Animation().RelogioTimer();
    QCOMPARE(Model().Run.Clock(), 1LL);
  }

  // Without the keyboard the area shows exactly its surface; with it, a frame around the
  // keyboard's object is drawn over the picture, which stays as it was.
  void focusFrameOnlyWithTheKeyboard() {
    TVariavel *v = Place(Button("bVarContinua"), A);
    QVERIFY(v);
    Surface &picture = Area()->Picture();
    auto bits = [&picture] {
      return std::vector<std::uint32_t>(picture.Bits(),
                                        picture.Bits() + picture.Width() * picture.Height());
    };
    // Shown pixels of the row just above the selection mark that differ from the surface.
    auto overdrawn = [v, &picture] {
      QApplication::processEvents();
      const QImage window = Window().screen()->grabWindow(Window().winId()).toImage();
      const int y = v->Y - v->HalfHeight - 5;
      int count = 0;
      for (int x = v->X - v->HalfWidth - 5; x <= v->X + v->HalfWidth + 5; ++x) {
        const QColor shown = window.pixelColor(OnArea(QPoint(x, y)) * window.devicePixelRatio());
        count += shown.rgb() != QColor(Qt::white).rgb() || picture.Pixel(x, y) != kWhite;
      }
      return count;
    };
    // The click that placed it gave the area the keyboard; without it nothing is drawn
    // over the surface.
    QCOMPARE(QApplication::focusWidget(), Area());
    Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(overdrawn(), 0);
    QVERIFY(TabTo(Area()));
    QVERIFY(WalkTo(v));
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(v));
    const std::vector<std::uint32_t> selected = bits();
    QVERIFY(overdrawn() > 10);
    Key(Qt::Key_Tab, Qt::ControlModifier); // the keyboard leaves the area
    QVERIFY(QApplication::focusWidget() != Area());
    QCOMPARE(overdrawn(), 0);
    // The frame never went into the surface.
    QVERIFY(bits() == selected);
  }
};

QTEST_MAIN(KeyboardEditingTest)
#include "KeyboardEditingTest.moc"
