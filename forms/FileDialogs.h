// What the windows share around files: the message box that reports, Qt's own save dialog,
// and writing a file whose failure the user is told.
#pragma once

#include <QMessageBox>

#include <functional>
#include <string_view>

class QFileDialog;

namespace causim {

// A box titled "Causim" with one OK button; `detail` (may be empty) goes under the text.
void ShowMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                    const QString &detail);

// A save dialog of Qt's own (it matches the filters in any letter case) that adds `suffix`
// to a name without one.
void MakeSaveDialog(QFileDialog &dialog, const QString &suffix);

// Writes the bytes atomically (a failure leaves the file as it was); on failure hands the
// reason to `tell` and returns false.
bool WriteFileOrTell(const QString &path, std::string_view bytes,
                     const std::function<void(const QString &reason)> &tell);

} // namespace causim
