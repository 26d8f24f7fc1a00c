// The headless runs' one mapping of a result: each kind to its exit status and its error
// lines (a file's line named as compilers name it, usage errors followed by the usage).
#include "cli/ExitStatus.h"

#include "cli/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace causim {
namespace {

// Puts each result through ExitStatus and ErrorLines apart, then through Report, which must return
// the same status and print the same text. Of the kinds listed, Unexpected alone gives 1, success
// gives 0 and the other failures give 2, so a script can tell its own bad input from a fault of
// the program.
TEST(ExitStatusTest, EveryKindHasItsStatusAndErrorLines) {
  // Held as a std::string so that the wrong command line's row can join it to a literal with +.
  const std::string usage = kHeadlessUsage;
  const struct {
    const char *name;
    TResult result;
    int status;
    // Compared whole, final newline included; a result with a line number but no file name starts
    // with "causim" in the file's place.
    std::string lines;
  } cases[] = {
      {"success", TResult::Success(), 0, ""},
      {"a file that failed, named by its reason",
       TResult::Failure(TResultKind::FileError, "Não foi possível abrir \"m.csm\": sumiu", "m.csm"),
       2, "causim: Não foi possível abrir \"m.csm\": sumiu\n"},
      {"a refused file, at its first line",
       TResult::Failure(TResultKind::Refused, "não é desta versão", "dir/m.csm", 1), 2,
       "dir/m.csm: linha 1: não é desta versão\n"},
      {"a bad line", TResult::Failure(TResultKind::BadLine, "esperado x", "m.csm", 20), 2,
       "m.csm: linha 20: esperado x\n"},
      {"a line of no file", TResult::Failure(TResultKind::BadLine, "esperado x", "", 3), 2,
       "causim: linha 3: esperado x\n"},
      {"a value that does not fit",
       TResult::Failure(TResultKind::BadInput, "A.level = 2 está fora da faixa"), 2,
       "causim: A.level = 2 está fora da faixa\n"},
      {"a wrong command line", TResult::Failure(TResultKind::BadUsage, "opção desconhecida: --x"),
       2, "causim: opção desconhecida: --x\n" + usage},
      {"the program's own fault", TResult::Failure(TResultKind::Unexpected, "falha inesperada"), 1,
       "causim: falha inesperada\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExitStatus(c.result.Kind), c.status);
    EXPECT_EQ(ErrorLines(c.result), c.lines);
    // A new stream for each row, or the text of earlier rows would pile up in the comparison.
    std::ostringstream err;
    EXPECT_EQ(Report(err, c.result), c.status);
    EXPECT_EQ(err.str(), c.lines);
  }
}

} // namespace
} // namespace causim
