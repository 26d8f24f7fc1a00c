// The main window's "Exportar animação...": the choice of ticks and file, and the recording
// under a progress dialog. The recording runs on a copy of the model (image/
// AnimationRecording.h): nothing of the window's model changes, so there is nothing to undo.
#include "forms/Ieditor.h"

#include "editor/ModelFileIO.h"
#include "forms/Fanimacao.h"
#include "forms/FileDialogs.h"
#include "forms/ResultMessage.h"
#include "image/AnimationRecording.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QProgressDialog>

namespace causim {

void TfEditor::AddAnimationItem(QMenu *arquivo) {
  ExportarAnimacao1 = arquivo->addAction(tr("Exportar ani&mação..."));
  ExportarAnimacao1->setObjectName(QStringLiteral("ExportarAnimacao1"));
  connect(ExportarAnimacao1, &QAction::triggered, this, &TfEditor::ExportarAnimacao1Click);

  Dialogs.ChooseAnimationFile = [this](long long &ticks, long long &every) {
    TfAnimacao choice(Editor.Run.Interval(), this);
    if (choice.exec() != QDialog::Accepted)
      return QString();
    ticks = choice.Ticks();
    every = choice.Every();
    QFileDialog dialog(this, tr("Exportar animação"), QString(), tr("Animação GIF (*.gif)"));
    MakeSaveDialog(dialog, QStringLiteral("gif"));
    if (dialog.exec() != QDialog::Accepted)
      return QString();
    return dialog.selectedFiles().value(0);
  };
}

void TfEditor::ExportarAnimacao1Click() {
  long long ticks = 0, every = 1;
  const QString path = Dialogs.ChooseAnimationFile(ticks, every);
  if (!path.isEmpty())
    ExportAnimation(path, ticks, every);
}

bool TfEditor::ExportAnimation(const QString &path, long long ticks, long long every) {
  if (!Editor.Canvas || !Editor.GraphImage)
    return false;
  TAnimationRecording recording(Editor, ticks, every);
  const auto report = [&](const TResult &result) {
    return ReportResult(Dialogs.ShowMessage, result,
                        tr("Não foi possível gravar a animação em \"%1\".").arg(path));
  };
  if (!report(recording.Open(LocalPath(path))))
    return false;
  QProgressDialog progress(tr("Gravando a animação..."), tr("Cancelar"), 0, int(recording.Frames()),
                           this);
  progress.setObjectName(QStringLiteral("ProgressoAnimacao"));
  progress.setWindowTitle(tr("Exportar animação"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumWidth(320); // room for the title
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setValue(0);
  while (!recording.Done()) {
    // setValue lets the dialog's events through, "Cancelar" among them.
    if (progress.wasCanceled()) {
      recording.Abort();
      return false;
    }
    if (const TResult written = recording.Next(); !written.Ok()) {
      recording.Abort();
      return report(written);
    }
    progress.setValue(int(recording.FramesWritten()));
  }
  return report(recording.Commit());
}

} // namespace causim
