// Numbers as the model file and the CSV output write them, and the parsers that read them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class QLocale;

namespace causim {

// The general format with at most 15 significant digits: rounded to 15 digits first (ties to
// even), trailing zeros dropped, fixed notation for magnitudes from 0.0001 with at most 15
// integer digits, otherwise d[<sep>ddd]E[-]x ("1,5E-5", "1E15"). Zero and -0 give "0".
// Every result reads back through ParseReal: NaN gives "0", and values whose rounding would
// leave the double range (infinities included) are saturated to +-1<sep>79769313486231E308.
std::string FormatReal(long double v, char decimalSeparator);

std::string FormatInt(long long v);

// Blanks, optional sign, digits with an optional fraction after "." or "," (or only after
// `decimalSeparator` in the second form), optional exponent; no thousands separators. A
// value whose magnitude exceeds the largest double is refused, so every real accepted here
// stays finite in double arithmetic; underflow towards zero is accepted. Independent of the
// C locale.
std::optional<long double> ParseReal(std::string_view s);
std::optional<long double> ParseReal(std::string_view s, char decimalSeparator);

// Accepts exactly the texts ParseReal accepts, rounded once, straight to a double.
std::optional<double> ParseDouble(std::string_view s);
std::optional<double> ParseDouble(std::string_view s, char decimalSeparator);

// Leading blanks, optional sign, decimal digits, within the 32-bit range; nothing after them.
std::optional<int> ParseInt(std::string_view s);
// The same within the 64-bit range.
std::optional<long long> ParseInt64(std::string_view s);

// The decimal separator of the user's regional settings: '.' or ','; a separator that is
// neither (or not a single byte) falls back to '.'.
char SystemDecimalSeparator();
char DecimalSeparatorOf(const QLocale &locale);

// 17 significant digits, "%.17Lg" under the C locale whatever the process locale is.
std::string FormatRealC17(long double v);

} // namespace causim
