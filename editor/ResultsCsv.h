// The recorded runs as CSV, in the headless run's format: a `run` column, then `tick` and
// `<Name>.value`, `<Name>.level` for every variable in the order they were made (names
// told apart by ColumnNames), numbers in the C
// locale with 17 significant digits, CR LF after every line.
#pragma once

#include "editor/FeedbackLoops.h"
#include "platform/Extended.h"

#include <string>
#include <vector>

namespace causim {

class TRecordedRun;
class TResultsStore;

// A text (a name, never a number) as a spreadsheet is to show it: one that starts with =,
// +, -, @, a tab or a carriage return gets a leading apostrophe, so that a spreadsheet
// opening or pasting it shows it as text instead of running it as a formula.
std::string SpreadsheetText(const std::string &text);

// A text field, spreadsheet-safe as above. RFC 4180: a field with a comma, quote or line
// break is quoted, its quotes doubled.
std::string CsvField(const std::string &text);

// The variables' names as the CSV's columns know them, in the same order: a name that an
// earlier one already has gets " (2)", " (3)"... (the first free one), so that a CSV reader
// does not read two variables' values as one's.
std::vector<std::string> ColumnNames(const std::vector<std::string> &names);

// The pieces of every tick's line, shared with the headless run's CSV so that the two
// cannot drift apart: ",<Name>.value,<Name>.level" in the header, ",<value>,<level>" in a
// row, and the CR LF that ends each line.
void AppendValueLevelColumns(std::string &line, const std::string &name);
void AppendValueLevel(std::string &line, Extended value, Extended level);
inline constexpr const char *kCsvLineEnd = "\r\n";

// One block: the header line (when `withHeader`) and one line per row of the run, whose
// `run` column holds `runName`.
void AppendRunCsv(std::string &csv, const TRecordedRun &run, const std::string &runName,
                  bool withHeader);

// The loop scores' CSV: "tick" and each loop's name in the header; each row the tick and
// every loop's relative score.
std::string LoopScoresHeader(const std::vector<TFeedbackLoop> &loops);
void AppendLoopScoresRow(std::string &rows, long long tick, const std::vector<double> &relative);

// Every kept run in order, then the live run (named `liveName`). A header line opens the
// file and is repeated only where a run's columns differ from the run before it.
std::string ResultsCsv(const TResultsStore &store, const std::string &liveName);

} // namespace causim
