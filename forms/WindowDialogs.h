// The questions the main window and its parts ask through standard dialogs. Each defaults to
// the real dialog (the shell and the exports set them); tests put in their own answers.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QPrinter;

namespace causim {

struct TWindowDialogs {
  // A message box with one OK button; `detail` (may be empty) goes under the text.
  std::function<void(QMessageBox::Icon icon, const QString &text, const QString &detail)>
      ShowMessage;
  // A question with the information icon and the buttons Yes and No; true for Yes.
  std::function<bool(const QString &question)> AskYesNo;
  // A question before something is lost, with the buttons Yes and No; No is the default
  // and Escape's answer. True for Yes.
  std::function<bool(const QString &question)> ConfirmLoss;
  // The save-confirmation dialog: a TfConfirma::Answer.
  std::function<int()> ConfirmSave;
  // "Abrir": the chosen file's path, or empty when cancelled.
  std::function<QString()> ChooseFileToOpen;
  // "Gravar", proposing the model's file name: the chosen path, or empty when cancelled.
  std::function<QString(const QString &proposed)> ChooseFileToSave;
  // "Imprimir": the printer-selection dialog on this printer; true when confirmed.
  std::function<bool(QPrinter &printer)> ChoosePrinter;
  // "Exportar imagem...": the chosen path and in `factor` the picture: a PNG at 1, 2 or 4
  // times the size, or 0 for the SVG; empty when cancelled.
  std::function<QString(int &factor)> ChooseImageFile;
  // "Exportar animação...": the ticks to record, a frame every `every` ticks, then the GIF
  // file; empty when cancelled.
  std::function<QString(long long &ticks, long long &every)> ChooseAnimationFile;
  // "Exportar para Insight Maker...": the chosen path, or empty when cancelled.
  std::function<QString()> ChooseInsightMakerFile;
};

} // namespace causim
