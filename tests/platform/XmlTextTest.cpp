/*
 * Runs a table of texts through XmlEscaped and compares each result with the exact string expected
 * in element content or in an attribute value.
 */
#include "platform/XmlText.h"

#include <gtest/gtest.h>

namespace causim {
namespace {

TEST(XmlTextTest, MarkupBecomesEntitiesAndForbiddenControlsGo) {
  struct Case {
    std::string_view text;
    // When true, tab, LF and CR become character references, since an XML parser would turn the
    // raw characters into spaces.
    bool inAttribute;
    std::string_view escaped;
  };
  const Case cases[] = {
      {"Chuva", false, "Chuva"},
      {"a<b>&\"c\"", false, "a&lt;b&gt;&amp;&quot;c&quot;"},
      {std::string_view("x\x01y\x1fz", 5), false, "xyz"},
      {"linha\num\tdois\r", false, "linha\num\tdois\r"},
      {"linha\num\tdois\r", true, "linha&#10;um&#9;dois&#13;"},
      {"Represa \xc3\xa1gua", true, "Represa \xc3\xa1gua"}, // UTF-8 passes whole
  };
  for (const Case &c : cases)
    EXPECT_EQ(XmlEscaped(c.text, c.inAttribute), c.escaped) << c.text;
}

} // namespace
} // namespace causim
