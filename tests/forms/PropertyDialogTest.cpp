// The variable and relationship dialogs driven through their widgets: layout, loading,
// storing, the state kept between uses, and cancelling.
#include "forms/Frel.h"
#include "forms/Fvar.h"
#include "model/uRel.h"
#include "model/uVar.h"
#include "platform/Surface.h"
#include "tests/DialogLayout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace causim;

namespace {

// Looks a control up by object name, at whatever depth it sits in the dialog. A missing name, or a
// control of another type than W, ends the whole run in qFatal, so callers use the result without
// a null check.
template <class W = QWidget> W *Find(QWidget &dialog, const char *name) {
  auto *widget = dialog.findChild<W *>(QString::fromLatin1(name));
  if (!widget)
    qFatal("no control %s", name);
  return widget;
}

// Serves radio buttons, check boxes and the colour tool buttons alike, since Find asks for their
// common base class. A name that belongs to another sort of widget is fatal there.
bool Checked(QWidget &dialog, const char *name) {
  return Find<QAbstractButton>(dialog, name)->isChecked();
}

// A user's click: radio buttons and check boxes on their indicator, others in the middle.
void Click(QWidget &dialog, const char *name) {
  auto *button = Find<QAbstractButton>(dialog, name);
  // Qt lets a radio button or check box react on its indicator and caption, not on its full
  // rectangle. With a short caption in a wide control the centre could miss, so the click goes 6
  // pixels from the left edge at half height.
  const bool indicator = qobject_cast<QRadioButton *>(button) || qobject_cast<QCheckBox *>(button);
  const QPoint at = indicator ? QPoint(6, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

// The widget Tab moves the focus to from `from`.
QString NextTabStop(QWidget &dialog, const char *from) {
  // The focus chain holds all widgets of the window, labels and group boxes among them, so those
  // whose policy refuses Tab are stepped over. Hidden controls are not skipped, which lets the
  // declared order be checked while some groups are hidden. The chain is a ring: the loop ends
  // because some widget in it accepts Tab.
  QWidget *w = Find(dialog, from)->nextInFocusChain();
  while (!(w->focusPolicy() & Qt::TabFocus))
    w = w->nextInFocusChain();
  return w->objectName();
}

// Each control's focus chain leads to the next one of `order`.
void CompareTabChain(QWidget &dialog, const std::vector<const char *> &order) {
  // Compares neighbours: 35 names give 34 comparisons, and the step from the last name back to the
  // first is not among them. A failing QCOMPARE returns from this helper alone; the calling test
  // runs on, already marked as failed.
  for (std::size_t i = 1; i < order.size(); ++i)
    QCOMPARE(NextTabStop(dialog, order[i - 1]), QString::fromLatin1(order[i]));
}

// The form's top-left corner when centred: halves toward zero.
QPoint Centred(const QRect &frame) {
  // Uses the whole screen, not the part left free by panels, and does not add the screen's own
  // origin. Integer division drops the fraction toward zero: a frame 5 pixels wider than the
  // screen gives -5 / 2 = -2, where rounding down would give -3.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2);
}

// Typing, one key per character; accented letters come as the keyboard sends them, as text.
void Type(QWidget *widget, const QString &text) {
  // One press and release goes out for each QChar, straight to the widget, whether or not it has
  // the focus. An empty text sends nothing, so it cannot clear a box by itself.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Shows the dialog modally and lets `interact` play the user while it is open; the user
// must close it. A failed check inside leaves it open, so it is then cancelled here.
template <class Dialog, class Interact> bool RunModal(Dialog &dialog, Interact interact) {
  // The timer has to be set before ShowModal, which blocks: its zero delay runs out once the
  // dialog's own event loop turns. The lambda keeps a copy of `interact`, whose references to the
  // test's locals stay good because those locals outlive this call.
  QTimer::singleShot(0, &dialog, [&dialog, interact] {
    interact();
    // A QVERIFY or QCOMPARE that fails inside `interact` returns from that lambda alone, before
    // its closing click, and the modal loop would then wait forever. Rejecting the dialog ends the
    // loop. The extra failure is recorded only when no check has failed yet, so the first message
    // is not followed by a misleading second one.
    if (dialog.isVisible()) {
      if (!QTest::currentTestFailed())
        QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
      dialog.reject();
    }
  });
  // True after OK and false after a cancel. The tests assert this value, so a dialog rejected by
  // the callback above also fails a test that expected OK.
  return dialog.ShowModal();
}

// The ways of leaving a dialog without OK. The values travel through the test tables as int and
// are cast back before Cancel gets them.
enum class Close { Button, Escape, CloseBox };

// Must run while the dialog is open, inside a RunModal callback, since each branch is what ends
// the modal loop.
void Cancel(QDialog &dialog, Close how) {
  switch (how) {
  case Close::Button:
    Click(dialog, "bCancelar");
    break;
  case Close::Escape:
    // Escape goes to the focused control, as from a real keyboard, and reaches the dialog only if
    // that control lets it through. With no control focused the dialog gets it directly.
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
    break;
  case Close::CloseBox:
    // QDialog answers a close event on a visible dialog by rejecting it, so this takes the same
    // route as the window's close box.
    dialog.close();
    break;
  }
}

// Keeps the colour tables below short, with the parts in the order red, green, blue.
QColor Rgb(int r, int g, int b) {
  return QColor(r, g, b);
}

// The variable dialog's Tab order: the name, then the boxes in their listed order, the
// colours, OK, Cancelar, the graph box.
const std::vector<const char *> kVariableTabOrder{"edtNome",
                                                  "bContinua",
                                                  "bLigaDesliga",
                                                  "bValoresPositivos",
                                                  "bQualquerValor",
                                                  "bAcordada",
                                                  "bDormindo",
                                                  "bDiminui",
                                                  "bAumenta",
                                                  "scrAutoMudanca",
                                                  "bValoresAcima",
                                                  "bValoresAbaixo",
                                                  "bIgualA",
                                                  "bFraco",
                                                  "bForte",
                                                  "bSoma",
                                                  "bMultiplicacao",
                                                  "bMedia",
                                                  "bPreto",
                                                  "bVermelhoEscuro",
                                                  "bAmareloEscuro",
                                                  "bVerdeEscuro",
                                                  "bCianoEscuro",
                                                  "bAzulEscuro",
                                                  "bMagentaEscuro",
                                                  "bCinza",
                                                  "bVermelhoClaro",
                                                  "bAmareloClaro",
                                                  "bVerdeClaro",
                                                  "bCianoClaro",
                                                  "bAzulClaro",
                                                  "bMagentaClaro",
                                                  "bOk",
                                                  "bCancelar",
                                                  "bGrafico"};

// The relationship dialog's Tab order: kind, direction, state, strength, then the two buttons. The
// labels lTipo1 and lTipo2 are absent because they must not be Tab stops. Mind the spelling:
// bAcordado here, bAcordada in the variable dialog; the wrong one ends the run in Find.
const std::vector<const char *> kRelationshipTabOrder{
    "bTipo1", "bTipo2",  "bMesma", "bOposta", "bAcordado", "bDormindo",
    "bFraco", "bNormal", "bForte", "bOk",     "bCancelar"};

// Captions that fit, controls apart and inside their parents, and Tab visiting the shown
// controls once each in the declared order.
QStringList LayoutProblems(QWidget &dialog, const std::vector<const char *> &declaredOrder) {
  using namespace causim::test;
  // Hidden or disabled controls are dropped from the expected order, as Tab cannot stop on them.
  // isVisibleTo asks whether a control would show if the dialog did, so this also works on a
  // dialog that was never opened.
  QStringList declared;
  for (const char *name : declaredOrder)
    if (Find(dialog, name)->isVisibleTo(&dialog) && Find(dialog, name)->isEnabled())
      declared << QString::fromLatin1(name);
  // The walk begins at the first declared name, so that control must itself be shown and enabled
  // for the two lists to line up. `declaredOrder` must not be empty.
  const QList<QWidget *> cycle = TabCycle(dialog, Find(dialog, declaredOrder.front()));
  QStringList problems =
      CaptionProblems(dialog) + PlacementProblems(dialog) + TabCoverageProblems(dialog, cycle);
  // The comparison covers order as well as membership: two swapped controls are reported even when
  // each is visited once. The message prints both lists, so the difference can be read from the
  // test log.
  if (NamesOf(cycle) != declared)
    problems << QStringLiteral("Tab visits %1; declared: %2")
                    .arg(NamesOf(cycle).join(QStringLiteral(", ")),
                         declared.join(QStringLiteral(", ")));
  return problems;
}

// A path in Qt's resource system: the translation must be built into the test program, not lie
// beside it on disk. The tests that use it check that installing it did not fail.
const QString kEnglish = QStringLiteral(":/i18n/causim_en.qm");

} // namespace

// A test gives a new dialog its variable or relationship, plays the user inside RunModal, and then
// calls StoreIntoVariable or StoreIntoRelationship itself, because OK alone writes nothing to the
// model. The dialog is new in each test since the controls carry choices over from one use to the
// next, which some tests rely on. Qt Test runs a slot once per row of the slot with the same name
// plus "_data".
class PropertyDialogTest : public QObject {
  Q_OBJECT

  Surface surface{400, 300};

  // The codes in use are 11 and 12 for continuous and 21 and 22 for on-off variables; the cast
  // does not check the number. The variable is handed the address of `surface`, a member of the
  // test object that outlives the variables made inside a test. `name` is UTF-8.
  std::unique_ptr<TVariavel> MakeVariable(int classCode, const char *name = "Chuva") {
    auto v = std::make_unique<TVariavel>(static_cast<TVariableClass>(classCode));
    v->SetCanvas(&surface);
    v->SetName(name);
    return v;
  }

  // Two continuous variables of these names and a relationship from the first to the second.
  struct TJoined {
    // The relationship points at the two variables without owning them. Members are destroyed in
    // reverse order, so it goes first and its ends are still alive at that moment.
    std::unique_ptr<TVariavel> Source, Target;
    TRelacionamento Relationship;
  };
  std::unique_ptr<TJoined> Joined(const QString &source, const QString &target) {
    // Built on the heap so that returning it moves nothing: the dialogs are given the address of
    // the Relationship inside, and that address must hold until the test ends.
    auto pair = std::make_unique<TJoined>();
    // The temporary UTF-8 bytes live until the end of the full statement, long enough for the
    // call. Keeping constData() in a variable first would leave it dangling.
    pair->Source = MakeVariable(11, source.toUtf8().constData());
    pair->Target = MakeVariable(11, target.toUtf8().constData());
    pair->Relationship.Source = pair->Source.get();
    pair->Relationship.Target = pair->Target.get();
    return pair;
  }

private slots:
  // --- TfVariavel -----------------------------------------------------------------------

  void variableLayout() {
    // No variable is set and the dialog is not opened, so these checks see what the constructor
    // alone sets up.
    TfVariavel dialog;
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Variável"));
    QCOMPARE(dialog.size(), QSize(448, 276));
    // Equal minimum and maximum sizes are what stops the user from resizing the form.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.palette().color(QPalette::Window), Rgb(192, 192, 192));
    QVERIFY(dialog.autoFillBackground());

    // geometry() counts from the corner of the parent widget, not of the dialog, so a control
    // moved into another group box needs new numbers here even if it stays in the same place on
    // the screen.
    QCOMPARE(Find(dialog, "edtNome")->geometry(), QRect(42, 6, 235, 24));
    QCOMPARE(Find(dialog, "grpAutomudanca")->geometry(), QRect(156, 157, 121, 76));
    QCOMPARE(Find(dialog, "scrAutoMudanca")->geometry(), QRect(8, 53, 108, 17));
    QCOMPARE(Find(dialog, "GroupBox1")->geometry(), QRect(280, 116, 165, 65));
    QCOMPARE(Find(dialog, "bOk")->geometry(), QRect(280, 246, 77, 27));
    QCOMPARE(Find(dialog, "bCancelar")->geometry(), QRect(368, 246, 77, 27));
    QCOMPARE(Find(dialog, "Label2")->pos(), QPoint(4, 11));
    QCOMPARE(Find<QPushButton>(dialog, "bOk")->text(), QStringLiteral("OK"));
    QCOMPARE(Find<QPushButton>(dialog, "bCancelar")->text(), QStringLiteral("Cancelar"));
    QVERIFY(Find<QPushButton>(dialog, "bOk")->isDefault());
    const auto *bar = Find<QScrollBar>(dialog, "scrAutoMudanca");
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 0);
    // The bar counts hundredths, so its full range stands for self-change rates from 0 to 0.20.
    // selfChangeBar covers rates beyond that.
    QCOMPARE(bar->maximum(), 20);

    const QFont name = Find(dialog, "edtNome")->font();
    QCOMPARE(name.family(), QStringLiteral("Liberation Sans"));
    // pixelSize() is -1 for a font given in points, so these checks also require that the sizes
    // are set in pixels and do not vary with the screen's resolution.
    QCOMPARE(name.pixelSize(), 13);
    QVERIFY(!name.bold());
    for (const char *bold : {"grpTipo", "GroupBox1", "Label2"}) {
      QCOMPARE(Find(dialog, bold)->font().pixelSize(), 11);
      QVERIFY2(Find(dialog, bold)->font().bold(), bold);
    }
    // A Qt widget takes over its parent's font unless it sets its own, so bold on a group box
    // spreads to the buttons inside. Captions meant to be plain have to turn it off themselves.
    for (const char *plain : {"bContinua", "bMedia", "bGrafico"}) {
      QCOMPARE(Find(dialog, plain)->font().pixelSize(), 11);
      QVERIFY2(!Find(dialog, plain)->font().bold(), plain);
    }

    // The form starts with the on-off groups hidden and its listed defaults.
    QVERIFY(Find(dialog, "grpLigar")->isHidden());
    // isHidden() is true only for a widget hidden in its own right. isVisible() would prove
    // nothing here, being false for all controls of a dialog that is not open.
    QVERIFY(Find(dialog, "grpEfeito")->isHidden());
    for (const char *on : {"bContinua", "bValoresPositivos", "bValoresAcima", "bAcordada", "bFraco",
                           "bDiminui", "bSoma", "bPreto"})
      QVERIFY2(Checked(dialog, on), on);

    // Tab order as declared, hidden controls included.
    CompareTabChain(dialog, kVariableTabOrder);
  }

  // Each class as the dialog shows it, in either language.
  void variableLayoutHolds_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("translation");
    // One class with the on-off groups hidden and one with them shown, since the two differ in
    // which controls are laid out and visited by Tab.
    for (int code : {11, 22})
      causim::test::AddRowsInEitherLanguage(QStringLiteral("class %1").arg(code), code, kEnglish);
  }
  void variableLayoutHolds() {
    QFETCH(int, code);
    QFETCH(QString, translation);
    // Declared before the dialog, so the translator is in place when the captions are built and is
    // destroyed after the dialog.
    const causim::test::TTranslationInstalled language(translation);
    QVERIFY(!language.Failed());
    TfVariavel dialog;
    auto v = MakeVariable(code, "Temperatura da água");
    dialog.SetVariable(v.get());
    // Called directly to load the variable into the controls without a modal loop. The dialog
    // stays closed, which is why the next check uses isVisibleTo.
    dialog.FormShow();
    QCOMPARE(Find(dialog, "grpLigar")->isVisibleTo(&dialog), code > 20);
    const QStringList problems = LayoutProblems(dialog, kVariableTabOrder);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
  }

  // Each opening has the keyboard on the name, its text selected, wherever the last one
  // left it: a name typed at once replaces the old one.
  void variableShowCentresAndFocusesTheName() {
    TfVariavel dialog;
    auto v = MakeVariable(11);
    dialog.SetVariable(v.get());
    // The second round starts from what the first left behind: "Chuva" is selected and replaced by
    // "Represa", then "Represa" is selected and replaced by "Rio". Selecting on the first opening
    // alone would fail the second round.
    for (const char *typed : {"Represa", "Rio"}) {
      QRect frame;
      QWidget *focus = nullptr;
      QString selected;
      RunModal(dialog, [&] {
        frame = dialog.frameGeometry();
        focus = dialog.focusWidget();
        selected = static_cast<QLineEdit *>(Find(dialog, "edtNome"))->selectedText();
        // Typed without selecting anything first: the new name replaces the old one only if the
        // opening has already selected the whole text.
        QTest::keyClicks(dialog.focusWidget(), QLatin1String(typed));
        Find(dialog, "bCancelar")->setFocus(); // where this opening leaves the keyboard
        Click(dialog, "bOk");
      });
      QCOMPARE(frame.topLeft(), Centred(frame));
      QCOMPARE(focus, Find(dialog, "edtNome"));
      // Compared before the store below, while the variable still has the name that this opening
      // showed.
      QCOMPARE(selected, QString::fromStdString(v->Name));
      dialog.StoreIntoVariable();
      QCOMPARE(v->Name, std::string(typed));
    }
  }

  // The keyboard must start on the option that matches the relationship's kind, here the second.
  // Each round leaves the focus on bForte, so the second opening has to bring it back; leaving by
  // Cancelar keeps the kind the same for both.
  void relationshipOpensOnTheChosenKind() {
    TfRelacionamento dialog;
    auto pair = Joined("Chuva", "Rio");
    pair->Relationship.Kind = TRelationshipKind::Proportion;
    dialog.SetRelationship(&pair->Relationship);
    for (int opening = 0; opening < 2; ++opening) {
      QWidget *focus = nullptr;
      RunModal(dialog, [&] {
        focus = dialog.focusWidget();
        Find(dialog, "bForte")->setFocus();
        Click(dialog, "bCancelar");
      });
      QCOMPARE(focus, Find(dialog, "bTipo2"));
    }
  }

  // The stored number has red in the lowest byte, then green, then blue: Rgb(0, 128, 128) is 128 *
  // 256 + 128 * 65536 = 8421376. The buttons stand in two rows of seven, 19 pixels apart both
  // ways, which leaves 3 pixels between buttons 16 wide.
  void colourButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<uint>("stored");
    QTest::newRow("bPreto") << "bPreto" << QPoint(17, 19) << Rgb(0, 0, 0) << 0u;
    QTest::newRow("bVermelhoEscuro")
        << "bVermelhoEscuro" << QPoint(36, 19) << Rgb(128, 0, 0) << 128u;
    QTest::newRow("bAmareloEscuro")
        << "bAmareloEscuro" << QPoint(55, 19) << Rgb(128, 128, 0) << 32896u;
    QTest::newRow("bVerdeEscuro") << "bVerdeEscuro" << QPoint(74, 19) << Rgb(0, 128, 0) << 32768u;
    QTest::newRow("bCianoEscuro") << "bCianoEscuro" << QPoint(93, 19) << Rgb(0, 128, 128)
                                  << 8421376u;
    QTest::newRow("bAzulEscuro") << "bAzulEscuro" << QPoint(112, 19) << Rgb(0, 0, 128) << 8388608u;
    QTest::newRow("bMagentaEscuro")
        << "bMagentaEscuro" << QPoint(131, 19) << Rgb(128, 0, 128) << 8388736u;
    QTest::newRow("bCinza") << "bCinza" << QPoint(17, 38) << Rgb(128, 128, 128) << 8421504u;
    QTest::newRow("bVermelhoClaro") << "bVermelhoClaro" << QPoint(36, 38) << Rgb(255, 0, 0) << 255u;
    QTest::newRow("bAmareloClaro")
        << "bAmareloClaro" << QPoint(55, 38) << Rgb(255, 255, 0) << 65535u;
    QTest::newRow("bVerdeClaro") << "bVerdeClaro" << QPoint(74, 38) << Rgb(0, 255, 0) << 65280u;
    QTest::newRow("bCianoClaro") << "bCianoClaro" << QPoint(93, 38) << Rgb(0, 255, 255)
                                 << 16776960u;
    QTest::newRow("bAzulClaro") << "bAzulClaro" << QPoint(112, 38) << Rgb(0, 0, 255) << 16711680u;
    QTest::newRow("bMagentaClaro")
        << "bMagentaClaro" << QPoint(131, 38) << Rgb(255, 0, 255) << 16711935u;
  }

  // Place, glyph and stored value of each colour button; clicking it stores its value.
  void colourButtons() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    QFETCH(uint, stored);
    TfVariavel dialog;
    // Uses findChild instead of Find so that a missing button fails its own row and the other rows
    // still run.
    auto *button = dialog.findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
    QCOMPARE(button->geometry(), QRect(place, QSize(16, 16)));
    QVERIFY(button->autoRaise());
    QCOMPARE(button->iconSize(), QSize(12, 12));

    const QImage glyph = button->icon().pixmap(QSize(12, 12)).toImage();
    // Checked first because the coordinates below hold only for an image of exactly 12 by 12; on a
    // high-density screen a pixmap can have more pixels than the size asked for.
    QCOMPARE(glyph.size(), QSize(12, 12));
    const QColor silver = Rgb(192, 192, 192);
    // The four corners and one point on each side: the outermost ring of pixels has the same
    // silver as the dialog's background.
    for (const QPoint frame : {QPoint(0, 0), QPoint(11, 0), QPoint(0, 11), QPoint(11, 11),
                               QPoint(5, 0), QPoint(0, 6), QPoint(11, 6), QPoint(6, 11)})
      QCOMPARE(glyph.pixelColor(frame), silver);
    // The corners of the inner square from 1 to 10 and a point near its middle, so the colour must
    // fill right up to the ring.
    for (const QPoint inside :
         {QPoint(1, 1), QPoint(10, 1), QPoint(1, 10), QPoint(10, 10), QPoint(6, 6)})
      QCOMPARE(glyph.pixelColor(inside), colour);

    // bPreto starts down, so press another one first to see the click take effect.
    auto v = MakeVariable(11);
    // The variable's colour must differ from the button under test, or the click would change
    // nothing: the bPreto row starts from 255, bright red, and the others start from 0, black.
    v->Color = name == QStringLiteral("bPreto") ? 255 : 0;
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY(button->isChecked());
      // Counts the checked tool buttons in the whole dialog, not just in the colour box. Exactly
      // one must be down, so the press has released the previous one. Another checkable tool
      // button elsewhere in the form would upset this count.
      const auto buttons = dialog.findChildren<QToolButton *>();
      QCOMPARE(std::count_if(buttons.begin(), buttons.end(),
                             [](const QToolButton *b) { return b->isChecked(); }),
               1);
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoVariable();
    QCOMPARE(v->Color, stored);
  }

  // The tens digit of the code goes with the type button, 1 for bContinua and 2 for bLigaDesliga,
  // and the units digit with the range button, 1 for bValoresPositivos and 2 for bQualquerValor.
  // The four rows are all the combinations.
  void classShown_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("typeButton");
    QTest::addColumn<QString>("rangeButton");
    QTest::newRow("Continuous") << 11 << "bContinua"
                                << "bValoresPositivos";
    QTest::newRow("ContinuousAnyValue") << 12 << "bContinua"
                                        << "bQualquerValor";
    QTest::newRow("OnOff") << 21 << "bLigaDesliga"
                           << "bValoresPositivos";
    QTest::newRow("OnOffAnyValue") << 22 << "bLigaDesliga"
                                   << "bQualquerValor";
  }

  // The class buttons and the visibility of "Ligar" and "Efeito quando ligada" follow the
  // variable's class; the shown and chosen codes agree when nothing is changed.
  void classShown() {
    QFETCH(int, code);
    QFETCH(QString, typeButton);
    QFETCH(QString, rangeButton);
    TfVariavel dialog;
    auto v = MakeVariable(code);
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      QVERIFY(dialog.findChild<QAbstractButton *>(typeButton)->isChecked());
      QVERIFY(dialog.findChild<QAbstractButton *>(rangeButton)->isChecked());
      // On-off codes begin at 21, so comparing with 20 separates them from 11 and 12.
      const bool onOff = code > 20;
      QCOMPARE(Find(dialog, "grpLigar")->isVisible(), onOff);
      QCOMPARE(Find(dialog, "grpEfeito")->isVisible(), onOff);
      Click(dialog, "bOk");
    }));
    QCOMPARE(static_cast<int>(dialog.ShownClass()), code);
    // The chosen class is worked out from the buttons by this call, so it has to come before
    // ChosenClass() is read. The shown class needs no such step.
    dialog.ComputeChosenClass();
    QCOMPARE(static_cast<int>(dialog.ChosenClass()), code);
  }

  // Both digits of the class change in one use, 11 to 22. The shown class stays at what was
  // loaded, which lets a caller compare the two and see that the class has to change.
  void continuousToOnOffAnyValue() {
    TfVariavel dialog;
    auto v = MakeVariable(11);
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      QCOMPARE(dialog.ShownClass(), TVariableClass::Continuous);
      Click(dialog, "bLigaDesliga");
      // The groups must appear at once on the click, while the dialog is open, not at the next
      // loading.
      QVERIFY(Find(dialog, "grpLigar")->isVisible());
      QVERIFY(Find(dialog, "grpEfeito")->isVisible());
      Click(dialog, "bQualquerValor");
      Click(dialog, "bOk");
    }));
    // The dialog is closed by now, so isVisible() would be false whatever the group's state;
    // isVisibleTo leaves the dialog's own visibility out.
    QVERIFY(Find(dialog, "grpLigar")->isVisibleTo(&dialog));
    dialog.ComputeChosenClass();
    QCOMPARE(dialog.ShownClass(), TVariableClass::Continuous);
    QCOMPARE(dialog.ChosenClass(), TVariableClass::OnOffAnyValue);
  }

  // The reverse change, 21 to 11: the groups vanish as soon as bContinua is clicked, and the range
  // button, left alone, keeps the units digit at 1.
  void onOffToContinuousHidesGroups() {
    TfVariavel dialog;
    auto v = MakeVariable(21);
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      QVERIFY(Find(dialog, "grpLigar")->isVisible());
      Click(dialog, "bContinua");
      QVERIFY(!Find(dialog, "grpLigar")->isVisible());
      QVERIFY(!Find(dialog, "grpEfeito")->isVisible());
      Click(dialog, "bOk");
    }));
    dialog.ComputeChosenClass();
    QCOMPARE(dialog.ChosenClass(), TVariableClass::Continuous);
  }

  // Every control loads from the variable and stores back what the user changed.
  void variableRoundTrip() {
    TfVariavel dialog;
    auto v = MakeVariable(22, "Chuva");
    TVariavel *onOff = v.get();
    // The values are the opposite of the form's defaults seen in variableLayout, so a control that
    // was never loaded shows up as wrong.
    v->Awake = false;
    v->CombinationMode = TCombination::Product;
    v->SelfChangeDecreases = false;
    v->SelfChangeRate = 0.05;
    v->Color = 8388736;
    v->PlotInGraph = true;
    onOff->SwitchOnBelow = true;
    onOff->EffectWhenOn = TOnOffOutput::Strong;
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      QCOMPARE(Find<QLineEdit>(dialog, "edtNome")->text(), QStringLiteral("Chuva"));
      for (const char *on : {"bDormindo", "bMultiplicacao", "bAumenta", "bMagentaEscuro",
                             "bGrafico", "bValoresAbaixo", "bForte"})
        QVERIFY2(Checked(dialog, on), on);
      QVERIFY(!Checked(dialog, "bPreto"));
      QCOMPARE(Find<QScrollBar>(dialog, "scrAutoMudanca")->value(), 5);

      auto *edit = Find<QLineEdit>(dialog, "edtNome");
      edit->setFocus();
      // Selects the old text so that the typed name replaces it. Without this the result would
      // depend on what the dialog selected on opening.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      Type(edit, QStringLiteral("Rio"));
      // bGrafico is a toggle that starts down, so a single click clears it. The other buttons
      // belong to groups, where a click also releases the choice loaded from the variable.
      for (const char *click :
           {"bAcordada", "bMedia", "bDiminui", "bCinza", "bGrafico", "bValoresAcima", "bIgualA"})
        Click(dialog, click);
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoVariable();
    QCOMPARE(v->Name, std::string("Rio"));
    // The half width kept with the name has to follow the new name, measured on the surface that
    // MakeVariable gave the variable.
    QCOMPARE(v->HalfNameWidth, surface.TextWidth("Rio") / 2);
    QVERIFY(v->Awake);
    QCOMPARE(static_cast<int>(v->CombinationMode), 3);
    QVERIFY(v->SelfChangeDecreases);
    // The bar was not touched: 0.05 was shown as 5 and must come back unchanged.
    QCOMPARE(v->SelfChangeRate, 0.05);
    QCOMPARE(v->Color, 8421504u);
    QVERIFY(!v->PlotInGraph);
    QVERIFY(!onOff->SwitchOnBelow);
    QCOMPARE(static_cast<int>(onOff->EffectWhenOn), 1);
  }

  // A text wider than the edit box must not be cut, and an empty name is accepted and stored as it
  // is.
  void nameStoredWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("longer than the box")
        << QString::fromUtf8("Produção agrícola da região sul, em toneladas por hectare");
    QTest::newRow("empty") << QString();
  }

  void nameStoredWhole() {
    QFETCH(QString, typed);
    TfVariavel dialog;
    auto v = MakeVariable(11, "Antigo");
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      auto *edit = Find<QLineEdit>(dialog, "edtNome");
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      // Needed for the empty row, where Type sends no keys: without Delete the old name would
      // stay, merely selected.
      QTest::keyClick(edit, Qt::Key_Delete);
      Type(edit, typed);
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoVariable();
    QCOMPARE(QString::fromStdString(v->Name), typed);
  }

  // A combination mode outside 1..3 checks none of the three and survives an OK.
  void unknownCombinationKept() {
    TfVariavel dialog;
    auto v = MakeVariable(11);
    v->CombinationMode = static_cast<TCombination>(7);
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      // bSoma is down in a new dialog, so loading has to release it instead of just leaving the
      // group alone.
      for (const char *off : {"bSoma", "bMultiplicacao", "bMedia"})
        QVERIFY2(!Checked(dialog, off), off);
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoVariable();
    // An odd colour or strength is overwritten when stored, by the value of the button still down.
    // Here no button is down to supply another value, so the mode stays.
    QCOMPARE(static_cast<int>(v->CombinationMode), 7);
  }

  // The bar shows the rate times 100, rounded to a whole number: 12.5 shows as 12 and 13.5 as 14,
  // as rounding halves to the even neighbour gives. A rate of 0.5 would be 50 and stops at the
  // maximum of 20. The rate is rewritten only if the bar ends somewhere other than where it was
  // loaded, so 0.125 and 0.5 survive an OK with the bar left alone.
  void selfChangeBar_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("movedTo"); // -1: the bar is left alone
    QTest::addColumn<double>("stored");
    QTest::newRow("0.07 moved to 12") << 0.07 << 7 << 12 << 0.12;
    QTest::newRow("0.125 left alone") << 0.125 << 12 << -1 << 0.125;
    QTest::newRow("0.125 moved to 13") << 0.125 << 12 << 13 << 0.13;
    // The bar goes from 14 to 0 and back to 14. What counts is where it ends, not whether it
    // moved, so the exact 0.135 stays and does not become 0.14.
    QTest::newRow("0.135 moved away and back") << 0.135 << 14 << 14 << 0.135;
    QTest::newRow("0.5 from a file, left alone") << 0.5 << 20 << -1 << 0.5;
    QTest::newRow("0.5 from a file, moved to 3") << 0.5 << 20 << 3 << 0.03;
  }

  void selfChangeBar() {
    QFETCH(double, rate);
    QFETCH(int, shown);
    QFETCH(int, movedTo);
    QFETCH(double, stored);
    TfVariavel dialog;
    auto v = MakeVariable(11);
    v->SelfChangeRate = rate;
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      auto *bar = Find<QScrollBar>(dialog, "scrAutoMudanca");
      QCOMPARE(bar->value(), shown);
      if (movedTo >= 0) {
        // Going through 0 makes the bar really move even when the target is the position it
        // already shows; setting a bar to its current value does nothing in Qt.
        bar->setValue(0);
        bar->setValue(movedTo);
      }
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoVariable();
    // QCOMPARE allows doubles a tiny relative difference, so a rate computed from the bar's whole
    // number need not match the literal to the last bit.
    QCOMPARE(v->SelfChangeRate, stored);
  }

  // The arrows of the bar step it by one hundredth.
  void selfChangeBarArrowKeys() {
    TfVariavel dialog;
    auto v = MakeVariable(11);
    v->SelfChangeRate = 0.07;
    dialog.SetVariable(v.get());
    QVERIFY(RunModal(dialog, [&] {
      auto *bar = Find<QScrollBar>(dialog, "scrAutoMudanca");
      bar->setFocus();
      // Two steps to the right, 7 to 8 to 9, end at 0.09. A larger single step of the bar would
      // show up here.
      QTest::keyClick(bar, Qt::Key_Right);
      QTest::keyClick(bar, Qt::Key_Right);
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoVariable();
    QCOMPARE(v->SelfChangeRate, 0.09);
  }

  // The keyboard chooses a colour: Tab from the combination reaches the colours at the
  // first, the arrows go along the rows and to the row below, Space chooses, OK stores.
  // (Qt's exclusive groups: from the chosen button on, the arrows also choose.)
  void colourByKeys() {
    TfVariavel dialog;
    auto v = MakeVariable(11);
    v->Color = 32768; // "bVerdeEscuro"
    dialog.SetVariable(v.get());
    QWidget *reached = nullptr;
    QVERIFY(RunModal(dialog, [&] {
      // The arrows follow the application's focus, which an inactive window has not.
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      // The next Tab has to leave the combination group at once, past bMultiplicacao and bMedia,
      // and land on bPreto even though bVerdeEscuro is the chosen colour. The place is noted here
      // and compared after the dialog has closed.
      Find(dialog, "bSoma")->setFocus(Qt::TabFocusReason);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
      reached = dialog.focusWidget();
      // The focused widget is asked for again before each key because each arrow moves it: red,
      // yellow, green, then cyan of the dark row.
      for (int i = 0; i < 4; ++i) // to bCianoEscuro, the fifth of the first row
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Right);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Down); // bCianoClaro, below it
      QCOMPARE(dialog.focusWidget(), Find(dialog, "bCianoClaro"));
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Space);
      QVERIFY(Checked(dialog, "bCianoClaro"));
      // Return on a colour button falls through to the dialog, which presses its default button,
      // OK. That is how the modal call comes to return true without a mouse click.
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    }));
    QCOMPARE(reached, Find(dialog, "bPreto"));
    dialog.StoreIntoVariable();
    QCOMPARE(v->Color, 16776960u);
  }

  // A colour that is none of the fourteen leaves down the button the previous use left
  // down, and OK stores that button's value.
  void colourOutsideTheFourteen() {
    TfVariavel dialog;
    // The first use puts bVermelhoClaro down, so the second can tell a button left over from
    // before from bPreto, the one a new dialog starts with.
    auto red = MakeVariable(11);
    red->Color = 255;
    dialog.SetVariable(red.get());
    QVERIFY(RunModal(dialog, [&] { Click(dialog, "bOk"); }));

    auto odd = MakeVariable(11);
    odd->Color = 12345;
    dialog.SetVariable(odd.get());
    QVERIFY(RunModal(dialog, [&] {
      QVERIFY(Checked(dialog, "bVermelhoClaro"));
      QVERIFY(!Checked(dialog, "bPreto"));
      Click(dialog, "bOk");
    }));
    // OK has closed the dialog but written nothing yet: 12345 is still there, and the store below
    // replaces it with 255.
    QCOMPARE(odd->Color, 12345u);
    dialog.StoreIntoVariable();
    QCOMPARE(odd->Color, 255u);
  }

  // "Ligar" and "Efeito quando ligada" are not loaded for a continuous variable: they keep
  // what the previous use left, even a cancelled one, and a new on-off variable takes them.
  void onOffChoicesKeptBetweenUses() {
    // Starts with a continuous variable, whose loading leaves the two on-off groups alone, and
    // changes them in a use that is then cancelled.
    TfVariavel dialog;
    auto v = MakeVariable(11);
    dialog.SetVariable(v.get());
    QVERIFY(!RunModal(dialog, [&] {
      Click(dialog, "bLigaDesliga");
      Click(dialog, "bValoresAbaixo");
      Click(dialog, "bIgualA");
      Click(dialog, "bCancelar");
    }));

    // Opened again on the same variable without another SetVariable. The class buttons are loaded
    // afresh, so bContinua is down again, while the choices in the hidden groups are still those
    // of the cancelled use.
    QVERIFY(RunModal(dialog, [&] {
      QVERIFY(Checked(dialog, "bContinua"));
      QVERIFY(!Find(dialog, "grpLigar")->isVisible());
      Click(dialog, "bLigaDesliga");
      QVERIFY(Checked(dialog, "bValoresAbaixo"));
      QVERIFY(Checked(dialog, "bIgualA"));
      Click(dialog, "bOk");
    }));
    dialog.ComputeChosenClass();
    QCOMPARE(dialog.ChosenClass(), TVariableClass::OnOff);
    // What the caller does for a class change: the variable takes the chosen class, then
    // the dialog writes into it.
    auto changed = MakeVariable(11);
    // The class has to change before the store, so that the variable is an on-off one when the
    // dialog writes the on-off values into it.
    changed->ChangeClass(dialog.ChosenClass());
    dialog.SetVariable(changed.get());
    // Stores without opening the dialog for this variable: the values come straight from the
    // controls as the last use left them.
    dialog.StoreIntoVariable();
    TVariavel *onOff = changed.get();
    QVERIFY(onOff->SwitchOnBelow);
    QCOMPARE(static_cast<int>(onOff->EffectWhenOn), 1);
  }

  // relationshipCancel takes its rows from here as well, so a further way of closing added to this
  // table is tried on both dialogs.
  void variableCancel_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Cancelar") << int(Close::Button);
    QTest::newRow("Escape") << int(Close::Escape);
    QTest::newRow("close box") << int(Close::CloseBox);
  }

  void variableCancel() {
    QFETCH(int, how);
    TfVariavel dialog;
    auto v = MakeVariable(11, "Chuva");
    // 0.125 lies between two positions of the bar, so a rate written back from the bar would show
    // up as a changed number.
    v->SelfChangeRate = 0.125;
    v->Color = 128;
    dialog.SetVariable(v.get());
    QVERIFY(!RunModal(dialog, [&] {
      auto *edit = Find<QLineEdit>(dialog, "edtNome");
      edit->setFocus();
      Type(edit, QStringLiteral("zzz"));
      // bLigaDesliga comes first, as in a real change of class. Together with the name and the
      // bar, these clicks touch all the values checked below.
      for (const char *click : {"bLigaDesliga", "bQualquerValor", "bDormindo", "bAumenta", "bMedia",
                                "bAzulClaro", "bGrafico"})
        Click(dialog, click);
      Find<QScrollBar>(dialog, "scrAutoMudanca")->setValue(3);
      Cancel(dialog, static_cast<Close>(how));
    }));
    QVERIFY(!dialog.isVisible());
    // No store is called, so a difference here would mean that a control writes to the variable
    // while the user is still editing. The awake state, mode, direction and graph flag are
    // compared with the values a new variable starts with, as the test does not set them.
    QCOMPARE(v->Name, std::string("Chuva"));
    QVERIFY(v->Awake);
    QCOMPARE(static_cast<int>(v->CombinationMode), 1);
    QVERIFY(v->SelfChangeDecreases);
    QCOMPARE(v->SelfChangeRate, 0.125);
    QCOMPARE(v->Color, 128u);
    QVERIFY(!v->PlotInGraph);
  }

  // --- TfRelacionamento -----------------------------------------------------------------

  void relationshipLayout() {
    // As in variableLayout, nothing is loaded, so these are the constructor's sizes. Loading names
    // can widen the dialog, which relationshipLayoutHolds covers.
    TfRelacionamento dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Relacionamento"));
    QCOMPARE(dialog.size(), QSize(217, 248));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(Find(dialog, "grpTipo")->geometry(), QRect(4, 2, 210, 87));
    QCOMPARE(Find(dialog, "bTipo1")->geometry(), QRect(17, 17, 191, 17));
    QCOMPARE(Find(dialog, "bTipo2")->geometry(), QRect(16, 51, 192, 17));
    // Each label carries the second line of its option and starts 16 pixels to the right of the
    // button's left edge: 17 + 16 = 33 and 16 + 16 = 32.
    QCOMPARE(Find(dialog, "lTipo1")->pos(), QPoint(33, 32));
    QCOMPARE(Find(dialog, "lTipo2")->pos(), QPoint(32, 66));
    QCOMPARE(Find(dialog, "grpEfeito")->geometry(), QRect(131, 93, 83, 74));
    QCOMPARE(Find(dialog, "bOk")->geometry(), QRect(49, 216, 77, 27));
    QCOMPARE(Find(dialog, "bCancelar")->geometry(), QRect(134, 216, 77, 27));
    QVERIFY(Find<QPushButton>(dialog, "bOk")->isDefault());
    QVERIFY(Find(dialog, "grpDirecao")->font().bold());
    QCOMPARE(Find(dialog, "grpDirecao")->font().pixelSize(), 11);
    for (const char *plain : {"bTipo1", "lTipo1", "bMesma", "bForte"})
      QVERIFY2(!Find(dialog, plain)->font().bold(), plain);
    for (const char *on : {"bTipo1", "bMesma", "bAcordado", "bNormal"})
      QVERIFY2(Checked(dialog, on), on);

    CompareTabChain(dialog, kRelationshipTabOrder);
  }

  // Short names and the longest shown whole, in either language: the dialog widens for the
  // options' captions.
  void relationshipLayoutHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("translation");
    // The longer name has exactly 32 characters, the most that is shown whole; with one more it
    // would be cut, as the last row of captions_data shows.
    for (const char *name : {"A", "Evaporação da água do mar no ver"})
      causim::test::AddRowsInEitherLanguage(QString::fromUtf8(name), QString::fromUtf8(name),
                                            kEnglish);
  }
  void relationshipLayoutHolds() {
    QFETCH(QString, name);
    QFETCH(QString, translation);
    const causim::test::TTranslationInstalled language(translation);
    QVERIFY(!language.Failed());
    const auto pair = Joined(name, name);
    TfRelacionamento dialog;
    dialog.SetRelationship(&pair->Relationship);
    dialog.FormShow();
    // Makes sure the captions really hold the whole name before the layout is judged. Captions
    // that were empty or shortened would fit easily and prove nothing.
    QVERIFY(Find<QAbstractButton>(dialog, "bTipo1")->text().contains(name));
    const QStringList problems = LayoutProblems(dialog, kRelationshipTabOrder);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
  }

  // Each option is one sentence in two parts: the button's caption names the source and the label
  // beneath names the target.
  void captions_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("tipo1");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("tipo2");
    QTest::addColumn<QString>("label2");
    QTest::newRow("Chuva to Nivel") << "Chuva"
                                    << "Nivel"
                                    << "\"Chuva\" determina quanto"
                                    << "\"Nivel\" vai mudar."
                                    << "\"Chuva\" determina o valor de"
                                    << "\"Nivel\".";
    // Names show whole up to 32 characters; a longer one keeps 29 and "...".
    QTest::newRow("9 and 10 characters") << "Abcdefghi"
                                         << "Abcdefghij"
                                         << "\"Abcdefghi\" determina quanto"
                                         << "\"Abcdefghij\" vai mudar."
                                         << "\"Abcdefghi\" determina o valor de"
                                         << "\"Abcdefghij\".";
    // "Irrigação" has 9 characters but takes 11 bytes in UTF-8. The names must come through whole,
    // with no accented letter split or counted twice.
    QTest::newRow("accents count once")
        << QString::fromUtf8("Irrigação") << QString::fromUtf8("Precipitação")
        << QString::fromUtf8("\"Irrigação\" determina quanto")
        << QString::fromUtf8("\"Precipitação\" vai mudar.")
        << QString::fromUtf8("\"Irrigação\" determina o valor de")
        << QString::fromUtf8("\"Precipitação\".");
    // The target has 33 characters, one too many, so 29 are kept, the space after "no" included,
    // and three dots bring it back to 32. Counting UTF-8 bytes would cut three characters sooner,
    // as three accented letters come before that point. The source, with 19, stays whole.
    QTest::newRow("33 characters")
        << QString::fromUtf8("Temperatura da água")
        << QString::fromUtf8("Evaporação da água do mar no ver.")
        << QString::fromUtf8("\"Temperatura da água\" determina quanto")
        << QString::fromUtf8("\"Evaporação da água do mar no ...\" vai mudar.")
        << QString::fromUtf8("\"Temperatura da água\" determina o valor de")
        << QString::fromUtf8("\"Evaporação da água do mar no ...\".");
  }

  void captions() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, tipo1);
    QFETCH(QString, label1);
    QFETCH(QString, tipo2);
    QFETCH(QString, label2);
    const auto pair = Joined(source, target);
    TfRelacionamento dialog;
    dialog.SetRelationship(&pair->Relationship);
    QVERIFY(RunModal(dialog, [&] {
      QCOMPARE(Find<QAbstractButton>(dialog, "bTipo1")->text(), tipo1);
      QCOMPARE(Find<QLabel>(dialog, "lTipo1")->text(), label1);
      QCOMPARE(Find<QAbstractButton>(dialog, "bTipo2")->text(), tipo2);
      QCOMPARE(Find<QLabel>(dialog, "lTipo2")->text(), label2);
      // The labels size to their text, so their whole line is clickable.
      const auto *label = Find<QLabel>(dialog, "lTipo1");
      QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label1));
      Click(dialog, "bOk");
    }));
  }

  void relationshipShowCentres() {
    auto s = MakeVariable(11, "A");
    TRelacionamento r;
    // One variable serves as both ends, since the place of the window does not depend on the
    // names.
    r.Source = r.Target = s.get();
    TfRelacionamento dialog;
    dialog.SetRelationship(&r);
    QRect frame;
    RunModal(dialog, [&] {
      frame = dialog.frameGeometry();
      Click(dialog, "bOk");
    });
    QCOMPARE(frame.topLeft(), Centred(frame));
  }

  // Kind 2 opens on the proportion option; choosing the rate option stores Kind 1, with the
  // direction and state as changed.
  void kindDirectionState() {
    auto s = MakeVariable(11, "A");
    auto t = MakeVariable(11, "B");
    TRelacionamento r;
    r.Source = s.get();
    r.Target = t.get();
    r.Kind = TRelationshipKind::Proportion;
    r.SameDirection = false;
    r.Awake = false;
    TfRelacionamento dialog;
    dialog.SetRelationship(&r);
    QVERIFY(RunModal(dialog, [&] {
      for (const char *on : {"bTipo2", "bOposta", "bDormindo"})
        QVERIFY2(Checked(dialog, on), on);
      for (const char *off : {"bTipo1", "bMesma", "bAcordado"})
        QVERIFY2(!Checked(dialog, off), off);
      // Each click picks the other button of a pair that was loaded the opposite way, so the three
      // groups must all respond.
      for (const char *click : {"bTipo1", "bMesma", "bAcordado"})
        Click(dialog, click);
      Click(dialog, "bOk");
    }));
    // After OK the relationship still has its old kind; the change from 2 to 1 comes with the
    // store.
    QCOMPARE(static_cast<int>(r.Kind), 2);
    dialog.StoreIntoRelationship();
    QCOMPARE(static_cast<int>(r.Kind), 1);
    QVERIFY(r.SameDirection);
    QVERIFY(r.Awake);
  }

  void labelClickSelectsOption() {
    auto s = MakeVariable(11, "Chuva");
    auto t = MakeVariable(11, "Nivel");
    TRelacionamento r;
    r.Source = s.get();
    r.Target = t.get();
    r.Kind = TRelationshipKind::Proportion;
    TfRelacionamento dialog;
    dialog.SetRelationship(&r);
    QVERIFY(RunModal(dialog, [&] {
      auto *bTipo1 = Find<QAbstractButton>(dialog, "bTipo1");
      auto *bTipo2 = Find<QAbstractButton>(dialog, "bTipo2");
      QVERIFY(bTipo2->isChecked());
      // The label works as part of its option: a click on it must choose the button and also bring
      // the keyboard to it, as a click on the button would.
      QTest::mouseClick(Find(dialog, "lTipo1"), Qt::LeftButton);
      QVERIFY(bTipo1->isChecked());
      QVERIFY(!bTipo2->isChecked());
      QCOMPARE(dialog.focusWidget(), bTipo1);
      QTest::mouseClick(Find(dialog, "lTipo2"), Qt::LeftButton);
      QVERIFY(bTipo2->isChecked());
      QVERIFY(!bTipo1->isChecked());
      QCOMPARE(dialog.focusWidget(), bTipo2);
      // A press on the label released elsewhere is no click.
      QTest::mousePress(Find(dialog, "lTipo1"), Qt::LeftButton);
      // The press gives the label the mouse, so it still receives this release at a point outside
      // its own area. It has to check the position and leave bTipo2 chosen.
      QTest::mouseRelease(Find(dialog, "lTipo1"), Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
      QVERIFY(bTipo2->isChecked());
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoRelationship();
    QCOMPARE(static_cast<int>(r.Kind), 2);
  }

  // The three buttons stand for the strengths 0.5, 1.0 and 2.0. In the last row nothing is chosen,
  // and OK still turns 1.5 into 1.0, the value of the button that happens to be down.
  void strength_data() {
    QTest::addColumn<double>("strength");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<double>("stored");
    QTest::newRow("Forte to Fraco") << 2.0 << "bForte"
                                    << "bFraco" << 0.5;
    QTest::newRow("Fraco to Normal") << 0.5 << "bFraco"
                                     << "bNormal" << 1.0;
    QTest::newRow("Normal to Forte") << 1.0 << "bNormal"
                                     << "bForte" << 2.0;
    // A fresh dialog's group shows "Normal" for a strength that is none of the three.
    QTest::newRow("1.5 on first use") << 1.5 << "bNormal"
                                      << "" << 1.0;
  }

  void strength() {
    QFETCH(double, strength);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(double, stored);
    auto s = MakeVariable(11, "A");
    TRelacionamento r;
    r.Source = r.Target = s.get();
    r.Strength = strength;
    TfRelacionamento dialog;
    dialog.SetRelationship(&r);
    QVERIFY(RunModal(dialog, [&] {
      QVERIFY(dialog.findChild<QAbstractButton *>(shown)->isChecked());
      // An empty name means that the user leaves the group alone; passing it to Click would end
      // the run in Find.
      if (!chosen.isEmpty())
        Click(dialog, chosen.toLatin1().constData());
      Click(dialog, "bOk");
    }));
    dialog.StoreIntoRelationship();
    QCOMPARE(r.Strength, stored);
  }

  // A strength that is none of the three keeps the group as the previous use left it.
  void oddStrengthKeepsGroup() {
    auto s = MakeVariable(11, "A");
    TRelacionamento strong;
    strong.Source = strong.Target = s.get();
    strong.Strength = 2.0;
    TfRelacionamento dialog;
    dialog.SetRelationship(&strong);
    // Even a cancelled opening loads the controls, so bForte stays down for the next relationship.
    QVERIFY(!RunModal(dialog, [&] { Click(dialog, "bCancelar"); }));

    TRelacionamento odd;
    odd.Source = odd.Target = s.get();
    odd.Strength = 1.5;
    dialog.SetRelationship(&odd);
    QVERIFY(RunModal(dialog, [&] {
      QVERIFY(Checked(dialog, "bForte"));
      QVERIFY(!Checked(dialog, "bNormal"));
      Click(dialog, "bOk");
    }));
    // Still 1.5 after OK. The store below writes 2.0, the value of the button kept from the first
    // use.
    QCOMPARE(odd.Strength, 1.5);
    dialog.StoreIntoRelationship();
    QCOMPARE(odd.Strength, 2.0);
  }

  // Offers the same rows as the variable dialog's test, so both are left by the button, Escape and
  // the close box.
  void relationshipCancel_data() { variableCancel_data(); }

  void relationshipCancel() {
    QFETCH(int, how);
    auto s = MakeVariable(11, "A");
    auto t = MakeVariable(11, "B");
    TRelacionamento r;
    r.Source = s.get();
    r.Target = t.get();
    r.Kind = TRelationshipKind::Rate;
    r.Strength = 1.0;
    TfRelacionamento dialog;
    dialog.SetRelationship(&r);
    QVERIFY(!RunModal(dialog, [&] {
      // Moves each of the four groups away from its loaded value, so one that wrote through at
      // once would be caught below.
      for (const char *click : {"bTipo2", "bOposta", "bDormindo", "bForte"})
        Click(dialog, click);
      Cancel(dialog, static_cast<Close>(how));
    }));
    QCOMPARE(static_cast<int>(r.Kind), 1);
    // Direction and state are not set by the test, so these two checks rely on a new relationship
    // starting with the same direction and awake.
    QVERIFY(r.SameDirection);
    QVERIFY(r.Awake);
    QCOMPARE(r.Strength, 1.0);
  }
};

// Creates the application object that widgets need and runs the private slots in the order they
// are declared. The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(PropertyDialogTest)
#include "PropertyDialogTest.moc"
