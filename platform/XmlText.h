// Text made safe inside an XML 1.0 document, for the SVG pictures and the exported models.
#pragma once

#include <string>
#include <string_view>

namespace causim {

// Markup characters as entities; control characters that XML 1.0 does not allow dropped.
// Inside an attribute value, `inAttribute` writes line breaks and tabs as character
// references, which a reader's attribute normalisation would otherwise turn into blanks.
std::string XmlEscaped(std::string_view text, bool inAttribute = false);

} // namespace causim
