// The main window's file commands as users meet them: saving, the question whether to
// save before new, open and exit, opens that fail or are refused, saves that fail, the
// command line, and printing the window to a PDF file.
#include "FileBytes.h"
#include "WindowDriver.h"

#include "forms/Fconfirm.h"
#include "forms/GraphView.h"
#include "forms/PictureButton.h"
#include "forms/ZoomView.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace causim;
using namespace causim::test;

namespace {

const QPoint A(100, 150);
const QPoint B(300, 150);

// A model file of two variables, as the example models are written.
QByteArray TwoVariableModel() {
  return "CAUSIM - VERSAO 1.0\r\n\r\n"
         "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
         "Chuva\r\n100\r\n150\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
         "AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
         "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
         "Rio\r\n300\r\n150\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
         "AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
         "AMBIENTE------------------------------------------\r\n2\r\n7\r\nhoras\r\n100\r\n"
         "\r\nFIM\r\n";
}

// Lines of a model file: variable records start with this marker line.
int VariableRecords(const QByteArray &file) {
  return file.count("VARIAVEL------------------------------------------\r\n");
}

// "/Type /Page" objects, not the "/Type /Pages" tree.
int PdfPages(const QByteArray &pdf) {
  return int(
      QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The text pdftotext finds in a PDF file.
QString PdfText(const QString &pdf) {
  QProcess run;
  run.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  if (!run.waitForFinished(60000) || run.exitCode() != 0)
    return QString();
  return QString::fromUtf8(run.readAllStandardOutput());
}

// A part of the first page of a PDF file as pdftoppm renders it at `dpi` (device pixels
// of the whole page at that resolution).
QImage RenderPage(const QString &pdf, int dpi, const QRect &part) {
  const QString png = pdf + QStringLiteral(".page");
  QFile::remove(png + ".png");
  QProcess render;
  render.start(QStringLiteral("pdftoppm"),
               {"-r", QString::number(dpi), "-x", QString::number(part.x()), "-y",
                QString::number(part.y()), "-W", QString::number(part.width()), "-H",
                QString::number(part.height()), "-png", "-singlefile", pdf, png});
  if (!render.waitForFinished(60000) || render.exitCode() != 0)
    return QImage();
  return QImage(png + ".png");
}

// A column within `slack` pixels of `top` that is dark for `length` rows down from it, or -1.
int DarkColumnNear(const QImage &page, QPointF top, int slack, qreal length) {
  auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  for (int x = int(top.x()) - slack; x <= int(top.x()) + slack; ++x) {
    bool whole = x >= 0 && x < page.width();
    for (int y = int(top.y() + length / 24); whole && y < int(top.y() + length); ++y)
      whole = y >= 0 && y < page.height() && dark(x, y);
    if (whole)
      return x;
  }
  return -1;
}

} // namespace

class FileCommandsTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  QTemporaryDir folder;
  // What the "Gravar" and "Abrir" hooks answer, and how often they were asked.
  QString saveAnswer, openAnswer;
  int saveAsked = 0, openAsked = 0;
  QString proposedName;

  TEditor &Editor() { return Model(); }

  // The printer dialog answers a PDF file, counting the times it is asked.
  static void PrintInto(const QString &pdf, int *asked = nullptr) {
    Window().Dialogs.ChoosePrinter = [pdf, asked](QPrinter &printer) {
      if (asked)
        ++*asked;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    };
  }
  QString InFolder(const QString &name) const { return folder.filePath(name); }

  void AnswerFileDialogs() {
    saveAsked = openAsked = 0;
    Window().Dialogs.ChooseFileToSave = [this](const QString &proposed) {
      ++saveAsked;
      proposedName = proposed;
      return saveAnswer;
    };
    Window().Dialogs.ChooseFileToOpen = [this] {
      ++openAsked;
      return openAnswer;
    };
  }

  // A model with changes: one variable placed, then an animation started and stopped
  // (which sets Run.Modified() even without edits).
  void ChangedModel() {
    Place(Button("bVarContinua"), A);
    ClickButton(Button("bPlay"));
    Animation().RelogioTimer();
    ClickButton(Button("bPause"));
    QVERIFY(Editor().Run.Modified());
  }

  bool Restart(const QStringList &arguments) {
    EndWindows();
    messages.clear();
    if (!StartWindows(arguments, messages))
      return false;
    AnswerFileDialogs();
    return true;
  }

private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    // "Sai&r" closes the main window; the next test starts the program again.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void init() {
    messages.clear();
    saveAnswer.clear();
    openAnswer.clear();
    QVERIFY(StartWindows({}, messages));
    AnswerFileDialogs();
  }
  void cleanup() { EndWindows(); }

  void defaultExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    QTest::newRow("no extension") << "/m/modelo"
                                  << "/m/modelo.CSM";
    QTest::newRow("lower-case extension kept") << "/m/modelo.csm"
                                               << "/m/modelo.csm";
    QTest::newRow("other extension kept") << "/m/modelo.txt"
                                          << "/m/modelo.txt";
    QTest::newRow("dot in a folder only") << "/m.d/modelo"
                                          << "/m.d/modelo.CSM";
  }
  void defaultExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QCOMPARE(WithDefaultExtension(typed), used);
  }

  void firstSaveAsksSecondWritesSilently() {
    Place(Button("bVarContinua"), A);
    saveAnswer = InFolder("primeiro");
    ClickButton(Button("bSalvar"));
    const QString path = InFolder("primeiro.CSM");
    QCOMPARE(saveAsked, 1);
    QCOMPARE(ShownTitle(), "Causim - " + path);
    QCOMPARE(Document().ModelFileName(), path);
    QVERIFY(!Editor().Run.Modified());
    QCOMPARE(VariableRecords(ReadAll(path)), 1);

    Place(Button("bVarContinua"), B);
    Action("Gravar1")->trigger(); // "&Salvar" from the menu
    QCOMPARE(saveAsked, 1);
    QCOMPARE(VariableRecords(ReadAll(path)), 2);
    QVERIFY(ReadAll(path).endsWith("FIM\r\n"));
    QCOMPARE(ShownTitle(), "Causim - " + path);
    QVERIFY(messages.isEmpty());

    // "Salvar como..." proposes the current name, and overwrites without asking.
    saveAnswer = InFolder("outro.CSM");
    WriteAll(saveAnswer, "velho");
    Action("SalvarComo1")->trigger();
    QCOMPARE(proposedName, path);
    QCOMPARE(VariableRecords(ReadAll(saveAnswer)), 2);
    QCOMPARE(ShownTitle(), "Causim - " + saveAnswer);
  }

  // New, open and exit after an animation ask through the confirmation dialog; its answer
  // and the "Gravar" dialog's decide whether the command goes on.
  void askToSave_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer"); // key in the confirmation dialog
    QTest::addColumn<bool>("saveDialogConfirms");
    QTest::addColumn<bool>("commandDone");
    QTest::addColumn<bool>("saved");
    for (const char *command : {"new", "open", "exit"}) {
      const QString c = QString::fromLatin1(command);
      QTest::addRow("%s, Enter: Cancelar", command) << c << "Enter" << true << false << false;
      // Escape takes the person back: the command does not go on and the model stays.
      QTest::addRow("%s, Escape: Cancelar", command) << c << "Escape" << true << false << false;
      QTest::addRow("%s, Nao", command) << c << "Nao" << true << true << false;
      QTest::addRow("%s, Sim, save dialog cancelled", command)
          << c << "Sim" << false << false << false;
      QTest::addRow("%s, Sim, saved", command) << c << "Sim" << true << true << true;
    }
  }
  void askToSave() {
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, saveDialogConfirms);
    QFETCH(bool, commandDone);
    QFETCH(bool, saved);
    const QString savedPath = InFolder("perguntado.CSM");
    QFile::remove(savedPath);
    openAnswer = InFolder("aberto.CSM");
    WriteAll(openAnswer, TwoVariableModel());
    saveAnswer = saveDialogConfirms ? savedPath : QString();
    ChangedModel();

    bool asked = false;
    WhenModal<TfConfirma>(
        [answer](TfConfirma &d) {
          if (answer == "Enter")
            KeyToFocus(Qt::Key_Return);
          if (answer == "Escape")
            KeyToFocus(Qt::Key_Escape);
          if (answer == "Sim")
            QTest::mouseClick(d.btnSim, Qt::LeftButton);
          if (answer == "Nao")
            QTest::mouseClick(d.btnNao, Qt::LeftButton);
        },
        &asked);
    if (command == "new")
      Document().bNovoClick();
    if (command == "open")
      ClickButton(Button("bAbrir"));
    if (command == "exit")
      Action("Sair1")->trigger();
    QVERIFY(asked);

    QCOMPARE(QFile::exists(savedPath), saved);
    if (saved)
      QCOMPARE(VariableRecords(ReadAll(savedPath)), 1);
    QCOMPARE(saveAsked, answer == "Sim" ? 1 : 0);
    QCOMPARE(openAsked, command == "open" && commandDone ? 1 : 0);
    const size_t variables = Editor().Variables.size();
    if (command == "new")
      QCOMPARE(variables, size_t(commandDone ? 0 : 1));
    if (command == "open")
      QCOMPARE(variables, size_t(commandDone ? 2 : 1));
    if (command == "exit")
      QCOMPARE(Window().isVisible(), !commandDone);
    // This save leaves the file name in the title alone; the mark of unsaved changes goes
    // only with a save that wrote them.
    if (command == "exit" || !commandDone) {
      const bool saved = answer == "Sim" && commandDone;
      QCOMPARE(ShownTitle(), QStringLiteral("Causim - SemNome.CSM") + (saved ? "" : "*"));
    }
  }

  void openSetsCaptionAndDisablesRestore() {
    openAnswer = InFolder("dois.CSM");
    WriteAll(openAnswer, TwoVariableModel());
    // A trace of the model on screen, which the opened model must not inherit.
    Place(Button("bVarContinua"), A)->PlotInGraph = true;
    Editor().Variables[0]->SetValue(3);
    ClickButton(Button("bPlay"));
    for (int i = 0; i < 20; ++i)
      Animation().RelogioTimer();
    ClickButton(Button("bPause"));
    QVERIFY(Button("bReinicializar")->isEnabled());
    const Surface &graph = Graph()->Picture();
    auto traceMarks = [&] {
      int marks = 0;
      for (int x = 0; x < 20; ++x)
        for (int y = 0; y < graph.Height(); ++y)
          marks += graph.Pixel(x, y) != kWhite && graph.Pixel(x, y) != kSilver;
      return marks;
    };
    QVERIFY(traceMarks() > 20);
    Window().Dialogs.ConfirmSave = [] { return int(TfConfirma::No); };
    ClickButton(Button("bAbrir"));
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QCOMPARE(ShownTitle(), "Causim - " + openAnswer);
    QCOMPARE(Document().ModelFileName(), openAnswer);
    QVERIFY(!Button("bReinicializar")->isEnabled());
    QCOMPARE(Model().Run.Clock(), 7);
    QCOMPARE(UnitBox()->currentText(), QStringLiteral("horas"));
    QCOMPARE(Model().Run.Interval(), 100);
    QCOMPARE(Area()->Picture().Pixel(85, 150), kBlack); // drawn
    QCOMPARE(traceMarks(), 0);
    QCOMPARE(Editor().GraphColumn, 0);
    // Saved back to the file it came from, without a dialog.
    ClickButton(Button("bSalvar"));
    QCOMPARE(saveAsked, 0);
    QCOMPARE(ReadAll(openAnswer), TwoVariableModel());
  }

  void refusedHeaderKeepsTheModel() {
    saveAnswer = InFolder("meu.CSM");
    Place(Button("bVarContinua"), A);
    ClickButton(Button("bSalvar"));
    Place(Button("bVarContinua"), B); // an unsaved change
    const QString refused = InFolder("alheio.CSM");
    WriteAll(refused, "CAUSIM - VERSAO 2.0\r\n\r\nFIM\r\n");
    Document().OpenModelFile(refused);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Text,
             QStringLiteral("Este arquivo não pode ser aberto nesta versão do Causim"));
    QCOMPARE(messages[0].Detail, refused);
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QCOMPARE(ShownTitle(), "Causim - " + saveAnswer + "*");
    QCOMPARE(Document().ModelFileName(), saveAnswer);
    QVERIFY(Editor().Run.Modified()); // the change is still offered for saving
  }

  // A file that fails part-way: the error names the file and the line, and the window keeps
  // the model it showed, with its name, its unsaved change, its clock and its history.
  void failedOpenKeepsTheModel_data() {
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("line");
    QTest::newRow("a variable's x")
        << QByteArray("Rio\r\n300\r\n") << QByteArray("Rio\r\ntrezentos\r\n") << "linha 20";
    // The clock and the unit are read before the interval fails.
    QTest::newRow("the interval") << QByteArray("horas\r\n100\r\n") << QByteArray("horas\r\n-5\r\n")
                                  << "linha 35";
  }
  void failedOpenKeepsTheModel() {
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, line);
    QByteArray bad = TwoVariableModel();
    QVERIFY(bad.contains(from));
    bad.replace(from, to);
    const QString path = InFolder("quebrado.CSM");
    WriteAll(path, bad);
    saveAnswer = InFolder("meu.CSM");
    Place(Button("bVarContinua"), QPoint(150, 250));
    ClickButton(Button("bSalvar"));
    Place(Button("bVarContinua"), QPoint(350, 250)); // an unsaved change
    const Surface &area = Area()->Picture();
    QCOMPARE(area.Pixel(135, 250), kBlack); // the frames' left columns
    QCOMPARE(area.Pixel(335, 250), kBlack);
    const QString unit = UnitBox()->currentText();

    Document().OpenModelFile(path);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Critical);
    QVERIFY(messages[0].Text.contains(path));
    QVERIFY2(messages[0].Detail.startsWith(line), qPrintable(messages[0].Detail));
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QCOMPARE(Editor().Variables[0]->X, 150);
    QCOMPARE(area.Pixel(135, 250), kBlack);
    QCOMPARE(area.Pixel(335, 250), kBlack);
    QCOMPARE(area.Pixel(85, 150), kWhite); // nothing of the failed file
    QCOMPARE(ShownTitle(), "Causim - " + saveAnswer + "*");
    QCOMPARE(Document().ModelFileName(), saveAnswer);
    QVERIFY(Editor().Run.Modified());
    QCOMPARE(Model().Run.Clock(), 0);
    QCOMPARE(UnitBox()->currentText(), unit);
    QCOMPARE(ReadAll(path), bad);
    // The history is whole: undo takes back the unsaved change and reaches the saved state.
    QCOMPARE(Window().Historico->count(), 2);
    Action("Desfazer1")->trigger();
    QCOMPARE(Editor().Variables.size(), size_t(1));
    QVERIFY(!Editor().Run.Modified());

    // A file that cannot be read at all changes nothing either.
    Document().OpenModelFile(InFolder("inexistente.CSM"));
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].Text.contains("inexistente.CSM"));
    QCOMPARE(ShownTitle(), "Causim - " + saveAnswer);
    QCOMPARE(Editor().Variables.size(), size_t(1));
  }

  // The disk fills up during a save: the reason is reported, the file keeps its old
  // contents, and the model stays marked modified.
  void failedSaveKeepsFileAndModified() {
    saveAnswer = InFolder("cheio.CSM");
    Place(Button("bVarContinua"), A);
    ClickButton(Button("bSalvar"));
    const QByteArray before = ReadAll(saveAnswer);
    QCOMPARE(VariableRecords(before), 1);
    Place(Button("bVarContinua"), B);

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 64; // bytes: less than any model file
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    ClickButton(Button("bSalvar"));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Critical);
    QVERIFY(messages[0].Text.contains(saveAnswer));
    QVERIFY(!messages[0].Detail.isEmpty());
    QCOMPARE(ReadAll(saveAnswer), before);
    QVERIFY(Editor().Run.Modified());
    QCOMPARE(QDir(folder.path()).entryList({"cheio.CSM*"}, QDir::Files),
             QStringList{"cheio.CSM"}); // no temporary file left behind

    // Closing still offers to save.
    bool asked = false;
    WhenModal<TfConfirma>([](TfConfirma &) { KeyToFocus(Qt::Key_Return); }, &asked);
    Window().close();
    QVERIFY(asked);
    QVERIFY(Window().isVisible());
  }

  void saveIntoMissingFolderOrOntoAFolder_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("folder does not exist") << "sumiu/modelo.CSM";
    QTest::newRow("target is a folder") << "pasta.CSM";
  }
  void saveIntoMissingFolderOrOntoAFolder() {
    QFETCH(QString, target);
    QDir(folder.path()).mkpath("pasta.CSM");
    WriteAll(InFolder("pasta.CSM/dentro.txt"), "intacto");
    saveAnswer = InFolder(target);
    Place(Button("bVarContinua"), A);
    ClickButton(Button("bSalvar"));
    QCOMPARE(messages.size(), 1);
    QVERIFY(Editor().Run.Modified());
    QCOMPARE(ShownTitle(), QStringLiteral("Causim - SemNome.CSM*"));
    QVERIFY(Document().ModelFileName().isEmpty());
    QCOMPARE(ReadAll(InFolder("pasta.CSM/dentro.txt")), QByteArray("intacto"));
  }

  // Saving through a link writes the file it points to; the link stays a link.
  void saveThroughALinkKeepsTheLink() {
    WriteAll(InFolder("real.CSM"), TwoVariableModel());
    QVERIFY(QFile::link(InFolder("real.CSM"), InFolder("atalho.CSM")));
    Document().OpenModelFile(InFolder("atalho.CSM"));
    QCOMPARE(Document().ModelFileName(), InFolder("atalho.CSM"));
    Place(Button("bVarContinua"), QPoint(200, 300));
    ClickButton(Button("bSalvar"));
    QCOMPARE(messages.size(), 0);
    QVERIFY(QFileInfo(InFolder("atalho.CSM")).isSymLink());
    QCOMPARE(VariableRecords(ReadAll(InFolder("real.CSM"))), 3);
    QVERIFY(!Editor().Run.Modified());
  }

  // The model's file became read-only or something that is not a file: "Salvar" leaves it
  // alone, says why and offers another name.
  void saveOntoWhatMayNotBeReplacedOffersSaveAs_data() {
    QTest::addColumn<bool>("readOnly"); // otherwise a pipe took the file's place
    QTest::addColumn<bool>("acceptSaveAs");
    QTest::newRow("read-only, another name taken") << true << true;
    QTest::newRow("pipe, no other name") << false << false;
  }
  void saveOntoWhatMayNotBeReplacedOffersSaveAs() {
    QFETCH(bool, readOnly);
    QFETCH(bool, acceptSaveAs);
    const QString file = InFolder(readOnly ? "lido.CSM" : "fila.CSM");
    saveAnswer = file;
    Place(Button("bVarContinua"), A);
    ClickButton(Button("bSalvar"));
    QCOMPARE(saveAsked, 1);
    if (readOnly) {
      QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
    } else {
      QVERIFY(QFile::remove(file));
      QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
    }
    const QByteArray before = readOnly ? ReadAll(file) : QByteArray();
    Place(Button("bVarContinua"), B);
    QString asked;
    Window().Dialogs.AskYesNo = [&](const QString &question) {
      asked = question;
      return acceptSaveAs;
    };
    saveAnswer = InFolder("outro.CSM");
    ClickButton(Button("bSalvar"));

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Critical);
    QVERIFY(messages[0].Text.contains(file));
    QVERIFY2(messages[0].Detail.contains(readOnly ? "somente leitura" : "não é um arquivo comum"),
             qPrintable(messages[0].Detail));
    QCOMPARE(asked, QStringLiteral("Gravar o modelo com outro nome (\"Salvar como\")?"));
    if (readOnly)
      QCOMPARE(ReadAll(file), before);
    else
      QVERIFY(QFileInfo(file).isFile() == false && QFileInfo(file).exists());
    QCOMPARE(saveAsked, acceptSaveAs ? 2 : 1);
    QCOMPARE(Editor().Run.Modified(), !acceptSaveAs);
    QCOMPARE(Document().ModelFileName(), acceptSaveAs ? saveAnswer : file);
    if (acceptSaveAs)
      QCOMPARE(VariableRecords(ReadAll(saveAnswer)), 2);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  }

  // A pipe would wait for a writer and a device may never end: both are refused at once.
  void openRefusesWhatIsNotAFile_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("pipe") << InFolder("fila-aberta.CSM");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
  }
  void openRefusesWhatIsNotAFile() {
    QFETCH(QString, path);
    if (path.startsWith(folder.path()))
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    Place(Button("bVarContinua"), A);
    Document().OpenModelFile(path);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Critical);
    QVERIFY(messages[0].Text.contains(path));
    QVERIFY2(messages[0].Detail.contains("não é um arquivo comum"), qPrintable(messages[0].Detail));
    QCOMPARE(Editor().Variables.size(), size_t(1));
    QVERIFY(Editor().Run.Modified());
  }

  void commandLine_data() {
    QTest::addColumn<int>("arguments");
    QTest::newRow("one argument opens it") << 1;
    QTest::newRow("two arguments open nothing") << 2;
  }
  void commandLine() {
    QFETCH(int, arguments);
    const QString path = InFolder("linha.CSM");
    WriteAll(path, TwoVariableModel());
    QStringList args{path};
    if (arguments == 2)
      args << path;
    QVERIFY(Restart(args));
    const bool opened = arguments == 1;
    QCOMPARE(Editor().Variables.size(), size_t(opened ? 2 : 0));
    QCOMPARE(ShownTitle(), opened ? "Causim - " + path : QStringLiteral("Causim - SemNome.CSM"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Area()));
    QVERIFY(messages.isEmpty());
  }

  void printToPdf() {
    const QString model = InFolder("duas.CSM");
    WriteAll(model, TwoVariableModel());
    Document().OpenModelFile(model);
    QCOMPARE(Editor().Variables.size(), size_t(2));
    const QString pdf = InFolder("janela.pdf");
    int printerAsked = 0;
    PrintInto(pdf, &printerAsked);
    bool barHidden = false;
    QString title, date;
    Window().Dialogs.AskYesNo = [&](const QString &question) {
      barHidden = !Find<QWidget>("pBarraOpcoes")->isVisible();
      title = Find<QLabel>("lNomeImprimir")->text();
      date = Find<QLabel>("lDataImprimir")->text();
      return question == QStringLiteral("Pronto para imprimir?");
    };
    ClickButton(Button("bImprimir"));
    QCOMPARE(printerAsked, 1);
    QVERIFY(barHidden);
    QCOMPARE(title, "Causim - " + model);
    QCOMPARE(date,
             "Data: " + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    QVERIFY(Find<QWidget>("pBarraOpcoes")->isVisible());
    QVERIFY(!Find<QLabel>("lNomeImprimir")->isVisible());

    const QByteArray bytes = ReadAll(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(PdfPages(bytes), 1);
    // Vectors only, the graph panel's included: no picture of pixels anywhere.
    QVERIFY(!bytes.contains("/Subtype /Image"));
    // The names are text in the page, as are the title and the date.
    const QString text = PdfText(pdf);
    for (const QString &name : {QStringLiteral("Chuva"), QStringLiteral("Rio"), model, date})
      QVERIFY2(text.contains(name), qPrintable(name + " not in: " + text));
    QVERIFY(messages.isEmpty());
  }

  // The printed page as pdftoppm renders it at 96 dpi, next to what should be on it: each
  // variable's frame, under the title and date lines at the model's own coordinates, at 96
  // dpi when the model fits the page and scaled down to the printable area when it does
  // not; whatever the window shows, at any zoom and scroll.
  void printedPageShowsTheWholeModel_data() {
    QTest::addColumn<QList<QPoint>>("places");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("scaledDown");
    QTest::newRow("fits the page at 96 dpi")
        << QList<QPoint>{{100, 150}, {520, 380}} << 100 << false;
    QTest::newRow("at 400 %, scrolled to the origin")
        << QList<QPoint>{{100, 150}, {520, 380}} << 400 << false;
    QTest::newRow("far apart, at 400 %, wider than the page")
        << QList<QPoint>{{60, 60}, {700, 500}, {1900, 1300}} << 400 << true;
  }
  void printedPageShowsTheWholeModel() {
    QFETCH(QList<QPoint>, places);
    QFETCH(int, zoom);
    QFETCH(bool, scaledDown);
    // Placed in a window large enough, which then shrinks: the area keeps its size.
    Window().showNormal();
    Window().resize(2200, 1700);
    QTRY_COMPARE(Window().size(), QSize(2200, 1700));
    for (const QPoint &at : places)
      Place(Button("bVarContinua"), at);
    Window().resize(640, 480);
    QTRY_COMPARE(Window().size(), QSize(640, 480));
    QCOMPARE(Editor().Variables.size(), std::size_t(places.size()));
    for (std::size_t i = 0; i < Editor().Variables.size(); ++i)
      QCOMPARE(QPoint(Editor().Variables[i]->X, Editor().Variables[i]->Y), places[int(i)]);
    Zoom()->SetZoom(zoom);
    QCOMPARE(Zoom()->Zoom(), zoom);
    Zoom()->horizontalScrollBar()->setValue(0);
    Zoom()->verticalScrollBar()->setValue(0);

    const QString pdf = InFolder("pagina.pdf");
    QFile::remove(pdf);
    PrintInto(pdf);
    Window().Dialogs.AskYesNo = [](const QString &) { return true; };
    ClickButton(Button("bImprimir"));
    QVERIFY(messages.isEmpty());
    const QRectF printable = Printout().Printer->pageLayout().paintRectPixels(96);
    const TPrintout::TPrintLayout layout = Printout().PrintLayout();
    QCOMPARE(layout.Model.topLeft(), QPointF(0, 35));
    const qreal scale = std::min(
        {1.0, printable.width() / layout.Size.width(), printable.height() / layout.Size.height()});
    QCOMPARE(scale < 1.0, scaledDown);
    // Rendered with four device pixels to each pixel of the page as printed, so that a
    // line of one pixel, wherever it falls, still darkens whole device pixels; only the
    // part of the page around each variable.
    const int f = int(std::ceil(4 / scale));
    for (const QPoint &at : places) {
      // The frame's left column, 15 pixels left of the centre, from its top to its bottom
      // row (50 rows at 96 dpi).
      QPointF top = (printable.topLeft() + QPointF(at.x() - 15, 35 + at.y() - 25) * scale) * f;
      const QRect around(int(top.x()) - 4 * f, int(top.y()) - 4 * f, int(40 * scale * f) + 8 * f,
                         int(60 * scale * f) + 8 * f);
      const QImage page = RenderPage(pdf, 96 * f, around);
      QVERIFY2(page.size() == around.size(), "the variable lies beyond the page");
      top -= around.topLeft();
      auto dark = [&](qreal x, qreal y) { return qGray(page.pixel(int(x), int(y))) < 128; };
      const int column = DarkColumnNear(page, top, 2 * f, 48 * scale * f);
      QVERIFY2(column >= 0,
               qPrintable(QStringLiteral("no frame near (%1, %2)").arg(top.x()).arg(top.y())));
      QVERIFY(qAbs(column - top.x()) <= 0.5 * f);
      // The frame's right column 29 pixels on, white inside and beyond.
      const qreal middle = top.y() + 25 * scale * f;
      QVERIFY(dark(column + 29.5 * scale * f, middle));
      QVERIFY(!dark(column + 30.5 * scale * f, middle));
      QVERIFY(!dark(column + 1.5 * scale * f, middle));
    }
  }

  // The graph panel printed as the shapes it drew, after the strip chart has wrapped round
  // twice: on the page at 96 dpi it covers the panel's pixels, and only them.
  void printedGraphIsThePanelsDrawing() {
    Window().showNormal();
    Window().resize(640, 480);
    QTRY_COMPARE(Window().size(), QSize(640, 480));
    TVariavel *chuva = Place(Button("bVarContinua"), A);
    chuva->SetName("Chuva");
    chuva->PlotInGraph = true;
    chuva->SetLevel(0.9);
    chuva->SelfChangeRate = 0.01;
    const Surface &panel = Graph()->Picture();
    ClickButton(Button("bPlay"));
    for (int tick = 0; tick < 2 * panel.Width() + 37; ++tick)
      Animation().RelogioTimer();
    ClickButton(Button("bPause"));

    const QString pdf = InFolder("grafico.pdf");
    QFile::remove(pdf);
    PrintInto(pdf);
    Window().Dialogs.AskYesNo = [](const QString &) { return true; };
    ClickButton(Button("bImprimir"));
    QVERIFY(messages.isEmpty());
    QVERIFY(!ReadAll(pdf).contains("/Subtype /Image"));
    const QRectF printable = Printout().Printer->pageLayout().paintRectPixels(96);
    const TPrintout::TPrintLayout layout = Printout().PrintLayout();
    QVERIFY(layout.Size.width() <= printable.width() && layout.Size.height() <= printable.height());
    QCOMPARE(layout.Graph.size(), QSizeF(panel.Width(), panel.Height()));
    const QRect place = layout.Graph.translated(printable.topLeft()).toRect();
    const QImage page = RenderPage(pdf, 96, place);
    QCOMPARE(page.size(), place.size());

    auto blank = [](QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; };
    int drawn = 0, drawnShown = 0, clear = 0, clearShown = 0;
    for (int y = 0; y < panel.Height(); ++y)
      for (int x = 0; x < panel.Width(); ++x) {
        bool nearDrawn = false, shownNear = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            nearDrawn |= panel.Pixel(x + dx, y + dy) != kWhite;
            const int px = std::clamp(x + dx, 0, page.width() - 1);
            const int py = std::clamp(y + dy, 0, page.height() - 1);
            shownNear |= !blank(page.pixel(px, py));
          }
        if (panel.Pixel(x, y) != kWhite) {
          ++drawn;
          drawnShown += shownNear;
        } else if (!nearDrawn) {
          ++clear;
          clearShown += !blank(page.pixel(x, y));
        }
      }
    QVERIFY(drawn > panel.Width()); // the zero line, the cursor and the trace
    QVERIFY2(drawnShown * 100 >= drawn * 98,
             qPrintable(QStringLiteral("%1 of %2 drawn pixels").arg(drawnShown).arg(drawn)));
    QVERIFY2(clearShown * 1000 <= clear,
             qPrintable(QStringLiteral("%1 of %2 blank pixels").arg(clearShown).arg(clear)));
  }

  // A variable a million pixels from the origin, as a file may place it: the page holds the
  // whole model scaled down, drawn as vectors with no picture of its size ever made.
  void printsAModelAMillionPixelsWide() {
    QByteArray far = TwoVariableModel();
    far.replace("Rio\r\n300\r\n150\r\n", "Rio\r\n1000000\r\n1000000\r\n");
    const QString model = InFolder("longe.CSM");
    WriteAll(model, far);
    Document().OpenModelFile(model);
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QCOMPARE(Editor().Variables[1]->X, 1000000);
    const QString pdf = InFolder("longe.pdf");
    QFile::remove(pdf);
    PrintInto(pdf);
    Window().Dialogs.AskYesNo = [](const QString &) { return true; };
    ClickButton(Button("bImprimir"));
    QVERIFY(messages.isEmpty());
    const QByteArray bytes = ReadAll(pdf);
    QCOMPARE(PdfPages(bytes), 1);
    QVERIFY(bytes.size() < 1000000);
    const QString text = PdfText(pdf);
    for (const QString &name : {QStringLiteral("Chuva"), QStringLiteral("Rio"), model})
      QVERIFY2(text.contains(name), qPrintable(name + " not in: " + text));
  }

  // Ctrl+P and the tool button ask for the printer every time: a second printout never
  // goes silently into the first one's file.
  void everyPrintAsksForThePrinter() {
    Place(Button("bVarContinua"), A);
    const QString first = InFolder("primeira.pdf"), second = InFolder("segunda.pdf");
    QFile::remove(first);
    QFile::remove(second);
    QStringList asked;
    QString next = first;
    Window().Dialogs.ChoosePrinter = [&](QPrinter &printer) {
      asked << printer.outputFileName();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(next);
      return !next.isEmpty();
    };
    Window().Dialogs.AskYesNo = [](const QString &) { return true; };
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    KeyToFocus(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);
    QVERIFY(QFile::exists(first));
    const QByteArray firstBytes = ReadAll(first);
    next = second;
    KeyToFocus(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last(), first); // the dialog opens on the last choice
    QVERIFY(QFile::exists(second));
    // Cancelled: nothing printed, the earlier files as they were.
    next.clear();
    ClickButton(Button("bImprimir"));
    QCOMPARE(asked.size(), 3);
    QCOMPARE(ReadAll(first), firstBytes);
    QVERIFY(messages.isEmpty());
  }

  // "&Imprimir..." stops the animation and asks for the printer first; "No" prints
  // nothing.
  void printMenuAsksForThePrinter() {
    const QString pdf = InFolder("nada.pdf");
    QFile::remove(pdf);
    ClickButton(Button("bPlay"));
    int printerAsked = 0;
    PrintInto(pdf, &printerAsked);
    int questions = 0;
    Window().Dialogs.AskYesNo = [&](const QString &) { return ++questions, false; };
    Action("Imprimir1")->trigger();
    QCOMPARE(Editor().Run.State(), TRunState::Editing);
    QCOMPARE(printerAsked, 1);
    QCOMPARE(questions, 1);
    QVERIFY(!QFile::exists(pdf));

    Window().Dialogs.ChoosePrinter = [&](QPrinter &) { return ++printerAsked, false; };
    Action("Imprimir1")->trigger();
    QCOMPARE(questions, 1); // a cancelled printer dialog ends the command
  }

  // The real "Abrir" dialog: its title and filters, "*.CSM" showing files in any letter
  // case, and the chosen file opened.
  void realOpenDialog() {
    const QString path = InFolder("minusculo.csm");
    WriteAll(path, TwoVariableModel());
    WriteAll(InFolder("outro.txt"), "x");
    EndWindows(); // afresh, with the default dialogs
    QVERIFY(StartWindows({}, messages));
    QStringList listed;
    QString title;
    QStringList filters;
    WhenModal<QFileDialog>([&](QFileDialog &d) {
      title = d.windowTitle();
      filters = d.nameFilters();
      d.setDirectory(folder.path());
      auto *view = d.findChild<QListView *>("listView");
      for (int i = 0; i < 200 && view && view->model()->rowCount(view->rootIndex()) == 0; ++i)
        QTest::qWait(10);
      QTest::qWait(50);
      for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
        listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
      auto *name = d.findChild<QLineEdit *>("fileNameEdit");
      name->setText(QStringLiteral("minusculo.csm"));
      QTest::keyClick(name, Qt::Key_Return);
    });
    ClickButton(Button("bAbrir"));
    QCOMPARE(title, QStringLiteral("Abrir"));
    QCOMPARE(filters, QStringList({"Arquivos Causim (*.CSM)", "Todos os arquivos (*.*)"}));
    QVERIFY2(listed.contains("minusculo.csm"), qPrintable(listed.join(',')));
    QVERIFY(!listed.contains("outro.txt"));
    QCOMPARE(Editor().Variables.size(), size_t(2));
    QCOMPARE(ShownTitle(), "Causim - " + path);
  }
};

QTEST_MAIN(FileCommandsTest)
#include "FileCommandsTest.moc"
