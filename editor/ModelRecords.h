// A model file's records as the reader finds them, held by no editor: opening a file reads
// them aside and hands them to the editor only when the whole file was read.
#pragma once

#include "editor/LineSource.h"
#include "model/uRel.h"
#include "model/uVar.h"
#include "platform/Result.h"
#include "platform/Surface.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace causim {

struct TModelRecords {
  // Declared before the relationships, so that it outlives them: they point into it.
  std::vector<std::unique_ptr<TVariavel>> Variables;
  std::vector<std::unique_ptr<TRelacionamento>> Relationships;
  // The run's values the file sets, in the file's order; absent when the reading stopped
  // before them.
  std::optional<int> Method;
  std::optional<std::pair<long long, std::string>> Clock; // the ticks and their line as written
  std::optional<std::string> TimeUnit;
  std::optional<int> Interval;
};

struct TModelRead {
  // Refused (line 1) when the first line is not this version's header, nothing then read;
  // BadLine when a line stops the reading, the records before it then kept.
  TResult Status;
  TModelRecords Records;
};

// Reads a model file's lines. The objects are made for `canvas` (null: none, their names
// then measured by whoever draws them).
TModelRead ReadModelRecords(TLineSource &lines, Surface *canvas);

} // namespace causim
