// The main window's caption, "Causim - " and the model's file name, with Qt's place for the
// mark of unsaved changes ("[*]", an asterisk while the window is modified); and the same
// caption without the mark, as the printout's title line shows it.
#pragma once

#include <QString>

namespace causim {

inline const QString kCaptionMark = QStringLiteral("[*]");

// A "[*]" of the file name's own is written twice, which Qt shows once.
inline QString WindowCaption(const QString &fileName) {
  QString name = fileName;
  name.replace(kCaptionMark, kCaptionMark + kCaptionMark);
  return QStringLiteral("Causim - ") + name + kCaptionMark;
}

inline QString UnmarkedCaption(const QString &caption) {
  QString shown = caption.endsWith(kCaptionMark) ? caption.chopped(kCaptionMark.size()) : caption;
  return shown.replace(kCaptionMark + kCaptionMark, kCaptionMark);
}

} // namespace causim
