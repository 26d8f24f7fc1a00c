// extreg's window end to end: each answer, the files a confirmed run writes under temporary
// XDG folders, the quoting of the program path, and both kinds of failure.
#include "ConfirmTest.h"

#include "ExecLine.h"
#include "Fconfirm.h"
#include "tests/DialogLayout.h"
#include "translations/LanguageChoice.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

using extreg::FailureBox;
using extreg::LocateProgram;
using extreg::ProgramLocation;
using extreg::TfConfirma;

namespace {

// Runs extreg's confirmation window against a throwaway set of XDG folders and compares what is
// left behind with exact bytes. init() points the XDG variables and PATH into a fresh temporary
// folder before each case, and cleanup() puts PATH back and deletes the folder. A typical case
// builds a ShownWindow, answers it through Give(), then checks the recorded errors, the files from
// Written() against ExpectedFiles(), and the tool log through ToolCalls(). The folders are shared
// state, so a case that needs other ones calls UseHomes() before it builds its window.
const QString kProgram = QStringLiteral("/opt/causim/bin/causim");

enum class Answer { ClickSim, EnterAtStart, ClickCancelar, Escape, CloseBox };

// A window as the user meets it, with failures and the box of a registration done
// recorded instead of shown.
struct ShownWindow {
  explicit ShownWindow(const QString &programPath)
      : ShownWindow(ProgramLocation{programPath, {}}) {}
  explicit ShownWindow(const ProgramLocation &program) : window(program) {
    window.ShowError = [this](QWidget *, const FailureBox &box) { errors << box.text; };
    window.ShowRegistered = [this](QWidget *, const FailureBox &box) {
      QCOMPARE(box.icon, QMessageBox::Information);
      registered << box.text;
    };
    window.show();
    active = QTest::qWaitForWindowActive(&window);
  }
  TfConfirma window;
  QStringList errors;
  QStringList registered;
  bool active = false;
};

// Sends real input events rather than calling the window's slots, so default button, focus and
// close handling are tested too. The window must already be shown.
void Give(TfConfirma &window, Answer answer) {
  switch (answer) {
  case Answer::ClickSim:
    QTest::mouseClick(window.btnSim, Qt::LeftButton);
    break;
  case Answer::EnterAtStart:
    // focusWidget() is null while no window is active, so the caller checks ShownWindow::active
    // before the two keyboard answers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    break;
  case Answer::ClickCancelar:
    QTest::mouseClick(window.btnCancelar, Qt::LeftButton);
    break;
  case Answer::Escape:
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    break;
  case Answer::CloseBox:
    // Closing the QWindow sends the widget a close event, as a window manager does for the title
    // bar's button. windowHandle() is there only after show().
    window.windowHandle()->close();
    break;
  }
}

// Stands in for a cache tool: notes its name and each argument on a line of its own.
void MakeRecordingTool(const QString &folder, const QString &name, const QString &log) {
  QFile tool(folder + u'/' + name);
  QVERIFY(tool.open(QIODevice::WriteOnly));
  tool.write("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" >> '" + log.toUtf8() + "'\n");
  // Closed before anyone runs it: Linux refuses to execute a file that is still open for writing.
  tool.close();
  QVERIFY(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Returns the raw value of the first Exec line, still quoted and escaped:
// "Exec=/opt/causim/bin/causim %f" gives "/opt/causim/bin/causim %f". Without such a line the
// result is a null string.
QString ExecOf(const QByteArray &desktopEntry) {
  for (const QByteArray &line : desktopEntry.split('\n'))
    if (line.startsWith("Exec="))
      return QString::fromUtf8(line.mid(5));
  return {};
}

// A file that is missing or cannot be opened reads as empty, the same as an empty file.
// ToolCalls() builds on this when no tool has run and there is no log.
QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders as well, so callers can name a program several levels down. The result
// is executable by its owner, as LocateProgram() demands of a candidate.
void WriteProgram(const QString &path, const QByteArray &script) {
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile program(path);
  QVERIFY(program.open(QIODevice::WriteOnly));
  program.write(script);
  program.close();
  QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

void ConfirmTest::initTestCase() {
  // Saved once, before init() first replaces PATH. The cases that need real tools put this value
  // back themselves.
  originalPath = qgetenv("PATH");
}

void ConfirmTest::init() {
  // Qt Test calls init() for each data row too, so no row sees the files or the tool log of the
  // one before.
  root = std::make_unique<QTemporaryDir>();
  QVERIFY(root->isValid());
  // Blanks, quotes and $ in the folders show the cache tools get them as one argument each.
  UseHomes(root->filePath(QStringLiteral("dados $HOME 'a' \"b\"")),
           root->filePath(QStringLiteral("config")));
  const QString bin = root->filePath(QStringLiteral("bin"));
  QVERIFY(QDir().mkpath(bin));
  toolLog = root->filePath(QStringLiteral("ferramentas.log"));
  MakeRecordingTool(bin, QStringLiteral("update-mime-database"), toolLog);
  MakeRecordingTool(bin, QStringLiteral("update-desktop-database"), toolLog);
  // Replaces PATH instead of extending it, so an installed update-mime-database cannot run in
  // place of the recording one.
  qputenv("PATH", bin.toUtf8());
}

void ConfirmTest::cleanup() {
  qputenv("PATH", originalPath);
  // Destroying the QTemporaryDir removes the folder and all it holds.
  root.reset();
}

// Keeps members and environment in step: extreg finds its folders through the variables, while
// Written() and ExpectedFiles() use the members. It creates neither folder, so a run has to cope
// with missing ones.
void ConfirmTest::UseHomes(const QString &data, const QString &config) {
  dataHome = data;
  configHome = config;
  qputenv("XDG_DATA_HOME", data.toUtf8());
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
}

QMap<QString, QByteArray> ConfirmTest::Written() const {
  QMap<QString, QByteArray> files;
  for (const QString &home : {dataHome, configHome}) {
    // Hidden files are listed too, so a forgotten dot file would break the comparison. A home that
    // does not exist, or lies below a plain file, simply yields nothing. Empty folders do not show
    // up.
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // Keys are relative to the temporary folder, such as "config/mimeapps.list", because its own
      // name changes with each case.
      files.insert(QDir(root->path()).relativeFilePath(path), ReadAll(path));
    }
  }
  return files;
}

// Builds the same kind of map as Written(), so that one QCOMPARE catches missing, extra and
// altered files alike. The MIME package is always in it. withIcon false describes a run that
// stopped at the desktop entry, and exec then goes unused.
QMap<QString, QByteArray> ConfirmTest::ExpectedFiles(const QString &exec, bool withIcon,
                                                     bool withDefaultApplication) const {
  // Computed rather than fixed, since cases use different data folders; the key of the association
  // list below is a literal and fits only a config folder named "config".
  const QString data = QDir(root->path()).relativeFilePath(dataHome);
  QMap<QString, QByteArray> files;
  files.insert(data + QStringLiteral("/mime/packages/causim.xml"),
               QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                          "shared-mime-info\">\n"
                          "  <mime-type type=\"application/x-causim-model\">\n"
                          "    <comment>Arquivo Causim</comment>\n"
                          "    <sub-class-of type=\"text/plain\"/>\n") +
                   (withIcon ? "    <icon name=\"causim\"/>\n" : "") +
                   "    <glob pattern=\"*.csm\"/>\n"
                   "  </mime-type>\n"
                   "</mime-info>\n");
  // The desktop entry and the icon line of the MIME package go together: the icon is added only
  // after the entry has been written.
  if (withIcon)
    files.insert(data + QStringLiteral("/applications/causim.desktop"),
                 "[Desktop Entry]\n"
                 "Type=Application\n"
                 "Name=Causim\n"
                 "Exec=" +
                     exec.toUtf8() +
                     "\n"
                     "Icon=causim\n"
                     "MimeType=application/x-causim-model;\n"
                     "Categories=Education;\n"
                     "Terminal=false\n");
  if (withDefaultApplication)
    files.insert(QStringLiteral("config/mimeapps.list"),
                 "[Default Applications]\napplication/x-causim-model=causim.desktop\n");
  return files;
}

QStringList ConfirmTest::ToolCalls() const {
  const QByteArray log = ReadAll(toolLog);
  // Every line ends in a line break, so without chopping the last one split() would add an empty
  // entry. The emptiness check comes first because chopped(1) needs at least one byte.
  return log.isEmpty() ? QStringList() : QString::fromUtf8(log.chopped(1)).split(u'\n');
}

void ConfirmTest::windowFollowsTheLayout() {
  ShownWindow shown(kProgram);
  const TfConfirma &w = shown.window;
  QVERIFY(shown.active);
  QCOMPARE(w.windowTitle(), QStringLiteral("Confirme:"));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  QCOMPARE(w.minimumSize(), QSize(317, 77));
  QCOMPARE(w.maximumSize(), QSize(317, 77));
  QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
  QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  // pixelSize() is -1 for a font set in points, so this also checks that the size is given in
  // pixels, like the fixed geometry below.
  QCOMPARE(w.font().pixelSize(), 11);
  const QRect screen = w.screen()->availableGeometry();
  // QRect::center() rounds to whole pixels: a width of 317 starting at 0 has its centre at 158, a
  // width of 800 at 399. Hence the tolerance of one pixel.
  QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 1);
  QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 1);

  QCOMPARE(w.Label1->text(), QStringLiteral("Confirme a instalação do Causim"));
  QCOMPARE(w.Label1->geometry(), QRect(0, 0, 317, 37));
  QCOMPARE(w.Label1->alignment(), Qt::AlignCenter);
  QVERIFY(w.Label1->font().bold());

  QCOMPARE(w.btnSim->text(), QStringLiteral("&Sim"));
  QCOMPARE(w.btnSim->geometry(), QRect(37, 40, 77, 27));
  // The default button is the one Enter presses; together with the starting focus checked below,
  // this makes Enter mean yes.
  QVERIFY(w.btnSim->isDefault());
  QVERIFY(!w.btnSim->icon().isNull());
  QCOMPARE(w.btnCancelar->text(), QStringLiteral("Cancelar"));
  QCOMPARE(w.btnCancelar->geometry(), QRect(205, 40, 77, 27));
  QVERIFY(!w.btnCancelar->icon().isNull());
  QCOMPARE(QApplication::focusWidget(), w.btnSim);
  QCOMPARE(w.btnSim->nextInFocusChain(), w.btnCancelar);
}

// In either language: the captions fit, nothing overlaps, and Tab reads as a person reads.
void ConfirmTest::layoutHolds_data() {
  QTest::addColumn<QString>("translation");
  QTest::newRow("Portuguese") << QString();
  QTest::newRow("English") << QStringLiteral(":/i18n/extreg_en.qm");
}

void ConfirmTest::layoutHolds() {
  using namespace causim::test;
  QFETCH(QString, translation);
  // Declared before the window, so the translation is in place when the captions are set and
  // outlives the window that uses them.
  const TTranslationInstalled language(translation);
  QVERIFY(!language.Failed());
  TfConfirma window(ProgramLocation{kProgram, {}});
  const QList<QWidget *> cycle = TabCycle(window, FirstInReadingOrder(window));
  // The exact list, not just its size: Tab starts at Sim, goes to Cancelar and stops nowhere else.
  QCOMPARE(cycle, QList<QWidget *>({window.btnSim, window.btnCancelar}));
  // The four lists are joined before the check so that one failure prints every problem found, not
  // just the first kind.
  const QStringList problems = CaptionProblems(window) + PlacementProblems(window) +
                               TabCoverageProblems(window, cycle) +
                               ReadingOrderProblems(window, cycle);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void ConfirmTest::answers_data() {
  QTest::addColumn<Answer>("answer");
  // Decides both the dialog result expected and whether files and tool calls are expected at all.
  QTest::addColumn<bool>("registers");
  QTest::newRow("click Sim") << Answer::ClickSim << true;
  QTest::newRow("Enter at start") << Answer::EnterAtStart << true;
  QTest::newRow("click Cancelar") << Answer::ClickCancelar << false;
  QTest::newRow("Escape") << Answer::Escape << false;
  QTest::newRow("close box") << Answer::CloseBox << false;
}

void ConfirmTest::answers() {
  QFETCH(Answer, answer);
  QFETCH(bool, registers);
  ShownWindow shown(kProgram);
  QVERIFY(shown.active);
  QCOMPARE(QApplication::focusWidget(), shown.window.btnSim);

  Give(shown.window, answer);

  QVERIFY(!shown.window.isVisible());
  QCOMPARE(shown.window.result(), registers ? QDialog::Accepted : QDialog::Rejected);
  QCOMPARE(shown.errors, QStringList());
  QVERIFY(!shown.window.Failed());
  if (!registers) {
    QCOMPARE(shown.registered, QStringList());
    QCOMPARE(Written(), (QMap<QString, QByteArray>()));
    QCOMPARE(ToolCalls(), QStringList());
    return;
  }
  QCOMPARE(Written(), ExpectedFiles(QStringLiteral("/opt/causim/bin/causim %f")));
  // The registration ends with a word: done, for which program, and every file written.
  QCOMPARE(shown.registered.size(), 1);
  const QString &done = shown.registered[0];
  const QString opens = QString::fromUtf8("O tipo de arquivo .csm foi registrado: abrir um modelo "
                                          "na área de trabalho inicia ") +
                        kProgram + u'.';
  QVERIFY2(done.startsWith(opens), qPrintable(done));
  QStringList places;
  for (const QString &file : Written().keys())
    places << QDir::toNativeSeparators(root->filePath(file));
  QStringList told = done.section(QStringLiteral("Gravado em:\n"), 1).split(u'\n');
  std::sort(told.begin(), told.end());
  QCOMPARE(told, places);
  QCOMPARE(ToolCalls(),
           QStringList({QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime"),
                        QStringLiteral("update-desktop-database"),
                        dataHome + QStringLiteral("/applications")}));
}

void ConfirmTest::runningTwiceGivesTheSameFiles() {
  // An association the user already has, in a section extreg does not write to, which has to
  // survive the merge.
  const QByteArray userList = "[Added Associations]\ntext/plain=gedit.desktop;\n";
  QVERIFY(QDir().mkpath(configHome));
  QFile list(configHome + QStringLiteral("/mimeapps.list"));
  QVERIFY(list.open(QIODevice::WriteOnly));
  list.write(userList);
  list.close();

  QMap<QString, QByteArray> expected = ExpectedFiles(QStringLiteral("/opt/causim/bin/causim %f"));
  // The user's lines stay first, then come a blank line and the new section. The second run must
  // add neither another section nor another blank line.
  expected[QStringLiteral("config/mimeapps.list")].prepend(userList + '\n');
  for (int run = 1; run <= 2; ++run) {
    // A new window for each run, since a successful answer closes the old one.
    ShownWindow shown(kProgram);
    Give(shown.window, Answer::ClickSim);
    QCOMPARE(shown.errors, QStringList());
    QCOMPARE(Written(), expected);
  }
}

void ConfirmTest::programPathIsQuotedSafely_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("blanks") << "/home/ana maria/Meus Programas/causim";
  QTest::newRow("quotes") << R"(/opt/"causim" 'novo'/causim)";
  // A shell would expand both parts of this path; the entry has to carry them literally.
  QTest::newRow("dollar and backtick") << "/opt/$HOME/`rm -rf x`/causim";
  QTest::newRow("backslashes") << R"(/opt/a\b\\c\/causim)";
  QTest::newRow("percent and field code") << "/opt/100%/%f %u/causim";
  QTest::newRow("shell words") << "/opt/a; b && c | d > e/causim";
  QTest::newRow("line break") << "/opt/a\nb/causim";
}

void ConfirmTest::programPathIsQuotedSafely() {
  QFETCH(QString, path);
  // The data folder from init() has blanks and quotes in its name, so no plain link can stand in
  // for the path and the entry itself has to quote it.
  ShownWindow shown(path);
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors, QStringList());

  const QByteArray entry = ReadAll(dataHome + QStringLiteral("/applications/causim.desktop"));
  const QString exec = ExecOf(entry);
  QStringList expected{path, QStringLiteral("/tmp/modelo.csm")};
  // A path with a percent sign is started through env, which then comes first: "/opt/100%/%f
  // %u/causim" gives env, that path unchanged, and the model file.
  if (path.contains(u'%'))
    expected.prepend(QStringLiteral("env"));
  // Comparing with an optional covers two things at once: that the line can be parsed at all, and
  // that it yields exactly these arguments.
  QCOMPARE(ArgumentsOfExec(exec, QStringLiteral("/tmp/modelo.csm")),
           std::optional<QStringList>(expected));
  // Nothing of the path may leak onto lines of its own.
  QCOMPARE(entry.count('\n'), 8);
}

// A base directory that is a regular file or a device (or lies under one) keeps the files
// from being written: the first file that cannot be is named with what stands in the way,
// the window stays, nothing later is written and no cache tool runs.
void ConfirmTest::baseFolderThatIsNoFolderIsReported_data() {
  QTest::addColumn<bool>("dataBlocked");
  QTest::addColumn<QString>("blocker"); // empty: a regular file made for the test
  QTest::addColumn<QString>("below");
  QTest::newRow("data home under a file") << true << QString() << QStringLiteral("/dados");
  QTest::newRow("config home under a file") << false << QString() << QStringLiteral("/config");
  QTest::newRow("data home a file") << true << QString() << QString();
  QTest::newRow("config home a file") << false << QString() << QString();
  QTest::newRow("data home a device") << true << QStringLiteral("/dev/null") << QString();
  QTest::newRow("config home a device") << false << QStringLiteral("/dev/null") << QString();
}

void ConfirmTest::baseFolderThatIsNoFolderIsReported() {
  QFETCH(bool, dataBlocked);
  QFETCH(QString, blocker);
  QFETCH(QString, below);
  if (blocker.isEmpty()) {
    // Tests run as root: only a file standing in the way keeps a folder from being made.
    blocker = root->filePath(QStringLiteral("arquivo"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  if (dataBlocked)
    UseHomes(blocker + below, configHome);
  else
    UseHomes(dataHome, blocker + below);

  ShownWindow shown(kProgram);
  Give(shown.window, Answer::ClickSim);

  const QString firstUnwritten = dataBlocked
                                     ? dataHome + QStringLiteral("/mime/packages/causim.xml")
                                     : configHome + QStringLiteral("/mimeapps.list");
  QCOMPARE(shown.errors,
           QStringList(QStringLiteral("Não foi possível gravar %1: %2 não é uma pasta")
                           .arg(firstUnwritten, blocker)));
  QCOMPARE(shown.registered, QStringList());
  QVERIFY(shown.window.isVisible());
  QVERIFY(shown.window.Failed());
  QStringList written = Written().keys();
  if (blocker.startsWith(root->path()))
    written.removeAll(QStringLiteral("arquivo"));
  const QString data = QDir(root->path()).relativeFilePath(dataHome);
  QCOMPARE(written, dataBlocked
                        ? QStringList()
                        : QStringList({data + QStringLiteral("/applications/causim.desktop"),
                                       data + QStringLiteral("/mime/packages/causim.xml")}));
  QCOMPARE(ToolCalls(), QStringList());
}

void ConfirmTest::valueThatCannotBeWrittenIsReported() {
  // A folder where the desktop entry goes: its folder exists, the file cannot be written.
  const QString entry = dataHome + QStringLiteral("/applications/causim.desktop");
  QVERIFY(QDir().mkpath(entry));
  ShownWindow shown(kProgram);
  Give(shown.window, Answer::ClickSim);

  QCOMPARE(shown.errors.size(), 1);
  QVERIFY2(shown.errors[0].contains(entry), qPrintable(shown.errors[0]));
  // The file and why, in the desktop's own terms: no key of another system's registry.
  QVERIFY2(!shown.errors[0].contains(QStringLiteral("csm_auto_file")), qPrintable(shown.errors[0]));
  QVERIFY2(shown.errors[0].startsWith(QStringLiteral("Não foi possível gravar ") + entry + ": "),
           qPrintable(shown.errors[0]));
  QVERIFY(shown.window.isVisible());
  // The steps after the failure (default application, icon, caches) were not carried out.
  QCOMPARE(Written(), ExpectedFiles({}, false, false));
  QCOMPARE(ToolCalls(), QStringList());

  // The window stays usable: once the way is clear, "&Sim" completes the registration.
  QVERIFY(QDir(entry).removeRecursively());
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors.size(), 1);
  QVERIFY(!shown.window.isVisible());
  QCOMPARE(Written(), ExpectedFiles(QStringLiteral("/opt/causim/bin/causim %f")));
}

void ConfirmTest::realMimeDatabaseTakesThePackage() {
  // The recording tools from init() would leave no cache files to look at.
  qputenv("PATH", originalPath);
  if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
    QSKIP("update-mime-database is not installed");
  ShownWindow shown(kProgram);
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors, QStringList());

  const QString mime = dataHome + QStringLiteral("/mime/");
  // The cache is read right after the click, so the registration must have waited for the tool to
  // end. Lines in globs2 read weight, type, pattern; 50 is the weight of a glob that states none.
  QVERIFY(ReadAll(mime + QStringLiteral("globs2"))
              .split('\n')
              .contains("50:application/x-causim-model:*.csm"));
  QVERIFY(ReadAll(mime + QStringLiteral("icons"))
              .split('\n')
              .contains("application/x-causim-model:causim"));
  QVERIFY(ReadAll(mime + QStringLiteral("subclasses"))
              .split('\n')
              .contains("application/x-causim-model text/plain"));
  QVERIFY(ReadAll(mime + QStringLiteral("application/x-causim-model.xml"))
              .contains("<comment>Arquivo Causim</comment>"));
}

void ConfirmTest::locatesTheProgramThatWillRun_data() {
  QTest::addColumn<bool>("installed");
  QTest::addColumn<bool>("built");
  QTest::addColumn<QString>("found"); // "installed", "built" or empty
  // When both exist the installed program wins, because it stands before the built one in the
  // candidate list below.
  QTest::newRow("both: the installed one") << true << true << "installed";
  QTest::newRow("only built: the one beside extreg") << false << true << "built";
  QTest::newRow("installed only") << true << false << "installed";
  QTest::newRow("neither") << false << false << "";
}

void ConfirmTest::locatesTheProgramThatWillRun() {
  QFETCH(bool, installed);
  QFETCH(bool, built);
  QFETCH(QString, found);
  const QString installedPath = root->filePath(QStringLiteral("prefix/bin/causim"));
  const QString builtPath = root->filePath(QStringLiteral("build/forms/causim"));
  // The built candidate is named through build/installer/.., which the file system can follow only
  // if that folder exists.
  QVERIFY(QDir().mkpath(root->filePath(QStringLiteral("build/installer"))));
  if (installed)
    WriteProgram(installedPath, "#!/bin/sh\n");
  if (built)
    WriteProgram(builtPath, "#!/bin/sh\n");
  // A file that is not executable is no program.
  WriteProgram(root->filePath(QStringLiteral("texto/causim")), "");
  // WriteProgram() has just made the file executable, so that permission is taken away again. As
  // the first candidate, it would win if mere existence were enough.
  QVERIFY(QFile::setPermissions(root->filePath(QStringLiteral("texto/causim")),
                                QFile::ReadOwner | QFile::WriteOwner));

  const ProgramLocation location =
      LocateProgram({root->filePath(QStringLiteral("texto/causim")), installedPath,
                     root->filePath(QStringLiteral("build/installer/../forms/causim"))});
  if (found.isEmpty()) {
    QCOMPARE(location.path, QString());
    const QString failure = QString::fromStdString(location.failure.Reason);
    QCOMPARE(location.failure.Kind, causim::TResultKind::FileError);
    // The message names the built program by its plain path, although the candidate was given with
    // "..".
    QVERIFY2(failure.contains(installedPath) && failure.contains(builtPath), qPrintable(failure));
    return;
  }
  // The path found is cleaned as well: build/installer/../forms/causim comes back as
  // build/forms/causim.
  QCOMPARE(location.path, found == "installed" ? installedPath : builtPath);
  QVERIFY(location.failure.Ok());
}

void ConfirmTest::refusesWhenNoProgramExists() {
  const ProgramLocation none = LocateProgram({QStringLiteral("/nada/bin/causim")});
  // The window opens even without a program; the refusal comes only when Sim is pressed.
  ShownWindow shown(none);
  QVERIFY(shown.active);
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors,
           QStringList(QStringLiteral("O programa Causim não foi encontrado em /nada/bin/causim. "
                                      "Instale-o ou construa-o antes de registrar o tipo de "
                                      "arquivo.")));
  QVERIFY(shown.window.isVisible());
  QCOMPARE(Written(), (QMap<QString, QByteArray>()));
  QCOMPARE(ToolCalls(), QStringList());
}

// A registration as the desktop uses it: the real MIME cache, then xdg-open (the generic
// one of a session without a desktop) or gio open on a model file, which must start the
// registered program with that file as its only argument.
void ConfirmTest::desktopOpensTheModelWithTheProgram_data() {
  QTest::addColumn<QString>("launcher");
  QTest::addColumn<bool>("plainHomes"); // otherwise no plain link can be made: Exec quotes
  QTest::addColumn<QString>("folder");
  // Three ways times the five folders below make fifteen rows. xdg-open has no row with odd homes
  // because its generic helper splits them at blanks.
  const std::pair<const char *, bool> ways[] = {{"xdg-open", true}, {"gio", true}, {"gio", false}};
  for (const auto &[launcher, plain] : ways) {
    const char *homes = plain ? "plain" : "odd";
    QTest::addRow("%s, %s homes, plain path", launcher, homes) << launcher << plain << "programa";
    QTest::addRow("%s, %s homes, blanks", launcher, homes) << launcher << plain << "meus programas";
    QTest::addRow("%s, %s homes, percent", launcher, homes) << launcher << plain << "100%";
    QTest::addRow("%s, %s homes, semicolon", launcher, homes) << launcher << plain << "a;b";
    QTest::addRow("%s, %s homes, quotes", launcher, homes) << launcher << plain << "'a' \"b\"";
  }
}

void ConfirmTest::desktopOpensTheModelWithTheProgram() {
  QFETCH(QString, launcher);
  QFETCH(bool, plainHomes);
  QFETCH(QString, folder);
  qputenv("PATH", originalPath);
  // Plain folders, as most users have (the generic xdg-mime splits the odd ones at blanks).
  if (plainHomes)
    UseHomes(root->filePath(QStringLiteral("dados")), root->filePath(QStringLiteral("config")));
  for (const char *tool : {"update-mime-database", "xdg-open", "gio", "mimetype"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      QFAIL(qPrintable(QStringLiteral("%1 is not installed (scripts/install-deps)").arg(tool)));

  // The stand-in records its arguments, one per line.
  const QString log = root->filePath(QStringLiteral("argumentos.log"));
  const QString program = root->filePath(folder + QStringLiteral("/causim"));
  WriteProgram(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.toUtf8() +
                            ".tmp'\n"
                            "mv '" +
                            log.toUtf8() + ".tmp' '" + log.toUtf8() + "'\n");
  ShownWindow shown(LocateProgram({program}));
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors, QStringList());

  const QString model = root->filePath(QStringLiteral("chuva.csm"));
  QFile file(model);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("CAUSIM - VERSAO 1.0\r\n\r\nFIM\r\n");
  file.close();

  QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
  for (const char *desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                              "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP", "BROWSER"})
    session.remove(QString::fromLatin1(desktop));
  session.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0")); // xdg-open asks for one
  session.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
  QProcess open;
  open.setProcessEnvironment(session);
  open.setProcessChannelMode(QProcess::MergedChannels);
  if (launcher == "gio")
    open.start(QStringLiteral("gio"), {QStringLiteral("open"), model});
  else
    open.start(QStringLiteral("xdg-open"), {model});
  QVERIFY(open.waitForFinished(30000));
  const QByteArray said = open.readAll();
  QVERIFY2(open.exitCode() == 0, said.constData());
  QTRY_VERIFY2(QFile::exists(log), said.constData());
  QCOMPARE(QString::fromUtf8(ReadAll(log)), model + u'\n');
  // A path that needs quotes or holds a % is reached through a plain link, so that the
  // generic xdg-open has not fallen back to another way of opening.
  const QString exec = ExecOf(ReadAll(dataHome + QStringLiteral("/applications/causim.desktop")));
  const QString link = dataHome + QStringLiteral("/causim/causim");
  if (folder == QStringLiteral("programa")) {
    QCOMPARE(exec, program + QStringLiteral(" %f"));
  } else if (!plainHomes) {
    QCOMPARE(ArgumentsOfExec(exec, model)->last(), model);
    QVERIFY(!QFileInfo::exists(link));
  } else {
    QCOMPARE(exec, link + QStringLiteral(" %f"));
    QCOMPARE(QFileInfo(link).symLinkTarget(), program);
  }
  // The word at the end names the link among the places written, when there is one.
  QCOMPARE(shown.registered.size(), 1);
  QCOMPARE(shown.registered[0].endsWith(u'\n' + link), QFileInfo(link).isSymLink());
}

// Under English the window and its messages are English; a wrong --lang stops extreg before
// any window, as a wrong option stops causim.
void ConfirmTest::speaksTheLanguageChosen() {
  {
    // The braces end the translator's life before the Portuguese window below is built, which then
    // shows that the change of language does not linger.
    const causim::TLanguageTranslator english(causim::TLanguage::English, QStringLiteral("extreg"));
    QVERIFY(english.Installed());
    // Two candidates, to get the wording that joins places with "or at";
    // refusesWhenNoProgramExists() covers the wording for one.
    ShownWindow shown(
        LocateProgram({QStringLiteral("/nada/bin/causim"), QStringLiteral("/nada/causim")}));
    QVERIFY(shown.active);
    QCOMPARE(shown.window.windowTitle(), QStringLiteral("Confirm:"));
    QCOMPARE(shown.window.Label1->text(), QStringLiteral("Confirm the installation of Causim"));
    QCOMPARE(shown.window.btnSim->text(), QStringLiteral("&Yes"));
    QCOMPARE(shown.window.btnCancelar->text(), QStringLiteral("Cancel"));
    Give(shown.window, Answer::ClickSim);
    QCOMPARE(shown.errors,
             QStringList(QStringLiteral("The Causim program was not found at /nada/bin/causim or "
                                        "at /nada/causim. Install or build it before registering "
                                        "the file type.")));
  }
  ShownWindow portuguese(kProgram);
  QCOMPARE(portuguese.window.btnSim->text(), QStringLiteral("&Sim"));

  // An unknown language and a missing value are refused alike.
  for (const QString &wrong : {QStringLiteral("--lang=de"), QStringLiteral("--lang")}) {
    QProcess extreg;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Fixes the language of the error text compared below, whatever the machine is set to.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("pt"));
    extreg.setProcessEnvironment(environment);
    extreg.start(QStringLiteral(EXTREG_PROGRAM), {wrong});
    // If extreg opened its window instead of stopping, it would wait for an answer and this would
    // time out.
    QVERIFY(extreg.waitForFinished(20000));
    QCOMPARE(extreg.exitCode(), 2);
    QVERIFY2(extreg.readAllStandardError().contains("extreg: --lang pede pt ou en"),
             qPrintable(wrong));
  }
}

// "--help" prints the usage on standard output and exits 0 with no display to open a
// window on; a wrong command line says why on standard error and exits 2.
void ConfirmTest::helpAndWrongOptionsOpenNoWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("display"); // offscreen, else no window system at all
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("out"); // how standard output starts
  QTest::addColumn<QString>("err"); // how standard error starts
  const QString usage = QStringLiteral("Uso: extreg [--lang pt|en]\n");
  QTest::newRow("--help") << QStringList{"--help"} << false << 0 << usage << QString();
  QTest::newRow("-h") << QStringList{"-h"} << false << 0 << usage << QString();
  QTest::newRow("in English") << QStringList{"--lang", "en", "--help"} << false << 0
                              << QStringLiteral("Usage: extreg [--lang pt|en]\n") << QString();
  QTest::newRow("wrong language") << QStringList{"--help", "--lang=de"} << false << 2 << QString()
                                  << QStringLiteral("extreg: --lang pede pt ou en: de\n");
  QTest::newRow("unknown option") << QStringList{"--registrar"} << true << 2 << QString()
                                  << QStringLiteral("extreg: opção desconhecida: --registrar\n") +
                                         usage;
}

void ConfirmTest::helpAndWrongOptionsOpenNoWindow() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, display);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QProcess extreg;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environment.remove(QString::fromLatin1(name));
  if (display)
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("pt"));
  extreg.setProcessEnvironment(environment);
  extreg.start(QStringLiteral(EXTREG_PROGRAM), arguments);
  QVERIFY(extreg.waitForFinished(20000));
  const QString printed = QString::fromUtf8(extreg.readAllStandardOutput());
  const QString said = QString::fromUtf8(extreg.readAllStandardError());
  QCOMPARE(extreg.exitStatus(), QProcess::NormalExit);
  QVERIFY2(extreg.exitCode() == status, qPrintable(said));
  QVERIFY2(printed.startsWith(out) &&
               (out.isEmpty() ? printed.isEmpty() : printed.contains("--help")),
           qPrintable(printed));
  // Qt may note a missing runtime folder first; what extreg says comes on lines of its own.
  QVERIFY2(err.isEmpty() ? said.isEmpty() : said.contains(err), qPrintable(said));
}

// The user's mimeapps.list is merged, so it is read: only a regular file, and only up to
// 4 MB. A link to /dev/zero, a pipe without a writer, a folder or a huge file is refused
// at once, named in the message, and left as it was.
void ConfirmTest::associationListThatIsNoSmallFileIsLeftAlone_data() {
  QTest::addColumn<QString>("kind");
  // A piece of the message that must appear together with the path of the list.
  QTest::addColumn<QString>("reason");
  QTest::newRow("link to /dev/zero") << "zero"
                                     << "não é um arquivo comum";
  QTest::newRow("pipe") << "fifo"
                        << "não é um arquivo comum";
  QTest::newRow("folder") << "folder"
                          << "não é um arquivo comum";
  QTest::newRow("5 MB") << "large"
                        << "tem mais de 4 MB";
}

void ConfirmTest::associationListThatIsNoSmallFileIsLeftAlone() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QVERIFY(QDir().mkpath(configHome));
  const QString list = configHome + QStringLiteral("/mimeapps.list");
  // The C calls below need the name as the file system's bytes.
  const QByteArray path = QFile::encodeName(list);
  if (kind == "zero")
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), list));
  else if (kind == "fifo")
    QCOMPARE(::mkfifo(path.constData(), 0644), 0);
  else if (kind == "folder")
    QVERIFY(QDir().mkpath(list));
  else {
    QFile large(list);
    QVERIFY(large.open(QIODevice::WriteOnly));
    // 5 << 20 is 5,242,880 bytes, above the limit of 4,194,304. Resizing sets the length without
    // writing that much data.
    QVERIFY(large.resize(5 << 20)); // sparse
  }
  ShownWindow shown(kProgram);
  // A read without end, or the opening of a pipe nobody writes to, would keep this call from
  // returning.
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors.size(), 1);
  QVERIFY2(shown.errors[0].contains(list) && shown.errors[0].contains(reason),
           qPrintable(shown.errors[0]));
  QVERIFY(shown.window.isVisible());
  struct stat st {};
  // lstat() looks at the entry itself, does not follow a link, and opens nothing, so it cannot
  // block on the pipe.
  QCOMPARE(::lstat(path.constData(), &st), 0);
  if (kind == "zero")
    QCOMPARE(QFileInfo(list).symLinkTarget(), QStringLiteral("/dev/zero"));
  else if (kind == "fifo")
    QVERIFY(S_ISFIFO(st.st_mode));
  else if (kind == "folder")
    QVERIFY(S_ISDIR(st.st_mode));
  else
    QCOMPARE(st.st_size, 5 << 20);
}

// A program path that the generic xdg-open cannot start goes through a link; when a file
// that is not a link stands in the link's place, the registration is not reported as
// done (it would not open), the file stays, and the message names it.
void ConfirmTest::aFileInThePlaceOfTheLinkIsReported() {
  // With the odd folders from init() the path would be quoted in the entry and no link would be
  // tried.
  UseHomes(root->filePath(QStringLiteral("dados")), root->filePath(QStringLiteral("config")));
  // The blank in the folder name is what makes this path need a link.
  const QString program = root->filePath(QStringLiteral("meus programas/causim"));
  WriteProgram(program, "#!/bin/sh\n");
  const QString link = dataHome + QStringLiteral("/causim/causim");
  QVERIFY(QDir().mkpath(dataHome + QStringLiteral("/causim")));
  QFile theirs(link);
  QVERIFY(theirs.open(QIODevice::WriteOnly));
  theirs.write("de outra pessoa");
  theirs.close();

  ShownWindow shown(LocateProgram({program}));
  Give(shown.window, Answer::ClickSim);
  QCOMPARE(shown.errors.size(), 1);
  QVERIFY2(shown.errors[0].contains(link) && shown.errors[0].contains(program) &&
               shown.errors[0].contains(QStringLiteral("não é um atalho")),
           qPrintable(shown.errors[0]));
  QVERIFY(shown.window.isVisible());
  QCOMPARE(ReadAll(link), QByteArray("de outra pessoa"));
  // The link is settled before the entry and the association list are written, so a refusal leaves
  // neither behind.
  QVERIFY(!QFileInfo::exists(dataHome + QStringLiteral("/applications/causim.desktop")));
  QVERIFY(!QFileInfo::exists(configHome + QStringLiteral("/mimeapps.list")));

  // Once the file is moved away, the link is made and the registration done.
  QVERIFY(QFile::remove(link));
  Give(shown.window, Answer::ClickSim);
  // Still the one error from the first answer.
  QCOMPARE(shown.errors.size(), 1);
  QCOMPARE(QFileInfo(link).symLinkTarget(), program);
  QCOMPARE(ExecOf(ReadAll(dataHome + QStringLiteral("/applications/causim.desktop"))),
           link + QStringLiteral(" %f"));
}

// extreg looks for the causim of its own build tree beside itself, by the path the system
// gives: a path that is not UTF-8 cannot be named in a desktop entry and is refused with a
// reason, rather than decoded into another path (or one under the working directory).
void ConfirmTest::ownFolderComesFromTheSystemNotTheWorkingDirectory_data() {
  // Raw bytes, because a QString could not carry a name that is not valid UTF-8.
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("folder"); // empty: refused
  QTest::newRow("plain") << QByteArray("/opt/causim/build/installer/extreg")
                         << "/opt/causim/build/installer";
  QTest::newRow("blank and accent")
      << QByteArray("/home/ana/meus modelos/constru\xc3\xa7\xc3\xa3o/extreg")
      << QString::fromUtf8("/home/ana/meus modelos/construção");
  // The literal is split because a hex escape takes in every hex digit that follows: "\xe7a" would
  // be read as one longer number. The row with \x80 is split for the same reason.
  QTest::newRow("latin-1 byte") << QByteArray("/home/ana/constru\xe7"
                                              "ao/extreg")
                                << "";
  QTest::newRow("lone continuation byte") << QByteArray("/tmp/a\x80"
                                                        "b/extreg")
                                          << "";
  QTest::newRow("empty") << QByteArray() << "";
}

void ConfirmTest::ownFolderComesFromTheSystemNotTheWorkingDirectory() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, folder);
  QString found;
  const causim::TResult named = extreg::FolderOfProgram(bytes, found);
  // A refused path must leave the result empty, not half decoded.
  QCOMPARE(found, folder);
  QCOMPARE(named.Ok(), !folder.isEmpty());
  if (!folder.isEmpty())
    return;
  const QString problem = QString::fromStdString(named.Reason);
  QVERIFY2(problem.contains(QStringLiteral("UTF-8")), qPrintable(problem));

  // This test program's own folder, from wherever it runs.
  const QString before = QDir::currentPath();
  // Moves the working directory away, so that a folder derived from it would differ from the
  // program's own.
  QVERIFY(QDir::setCurrent(root->path()));
  QString own;
  const causim::TResult ownNamed = extreg::OwnFolder(own);
  // Put back before the next checks, because a failed one leaves the function and the working
  // directory belongs to the whole process.
  QVERIFY(QDir::setCurrent(before));
  QVERIFY(ownNamed.Ok());
  QCOMPARE(own, QCoreApplication::applicationDirPath());
}
