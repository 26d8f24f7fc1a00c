// The compiled animation kernel: structure from the lists, a per-tick plan of the active
// incoming relationships, and the Euler and Runge-Kutta stages over flat arrays, on one
// thread or split between several.
#include "editor/AnimationKernel.h"

#include "model/AnimationArithmetic.h"
#include "model/uRel.h"
#include "model/uVar.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <thread>
#include <unordered_map>
#include <utility>

namespace causim {

namespace {

bool HasConstantOutput(const TVariavel &v) {
  return v.IsOnOff() && HasConstantOutput(v.EffectWhenOn);
}

// The rules take the variable's combination; the plan's runs have it at compile time.
template <class Combine> constexpr TCombination CombinationOf(Combine how) {
  return how == Combine::Product ? TCombination::Product
         : how == Combine::Mean  ? TCombination::Mean
                                 : TCombination::Sum;
}

// Relative cost of an entry against one of its acting relationships, for splitting the
// entries evenly (about 7 ns per variable and stage against 2 ns per relationship).
constexpr std::uint64_t kEntryCost = 3;

// The plan's sort key keeps an entry's number of acting relationships in 24 bits.
constexpr std::uint64_t kMostCounted = 0xFFFFFF;

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

} // namespace

bool TAnimationKernel::VariableKey::operator==(const VariableKey &other) const {
  return SameBits(SignedSelfChange, other.SignedSelfChange) && Combination == other.Combination &&
         Awake == other.Awake && ConstantOutput == other.ConstantOutput &&
         AnyValue == other.AnyValue && Proportion == other.Proportion;
}

bool TAnimationKernel::RelationshipKey::operator==(const RelationshipKey &other) const {
  return SameBits(Strength, other.Strength) && Active == other.Active &&
         SameDirection == other.SameDirection;
}

bool TAnimationKernel::Build(const VariableList &variables, const RelationshipList &relationships) {
  built_ = planned_ = false;
  const size_t n = variables.size();
  const size_t m = relationships.size();
  vars_.assign(n, nullptr);
  std::unordered_map<const TVariavel *, std::uint32_t> varIndex;
  varIndex.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    TVariavel *v = variables[i].get();
    if (!v || !varIndex.emplace(v, static_cast<std::uint32_t>(i)).second)
      return false;
    vars_[i] = v;
  }

  rels_.assign(m, nullptr);
  relSource_.assign(m, 0);
  relTarget_.assign(m, 0);
  std::unordered_map<const TRelacionamento *, std::uint32_t> relIndex;
  relIndex.reserve(m);
  for (size_t j = 0; j < m; ++j) {
    TRelacionamento *r = relationships[j].get();
    if (!r || !relIndex.emplace(r, static_cast<std::uint32_t>(j)).second)
      return false;
    auto source = varIndex.find(r->Source);
    auto target = varIndex.find(r->Target);
    if (source == varIndex.end() || target == varIndex.end())
      return false;
    rels_[j] = r;
    relSource_[j] = source->second;
    relTarget_[j] = target->second;
  }

  // A variable combines the relationships of its own list that end at it, in that order;
  // each must be one the editor evaluates.
  inBegin_.assign(n + 1, 0);
  inRel_.clear();
  listBegin_.assign(n + 1, 0);
  listed_.clear();
  for (size_t i = 0; i < n; ++i) {
    inBegin_[i] = static_cast<std::uint32_t>(inRel_.size());
    listBegin_[i] = static_cast<std::uint32_t>(listed_.size());
    listed_.insert(listed_.end(), vars_[i]->Relationships.begin(), vars_[i]->Relationships.end());
    for (const TRelacionamento *r : vars_[i]->Relationships) {
      if (!r)
        return false;
      if (r->Target != vars_[i])
        continue;
      auto found = relIndex.find(r);
      if (found == relIndex.end())
        return false;
      inRel_.push_back(found->second);
    }
  }
  inBegin_[n] = static_cast<std::uint32_t>(inRel_.size());
  listBegin_[n] = static_cast<std::uint32_t>(listed_.size());
  built_ = true;
  return true;
}

// Every variable's own list is compared with the copy Build kept, pointer for pointer: with
// the lists, the relationships' ends and both lists of the editor as they were, the incoming
// relationships Build read are still those of each variable, in the same order.
bool TAnimationKernel::Matches(const VariableList &variables,
                               const RelationshipList &relationships) const {
  if (variables.size() != vars_.size() || relationships.size() != rels_.size())
    return false;
  for (size_t i = 0; i < vars_.size(); ++i) {
    if (variables[i].get() != vars_[i])
      return false;
  }
  for (size_t j = 0; j < rels_.size(); ++j) {
    const TRelacionamento *r = relationships[j].get();
    if (r != rels_[j] || r->Source != vars_[relSource_[j]] || r->Target != vars_[relTarget_[j]])
      return false;
  }
  for (size_t i = 0; i < vars_.size(); ++i) {
    const std::vector<TRelacionamento *> &list = vars_[i]->Relationships;
    if (list.size() != listBegin_[i + 1] - listBegin_[i] ||
        !std::equal(list.begin(), list.end(), listed_.begin() + listBegin_[i]))
      return false;
  }
  return true;
}

// Reads everything a tick depends on. Awake flags, classes and on-off states only change
// between ticks (levels move at the end of a tick), so Active holds for the whole tick and
// the relationships that act on each variable are listed once. What a variable's class
// makes of its output is read once per variable, not once per relationship from it. The
// values are read every tick; the plan is kept while its keys and threads stay.
void TAnimationKernel::Prepare() {
  const size_t n = vars_.size();
  const size_t m = rels_.size();
  bool unchanged = planned_;
  bufferA_.assign(2 * n, 0);
  outputSlot_.resize(n);
  switchedOn_.resize(n);
  nextValues_.resize(n);
  variableKeys_.resize(n);
  std::uint32_t awake = 0;
  for (size_t i = 0; i < n; ++i) {
    const TVariavel &v = *vars_[i];
    bufferA_[i] = v.Value;
    nextValues_[i] = v.NextValue;
    const bool constant = HasConstantOutput(v);
    if (constant)
      bufferA_[n + i] = v.OutputValue();
    outputSlot_[i] = static_cast<std::uint32_t>(constant ? n + i : i);
    switchedOn_[i] = v.ActsOnTargets();
    awake += v.Awake;
    const VariableKey key{SignedSelfChangeRate(v.SelfChangeRate, v.SelfChangeDecreases),
                          v.CombinationMode,
                          v.Awake,
                          constant,
                          v.AnyValue(),
                          TakesCombinedValue(v.IncomingKind)};
    unchanged = unchanged && variableKeys_[i] == key;
    variableKeys_[i] = key;
  }
  bufferB_ = bufferA_;
  cur_ = bufferA_.data();
  nxt_ = bufferB_.data();

  active_.resize(m);
  relSlot_.resize(m);
  relationshipKeys_.resize(m);
  for (size_t j = 0; j < m; ++j) {
    TRelacionamento *r = rels_[j];
    const std::uint32_t s = relSource_[j];
    const bool active = RelationshipActs(r->Awake, vars_[s]->Awake, switchedOn_[s]);
    r->Active = active;
    active_[j] = active;
    relSlot_[j] = outputSlot_[s];
    const RelationshipKey key{r->Strength, active, r->SameDirection};
    unchanged = unchanged && relationshipKeys_[j] == key;
    relationshipKeys_[j] = key;
  }

  const int threads = ChooseThreads(awake);
  if (unchanged && threads == threads_) {
    for (size_t p = 0; p < sorted_.size(); ++p)
      states_[p].Next = nextValues_[sorted_[p].Var];
    return;
  }
  UseThreads(threads);
  PlanEntries();
  planned_ = true;
}

// Threads for the next tick over `awake` variables: the number asked for, or the choice's.
int TAnimationKernel::ChooseThreads(std::uint32_t awake) {
  if (threadsWanted_ > 0)
    return threadsWanted_;
  // Asked once: the answer does not change while the program runs.
  static const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int offered = awake < kThreadedFrom ? 1 : std::min<int>(cores, awake / kVariablesPerThread);
  if (offered != threadsOffered_) {
    threadsOffered_ = offered;
    choice_.Reset(offered);
  }
  return choice_.ThreadsForNextTick();
}

// The awake variables, each thread's range of them in runs of one combination and kind,
// each run by number of acting relationships, with their edges in the order of their own
// lists.
void TAnimationKernel::PlanEntries() {
  entries_.clear();
  order_.clear();
  for (size_t i = 0; i < vars_.size(); ++i) {
    const VariableKey &v = variableKeys_[i];
    if (!v.Awake)
      continue;
    Entry e;
    e.Var = static_cast<std::uint32_t>(i);
    std::uint64_t count = 0;
    for (std::uint32_t k = inBegin_[i]; k < inBegin_[i + 1]; ++k) {
      if (!active_[inRel_[k]])
        continue;
      // In list order, as the combination sums it.
      e.Weight += relationshipKeys_[inRel_[k]].Strength;
      ++count;
    }
    if (CombinationActs(e.Weight))
      e.How = v.Combination == TCombination::Product ? Combine::Product
              : v.Combination == TCombination::Mean  ? Combine::Mean
                                                     : Combine::Sum;
    e.Proportion = v.Proportion;
    e.Rate = e.How != Combine::None && !e.Proportion;
    e.Floor = !v.AnyValue;
    e.SelfChange = v.SignedSelfChange;
    const std::uint64_t run = static_cast<std::uint64_t>(e.How) << 1 | e.Proportion;
    order_.push_back(run << 56 | std::min<std::uint64_t>(count, kMostCounted) << 32 |
                     entries_.size());
    entries_.push_back(e);
  }
  SplitIntoShares();
  for (const ThreadShare &share : shares_)
    std::sort(order_.begin() + share.EntryBegin, order_.begin() + share.EntryEnd);

  sorted_.resize(entries_.size());
  states_.resize(entries_.size());
  edges_.clear();
  runs_.clear();
  for (size_t p = 0; p < order_.size(); ++p) {
    Entry e = entries_[order_[p] & 0xFFFFFFFFu];
    e.EdgeBegin = static_cast<std::uint32_t>(edges_.size());
    if (e.How != Combine::None) {
      for (std::uint32_t k = inBegin_[e.Var]; k < inBegin_[e.Var + 1]; ++k) {
        const std::uint32_t j = inRel_[k];
        if (!active_[j])
          continue;
        const RelationshipKey &r = relationshipKeys_[j];
        // A product reciprocates opposite effects as it forms them; a sum or mean takes
        // the sign from the strength.
        edges_.push_back(
            {e.How == Combine::Product ? r.Strength : SignedStrength(r.Strength, r.SameDirection),
             relSlot_[j] * static_cast<std::uint32_t>(sizeof(Extended)), !r.SameDirection});
      }
    }
    e.EdgeEnd = static_cast<std::uint32_t>(edges_.size());
    sorted_[p] = e;
    if (runs_.empty() || runs_.back().How != e.How || runs_.back().Proportion != e.Proportion)
      runs_.push_back({static_cast<std::uint32_t>(p), 0, e.How, e.Proportion});
    runs_.back().End = static_cast<std::uint32_t>(p + 1);
    states_[p].Next = nextValues_[e.Var];
  }
  for (ThreadShare &share : shares_)
    for (const Run &run : runs_) {
      const std::uint32_t begin = std::max(run.Begin, share.EntryBegin);
      const std::uint32_t end = std::min(run.End, share.EntryEnd);
      if (begin < end)
        share.Runs.push_back({begin, end, run.How, run.Proportion});
    }
}

// The threads' shares: contiguous ranges of variables of about equal cost, so that no two
// threads write values into one cache line (each share's entries are then sorted into runs
// within it); the relationships and write-backs in equal slices. Called with order_ still
// in variable order.
void TAnimationKernel::SplitIntoShares() {
  const std::uint32_t count = static_cast<std::uint32_t>(order_.size());
  auto cost = [this](std::uint32_t p) { return kEntryCost + (order_[p] >> 32 & kMostCounted); };
  std::uint64_t total = 0;
  for (std::uint32_t p = 0; p < count; ++p)
    total += cost(p);
  shares_.assign(threads_, ThreadShare{});
  std::uint32_t p = 0;
  std::uint64_t done = 0;
  const std::uint32_t m = static_cast<std::uint32_t>(rels_.size());
  for (int t = 0; t < threads_; ++t) {
    ThreadShare &share = shares_[t];
    share.EntryBegin = p;
    const std::uint64_t until = total * static_cast<std::uint64_t>(t + 1) / threads_;
    while (p < count && (t + 1 == threads_ || done < until))
      done += cost(p++);
    share.EntryEnd = p;
    share.RelBegin = static_cast<std::uint32_t>(std::uint64_t{m} * t / threads_);
    share.RelEnd = static_cast<std::uint32_t>(std::uint64_t{m} * (t + 1) / threads_);
  }
}

// The pool and the barrier are kept from tick to tick while the number stays.
void TAnimationKernel::UseThreads(int threads) {
  threads_ = std::max(1, threads);
  if (threads_ == 1)
    return;
  if (!pool_ || pool_->Size() != threads_) {
    barrier_.reset();
    pool_ = std::make_unique<TWorkerPool>(threads_);
    barrier_ = std::make_unique<TStageBarrier<SwapBuffers>>(threads_, SwapBuffers{this});
  }
}

// The effects as the last evaluation of the tick leaves them in the relationships, for
// every active one whether or not its target integrates.
void TAnimationKernel::EvaluateLastEffects(const ThreadShare &share) const {
  for (std::uint32_t j = share.RelBegin; j < share.RelEnd; ++j) {
    if (!active_[j])
      continue;
    TRelacionamento *r = rels_[j];
    r->Effect = RelationshipEffect(cur_[relSlot_[j]], r->Strength, r->SameDirection,
                                   vars_[relTarget_[j]]->CombinationMode);
  }
}

// One run of entries, with everything about the run known at compile time. Stage 0 is an
// Euler substep, 1 to 4 the Runge-Kutta stages; Last is the tick's final stage, after which
// NextValue and the last rates are written back.
template <int Stage, bool Last, TAnimationKernel::Combine How, bool Proportion>
void TAnimationKernel::RunEntries(const Run &run) {
  const char *values = reinterpret_cast<const char *>(cur_);
  auto value = [values](std::uint32_t offset) {
    return *reinterpret_cast<const Extended *>(values + offset);
  };
  const Edge *edges = edges_.data();
  for (std::uint32_t p = run.Begin; p < run.End; ++p) {
    const Entry &e = sorted_[p];
    State &st = states_[p];
    // The value self-change is taken from: y0 under Runge-Kutta.
    const Extended base = Stage <= 1 ? cur_[e.Var] : st.S[0];
    if constexpr (Stage == 1)
      st.S[0] = base;
    Extended next;
    if constexpr (How == Combine::None) {
      next = st.Next;
    } else {
      constexpr TCombination combination = CombinationOf(How);
      Extended acc = CombinationStart(combination);
      for (const Edge *edge = edges + e.EdgeBegin; edge != edges + e.EdgeEnd; ++edge) {
        const Extended effect =
            How == Combine::Product
                ? ProductEffect(value(edge->Offset), edge->Strength, !edge->Opposite)
                : SumEffect(value(edge->Offset), edge->Strength);
        acc = Accumulate(combination, acc, effect);
      }
      acc = CombinationResult(combination, acc, e.Weight);
      if constexpr (Proportion) {
        next = acc;
      } else if constexpr (Stage == 0) {
        next = EulerNext(base, acc);
      } else if constexpr (Stage < 4) {
        st.S[Stage] = acc;
        next = RungeKuttaPoint(Stage, base, acc);
      } else {
        if (Last)
          st.S[4] = acc;
        next = RungeKuttaResult(base, st.S[1], st.S[2], st.S[3], acc);
      }
    }
    next = FinishNext(next, base, e.SelfChange);
    if (How == Combine::None || Last)
      st.Next = next;
    nxt_[e.Var] = StoredValue(next, e.Floor);
  }
}

template <int Stage, bool Last> void TAnimationKernel::RunStage(const ThreadShare &share) {
  for (const Run &run : share.Runs) {
    switch (run.How) {
    case Combine::None:
      RunEntries<Stage, Last, Combine::None, false>(run);
      break;
    case Combine::Sum:
      if (run.Proportion)
        RunEntries<Stage, Last, Combine::Sum, true>(run);
      else
        RunEntries<Stage, Last, Combine::Sum, false>(run);
      break;
    case Combine::Mean:
      if (run.Proportion)
        RunEntries<Stage, Last, Combine::Mean, true>(run);
      else
        RunEntries<Stage, Last, Combine::Mean, false>(run);
      break;
    case Combine::Product:
      if (run.Proportion)
        RunEntries<Stage, Last, Combine::Product, true>(run);
      else
        RunEntries<Stage, Last, Combine::Product, false>(run);
      break;
    }
  }
  EndStage();
}

void TAnimationKernel::EndStage() {
  if (threads_ == 1)
    std::swap(cur_, nxt_);
  else
    barrier_->arrive_and_wait();
}

void TAnimationKernel::WriteBack(const ThreadShare &share, bool euler) const {
  for (std::uint32_t p = share.EntryBegin; p < share.EntryEnd; ++p) {
    const Entry &e = sorted_[p];
    TVariavel *v = vars_[e.Var];
    v->Value = cur_[e.Var];
    v->NextValue = states_[p].Next;
    if (euler)
      continue;
    const State &st = states_[p];
    v->StageValues[0] = st.S[0];
    if (e.Rate)
      for (int s = 1; s <= 4; ++s)
        v->StageValues[s] = st.S[s];
  }
}

bool TAnimationKernel::Integrate(const VariableList &variables,
                                 const RelationshipList &relationships, bool euler) {
  if (!built_ || !Matches(variables, relationships))
    if (!Build(variables, relationships))
      return false;
  Prepare();
  const auto start = std::chrono::steady_clock::now();
  if (threads_ == 1)
    RunTick(0, euler);
  else
    pool_->Run([this, euler](int share) { RunTick(share, euler); });
  if (threadsWanted_ <= 0)
    choice_.Record(std::chrono::steady_clock::now() - start);
  return true;
}

// One thread's share of the tick's stages; every stage ends at the barrier, which makes the
// stage's values those the next one reads.
void TAnimationKernel::RunTick(int index, bool euler) {
  const ThreadShare &share = shares_[index];
  for (int substep = 1; substep < kSubstepsPerTick; ++substep) {
    if (euler) {
      RunStage<0, false>(share);
      continue;
    }
    RunStage<1, false>(share);
    RunStage<2, false>(share);
    RunStage<3, false>(share);
    RunStage<4, false>(share);
  }
  // The last substep: the effects of its last evaluation stay in the relationships. They
  // read the values the last stage reads and write only the relationships.
  if (euler) {
    EvaluateLastEffects(share);
    RunStage<0, true>(share);
  } else {
    RunStage<1, false>(share);
    RunStage<2, false>(share);
    RunStage<3, false>(share);
    EvaluateLastEffects(share);
    RunStage<4, true>(share);
  }
  WriteBack(share, euler);
}

} // namespace causim
