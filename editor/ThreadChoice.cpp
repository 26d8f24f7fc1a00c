#include "editor/ThreadChoice.h"

#include <algorithm>
#include <iterator>

namespace causim {

void TThreadChoice::Reset(int many) {
  many_ = std::max(1, many);
  chosen_ = 1;
  tick_ = 0;
  trying_ = many_ > 1;
}

// The trials alternate, split first, so that a change of load during them touches both.
int TThreadChoice::ThreadsForNextTick() const {
  if (!trying_)
    return chosen_;
  return tick_ % 2 == 0 ? many_ : 1;
}

void TThreadChoice::Record(std::chrono::nanoseconds took) {
  if (many_ == 1)
    return;
  if (!trying_) {
    if (++tick_ == kKeepFor) {
      trying_ = true;
      tick_ = 0;
    }
    return;
  }
  // Through a pointer: GCC 12 with AddressSanitizer and UndefinedBehaviorSanitizer together
  // writes out of bounds when a conditional of two arrays is indexed directly.
  std::chrono::nanoseconds *trials = tick_ % 2 == 0 ? split_ : one_;
  trials[tick_ / 2] = took;
  if (++tick_ < 2 * kTrialsEach)
    return;
  chosen_ = Median(split_) < Median(one_) ? many_ : 1;
  trying_ = false;
  tick_ = 0;
}

std::chrono::nanoseconds
TThreadChoice::Median(const std::chrono::nanoseconds (&times)[kTrialsEach]) {
  std::chrono::nanoseconds sorted[kTrialsEach];
  std::copy(std::begin(times), std::end(times), sorted);
  std::nth_element(sorted, sorted + kTrialsEach / 2, sorted + kTrialsEach);
  return sorted[kTrialsEach / 2];
}

} // namespace causim
