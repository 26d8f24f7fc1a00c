// The windows' translation, installed once per run (and again by tests that change it).
#include "forms/InterfaceLanguage.h"

#include <memory>

namespace causim {

namespace {
TLanguage installedLanguage = TLanguage::Portuguese;
} // namespace

bool InstallInterfaceLanguage(QStringList &arguments) {
  static std::unique_ptr<TLanguageTranslator> installed;
  std::vector<std::string> args;
  for (const QString &argument : arguments)
    args.push_back(argument.toStdString());
  const TLanguageOption option = TakeLanguageOption(args);
  arguments.clear();
  for (const std::string &arg : args)
    arguments << QString::fromStdString(arg);
  installed.reset(); // Qt's Portuguese must not stay under English
  installedLanguage = option.Chosen();
  installed = std::make_unique<TLanguageTranslator>(installedLanguage, QStringLiteral("causim"));
  return installed->Installed();
}

QLocale InterfaceLocale() {
  return LocaleSpeaking(installedLanguage, QLocale::system());
}

} // namespace causim
