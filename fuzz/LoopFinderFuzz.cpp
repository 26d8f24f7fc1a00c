// libFuzzer target: the feedback-loop finder against a plain walk of the same model. The
// bytes make a model of up to seven variables and twenty relationships (awake or asleep,
// with or without a self-change, ends sometimes outside the list, several relationships
// between the same two variables) and a cap from 1 to 64 or none. The walk tries every path
// from each variable through variables later in the list, one relationship at a time; its
// loops, sorted by the documented order, must be the finder's, cut at the cap, with Capped
// telling whether there were more, and each polarity numbered from 1.
#include "editor/FeedbackLoops.h"
#include "editor/LoopStructure.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using causim::TFeedbackLoop;
using causim::TLoopStructure;

// Beyond this the walk gives up: such an input would be slow, not wrong.
constexpr std::size_t kWalkCap = 20000;

class TBytes {
public:
  TBytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

private:
  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
};

TLoopStructure ModelOf(TBytes &bytes) {
  TLoopStructure model;
  const int variables = 1 + bytes.Next() % 7;
  for (int v = 0; v < variables; ++v) {
    const uint8_t traits = bytes.Next();
    causim::TLoopVariable variable;
    variable.Name = "v" + std::to_string(v);
    variable.Awake = (traits & 1) == 0;
    variable.SelfChange = (traits & 2) ? ((traits & 4) ? 0.1 : -0.1) : 0;
    variable.OutputCanBeNegative = (traits & 8) != 0;
    model.Variables.push_back(variable);
  }
  for (int r = 0; r < 20 && !bytes.Empty(); ++r) {
    const uint8_t ends = bytes.Next();
    const uint8_t traits = bytes.Next();
    causim::TLoopRelationship relationship;
    // An end of 7 lies outside a list of at most seven variables.
    relationship.Source = (ends & 7) < variables ? ends & 7 : -1;
    relationship.Target = (ends >> 4 & 7) < variables ? ends >> 4 & 7 : -1;
    relationship.Awake = (traits & 1) == 0;
    relationship.SameDirection = (traits & 2) == 0;
    model.Relationships.push_back(relationship);
  }
  return model;
}

// Every loop from `start` through variables after it, continuing `path`; false once the walk
// has more than kWalkCap.
bool Walk(const TLoopStructure &model, int start, TFeedbackLoop &path,
          std::vector<TFeedbackLoop> &loops) {
  const int at = path.Variables.back();
  for (int r = 0; r < int(model.Relationships.size()); ++r) {
    const causim::TLoopRelationship &link = model.Relationships[std::size_t(r)];
    if (!link.Awake || link.Source != at || link.Target < start ||
        !model.Variables[std::size_t(link.Target)].Awake)
      continue;
    path.Relationships.push_back(r);
    if (link.Target == start) {
      loops.push_back(path);
      if (loops.size() > kWalkCap)
        return false;
    } else if (std::find(path.Variables.begin(), path.Variables.end(), link.Target) ==
               path.Variables.end()) {
      path.Variables.push_back(link.Target);
      if (!Walk(model, start, path, loops))
        return false;
      path.Variables.pop_back();
    }
    path.Relationships.pop_back();
  }
  return true;
}

// Sorted as the finder promises: by length, by the variables' positions, a self-change
// before a relationship loop through the same variable, then by the relationships.
bool Before(const TFeedbackLoop &a, const TFeedbackLoop &b) {
  return std::forward_as_tuple(a.Variables.size(), a.Variables, !a.SelfChange, a.Relationships) <
         std::forward_as_tuple(b.Variables.size(), b.Variables, !b.SelfChange, b.Relationships);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  TBytes bytes(data, size);
  const uint8_t capByte = bytes.Next();
  const std::size_t cap = capByte < 192 ? 1 + capByte % 64 : causim::kLoopCap;
  const TLoopStructure model = ModelOf(bytes);

  std::vector<TFeedbackLoop> walked;
  for (int v = 0; v < int(model.Variables.size()); ++v) {
    const causim::TLoopVariable &variable = model.Variables[std::size_t(v)];
    if (!variable.Awake)
      continue;
    if (variable.SelfChange != 0) {
      TFeedbackLoop own;
      own.Variables = {v};
      own.SelfChange = true;
      walked.push_back(own);
    }
    TFeedbackLoop path;
    path.Variables = {v};
    if (!Walk(model, v, path, walked))
      return 0;
  }
  std::sort(walked.begin(), walked.end(), Before);

  const causim::TLoopList found = causim::FindFeedbackLoops(model, cap);
  if (found.Capped != (walked.size() > cap))
    std::abort();
  if (found.Loops.size() != std::min(walked.size(), cap))
    std::abort();
  int numbered[3] = {0, 0, 0};
  for (std::size_t i = 0; i < found.Loops.size(); ++i) {
    const TFeedbackLoop &loop = found.Loops[i];
    if (loop.Variables != walked[i].Variables || loop.Relationships != walked[i].Relationships ||
        loop.SelfChange != walked[i].SelfChange)
      std::abort();
    const int p = int(loop.Polarity);
    if (loop.Name != causim::PolarityLetter(loop.Polarity) + std::to_string(++numbered[p]))
      std::abort();
  }
  return 0;
}
