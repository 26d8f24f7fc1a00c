// The feedback loops of a model, found from its structure alone: every elementary cycle of
// the awake relationships between awake variables, plus a loop of length 1 for every awake
// variable with a non-zero self-change rate. docs/loops.md gives the rules.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace causim {

class TEditor;
struct TLoopStructure;

enum class TLoopPolarity { Reinforcing, Balancing, Undetermined };

struct TFeedbackLoop {
  // Indices into the variables in the order they were made (TMadeOrder), starting at the
  // loop's variable of the lowest rank (TLoopVariable::Rank: by name), in the direction of
  // its relationships.
  std::vector<int> Variables;
  // Indices into the relationships in the order they were made: link i goes from
  // Variables[i] to Variables[(i + 1) % size]. Empty for a variable's own self-change.
  std::vector<int> Relationships;
  bool SelfChange = false;
  TLoopPolarity Polarity = TLoopPolarity::Undetermined;
  // R1, R2, ..., B1, ..., U1: numbered in list order within each polarity.
  std::string Name;
};

struct TLoopList {
  std::vector<TFeedbackLoop> Loops;
  // True when the model has more loops than the cap: Loops holds the first ones in order.
  bool Capped = false;
};

inline constexpr std::size_t kLoopCap = 10000;

// Sorted by length, then by their variables' ranks (by name, then place on the drawing),
// so that the names depend on the model alone: not on the drawing order, which a click
// changes and the file keeps, nor on the order the objects were made in. Loops through the
// same variables by different relationships follow the order those relationships were
// made in, a variable's own self-change before them.
TLoopList FindFeedbackLoops(const TEditor &editor, std::size_t cap = kLoopCap);

// The same over a copy of the structure (LoopStructure.h), for a search on another thread.
// It gives up, returning an empty list, soon after *cancel turns true.
TLoopList FindFeedbackLoops(const TLoopStructure &structure, std::size_t cap = kLoopCap,
                            const std::atomic<bool> *cancel = nullptr);

// Said in the window and headless when the list stops at the cap.
std::string CappedLoopsText(std::size_t cap = kLoopCap);

// "R", "B" or "U".
const char *PolarityLetter(TLoopPolarity polarity);

// The names of the loop's variables in its order, joined by `separator`.
std::string LoopMemberNames(const TLoopStructure &structure, const TFeedbackLoop &loop,
                            std::string_view separator);

} // namespace causim
