// The windows' language: "--lang pt|en" among the program's arguments, otherwise the user's
// locale. Qt's own texts (message-box buttons, file and printer dialogs) follow it, so that
// no window mixes two languages; numbers and dates keep following the user's regional
// settings (QLocale::system()).
#pragma once

#include "translations/LanguageChoice.h"

#include <QStringList>

namespace causim {

// Takes the language option out of `arguments` (the program's, without its name) and
// installs the chosen language's translation for the rest of the run, in place of one a
// previous call installed. A wrong option leaves the user's language (the program tells of
// it before any window opens). False when the translation could not be installed.
bool InstallInterfaceLanguage(QStringList &arguments);

// The locale for dates inside the windows' sentences: LocaleSpeaking the language installed
// (Portuguese before any is).
QLocale InterfaceLocale();

} // namespace causim
