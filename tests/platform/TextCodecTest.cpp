// Windows-1252 <-> UTF-8 conversion and line splitting against hand-written byte strings.
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace causim {
namespace {

struct CodecCase {
  const char *cp1252;
  const char *utf8;
};

// Pairs that convert both ways.
const CodecCase kBothWays[] = {
    {"", ""},
    {"Chuva", "Chuva"},
    {"\xE7\xE3\xEA\xE9", "\xC3\xA7\xC3\xA3\xC3\xAA\xC3\xA9"},             // çãêé
    {"m\xEAses", "m\xC3\xAAses"},                                         // mêses
    {"\xC7\xC3O", "\xC3\x87\xC3\x83O"},                                   // ÇÃO
    {"\x80", "\xE2\x82\xAC"},                                             // €
    {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},                                     // Š Ÿ
    {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},                           // “x”
    {"\x99", "\xE2\x84\xA2"},                                             // ™
    {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},                                     // nbsp ÿ
    {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined bytes
};

TEST(TextCodec, ConvertsBothWays) {
  for (const CodecCase &c : kBothWays) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(TextCodec, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  int codePoints = 0;
  for (char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++codePoints;
  EXPECT_EQ(codePoints, 256);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(TextCodec, UnmappableCharactersBecomeQuestionMarks) {
  const CodecCase cases[] = {
      {"?", "\xE6\x97\xA5"}, // U+65E5
      {"a?b", "a\xF0\x9F\x98\x80"
              "b"},                          // U+1F600
      {"?", "\xC2\x80"},                     // U+0080: its byte holds the euro sign
      {"?", "\xC2\x9F"},                     // U+009F: its byte holds Ÿ
      {"?", "\xC4\x80"},                     // U+0100
      {"\x80?", "\xE2\x82\xAC\xE2\x82\xAD"}, // € then U+20AD
  };
  for (const CodecCase &c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(TextCodec, InvalidUtf8GivesOneQuestionMarkPerBadByte) {
  const CodecCase cases[] = {
      {"a?", "a\xC3"}, // lead byte at the end
      {"a?b", "a\xFF"
              "b"},                 // never valid
      {"?", "\x80"},                // stray continuation
      {"??", "\xC0\xAF"},           // overlong '/'
      {"???", "\xE0\x80\xAF"},      // overlong, three bytes
      {"???", "\xED\xA0\x80"},      // surrogate U+D800
      {"????", "\xF4\x90\x80\x80"}, // U+110000
      {"??x", "\xE2\x82x"},         // sequence cut short
      {"?\xE9", "\xF8\xC3\xA9"},    // bad byte, then é
      {"\xE7?", "\xC3\xA7\xA7"},    // ç, then a stray continuation
  };
  for (const CodecCase &c : cases) {
    SCOPED_TRACE(c.cp1252);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

struct LineCase {
  const char *text;
  std::vector<std::string> lines;
};

TEST(TextLines, SplitOnAnyLineEnd) {
  const LineCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc\r\n", {"a", "b", "c"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"\n\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}}, // LF CR is two line ends
      {"a\r\r\n", {"a", ""}},
      {" x \r\n\r\nFIM", {" x ", "", "FIM"}},
  };
  for (const LineCase &c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

TEST(TextLines, JoinEndsEveryLineWithCrLf) {
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(JoinLinesCrLf({""}), "\r\n");
  EXPECT_EQ(JoinLinesCrLf({"CAUSIM - VERSAO 1.0", "", "FIM"}),
            "CAUSIM - VERSAO 1.0\r\n\r\nFIM\r\n");
  const std::vector<std::string> lines = {"a", "", "", "b c", ""};
  EXPECT_EQ(SplitLines(JoinLinesCrLf(lines)), lines);
}

} // namespace
} // namespace causim
