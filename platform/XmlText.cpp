/*
 * Escapes text byte by byte, so UTF-8 sequences pass through whole.
 */
#include "platform/XmlText.h"

namespace causim {

std::string XmlEscaped(std::string_view text, bool inAttribute) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\t':
    case '\n':
    case '\r':
      if (inAttribute)
        out += "&#" + std::to_string(int(c)) + ";";
      else
        out += c;
      break;
    default:
      // The cast keeps bytes from 0x80 up, negative where char is signed, from being dropped as
      // control characters.
      if (static_cast<unsigned char>(c) >= 0x20)
        out += c;
    }
  }
  return out;
}

} // namespace causim
