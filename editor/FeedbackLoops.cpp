// Finding the feedback loops: the elementary circuits of the acting relationships (with
// parallel relationships between the same two variables giving one loop each), the
// variables' own self-change, polarity from the link signs, order and names.
#include "editor/FeedbackLoops.h"

#include "editor/ElementaryCircuits.h"
#include "editor/LinkPolarity.h"
#include "editor/LoopStructure.h"
#include "platform/UserText.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>

namespace causim {

namespace {

// The acting relationships as a graph of variables, keeping for each edge the
// relationships it stands for, in list order.
class TLoopGraph {
public:
  explicit TLoopGraph(const TLoopStructure &structure) {
    const std::size_t n = structure.Variables.size();
    std::vector<std::map<int, std::vector<int>>> edges(n);
    for (std::size_t i = 0; i < structure.Relationships.size(); ++i) {
      const TLoopRelationship &r = structure.Relationships[i];
      if (LinkActs(structure, r))
        edges[static_cast<std::size_t>(r.Source)][r.Target].push_back(static_cast<int>(i));
    }
    Successors.resize(n);
    relationships_.resize(n);
    for (std::size_t v = 0; v < n; ++v)
      for (auto &[w, list] : edges[v]) {
        Successors[v].push_back(w);
        relationships_[v].push_back(std::move(list));
      }
  }

  // The relationships from u to w (u's successors are ascending, as are these lists).
  const std::vector<int> &Between(int u, int w) const {
    const std::vector<int> &next = Successors[static_cast<std::size_t>(u)];
    const auto at = std::lower_bound(next.begin(), next.end(), w) - next.begin();
    return relationships_[static_cast<std::size_t>(u)][static_cast<std::size_t>(at)];
  }

  // How many loops a circuit of variables stands for, stopping early past `limit`.
  std::size_t LoopsThrough(const std::vector<int> &circuit, std::size_t limit) const {
    std::size_t count = 1;
    for (std::size_t i = 0; i < circuit.size() && count <= limit; ++i)
      count *= Between(circuit[i], circuit[(i + 1) % circuit.size()]).size();
    return count;
  }

  TDigraph Successors;

private:
  std::vector<std::vector<std::vector<int>>> relationships_;
};

class TLoopCollector {
public:
  TLoopCollector(const TLoopStructure &structure, const TLoopGraph &graph, std::size_t cap,
                 const std::atomic<bool> *cancel)
      : structure_(structure), graph_(graph), signs_(LinkSigns(structure)), cap_(cap),
        cancel_(cancel) {}

  bool Full() const { return loops_.size() >= cap_; }
  bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }

  void AddSelfChange(int v) {
    const double rate = structure_.Variables[static_cast<std::size_t>(v)].SelfChange;
    if (rate == 0 || Full())
      return;
    TFeedbackLoop loop;
    loop.Variables = {v};
    loop.SelfChange = true;
    loop.Polarity = rate > 0 ? TLoopPolarity::Reinforcing : TLoopPolarity::Balancing;
    loops_.push_back(std::move(loop));
  }

  // One loop for every choice of relationship along the circuit, in the order of the
  // choices' list positions. Returns false once the cap is reached or the search cancelled.
  bool AddCircuit(const std::vector<int> &circuit) {
    const std::size_t length = circuit.size();
    std::vector<const std::vector<int> *> choices(length);
    for (std::size_t i = 0; i < length; ++i)
      choices[i] = &graph_.Between(circuit[i], circuit[(i + 1) % length]);
    std::vector<std::size_t> pick(length, 0);
    for (;;) {
      if (Full() || Cancelled())
        return false;
      TFeedbackLoop loop;
      loop.Variables = circuit;
      loop.Relationships.resize(length);
      for (std::size_t i = 0; i < length; ++i)
        loop.Relationships[i] = (*choices[i])[pick[i]];
      loop.Polarity = PolarityOf(loop.Relationships);
      loops_.push_back(std::move(loop));
      std::size_t i = length;
      while (i > 0 && ++pick[i - 1] == choices[i - 1]->size())
        pick[--i] = 0;
      if (i == 0)
        return true;
    }
  }

  std::vector<TFeedbackLoop> Take() { return std::move(loops_); }

private:
  TLoopPolarity PolarityOf(const std::vector<int> &relationships) const {
    bool negative = false;
    for (int r : relationships) {
      switch (signs_[static_cast<std::size_t>(r)]) {
      case TLinkSign::Undetermined:
        return TLoopPolarity::Undetermined;
      case TLinkSign::Negative:
        negative = !negative;
        break;
      case TLinkSign::Positive:
        break;
      }
    }
    return negative ? TLoopPolarity::Balancing : TLoopPolarity::Reinforcing;
  }

  const TLoopStructure &structure_;
  const TLoopGraph &graph_;
  std::vector<TLinkSign> signs_;
  std::size_t cap_;
  const std::atomic<bool> *cancel_;
  std::vector<TFeedbackLoop> loops_;
};

bool InOrder(const TFeedbackLoop &a, const TFeedbackLoop &b) {
  return std::forward_as_tuple(a.Variables.size(), a.Variables, !a.SelfChange, a.Relationships) <
         std::forward_as_tuple(b.Variables.size(), b.Variables, !b.SelfChange, b.Relationships);
}

void Name(std::vector<TFeedbackLoop> &loops) {
  std::array<int, 3> count{};
  for (TFeedbackLoop &loop : loops) {
    const auto p = static_cast<std::size_t>(loop.Polarity);
    loop.Name = PolarityLetter(loop.Polarity) + std::to_string(++count[p]);
  }
}

// Whether the model has more than `cap` loops, counted by Johnson's algorithm with its
// circuits kept; they stand for every loop when there are no more than `cap`.
bool CountPastCap(const TLoopStructure &structure, const TLoopGraph &graph, std::size_t cap,
                  const std::atomic<bool> *cancel, std::vector<std::vector<int>> &circuits) {
  std::size_t count = 0;
  for (const TLoopVariable &v : structure.Variables)
    count += v.Awake && v.SelfChange != 0;
  if (count > cap)
    return true;
  const bool finished = JohnsonCircuits(graph.Successors, [&](const std::vector<int> &c) {
    count += graph.LoopsThrough(c, cap);
    circuits.push_back(c);
    return count <= cap && !(cancel && cancel->load(std::memory_order_relaxed));
  });
  return !finished && count > cap;
}

// The search over variables indexed by rank: the loops come out in order, named.
TLoopList FindInRankOrder(const TLoopStructure &structure, std::size_t cap,
                          const std::atomic<bool> *cancel) {
  const TLoopGraph graph(structure);
  TLoopCollector collector(structure, graph, cap, cancel);
  std::vector<std::vector<int>> circuits;
  TLoopList list;
  list.Capped = CountPastCap(structure, graph, cap, cancel, circuits);
  if (collector.Cancelled())
    return {};
  const auto n = static_cast<int>(structure.Variables.size());
  if (!list.Capped) {
    for (int v = 0; v < n; ++v)
      if (structure.Variables[static_cast<std::size_t>(v)].Awake)
        collector.AddSelfChange(v);
    for (const std::vector<int> &c : circuits)
      collector.AddCircuit(c);
    list.Loops = collector.Take();
    std::sort(list.Loops.begin(), list.Loops.end(), InOrder);
  } else {
    // Too many to sort them all: walk them in order and stop at the cap. The walk leaves
    // out the loops of length 1, which come first, a self-change before its relationships.
    for (int v = 0; v < n; ++v) {
      if (!structure.Variables[static_cast<std::size_t>(v)].Awake)
        continue;
      collector.AddSelfChange(v);
      if (const auto &next = graph.Successors[static_cast<std::size_t>(v)];
          std::binary_search(next.begin(), next.end(), v))
        collector.AddCircuit({v});
    }
    CircuitsInOrder(graph.Successors, [&](const std::vector<int> &c) {
      return c.size() == 1 || collector.AddCircuit(c);
    });
    list.Loops = collector.Take();
  }
  if (collector.Cancelled())
    return {};
  Name(list.Loops);
  return list;
}

} // namespace

TLoopList FindFeedbackLoops(const TLoopStructure &structure, std::size_t cap,
                            const std::atomic<bool> *cancel) {
  const std::size_t n = structure.Variables.size();
  std::vector<int> byRank(n);
  std::iota(byRank.begin(), byRank.end(), 0);
  std::stable_sort(byRank.begin(), byRank.end(), [&structure](int a, int b) {
    return structure.Variables[static_cast<std::size_t>(a)].Rank <
           structure.Variables[static_cast<std::size_t>(b)].Rank;
  });
  std::vector<int> rankOf(n);
  for (std::size_t r = 0; r < n; ++r)
    rankOf[static_cast<std::size_t>(byRank[r])] = static_cast<int>(r);
  TLoopStructure ranked;
  ranked.Variables.reserve(n);
  for (int v : byRank)
    ranked.Variables.push_back(structure.Variables[static_cast<std::size_t>(v)]);
  ranked.Relationships = structure.Relationships;
  for (TLoopRelationship &r : ranked.Relationships) {
    if (r.Source >= 0 && static_cast<std::size_t>(r.Source) < n)
      r.Source = rankOf[static_cast<std::size_t>(r.Source)];
    if (r.Target >= 0 && static_cast<std::size_t>(r.Target) < n)
      r.Target = rankOf[static_cast<std::size_t>(r.Target)];
  }
  TLoopList list = FindInRankOrder(ranked, cap, cancel);
  for (TFeedbackLoop &loop : list.Loops)
    for (int &v : loop.Variables)
      v = byRank[static_cast<std::size_t>(v)];
  return list;
}

TLoopList FindFeedbackLoops(const TEditor &editor, std::size_t cap) {
  return FindFeedbackLoops(TakeLoopStructure(editor), cap);
}

std::string CappedLoopsText(std::size_t cap) {
  const std::string count = std::to_string(cap);
  return Fill(
      Tr("FeedbackLoops", "O modelo tem mais de %1 laços; a lista traz só os %1 primeiros."),
      {count});
}

const char *PolarityLetter(TLoopPolarity polarity) {
  switch (polarity) {
  case TLoopPolarity::Reinforcing:
    return "R";
  case TLoopPolarity::Balancing:
    return "B";
  case TLoopPolarity::Undetermined:
    break;
  }
  return "U";
}

std::string LoopMemberNames(const TLoopStructure &structure, const TFeedbackLoop &loop,
                            std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < loop.Variables.size(); ++i) {
    if (i > 0)
      text += separator;
    text += structure.Variables[static_cast<std::size_t>(loop.Variables[i])].Name;
  }
  return text;
}

} // namespace causim
