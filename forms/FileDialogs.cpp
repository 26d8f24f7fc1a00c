// The message box and the save dialog the windows share.
#include "forms/FileDialogs.h"

#include <QFileDialog>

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

} // namespace causim
