// The habits of a desktop program around the main window's own commands: undo and redo of
// every edit, the standard shortcuts, recent files, dropping a model file, the object menu,
// zoom and scroll bars, the window's place, and recovering the autosave of a killed run.
#include "WindowDriver.h"

#include "editor/ZoomGeometry.h"
#include "forms/Fconfirm.h"
#include "forms/Guia.h"
#include "forms/UserSettings.h"
#include "forms/ZoomView.h"
#include "image/SurfaceImage.h"

#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

using namespace causim;
using namespace causim::test;

namespace {

using Lines = std::vector<std::string>;
using Edit = std::function<void()>;

const QPoint A(100, 150);
const QPoint B(300, 150);
const QPoint C(460, 150);
const QPoint AB(200, 150); // the relationship's symbol

TEditor &Editor() {
  return Model();
}

// The model file's lines, leaving Run.Modified() as it was.
Lines ModelLines() {
  Lines lines;
  Editor().WriteLines(lines);
  return lines;
}

int Steps() {
  return Window().Historico->count();
}

// Shortcuts reach the active window only: after a dialog the main window takes a moment
// to be active again.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (Window().isVisible() && !Window().isActiveWindow()) {
    Window().activateWindow(); // no window manager does it here
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
  }
  KeyToFocus(key, modifiers);
}

void Undo() {
  Key(Qt::Key_Z, Qt::ControlModifier);
}

// Chuva (100, 150) and Rio (300, 150), continuous, the on-off Bomba (460, 150), and a rate
// relationship from Chuva to Rio.
void BuildScene() {
  const char *names[] = {"Chuva", "Rio", "Bomba"};
  Place(Button("bVarContinua"), A);
  Place(Button("bVarContinua"), B);
  Place(Button("bVarLigaDesliga"), C);
  for (int i = 0; i < 3; ++i)
    Editor().Variables[i]->SetName(names[i]);
  Join(Button("bRelacionamentoTaxa"), A, B);
  Editor().Repaint();
  Window().Historico->clear();
}

// Scrolls the area to its far corner, where `v` must then be in view, and selects it with a
// click.
void ScrollToAndSelect(TVariavel *v) {
  QScrollBar *across = Zoom()->horizontalScrollBar();
  QScrollBar *down = Zoom()->verticalScrollBar();
  across->setValue(across->maximum());
  down->setValue(down->maximum());
  const QRect shown(Area()->mapFrom(Zoom()->viewport(), QPoint(0, 0)), Zoom()->viewport()->size());
  QVERIFY(
      shown.contains(QPoint(v->X + v->HalfWidth - 1, v->Y + v->HalfHeight))); // the frame's corner
  Click(QPoint(v->X, v->Y - 10));
  QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(v));
}

// A model file of continuous variables "V1", "V2", ... at these places.
bool WriteModel(const QString &path, const QList<QPoint> &places) {
  QByteArray model = "CAUSIM - VERSAO 1.0\r\n\r\n";
  for (int i = 0; i < places.size(); ++i)
    model += "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\nV" +
             QByteArray::number(i + 1) + "\r\n" + QByteArray::number(places[i].x()) + "\r\n" +
             QByteArray::number(places[i].y()) +
             "\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
             "AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n";
  model += "AMBIENTE------------------------------------------\r\n2\r\n0\r\ndias\r\n100\r\n"
           "\r\nFIM\r\n";
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(model) == model.size();
}

QString ChooseInDialog(QDialog &d, const char *radio) {
  if (auto *name = d.findChild<QLineEdit *>("edtNome"))
    name->setText(QStringLiteral("Nuvem"));
  QTest::mouseClick(d.findChild<QRadioButton *>(radio), Qt::LeftButton);
  QTest::mouseClick(d.findChild<QPushButton *>("bOk"), Qt::LeftButton);
  return d.objectName();
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class DesktopHabitsTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  QTemporaryDir folder;

  // Starts the windows and answers the offer of a lost autosave with this button.
  bool StartAnsweringRecovery(const QString &button) {
    bool answered = false;
    WhenModal<QMessageBox>(
        [button](QMessageBox &box) {
          for (QAbstractButton *b : box.buttons())
            if (b->text() == button)
              b->click();
        },
        &answered);
    if (!StartWindows({}, messages))
      return false;
    return QTest::qWaitFor([&answered] { return answered; }, 5000);
  }

private slots:
  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  // --- Undo and redo -------------------------------------------------------------------

  void undoRestoresTheModelFile_data() {
    QTest::addColumn<QPoint>("selectFirst"); // a click that selects is no edit
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("undoCaption");
    const QPoint none(-1, -1);
    QTest::newRow("place") << none << Edit([] { Place(Button("bVarContinua"), QPoint(200, 300)); })
                           << "&Desfazer criar variável Nome";
    QTest::newRow("link") << none << Edit([] { Join(Button("bRelacionamentoProporcao"), B, C); })
                          << "&Desfazer criar relacionamento de Rio para Bomba";
    QTest::newRow("delete linked variable")
        << B << Edit([] { Key(Qt::Key_Delete); }) << "&Desfazer apagar Rio";
    QTest::newRow("move") << none << Edit([] { Drag(QPoint(100, 135), QPoint(160, 215)); })
                          << "&Desfazer mover Chuva";
    QTest::newRow("level") << none << Edit([] { Drag(QPoint(100, 173), QPoint(100, 150)); })
                           << "&Desfazer mudar nível de Chuva";
    QTest::newRow("threshold") << none << Edit([] { Drag(QPoint(442, 173), QPoint(442, 150)); })
                               << "&Desfazer mudar limiar de Bomba";
    QTest::newRow("variable dialog, class change") << A << Edit([] {
      bool answered = false;
      WhenModal<QDialog>([](QDialog &d) { ChooseInDialog(d, "bLigaDesliga"); }, &answered);
      DoubleClick(A);
      QVERIFY(answered);
    }) << "&Desfazer alterar Nuvem";
    QTest::newRow("relationship dialog") << AB << Edit([] {
      bool answered = false;
      WhenModal<QDialog>([](QDialog &d) { ChooseInDialog(d, "bTipo2"); }, &answered);
      DoubleClick(AB);
      QVERIFY(answered);
    }) << "&Desfazer alterar relacionamento de Chuva para Rio";
  }
  void undoRestoresTheModelFile() {
    QFETCH(QPoint, selectFirst);
    QFETCH(Edit, edit);
    QFETCH(QString, undoCaption);
    BuildScene();
    if (selectFirst.x() >= 0)
      Click(selectFirst);
    const Lines before = ModelLines();
    QVERIFY(!Action("Desfazer1")->isEnabled());

    edit();
    const Lines after = ModelLines();
    QVERIFY(after != before);
    QCOMPARE(Steps(), 1); // a drag of many moves is one step
    QCOMPARE(Action("Desfazer1")->text(), undoCaption);
    QVERIFY(Action("Desfazer1")->isEnabled());

    Undo();
    QVERIFY(ModelLines() == before);
    QCOMPARE(Action("Refazer1")->text(), QString(undoCaption).replace("&Desfazer", "&Refazer"));
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ModelLines() == after);
    Undo();
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(ModelLines() == after);
  }

  // Undo back to the saved state clears Run.Modified(), every other step sets it, deleting too.
  void undoToTheSavedStateClearsModified() {
    BuildScene();
    const QString path = folder.filePath("salvo.csm");
    Window().Dialogs.ChooseFileToSave = [path](const QString &) { return path; };
    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Editor().Run.Modified());
    Click(B);
    Key(Qt::Key_Delete);
    QVERIFY(Editor().Run.Modified());
    Drag(QPoint(100, 135), QPoint(160, 215));
    QVERIFY(Editor().Run.Modified());
    Undo();
    QVERIFY(Editor().Run.Modified());
    Undo();
    QVERIFY(!Editor().Run.Modified());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Editor().Run.Modified());
    Undo();
    QVERIFY(!Editor().Run.Modified());

    // An animation moves levels no step records: the saved state is then out of reach.
    Key(Qt::Key_F5);
    Key(Qt::Key_F5);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Undo();
    QVERIFY(Editor().Run.Modified());
  }

  // Every edit the history records asks to be saved before Novo throws the model away;
  // Escape in the question keeps the model, edit and history.
  void editsAskToBeSavedBeforeNew_data() {
    QTest::addColumn<QPoint>("selectFirst");
    QTest::addColumn<Edit>("edit");
    const QPoint none(-1, -1);
    QTest::newRow("Delete") << B << Edit([] { Key(Qt::Key_Delete); });
    QTest::newRow("Delete from the object menu") << none << Edit([] {
      QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {}, OnArea(AB));
      QTRY_VERIFY(ObjectMenu() && ObjectMenu()->isVisible());
      Action("Apagar1")->trigger();
      ObjectMenu()->hide();
    });
    QTest::newRow("variable dialog from the object menu, rename") << none << Edit([] {
      bool answered = false;
      WhenModal<QDialog>(
          [](QDialog &d) {
            if (auto *name = d.findChild<QLineEdit *>("edtNome"))
              name->setText(QStringLiteral("Nuvem"));
            QTest::mouseClick(d.findChild<QPushButton *>("bOk"), Qt::LeftButton);
          },
          &answered);
      QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {}, OnArea(A));
      QTRY_VERIFY(ObjectMenu() && ObjectMenu()->isVisible());
      Action("Propriedades1")->trigger();
      ObjectMenu()->hide();
      QVERIFY(answered);
      QVERIFY(std::any_of(Editor().Variables.begin(), Editor().Variables.end(),
                          [](const auto &v) { return v->Name == "Nuvem"; }));
    });
    QTest::newRow("relationship dialog") << AB << Edit([] {
      bool answered = false;
      WhenModal<QDialog>([](QDialog &d) { ChooseInDialog(d, "bTipo2"); }, &answered);
      DoubleClick(AB);
      QVERIFY(answered);
    });
    QTest::newRow("place") << none << Edit([] { Place(Button("bVarContinua"), QPoint(200, 300)); });
  }
  void editsAskToBeSavedBeforeNew() {
    QFETCH(QPoint, selectFirst);
    QFETCH(Edit, edit);
    BuildScene();
    Editor().Run.SetModified(false); // as just opened
    if (selectFirst.x() >= 0)
      Click(selectFirst);
    QVERIFY(!Editor().Run.Modified());
    edit();
    const Lines edited = ModelLines();
    QCOMPARE(Steps(), 1);
    QVERIFY(Editor().Run.Modified());

    bool asked = false;
    WhenModal<TfConfirma>([](TfConfirma &) { KeyToFocus(Qt::Key_Escape); }, &asked);
    Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(asked);
    QVERIFY(ModelLines() == edited);
    QCOMPARE(Steps(), 1);
    QVERIFY(Editor().Run.Modified());
  }

  // The animation and the value commands are no steps and leave the steps alone; undo
  // rests while an animation runs.
  void animationLeavesTheHistoryAlone() {
    BuildScene();
    Drag(QPoint(100, 135), QPoint(160, 215));
    QCOMPARE(Steps(), 1);
    TVariavel *chuva = Editor().Variables.back().get();
    Key(Qt::Key_F5);
    QVERIFY(Button("bPause")->isEnabled());
    QVERIFY(!Action("Desfazer1")->isEnabled());
    Undo();
    QTest::qWait(50);
    Key(Qt::Key_F5);
    QVERIFY(Button("bPlay")->isEnabled());
    QTest::mouseClick(Button("bZerar"), Qt::LeftButton);
    QTest::mouseClick(Button("bRelogio"), Qt::LeftButton);
    QCOMPARE(Steps(), 1);
    QCOMPARE(chuva->X, 160);
    Undo();
    QCOMPARE(chuva->X, 100);
  }

  // After an animation a line says that the levels are the animation's, as "Gravar" would
  // write them, and what brings the start back; it goes with "Valores antes de animar",
  // "Zerar valores" or another model, and no stop without a run shows it.
  void afterAnAnimationTheWindowSaysWhoseTheLevelsAre() {
    BuildScene();
    auto *note = Find<QLabel>("lNiveis");
    QStatusBar *bar = Window().statusBar();
    QVERIFY(!bar->isVisible());
    Animation().SpeedButton2Click(); // a stop with nothing run
    QVERIFY(!bar->isVisible());
    const int areaHeight = Zoom()->height();
    Key(Qt::Key_F5);
    QVERIFY(!bar->isVisible());
    Animation().RelogioTimer();
    Key(Qt::Key_F5);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Os níveis são os do fim da animação, e assim serão "
                                          "gravados; \"Valores antes de animar\" traz de volta "
                                          "os do começo."));
    QVERIFY(note->isVisible());
    QVERIFY(note->width() > 100);
    QTest::mouseClick(Button("bReinicializar"), Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QTRY_COMPARE(Zoom()->height(), areaHeight); // the layout is as it was

    for (const char *after : {"bZerar", "Novo"}) {
      Key(Qt::Key_F5);
      Animation().RelogioTimer();
      Key(Qt::Key_F5);
      QVERIFY(bar->isVisible());
      if (QByteArray(after) == "bZerar") {
        QTest::mouseClick(Button(after), Qt::LeftButton);
      } else {
        Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
        Window().Dialogs.ConfirmLoss = [](const QString &) { return true; };
        Document().bNovoClick();
      }
      QVERIFY2(!bar->isVisible(), after);
    }
  }

  // Opening replaces the history only when the model on screen is replaced.
  void opensAndTheHistory() {
    BuildScene();
    Drag(QPoint(100, 135), QPoint(160, 215));
    const QString missing = folder.filePath("nao-existe.csm");
    Document().OpenModelFile(missing);
    QCOMPARE(Steps(), 1);
    const QString refused = folder.filePath("recusado.csm");
    QFile file(refused);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("OUTRO PROGRAMA\r\n");
    file.close();
    Document().OpenModelFile(refused);
    QCOMPARE(Steps(), 1);
    QCOMPARE(Editor().Variables.size(), size_t(3));
    // Cancelled at the question whether to save.
    Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::Cancel); };
    Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Steps(), 1);
    Document().OpenModelFile(QStringLiteral(CAUSIM_EXAMPLE_MODEL));
    QCOMPARE(Steps(), 0);
    QVERIFY(!Action("Desfazer1")->isEnabled());
  }

  // --- Shortcuts -----------------------------------------------------------------------

  // One action per key in the whole window, the tool windows' included: Qt runs neither
  // of two that share one.
  void everyKeyHasOneAction() {
    Action("Resultados1")->trigger();
    Action("Lacos1")->trigger();
    QHash<QKeySequence, QString> owners;
    for (QAction *action : Window().findChildren<QAction *>())
      for (const QKeySequence &key : action->shortcuts()) {
        QVERIFY2(!owners.contains(key), qPrintable(key.toString() + ": " + owners.value(key) +
                                                   ", " + action->objectName()));
        owners.insert(key, action->objectName());
      }
    QVERIFY(owners.size() > 15);
  }

  void shortcutsRunTheirCommands() {
    int saveAsked = 0, openAsked = 0, printerAsked = 0;
    Window().Dialogs.ChooseFileToSave = [&saveAsked](const QString &) {
      ++saveAsked;
      return QString();
    };
    Window().Dialogs.ChooseFileToOpen = [&openAsked] {
      ++openAsked;
      return QString();
    };
    Window().Dialogs.ChoosePrinter = [&printerAsked](QPrinter &) {
      ++printerAsked;
      return false;
    };
    Printout().Printer->setOutputFileName(QString()); // a machine without a printer
    Printout().Printer->setOutputFormat(QPrinter::PdfFormat);
    Key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saveAsked, 1);
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(saveAsked, 2);
    Key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(openAsked, 1);
    Key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printerAsked, 1);
    // The menu bar holds the keyboard after Escape from a menu or a lone Alt: each key
    // still has one command.
    Window().menuBar()->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Window().menuBar()));
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_O, Qt::ControlModifier);
    Key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(saveAsked, 3);
    QCOMPARE(openAsked, 2);
    QCOMPARE(printerAsked, 2);
    Area()->setFocus();

    // While animating: no saving, opening, new model or printing.
    Place(Button("bVarContinua"), A);
    Key(Qt::Key_F5);
    QVERIFY(Button("bPause")->isEnabled());
    QVERIFY(Animation().TimerRunning());
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier})
      Key(Qt::Key_S, modifiers);
    Key(Qt::Key_O, Qt::ControlModifier);
    Key(Qt::Key_N, Qt::ControlModifier);
    Key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(saveAsked, 3);
    QCOMPARE(openAsked, 2);
    QCOMPARE(printerAsked, 2);
    QCOMPARE(Editor().Variables.size(), size_t(1));
    Key(Qt::Key_F5);
    QVERIFY(!Animation().TimerRunning());
    QVERIFY(Button("bPlay")->isEnabled());

    // New asks first (the animation set Run.Modified()).
    Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(Editor().Variables.empty());

    // F1 shows the guide beside the window; "Sobre" stays in the menu, without a key.
    Key(Qt::Key_F1);
    QTRY_VERIFY(Guide() && Guide()->isVisible());
    // Every key a person can only learn from the guide or the README is in it.
    for (const char *key : {"Ctrl+Z", "Page Up", "Home, End", "Ctrl+Shift+F", "Ctrl+Tab, Esc"})
      QVERIFY2(Guide()->Texto->toPlainText().contains(QLatin1String(key)), key);
    // And every view and export the menus offer, by the caption the menu shows.
    for (const char *item : {"Resultados1", "Lacos1", "ExportarImagem1", "ExportarAnimacao1",
                             "ExportarInsightMaker1", "CopiarImagem1"}) {
      const QString caption = Action(item)->text().remove(QLatin1Char('&'));
      QVERIFY2(Guide()->Texto->toPlainText().contains(caption), qPrintable(caption));
    }
    QVERIFY(!Guide()->isModal());
    Guide()->close();
    QVERIFY(Action("Sobre1")->shortcut().isEmpty());
    const QList<QAction *> ajuda = Window().menuBar()->actions().last()->menu()->actions();
    QVERIFY(ajuda.contains(Action("Guia1")) && ajuda.contains(Action("Sobre1")));
    bool answered = false;
    WhenModal<QDialog>([](QDialog &d) { d.reject(); }, &answered);
    Action("Sobre1")->trigger();
    QVERIFY(answered);

    Key(Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!Window().isVisible());
  }

  // --- Recent files, drops -------------------------------------------------------------

  void recentFilesSurviveARestart() {
    const QString example = QFileInfo(QStringLiteral(CAUSIM_EXAMPLE_MODEL)).absoluteFilePath();
    const QString gone = folder.filePath("apagado.csm");
    RememberRecentFile(gone);
    Document().OpenModelFile(example);
    EndWindows();
    QVERIFY(StartWindows({}, messages, true));

    emit Find<QMenu>("ArquivosRecentes1")->aboutToShow();
    const QList<QAction *> items = Find<QMenu>("ArquivosRecentes1")->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), "&1 " + example);
    QVERIFY(items[0]->isEnabled());
    QCOMPARE(items[1]->text(), "&2 " + gone);
    QVERIFY(!items[1]->isEnabled());

    // Through the question whether to save.
    Place(Button("bVarContinua"), A);
    int asked = 0;
    Window().Dialogs.ConfirmSave = [&asked] {
      ++asked;
      return int(TfConfirma::No);
    };
    items[0]->trigger();
    QCOMPARE(asked, 1);
    QCOMPARE(Document().ModelFileName(), example);
    QCOMPARE(Editor().Variables.front()->Name, std::string("Chuva"));

    for (int i = 0; i < kMaxRecentFiles + 2; ++i)
      RememberRecentFile(folder.filePath(QStringLiteral("m%1.csm").arg(i)));
    QCOMPARE(RecentFiles().size(), kMaxRecentFiles);
  }

  // A first run starts with the submenu empty and disabled, and Qt never asks a disabled
  // menu to show itself: the file just saved or opened must fill and enable it at once.
  void recentFilesMenuTakesTheFirstFile() {
    QAction *submenu = Find<QMenu>("ArquivosRecentes1")->menuAction();
    QVERIFY(!submenu->isEnabled());
    auto shown = [] {
      QStringList texts;
      for (QAction *item : Find<QMenu>("ArquivosRecentes1")->actions())
        texts << item->text();
      return texts;
    };
    QVERIFY(shown().isEmpty());

    const QString saved = folder.filePath("primeiro.csm");
    Window().Dialogs.ChooseFileToSave = [saved](const QString &) { return saved; };
    Place(Button("bVarContinua"), A);
    Document().bSalvarClick();
    QCOMPARE(Document().ModelFileName(), saved);
    QVERIFY(submenu->isEnabled());
    QCOMPARE(shown(), QStringList{"&1 " + saved});

    const QString example = QFileInfo(QStringLiteral(CAUSIM_EXAMPLE_MODEL)).absoluteFilePath();
    Document().OpenModelFile(example);
    QCOMPARE(shown(), (QStringList{"&1 " + example, "&2 " + saved}));
    QVERIFY(Find<QMenu>("ArquivosRecentes1")->actions().front()->isEnabled());
  }

  void droppedModelFileOpens() {
    const QString example = QFileInfo(QStringLiteral(CAUSIM_EXAMPLE_MODEL)).absoluteFilePath();
    auto drop = [](const QString &path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      enter.setAccepted(false);
      QApplication::sendEvent(&Window(), &enter);
      QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&Window(), &dropped);
      return enter.isAccepted();
    };
    const QString text = folder.filePath("notas.txt");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!drop(text));
    QVERIFY(Editor().Variables.empty());
    QVERIFY(drop(example));
    QCOMPARE(Document().ModelFileName(), example);
    QVERIFY(!Editor().Variables.empty());
  }

  // --- Object menu ---------------------------------------------------------------------

  void rightClickOffersPropertiesAndDelete() {
    BuildScene();
    QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {}, OnArea(B));
    QTRY_VERIFY(ObjectMenu() && ObjectMenu()->isVisible());
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(Editor().Variables.back().get()));
    const Lines before = ModelLines();
    Action("Apagar1")->trigger();
    ObjectMenu()->hide();
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QVERIFY(Editor().Relationships.empty());
    Undo();
    QVERIFY(ModelLines() == before);

    QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {}, OnArea(AB));
    QTRY_VERIFY(ObjectMenu()->isVisible());
    bool answered = false;
    QString dialog;
    WhenModal<QDialog>([&dialog](QDialog &d) { dialog = ChooseInDialog(d, "bTipo2"); }, &answered);
    Action("Propriedades1")->trigger();
    ObjectMenu()->hide();
    QVERIFY(answered);
    QCOMPARE(dialog, QStringLiteral("fRelacionamento"));
    QCOMPARE(static_cast<int>(Editor().Relationships.front()->Kind), 2);
    QCOMPARE(Editor().Mode, TMode::Selecting); // the next press selects again
    Click(A);
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(Editor().Variables.back().get()));
  }

  // --- Zoom and scroll bars ------------------------------------------------------------

  void zoomMapsClicksToModelPixels_data() {
    QTest::addColumn<int>("zoom");
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
  }
  void zoomMapsClicksToModelPixels() {
    QFETCH(int, zoom);
    const int k = zoom / 100;
    while (Zoom()->Zoom() < zoom)
      Key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom()->Zoom(), zoom);
    Zoom()->horizontalScrollBar()->setValue(0);
    Zoom()->verticalScrollBar()->setValue(0);
    const QPoint model(150, 120);
    // Anywhere inside the model pixel's block.
    TVariavel *v = Place(Button("bVarContinua"), model * k + QPoint(k - 1, k - 1));
    QVERIFY(v);
    QCOMPARE(QPoint(v->X, v->Y), model);

    // Each model pixel of the box's side covers a k x k block: black, white left of it.
    const QImage shown = Area()->grab().toImage();
    const int left = v->X - v->HalfWidth;
    for (int d = 0; d < k; ++d) {
      QCOMPARE(shown.pixelColor(left * k + d, model.y() * k + d), QColor(Qt::black));
      QCOMPARE(shown.pixelColor(left * k - 1 - d, model.y() * k + d), QColor(Qt::white));
    }

    // A drag at this zoom moves by model pixels.
    Drag(model * k, (model + QPoint(20, 10)) * k);
    QCOMPARE(QPoint(v->X, v->Y), model + QPoint(20, 10));

    Key(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Zoom()->Zoom(), 100);
    QCOMPARE(Area()->width(), Area()->Picture().Width());
  }

  // 25 % to 400 % in steps; at each end the command that would go past it rests.
  void zoomStaysWithinItsRange() {
    for (int i = 0; i < 10; ++i)
      Key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom()->Zoom(), kMaxZoom);
    QVERIFY(!Action("Ampliar1")->isEnabled());
    QVERIFY(Action("Reduzir1")->isEnabled());
    QWheelEvent wheel(QPointF(20, 20), Zoom()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Zoom()->viewport(), &wheel);
    QCOMPARE(Zoom()->Zoom(), 300);
    QVERIFY(Action("Ampliar1")->isEnabled());
    QList<int> walked;
    for (int i = 0; i < 10; ++i) {
      Key(Qt::Key_Minus, Qt::ControlModifier);
      walked << Zoom()->Zoom();
    }
    QCOMPARE(walked, (QList<int>{200, 150, 125, 100, 75, 50, 25, 25, 25, 25}));
    QCOMPARE(Zoom()->Zoom(), kMinZoom);
    QVERIFY(!Action("Reduzir1")->isEnabled());
    QVERIFY(Action("Ampliar1")->isEnabled());
    Key(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Zoom()->Zoom(), 100);
    QVERIFY(Action("Reduzir1")->isEnabled());
  }

  // Where a model point shows in the view's viewport.
  static QPointF InView(QPoint model) {
    const qreal m = Area()->Magnification();
    return Area()->mapTo(Zoom()->viewport(), QPointF(model) * m);
  }

  // Ctrl+wheel keeps the point under the pointer where it is; Ctrl+plus and Ctrl+minus
  // keep the selected object, or without one the middle of the view.
  void zoomKeepsInPlaceWhatAPersonLooksAt() {
    // A large area seen through a smaller window, scrolled into its middle, so that the
    // view can keep any point in place.
    Window().showNormal();
    Window().resize(2200, 1700);
    QTRY_COMPARE(Window().size(), QSize(2200, 1700));
    Window().resize(640, 480);
    QTRY_COMPARE(Window().size(), QSize(640, 480));
    QScrollBar *across = Zoom()->horizontalScrollBar();
    QScrollBar *down = Zoom()->verticalScrollBar();
    across->setValue(400);
    down->setValue(300);
    const QPoint model(600, 430);
    const QPointF pointer = InView(model);
    QCOMPARE(pointer, QPointF(200, 130));
    for (int notch : {120, 120, -120, 120, -120, -120, -120, -120}) {
      QWheelEvent wheel(pointer, Zoom()->viewport()->mapToGlobal(pointer), QPoint(),
                        QPoint(0, notch), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                        false);
      QApplication::sendEvent(Zoom()->viewport(), &wheel);
      const QPointF now = InView(model);
      QVERIFY2(
          qAbs(now.x() - pointer.x()) <= 1 && qAbs(now.y() - pointer.y()) <= 1,
          qPrintable(
              QStringLiteral("at %1 %: (%2, %3)").arg(Zoom()->Zoom()).arg(now.x()).arg(now.y())));
    }
    QCOMPARE(Zoom()->Zoom(), 50);

    Key(Qt::Key_0, Qt::ControlModifier);
    across->setValue(400);
    down->setValue(300);
    TVariavel *v = Place(Button("bVarContinua"), QPoint(720, 500));
    ClickButton(Button("bSelecao"));
    Click(QPoint(v->X, v->Y - 10));
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(v));
    const QPointF selected = InView(QPoint(v->X, v->Y));
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus,
                        Qt::Key_Minus, Qt::Key_Minus}) {
      Key(key, Qt::ControlModifier);
      const QPointF now = InView(QPoint(v->X, v->Y));
      QVERIFY2(
          qAbs(now.x() - selected.x()) <= 1 && qAbs(now.y() - selected.y()) <= 1,
          qPrintable(
              QStringLiteral("at %1 %: (%2, %3)").arg(Zoom()->Zoom()).arg(now.x()).arg(now.y())));
    }
    QCOMPARE(Zoom()->Zoom(), 75);

    // Nothing selected: the model point in the middle of the view stays there.
    Key(Qt::Key_0, Qt::ControlModifier);
    across->setValue(400);
    down->setValue(300);
    Click(QPoint(420, 320));
    QCOMPARE(Editor().SelectedObject, nullptr);
    const QRectF view = Zoom()->viewport()->rect();
    auto middle = [&view] {
      return Area()->mapFrom(Zoom()->viewport(), view.center()) / Area()->Magnification();
    };
    const QPointF before = middle();
    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus}) {
      Key(key, Qt::ControlModifier);
      const QPointF after = middle();
      QVERIFY(qAbs(after.x() - before.x()) <= 1 && qAbs(after.y() - before.y()) <= 1);
    }
    QCOMPARE(Zoom()->Zoom(), 75);
  }

  // Magnified, the model is drawn afresh at the zoom: text is not a blown-up copy of the
  // 100 % pixels (whose every k x k block would be of one colour), and back at 100 % the
  // area shows exactly the surface's pixels.
  void zoomDrawsAtTheZoomAndLeaves100PercentAlone() {
    TVariavel *v = Place(Button("bVarContinua"), QPoint(150, 120));
    QVERIFY(v);
    auto shownAt100 = [] {
      // Without the keyboard's frame, which is drawn over the picture, never into it.
      Area()->clearFocus();
      const QImage shown = Area()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      Area()->setFocus();
      const QImage surface = WrapSurface(Area()->Picture())
                                 .copy(0, 0, shown.width(), shown.height())
                                 .convertToFormat(QImage::Format_RGB32);
      return shown == surface;
    };
    QVERIFY(shownAt100());
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom()->Zoom(), 200);
    Zoom()->horizontalScrollBar()->setValue(0);
    Zoom()->verticalScrollBar()->setValue(0);
    const QImage shown = Area()->grab().toImage();
    // The name, in the rows over the variable's box.
    const QRect name(2 * (v->X - 40), 2 * (v->Y - v->HalfHeight - 16), 2 * 80, 2 * 15);
    int mixed = 0, dark = 0;
    for (int y = name.top(); y + 1 <= name.bottom(); y += 2)
      for (int x = name.left(); x + 1 <= name.right(); x += 2) {
        const QRgb a = shown.pixel(x, y);
        dark += qGray(a) < 128;
        if (a != shown.pixel(x + 1, y) || a != shown.pixel(x, y + 1) ||
            a != shown.pixel(x + 1, y + 1))
          ++mixed;
      }
    QVERIFY2(dark > 0, "no text where the name is");
    QVERIFY2(mixed > 0, "the text is the 100 % pixels blown up");
    Key(Qt::Key_0, Qt::ControlModifier);
    QVERIFY(shownAt100());
  }

  // "Exibir > Ajustar à janela" (Ctrl+Shift+F): every object in view at once, far ones
  // included, from any zoom and scroll.
  void fitToWindowShowsEveryObject_data() {
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("spread beyond the window, from 400 %")
        << QList<QPoint>{{60, 60}, {900, 700}, {1500, 1100}} << 400 << false;
    QTest::newRow("a small model, from 25 %")
        << QList<QPoint>{{300, 200}, {380, 240}} << 25 << true;
  }
  void fitToWindowShowsEveryObject() {
    QFETCH(QList<QPoint>, places);
    QFETCH(int, zoom);
    QFETCH(bool, enlarged);
    Window().showNormal();
    Window().resize(2200, 1700);
    QTRY_COMPARE(Window().size(), QSize(2200, 1700));
    for (const QPoint &at : places)
      QVERIFY(Place(Button("bVarContinua"), at));
    ClickButton(Button("bSelecao"));
    Window().resize(640, 480);
    QTRY_COMPARE(Window().size(), QSize(640, 480));
    Zoom()->SetZoom(zoom);
    Zoom()->horizontalScrollBar()->setValue(Zoom()->horizontalScrollBar()->maximum() / 2);
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    const QRect view = Zoom()->viewport()->rect();
    const QImage shown = Zoom()->viewport()->grab().toImage();
    for (const QPoint &at : places) {
      TVariavel *v = nullptr;
      for (auto &each : Editor().Variables)
        if (QPoint(each->X, each->Y) == at)
          v = each.get();
      QVERIFY(v);
      const QPointF corner = InView(QPoint(v->X - v->HalfWidth, v->Y - v->HalfHeight));
      const QPointF far = InView(QPoint(v->X + v->HalfWidth + 1, v->Y + v->HalfHeight + 1));
      QVERIFY2(view.contains(corner.toPoint()) && view.contains(far.toPoint()),
               qPrintable(QStringLiteral("(%1, %2) out of view at %3 %")
                              .arg(at.x())
                              .arg(at.y())
                              .arg(Zoom()->Zoom())));
      // And it is drawn there: its frame's left side shows on screen (faint when shrunk).
      const QPointF side = InView(QPoint(v->X - v->HalfWidth, v->Y));
      int darkest = 255;
      for (int dx = -1; dx <= 1; ++dx)
        darkest = std::min(darkest, qGray(shown.pixel(int(side.x()) + dx, int(side.y()))));
      QVERIFY2(darkest < (enlarged ? 128 : 240), qPrintable(QString::number(darkest)));
    }
    // Shrunk to take in the far objects, or enlarged to fill the window with a small model.
    QCOMPARE(Zoom()->Zoom() > 100, enlarged);
  }

  // On a projector's 1024 x 768, the first Ctrl+Shift+F after opening a model shows each
  // object whole: every variable's frame and name, every relationship's symbol.
  void firstFitShowsEveryObjectWhole_data() {
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("zoom");
    // Sizes around those where the view shrunk to the zoom would need no scroll bar.
    for (int x : {1300, 1320, 1340, 1360, 1380, 1400})
      QTest::newRow(qPrintable(QStringLiteral("wider %1").arg(x)))
          << QList<QPoint>{{60, 90}, {x, 500}} << 100;
    for (int y : {800, 820, 840, 860, 880, 900})
      QTest::newRow(qPrintable(QStringLiteral("taller %1").arg(y)))
          << QList<QPoint>{{60, 90}, {500, y}} << 100;
    QTest::newRow("taller than the window, shrunk") << QList<QPoint>{{90, 60}, {500, 1300}} << 100;
    QTest::newRow("both, from 400 %") << QList<QPoint>{{60, 60}, {1700, 1200}} << 400;
    QTest::newRow("small, enlarged") << QList<QPoint>{{300, 200}, {520, 260}} << 100;
  }
  void firstFitShowsEveryObjectWhole() {
    QFETCH(QList<QPoint>, places);
    QFETCH(int, zoom);
    Window().showNormal();
    Window().resize(1024, 768);
    QTRY_COMPARE(Window().size(), QSize(1024, 768));
    const QString path = folder.filePath("projetor.csm");
    QVERIFY(WriteModel(path, places));
    Document().OpenModelFile(path);
    QVERIFY(messages.isEmpty());
    Zoom()->SetZoom(zoom);
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    const QRect view = Zoom()->viewport()->rect();
    auto inView = [&view](const Rect &r) {
      const QRectF shown(Area()->mapTo(Zoom()->viewport(), Area()->ToWidget(r).topLeft()),
                         Area()->ToWidget(r).size());
      return QRectF(view).contains(shown);
    };
    for (const auto &v : Editor().Variables) {
      const Rect name{v->X - v->HalfNameWidth, v->Y - v->HalfHeight - v->NameHeight,
                      v->X + v->HalfNameWidth + 1, v->Y - v->HalfHeight};
      QVERIFY2(inView(ObjectBox(*v, 0)) && inView(name),
               qPrintable(QStringLiteral("%1 cut at %2 %")
                              .arg(QString::fromStdString(v->Name))
                              .arg(Zoom()->Zoom())));
    }
    for (const auto &r : Editor().Relationships)
      QVERIFY(inView(ObjectBox(*r, 0)));
  }

  // A model a million pixels out opens at its place, at any zoom, and zooms and fits with a
  // surface the size of the view or of the area, never of the model's extent; each picture
  // at a zoom draws only what is in view. Saving the unedited model gives its bytes back.
  void farModelZoomsAndFits_data() {
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("zoom"); // the zoom it is opened at
    const QList<QPoint> alone{{1000000, 1000000}};
    const QList<QPoint> nearAndFar{{120, 100}, {1000000, 1000000}};
    QTest::newRow("alone, at 100 %") << alone << 100;
    QTest::newRow("alone, opened at 400 %") << alone << 400;
    QTest::newRow("alone, opened at 25 %") << alone << 25;
    QTest::newRow("near and far, opened at 125 %") << nearAndFar << 125;
  }
  void farModelZoomsAndFits() {
    QFETCH(QList<QPoint>, places);
    QFETCH(int, zoom);
    Window().showNormal();
    Window().resize(1024, 768);
    QTRY_COMPARE(Window().size(), QSize(1024, 768));
    const QString path = folder.filePath("longe.csm");
    QVERIFY(WriteModel(path, places));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    Zoom()->SetZoom(zoom);
    Document().OpenModelFile(path);
    QVERIFY(messages.isEmpty());
    // The first object is in the area, whole: where the file has it.
    TVariavel *first = Editor().Variables[0].get();
    QCOMPARE(QPoint(first->X, first->Y), places[0]);
    const Rect held = Area()->Picture().Bounds();
    QVERIFY(held.Contains(first->X - first->HalfWidth,
                          first->Y - first->HalfHeight - first->NameHeight));
    QVERIFY(held.Contains(first->X + first->HalfWidth - 1, first->Y + first->HalfHeight));
    auto bounded = [] {
      const Surface &picture = Area()->Picture();
      const QSize view = Area()->FittingSizeFor(Zoom()->viewport()->size());
      return picture.Width() <= std::max(TZoomView::kMaxAreaSide, view.width()) &&
             picture.Height() <= std::max(TZoomView::kMaxAreaSide, view.height());
    };
    QVERIFY(bounded());
    for (int i = 0; i < 5; ++i) {
      Key(Qt::Key_Plus, Qt::ControlModifier);
      QVERIFY(!Zoom()->viewport()->grab().isNull());
      QVERIFY(bounded());
    }
    Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    QVERIFY(bounded());
    // Fitted: the first object is in view and drawn there, its frame's left side dark.
    const QImage shown = Zoom()->viewport()->grab().toImage();
    const QRectF frame = Area()->ToWidget(ObjectBox(*first, 0));
    const QPointF side =
        Area()->mapTo(Zoom()->viewport(), QPointF(frame.left(), frame.center().y()));
    QVERIFY2(
        shown.rect().contains(side.toPoint()),
        qPrintable(
            QStringLiteral("(%1, %2) at %3 %").arg(side.x()).arg(side.y()).arg(Zoom()->Zoom())));
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx)
      darkest = std::min(darkest, qGray(shown.pixel(int(side.x()) + dx, int(side.y()))));
    QVERIFY2(darkest < 200, qPrintable(QString::number(darkest)));
    for (int i = 0; i < 9; ++i)
      Key(Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(!Zoom()->viewport()->grab().isNull());
    QVERIFY(bounded());

    QVERIFY(!Editor().Run.Modified());
    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(messages.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // A new model gives the area back to the corner of the plane.
    Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(Editor().Variables.empty());
    QCOMPARE(Area()->Picture().OriginX(), 0);
    QCOMPARE(Area()->Picture().OriginY(), 0);
  }

  // An object above or left of the origin's corner, or with its name there, opens whole in
  // the area: the view reaches its name and frame, they are drawn, a click selects it, and
  // the unedited model saves to the same bytes.
  void objectAboveAndLeftOfTheCornerIsReached_data() {
    QTest::addColumn<QPoint>("place");
    QTest::newRow("at (3, 3)") << QPoint(3, 3);
    QTest::newRow("left of and above the corner") << QPoint(-300, -120);
  }
  void objectAboveAndLeftOfTheCornerIsReached() {
    QFETCH(QPoint, place);
    const QString path = folder.filePath("canto.csm");
    QVERIFY(WriteModel(path, {place, {400, 300}}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    Document().OpenModelFile(path);
    QVERIFY(messages.isEmpty());
    TVariavel *v = Editor().Variables[0].get();
    QCOMPARE(QPoint(v->X, v->Y), place);
    // The view at the area's corner shows the name's first row and the frame whole.
    QCOMPARE(Zoom()->horizontalScrollBar()->value(), 0);
    QCOMPARE(Zoom()->verticalScrollBar()->value(), 0);
    const QRectF name =
        Area()->ToWidget(Rect{v->X - v->HalfNameWidth, v->Y - v->HalfHeight - v->NameHeight,
                              v->X + v->HalfNameWidth + 1, v->Y - v->HalfHeight});
    const QRectF frame = Area()->ToWidget(ObjectBox(*v, 0));
    QVERIFY2(name.left() >= 0 && name.top() >= 0,
             qPrintable(QStringLiteral("name at (%1, %2)").arg(name.left()).arg(name.top())));
    QVERIFY(QRectF(Area()->rect()).contains(frame));
    Area()->clearFocus(); // the keyboard's frame is drawn over the picture
    const QImage shown = Area()->grab().toImage();
    int dark = 0;
    for (int y = int(name.top()); y < int(name.bottom()); ++y)
      for (int x = int(name.left()); x < int(name.right()); ++x)
        dark += qGray(shown.pixel(x, y)) < 128;
    QVERIFY2(dark > 10, "no name drawn");
    QCOMPARE(QColor(shown.pixel(int(frame.left()), int(frame.center().y()))), QColor(Qt::black));
    // The area's pictures hold the same part: the PNG has the frame where the area shows it.
    const QString png = folder.filePath("canto.png");
    QVERIFY(Exports().ExportModelImage(png, 1));
    const QImage exported(png);
    QCOMPARE(exported.size(), QSize(Area()->Picture().Width(), Area()->Picture().Height()));
    QCOMPARE(QColor(exported.pixel(int(frame.left()), int(frame.center().y()))), QColor(Qt::black));
    QVERIFY(!Editor().Run.Modified());
    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(messages.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // A click on it selects it (the area's pixels are the plane's, shifted), and a drag
    // moves it by the pointer's way.
    Click(frame.center().toPoint() - QPoint(0, 10));
    QCOMPARE(Editor().SelectedObject, static_cast<TObjGrafico *>(v));
    Drag(frame.center().toPoint() - QPoint(0, 10), frame.center().toPoint() + QPoint(30, 10));
    QCOMPARE(QPoint(v->X, v->Y), place + QPoint(30, 20));
  }

  // A window smaller than the drawing area scrolls to every object; the area keeps its size.
  void scrollBarsReachEveryObject() {
    const QSize area = Area()->size();
    const QPoint far(area.width() - 40, area.height() - 40);
    TVariavel *v = Place(Button("bVarContinua"), far);
    Window().showNormal();
    Window().resize(320, 260);
    QTRY_VERIFY(Zoom()->horizontalScrollBar()->isVisible() &&
                Zoom()->verticalScrollBar()->isVisible());
    QCOMPARE(Area()->size(), area);
    ScrollToAndSelect(v);
  }

  // A model made on a larger screen opens with every object where it stands: the area grows
  // to hold it, the scroll bars reach it, and saving the unedited model gives back its bytes.
  // A new model gives the area back to the window's size.
  void farObjectsOpenWhereTheyStand() {
    Window().showNormal();
    Window().resize(400, 300); // as narrow as the tool bar lets it be
    QTRY_VERIFY(Zoom()->viewport()->height() < 300);
    const QByteArray model =
        "CAUSIM - VERSAO 1.0\r\n\r\n"
        "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
        "Chuva\r\n100\r\n150\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
        "AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
        "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
        "Longe\r\n1200\r\n600\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
        "AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
        "AMBIENTE------------------------------------------\r\n2\r\n0\r\ndias\r\n100\r\n"
        "\r\nFIM\r\n";
    const QString path = folder.filePath("longe.csm");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(model);
    file.close();

    Document().OpenModelFile(path);
    QVERIFY(messages.isEmpty());
    TVariavel *far = Editor().Variables[1].get();
    QCOMPARE(QPoint(far->X, far->Y), QPoint(1200, 600));
    const Surface &picture = Area()->Picture();
    QVERIFY(picture.Width() >= 1215 && picture.Height() >= 626);
    QCOMPARE(picture.Pixel(1185, 600), kBlack); // its frame's left column, drawn
    QTRY_VERIFY(Zoom()->horizontalScrollBar()->isVisible() &&
                Zoom()->verticalScrollBar()->isVisible());
    ScrollToAndSelect(far);
    QVERIFY(!Editor().Run.Modified());

    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(messages.isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), model);
    file.close();

    Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(Editor().Variables.empty());
    QCOMPARE(picture.Width(), Area()->FittingSizeFor(Zoom()->viewport()->size()).width());
  }

  // --- Window place --------------------------------------------------------------------

  void windowPlaceAndSplitterRemembered() {
    Window().showNormal();
    Window().setGeometry(40, 50, 640, 480);
    QTRY_COMPARE(Window().size(), QSize(640, 480));
    Find<QSplitter>("Splitter1")->setSizes({200, 150});
    const QList<int> sizes = Find<QSplitter>("Splitter1")->sizes();
    Action("Sair1")->trigger();
    EndWindows();
    QVERIFY(StartWindows({}, messages, true));
    QVERIFY(!Window().isMaximized());
    QTRY_COMPARE(Window().size(), QSize(640, 480));
    QCOMPARE(Find<QSplitter>("Splitter1")->sizes(), sizes);
  }

  // --- Crash recovery ------------------------------------------------------------------

  void killedRunsAutosaveIsRecovered() {
    EndWindows();
    const QString expectedPath = folder.filePath("esperado.txt");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_STATE_HOME", qEnvironmentVariable("XDG_STATE_HOME"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(CAUSIM_CRASH_CHILD), {expectedPath});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT(
        (said += child.readAll()).contains("pronto") || child.state() != QProcess::Running, 60000);
    QVERIFY2(child.state() == QProcess::Running, said.constData());
    // A running window's autosave is nobody else's.
    QVERIFY(FindLostAutosaves().empty());
    child.kill(); // SIGKILL
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QVERIFY(StartAnsweringRecovery("Recuperar"));

    QFile expected(expectedPath);
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QStringList wanted =
        QString::fromUtf8(expected.readAll()).split('\n', Qt::SkipEmptyParts);
    QStringList recovered;
    for (const std::string &line : ModelLines())
      if (!line.empty())
        recovered << QString::fromStdString(line);
    QCOMPARE(recovered, wanted);
    QCOMPARE(Editor().Relationships.size(), size_t(1));
    QVERIFY(Editor().Run.Modified());
    QCOMPARE(ShownTitle(), QStringLiteral("Causim - SemNome.CSM*")); // not in any file yet
    // Taken over by this window: not offered again.
    QVERIFY(FindLostAutosaves().empty());
    QVERIFY(Document().Autosave->Exists());
  }

  // An autosave that cannot be written is told in the window once, naming the file and the
  // reason, and tried again every minute; after a write that works a new failure is told
  // again.
  void autosaveThatFailsIsToldOnce() {
    Place(Button("bVarContinua"), A);
    Document().AutosaveNow();
    QVERIFY(Document().Autosave->Exists());
    QCOMPARE(messages.size(), 0);
    const QString path = Document().Autosave->Path();
    const QByteArray local = QFile::encodeName(path);
    auto block = [&] {
      QVERIFY(QFile::remove(path));
      QCOMPARE(::mkfifo(local.constData(), 0600), 0); // not a file the program may write
    };
    block();
    for (int minute = 0; minute < 3; ++minute)
      Document().AutosaveNow();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Warning);
    QCOMPARE(messages[0].Text,
             QStringLiteral("A cópia automática do modelo não pôde ser gravada."));
    QVERIFY2(messages[0].Detail.contains(path) &&
                 messages[0].Detail.contains(QStringLiteral("não é um arquivo comum")),
             qPrintable(messages[0].Detail));
    QVERIFY(Document().AutosaveTimer->isActive());

    QVERIFY(QFile::remove(path));
    Document().AutosaveNow();
    QVERIFY(Document().Autosave->Exists());
    QCOMPARE(messages.size(), 1);
    block();
    Document().AutosaveNow();
    QCOMPARE(messages.size(), 2);
    QVERIFY(QFile::remove(path));
  }

  // A state folder that cannot be used at all: the autosave goes to the program's private
  // data folder, the window says so once, and a killed run's model is offered from there.
  void autosaveFallsBackWhereTheStateFolderCannotBeUsed() {
    EndWindows();
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    QTemporaryDir blocked;
    const QString file = blocked.filePath(QStringLiteral("estado"));
    QFile stateFile(file);
    QVERIFY(stateFile.open(QIODevice::WriteOnly)); // a file where the folder should be
    stateFile.close();
    qputenv("XDG_STATE_HOME", QFile::encodeName(file));
    QVERIFY(StartWindows({}, messages));
    Place(Button("bVarContinua"), A);
    Document().AutosaveNow();
    Document().AutosaveNow();
    qputenv("XDG_STATE_HOME", state);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Information);
    QVERIFY2(messages[0].Text.contains(file + QStringLiteral("/causim/autosave")),
             qPrintable(messages[0].Text));
    const QString fallback =
        QFile::decodeName(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/causim/autosave");
    QCOMPARE(messages[0].Detail,
             QStringLiteral("As cópias automáticas do modelo vão para %1.").arg(fallback));
    QCOMPARE(Document().Autosave->Folder(), fallback);
    QVERIFY(Document().Autosave->Exists());
  }

  // "Descartar" deletes the autosave; a clean save removes the window's own.
  void discardedAutosaveIsGone() {
    Place(Button("bVarContinua"), A);
    Document().AutosaveNow();
    QVERIFY(Document().Autosave->Exists());
    const QString path = folder.filePath("limpo.csm");
    Window().Dialogs.ChooseFileToSave = [path](const QString &) { return path; };
    Key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Document().Autosave->Exists());

    // A lost one, as a dead window leaves it: an autosave without a held lock.
    TModelAutosave lost;
    QVERIFY(lost.Write({"CAUSIM - VERSAO 1.0", "", "FIM"}, QString()).Ok());
    const QString lostPath = lost.Path();
    QFile::copy(lostPath, lostPath + ".copia");
    lost.Remove();
    QVERIFY(QFile::rename(lostPath + ".copia", lostPath));
    EndWindows();
    // Its lock is held by `lost` in this process; hand the file to a fresh name.
    const QString orphan = QFileInfo(lostPath).path() + "/perdido.csm";
    QVERIFY(QFile::rename(lostPath, orphan));
    QVERIFY(StartAnsweringRecovery("Descartar"));
    QVERIFY(!QFile::exists(orphan));
    QVERIFY(Editor().Variables.empty());
  }
};

QTEST_MAIN(DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
