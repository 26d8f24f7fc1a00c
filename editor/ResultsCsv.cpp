// CSV of the recorded runs.
#include "editor/ResultsCsv.h"

#include "editor/ResultsStore.h"
#include "editor/UniqueNames.h"
#include "platform/NumberFormat.h"

#include <string_view>

namespace causim {

namespace {

// Collects all the names before writing, since telling repeated ones apart needs the whole list.
// Two variables named A give A.value, A.level, A (2).value and A (2).level.
std::string HeaderLine(const TRecordedRun &run) {
  std::vector<std::string> names;
  for (const TSeriesInfo &s : run.Series())
    names.push_back(s.Name);
  std::string line = "run,tick";
  for (const std::string &name : ColumnNames(names))
    AppendValueLevelColumns(line, name);
  return line + kCsvLineEnd;
}

} // namespace

// Looks at the first character alone; the empty test must precede text[0].
std::string SpreadsheetText(const std::string &text) {
  // A spreadsheet takes a cell that starts so for a formula (or strips the blank): the
  // apostrophe makes it text there and is the only byte added.
  const bool formulaLike =
      !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
  return formulaLike ? "'" + text : text;
}

std::string CsvField(const std::string &text) {
  // The apostrophe goes in before the quoting, so that it lands inside the quotes: =a,b becomes
  // "'=a,b".
  const std::string field = SpreadsheetText(text);
  if (field.find_first_of(",\"\r\n") == std::string::npos)
    return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::vector<std::string> ColumnNames(const std::vector<std::string> &names) {
  TUniqueNames used(TUniqueNames::TCase::Kept);
  std::vector<std::string> columns;
  columns.reserve(names.size());
  for (const std::string &name : names)
    columns.push_back(used.Take(name));
  return columns;
}

void AppendValueLevelColumns(std::string &line, const std::string &name) {
  line += ',';
  // The suffix is joined before escaping; added afterwards, it would fall outside the closing
  // quote of a name with a comma.
  line += CsvField(name + ".value");
  line += ',';
  line += CsvField(name + ".level");
}

// Numbers bypass CsvField, which would put an apostrophe before a minus sign and turn a negative
// value into text.
void AppendValueLevel(std::string &line, Extended value, Extended level) {
  line += ',';
  line += FormatRealC17(value);
  line += ',';
  line += FormatRealC17(level);
}

void AppendRunCsv(std::string &csv, const TRecordedRun &run, const std::string &runName,
                  bool withHeader) {
  if (withHeader)
    csv += HeaderLine(run);
  const std::string name = CsvField(runName);
  for (std::size_t row = 0; row < run.Rows(); ++row) {
    csv += name;
    csv += ',';
    csv += std::to_string(run.Tick(row));
    // Same series order as HeaderLine, which is all that ties a cell to its column.
    for (std::size_t s = 0; s < run.Series().size(); ++s)
      AppendValueLevel(csv, run.Value(row, s), run.Level(row, s));
    csv += kCsvLineEnd;
  }
}

std::string LoopScoresHeader(const std::vector<TFeedbackLoop> &loops) {
  std::string line = "tick";
  for (const TFeedbackLoop &loop : loops) {
    line += ',';
    line += CsvField(loop.Name);
  }
  return line + kCsvLineEnd;
}

// The scores must come in the order of the loops given to LoopScoresHeader, one for each; nothing
// here checks it.
void AppendLoopScoresRow(std::string &rows, long long tick, const std::vector<double> &relative) {
  rows += std::to_string(tick);
  for (double score : relative) {
    rows += ',';
    rows += FormatRealC17(score);
  }
  rows += kCsvLineEnd;
}

std::string ResultsCsv(const TResultsStore &store, const std::string &liveName) {
  std::string csv;
  std::string lastHeader;
  // Headers are compared as text, so a renamed variable also brings a new one. lastHeader starts
  // empty and no header is, so the first run gets its header. Runs with columns X, X, Y, X get
  // headers at the first, third and fourth.
  auto add = [&](const TRecordedRun &run, const std::string &name) {
    const std::string header = HeaderLine(run);
    AppendRunCsv(csv, run, name, header != lastHeader);
    lastHeader = header;
  };
  for (const TRecordedRun &run : store.Kept())
    add(run, run.Name);
  // An empty live run adds nothing, not even a header; with no kept runs either, the result is an
  // empty string.
  if (!store.Live().Empty())
    add(store.Live(), liveName);
  return csv;
}

} // namespace causim
