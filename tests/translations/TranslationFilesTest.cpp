// The English translations as translators and the build see them: every message of the .ts
// files finished, with a non-empty translation that keeps the placeholders and the mnemonic
// of its source; and every text the sources mark for translation present in its .ts file,
// found by running lupdate on the sources into a temporary file, exactly as the update
// targets run it, and comparing the two sets of messages.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

struct TMessage {
  QString Context, Source, Comment;
  QString Type;             // the translation's type attribute: empty when finished
  QStringList Translations; // one, or the numerus forms
  bool operator<(const TMessage &o) const {
    return std::tie(Context, Source, Comment) < std::tie(o.Context, o.Source, o.Comment);
  }
};

TMessage ReadMessage(QXmlStreamReader &xml, const QString &context) {
  TMessage m;
  m.Context = context;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      m.Source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      m.Comment = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      m.Type = xml.attributes().value(QLatin1String("type")).toString();
      // Plain text, or one numerusform element per plural form.
      QString text;
      bool numerus = false;
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
          break; // the translation's own end: a numerusform's is read with it
        if (xml.isCharacters()) {
          text += xml.text();
        } else if (xml.isStartElement()) {
          numerus = true;
          m.Translations << xml.readElementText();
        }
      }
      if (!numerus)
        m.Translations << text;
    } else {
      xml.skipCurrentElement();
    }
  }
  return m;
}

// The messages of a .ts file; `error` tells why it could not be read.
std::vector<TMessage> ReadTs(const QString &path, QString &error) {
  std::vector<TMessage> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("name"))
      context = xml.readElementText();
    else if (xml.name() == QLatin1String("message"))
      messages.push_back(ReadMessage(xml, context));
  }
  if (xml.hasError())
    error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  return messages;
}

QString TsPath(const char *program) {
  return QStringLiteral(CAUSIM_SOURCE_DIR "/translations/%1_en.ts").arg(QLatin1String(program));
}

std::set<std::string> Placeholders(const QString &text) {
  std::set<std::string> found;
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  for (const auto &match : placeholder.globalMatch(text))
    found.insert(match.captured().toStdString());
  return found;
}

// Mnemonic marks: '&' before anything but another '&' ("&&" is a literal ampersand).
int Mnemonics(const QString &text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&')
      continue;
    if (text[i + 1] == u'&')
      ++i;
    else
      ++count;
  }
  return count;
}

std::string Describe(const TMessage &m) {
  return (m.Context + QStringLiteral(" | ") + m.Source).toStdString();
}

class TranslationFilesTest : public ::testing::TestWithParam<const char *> {};

TEST_P(TranslationFilesTest, EveryMessageIsFinishedKeepingPlaceholdersAndMnemonics) {
  QString error;
  const std::vector<TMessage> messages = ReadTs(TsPath(GetParam()), error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_FALSE(messages.empty());
  for (const TMessage &m : messages) {
    SCOPED_TRACE(Describe(m));
    // "unfinished", "vanished" and "obsolete" are all there is besides finished.
    EXPECT_TRUE(m.Type.isEmpty()) << m.Type.toStdString();
    ASSERT_FALSE(m.Translations.isEmpty());
    for (const QString &translation : m.Translations) {
      EXPECT_FALSE(translation.trimmed().isEmpty());
      EXPECT_EQ(Placeholders(translation), Placeholders(m.Source)) << translation.toStdString();
      EXPECT_EQ(Mnemonics(translation), Mnemonics(m.Source)) << translation.toStdString();
      EXPECT_LE(Mnemonics(translation), 1) << translation.toStdString();
      EXPECT_EQ(translation.count(u'\n'), m.Source.count(u'\n')) << translation.toStdString();
    }
  }
}

// lupdate finds in the sources exactly the messages of the .ts file: none missing (it would
// show in Portuguese) and none stale (lupdate would mark it vanished).
TEST_P(TranslationFilesTest, HoldsExactlyTheTextsOfTheSources) {
  const QString program = QLatin1String(GetParam());
  const QString folders = program == QLatin1String("causim") ? QStringLiteral(CAUSIM_TEXT_FOLDERS)
                                                             : QStringLiteral(EXTREG_TEXT_FOLDERS);
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QString collected = temporary.filePath(QStringLiteral("collected.ts"));
  QStringList arguments = QStringLiteral(CAUSIM_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
  arguments << folders.split(u' ', Qt::SkipEmptyParts) << QStringLiteral("-ts") << collected;
  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(CAUSIM_SOURCE_DIR));
  lupdate.start(QStringLiteral(CAUSIM_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
  ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

  QString error;
  const std::vector<TMessage> inSources = ReadTs(collected, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  const std::vector<TMessage> inTs = ReadTs(TsPath(GetParam()), error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_GT(inSources.size(), 10u);

  const std::set<TMessage> sources(inSources.begin(), inSources.end());
  const std::set<TMessage> ts(inTs.begin(), inTs.end());
  for (const TMessage &m : sources)
    EXPECT_TRUE(ts.count(m)) << "not in the .ts file: " << Describe(m);
  for (const TMessage &m : ts)
    EXPECT_TRUE(sources.count(m)) << "no longer in the sources: " << Describe(m);
}

INSTANTIATE_TEST_SUITE_P(Programs, TranslationFilesTest, ::testing::Values("causim", "extreg"));

} // namespace
