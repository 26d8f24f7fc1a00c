// The arguments split into options and values: both ways of giving a value, what a switch
// and "--" mean, which mistake is told when there are several, and the table of options
// against the short usage.
#include "cli/ArgumentReader.h"
#include "cli/HeadlessRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace causim {
namespace {

TEST(ArgumentReaderTest, ValuesFollowTheOptionOrItsEqualsSign) {
  TGivenOptions given;
  ASSERT_TRUE(ReadArguments({"--csv", "--ticks", "--png=a=b.png", "--save=", "--set", "A.level=1",
                             "--set=B.level=2", "--summary", "--summary"},
                            given)
                  .Ok());
  // The argument after an option that takes a value is its value, dashes and all.
  EXPECT_EQ(given.Values("csv"), std::vector<std::string>{"--ticks"});
  EXPECT_FALSE(given.IsSet("ticks"));
  EXPECT_EQ(given.Value("png"), "a=b.png");
  EXPECT_TRUE(given.IsSet("save"));
  EXPECT_EQ(given.Values("save"), std::vector<std::string>{""});
  EXPECT_EQ(given.Values("set"), (std::vector<std::string>{"A.level=1", "B.level=2"}));
  // A switch given twice is still the switch.
  EXPECT_TRUE(given.IsSet("summary"));
  EXPECT_TRUE(given.Values("summary").empty());
  EXPECT_FALSE(given.IsSet("model-png"));
  EXPECT_EQ(given.Value("model-png"), "");
}

TEST(ArgumentReaderTest, MistakesAreToldInThisOrder) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--ticks"}, "--ticks pede um valor"},
      {{"--ticks", "5", "--csv"}, "--csv pede um valor"},
      {{"--summary=sim"}, "--summary não leva valor"},
      {{"--help=x"}, "--help não leva valor"},
      // The last wrong value, unless an option is unknown: the first unknown one.
      {{"--summary=1", "--version=2"}, "--version não leva valor"},
      {{"--summary=1", "--frob", "--nada", "--csv"}, "opção desconhecida: --frob"},
      {{"--ticks=5", "--frob=3"}, "opção desconhecida: --frob"},
      // One dash: letters, each an option of its own, and none is known.
      {{"-abc"}, "opção desconhecida: -a"},
      {{"-=x"}, "opção desconhecida: -="},
      {{"--x"}, "opção desconhecida: -x"},
      {{"--=v"}, "opção desconhecida: --"},
      {{"--sim", "m.csm"}, "opção desconhecida: --sim"},
      // Arguments that are no options: after "--", a lone "-", any plain word.
      {{"--", "--ticks", "5"}, "argumento inesperado: --ticks"},
      {{"-"}, "argumento inesperado: -"},
      {{"a.csm", "b.csm"}, "argumento inesperado: a.csm"},
      {{""}, "argumento inesperado: "},
      {{"a.csm", "--summary=1"}, "--summary não leva valor"},
      {{"a.csm", "-t"}, "opção desconhecida: -t"},
      {{"--ticks", "1", "--ticks=2"}, "--ticks foi dada mais de uma vez"},
      {{"a.csm", "--csv", "x", "--csv", "y"}, "argumento inesperado: a.csm"},
  };
  for (const auto &[args, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    TGivenOptions given;
    const TResult read = ReadArguments(args, given);
    EXPECT_EQ(read.Kind, TResultKind::BadUsage);
    EXPECT_EQ(read.Reason, message);
  }
}

TEST(ArgumentReaderTest, MissingAndUnexpectedValuesInEnglish) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--lang", "en", "--simulate"}, "causim: --simulate needs a value\nusage: causim "},
      {{"--lang=en", "--simulate", "m.csm", "--summary=yes"},
       "causim: --summary takes no value\nusage: causim "},
  };
  for (const auto &[args, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(args, out, err), 2);
    EXPECT_EQ(err.str().rfind(message, 0), 0u) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

TEST(ArgumentReaderTest, TheShortUsageNamesEveryOptionButTheLanguageAndTheVersion) {
  const std::string usage = kHeadlessUsage;
  for (const TOptionSpec &option : OptionTable()) {
    const std::string name = option.Name;
    if (name == "lang" || name == "version")
      continue;
    EXPECT_NE(usage.find(option.Dashed() + (option.TakesValue() ? " " : "")), std::string::npos)
        << name;
  }
}

TEST(ArgumentReaderTest, EachOutputHasAPathOfItsOwn) {
  const auto outputs = OutputOptions();
  ASSERT_EQ(outputs.size(), 10u);
  THeadlessOptions o;
  for (size_t i = 0; i < outputs.size(); ++i) {
    SCOPED_TRACE(outputs[i]->Name);
    EXPECT_FALSE(o.*outputs[i]->Output);
    o.*outputs[i]->Output = outputs[i]->Name;
    // No other output's path moved.
    for (size_t j = 0; j < outputs.size(); ++j)
      EXPECT_EQ((o.*outputs[j]->Output).has_value(), j <= i) << outputs[j]->Name;
  }
}

} // namespace
} // namespace causim
