// The message box, the save dialog and the reported file writes the windows share.
#include "forms/FileDialogs.h"

#include "editor/ModelFileIO.h"
#include "platform/OutputFile.h"

#include <QFileDialog>

#include <string>

namespace causim {

void ShowMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                    const QString &detail) {
  QMessageBox box(icon, QStringLiteral("Causim"), text, QMessageBox::Ok, parent);
  if (!detail.isEmpty())
    box.setInformativeText(detail);
  box.exec();
}

void MakeSaveDialog(QFileDialog &dialog, const QString &suffix) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
}

bool WriteFileOrTell(const QString &path, std::string_view bytes,
                     const std::function<void(const QString &reason)> &tell) {
  const TResult written = WriteFileAtomically(LocalPath(path), bytes);
  if (written.Ok())
    return true;
  tell(QString::fromStdString(written.Message()));
  return false;
}

} // namespace causim
