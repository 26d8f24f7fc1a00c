// The "Laços" window as a user meets it: the loops listed and named for a screen reader,
// the list following edits and undo, the chosen loop drawn over the model and gone without
// a trace, the keyboard walking the list, the cap said plainly, and the dominant loop of a
// run shown at once and told calmly; scores only while the window is open.
#include "WindowDriver.h"

#include "editor/FeedbackLoops.h"
#include "forms/Flacos.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QUndoStack>

namespace causim::test {

namespace {

const QString kThermostat = QStringLiteral(CAUSIM_EXAMPLES_DIR "/termostato.csm");
// The loop's own colour (LoopHighlight.cpp).
const QColor kLoopColour(235, 110, 0);

TRelacionamento &Join(TVariavel &source, TVariavel &target, TRelationshipKind kind,
                      bool same = true) {
  TEditor &editor = Model();
  editor.LinkSource = &source;
  editor.LinkTarget = &target;
  editor.LinkKind = kind;
  editor.CreateRelationship();
  TRelacionamento &r = *editor.Relationships.back();
  r.SameDirection = same;
  return r;
}

TfLacos *OpenLoops() {
  Action("Lacos1")->trigger();
  if (!QTest::qWaitForWindowExposed(LoopsWindow()))
    qWarning("the Laços window was not shown");
  return LoopsWindow();
}

QStringList Rows(Qt::ItemDataRole role = Qt::DisplayRole) {
  QStringList rows;
  QListWidget *list = LoopsWindow()->lstLacos;
  for (int i = 0; i < list->count(); ++i)
    rows << list->item(i)->data(role).toString();
  return rows;
}

QImage SurfaceCopy() {
  Surface &s = Area()->Picture();
  return QImage(reinterpret_cast<const uchar *>(s.Bits()), s.Width(), s.Height(), s.BytesPerLine(),
                QImage::Format_RGB32)
      .copy();
}

// The drawing area as it is shown, once pending repaints are done.
QImage AreaShown() {
  QApplication::processEvents();
  return Area()->grab().toImage();
}

int Count(const QImage &image, const QColor &colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixelColor(x, y) == colour;
  return n;
}

QString Shown() {
  const auto &highlight = Area()->LoopHighlight();
  return highlight ? highlight->Label : QString();
}

// Represa grows by itself (R1) and drains through Rio = Represa x Comporta (U1) while
// Comporta grows by 0.1 a tick from 0: R1's relative score is about 2 / (2 + 0.1 (t - 1)),
// under a half from tick 21 or 22 on (docs/loops.md).
void BuildSwitchingModel() {
  auto &represa = Place<TVariableClass::ContinuousAnyValue>(100, 100, "Represa", 0.1);
  auto &rio = Place<TVariableClass::ContinuousAnyValue>(300, 100, "Rio", 0);
  auto &comporta = Place<TVariableClass::ContinuousAnyValue>(300, 300, "Comporta", 0);
  auto &motor = Place<TVariableClass::OnOff>(500, 300, "Motor", 0.5);
  represa.SelfChangeRate = 0.002;
  represa.SelfChangeDecreases = false;
  rio.CombinationMode = TCombination::Product;
  motor.EffectWhenOn = TOnOffOutput::Strong;
  Join(represa, rio, TRelationshipKind::Proportion);
  Join(comporta, rio, TRelationshipKind::Proportion);
  Join(rio, represa, TRelationshipKind::Rate, false);
  Join(motor, comporta, TRelationshipKind::Rate);
  Model().Repaint();
}

void Tick(int count = 1) {
  for (int i = 0; i < count; ++i)
    Animation().RelogioTimer();
}

} // namespace

class LoopsWindowTest : public QObject {
  Q_OBJECT

private:
  QList<TShownMessage> messages_;

private slots:
  void init() { messages_.clear(); }
  void cleanup() { EndWindows(); }

  void listsTheLoopsWithTheirPolarityForEyesAndEars() {
    QVERIFY(StartWindows({kThermostat}, messages_));
    TfLacos *lacos = OpenLoops();
    QCOMPARE(lacos->windowTitle(), QStringLiteral("Laços"));
    QCOMPARE(Rows(), (QStringList{"B1  Temperatura", "B2  Aquecedor → Temperatura"}));
    QCOMPARE(Rows(Qt::AccessibleTextRole),
             (QStringList{"Laço de equilíbrio B1: Temperatura",
                          "Laço de equilíbrio B2: Aquecedor, Temperatura"}));
    QCOMPARE(lacos->lSituacao->text(), QStringLiteral("Laços de realimentação: 2."));
    QVERIFY(lacos->lstLacos->hasFocus());
  }

  // Polarity words, table of the three kinds.
  void describesEachPolarity_data() {
    QTest::addColumn<int>("polarity");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("R") << int(TLoopPolarity::Reinforcing) << "Laço de reforço R1: Chuva, Represa";
    QTest::newRow("B") << int(TLoopPolarity::Balancing) << "Laço de equilíbrio R1: Chuva, Represa";
    QTest::newRow("U") << int(TLoopPolarity::Undetermined)
                       << "Laço indeterminado R1: Chuva, Represa";
  }
  void describesEachPolarity() {
    QFETCH(int, polarity);
    QFETCH(QString, spoken);
    TLoopStructure structure;
    structure.Variables.resize(2);
    structure.Variables[0].Name = "Chuva";
    structure.Variables[1].Name = "Represa";
    TFeedbackLoop loop;
    loop.Variables = {0, 1};
    loop.Polarity = static_cast<TLoopPolarity>(polarity);
    loop.Name = "R1";
    QCOMPARE(TfLacos::Describe(structure, loop), spoken);
  }

  // Drawn over the surface, never into it: the surface stays as it was, and taking the
  // loop away leaves every pixel of the area as before.
  void chosenLoopIsDrawnOverTheModelAndGoesWithoutATrace() {
    QVERIFY(StartWindows({kThermostat}, messages_));
    TfLacos *lacos = OpenLoops();
    lacos->lstLacos->setCurrentRow(-1);
    const QImage surfaceBefore = SurfaceCopy();
    const QImage before = AreaShown();
    QCOMPARE(Count(before, kLoopColour), 0);

    lacos->lstLacos->setCurrentRow(1);
    const QImage chosen = AreaShown();
    QCOMPARE(Shown(), QStringLiteral("B2"));
    QCOMPARE(Area()->accessibleDescription(),
             QStringLiteral("Laço de equilíbrio B2: Aquecedor, Temperatura"));
    QVERIFY(Count(chosen, kLoopColour) > 200);
    // Around both variables and over both relationships' symbols.
    for (const auto &v : Model().Variables)
      QCOMPARE(chosen.pixelColor(int(v->X), int(v->Y - v->HalfHeight - 3)), kLoopColour);
    QCOMPARE(SurfaceCopy(), surfaceBefore);

    lacos->lstLacos->setCurrentRow(-1);
    QCOMPARE(Shown(), QString());
    QCOMPARE(Area()->accessibleDescription(), QString());
    QCOMPARE(AreaShown(), before);

    // Closing the window takes its loop away too.
    lacos->lstLacos->setCurrentRow(0);
    QVERIFY(AreaShown() != before);
    lacos->close();
    QCOMPARE(AreaShown(), before);
  }

  void upAndDownWalkTheList() {
    QVERIFY(StartWindows({kThermostat}, messages_));
    // Opened, the list has the keyboard on its first loop.
    TfLacos *lacos = OpenLoops();
    QCOMPARE(lacos->lstLacos->currentRow(), 0);
    QCOMPARE(Shown(), QStringLiteral("B1"));
    KeyToFocus(Qt::Key_Down);
    QCOMPARE(Shown(), QStringLiteral("B2"));
    KeyToFocus(Qt::Key_Up);
    QCOMPARE(Shown(), QStringLiteral("B1"));
    QCOMPARE(Area()->accessibleDescription(), QStringLiteral("Laço de equilíbrio B1: Temperatura"));
    KeyToFocus(Qt::Key_Escape);
    QVERIFY(!lacos->isVisible());
    QCOMPARE(Shown(), QString());
  }

  // Every edit, undo and redo is looked at; the chosen loop stays chosen while it exists.
  void listFollowsEditsAndUndo() {
    QVERIFY(StartWindows({kThermostat}, messages_));
    TfLacos *lacos = OpenLoops();
    lacos->lstLacos->setCurrentRow(1);
    TEditor &editor = Model();
    // Moving a variable changes no loop: B2 stays drawn, now where the variable went.
    TVariavel *aquecedor = editor.Variables[1].get();
    editor.SelectedObject = aquecedor;
    Window().Recorder.MoveSelected(0, 20);
    Window().History->RecordStep(Window().Recorder.EndMove());
    QCOMPARE(Shown(), QStringLiteral("B2"));
    QCOMPARE(lacos->lstLacos->currentRow(), 1);

    // Deleting the relationship back to Temperatura ends B2.
    TRelacionamento *back = nullptr;
    for (const auto &r : editor.Relationships)
      if (r->Source == aquecedor)
        back = r.get();
    QVERIFY(back);
    editor.SelectedObject = back;
    Window().History->RecordStep(Window().Recorder.DeleteSelected());
    QCOMPARE(Rows(), QStringList{"B1  Temperatura"});
    QCOMPARE(lacos->lSituacao->text(), QStringLiteral("Laços de realimentação: 1."));
    QCOMPARE(Shown(), QString());

    Action("Desfazer1")->trigger();
    QCOMPARE(Rows(), (QStringList{"B1  Temperatura", "B2  Aquecedor → Temperatura"}));
    Action("Refazer1")->trigger();
    QCOMPARE(Rows().size(), 1);

    // A new model: no loops at all.
    Model().Run.SetModified(false); // no question whether to save
    Document().bNovoClick();
    QCOMPARE(Rows(), QStringList());
    QCOMPARE(lacos->lSituacao->text(), QStringLiteral("O modelo não tem laços de realimentação."));
  }

  // Eight variables joined every way have 16,064 loops: the first 10,000 are listed and the
  // window says so.
  void capIsSaidPlainly() {
    QVERIFY(StartWindows({}, messages_));
    std::vector<TVariavel *> all;
    for (int i = 0; i < 8; ++i)
      all.push_back(&Place<TVariableClass::Continuous>(60 + 70 * i, 60 + 40 * (i % 2), "V", 0.5));
    for (TVariavel *a : all)
      for (TVariavel *b : all)
        if (a != b)
          Join(*a, *b, TRelationshipKind::Proportion);
    TfLacos *lacos = OpenLoops();
    QCOMPARE(lacos->lstLacos->count(), 10000);
    QVERIFY(lacos->Loops().Capped);
    QCOMPARE(
        lacos->lSituacao->text(),
        QStringLiteral("O modelo tem mais de 10000 laços; a lista traz só os 10000 primeiros."));
  }

  // The run switches from R1 to U1 (Represa → Rio, undetermined from the structure since
  // Comporta may be negative, and balancing in this run) at tick 21 or 22; the drawing follows at
  // once, the screen reader hears each change at most once a second.
  void dominantLoopIsShownLiveAndToldCalmly() {
    QVERIFY(StartWindows({}, messages_));
    BuildSwitchingModel();
    TfLacos *lacos = OpenLoops();
    QCOMPARE(Rows(), (QStringList{"R1  Represa", "U1  Represa → Rio"}));
    lacos->lstLacos->setCurrentRow(-1);
    qint64 now = 0;
    lacos->Now = [&now] { return now; };
    QSignalSpy told(lacos, &TfLacos::DominanceTold);

    Animation().bPlayClick();
    Find<QTimer>("Relogio")->stop(); // only the test ticks
    lacos->ShowDominance();
    QCOMPARE(Shown(), QString()); // no tick scored yet
    QCOMPARE(told.count(), 0);
    int switchTick = 0;
    for (int t = 1; t <= 30; ++t) {
      Tick();
      lacos->ShowDominance();
      if (t == 1) {
        QCOMPARE(Shown(), QStringLiteral("R1"));
        QCOMPARE(lacos->lDominante->text(), QStringLiteral("Domina agora R1: Represa"));
        QCOMPARE(told.count(), 1);
      }
      if (!switchTick && Shown() == QStringLiteral("U1"))
        switchTick = t;
    }
    QVERIFY2(switchTick == 21 || switchTick == 22, qPrintable(QString::number(switchTick)));
    QCOMPARE(lacos->lDominante->text(), QStringLiteral("Domina agora U1: Represa, Rio"));
    // The clock stood still: the switch waits for its second.
    QCOMPARE(told.count(), 1);
    QCOMPARE(lacos->lDominante->accessibleName(), QStringLiteral("Domina agora R1: Represa"));
    now = 999;
    lacos->ShowDominance();
    QCOMPARE(told.count(), 1);
    now = 1000;
    lacos->ShowDominance();
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.last().at(0).toString(), QStringLiteral("Domina agora U1: Represa, Rio"));
    QCOMPARE(lacos->lDominante->accessibleName(), QStringLiteral("Domina agora U1: Represa, Rio"));
    QCOMPARE(Area()->accessibleDescription(),
             QStringLiteral("Laço indeterminado U1: Represa, Rio"));
    now = 5000;
    lacos->ShowDominance();
    QCOMPARE(told.count(), 2); // told once, not again

    // Stopped, the last dominant loop stays drawn.
    Animation().SpeedButton2Click();
    QCOMPARE(Shown(), QStringLiteral("U1"));
  }

  // The letters explained for eyes too; U only where the model has such loops.
  void aLegendSaysWhatTheLettersStandFor() {
    QVERIFY(StartWindows({kThermostat}, messages_));
    TfLacos *lacos = OpenLoops();
    QVERIFY(lacos->lLegenda->isVisible());
    QCOMPARE(lacos->lLegenda->text(), QStringLiteral("R: reforço, B: equilíbrio"));
    Model().Run.SetModified(false);
    Document().bNovoClick();
    QVERIFY(!lacos->lLegenda->isVisible()); // no loops, nothing to explain
    BuildSwitchingModel();
    lacos->Refresh();
    QVERIFY(lacos->lLegenda->isVisible());
    QCOMPARE(lacos->lLegenda->text(),
             QStringLiteral("R: reforço, B: equilíbrio, U: indeterminado"));
  }

  // "Novo" and "Abrir" take the last model's dominance away, even the same file again.
  void anotherModelForgetsTheLastDominance() {
    QVERIFY(StartWindows({kThermostat}, messages_));
    TfLacos *lacos = OpenLoops();
    lacos->lstLacos->setCurrentRow(-1);
    Animation().bPlayClick();
    Find<QTimer>("Relogio")->stop();
    Tick(3);
    lacos->ShowDominance();
    Animation().SpeedButton2Click();
    QVERIFY(lacos->lDominante->isVisible());
    QVERIFY2(lacos->lDominante->text().startsWith(QStringLiteral("Domina agora B")),
             qPrintable(lacos->lDominante->text()));
    QVERIFY(!Shown().isEmpty());

    Model().Run.SetModified(false);
    Document().OpenModelFile(kThermostat);
    QVERIFY(!lacos->lDominante->isVisible());
    QCOMPARE(lacos->lDominante->text(), QString());
    QCOMPARE(Shown(), QString());

    Animation().bPlayClick();
    Find<QTimer>("Relogio")->stop();
    Tick(3);
    lacos->ShowDominance();
    Animation().SpeedButton2Click();
    QVERIFY(lacos->lDominante->isVisible());
    Model().Run.SetModified(false);
    Document().bNovoClick();
    QVERIFY(!lacos->lDominante->isVisible());
    QCOMPARE(Shown(), QString());
  }

  // Rio grows by itself up to the limit of 6 and stays there: nothing along its loop
  // changes, so no share can be worked out; the window names the loop that took it there
  // rather than saying that none dominates.
  void atTheLimitTheLoopThatDominatedLastIsNamed() {
    QVERIFY(StartWindows({}, messages_));
    auto &rio = Place<TVariableClass::ContinuousAnyValue>(200, 150, "Rio", 0.9);
    rio.SelfChangeRate = 0.02;
    rio.SelfChangeDecreases = false;
    TfLacos *lacos = OpenLoops();
    QCOMPARE(Rows(), QStringList{"R1  Rio"});
    lacos->lstLacos->setCurrentRow(-1);
    Animation().bPlayClick();
    Find<QTimer>("Relogio")->stop();
    Tick();
    lacos->ShowDominance();
    QCOMPARE(lacos->lDominante->text(), QStringLiteral("Domina agora R1: Rio"));
    for (int t = 0; t < 400 && rio.Value != rio.PreviousValue; ++t)
      Tick();
    QCOMPARE(double(rio.Value), 6.0);
    Tick();
    lacos->ShowDominance();
    QCOMPARE(lacos->lDominante->text(),
             QStringLiteral("Nada muda agora (valores parados ou no limite de 6); dominou por "
                            "último R1: Rio"));
    QCOMPARE(Shown(), QStringLiteral("R1"));
    Animation().SpeedButton2Click();
  }

  // The 250 ms timer shows the dominant loop by itself while the animation runs.
  void dominanceFollowsTheRunningClock() {
    QVERIFY(StartWindows({}, messages_));
    BuildSwitchingModel();
    TfLacos *lacos = OpenLoops();
    lacos->lstLacos->setCurrentRow(-1);
    Model().Run.SetInterval(100); // the switch comes about 2 s after the start
    ClickButton(Button("bPlay"));
    QTRY_COMPARE(Shown(), QStringLiteral("R1"));
    QTRY_COMPARE(lacos->lDominante->accessibleName(), QStringLiteral("Domina agora R1: Represa"));
    QTRY_COMPARE_WITH_TIMEOUT(lacos->lDominante->accessibleName(),
                              QStringLiteral("Domina agora U1: Represa, Rio"), 20000);
    QCOMPARE(Shown(), QStringLiteral("U1"));
    ClickButton(Button("bPause"));
  }

  // Scores run only while the window is open; opened during a run they start at the next
  // tick, whose change has no change before it to compare with: the tick after it is the
  // first scored as the run's.
  void scoresOnlyWhileSomeoneLooks() {
    QVERIFY(StartWindows({}, messages_));
    BuildSwitchingModel();
    TfLacos *lacos = OpenLoops();
    lacos->close();
    QCOMPARE(Shown(), QString());
    Animation().bPlayClick();
    Find<QTimer>("Relogio")->stop();
    Tick(3);
    QVERIFY(!lacos->FollowingDominance());
    QCOMPARE(Shown(), QString());

    OpenLoops();
    lacos->lstLacos->setCurrentRow(-1);
    QVERIFY(!lacos->FollowingDominance());
    Tick();
    QVERIFY(lacos->FollowingDominance());
    lacos->ShowDominance();
    QCOMPARE(Shown(), QString());
    Tick();
    lacos->ShowDominance();
    QCOMPARE(Shown(), QString()); // not trusted
    Tick();
    lacos->ShowDominance();
    QCOMPARE(Shown(), QStringLiteral("R1"));

    lacos->close();
    QVERIFY(!lacos->FollowingDominance());
    QCOMPARE(Shown(), QString());
    Tick();
    QVERIFY(!lacos->FollowingDominance());
    Animation().SpeedButton2Click();
  }
};

} // namespace causim::test

QTEST_MAIN(causim::test::LoopsWindowTest)
#include "LoopsWindowTest.moc"
