// Qt's translations are picked by the language asked for: asking with the user's locale
// finds nothing under C or English (there is no qtbase_C or qtbase_en), and the dialogs
// would speak English inside Portuguese windows.
#include "forms/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace causim {

bool InstallQtTranslations(QCoreApplication &application) {
  auto *texts = new QTranslator(&application);
  if (!texts->load(kInterfaceLanguage, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete texts;
    return false;
  }
  return QCoreApplication::installTranslator(texts);
}

} // namespace causim
