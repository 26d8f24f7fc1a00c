/*
 * Turns the open model into files of other kinds (a PNG or SVG picture, an animated GIF, an
 * Insight Maker model) and puts its picture on the clipboard. The constructor installs the file
 * choosers in the shared dialogs structure and makes the menu actions. Except for the clipboard
 * copy, a click handler asks its chooser for a path, takes an empty one as a cancel, and passes
 * the path to the matching export method. Those methods refuse the open model's own file before
 * writing, and report failed results through the dialogs' ShowMessage.
 */
#include "forms/PictureExports.h"

#include "editor/InsightMakerExport.h"
#include "editor/ModelFileIO.h"
#include "editor/ModelPicture.h"
#include "editor/uEditor.h"
#include "forms/Fanimacao.h"
#include "forms/FileDialogs.h"
#include "forms/OpenModelGuard.h"
#include "forms/ResultMessage.h"
#include "forms/WindowDialogs.h"
#include "image/AnimationRecording.h"
#include "image/ModelImage.h"
#include "image/SurfaceImage.h"
#include "platform/OutputFile.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProgressDialog>

#include <algorithm>

namespace causim {

namespace {

// The file types of "Exportar imagem...", and the picture each writes: a PNG enlarged by
// pixel repetition (1, 2 or 4) or the SVG (0).
struct TImageChoice {
  // Source text only: QT_TRANSLATE_NOOP marks it for translation, and tr looks it up when the
  // dialog opens, so the context named in the table must stay this class's full name.
  const char *filter;
  int factor;
};
// The chooser finds an entry by its position in the filter list, so the list must be built in this
// order; the first entry also serves when a filter is not recognised.
constexpr TImageChoice kImageChoices[] = {
    {QT_TRANSLATE_NOOP("causim::TPictureExports", "Imagem PNG (*.png)"), 1},
    {QT_TRANSLATE_NOOP("causim::TPictureExports", "Imagem PNG, tamanho 2x (*.png)"), 2},
    {QT_TRANSLATE_NOOP("causim::TPictureExports", "Imagem PNG, tamanho 4x (*.png)"), 4},
    {QT_TRANSLATE_NOOP("causim::TPictureExports", "Imagem SVG (*.svg)"), 0},
};

} // namespace

TPictureExports::TPictureExports(TEditor &editor, TWindowDialogs &dialogs, QWidget &window)
    : QObject(&window), editor_(editor), dialogs_(dialogs), window_(window) {
  setObjectName(QStringLiteral("Exportacao"));
  // The choosers installed here capture this object and may be called only while it lives.
  dialogs_.ChooseInsightMakerFile = [this] {
    QFileDialog dialog(&window_, tr("Exportar para Insight Maker"), QString(),
                       tr("Modelos do Insight Maker (*.InsightMaker)"));
    MakeSaveDialog(dialog, QString::fromLatin1(kInsightMakerSuffix));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };

  dialogs_.ChooseImageFile = [this](int &factor) {
    QStringList filters;
    for (const TImageChoice &choice : kImageChoices)
      filters << tr(choice.filter);
    QFileDialog dialog(&window_, tr("Exportar imagem"), QString(), filters.join(";;"));
    MakeSaveDialog(dialog, QStringLiteral("png"));
    // Holds its own copy of the translated filters, since the connection below keeps a copy of
    // this function. The SVG filter is at index 3 and gives factor 0; an unknown filter gives -1,
    // raised to 0, and so the plain PNG.
    auto factorOf = [filters](const QString &filter) {
      return kImageChoices[std::max<qsizetype>(0, filters.indexOf(filter))].factor;
    };
    // The default suffix is added to a name typed without one. It has to follow the filter, or
    // "modelo" saved with the SVG filter would become "modelo.png" with SVG inside.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, factorOf](const QString &filter) {
              dialog.setDefaultSuffix(factorOf(filter) == 0 ? QStringLiteral("svg")
                                                            : QStringLiteral("png"));
            });
    if (dialog.exec() != QDialog::Accepted)
      return QString();
    // Written only on acceptance; after a cancel the caller's factor is unchanged.
    factor = factorOf(dialog.selectedNameFilter());
    return dialog.selectedFiles().value(0);
  };

  dialogs_.ChooseAnimationFile = [this](long long &ticks, long long &every) {
    TfAnimacao choice(editor_.Run.Interval(), &window_);
    if (choice.exec() != QDialog::Accepted)
      return QString();
    // Set before the file is chosen, so they may have changed even when the second dialog is
    // cancelled: callers go by the empty path, not by these values.
    ticks = choice.Ticks();
    every = choice.Every();
    QFileDialog dialog(&window_, tr("Exportar animação"), QString(), tr("Animação GIF (*.gif)"));
    MakeSaveDialog(dialog, QStringLiteral("gif"));
    if (dialog.exec() != QDialog::Accepted)
      return QString();
    return dialog.selectedFiles().value(0);
  };

  auto item = [this](const char *name, const QString &caption, void (TPictureExports::*command)()) {
    // Owned by this object, whatever menu shows it.
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  ExportarImagem1 =
      item("ExportarImagem1", tr("E&xportar imagem..."), &TPictureExports::ExportarImagem1Click);
  ExportarAnimacao1 = item("ExportarAnimacao1", tr("Exportar ani&mação..."),
                           &TPictureExports::ExportarAnimacao1Click);
  ExportarInsightMaker1 = item("ExportarInsightMaker1", tr("Exportar para Insi&ght Maker..."),
                               &TPictureExports::ExportarInsightMaker1Click);
  CopiarImagem1 = item("CopiarImagem1", tr("C&opiar imagem"), &TPictureExports::CopiarImagem1Click);
  CopiarImagem1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

// Returns true only once the file is written. The path is checked first, so a refused one costs no
// drawing.
bool TPictureExports::ExportModelImage(const QString &path, int factor) {
  const QString heading = tr("Não foi possível gravar a imagem em \"%1\".").arg(path);
  if (!ReportResult(dialogs_.ShowMessage, NotTheOpenModel(path, ModelFile()), heading))
    return false;
  std::string bytes;
  if (factor == 0) {
    if (!editor_.Canvas)
      return false;
    bytes = ModelSvg(editor_, editor_.Canvas->Bounds());
  } else {
    // Asked before drawing, so that an image too large is never made. The message gives the
    // enlarged size: a canvas 3000 pixels wide at factor 4 is told as 12000.
    if (!ModelImageFits(editor_, factor))
      return ReportResult(
          dialogs_.ShowMessage,
          TResult::Failure(TResultKind::FileError,
                           tr("A imagem teria %1 x %2 pixels, mais que os %3 de lado que ela "
                              "pode ter; escolha um tamanho menor.")
                               .arg(editor_.Canvas->Width() * factor)
                               .arg(editor_.Canvas->Height() * factor)
                               .arg(kMaxModelImageSide)
                               .toStdString()),
          heading);
    const TResultOf<QByteArray> png = PngBytes(ModelImage(editor_, factor));
    // The bytes may be read only after the status is known to be good.
    if (!ReportResult(dialogs_.ShowMessage, png.Status(), heading))
      return false;
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string would end.
    bytes.assign(png->constData(), std::size_t(png->size()));
  }
  return ReportResult(dialogs_.ShowMessage, WriteFileAtomically(LocalPath(path), bytes), heading);
}

void TPictureExports::ExportarImagem1Click() {
  int factor = 1;
  const QString path = dialogs_.ChooseImageFile(factor);
  if (!path.isEmpty())
    ExportModelImage(path, factor);
}

bool TPictureExports::ExportInsightMaker(const QString &path) {
  const QString heading = tr("Não foi possível exportar o modelo para \"%1\".").arg(path);
  // The && keeps the order: the model is converted and written only if the path passes, and at
  // most one message is shown.
  return ReportResult(dialogs_.ShowMessage, NotTheOpenModel(path, ModelFile()), heading) &&
         ReportResult(dialogs_.ShowMessage,
                      WriteFileAtomically(LocalPath(path),
                                          InsightMakerModel(editor_, kInsightMakerDefaultTicks)),
                      heading);
}

void TPictureExports::ExportarInsightMaker1Click() {
  const QString path = dialogs_.ChooseInsightMakerFile();
  if (!path.isEmpty())
    ExportInsightMaker(path);
}

void TPictureExports::CopiarImagem1Click() {
  const QImage image = ModelImage(editor_, 1);
  // With no picture the clipboard keeps what it had.
  if (!image.isNull())
    QGuiApplication::clipboard()->setImage(image);
}

void TPictureExports::ExportarAnimacao1Click() {
  long long ticks = 0, every = 1;
  const QString path = dialogs_.ChooseAnimationFile(ticks, every);
  if (!path.isEmpty())
    ExportAnimation(path, ticks, every);
}

bool TPictureExports::ExportAnimation(const QString &path, long long ticks, long long every) {
  if (!editor_.Canvas || !editor_.GraphImage())
    return false;
  TAnimationRecording recording(editor_, ticks, every);
  // Gives back whether the result was a success, so returning report(...) of a failure both tells
  // it and returns false.
  const auto report = [&](const TResult &result) {
    return ReportResult(dialogs_.ShowMessage, result,
                        tr("Não foi possível gravar a animação em \"%1\".").arg(path));
  };
  // The output is opened before the progress dialog exists, so a path that cannot be written is
  // told without the dialog flashing up.
  if (!report(NotTheOpenModel(path, ModelFile())) || !report(recording.Open(LocalPath(path))))
    return false;
  QProgressDialog progress(tr("Gravando a animação..."), tr("Cancelar"), 0, int(recording.Frames()),
                           &window_);
  progress.setObjectName(QStringLiteral("ProgressoAnimacao"));
  progress.setWindowTitle(tr("Exportar animação"));
  // Modality does two things: it keeps the user from editing in the window during the recording,
  // and it makes setValue process events, without which "Cancelar" would not be noticed.
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumWidth(320); // room for the title
  progress.setMinimumDuration(0);
  // Without these two settings the dialog would reset and hide itself on reaching the last frame,
  // before the file is committed.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // With a minimum duration of 0, this first value brings the dialog up before the first frame is
  // made.
  progress.setValue(0);
  while (!recording.Done()) {
    // setValue lets the dialog's events through, "Cancelar" among them.
    if (progress.wasCanceled()) {
      // A cancel is the user's own choice, so it returns false with no message.
      recording.Abort();
      return false;
    }
    if (const TResult written = recording.Next(); !written.Ok()) {
      // Aborted before the report, because the message box waits for the user and the unfinished
      // recording should not wait with it.
      recording.Abort();
      return report(written);
    }
    progress.setValue(int(recording.FramesWritten()));
  }
  // Reached only when the recording is done; the export counts as successful only if this last
  // step is too.
  return report(recording.Commit());
}

} // namespace causim
