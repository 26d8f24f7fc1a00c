// Windows-1252 bytes of model files to and from the program's UTF-8, and line splitting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace causim {

// Every byte becomes one code point; the five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 controls of the same number, so that any file comes back
// byte for byte through Utf8ToCp1252.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte, and every byte of malformed UTF-8 (overlong forms,
// surrogates, stray or missing continuation bytes, beyond U+10FFFF), become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Lines ended by CR LF, a lone CR or a lone LF; an ending after the last line adds no empty
// line.
std::vector<std::string> SplitLines(std::string_view text);

// CR LF after every line, the last one included.
std::string JoinLinesCrLf(const std::vector<std::string> &lines);

} // namespace causim
