// The command line outside the window: help and version, option errors, --set on every
// field, sweeps against runs made one by one, and the summary.
#include "cli/HeadlessOptions.h"
#include "cli/HeadlessRun.h"

#include "editor/ModelFileIO.h"
#include "platform/NumberFormat.h"
#include "tests/ResultAssert.h"
#include "tests/TestFolder.h"
#include "tests/cli/RateModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace causim {
namespace {

// Runs the command line inside the test process through RunHeadless and judges it by exit status,
// standard output, standard error and the files it leaves. The fixture's Run empties both streams
// before it starts, so what a test reads belongs to the latest run and must be copied out if a
// later one follows. Most expectations about numbers come from simpler runs: a model saved before
// --set, single runs for a sweep, a whole sweep for its shards, a full CSV for a summary. The
// deciding of window or headless mode is checked apart, through IsHeadlessRun, without running
// anything.
const std::string kExamples = CAUSIM_EXAMPLES_DIR;
const std::string kThermostat = kExamples + "/termostato.csm";
const std::string kRain = kExamples + "/chuva-represa-rio.csm";
const std::string kPrice = kExamples + "/preco-e-procura.csm";

// GoogleTest builds a new fixture object for each test, so neither the streams nor the folder
// member carry over from one test to the next.
class CommandLineTest : public ::testing::Test {
protected:
  // Returns the exit status and leaves the texts in out and err. Progress is off unless asked for,
  // which lets tests demand an empty err after a successful run.
  int Run(std::vector<std::string> args, bool progress = false) {
    out.str("");
    err.str("");
    return RunHeadless(args, out, err, progress);
  }
  // The CSV of one run, or the test fails.
  std::string Csv(std::vector<std::string> args) {
    // The arguments are this method's own copy, so the caller's list does not gain --csv and can
    // be reused with another destination.
    args.insert(args.end(), {"--csv", "-"});
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a method
    // that returns one. After a failed run the caller goes on with whatever text was written.
    EXPECT_EQ(Run(args), 0) << err.str();
    return out.str();
  }
  std::vector<std::string> SavedLines(const std::string &path) {
    // A file that cannot be loaded marks the test as failed and comes back as no lines at all, so
    // callers that compare line counts stop there.
    auto lines = LoadModelLines(path);
    EXPECT_TRUE(Succeeded(lines));
    return lines.Ok() ? std::move(lines).Value() : std::vector<std::string>{};
  }
  // Splits text in which each line ends with CRLF, the last one too. The ending closes a line and
  // does not open a new one: "a\r\nb\r\n" moves at from 0 to 3 to 6, the size, and gives two
  // lines.
  static std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // A plain cut at commas with no regard for quotes, so it suits models whose variable names hold
  // neither. An empty field between two commas is kept, but one after a final comma is dropped, as
  // getline finds nothing left to read.
  static std::vector<std::string> Fields(const std::string &row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string f; std::getline(in, f, ',');)
      fields.push_back(f);
    return fields;
  }

  testing::TTestFolder folder{"linha"};
  std::ostringstream out, err;
};

TEST_F(CommandLineTest, HelpListsEveryOptionAndVersionNamesTheProgram) {
  for (const char *help : {"--help", "-h"}) {
    ASSERT_EQ(Run({help}), 0);
    EXPECT_TRUE(err.str().empty());
    for (const char *option :
         {"--simulate", "--ticks", "--method",    "--csv",        "--png",       "--model-png",
          "--save",     "--gif",   "--gif-every", "--graph-size", "--area-size", "--set",
          "--sweep",    "--jobs",  "--summary",   "--shard",      "--loops",     "--loop-scores",
          "--lang",     "--help",  "--version"}) {
      // Each option opens its own line, and a description follows within its entry.
      const std::string &help = out.str();
      // The space after the name keeps a short option from matching a longer one: "--gif " is not
      // found in "--gif-every". The newline and two spaces keep out mentions of the option inside
      // another entry's description.
      const size_t at = help.find(std::string("\n  ") + option + " ");
      ASSERT_NE(at, std::string::npos) << option;
      // The entry ends where the next option line starts. For the last option the search gives
      // npos, and the length computed from it is still large enough that substr takes the rest of
      // the text.
      const std::string entry = help.substr(at + 1, help.find("\n  -", at + 1) - at - 1);
      // An entry starts with two spaces, so the first space from index 2 is the end of the
      // option's name. For "  --ticks" that is index 9, and the last visible character must then
      // lie past index 25, which a bare name or a short value placeholder does not reach.
      EXPECT_GT(entry.find_last_not_of(" \n"), entry.find_first_of(" ", 2) + 16) << option;
    }
    EXPECT_NE(out.str().find("1 outra falha"), std::string::npos);
  }
  // Help wins over any other option, even one that is wrong.
  EXPECT_EQ(Run({"--simulate", kThermostat, "--frobnicate", "--help"}), 0);
  // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
  // same form is used for messages further down.
  EXPECT_EQ(out.str().rfind("uso: causim", 0), 0u);

  ASSERT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out.str(), "causim 1.0\n");
  EXPECT_TRUE(err.str().empty());

  // Standard output that cannot be written is no usage error: status 1.
  std::ostringstream closed, errors;
  // With badbit set, insertions into the stream fail. RunHeadless is called directly here because
  // Run would hand it the fixture's working streams.
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(RunHeadless({"--version"}, closed, errors), 1);
}

TEST_F(CommandLineTest, OptionErrorsExitTwoNamingTheOptionAndWriteNothingToStandardOutput) {
  const std::string csv = folder.Path("saida.csv");
  const std::string gif = folder.Path("saida.gif");
  // Pairs of arguments and a piece of the message they must bring. Two limits show only when
  // values are combined. Sweeps of 1000 and 1001 values are each under the limit but make
  // 1,001,000 variants. A GIF frame is as wide as the wider picture and as high as both plus 4:
  // 8192 + 8192 + 4 = 16388, and 16384 + 1 + 4 = 16389.
  std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--frobnicate"}, "opção desconhecida: --frobnicate"},
      {{"--simulate", kThermostat, "-x"}, "opção desconhecida: -x"},
      {{"--simulate"}, "--simulate pede um valor"},
      {{"--simulate", kThermostat, "--ticks"}, "--ticks pede um valor"},
      {{"--simulate", kThermostat, "--summary=sim"}, "--summary não leva valor"},
      {{"--ticks", "5"}, "falta --simulate"},
      {{"--simulate", kThermostat, "a-mais.csm"}, "argumento inesperado: a-mais.csm"},
      {{"--simulate", kThermostat, "--ticks", "5", "--ticks", "6"}, "--ticks foi dada mais"},
      {{"--simulate", kThermostat, "--ticks", "-1"}, "--ticks pede um inteiro"},
      {{"--simulate", kThermostat, "--ticks=dez"}, "--ticks pede um inteiro"},
      {{"--simulate", kThermostat, "--method", "rk2"}, "--method pede euler ou rk4"},
      {{"--simulate", kThermostat, "--graph-size", "800"}, "--graph-size pede"},
      {{"--simulate", kThermostat, "--area-size", "0x10"}, "--area-size pede"},
      {{"--simulate", kThermostat, "--set", "Temperatura=1"}, "--set pede NOME.CAMPO=VALOR"},
      {{"--simulate", kThermostat, "--set", "Temperatura.cor=1"}, "campo desconhecido \"cor\""},
      {{"--simulate", kThermostat, "--set", "Temperatura.level=0,5"}, "ponto decimal: 0,5"},
      {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1", "--csv", csv},
       "--sweep Temperatura.level pede DE:ATE:N"},
      {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1:0", "--csv", csv},
       "--sweep Temperatura.level pede DE:ATE:N"},
      {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1:3"}, "--sweep pede --csv"},
      {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1:3", "--csv", csv, "--png",
        folder.Path("g.png")},
       "--png não combina com --sweep"},
      {{"--simulate", kThermostat, "--set", "Temperatura.level=0.5", "--sweep",
        "Temperatura.level=0:1:3", "--csv", csv},
       "Temperatura.level está em --set e em --sweep"},
      {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1:1000", "--sweep",
        "Aquecedor.level=0:1:1001", "--csv", csv},
       "mais de 1000000 variantes"},
      {{"--simulate", kThermostat, "--jobs", "0"}, "--jobs pede um inteiro de 1 a 1024: 0"},
      {{"--simulate", kThermostat, "--shard", "1/2", "--csv", csv}, "--shard pede --sweep"},
      {{"--simulate", kThermostat, "--gif"}, "--gif pede um valor"},
      {{"--simulate", kThermostat, "--gif-every", "2"}, "--gif-every pede --gif"},
      {{"--simulate", kThermostat, "--gif", gif, "--gif-every", "0"},
       "--gif-every pede um inteiro positivo: 0"},
      {{"--simulate", kThermostat, "--gif", gif, "--gif-every=dois"},
       "--gif-every pede um inteiro positivo: dois"},
      {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1:3", "--csv", csv, "--gif",
        gif},
       "--gif não combina com --sweep"},
      // A frame past 8192 x 16384 pixels is refused before any picture is made.
      {{"--simulate", kThermostat, "--gif", gif, "--area-size", "8192x8192", "--graph-size",
        "8192x8192"},
       "--gif: um quadro de 8192 x 16388 pixels"},
      {{"--simulate", kThermostat, "--gif", gif, "--area-size", "16384x16384", "--graph-size",
        "100x1"},
       "--gif: um quadro de 16384 x 16389 pixels"},
  };
  // Shard texts that break the form or the range: K of zero, K above N, no slash, a sign, N of
  // zero, letters, a leading space, a third part, and N one past the limit. The message quotes the
  // text as given, so the expected string is built along with the case.
  for (const char *shard : {"0/3", "4/3", "3", "-1/3", "1/0", "a/b", " 1/2", "1/2/3", "1/1000001"})
    cases.push_back(
        {{"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1:3", "--csv", csv, "--shard",
          shard},
         std::string("--shard pede K/N, inteiros com 1 <= K <= N <= 1000000: ") + shard});
  for (const auto &[args, message] : cases) {
    // Prints the arguments with any failure, since the cases share the same assertions and could
    // not be told apart otherwise.
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(Run(args), 2);
    EXPECT_EQ(err.str().rfind("causim: ", 0), 0u);
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("uso: causim --simulate"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
  }
  // Checked once after the loop: many of the cases name these two paths, so a single refused run
  // that still created its output would show here.
  EXPECT_FALSE(std::filesystem::exists(csv));
  EXPECT_FALSE(std::filesystem::exists(gif));
}

TEST_F(CommandLineTest, ArgumentsForTheWindowAreTheModelPathAndQtsOwnOptions) {
  // A single dash alone does not make a run headless, as such options belong to Qt; -h is the
  // exception below. A model path does not decide it either: the same path opens the window alone
  // and runs headless beside --ticks.
  EXPECT_FALSE(IsHeadlessRun({}));
  EXPECT_FALSE(IsHeadlessRun({"modelo.csm"}));
  EXPECT_FALSE(IsHeadlessRun({"-platform", "offscreen", "modelo.csm"}));
  EXPECT_TRUE(IsHeadlessRun({"--help"}));
  EXPECT_TRUE(IsHeadlessRun({"-h"}));
  EXPECT_TRUE(IsHeadlessRun({"modelo.csm", "--ticks", "3"}));
  // The language is the window's option too; a wrong one is told as any wrong option.
  EXPECT_FALSE(IsHeadlessRun({"--lang", "en"}));
  EXPECT_FALSE(IsHeadlessRun({"--lang=pt", "modelo.csm"}));
  EXPECT_FALSE(IsHeadlessRun({"modelo.csm", "--lang", "en", "-platform", "offscreen"}));
  EXPECT_TRUE(IsHeadlessRun({"--lang", "en", "--help"}));
  EXPECT_TRUE(IsHeadlessRun({"--lang", "xx", "modelo.csm"}));
  EXPECT_TRUE(IsHeadlessRun({"modelo.csm", "--lang"}));
}

// These tests run under LANGUAGE=pt: without --lang, messages are Portuguese.
TEST_F(CommandLineTest, LanguageOptionChoosesTheLanguageOfHelpAndMessages) {
  ASSERT_EQ(Run({"--lang", "en", "--help"}), 0);
  EXPECT_EQ(out.str().rfind("usage: causim [MODEL.csm]", 0), 0u) << out.str();
  EXPECT_NE(out.str().find("\n  --lang pt|en              language of the windows"),
            std::string::npos);
  EXPECT_NE(out.str().find("1 any other failure\n"), std::string::npos);
  EXPECT_TRUE(err.str().empty());

  // Here --lang comes after --help and still sets the language, so the help text cannot be printed
  // while the arguments are still being read.
  ASSERT_EQ(Run({"--help", "--lang=pt"}), 0);
  EXPECT_EQ(out.str().rfind("uso: causim [MODELO.csm]", 0), 0u);
  EXPECT_NE(out.str().find("\n  --lang pt|en              idioma das janelas"), std::string::npos);

  // Each message must open the error text, not just occur in it. In the second case --lang stands
  // after the option that is in error, and the message is English all the same.
  const std::vector<std::pair<std::vector<std::string>, std::string>> english = {
      {{"--lang", "en", "--frobnicate"}, "causim: unknown option: --frobnicate\nusage: causim "},
      {{"--ticks", "5", "--lang", "en"}, "causim: --simulate MODEL.csm is missing\n"},
      {{"--lang", "en", "--simulate", kThermostat, "--set", "Temperatura.level=2"},
       "causim: Temperatura.level = 2 is outside the range 0 to 1\n"},
      {{"--lang", "en", "--simulate", folder.Path("nada.csm")},
       "causim: Could not open \"" + folder.Path("nada.csm") + "\": "},
  };
  for (const auto &[args, message] : english) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(Run(args), 2);
    EXPECT_EQ(err.str().rfind(message, 0), 0u) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
  // The next run without the option is Portuguese again.
  EXPECT_EQ(Run({"--frobnicate"}), 2);
  EXPECT_EQ(err.str().rfind("causim: opção desconhecida: --frobnicate\nuso: causim ", 0), 0u);

  // A wrong --lang is the exception to help winning over other errors: these cases exit 2 although
  // --help is there. Giving it twice is refused even when both values agree, and the message then
  // falls back to Portuguese.
  const std::vector<std::pair<std::vector<std::string>, std::string>> wrong = {
      {{"--lang", "de", "--help"}, "causim: --lang pede pt ou en: de\nuso: causim --simulate"},
      {{"--help", "--lang"}, "causim: --lang pede pt ou en\n"},
      {{"--lang", "en", "--lang=en", "--help"}, "causim: --lang foi dada mais de uma vez\n"},
  };
  for (const auto &[args, message] : wrong) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(Run(args), 2);
    EXPECT_EQ(err.str().rfind(message, 0), 0u) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
}

// The saved model shows every field --set changes: exactly that line differs.
TEST_F(CommandLineTest, SetChangesEachFieldAndNothingElse) {
  const char sep = SystemDecimalSeparator();
  const std::string plain = folder.Path("antes.csm");
  // The reference is itself a saved file and not the example on disk, so differences that come
  // from loading and saving alone cannot be mistaken for an effect of --set. Zero ticks keep the
  // simulation from changing any level.
  ASSERT_EQ(Run({"--simulate", kThermostat, "--ticks", "0", "--save", plain}), 0) << err.str();
  const auto before = SavedLines(plain);
  // The line numbers fit the thermostat example as it is saved; adding a variable or a line to
  // that model moves them.
  const struct {
    const char *set;
    size_t line; // 0-based line of the field in the saved file
    double value;
  } cases[] = {
      {"Temperatura.level=0.25", 7, 0.25}, {"Temperatura.selfchange=0.125", 13, 0.125},
      {"Aquecedor.level=1", 21, 1},        {"Aquecedor.threshold=0.3", 29, 0.3},
      {"Aquecedor.selfchange=0", 27, 0},   {"Aquecedor>Temperatura.strength=0.75", 51, 0.75},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.set);
    const std::string saved = folder.Path("depois.csm");
    ASSERT_EQ(Run({"--simulate", kThermostat, "--ticks", "0", "--set", c.set, "--save", saved}), 0)
        << err.str();
    auto after = SavedLines(saved);
    ASSERT_EQ(after.size(), before.size());
    // Saved numbers use the system's decimal separator, while --set takes a point whatever the
    // system uses.
    EXPECT_EQ(after[c.line], FormatReal(c.value, sep));
    // Putting the old line back lets one comparison of the whole file prove that no other line
    // changed.
    after[c.line] = before[c.line];
    EXPECT_EQ(after, before);
  }
}

// Fonte at level 0.5 (value ln 3) feeds Alvo by a rate relationship, so Alvo's value after
// ten ticks (one time unit) is Fonte's value times the strength.
TEST_F(CommandLineTest, SetValuesDriveTheAnimation) {
  const std::string model = folder.Path("taxa.csm");
  ASSERT_TRUE(Succeeded(SaveModelLines(model, RateModel("1"))));
  // Row 0 is the header and row 1 is tick 0, so tick 10 is row 11. The columns are the tick, then
  // value and level of Fonte, then those of Alvo, which puts Alvo's value at index 3. A missing
  // row or column makes at() throw, which fails the test.
  auto alvoAfterTen = [&](std::vector<std::string> sets) {
    std::vector<std::string> args = {"--simulate", model, "--ticks", "10"};
    for (const std::string &s : sets)
      args.insert(args.end(), {"--set", s});
    const auto rows = Lines(Csv(args));
    return std::stold(Fields(rows.at(11)).at(3));
  };
  // A level L stands for the value ln((1 + L) / (1 - L)): 0.5 gives ln(1.5 / 0.5) = ln 3, and 0.8
  // gives ln(1.8 / 0.2) = ln 9.
  const long double ln3 = std::log(3.0L), ln9 = std::log(9.0L);
  EXPECT_NEAR(alvoAfterTen({}), ln3, 1e-14);
  EXPECT_NEAR(alvoAfterTen({"Fonte>Alvo.strength=2"}), 2 * ln3, 1e-14);
  EXPECT_NEAR(alvoAfterTen({"Fonte.level=0.8"}), ln9, 1e-14);
  EXPECT_NEAR(alvoAfterTen({"Fonte.level=0.8", "Fonte>Alvo.strength=0.5"}), ln9 / 2, 1e-14);
  // Self-change takes the rate of the value every substep: 100 per tick.
  const auto rows =
      Lines(Csv({"--simulate", model, "--ticks", "1", "--set", "Fonte.selfchange=0.01"}));
  // Row 2 is tick 1 and column 1 is Fonte's value. A rate of 0.01 leaves 0.99 of the value after
  // each substep, so 100 of them leave 0.99^100, about 0.366, of ln 3.
  EXPECT_NEAR(std::stold(Fields(rows.at(2)).at(1)), ln3 * std::pow(0.99L, 100), 1e-14);
}

TEST_F(CommandLineTest, SetErrorsNameTheParameterAndExitTwo) {
  const std::string twins = folder.Path("gemeas.csm");
  {
    auto lines = LoadModelLines(kRain);
    ASSERT_TRUE(Succeeded(lines));
    // Renaming Represa to Rio leaves the model with two variables of one name, so Rio.level no
    // longer points at a single field.
    for (std::string &line : *lines)
      if (line == "Represa")
        line = "Rio";
    ASSERT_TRUE(Succeeded(SaveModelLines(twins, *lines)));
  }
  // The range depends on the field and on the variable's scale: -0.25 is refused as a level of
  // Temperatura, while Preço takes levels down to -1. Limits are printed with 17 significant
  // digits, which is why 0.2 reads 0.20000000000000001.
  const struct {
    std::string model, set, message;
  } cases[] = {
      {kThermostat, "Chuva.level=0.5", "não há variável nem relacionamento"},
      {kThermostat, "Temperatura>Chuva.strength=1", "chamado \"Temperatura>Chuva\""},
      {twins, "Rio.level=0.5", "há mais de um objeto chamado \"Rio\""},
      {kThermostat, "Temperatura.threshold=0.5", "só as variáveis liga-desliga têm limiar"},
      {kThermostat, "Temperatura.strength=1", "não strength"},
      {kThermostat, "Aquecedor>Temperatura.level=0.5", "só tem o campo strength"},
      {kThermostat, "Temperatura.level=1.5", "Temperatura.level = 1.5 está fora da faixa de 0 a 1"},
      {kThermostat, "Temperatura.level=-0.25", "fora da faixa de 0 a 1"},
      {kPrice, "Preço.level=-1.25", "Preço.level = -1.25 está fora da faixa de -1 a 1"},
      {kThermostat, "Aquecedor.threshold=-0.5", "fora da faixa de 0 a 1"},
      {kThermostat, "Temperatura.selfchange=0.3", "fora da faixa de 0 a 0.20000000000000001"},
      {kThermostat, "Aquecedor>Temperatura.strength=0.25", "fora da faixa de 0.5 a 2"},
      {kThermostat, "Aquecedor>Temperatura.strength=2.5", "fora da faixa de 0.5 a 2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.set);
    // The CSV is sent to standard output so that the empty out below proves the value was refused
    // before even the header was written.
    EXPECT_EQ(Run({"--simulate", c.model, "--set", c.set, "--csv", "-"}), 2);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_TRUE(out.str().empty());
  }
  // The any-value scale goes below zero.
  EXPECT_EQ(Run({"--simulate", kPrice, "--ticks", "0", "--set", "Preço.level=-0.75", "--csv", "-"}),
            0)
      << err.str();
}

// Every sweep row is the row of a run made alone with --set, after the run number and the
// swept values; any number of threads writes the same bytes. 3,000 ticks make a variant's
// rows (about 150 KB) pass the pieces it hands on at a time, so the variants ahead of the
// one being written keep theirs on the disk and hand them on in order.
TEST_F(CommandLineTest, SweepRowsAreTheRunsMadeOneByOneByteForByte) {
  // Three levels by four strengths make 12 variants. The strengths are (2 - 0.5) / 3 = 0.5 apart:
  // 0.5, 1, 1.5 and 2.
  const std::vector<std::string> sweeps = {"--sweep", "Temperatura.level=0.1:0.9:3", "--sweep",
                                           "Aquecedor>Temperatura.strength=0.5:2:4"};
  for (const auto &[summary, ticks] :
       {std::pair{false, "40"}, std::pair{true, "40"}, std::pair{false, "3000"}}) {
    SCOPED_TRACE(summary ? "summary" : "every tick");
    SCOPED_TRACE(ticks);
    // A --set on a field that is not swept goes along, as it has to hold in every variant just as
    // in the single runs.
    std::vector<std::string> common = {
        "--simulate", kThermostat, "--ticks", ticks,
        "--method",   "rk4",       "--set",   "Aquecedor.threshold=0.45"};
    if (summary)
      common.push_back("--summary");

    std::string expected;
    int run = 0;
    // The levels are spelled with 17 significant digits, as the sweep prints them in its own
    // columns. That many digits read back as the same double, so the single run starts from
    // exactly the swept value. The nesting fixes the order of runs: the sweep given last changes
    // fastest.
    for (const char *level : {"0.10000000000000001", "0.5", "0.90000000000000002"})
      for (const char *strength : {"0.5", "1", "1.5", "2"}) {
        std::vector<std::string> alone = common;
        alone.insert(alone.end(), {"--set", std::string("Temperatura.level=") + level, "--set",
                                   std::string("Aquecedor>Temperatura.strength=") + strength});
        const auto lines = Lines(Csv(alone));
        // The header comes from the first single run and is written once; the row loop below
        // starts at 1 to leave out the header of each run.
        if (run == 0)
          expected =
              "run,set:Temperatura.level,set:Aquecedor>Temperatura.strength," + lines[0] + "\r\n";
        ++run;
        for (size_t i = 1; i < lines.size(); ++i)
          expected += std::to_string(run) + ',' + level + ',' + strength + ',' + lines[i] + "\r\n";
      }
    ASSERT_EQ(run, 12);

    for (const char *jobs : {"1", "2", "5"}) {
      SCOPED_TRACE(jobs);
      std::vector<std::string> args = common;
      args.insert(args.end(), sweeps.begin(), sweeps.end());
      args.insert(args.end(), {"--jobs", jobs});
      EXPECT_EQ(Csv(args), expected);
      const std::string file = folder.Path("varredura.csv");
      // The list has no --csv yet, because Csv added its own to a copy. Otherwise this would be
      // the same option given twice, which is refused.
      args.insert(args.end(), {"--csv", file});
      ASSERT_EQ(Run(args), 0) << err.str();
      EXPECT_TRUE(out.str().empty());
      EXPECT_EQ(testing::TTestFolder::Bytes(file), expected);
    }
  }
}

// Each shard's file has the header and the rows of its runs, numbered as in the whole sweep;
// the shards' rows, merged by run number, are the whole sweep's byte for byte, also when
// there are more shards than variants (those get the header alone).
TEST_F(CommandLineTest, ShardsMergedByRunNumberAreTheWholeSweep) {
  for (bool summary : {false, true}) {
    SCOPED_TRACE(summary ? "summary" : "every tick");
    std::vector<std::string> args = {"--simulate", kThermostat,
                                     "--ticks",    "7",
                                     "--sweep",    "Temperatura.level=0.1:0.9:3",
                                     "--sweep",    "Aquecedor>Temperatura.strength=0.5:2:3"};
    if (summary)
      args.push_back("--summary");
    const auto whole = Lines(Csv(args));
    // Nine variants under one header: 1 + 9 = 10 lines with the summary, or 1 + 9 * 8 = 73 with
    // the rows of ticks 0 to 7.
    ASSERT_EQ(whole.size(), 1 + 9 * (summary ? 1u : 8u));

    // The counts cover a single shard, even and uneven splits, one variant per shard, and 11
    // shards for 9 variants, where shards 10 and 11 have no run.
    for (int count : {1, 2, 4, 9, 11}) {
      SCOPED_TRACE(count);
      // The map keeps runs in ascending order, so walking it merges the shards whatever order they
      // were made in. Rows within one run stay in the order they were read.
      std::map<int, std::vector<std::string>> byRun;
      for (int index = 1; index <= count; ++index) {
        auto shard = args;
        shard.insert(shard.end(), {"--shard", std::to_string(index) + "/" + std::to_string(count)});
        const auto lines = Lines(Csv(shard));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], whole[0]);
        for (size_t i = 1; i < lines.size(); ++i) {
          // stoi stops at the first comma, so it reads just the run number that opens the row.
          const int run = std::stoi(lines[i]);
          // Runs are dealt out in turn: shard K of N has runs K, K + N, K + 2N and so on. With 9
          // runs and 4 shards, shard 1 has runs 1, 5 and 9, and shard 2 has 2 and 6.
          EXPECT_EQ((run - index) % count, 0) << lines[i];
          byRun[run].push_back(lines[i]);
        }
      }
      std::vector<std::string> merged = {whole[0]};
      for (const auto &[run, rows] : byRun)
        merged.insert(merged.end(), rows.begin(), rows.end());
      EXPECT_EQ(merged, whole);
    }
  }
}

TEST_F(CommandLineTest, SweepChecksBothEndsBeforeAnyRunAndReportsProgressOnlyWhenAsked) {
  const std::string file = folder.Path("varredura.csv");
  // The start, 0, is valid and only the far end is out of range. The values would be 0, 0.5, 1 and
  // 1.5, so checking each variant as it came up would have let three run first.
  EXPECT_EQ(Run({"--simulate", kThermostat, "--sweep", "Temperatura.level=0:1.5:4", "--csv", file}),
            2);
  EXPECT_NE(err.str().find("Temperatura.level = 1.5 está fora da faixa"), std::string::npos);
  EXPECT_EQ(
      Run({"--simulate", kThermostat, "--sweep", "Temperatura.threshold=0:1:4", "--csv", file}), 2);
  EXPECT_FALSE(std::filesystem::exists(file));

  ASSERT_EQ(Run({"--simulate", kThermostat, "--ticks", "2", "--sweep", "Aquecedor.level=1:0:5",
                 "--csv", file},
                true),
            0);
  EXPECT_NE(err.str().find("variante 5 de 5\n"), std::string::npos) << err.str();
  // A descending range, both ends exact, evenly spaced.
  std::vector<std::string> values;
  // The columns are run, swept value, tick. Keeping the rows of tick 0 gives one value per run and
  // also skips the header, whose third field is not "0". The step is (0 - 1) / 4 = -0.25.
  for (const std::string &row : Lines(testing::TTestFolder::Bytes(file)))
    if (Fields(row)[2] == "0")
      values.push_back(Fields(row)[1]);
  EXPECT_EQ(values, (std::vector<std::string>{"1", "0.75", "0.5", "0.25", "0"}));

  ASSERT_EQ(Run({"--simulate", kThermostat, "--ticks", "2", "--sweep", "Aquecedor.level=1:0:5",
                 "--csv", file}),
            0);
  EXPECT_TRUE(err.str().empty());
}

// The summary's final value and level are the last tick's, its minimum and maximum those of
// the level column of the full CSV, the start included.
TEST_F(CommandLineTest, SummaryIsTheLastRowAndTheLevelRangeOfTheFullRun) {
  const std::vector<std::string> args = {"--simulate", kRain, "--ticks", "60", "--method", "euler"};
  const auto full = Lines(Csv(args));
  auto withSummary = args;
  withSummary.push_back("--summary");
  const auto summary = Lines(Csv(withSummary));
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0], "Chuva.value,Chuva.level,Chuva.level.min,Chuva.level.max,"
                        "Represa.value,Represa.level,Represa.level.min,Represa.level.max,"
                        "Rio.value,Rio.level,Rio.level.min,Rio.level.max");
  const auto last = Fields(full.back());
  const auto row = Fields(summary[1]);
  ASSERT_EQ(row.size(), 12u);
  // The full CSV has the tick and then two columns per variable; the summary has no tick and four
  // per variable. For Rio, v = 2, value and level are columns 5 and 6 in the full rows and 8 and 9
  // in the summary, followed by minimum and maximum in 10 and 11.
  for (size_t v = 0; v < 3; ++v) {
    // Levels are compared as numbers but kept as text, so the summary must print its extremes with
    // the same digits as the full CSV.
    std::string low = Fields(full[1])[2 + 2 * v], high = low;
    for (size_t i = 1; i < full.size(); ++i) {
      const std::string level = Fields(full[i])[2 + 2 * v];
      if (std::stold(level) < std::stold(low))
        low = level;
      if (std::stold(level) > std::stold(high))
        high = level;
    }
    EXPECT_EQ(row[4 * v], last[1 + 2 * v]);
    EXPECT_EQ(row[4 * v + 1], last[2 + 2 * v]);
    EXPECT_EQ(row[4 * v + 2], low);
    EXPECT_EQ(row[4 * v + 3], high);
  }
  // Without some movement the checks above would also pass for a summary that just repeated the
  // final level as its minimum.
  EXPECT_NE(row[9], row[10]) << "Rio moves, so its range is not one point";
}

} // namespace
} // namespace causim
