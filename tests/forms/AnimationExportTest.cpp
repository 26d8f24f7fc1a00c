// "Exportar animação..." as a user meets it: the GIF the window writes is the headless
// recording of the same model at the window's sizes, byte for byte; the window's model,
// pictures and undo history stay as they were; "Cancelar" in the progress dialog leaves no
// file (and an old file as it was); a file that cannot be written is told.
#include "WindowDriver.h"

#include "cli/HeadlessRun.h"
#include "forms/Fanimacao.h"
#include "forms/GraphView.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace causim::test {

namespace {

const QString kModel = QStringLiteral(CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm");

QByteArray ReadFile(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A model of two plotted continuous variables at these places.
QByteArray TwoVariables(QPoint a, QPoint b) {
  QByteArray model = "CAUSIM - VERSAO 1.0\r\n\r\n";
  int i = 0;
  for (const QPoint &at : {a, b})
    model += "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\nV" +
             QByteArray::number(++i) + "\r\n" + QByteArray::number(at.x()) + "\r\n" +
             QByteArray::number(at.y()) +
             "\r\n0,5\r\n255\r\nTRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
             "AUTOMUDANCA: DIMINUI\r\n0,1\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n";
  model += "AMBIENTE------------------------------------------\r\n2\r\n0\r\ndias\r\n100\r\n"
           "\r\nFIM\r\n";
  return model;
}

bool SamePixels(const Surface &a, const Surface &b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Bits(), b.Bits(), std::size_t(a.BytesPerLine()) * std::size_t(a.Height())) ==
             0;
}

} // namespace

class AnimationExportTest : public QObject {
  Q_OBJECT

private:
  QList<TShownMessage> messages_;
  QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/causim-gif-XXXXXX")};

  QString Path(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

private slots:
  void init() {
    messages_.clear();
    QVERIFY(StartWindows({}, messages_));
    Document().OpenModelFile(kModel);
    QVERIFY(Model().Canvas && Model().GraphImage());
  }
  void cleanup() { EndWindows(); }

  void windowRecordsWhatTheHeadlessRunRecordsAndChangesNothing() {
    TEditor &editor = Model();
    const Surface areaBefore = *editor.Canvas, graphBefore = *editor.GraphImage();
    std::vector<Extended> levels;
    for (auto &v : editor.Variables)
      levels.push_back(v->Level);
    const int steps = Window().Historico->count();
    const long long clock = Model().Run.Clock();

    const QString window = Path("janela.gif");
    QVERIFY(Exports().ExportAnimation(window, 12, 3));
    QVERIFY(messages_.isEmpty());

    const std::string headless = Path("semjanela.gif").toStdString();
    const std::string area =
        std::to_string(areaBefore.Width()) + "x" + std::to_string(areaBefore.Height());
    const std::string graph =
        std::to_string(graphBefore.Width()) + "x" + std::to_string(graphBefore.Height());
    std::ostringstream out, err;
    QCOMPARE(RunHeadless({"--simulate", kModel.toStdString(), "--ticks", "12", "--gif", headless,
                          "--gif-every", "3", "--area-size", area, "--graph-size", graph},
                         out, err),
             0);
    const QByteArray bytes = ReadFile(window);
    QVERIFY(bytes.startsWith("GIF89a"));
    QCOMPARE(bytes, ReadFile(QString::fromStdString(headless)));

    QVERIFY(SamePixels(*editor.Canvas, areaBefore));
    QVERIFY(SamePixels(*editor.GraphImage(), graphBefore));
    for (std::size_t i = 0; i < levels.size(); ++i)
      QCOMPARE(editor.Variables[i]->Level, levels[i]);
    QVERIFY(!editor.Run.Modified());
    QCOMPARE(Window().Historico->count(), steps);
    QCOMPARE(Model().Run.Clock(), clock);
    QCOMPARE(editor.Run.State(), TRunState::Editing);
  }

  // The menu asks for the ticks and the file; "Cancelar" in the progress dialog stops the
  // recording and leaves the folder as it was: an old file untouched, no temporary file.
  void cancelLeavesNoFileAndTheOldOneAsItWas() {
    const QTemporaryDir folder;
    const QString fresh = folder.filePath(QStringLiteral("nova.gif")),
                  old = folder.filePath(QStringLiteral("antiga.gif"));
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("antiga");
    file.close();
    for (const QString &path : {fresh, old}) {
      QString asked;
      Window().Dialogs.ChooseAnimationFile = [&](long long &ticks, long long &every) {
        ticks = 5000;
        every = 1;
        asked = path;
        return path;
      };
      bool cancelled = false;
      WhenModal<QProgressDialog>(
          [](QProgressDialog &progress) {
            QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton);
          },
          &cancelled);
      Action("ExportarAnimacao1")->trigger();
      QVERIFY(cancelled);
      QCOMPARE(asked, path);
      QVERIFY(messages_.isEmpty());
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("antiga.gif")});
    QCOMPARE(ReadFile(old), QByteArray("antiga"));
  }

  // A model with an object at the corner, its name above it: the window's area reaches
  // above and left of the corner, and its animation pictures that part of the plane. The
  // same model moved by the area's origin, recorded headless from the corner at the same
  // sizes, gives the same bytes.
  void anAreaAboveAndLeftOfTheCornerIsRecordedAsShown() {
    const QPoint a(3, 3), b(300, 120);
    const QString path = Path("canto.csm");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TwoVariables(a, b));
    file.close();
    Document().OpenModelFile(path);
    QVERIFY(messages_.isEmpty());
    const Surface &area = *Model().Canvas;
    const QPoint origin(area.OriginX(), area.OriginY());
    QVERIFY(origin.x() < 0 && origin.y() < 0);
    const QString window = Path("canto.gif");
    QVERIFY(Exports().ExportAnimation(window, 4, 2));
    QVERIFY(messages_.isEmpty());

    const QString moved = Path("movido.csm");
    QFile movedFile(moved);
    QVERIFY(movedFile.open(QIODevice::WriteOnly));
    movedFile.write(TwoVariables(a - origin, b - origin));
    movedFile.close();
    const std::string headless = Path("movido.gif").toStdString();
    const Surface &graph = *Model().GraphImage();
    std::ostringstream out, err;
    const int status = RunHeadless(
        {"--simulate", moved.toStdString(), "--ticks", "4", "--gif", headless, "--gif-every", "2",
         "--area-size", std::to_string(area.Width()) + "x" + std::to_string(area.Height()),
         "--graph-size", std::to_string(graph.Width()) + "x" + std::to_string(graph.Height())},
        out, err);
    QVERIFY2(status == 0, err.str().c_str());
    const QByteArray bytes = ReadFile(window);
    QVERIFY(bytes.startsWith("GIF89a"));
    QCOMPARE(bytes, ReadFile(QString::fromStdString(headless)));
  }

  void aFileThatCannotBeWrittenIsTold() {
    QVERIFY(!Exports().ExportAnimation(folder_.path(), 3, 1)); // a folder
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].Icon, QMessageBox::Critical);
    QVERIFY(messages_[0].Text.startsWith(QStringLiteral("Não foi possível gravar a animação")));
    QVERIFY(!messages_[0].Detail.isEmpty());
  }

  // The first frame the disk refuses ends the recording and is told: the most ticks the
  // dialog allows into a full device end at the first frame, not after every frame is made.
  void aFullDiskStopsTheRecordingAtItsFirstFrame() {
    int framesWhenTold = -1;
    Window().Dialogs.ShowMessage = [&](QMessageBox::Icon icon, const QString &text,
                                       const QString &detail) {
      if (auto *progress = Window().findChild<QProgressDialog *>())
        framesWhenTold = progress->value();
      messages_.append({icon, text, detail});
    };
    QVERIFY(!Exports().ExportAnimation(QStringLiteral("/dev/full"), 100000, 1));
    QCOMPARE(framesWhenTold, 0);
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_[0].Icon, QMessageBox::Critical);
    QVERIFY2(messages_[0].Detail.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))),
             qPrintable(messages_[0].Detail));
    QCOMPARE(Model().Run.State(), TRunState::Editing);
  }

  // "Exportar imagem..." of a model that reaches far: a PNG past 16384 pixels a side
  // (here 4x of an area over 5000 wide) is refused with the size it would have, before
  // gigabytes are taken for it; a smaller size of the same model is written.
  void aPictureTooLargeIsRefusedAndASmallerOneWritten() {
    const QString model = Path("longe.csm");
    QFile file(model);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("CAUSIM - VERSAO 1.0\r\n\r\n"
               "VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
               "Longe\r\n5000\r\n100\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
               "AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
               "AMBIENTE------------------------------------------\r\n2\r\n0\r\ndias\r\n100\r\n"
               "\r\nFIM\r\n");
    file.close();
    Document().OpenModelFile(model);
    QVERIFY(messages_.isEmpty());
    const int width = Model().Canvas->Width(), height = Model().Canvas->Height();
    QVERIFY(width > 5000 && width * 4 > 16384 && width * 2 <= 16384 && height * 4 <= 16384);

    const QString big = Path("grande.png");
    QVERIFY(!Exports().ExportModelImage(big, 4));
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_[0].Text.startsWith(QStringLiteral("Não foi possível gravar a imagem")));
    QVERIFY2(messages_[0].Detail.contains(
                 QStringLiteral("%1 x %2 pixels").arg(width * 4).arg(height * 4)),
             qPrintable(messages_[0].Detail));
    QVERIFY(!QFile::exists(big));

    const QString half = Path("metade.png");
    QVERIFY(Exports().ExportModelImage(half, 2));
    QCOMPARE(messages_.size(), 1);
    const QImage written(half);
    QCOMPARE(written.size(), QSize(width * 2, height * 2));
  }

  // The dialog's question: ticks and a frame every so many, and how many frames that makes.
  void theChoiceShowsTheFramesItMakes() {
    TfAnimacao choice(100, &Window());
    QCOMPARE(choice.Ticks(), 100LL);
    QCOMPARE(choice.Every(), 1LL);
    QVERIFY(choice.lResultado->text().contains(QStringLiteral("101")));
    choice.edtPassos->setValue(30);
    choice.edtQuadro->setValue(4);
    QCOMPARE(choice.Ticks(), 30LL);
    QCOMPARE(choice.Every(), 4LL);
    QVERIFY(choice.lResultado->text().startsWith(QStringLiteral("Quadros: 8,")));
    QVERIFY(choice.lResultado->text().contains(QLocale().toString(0.40, 'f', 2)));
  }
};

} // namespace causim::test

QTEST_MAIN(causim::test::AnimationExportTest)
#include "AnimationExportTest.moc"
