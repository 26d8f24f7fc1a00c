// Texts a person reads (messages, descriptions, names of undo steps) made by the display-free
// layers, in the interface's language: Qt's translation of the Portuguese source text,
// UTF-8. With no translation installed, or no application object, the source text itself.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace causim {

// The translation of `source` in `context`. Written with string literals: lupdate reads Tr
// as QCoreApplication::translate (-tr-function-alias) and collects them.
std::string Tr(const char *context, const char *source);

// `text` with %1 to %9 replaced by the arguments in one pass, byte for byte (paths need not
// be UTF-8, and an argument holding "%2" stays as it is). A % of no argument stays.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace causim
