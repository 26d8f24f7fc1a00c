// TResult: the answer of anything in causim and extreg that can fail (opening, reading or
// saving a model, writing a picture or a CSV, a command line, a registration). Success, or
// the kind of failure, the file and line it is about and the reason in the interface's
// language. A value rather than an exception: a bad file or a full disk is an ordinary
// answer that each caller shows its own way (the headless run as an exit status and an error
// line, the windows as a message box), and no exception may pass through Qt's event
// handlers. Exceptions are kept for faults of the program itself. No Qt here: extreg uses
// it too.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace causim {

enum class TResultKind {
  Ok,
  FileError,  // a file (for extreg, a key of the desktop's associations) could not be
              // found, opened, read or written: Reason names it and says why
  Refused,    // a file that is not a model of this version (its first line says so)
  BadLine,    // a line of a file does not hold what it should: Line names it
  BadInput,   // a value or name the user gave does not fit the model or the other options
  BadUsage,   // the command line itself is wrong: its short form follows the reason
  Unexpected, // the program, or a library it asked, failed in a way it did not foresee
};

// Not to be dropped: a failure nobody looks at is one the user is never told of.
struct [[nodiscard]] TResult {
  TResultKind Kind = TResultKind::Ok;
  std::string File;   // the path as given; empty when the failure is about no file
  int Line = 0;       // 1-based line of a refusal or a bad line; 0 when no line is meant
  std::string Reason; // the whole sentence for FileError, otherwise what went wrong

  bool Ok() const { return Kind == TResultKind::Ok; }
  // "linha N: ..." for a line, or the reason alone. Translated, so it lives in
  // causim_platform (platform/Result.cpp); extreg, which has its own texts, shows Reason.
  std::string Message() const;

  static TResult Success() { return {}; }
  static TResult Failure(TResultKind kind, std::string reason, std::string file = {},
                         int line = 0) {
    return {kind, std::move(file), line, std::move(reason)};
  }
};

// The answer of something that gives a value when it does not fail: the value, or the
// failure exactly as a TResult tells it. The value is returned rather than written into a
// parameter, so a caller cannot read a half-filled one after a failure. (TResult itself
// stays the answer without a value: a class and a template cannot share its name.)
template <typename T> class [[nodiscard]] TResultOf {
  static_assert(!std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, TResult>,
                "a value held by the result itself");

public:
  // A success; implicit, so that a function returns its value as it is.
  TResultOf(T value) : state_(std::in_place_index<1>, std::move(value)) {}
  // A failure; implicit, so that `return TResult::Failure(...)` and `return other.Status()`
  // pass a failure on whatever value the other would have had. A success has a value: one
  // without is a fault of the program.
  TResultOf(TResult failure) : state_(std::in_place_index<0>, std::move(failure)) {
    if (std::get<0>(state_).Ok())
      throw std::logic_error("TResultOf: a success without its value");
  }

  bool Ok() const { return state_.index() == 1; }
  // The failure, or a success when there is the value.
  TResult Status() const { return Ok() ? TResult::Success() : std::get<0>(state_); }
  std::string Message() const { return Ok() ? std::string() : std::get<0>(state_).Message(); }

  // The value; asking it of a failure is a fault of the program.
  T &Value() & { return Held(*this); }
  const T &Value() const & { return Held(*this); }
  T &&Value() && { return std::move(Held(*this)); }
  T &operator*() & { return Held(*this); }
  const T &operator*() const & { return Held(*this); }
  T &&operator*() && { return std::move(Held(*this)); }
  T *operator->() { return &Held(*this); }
  const T *operator->() const { return &Held(*this); }

private:
  template <typename Self> static auto &Held(Self &self) {
    if (!self.Ok())
      throw std::logic_error("TResultOf: the value of a failure: " +
                             std::get<0>(self.state_).Reason);
    return std::get<1>(self.state_);
  }

  std::variant<TResult, T> state_;
};

} // namespace causim
