// The language of Qt's own texts (message-box buttons, file and printer dialogs): the
// interface's, Brazilian Portuguese, whatever the user's locale. Numbers and dates keep
// following the user's regional settings (QLocale::system()).
#pragma once

#include <QLocale>

class QCoreApplication;

namespace causim {

inline const QLocale kInterfaceLanguage(QLocale::Portuguese, QLocale::Brazil);

// Loads Qt's translations for the interface language into the application (the translator
// lives as long as it). False when Qt's translation files are not installed
// (qt6-translations-l10n).
bool InstallQtTranslations(QCoreApplication &application);

} // namespace causim
