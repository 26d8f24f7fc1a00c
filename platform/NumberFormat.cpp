// Number formatting and parsing, locale-independent except for the separator passed in.
#include "platform/NumberFormat.h"

#include <QLocale>
#include <QString>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <utility>

namespace causim {

namespace {

constexpr int kSignificantDigits = 15;

// The largest 15-digit real that still reads back as a finite double.
constexpr std::string_view kLargestDigits = "179769313486231";
constexpr int kLargestExponent = 308;

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
  return c;
}

// The process locale may have been set from the user's environment (Qt does so), which would
// change what the C library takes and prints as its decimal point.
class CLocaleScope {
public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope &) = delete;
  CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
  locale_t previous_;
};

std::string PrintC(const char *format, long double v) {
  char buffer[64];
  CLocaleScope scope;
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return s;
}

// The text rewritten for the C library ('.' as separator) when it follows the grammar of a
// real; `separators` lists the characters accepted as decimal separator.
std::optional<std::string> NormaliseReal(std::string_view s, std::string_view separators) {
  s = TrimBlanks(s);
  std::string out;
  std::size_t i = 0;
  auto takeDigits = [&] {
    std::size_t count = 0;
    while (i < s.size() && IsDigit(s[i])) {
      out += s[i++];
      ++count;
    }
    return count;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    out += s[i++];
  std::size_t mantissaDigits = takeDigits();
  if (i < s.size() && separators.find(s[i]) != std::string_view::npos) {
    out += '.';
    ++i;
    mantissaDigits += takeDigits();
  }
  if (mantissaDigits == 0)
    return std::nullopt;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    out += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
      out += s[i++];
    if (takeDigits() == 0)
      return std::nullopt;
  }
  if (i != s.size())
    return std::nullopt;
  return out;
}

struct AcceptedReal {
  std::string text; // C-locale form
  long double value;
};

// One acceptance rule for both precisions: the grammar, and a magnitude within the double
// range. A value accepted here cannot overflow when rounded to a double.
std::optional<AcceptedReal> AcceptReal(std::string_view s, std::string_view separators) {
  std::optional<std::string> text = NormaliseReal(s, separators);
  if (!text)
    return std::nullopt;
  const long double value = strtold_l(text->c_str(), nullptr, CLocale());
  if (!(std::fabs(value) <= static_cast<long double>(DBL_MAX)))
    return std::nullopt;
  return AcceptedReal{std::move(*text), value};
}

std::optional<long double> ToExtended(const std::optional<AcceptedReal> &real) {
  if (!real)
    return std::nullopt;
  return real->value;
}

std::optional<double> ToDouble(const std::optional<AcceptedReal> &real) {
  if (!real)
    return std::nullopt;
  // Straight from the text: rounding through the extended value first could round twice.
  return strtod_l(real->text.c_str(), nullptr, CLocale());
}

constexpr std::string_view kEitherSeparator = ".,";

} // namespace

std::string FormatReal(long double v, char decimalSeparator) {
  if (std::isnan(v) || v == 0)
    return "0";

  std::string digits;
  int exponent = 0;
  if (std::isinf(v)) {
    digits = kLargestDigits;
    exponent = kLargestExponent;
  } else {
    // "d.dddddddddddddde+x": the C library rounds correctly, carries included (9.99...9 gives
    // 1.00000000000000e+01), with exact ties to even.
    const std::string printed = PrintC("%.14Le", std::fabs(v));
    digits = printed.substr(0, 1) + printed.substr(2, kSignificantDigits - 1);
    exponent = std::atoi(printed.c_str() + kSignificantDigits + 2);
    if (exponent > kLargestExponent || (exponent == kLargestExponent && digits > kLargestDigits)) {
      digits = kLargestDigits;
      exponent = kLargestExponent;
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  const int count = static_cast<int>(digits.size());

  std::string out;
  if (std::signbit(v))
    out += '-';
  if (exponent >= -4 && exponent < kSignificantDigits) {
    if (exponent >= 0) {
      const int integerDigits = exponent + 1;
      out += digits.substr(0, integerDigits);
      if (count < integerDigits) {
        out.append(integerDigits - count, '0');
      } else if (count > integerDigits) {
        out += decimalSeparator;
        out += digits.substr(integerDigits);
      }
    } else {
      out += '0';
      out += decimalSeparator;
      out.append(-exponent - 1, '0');
      out += digits;
    }
  } else {
    out += digits[0];
    if (count > 1) {
      out += decimalSeparator;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

std::string FormatInt(long long v) {
  return std::to_string(v);
}

std::optional<long double> ParseReal(std::string_view s) {
  return ToExtended(AcceptReal(s, kEitherSeparator));
}

std::optional<long double> ParseReal(std::string_view s, char decimalSeparator) {
  return ToExtended(AcceptReal(s, std::string_view(&decimalSeparator, 1)));
}

std::optional<double> ParseDouble(std::string_view s) {
  return ToDouble(AcceptReal(s, kEitherSeparator));
}

std::optional<double> ParseDouble(std::string_view s, char decimalSeparator) {
  return ToDouble(AcceptReal(s, std::string_view(&decimalSeparator, 1)));
}

namespace {

// Leading blanks, optional sign, decimal digits; the magnitude at most `limit`, the most
// negative value's (one less when positive).
std::optional<long long> ParseWholeNumber(std::string_view s, unsigned long long limit) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ')
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    negative = s[i++] == '-';
  if (i == s.size())
    return std::nullopt;
  unsigned long long magnitude = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i]))
      return std::nullopt;
    const unsigned digit = static_cast<unsigned>(s[i] - '0');
    if (magnitude > (limit - digit) / 10)
      return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  if (!negative && magnitude == limit)
    return std::nullopt;
  if (!negative)
    return static_cast<long long>(magnitude);
  // -(limit) computed without overflow: -(limit - 1) - 1.
  return magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1;
}

} // namespace

std::optional<int> ParseInt(std::string_view s) {
  std::optional<long long> v = ParseWholeNumber(s, 2147483648ULL);
  if (!v)
    return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<long long> ParseInt64(std::string_view s) {
  return ParseWholeNumber(s, 9223372036854775808ULL);
}

char DecimalSeparatorOf(const QLocale &locale) {
  const QString point = locale.decimalPoint();
  return point == QStringLiteral(",") ? ',' : '.';
}

char SystemDecimalSeparator() {
  return DecimalSeparatorOf(QLocale::system());
}

std::string FormatRealC17(long double v) {
  return PrintC("%.17Lg", v);
}

} // namespace causim
