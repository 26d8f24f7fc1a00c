// Renders the freedesktop registration files; quoting follows the desktop entry rules.
#include "XdgEntries.h"

#include <QBuffer>
#include <QList>
#include <QXmlStreamWriter>

#include <algorithm>

namespace extreg {
namespace {

const QByteArray kDefaultSection = "[Default Applications]";
const QByteArray kRemovedSection = "[Removed Associations]";

// Escapes of the string value type; they are undone before Exec is split into arguments.
QString EscapeStringValue(const QString &text) {
  QString escaped;
  for (QChar c : text) {
    switch (c.unicode()) {
    case '\\':
      escaped += QStringLiteral("\\\\");
      break;
    case '\n':
      escaped += QStringLiteral("\\n");
      break;
    case '\t':
      escaped += QStringLiteral("\\t");
      break;
    case '\r':
      escaped += QStringLiteral("\\r");
      break;
    default:
      escaped += c;
    }
  }
  return escaped;
}

// The characters the desktop entry rules reserve in an argument; one of them makes the
// argument need quotes.
bool NeedsQuotes(const QString &argument) {
  static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
  return std::any_of(argument.begin(), argument.end(),
                     [](QChar c) { return reserved.contains(c); });
}

// A lone % would start a field code.
QString EscapePercent(const QString &text) {
  QString escaped = text;
  return escaped.replace(u'%', QStringLiteral("%%"));
}

QString QuotedExecArgument(const QString &argument) {
  QString quoted = QStringLiteral("\"");
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      quoted += u'\\';
    quoted += c;
  }
  return EscapePercent(quoted + u'"');
}

QByteArray KeyOf(const QByteArray &line) {
  const qsizetype equals = line.indexOf('=');
  return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

bool IsSectionHeader(const QByteArray &line) {
  return line.trimmed().startsWith('[');
}

// A removed association of the type with our entry would hide causim even as the default:
// the entry leaves that list, and a line left empty goes.
void DropRemovedAssociation(QList<QByteArray> &lines) {
  bool inRemoved = false;
  for (qsizetype i = 0; i < lines.size();) {
    if (IsSectionHeader(lines[i])) {
      inRemoved = lines[i].trimmed() == kRemovedSection;
    } else if (inRemoved && KeyOf(lines[i]) == kMimeType) {
      const QByteArray value = lines[i].mid(lines[i].indexOf('=') + 1).trimmed();
      QList<QByteArray> kept;
      for (const QByteArray &entry : value.split(';'))
        if (!entry.trimmed().isEmpty() && entry.trimmed() != kDesktopFileName)
          kept.append(entry.trimmed());
      if (kept.isEmpty()) {
        lines.removeAt(i);
        continue;
      }
      lines[i] = QByteArray(kMimeType) + '=' + kept.join(';') + ';';
    }
    ++i;
  }
}

} // namespace

bool IsPlainExecArgument(const QString &path) {
  return !path.isEmpty() && !NeedsQuotes(path) && !path.contains(u'%');
}

// Quotes only where the rules require them: the generic xdg-open splits Exec at blanks and
// takes quotes literally. GLib looks the first word up before it turns %% into %, so a
// program path holding a % is started through env.
QString DesktopExecValue(const QString &programPath) {
  QString command =
      NeedsQuotes(programPath) ? QuotedExecArgument(programPath) : EscapePercent(programPath);
  if (programPath.contains(u'%'))
    command.prepend(QStringLiteral("env "));
  return EscapeStringValue(command + QStringLiteral(" %f"));
}

QByteArray MimePackageText(const XdgRegistration &registration) {
  QByteArray text;
  QBuffer buffer(&text);
  buffer.open(QIODevice::WriteOnly);
  QXmlStreamWriter xml(&buffer);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("mime-info"));
  xml.writeDefaultNamespace(
      QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
  xml.writeStartElement(QStringLiteral("mime-type"));
  xml.writeAttribute(QStringLiteral("type"), QString::fromLatin1(kMimeType));
  if (!registration.comment.isEmpty())
    xml.writeTextElement(QStringLiteral("comment"), registration.comment);
  // Model files are plain text; text tools stay on offer.
  xml.writeEmptyElement(QStringLiteral("sub-class-of"));
  xml.writeAttribute(QStringLiteral("type"), QStringLiteral("text/plain"));
  if (!registration.icon.isEmpty()) {
    xml.writeEmptyElement(QStringLiteral("icon"));
    xml.writeAttribute(QStringLiteral("name"), registration.icon);
  }
  for (const QString &glob : registration.globs) {
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), glob);
  }
  xml.writeEndDocument();
  return text;
}

QByteArray DesktopEntryText(const XdgRegistration &registration) {
  QString text = QStringLiteral("[Desktop Entry]\n"
                                "Type=Application\n"
                                "Name=Causim\n");
  if (!registration.exec.isEmpty())
    text += QStringLiteral("Exec=%1\n").arg(registration.exec);
  if (!registration.icon.isEmpty())
    text += QStringLiteral("Icon=%1\n").arg(EscapeStringValue(registration.icon));
  text += QStringLiteral("MimeType=%1;\n"
                         "Categories=Education;\n"
                         "Terminal=false\n")
              .arg(QString::fromLatin1(kMimeType));
  return text.toUtf8();
}

QByteArray WithDefaultApplication(const QByteArray &mimeapps) {
  const QByteArray entry = QByteArray(kMimeType) + '=' + kDesktopFileName;
  QList<QByteArray> lines = mimeapps.split('\n');
  if (lines.last().isEmpty())
    lines.removeLast();
  DropRemovedAssociation(lines);

  qsizetype section = 0;
  while (section < lines.size() && lines[section].trimmed() != kDefaultSection)
    ++section;
  if (section == lines.size()) {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
      lines.append(QByteArray());
    lines.append(kDefaultSection);
    lines.append(entry);
    return lines.join('\n') + '\n';
  }

  qsizetype insertAt = section + 1;
  bool placed = false;
  for (qsizetype i = section + 1; i < lines.size() && !IsSectionHeader(lines[i]);) {
    if (KeyOf(lines[i]) == kMimeType) {
      if (placed) {
        lines.removeAt(i);
        continue;
      }
      lines[i] = entry;
      placed = true;
    }
    if (!lines[i].trimmed().isEmpty())
      insertAt = i + 1;
    ++i;
  }
  if (!placed)
    lines.insert(insertAt, entry);
  return lines.join('\n') + '\n';
}

} // namespace extreg
