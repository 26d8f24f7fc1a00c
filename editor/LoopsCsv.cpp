// The loops CSV of the headless run.
#include "editor/LoopsCsv.h"

#include "editor/FeedbackLoops.h"
#include "editor/LoopStructure.h"
#include "editor/ResultsCsv.h"

namespace causim {

// Appends a row for each loop to one string, taking the members' names from the structure, so an
// empty list gives the header line alone.
std::string LoopsCsv(const TLoopStructure &structure, const TLoopList &list) {
  std::string csv = "loop,polarity,length,variables";
  csv += kCsvLineEnd;
  for (const TFeedbackLoop &loop : list.Loops) {
    csv += loop.Name;
    csv += ',';
    csv += PolarityLetter(loop.Polarity);
    csv += ',';
    csv += std::to_string(loop.Variables.size());
    csv += ',';
    // A name may hold a comma or a quote, so the joined names are quoted as one field.
    csv += CsvField(LoopMemberNames(structure, loop, " -> "));
    csv += kCsvLineEnd;
  }
  return csv;
}

} // namespace causim
