// Choosing the interface's language and installing its translation.
#include "translations/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace causim {

namespace {

// Turns a command line or the user's interface languages into one of two languages, then loads the
// matching Qt translation. TakeLanguageOption strips the option from the arguments and records
// either a language or a problem; with no valid option, the choice falls to UserLanguage. The
// result goes to TLanguageTranslator, which keeps its translator only if loading and installing
// both succeed. ErrorText looks its messages up when called, so a translator must be installed
// beforehand for them to appear translated.
constexpr const char *kOption = "--lang";

std::optional<TLanguage> LanguageNamed(const std::string &name) {
  if (name == "pt")
    return TLanguage::Portuguese;
  if (name == "en")
    return TLanguage::English;
  return std::nullopt;
}

} // namespace

TLanguage LanguageOf(const QStringList &uiLanguages) {
  // The list's order decides: for "fr-FR", "en-GB", "pt-BR", French is passed over and English
  // returned before Portuguese is looked at.
  for (const QString &name : uiLanguages) {
    // "C", and names Qt does not know, give QLocale::C.
    switch (QLocale(name).language()) {
    case QLocale::Portuguese:
      return TLanguage::Portuguese;
    case QLocale::English:
      return TLanguage::English;
    default:
      break;
    }
  }
  return TLanguage::Portuguese;
}

TLanguage UserLanguage() {
  return LanguageOf(QLocale::system().uiLanguages());
}

QLocale LocaleSpeaking(TLanguage language, const QLocale &user) {
  const QLocale::Language wanted =
      language == TLanguage::English ? QLocale::English : QLocale::Portuguese;
  if (user.language() == wanted)
    return user;
  return language == TLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                        : QLocale(QLocale::Portuguese, QLocale::Brazil);
}

QString TLanguageOption::ErrorText() const {
  switch (Problem) {
  case TProblem::None:
    break;
  case TProblem::MissingValue:
    return QCoreApplication::translate("LanguageChoice", "--lang pede pt ou en");
  case TProblem::UnknownValue:
    return QCoreApplication::translate("LanguageChoice", "--lang pede pt ou en: %1")
        .arg(QString::fromLocal8Bit(Value.data(), qsizetype(Value.size())));
  case TProblem::Repeated:
    return QCoreApplication::translate("LanguageChoice", "--lang foi dada mais de uma vez");
  }
  return {};
}

TLanguageOption TakeLanguageOption(std::vector<std::string> &args) {
  using TProblem = TLanguageOption::TProblem;
  TLanguageOption option;
  const std::string joined = std::string(kOption) + "=";
  bool seen = false;
  // No increment here: erasing at i slides the next argument into that place, so only the branch
  // that keeps an argument advances i.
  for (std::size_t i = 0; i < args.size();) {
    std::optional<std::string> value;
    std::size_t taken = 1;
    if (args[i] == kOption) {
      if (i + 1 < args.size()) {
        // The next argument is taken as the value whatever it looks like, even if it begins with
        // dashes.
        value = args[i + 1];
        taken = 2;
      }
    } else if (args[i].rfind(joined, 0) == 0) {
      // "--lang=" yields an empty value, which is reported as UnknownValue rather than
      // MissingValue.
      value = args[i].substr(joined.size());
    } else {
      ++i;
      continue;
    }
    args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i + taken));
    // The first problem is the one kept, but later occurrences are still erased above.
    if (option.Problem != TProblem::None)
      continue;
    if (seen) {
      option.Problem = TProblem::Repeated;
      continue;
    }
    seen = true;
    if (!value) {
      option.Problem = TProblem::MissingValue;
      continue;
    }
    option.Language = LanguageNamed(*value);
    if (!option.Language) {
      option.Problem = TProblem::UnknownValue;
      option.Value = *value;
    }
  }
  // "--lang pt --lang en" has already stored Portuguese; clearing it makes Chosen fall back to the
  // user's language.
  if (option.Problem != TProblem::None)
    option.Language.reset();
  return option;
}

TLanguageTranslator::TLanguageTranslator(TLanguage language, const QString &program) {
  auto translator = std::make_unique<QTranslator>();
  const bool loaded = language == TLanguage::English
                          ? translator->load(QStringLiteral(":/i18n/%1_en.qm").arg(program))
                          : translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil),
                                             QStringLiteral("qtbase"), QStringLiteral("_"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // installTranslator does not take ownership, so the member must keep the object alive; on
  // failure the local pointer deletes it.
  if (loaded && QCoreApplication::installTranslator(translator.get()))
    translator_ = std::move(translator);
}

// QTranslator leaves the application itself when it goes, if the application is still there.
TLanguageTranslator::~TLanguageTranslator() = default;

} // namespace causim
