// The language chosen from the user's interface languages and from "--lang".
#include "translations/LanguageChoice.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace causim {
namespace {

TEST(LanguageChoiceTest, TheFirstLanguageThatIsPortugueseOrEnglishDecides) {
  const std::vector<std::pair<QStringList, TLanguage>> cases = {
      {{}, TLanguage::Portuguese},
      {{"C"}, TLanguage::Portuguese},
      {{"pt-BR", "pt-Latn-BR", "pt"}, TLanguage::Portuguese},
      {{"pt-PT"}, TLanguage::Portuguese},
      {{"en-US", "en-Latn-US", "en"}, TLanguage::English},
      {{"en-GB"}, TLanguage::English},
      {{"fr-FR", "fr"}, TLanguage::Portuguese},
      // LANGUAGE=de:en: German first, which causim does not speak, then English.
      {{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US"}, TLanguage::English},
      {{"es", "pt", "en"}, TLanguage::Portuguese},
      {{"en", "pt"}, TLanguage::English},
  };
  for (const auto &[languages, expected] : cases)
    EXPECT_EQ(LanguageOf(languages), expected) << languages.join(u',').toStdString();
}

// Dates inside a sentence are written in the sentence's language: the user's regional
// format when it is that language's, the language's usual one otherwise. The C locale's
// dates carry English month names ("15 Dec 2026"), which a Portuguese sentence must not.
TEST(LanguageChoiceTest, DatesAreWrittenInTheInterfacesLanguage) {
  const QDateTime when(QDate(2026, 12, 15), QTime(20, 55));
  const struct {
    TLanguage language;
    const char *user;
    const char *expected; // the locale whose short format is used
  } cases[] = {
      {TLanguage::Portuguese, "C", "pt_BR"},     {TLanguage::Portuguese, "en_US", "pt_BR"},
      {TLanguage::Portuguese, "de_DE", "pt_BR"}, {TLanguage::Portuguese, "pt_PT", "pt_PT"},
      {TLanguage::Portuguese, "pt_BR", "pt_BR"}, {TLanguage::English, "C", "en_US"},
      {TLanguage::English, "de_DE", "en_US"},    {TLanguage::English, "pt_BR", "en_US"},
      {TLanguage::English, "en_GB", "en_GB"},    {TLanguage::English, "en_US", "en_US"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.user) + " -> " + c.expected);
    const QLocale chosen = LocaleSpeaking(c.language, QLocale(QLatin1String(c.user)));
    EXPECT_EQ(chosen.name().toStdString(), c.expected);
  }
  // What a person reads: "15/12/2026 20:55" and "12/15/26 8:55 PM", not "15 Dec 2026".
  EXPECT_EQ(LocaleSpeaking(TLanguage::Portuguese, QLocale::c())
                .toString(when, QLocale::ShortFormat)
                .toStdString(),
            "15/12/2026 20:55");
  EXPECT_EQ(LocaleSpeaking(TLanguage::English, QLocale::c())
                .toString(when, QLocale::ShortFormat)
                .toStdString()
                .substr(0, 8),
            "12/15/26");
}

TEST(LanguageChoiceTest, TheOptionIsTakenOutOfTheArgumentsWhereverItStands) {
  using P = TLanguageOption::TProblem;
  struct TCase {
    std::vector<std::string> Args, Rest;
    std::optional<TLanguage> Language;
    P Problem;
  };
  const std::vector<TCase> cases = {
      {{}, {}, std::nullopt, P::None},
      {{"modelo.csm"}, {"modelo.csm"}, std::nullopt, P::None},
      {{"--lang", "en"}, {}, TLanguage::English, P::None},
      {{"--lang=pt", "modelo.csm"}, {"modelo.csm"}, TLanguage::Portuguese, P::None},
      {{"--simulate", "m.csm", "--lang", "en", "--csv", "-"},
       {"--simulate", "m.csm", "--csv", "-"},
       TLanguage::English,
       P::None},
      {{"--lang", "de"}, {}, std::nullopt, P::UnknownValue},
      {{"--lang=EN"}, {}, std::nullopt, P::UnknownValue},
      {{"--lang="}, {}, std::nullopt, P::UnknownValue},
      {{"m.csm", "--lang"}, {"m.csm"}, std::nullopt, P::MissingValue},
      {{"--lang", "en", "--lang", "pt"}, {}, std::nullopt, P::Repeated},
      // Only the option itself: a longer name is another option.
      {{"--language", "en"}, {"--language", "en"}, std::nullopt, P::None},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Args));
    std::vector<std::string> args = c.Args;
    const TLanguageOption option = TakeLanguageOption(args);
    EXPECT_EQ(args, c.Rest);
    EXPECT_EQ(option.Language, c.Language);
    EXPECT_EQ(option.Problem, c.Problem);
    EXPECT_EQ(option.ErrorText().isEmpty(), c.Problem == P::None);
  }
  std::vector<std::string> args{"--lang", "klingon"};
  EXPECT_EQ(TakeLanguageOption(args).ErrorText(), QStringLiteral("--lang pede pt ou en: klingon"));
}

} // namespace
} // namespace causim
