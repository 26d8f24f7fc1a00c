// Exec parsing for the tests: string-value escapes, then field codes, then quoted arguments.
#include "ExecLine.h"

namespace {

// One pass over the value: a doubled backslash gives one backslash that is not read again as the
// start of an escape. So \\$HOME comes out as \$HOME, and SplitArguments undoes the backslash that
// is left.
std::optional<QString> UnescapeStringValue(const QString &value) {
  QString text;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\') {
      text += value[i];
      continue;
    }
    // Steps onto the escaped character. A backslash that ends the value has none, and reading on
    // would index past the end.
    if (++i == value.size())
      return std::nullopt;
    switch (value[i].unicode()) {
    case 's':
      text += u' ';
      break;
    case 'n':
      text += u'\n';
      break;
    case 't':
      text += u'\t';
      break;
    case 'r':
      text += u'\r';
      break;
    case '\\':
      text += u'\\';
      break;
    default:
      return std::nullopt; // quoting backslashes arrive doubled
    }
  }
  return text;
}

// Field codes are expanded before splitting; the file stands unquoted, so it must be plain.
std::optional<QString> ExpandFieldCodes(const QString &line, const QString &file) {
  QString text;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] != u'%') {
      text += line[i];
      continue;
    }
    // A percent sign that ends the line names no code. %% takes both characters here, so %%f gives
    // the text %f and not the file.
    if (++i == line.size())
      return std::nullopt;
    if (line[i] == u'%')
      text += u'%';
    else if (line[i] == u'f')
      text += file;
    else
      return std::nullopt;
  }
  return text;
}

// A run of blanks yields no empty arguments, because inArgument is false between them. A blank
// line gives an empty list, which is not a failure.
std::optional<QStringList> SplitArguments(const QString &line) {
  QStringList arguments;
  QString current;
  bool inArgument = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == u' ') {
      if (inArgument)
        arguments << current;
      current.clear();
      inArgument = false;
    } else if (c == u'"') {
      // Set before any character is read, so that "" counts as an empty argument. The closing
      // quote does not end the argument: "a b"c is the one argument a bc.
      inArgument = true;
      // Leaves i on the closing quote, which the outer loop's increment then passes.
      for (++i;; ++i) {
        if (i == line.size())
          return std::nullopt;
        if (line[i] == u'"')
          break;
        if (line[i] == u'`' || line[i] == u'$')
          return std::nullopt; // must be escaped inside quotes
        if (line[i] == u'\\') {
          if (++i == line.size())
            return std::nullopt;
          if (!QStringLiteral("\"`$\\").contains(line[i]))
            return std::nullopt;
        }
        current += line[i];
      }
    } else {
      if (QStringLiteral("\t\n\"'\\><~|&;$*?#()`").contains(c))
        return std::nullopt;
      inArgument = true;
      current += c;
    }
  }
  if (inArgument)
    arguments << current;
  return arguments;
}

} // namespace

std::optional<QStringList> ArgumentsOfExec(const QString &value, const QString &file) {
  const std::optional<QString> unescaped = UnescapeStringValue(value);
  if (!unescaped)
    return std::nullopt;
  // Inserted after unescaping, the file name keeps its own backslashes, but it still goes through
  // the split below: a blank in it would make two arguments.
  const std::optional<QString> expanded = ExpandFieldCodes(*unescaped, file);
  if (!expanded)
    return std::nullopt;
  return SplitArguments(*expanded);
}
