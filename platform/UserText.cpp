/*
 * Fetches translations through Qt as std::string and fills numbered placeholders, copying the
 * bytes of template and arguments without decoding them.
 */
#include "platform/UserText.h"

#include <QCoreApplication>

namespace causim {

std::string Tr(const char *context, const char *source) {
  return QCoreApplication::translate(context, source).toStdString();
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t n = std::size_t(text[i + 1] - '1');
      // With two arguments, %2 gives n = 1 and is replaced, while %3 gives 2 and falls through to
      // be copied.
      if (n < args.size()) {
        filled += args.begin()[n];
        ++i;
        continue;
      }
    }
    filled += c;
  }
  return filled;
}

} // namespace causim
