// The speed, about and save-confirmation dialogs: keys, results, texts, and the speed
// dialog's conversions between scroll-bar position and timer interval.
#include "WindowDriver.h"

#include "forms/Fconfirm.h"
#include "forms/Fveloc.h"
#include "forms/PictureButton.h"
#include "forms/fSobre.h"
#include "tests/DialogLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace causim;
using namespace causim::test;

// Checks three small dialogs, each test building its own, so no state passes from one test to the
// next. QtTest runs the private slots in order, and a slot ending in _data supplies the rows for
// the slot of the same name. The layout, text and picture tests read the dialogs without showing
// them. The key tests go through Answered, which blocks in the dialog's own modal loop while a
// timer armed beforehand sends the keys from inside that loop.
class SmallDialogTest : public QObject {
  Q_OBJECT

  // Shows the dialog modally, lets `answer` act on it once it is up, returns its result.
  template <class T> int Answered(T &dialog, std::function<void(T &)> answer) {
    bool answered = false;
    // Must come before exec(), which does not return until the dialog closes: the timer started
    // here fires inside that modal loop. It writes to `answered`, a local that stays alive because
    // exec() holds this frame.
    WhenModal<T>(answer, &answered);
    // A failed check inside `answer` must not leave the dialog open for ever.
    QTimer guard;
    // WhenModal gives up after about 1000 tries 5 ms apart, some 5 s, so the 10 s guard matters
    // when the answer did run but left the dialog open. A failed QCOMPARE returns from the lambda
    // only, skipping the keys that would have closed it. The result -1 is neither Accepted (1) nor
    // Rejected (0). Being a local, the guard dies with this call and cannot close a later showing.
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &dialog, [&dialog] { dialog.done(-1); });
    guard.start(10000);
    const int result = dialog.exec();
    if (!answered)
      qWarning("the dialog never became active");
    return result;
  }

private slots:
  // The positions follow (1000 - interval) / 9.99: the 999 ms between 1 and 1000 spread over 100
  // steps, rounded to the nearest and kept within 0 to 100. The 451 ms row tells rounding from
  // cutting off, which would give 54; 2500 ms comes to -150.15 and must end at 0.
  void speedPositionFromInterval_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("position");
    QTest::newRow("start value 1 ms") << 1 << 100;  // 999 / 9.99 = 100
    QTest::newRow("new model 100 ms") << 100 << 90; // 900 / 9.99 = 90.09
    QTest::newRow("500 ms") << 500 << 50;           // 500 / 9.99 = 50.05
    QTest::newRow("451 ms") << 451 << 55;           // 549 / 9.99 = 54.95
    QTest::newRow("1000 ms") << 1000 << 0;
    QTest::newRow("0 ms, never fires") << 0 << 100; // 100.1, at the right end
    QTest::newRow("above 1000 ms") << 2500 << 0;    // from a file: slowest position
  }
  void speedPositionFromInterval() {
    QFETCH(int, interval);
    QFETCH(int, position);
    QCOMPARE(SpeedPositionFromInterval(interval), position);
  }

  // The way back is 1000 - 9.99 * position, rounded. At 50 the exact half goes to the even 500,
  // where rounding halves up would give 501. The two conversions are not exact inverses: 100 ms
  // gives position 90, and position 90 gives 101 ms.
  void intervalFromSpeedPosition_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("interval");
    QTest::newRow("0") << 0 << 1000;
    QTest::newRow("10") << 10 << 900;              // 1000 - 99.9 = 900.1
    QTest::newRow("50, tie to even") << 50 << 500; // 500.5
    QTest::newRow("55") << 55 << 451;              // 450.55
    QTest::newRow("90") << 90 << 101;              // 100.9
    QTest::newRow("100") << 100 << 1;              // 1000 - 999
  }
  void intervalFromSpeedPosition() {
    QFETCH(int, position);
    QFETCH(int, interval);
    QCOMPARE(IntervalFromSpeedPosition(position), interval);
  }

  // Whatever the language: every caption fits its control, no two controls overlap, each
  // lies inside its parent, and Tab visits every control once, as a person reads.
  void layoutHolds_data() {
    // Rows carry the dialog's name and not a dialog, since the dialog may only be built once the
    // row's language is installed.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("translation");
    for (const char *dialog : {"Velocidade", "Sobre", "Confirme"})
      AddRowsInEitherLanguage(dialog, QString::fromLatin1(dialog),
                              QStringLiteral(":/i18n/causim_en.qm"));
  }
  void layoutHolds() {
    QFETCH(QString, dialog);
    QFETCH(QString, translation);
    // Declared before `shown`, so the translation is in place when the dialog's constructor sets
    // its captions, and is destroyed only after the dialog.
    const TTranslationInstalled language(translation);
    QVERIFY(!language.Failed());
    std::unique_ptr<QDialog> shown;
    if (dialog == u"Velocidade")
      shown = std::make_unique<TfVelocidade>();
    else if (dialog == u"Sobre")
      shown = std::make_unique<TfrmSobre>();
    else
      shown = std::make_unique<TfConfirma>();
    const QList<QWidget *> cycle = TabCycle(*shown, FirstInReadingOrder(*shown));
    QVERIFY(!cycle.isEmpty());
    // The four lists are joined before the check, so one failing row reports all its problems
    // together and not just the first kind.
    const QStringList problems = CaptionProblems(*shown) + PlacementProblems(*shown) +
                                 TabCoverageProblems(*shown, cycle) +
                                 ReadingOrderProblems(*shown, cycle);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
  }

  // The checks above on a small dialog with one fault of each kind.
  void layoutChecksSeeFaults() {
    QDialog dialog;
    dialog.resize(200, 100);
    auto place = [](QWidget *w, const char *name, const QRect &at) {
      w->setObjectName(QString::fromLatin1(name));
      w->setGeometry(at);
      return w;
    };
    // Covers x 10 to 69 and y 10 to 34, while `over` starts at (60, 20), so they share a corner of
    // 10 x 15 pixels. `outside` runs from x 150 to 209 in a dialog 200 wide.
    QWidget *wide = place(new QPushButton(QStringLiteral("Uma legenda longa demais"), &dialog),
                          "wide", {10, 10, 60, 25});
    QWidget *over = place(new QPushButton(QStringLiteral("OK"), &dialog), "over", {60, 20, 60, 25});
    QWidget *outside =
        place(new QPushButton(QStringLiteral("Não"), &dialog), "outside", {150, 60, 60, 25});
    place(new QLabel(QStringLiteral("Rótulo"), &dialog), "label", {10, 60, 20, 20});
    // Chains outside, over, wide. Tab order is a ring, so starting from `wide`, the first in
    // reading order, it goes wide, outside, over: the step from `outside` at y 60 up to `over` at
    // y 20 is the one backward step expected below.
    QWidget::setTabOrder(outside, over);
    QWidget::setTabOrder(over, wide);

    const QStringList captions = CaptionProblems(dialog);
    QCOMPARE(captions.size(), 2);
    QVERIFY(captions[0].contains(u"in wide"));
    QVERIFY(captions[1].contains(u"in label"));
    QCOMPARE(PlacementProblems(dialog),
             QStringList({QStringLiteral("wide and over overlap: (10, 10) 60 x 25 and (60, 20) 60 "
                                         "x 25"),
                          QStringLiteral("outside at (150, 60) 60 x 25 reaches outside QDialog "
                                         "(200 x 100)")}));
    const QList<QWidget *> cycle = TabCycle(dialog, FirstInReadingOrder(dialog));
    QCOMPARE(NamesOf(cycle), QStringList({"wide", "outside", "over"}));
    QCOMPARE(ReadingOrderProblems(dialog, cycle),
             QStringList({QStringLiteral("Tab goes from outside back to over")}));
    // The cycle is cut to its first two controls to make a missing one: `over` is then the control
    // that Tab does not reach.
    QCOMPARE(TabCoverageProblems(dialog, cycle.mid(0, 2)),
             QStringList({QStringLiteral("Tab visits over 0 times")}));
  }

  // The sizes and places below are the ones the dialogs are drawn with.
  void speedDialogLayout() {
    TfVelocidade dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Velocidade"));
    QCOMPARE(dialog.size(), QSize(169, 90));
    QCOMPARE(dialog.GroupBox1->title(), QStringLiteral("Velocidade da Animação"));
    // The bar's range has to match the 0 to 100 that the two conversions work with.
    QCOMPARE(dialog.scrVelocidade->minimum(), 0);
    QCOMPARE(dialog.scrVelocidade->maximum(), 100);
    QCOMPARE(dialog.OKBtn->geometry(), QRect(5, 58, 77, 27));
    QCOMPARE(dialog.CancelBtn->geometry(), QRect(89, 58, 77, 27));
    QCOMPARE(dialog.CancelBtn->text(), QStringLiteral("Cancel"));
  }

  // The speed bar has the keyboard at once, wherever the last showing left it: the arrows
  // move it and Enter answers OK; Escape and the close box cancel; the position is kept
  // between showings.
  void speedDialogKeys() {
    TfVelocidade dialog;
    dialog.scrVelocidade->setValue(40);
    // The order matters: the first showing ends with the focus on OK, so the second proves that
    // the bar gets it back. Each showing presses Right once, taking the position from 40 to 41 and
    // then 42.
    for (bool leaveOnOk : {true, false})
      QCOMPARE(Answered<TfVelocidade>(dialog,
                                      [leaveOnOk](TfVelocidade &d) {
                                        QCOMPARE(QApplication::focusWidget(),
                                                 static_cast<QWidget *>(d.scrVelocidade));
                                        KeyToFocus(Qt::Key_Right);
                                        if (leaveOnOk)
                                          d.OKBtn->setFocus();
                                        KeyToFocus(Qt::Key_Return);
                                      }),
               int(QDialog::Accepted));
    QCOMPARE(dialog.scrVelocidade->value(), 42);
    QCOMPARE(Answered<TfVelocidade>(dialog, [](TfVelocidade &) { KeyToFocus(Qt::Key_Escape); }),
             int(QDialog::Rejected));
    QCOMPARE(Answered<TfVelocidade>(dialog, [](TfVelocidade &d) { d.close(); }),
             int(QDialog::Rejected));
    QCOMPARE(dialog.scrVelocidade->value(), 42);
  }

  void confirmationLayout() {
    TfConfirma dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Confirme:"));
    QCOMPARE(dialog.size(), QSize(317, 77));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Deseja gravar o modelo antes de fechá-lo?"));
    QCOMPARE(dialog.btnSim->text(), QStringLiteral("&Sim"));
    QCOMPARE(dialog.btnNao->text(), QStringLiteral("&Não"));
    QCOMPARE(dialog.btnCancelar->text(), QStringLiteral("Cancelar"));
    QCOMPARE(dialog.btnSim->geometry(), QRect(37, 40, 77, 27));
    QCOMPARE(dialog.btnNao->geometry(), QRect(121, 40, 77, 27));
    QCOMPARE(dialog.btnCancelar->geometry(), QRect(205, 40, 77, 27));
  }

  // "&Sim" shows a check mark and "&Não" a crossed circle, not the style's plain dots: a
  // check mark is not its own mirror image; a crossed circle has white inside its red.
  void confirmationPictures() {
    TfConfirma dialog;
    auto picture = [](const QIcon &icon) {
      return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Compares opacity alone, so colour plays no part. Each uneven pair of pixels is counted from
    // both sides, so more than 10 means at least six pairs; a centred round dot mirrors onto
    // itself and stays near 0.
    auto isCheckMark = [](const QImage &image) {
      const QImage mirror = image.mirrored(true, false);
      int differing = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          differing += qAbs(qAlpha(image.pixel(x, y)) - qAlpha(mirror.pixel(x, y))) > 128;
      return differing > 10;
    };
    // Looks only at the middle 8 x 8 of the 16 x 16 picture, so white around the circle does not
    // count. The opacity test leaves out transparent pixels, whose colour says nothing. A plain
    // dot may have enough red but lacks the white strokes.
    auto isCrossedCircle = [](const QImage &image) {
      int red = 0, whiteInside = 0;
      for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) {
          const QRgb p = image.pixel(x, y);
          red += qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 100;
          whiteInside += qAlpha(p) > 200 && qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) > 220;
        }
      return red > 10 && whiteInside > 4;
    };
    QVERIFY(isCheckMark(picture(dialog.btnSim->icon())));
    QVERIFY(isCrossedCircle(picture(dialog.btnNao->icon())));
    // The dots fail both.
    QVERIFY(!isCheckMark(picture(dialog.style()->standardIcon(QStyle::SP_DialogYesButton))));
    QVERIFY(!isCrossedCircle(picture(dialog.style()->standardIcon(QStyle::SP_DialogNoButton))));
  }

  void confirmationKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("answer");
    // E: Enter, X: Escape, T: Tab, C: close box, S: Alt+S, N: click "&Não".
    QTest::newRow("Enter at once answers Cancelar") << "E" << int(TfConfirma::Cancel);
    QTest::newRow("Escape answers Cancelar") << "X" << int(TfConfirma::Cancel);
    // Paired with the "TE" row: Enter follows the focus to "&Sim", but Escape means "Cancelar"
    // wherever the focus is.
    QTest::newRow("Tab to Sim, Escape answers Cancelar") << "TX" << int(TfConfirma::Cancel);
    QTest::newRow("close box answers Cancelar") << "C" << int(TfConfirma::Cancel);
    QTest::newRow("Tab to Sim, Enter") << "TE" << int(TfConfirma::Yes);
    QTest::newRow("Tab twice to Não, Enter") << "TTE" << int(TfConfirma::No);
    QTest::newRow("mnemonic of Sim") << "S" << int(TfConfirma::Yes);
    QTest::newRow("click Não") << "N" << int(TfConfirma::No);
  }
  void confirmationKeys() {
    QFETCH(QString, keys);
    QFETCH(int, answer);
    TfConfirma dialog;
    // A previous showing left the focus elsewhere: FormShow puts it back on "Cancelar".
    dialog.btnSim->setFocus();
    const int result = Answered<TfConfirma>(dialog, [keys](TfConfirma &d) {
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.btnCancelar));
      // In each row the last letter is the one that closes the dialog. Keep it so in new rows: a
      // key sent after closing would go to whatever has the focus by then.
      for (QChar k : keys) {
        switch (k.toLatin1()) {
        case 'E':
          KeyToFocus(Qt::Key_Return);
          break;
        case 'X':
          KeyToFocus(Qt::Key_Escape);
          break;
        case 'T':
          KeyToFocus(Qt::Key_Tab);
          break;
        case 'C':
          d.close();
          break;
        case 'S':
          KeyToFocus(Qt::Key_S, Qt::AltModifier);
          break;
        case 'N':
          QTest::mouseClick(d.btnNao, Qt::LeftButton);
          break;
        }
      }
    });
    QCOMPARE(result, answer);
  }

  void aboutBoxTexts() {
    TfrmSobre box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Causim"));
    QCOMPARE(box.size(), QSize(235, 203));
    QCOMPARE(box.Label6->text(), QStringLiteral("Causim"));
    QCOMPARE(box.Label1->text(), QStringLiteral("versão 1.0"));
    QCOMPARE(box.Label2->text(), QStringLiteral("Concepção e Modelagem:"));
    QCOMPARE(box.label10->text(), QStringLiteral("Implementação:"));
    // The wording of these two labels is left open; they just may not be empty.
    QVERIFY(!box.Label3->text().isEmpty());
    QVERIFY(!box.Label4->text().isEmpty());
    QCOMPARE(box.BitBtn1->geometry(), QRect(80, 176, 75, 25));
    QCOMPARE(box.Image1->geometry(), QRect(8, 8, 32, 32));
  }

  // Escape does nothing (no cancel button); Enter and the close box close the box.
  void aboutBoxKeys() {
    TfrmSobre box;
    // Starts false, so the test also fails if the answer never ran.
    bool stayedOpen = false;
    Answered<TfrmSobre>(box, [&stayedOpen](TfrmSobre &b) {
      KeyToFocus(Qt::Key_Escape);
      // Gives the event loop time to carry out a close, so that an Escape that did close the box
      // would be noticed.
      QTest::qWait(20);
      // Noted here and checked after the box is closed: a check failing at this point would leave
      // the lambda before Enter is sent, and the box would stay open until the guard ends it.
      stayedOpen = b.isVisible();
      KeyToFocus(Qt::Key_Return);
    });
    QVERIFY(stayedOpen);
    QVERIFY(!box.isVisible());
    Answered<TfrmSobre>(box, [](TfrmSobre &b) { b.close(); });
    QVERIFY(!box.isVisible());
  }
};

// Creates the QApplication that widgets need before running the slots. The .moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(SmallDialogTest)
#include "SmallDialogTest.moc"
