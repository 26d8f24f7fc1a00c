// The model's own file as users meet it: no export from the window replaces it, "Gravar"
// notices that another window or program changed it since, and a settings file that cannot
// be used is told in the window.
#include "FileBytes.h"
#include "WindowDriver.h"

#include "editor/ModelFileIO.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace causim;
using namespace causim::test;

namespace {

QByteArray ExampleModel() {
  return ReadAll(QStringLiteral(CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm"));
}

// The same example as another program might have saved it: one variable moved.
QByteArray ChangedElsewhere() {
  QByteArray bytes = ExampleModel();
  const qsizetype at = bytes.indexOf("Chuva\r\n100\r\n");
  return at < 0 ? QByteArray() : bytes.replace(at, 12, "Chuva\r\n123\r\n");
}

} // namespace

class FileSafetyTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  QTemporaryDir folder;
  QString model;

  QString InFolder(const QString &name) const { return folder.filePath(name); }

  // The example model opened from a file of the test's own.
  void OpenExample() {
    model = InFolder(QStringLiteral("modelo.csm"));
    WriteAll(model, ExampleModel());
    Document().OpenModelFile(model);
    QCOMPARE(Document().ModelFileName(), model);
  }

  TfResultados *Results() {
    Action("Resultados1")->trigger();
    TfResultados *results = ResultsWindow();
    results->ShowError = [this](const QString &text, const QString &detail) {
      messages.append({QMessageBox::Critical, text, detail});
    };
    return results;
  }

  // "Gravar" from the menu, answering its question, if one comes, with the button of that
  // text or with Escape; true when a question came (with no answer: closed at once).
  static bool SaveAnswering(const QString &answer, QString *question) {
    bool asked = false;
    const auto respond = [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box)
        return;
      asked = true;
      if (question)
        *question = box->text();
      if (answer == "Escape") {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton *button : box->buttons())
        if (button->text() == answer) {
          QTest::mouseClick(button, Qt::LeftButton);
          return;
        }
      box->close();
    };
    // Runs inside the question's own loop when one comes, after "Gravar" otherwise.
    QTimer::singleShot(0, respond);
    Action("Gravar1")->trigger();
    QCoreApplication::processEvents();
    return asked;
  }

private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  // Every export refuses the model's file, by whatever name it is reached, and says so; the
  // model stays on disk and modified as it was. Another name is written.
  void exportsRefuseTheOpenModel_data() {
    QTest::addColumn<QString>("exporter");
    QTest::addColumn<QString>("target"); // "model", "link", "hard link" or "other"
    for (const char *exporter :
         {"png", "svg", "gif", "insightmaker", "results csv", "results png", "results svg"})
      for (const char *target : {"model", "link", "hard link", "other"})
        QTest::addRow("%s onto %s", exporter, target) << exporter << target;
  }
  void exportsRefuseTheOpenModel() {
    QFETCH(QString, exporter);
    QFETCH(QString, target);
    OpenExample();
    Model().Run.SetModified(true);
    QString path = model;
    if (target == "link") {
      path = InFolder(QStringLiteral("ligacao.png"));
      QFile::remove(path);
      QVERIFY(QFile::link(model, path));
    } else if (target == "hard link") {
      path = InFolder(QStringLiteral("outro-nome.csm"));
      QFile::remove(path);
      QCOMPARE(::link(QFile::encodeName(model).constData(), QFile::encodeName(path).constData()),
               0);
    } else if (target == "other") {
      path = InFolder(QStringLiteral("exportado"));
      QFile::remove(path);
    }
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    bool written = false;
    if (exporter == "png")
      written = Exports().ExportModelImage(path, 1);
    else if (exporter == "svg")
      written = Exports().ExportModelImage(path, 0);
    else if (exporter == "gif")
      written = Exports().ExportAnimation(path, 3, 1);
    else if (exporter == "insightmaker")
      written = Exports().ExportInsightMaker(path);
    else if (exporter == "results csv")
      written = Results()->ExportCsv(path);
    else if (exporter == "results png")
      written = Results()->ExportChartPng(path);
    else
      written = Results()->ExportChartSvg(path);

    QCOMPARE(ReadAll(model), ExampleModel());
    QVERIFY(Model().Run.Modified());
    if (target == "other") {
      QVERIFY(written);
      QVERIFY(messages.isEmpty());
      QVERIFY(QFile::exists(path));
      return;
    }
    QVERIFY(!written);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Critical);
    QVERIFY2(messages[0].Detail.contains(path) &&
                 messages[0].Detail.contains(QStringLiteral("arquivo do modelo aberto")),
             qPrintable(messages[0].Detail));
    // No file was left beside it either.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), before);
  }

  // "Gravar" onto a file another program changed asks first; each answer does what it says,
  // Escape as "Manter o arquivo". A file left as this window saw it, or one that is gone,
  // is written without a question, with or without edits.
  void saveNoticesAChangeOnDisk_data() {
    QTest::addColumn<QString>("onDisk"); // "unchanged", "changed" or "gone"
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("answer");    // the button or key; empty: no question
    QTest::addColumn<QString>("fileHolds"); // "ours", "theirs"
    QTest::addColumn<bool>("savedAs");
    QTest::newRow("unchanged, edited") << "unchanged" << true << ""
                                       << "ours" << false;
    QTest::newRow("gone, edited") << "gone" << true << ""
                                  << "ours" << false;
    QTest::newRow("changed, Escape") << "changed" << true << "Escape"
                                     << "theirs" << false;
    QTest::newRow("changed, keep") << "changed" << true << "Manter o arquivo"
                                   << "theirs" << false;
    QTest::newRow("changed, overwrite") << "changed" << true << "Gravar por cima"
                                        << "ours" << false;
    QTest::newRow("changed, save as") << "changed" << true << "Salvar como..."
                                      << "theirs" << true;
    QTest::newRow("changed, no edit, Escape") << "changed" << false << "Escape"
                                              << "theirs" << false;
  }
  void saveNoticesAChangeOnDisk() {
    QFETCH(QString, onDisk);
    QFETCH(bool, edited);
    QFETCH(QString, answer);
    QFETCH(QString, fileHolds);
    QFETCH(bool, savedAs);
    OpenExample();
    const QString other = InFolder(QStringLiteral("com-outro-nome.csm"));
    QFile::remove(other);
    int saveAsAsked = 0;
    Window().Dialogs.ChooseFileToSave = [&](const QString &) {
      ++saveAsAsked;
      return other;
    };
    if (edited)
      Place(Button("bVarContinua"), QPoint(200, 300));
    // The bytes the window's model saves to, written aside as the model file writes them.
    const QByteArray ours = [this] {
      std::vector<std::string> lines;
      Model().WriteLines(lines);
      const QString aside = InFolder(QStringLiteral("referencia.csm"));
      return SaveModelLines(LocalPath(aside), lines).Ok() ? ReadAll(aside) : QByteArray();
    }();
    QVERIFY(ours.contains("FIM"));
    if (onDisk == "changed")
      WriteAll(model, ChangedElsewhere());
    if (onDisk == "gone")
      QVERIFY(QFile::remove(model));

    QString question;
    QCOMPARE(SaveAnswering(answer, &question), !answer.isEmpty());
    if (!answer.isEmpty())
      QVERIFY2(question.contains(model), qPrintable(question));

    const QByteArray held = ReadAll(model);
    QCOMPARE(held, fileHolds == "ours" ? ours : ChangedElsewhere());
    QCOMPARE(saveAsAsked, savedAs ? 1 : 0);
    QCOMPARE(QFile::exists(other), savedAs);
    if (savedAs)
      QCOMPARE(ReadAll(other), ours);
    QVERIFY(messages.isEmpty());
    // Kept: the model is still to be saved. Saved: the next "Gravar" asks nothing.
    QCOMPARE(Model().Run.Modified(), fileHolds == "theirs" && !savedAs && edited);
    if (fileHolds == "ours" || savedAs)
      QVERIFY(!SaveAnswering(QString(), nullptr));
  }

  // A settings file that cannot be used (here one grown past 1 MB) is told in the window once
  // at the start, naming the file; a usable one is not.
  void unusableSettingsAreToldInTheWindow() {
    QCOMPARE(messages.size(), 0);
    EndWindows();
    const QString path = UserSettingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
      QFile large(path);
      QVERIFY(large.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QVERIFY(large.resize(kMaxSettingsBytes + 1));
    }
    messages.clear();
    QVERIFY(StartWindows({}, messages, true));
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(messages[0].Icon, QMessageBox::Warning);
    QVERIFY2(messages[0].Detail.contains(path), qPrintable(messages[0].Detail));
    QVERIFY(messages[0].Text.contains(QStringLiteral("arquivos recentes")));
    // Opening a file touches the settings again: nothing more is said.
    OpenExample();
    QTest::qWait(20);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(QFileInfo(path).size(), kMaxSettingsBytes + 1);
    EndWindows();
    QVERIFY(QFile::remove(path));
    QVERIFY(StartWindows({}, messages));
  }
};

QTEST_MAIN(FileSafetyTest)
#include "FileSafetyTest.moc"
