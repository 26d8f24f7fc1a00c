// The model's own file as users meet it: no export from the window replaces it.
#include "WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace causim;
using namespace causim::test;

namespace {

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray ExampleModel() {
  return ReadAll(QStringLiteral(CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm"));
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
};

QTEST_MAIN(FileSafetyTest)
#include "FileSafetyTest.moc"
