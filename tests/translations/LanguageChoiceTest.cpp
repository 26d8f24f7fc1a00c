// The language chosen from the user's interface languages and from "--lang".
#include "translations/LanguageChoice.h"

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
