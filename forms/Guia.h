// TfGuia: the short guide of "Ajuda > Guia" (F1): the tools, how to build and animate a
// model, and the keys. A window of its own beside the main one, so that a person reads it
// while trying what it says.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace causim {

class TfGuia : public QDialog {
  Q_OBJECT
public:
  explicit TfGuia(QWidget *parent = nullptr);

  // The guide's text, in the interface's language.
  static QString Text();

  QTextBrowser *Texto;
};

} // namespace causim
