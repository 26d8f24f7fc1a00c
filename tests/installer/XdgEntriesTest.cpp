// The Exec value against escapes worked out by hand, and the mimeapps.list merge on files a
// user may already have.
#include "XdgEntriesTest.h"

#include "XdgEntries.h"

#include <QTest>

using extreg::DesktopExecValue;
using extreg::WithDefaultApplication;

// The expected texts are what stands in the entry file, after two layers: quoting first, then the
// string-value rules. A dollar sign becomes \$ by quoting and \\$ by the string rules.
void XdgEntriesTest::execValueIsEscapedByHand_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("exec");
  // Plain paths stay unquoted: the generic xdg-open takes quotes literally.
  QTest::newRow("plain") << "/usr/bin/causim"
                         << "/usr/bin/causim %f";
  QTest::newRow("plain with dots, dashes, plus") << "/home/ana/causim-1.0/build+x/causim"
                                                 << "/home/ana/causim-1.0/build+x/causim %f";
  // The quotes close before %f: the field code must stay outside them as an argument of its own.
  QTest::newRow("blanks") << "/opt/Meus Programas/causim"
                          << R"("/opt/Meus Programas/causim" %f)";
  QTest::newRow("semicolon") << "/opt/a;b/causim"
                             << R"("/opt/a;b/causim" %f)";
  QTest::newRow("single quote") << "/opt/a'b/causim"
                                << R"("/opt/a'b/causim" %f)";
  // A quote or backtick gets one backslash, which the string rules double.
  QTest::newRow("quote and backtick") << R"(/a"b`c/causim)"
                                      << R"("/a\\"b\\`c/causim" %f)";
  QTest::newRow("dollar") << "/a/$HOME/causim"
                          << R"("/a/\\$HOME/causim" %f)";
  // One backslash grows to four: quoting makes it two, and the string rules double each of those.
  QTest::newRow("backslash") << R"(/a\b/causim)"
                             << R"("/a\\\\b/causim" %f)";
  // GLib looks the first word up before undoing %%: env comes first.
  QTest::newRow("percent") << "/a/100%/%f/causim"
                           << "env /a/100%%/%%f/causim %f";
  // Both treatments at once: the blank brings the quotes, the percent sign brings the doubling and
  // the leading env, which itself stays unquoted.
  QTest::newRow("percent and blank") << "/a/100 %/causim"
                                     << R"(env "/a/100 %%/causim" %f)";
  // In the raw string, \n and \t are a backslash and a letter. These come from the string rules
  // alone, with no quoting backslash, so they are not doubled.
  QTest::newRow("newline and tab") << "/a\nb\tc/causim"
                                   << R"("/a\nb\tc/causim" %f)";
}

// Runs once for each row above and compares the whole text, so an extra blank or quote fails the
// row.
void XdgEntriesTest::execValueIsEscapedByHand() {
  QFETCH(QString, path);
  QFETCH(QString, exec);
  QCOMPARE(DesktopExecValue(path), exec);
}

// Both columns hold whole file contents, so each row also checks that unrelated lines, comments
// and blank lines come through unaltered.
void XdgEntriesTest::defaultApplicationIsMerged_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<QByteArray>("after");
  const QByteArray entry = "application/x-causim-model=causim.desktop\n";
  QTest::newRow("no file") << QByteArray() << "[Default Applications]\n" + entry;
  // A new section goes at the end, set off by one blank line.
  QTest::newRow("other section only")
      << QByteArray("[Added Associations]\ntext/plain=gedit.desktop;\n")
      << "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n" + entry;
  // The entry follows the section's last filled line, ahead of the blank line, so the gap before
  // the next section is kept.
  QTest::newRow("section between others")
      << QByteArray("# mine\n[Default Applications]\ntext/plain=gedit.desktop\n\n"
                    "[Added Associations]\nimage/png=eog.desktop;\n")
      << "# mine\n[Default Applications]\ntext/plain=gedit.desktop\n" + entry +
             "\n[Added Associations]\nimage/png=eog.desktop;\n";
  // The old line is replaced where it stood and not moved to the section's end.
  QTest::newRow("another program was the default")
      << QByteArray("[Default Applications]\napplication/x-causim-model=other.desktop\n"
                    "text/plain=gedit.desktop\n")
      << "[Default Applications]\n" + entry + "text/plain=gedit.desktop\n";
  // The first line for the type takes the new entry and the later one goes. The first is found
  // although it has blanks around its equals sign.
  QTest::newRow("entry given twice")
      << QByteArray("[Default Applications]\napplication/x-causim-model = a.desktop\n"
                    "text/plain=gedit.desktop\napplication/x-causim-model=b.desktop\n")
      << "[Default Applications]\n" + entry + "text/plain=gedit.desktop\n";
  // A line break has to come before the entry, or it would run on from gedit.desktop and spoil
  // both lines.
  QTest::newRow("no final line break")
      << QByteArray("[Default Applications]\ntext/plain=gedit.desktop")
      << "[Default Applications]\ntext/plain=gedit.desktop\n" + entry;
  // A removed association with our entry would hide causim while naming it the default.
  QTest::newRow("our removed association goes")
      << QByteArray("[Removed Associations]\napplication/x-causim-model=causim.desktop;\n"
                    "text/plain=causim.desktop;\n[Default Applications]\n")
      << "[Removed Associations]\ntext/plain=causim.desktop;\n[Default Applications]\n" + entry;
  // Just our name leaves the list, and the order of the others stays. The list is written back
  // with a closing semicolon, which the input lacked.
  QTest::newRow("other removed associations of the type stay")
      << QByteArray("[Removed Associations]\n"
                    "application/x-causim-model=a.desktop;causim.desktop;b.desktop\n")
      << "[Removed Associations]\napplication/x-causim-model=a.desktop;b.desktop;\n\n"
         "[Default Applications]\n" +
             entry;
}

void XdgEntriesTest::defaultApplicationIsMerged() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, after);
  QCOMPARE(WithDefaultApplication(before), after);
  // Merging a second time must change nothing, so registering again adds no duplicate line and no
  // further blank lines.
  QCOMPARE(WithDefaultApplication(after), after);
}
