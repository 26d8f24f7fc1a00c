// A result that carries a value: the value when it succeeds, the failure whole when not,
// through every hand it passes.
#include "platform/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace causim {
namespace {

// What a reader gives on success: its value; on failure, passed on as the caller returns it.
TResultOf<int> Count(const TResult &problem, int count) {
  // A TResultOf cannot be built from a success status, which throws std::logic_error, so only a
  // failure may take this return.
  if (!problem.Ok())
    return problem;
  return count;
}
// Second hop of the failure. The value type changes from int to std::string, so the failure is
// taken out with Status() and wrapped again; a success turns the count 3 into "xxx".
TResultOf<std::string> Named(const TResult &problem) {
  TResultOf<int> counted = Count(problem, 3);
  if (!counted.Ok())
    return counted.Status();
  return std::string(static_cast<size_t>(*counted), 'x');
}

TEST(ResultTest, AValueOrTheFailureWholeThroughAConversion) {
  const struct {
    const char *name;
    TResult problem;
  } cases[] = {
      {"success", TResult::Success()},
      {"file", TResult::Failure(TResultKind::FileError, "Não foi possível ler \"m.csm\"", "m.csm")},
      {"refused", TResult::Failure(TResultKind::Refused, "outra versão", "velho.csm", 1)},
      {"bad line", TResult::Failure(TResultKind::BadLine, "sem valor", "m.csm", 7)},
      {"input", TResult::Failure(TResultKind::BadInput, "Chuva não existe")},
      {"usage", TResult::Failure(TResultKind::BadUsage, "falta o modelo")},
      {"unexpected", TResult::Failure(TResultKind::Unexpected, "sem memória")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const TResultOf<std::string> named = Named(c.problem);
    ASSERT_EQ(named.Ok(), c.problem.Ok());
    const TResult status = named.Status();
    EXPECT_EQ(status.Kind, c.problem.Kind);
    EXPECT_EQ(status.File, c.problem.File);
    EXPECT_EQ(status.Line, c.problem.Line);
    EXPECT_EQ(status.Reason, c.problem.Reason);
    // Message() may add to the reason, as with the line number of a bad line, so it is compared
    // with the original's Message() and is empty on success.
    EXPECT_EQ(named.Message(), c.problem.Ok() ? "" : c.problem.Message());
    if (named.Ok())
      EXPECT_EQ(*named, "xxx");
    else
      EXPECT_THROW((void)named.Value(), std::logic_error);
  }
}

TEST(ResultTest, TheMessageOfALineNamesIt) {
  // The failure returns before the count is used, so the 0 never becomes a value.
  const TResultOf<int> bad = Count(TResult::Failure(TResultKind::BadLine, "sem valor", "m", 7), 0);
  EXPECT_EQ(bad.Message(), "linha 7: sem valor");
}

TEST(ResultTest, AMovedValueIsTheOneMadeNotACopy) {
  auto make = [] {
    auto owned = std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3});
    return TResultOf<std::unique_ptr<std::vector<int>>>(std::move(owned));
  };
  TResultOf<std::unique_ptr<std::vector<int>>> made = make();
  ASSERT_TRUE(made.Ok());
  // Taken before the move: the same address afterwards shows that the vector itself changed hands.
  const std::vector<int> *where = made->get();
  std::unique_ptr<std::vector<int>> taken = std::move(made).Value();
  EXPECT_EQ(taken.get(), where);
  EXPECT_EQ(*taken, (std::vector<int>{1, 2, 3}));
  // A moved-from unique_ptr is null, and the result still counts as holding it, so it can be read
  // here.
  EXPECT_EQ(*made, nullptr) << "the value moved out, not shared";

  TResultOf<std::vector<int>> values = std::vector<int>(1000, 5);
  const int *data = values->data();
  // Dereferences the result as an rvalue, so the vector's buffer is handed over. A copy would need
  // a second buffer while the first is still alive, and the addresses would differ.
  std::vector<int> moved = *std::move(values);
  EXPECT_EQ(moved.data(), data);
}

TEST(ResultTest, ASuccessWithoutItsValueIsAFaultOfTheProgram) {
  EXPECT_THROW(TResultOf<int>(TResult::Success()), std::logic_error);
}

} // namespace
} // namespace causim
