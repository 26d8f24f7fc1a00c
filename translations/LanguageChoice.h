// The language a person reads: Portuguese, the language the texts are written in, or
// English. It follows the user's locale unless "--lang pt|en" says otherwise; causim and
// extreg choose it alike. Only what is shown changes: numbers and dates keep the user's
// regional settings, and files are written the same in either language.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTranslator;

namespace causim {

enum class TLanguage { Portuguese, English };

// The first of the user's interface languages, in their order of preference, that is
// Portuguese or English; Portuguese when none is (C and POSIX included). This is the way
// QTranslator picks a translation for a locale.
TLanguage LanguageOf(const QStringList &uiLanguages);

// LanguageOf the system locale's interface languages, which Qt takes from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG.
TLanguage UserLanguage();

// The locale that writes dates inside the texts of `language`: the user's own when it
// speaks that language (its regional format: en_GB stays en_GB), otherwise the language's
// usual one (Brazilian Portuguese, US English), so that no sentence mixes two languages.
QLocale LocaleSpeaking(TLanguage language, const QLocale &user);

// "--lang pt", "--lang en" or "--lang=..." on the command line.
struct TLanguageOption {
  enum class TProblem { None, MissingValue, UnknownValue, Repeated };

  std::optional<TLanguage> Language; // when given, and given right
  TProblem Problem = TProblem::None;
  std::string Value; // an unknown value as written

  // The language asked for, otherwise the user's.
  TLanguage Chosen() const { return Language.value_or(UserLanguage()); }
  // What is wrong with the option, in the language installed; empty when nothing is.
  QString ErrorText() const;
};

// Takes the language option (with its value) out of the arguments, wherever it stands.
TLanguageOption TakeLanguageOption(std::vector<std::string> &args);

// The translation of a language, installed in the running application for as long as this
// object lives: the program's own for English (`program` is "causim" or "extreg"; built into
// the program), and Qt's Brazilian Portuguese for its dialogs and buttons for Portuguese (the
// language of the program's source texts; Qt's own texts are English). Nothing can be
// installed without an application object.
class TLanguageTranslator {
public:
  TLanguageTranslator(TLanguage language, const QString &program);
  ~TLanguageTranslator();
  TLanguageTranslator(const TLanguageTranslator &) = delete;
  TLanguageTranslator &operator=(const TLanguageTranslator &) = delete;

  // False when the translation could not be loaded or installed (Qt's Portuguese comes from
  // Debian's qt6-translations-l10n).
  bool Installed() const { return translator_ != nullptr; }

private:
  std::unique_ptr<QTranslator> translator_;
};

} // namespace causim
