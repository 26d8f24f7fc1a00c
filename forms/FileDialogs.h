// What the windows share around files: the message box that reports and Qt's own save
// dialog. Failures become boxes in ResultMessage.h.
#pragma once

#include <QMessageBox>

class QFileDialog;

namespace causim {

// A box titled "Causim" with one OK button; `detail` (may be empty) goes under the text.
void ShowMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                    const QString &detail);

// A save dialog of Qt's own (it matches the filters in any letter case) that adds `suffix`
// to a name without one.
void MakeSaveDialog(QFileDialog &dialog, const QString &suffix);

} // namespace causim
