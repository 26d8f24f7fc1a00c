// Link, loop and relative loop scores per tick (docs/loops.md, "Which loop dominates").
#include "editor/LoopScores.h"

#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"

#include <algorithm>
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
    : editor_(editor), loops_(std::move(loops)) {
  const auto &variables = editor.Variables;
  const auto &relationships = editor.Relationships;
  const int nv = static_cast<int>(variables.size());
  const int nr = static_cast<int>(relationships.size());

  sources_.resize(nv);
  nodes_.resize(nv);
  for (int v = 0; v < nv; ++v) {
    const TVariavel &var = *variables[v];
    sources_[v].Awake = var.Awake;
    if (auto *onOff = As<TVarLigaDesliga>(&var))
      sources_[v].Output = onOff->EffectWhenOn;
    nodes_[v].SelfRate = SignedSelfChangeRate(var.SelfChangeRate, var.SelfChangeDecreases);
    nodes_[v].Positive =
        !Is<TVarContinuaQualquerValor>(&var) && !Is<TVarLigaDesligaQualquerValor>(&var);
    nodes_[v].How = var.CombinationMode;
  }
  relationshipSource_.assign(nr, -1);
  relationshipTarget_.assign(nr, -1);
  relationshipInput_.assign(nr, -1);
  for (int r = 0; r < nr; ++r) {
    relationshipSource_[r] = editor.IndexOfVariable(relationships[r]->Source);
    relationshipTarget_[r] = editor.IndexOfVariable(relationships[r]->Target);
  }
  // Inputs in the order the tick combines them: the target's own list.
  for (int v = 0; v < nv; ++v) {
    TNode &node = nodes_[v];
    bool canAct = false;
    for (const TRelacionamento *rel : variables[v]->Relationships) {
      if (rel->Target != variables[v].get())
        continue;
      const auto it = std::find_if(relationships.begin(), relationships.end(),
                                   [&](const auto &owned) { return owned.get() == rel; });
      if (it == relationships.end())
        continue;
      const int r = static_cast<int>(it - relationships.begin());
      relationshipInput_[r] = static_cast<int>(node.Inputs.size());
      node.Inputs.push_back(r);
      const int s = relationshipSource_[r];
      canAct = canAct || (rel->Awake && s >= 0 && sources_[s].Awake);
    }
    node.Stock = !(variables[v]->IncomingKind == TRelationshipKind::Proportion && canAct);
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
  for (int r = 0; r < nr; ++r)
    if (relNeeded[r])
      neededRelationships_.push_back(r);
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
  BuildLinkTree(nr);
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
}

void TLoopScores::BuildLinkTree(int relationships) {
  std::map<std::pair<int, int>, int> child; // (parent, link) -> node
  trieParent_.assign(1, -1);
  trieLink_.assign(1, -1);
  loopEnd_.reserve(loops_.size());
  for (const TFeedbackLoop &loop : loops_) {
    int node = 0;
    auto step = [&](int link) {
      const auto [it, added] = child.try_emplace({node, link}, static_cast<int>(trieLink_.size()));
      if (added) {
        trieParent_.push_back(node);
        trieLink_.push_back(link);
      }
      node = it->second;
    };
    if (loop.SelfChange)
      step(relationships + loop.Variables.front());
    for (int r : loop.Relationships)
      step(r);
    loopEnd_.push_back(node);
  }
  trieProducts_.assign(trieLink_.size(), 1.0);
}

void TLoopScores::Read(std::vector<TState> &states) const {
  const auto &variables = editor_.Variables;
  for (std::size_t v = 0; v < variables.size(); ++v) {
    states[v].Value = variables[v]->Value;
    const auto *onOff = As<TVarLigaDesliga>(variables[v].get());
    states[v].On = !onOff || onOff->IsOn();
  }
}

void TLoopScores::Start() {
  Read(now_);
  before_ = now_;
  std::fill(stepBefore_.begin(), stepBefore_.end(), Extended(0));
  std::fill(scores_.begin(), scores_.end(), 0.0);
  std::fill(relative_.begin(), relative_.end(), 0.0);
}

TLoopScores::TComputed TLoopScores::Compute(int variable, TPick pick) const {
  const TNode &node = nodes_[variable];
  Extended acc = CombinationStart(node.How);
  Extended weight = 0;
  for (std::size_t k = 0; k < node.Inputs.size(); ++k) {
    const int r = node.Inputs[k];
    const int s = relationshipSource_[r];
    const TRelacionamento &rel = *editor_.Relationships[r];
    const TState &state = pick.All || pick.Input == static_cast<int>(k) ? now_[s] : before_[s];
    if (!RelationshipActs(rel.Awake, sources_[s].Awake, state.On))
      continue;
    const Extended output = OnOffOutput(sources_[s].Output, state.Value);
    acc = Accumulate(node.How, acc,
                     RelationshipEffect(output, rel.Strength, rel.SameDirection, node.How));
    weight += rel.Strength;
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

double TLoopScores::RelationshipScore(int r) const {
  const int s = relationshipSource_[r];
  const int v = relationshipTarget_[r];
  const int input = relationshipInput_[r];
  if (s < 0 || v < 0 || input < 0)
    return 0;
  const Extended base = Compute(v, {}).Value;
  const Extended whole = Compute(v, {.All = true}).Value - base;
  const Extended part = Compute(v, {.Input = input}).Value - base;
  const double score = PartialScore(part, whole, now_[s].Value - before_[s].Value);
  return nodes_[v].Stock ? score * FlowToStock(v, whole) : score;
}

double TLoopScores::SelfChangeScore(int v) const {
  const TNode &node = nodes_[v];
  const Extended change = StockStep(v);
  if (node.SelfRate == 0 || change == 0)
    return 0;
  // An auxiliary whose inputs act takes a share of its own value each substep; otherwise
  // (a stock, or an auxiliary holding its value) the self-change is a flow of
  // 100 x rate x value per tick.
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
  for (int r : neededRelationships_)
    linkScores_[r] = RelationshipScore(r);
  for (int v : neededSelfChanges_)
    linkScores_[nr + v] = SelfChangeScore(v);

  for (std::size_t n = 1; n < trieLink_.size(); ++n)
    trieProducts_[n] = trieProducts_[trieParent_[n]] * linkScores_[trieLink_[n]];
  // Group by group, so that each sum stays in a register.
  for (std::size_t g = 0; g < groupSums_.size(); ++g) {
    double sum = 0;
    for (std::size_t k = groupStart_[g]; k < groupStart_[g + 1]; ++k) {
      const int i = loopsByGroup_[k];
      const double score = trieProducts_[loopEnd_[i]];
      scores_[i] = score;
      sum += std::fabs(score);
    }
    groupSums_[g] = sum;
  }
  for (std::size_t i = 0; i < loops_.size(); ++i) {
    const double sum = groupSums_[groups_[i]];
    relative_[i] = sum > 0 && std::isfinite(sum) ? scores_[i] / sum : 0.0;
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
