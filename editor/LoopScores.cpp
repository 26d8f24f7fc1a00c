// Link, loop and relative loop scores per tick (docs/loops.md, "Which loop dominates").
#include "editor/LoopScores.h"

#include "editor/ModelIndex.h"
#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>

namespace causim {

namespace {

// A tick is 100 substeps of 0.001: a rate moves its stock by a tenth of itself per tick,
// and a self-change rate, applied per substep, by a hundred times itself.
constexpr Extended kTickSpan = kSubstepsPerTick * kTimeStep;

double Sign(Extended x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// |part / whole| with the sign of part / input change; 0 where either change is 0.
double PartialScore(Extended part, Extended whole, Extended inputChange) {
  if (whole == 0 || inputChange == 0)
    return 0;
  return static_cast<double>(std::fabs(part / whole)) * Sign(part) * Sign(inputChange);
}

int Find(std::vector<int> &parent, int i) {
  while (parent[i] != i)
    i = parent[i] = parent[parent[i]];
  return i;
}

} // namespace

TLoopScores::TLoopScores(const TEditor &editor, std::vector<TFeedbackLoop> loops)
    : loops_(std::move(loops)) {
  const TModelIndex index = TModelIndex::MadeOrder(editor);
  variables_ = index.Variables();
  relationships_ = index.Relationships();
  const int nv = static_cast<int>(variables_.size());
  const int nr = static_cast<int>(relationships_.size());

  sources_.resize(nv);
  nodes_.resize(nv);
  for (int v = 0; v < nv; ++v) {
    const TVariavel &var = index.Variable(v);
    sources_[v].Awake = var.Awake;
    if (var.IsOnOff())
      sources_[v].Output = var.EffectWhenOn;
    TNode &node = nodes_[v];
    node.SelfRate = SignedSelfChangeRate(var.SelfChangeRate, var.SelfChangeDecreases);
    node.Positive = !var.AnyValue();
    node.How = var.CombinationMode;
    // Inputs in the order the tick combines them: the target's own list.
    const auto inputs = index.Inputs(v);
    node.Inputs.assign(inputs.begin(), inputs.end());
    node.Stock = index.IsStock(v);
  }
  relationshipSource_.resize(nr);
  relationshipTarget_.resize(nr);
  relationshipInput_.resize(nr);
  for (int r = 0; r < nr; ++r) {
    relationshipSource_[r] = index.Source(r);
    relationshipTarget_[r] = index.Target(r);
    relationshipInput_[r] = index.InputPlace(r);
  }

  // Only the links some loop goes through are scored.
  std::vector<char> relNeeded(nr, 0), selfNeeded(nv, 0);
  std::vector<int> parent(nv);
  std::iota(parent.begin(), parent.end(), 0);
  for (const TFeedbackLoop &loop : loops_) {
    for (int r : loop.Relationships)
      relNeeded[r] = 1;
    if (loop.SelfChange)
      selfNeeded[loop.Variables.front()] = 1;
    for (int v : loop.Variables)
      parent[Find(parent, v)] = Find(parent, loop.Variables.front());
  }
  // Grouped by target, whose values with all and with none of its inputs changed serve
  // every input's score.
  std::vector<int> scoredTargetOf(nv, -1);
  for (int r = 0; r < nr; ++r) {
    const int v = relationshipTarget_[r];
    if (!relNeeded[r] || relationshipSource_[r] < 0 || v < 0 || relationshipInput_[r] < 0)
      continue;
    if (scoredTargetOf[v] < 0) {
      scoredTargetOf[v] = static_cast<int>(scoredTargets_.size());
      scoredTargets_.push_back({v, {}});
    }
    scoredTargets_[scoredTargetOf[v]].Relationships.push_back(r);
  }
  for (int v = 0; v < nv; ++v)
    if (selfNeeded[v])
      neededSelfChanges_.push_back(v);

  std::vector<int> groupOfRoot(nv, -1);
  groups_.reserve(loops_.size());
  for (const TFeedbackLoop &loop : loops_) {
    int &g = groupOfRoot[Find(parent, loop.Variables.front())];
    if (g < 0) {
      g = static_cast<int>(groupSizes_.size());
      groupSizes_.push_back(0);
    }
    groups_.push_back(g);
    ++groupSizes_[g];
  }

  now_.resize(nv);
  before_.resize(nv);
  stepBefore_.assign(nv, 0);
  linkScores_.assign(nr + nv, 0);
  scores_.assign(loops_.size(), 0);
  relative_.assign(loops_.size(), 0);
  groupSums_.assign(groupSizes_.size(), 0);
  groupStart_.assign(1, 0);
  for (std::size_t size : groupSizes_)
    groupStart_.push_back(groupStart_.back() + size);
  loopsByGroup_.resize(loops_.size());
  std::vector<std::size_t> next(groupStart_.begin(), groupStart_.end() - 1);
  for (std::size_t i = 0; i < loops_.size(); ++i)
    loopsByGroup_[next[groups_[i]]++] = static_cast<int>(i);
  BuildLinkTree(nr);
}

void TLoopScores::BuildLinkTree(int relationships) {
  // The tree as the loops make it, each node's children in the order they appear...
  std::map<std::pair<int, int>, int> child; // (parent, link) -> node
  std::vector<int> links = {-1};
  std::vector<std::vector<int>> children(1);
  std::vector<int> ends;
  ends.reserve(loops_.size());
  for (const TFeedbackLoop &loop : loops_) {
    int node = 0;
    auto step = [&](int link) {
      const int next = static_cast<int>(links.size());
      const auto [it, added] = child.try_emplace({node, link}, next);
      if (added) {
        links.push_back(link);
        children.emplace_back();
        children[node].push_back(next);
      }
      node = it->second;
    };
    if (loop.SelfChange)
      step(relationships + loop.Variables.front());
    for (int r : loop.Relationships)
      step(r);
    ends.push_back(node);
  }
  // ...then numbered depth first, so that every subtree is one run of nodes.
  std::vector<int> number(links.size(), -1);
  trieParent_.clear();
  trieLink_.clear();
  trieEnd_.assign(links.size(), 0);
  std::vector<std::pair<int, int>> stack = {{0, -1}}; // node, its parent's number
  while (!stack.empty()) {
    const auto [node, parent] = stack.back();
    stack.pop_back();
    number[node] = static_cast<int>(trieLink_.size());
    trieParent_.push_back(parent);
    trieLink_.push_back(links[node]);
    for (auto it = children[node].rbegin(); it != children[node].rend(); ++it)
      stack.emplace_back(*it, number[node]);
  }
  // A subtree ends where the next node not below it starts.
  for (int n = static_cast<int>(trieLink_.size()) - 1; n >= 0; --n) {
    trieEnd_[n] = std::max(trieEnd_[n], n + 1);
    if (trieParent_[n] >= 0)
      trieEnd_[trieParent_[n]] = std::max(trieEnd_[trieParent_[n]], trieEnd_[n]);
  }
  // The loops that end at node n, by their places in loopsByGroup_:
  // endPlaces_[endsFrom_[n] ... endsFrom_[n + 1]).
  endsFrom_.assign(trieLink_.size() + 1, 0);
  for (int end : ends)
    ++endsFrom_[number[end] + 1];
  std::partial_sum(endsFrom_.begin(), endsFrom_.end(), endsFrom_.begin());
  endPlaces_.resize(loops_.size());
  std::vector<int> next(endsFrom_.begin(), endsFrom_.end() - 1);
  for (std::size_t k = 0; k < loopsByGroup_.size(); ++k)
    endPlaces_[next[number[ends[loopsByGroup_[k]]]]++] = static_cast<int>(k);
  trieProducts_.assign(trieLink_.size(), 1.0);
  placeProducts_.assign(loops_.size(), 0);
  reached_.assign((loops_.size() + 63) / 64, 0);
  scoringPlaces_.assign(loops_.size(), 0);
}

void TLoopScores::Read(std::vector<TState> &states) const {
  for (std::size_t v = 0; v < variables_.size(); ++v) {
    states[v].Value = variables_[v]->Value;
    states[v].On = variables_[v]->ActsOnTargets();
  }
}

void TLoopScores::Start() {
  Read(now_);
  before_ = now_;
  std::fill(stepBefore_.begin(), stepBefore_.end(), Extended(0));
  std::fill(scores_.begin(), scores_.end(), 0.0);
  std::fill(relative_.begin(), relative_.end(), 0.0);
  scoring_ = 0;
}

void TLoopScores::TakeEffects(int variable) {
  const TNode &node = nodes_[variable];
  effects_.resize(node.Inputs.size());
  for (std::size_t k = 0; k < node.Inputs.size(); ++k) {
    const int r = node.Inputs[k];
    const int s = relationshipSource_[r];
    const TRelacionamento &rel = *relationships_[r];
    TInputEffect &e = effects_[k];
    e.Strength = rel.Strength;
    for (const bool now : {false, true}) {
      const TState &state = now ? now_[s] : before_[s];
      const bool acts = RelationshipActs(rel.Awake, sources_[s].Awake, state.On);
      const Extended output = OnOffOutput(sources_[s].Output, state.Value);
      (now ? e.ActsNow : e.ActsBefore) = acts;
      (now ? e.Now : e.Before) =
          acts ? RelationshipEffect(output, rel.Strength, rel.SameDirection, node.How) : 0;
    }
  }
}

TLoopScores::TComputed TLoopScores::Compute(int variable, TPick pick) const {
  const TNode &node = nodes_[variable];
  Extended acc = CombinationStart(node.How);
  Extended weight = 0;
  for (std::size_t k = 0; k < effects_.size(); ++k) {
    const TInputEffect &e = effects_[k];
    const bool now = pick.All || pick.Input == static_cast<int>(k);
    if (!(now ? e.ActsNow : e.ActsBefore))
      continue;
    acc = Accumulate(node.How, acc, now ? e.Now : e.Before);
    weight += e.Strength;
  }
  TComputed c;
  c.Acts = CombinationActs(weight);
  acc = CombinationResult(node.How, acc, weight);
  if (node.Stock) {
    c.Value = c.Acts ? acc * kTickSpan : 0;
    return c;
  }
  const Extended self = pick.All || pick.Self ? now_[variable].Value : before_[variable].Value;
  c.Value = StoredValue(FinishNext(c.Acts ? acc : self, self, node.SelfRate), node.Positive);
  return c;
}

Extended TLoopScores::StockStep(int variable) const {
  return now_[variable].Value - before_[variable].Value;
}

double TLoopScores::FlowToStock(int variable, Extended flowChange) const {
  const Extended netFlowChange = StockStep(variable) - stepBefore_[variable];
  if (netFlowChange == 0)
    return 0;
  return static_cast<double>(std::fabs(flowChange / netFlowChange));
}

void TLoopScores::ScoreInputs(const TScoredTarget &target) {
  const int v = target.Variable;
  // A link whose source stands still scores 0 (whatever the target does): when no source
  // moved, nothing need be computed.
  const auto sourceMoved = [&](int r) {
    const int s = relationshipSource_[r];
    return now_[s].Value != before_[s].Value;
  };
  if (std::none_of(target.Relationships.begin(), target.Relationships.end(), sourceMoved)) {
    for (int r : target.Relationships)
      linkScores_[r] = 0;
    return;
  }
  TakeEffects(v);
  const Extended base = Compute(v, {}).Value;
  const Extended whole = Compute(v, {.All = true}).Value - base;
  const double toStock = nodes_[v].Stock ? FlowToStock(v, whole) : 1.0;
  for (int r : target.Relationships) {
    if (!sourceMoved(r)) {
      linkScores_[r] = 0;
      continue;
    }
    const int s = relationshipSource_[r];
    const Extended part = Compute(v, {.Input = relationshipInput_[r]}).Value - base;
    const double score = PartialScore(part, whole, now_[s].Value - before_[s].Value);
    linkScores_[r] = nodes_[v].Stock ? score * toStock : score;
  }
}

double TLoopScores::SelfChangeScore(int v) {
  const TNode &node = nodes_[v];
  const Extended change = StockStep(v);
  if (node.SelfRate == 0 || change == 0)
    return 0;
  // An auxiliary whose inputs act takes a share of its own value each substep; otherwise
  // (a stock, or an auxiliary holding its value) the self-change is a flow of
  // 100 x rate x value per tick.
  TakeEffects(v);
  const TComputed base = Compute(v, {});
  if (!node.Stock && base.Acts) {
    const Extended whole = Compute(v, {.All = true}).Value - base.Value;
    const Extended part = Compute(v, {.Self = true}).Value - base.Value;
    return PartialScore(part, whole, change);
  }
  const Extended flowChange = kSubstepsPerTick * node.SelfRate * change;
  return Sign(node.SelfRate) * FlowToStock(v, flowChange);
}

void TLoopScores::Tick() {
  std::swap(before_, now_);
  Read(now_);
  const std::size_t nr = relationshipSource_.size();
  for (const TScoredTarget &target : scoredTargets_)
    ScoreInputs(target);
  for (int v : neededSelfChanges_)
    linkScores_[nr + v] = SelfChangeScore(v);

  // The walk reaches only the nodes whose beginning does not score 0 and marks the loops
  // ending there; a loop not marked scores 0, whatever its other links (even where one of
  // them overflowed).
  for (std::size_t n = 1; n < trieLink_.size();) {
    const double product = trieProducts_[trieParent_[n]] * linkScores_[trieLink_[n]];
    if (product == 0) {
      n = static_cast<std::size_t>(trieEnd_[n]);
      continue;
    }
    trieProducts_[n] = product;
    for (int k = endsFrom_[n]; k < endsFrom_[n + 1]; ++k) {
      const auto place = static_cast<std::size_t>(endPlaces_[k]);
      placeProducts_[place] = product;
      reached_[place / 64] |= std::uint64_t{1} << (place % 64);
    }
    ++n;
  }
  // The loops that scored last tick score 0 unless marked again; the marked ones, in their
  // order group by group, are all that is added and divided (adding only them leaves each
  // sum as it would be with the zeros).
  for (std::size_t k = 0; k < scoring_; ++k) {
    const int i = loopsByGroup_[scoringPlaces_[k]];
    scores_[i] = relative_[i] = 0;
  }
  scoring_ = 0;
  for (std::size_t word = 0; word < reached_.size(); ++word) {
    for (std::uint64_t bits = reached_[word]; bits != 0; bits &= bits - 1)
      scoringPlaces_[scoring_++] = static_cast<int>(word * 64 + std::countr_zero(bits));
    reached_[word] = 0;
  }
  std::size_t k = 0;
  for (std::size_t g = 0; g < groupSums_.size(); ++g) {
    const std::size_t first = k;
    double sum = 0;
    for (; k < scoring_ && static_cast<std::size_t>(scoringPlaces_[k]) < groupStart_[g + 1]; ++k)
      sum += std::fabs(placeProducts_[scoringPlaces_[k]]);
    groupSums_[g] = sum;
    const bool divides = sum > 0 && std::isfinite(sum);
    for (std::size_t j = first; j < k; ++j) {
      const double score = placeProducts_[scoringPlaces_[j]];
      const int i = loopsByGroup_[scoringPlaces_[j]];
      scores_[i] = score;
      relative_[i] = divides ? score / sum : 0.0;
    }
  }

  for (std::size_t v = 0; v < now_.size(); ++v)
    stepBefore_[v] = StockStep(static_cast<int>(v));
}

bool TLoopScores::Dominates(std::size_t loop) const {
  return std::fabs(relative_[loop]) >= kDominanceShare;
}

int TLoopScores::Dominant() const {
  int best = -1;
  for (std::size_t i = 0; i < loops_.size(); ++i) {
    if (!Dominates(i))
      continue;
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const std::size_t size = groupSizes_[groups_[i]], bestSize = groupSizes_[groups_[best]];
    if (size > bestSize ||
        (size == bestSize && std::fabs(relative_[i]) > std::fabs(relative_[best])))
      best = static_cast<int>(i);
  }
  return best;
}

} // namespace causim
