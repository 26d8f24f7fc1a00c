// The compiled form of a model for the animation's 100 substeps: values in contiguous
// arrays, and a plan of the active incoming relationships of each awake variable as flat
// lists, so that effects are formed while they are combined; the plan is made again only
// for a tick after something it is made of changed. Leaves in every object the
// same bits as the tests' plain reference tick, object by object in list order: both
// decide by the rules of model/AnimationArithmetic.h, and this class adds only the data
// layout and the loops.
//
// Large models split each stage between threads: a variable's next value depends only on
// the values of the stage before, and each thread combines its own variables' incoming
// effects in list order, so the sums are those of one thread. One barrier ends a stage.
#pragma once

#include "editor/ThreadChoice.h"
#include "editor/TickIntegrator.h"
#include "model/ModelValues.h"
#include "platform/Extended.h"
#include "platform/StageBarrier.h"
#include "platform/WorkerPool.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace causim {

class TRelacionamento;
class TVariavel;

class TAnimationKernel final : public TTickIntegrator {
public:
  // Reads the structure of the model. False when the lists are not the consistent graph
  // the editor keeps (a relationship outside the list, a variable listed twice).
  bool Build(const VariableList &variables, const RelationshipList &relationships);

  // The substeps of one tick (TTickIntegrator). Checks first that the lists still have the
  // structure read by Build, and reads it again if not; false (nothing done) when the model
  // is not one Build accepts.
  bool Integrate(const VariableList &variables, const RelationshipList &relationships,
                 bool euler) override;

  // Drops the structure read by Build, so the next Integrate reads it afresh.
  void Forget() { built_ = planned_ = false; }

  // Threads for the stages: 0 chooses (one thread below kThreadedFrom awake variables;
  // from there one or one per core, whichever TThreadChoice times faster), any other
  // number is used as it is.
  void SetThreads(int threads) { threadsWanted_ = threads; }
  // Threads the last tick ran on.
  int ThreadsUsed() const { return threads_; }

  // Awake variables from which splitting a tick is tried, and the least each thread then
  // takes (bench/README.md).
  static constexpr std::uint32_t kThreadedFrom = 2000;
  static constexpr std::uint32_t kVariablesPerThread = kThreadedFrom / 2;

private:
  enum class Combine : std::uint8_t { None, Sum, Mean, Product };

  // One awake variable in the order of the tick's plan: homogeneous runs of the same
  // combination and kind, by number of incoming relationships, so that the branches of
  // the stage loop repeat.
  struct Entry {
    std::uint32_t Var = 0;
    std::uint32_t EdgeBegin = 0;
    std::uint32_t EdgeEnd = 0;
    Combine How = Combine::None;
    bool Proportion = false;
    bool Floor = false;    // positive class: a negative value is stored as 0
    bool Rate = false;     // writes StageValues[1..4] (rate kind with acting relationships)
    double SelfChange = 0; // signed rate
    Extended Weight = 0;
  };

  // One acting relationship of an entry: where its source's output is, and the strength,
  // negated for the opposite direction into a sum or mean (out * -s is exactly
  // -(out * s)); a product takes the reciprocal instead.
  struct Edge {
    double Strength = 0;
    std::uint32_t Offset = 0; // in bytes, into the value buffer
    std::uint32_t Opposite = 0;
  };

  // Per-entry work area: S[0] = y0, S[1..4] = the stage rates, as StageValues.
  struct State {
    Extended S[5] = {0, 0, 0, 0, 0};
    Extended Next = 0;
  };

  // A run of entries with the same combination and kind, worked by one specialised loop.
  struct Run {
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
    Combine How = Combine::None;
    bool Proportion = false;
  };

  // One thread's share of the tick: runs of entries, the relationships whose last effects
  // it writes, and the entries it writes back.
  struct ThreadShare {
    std::vector<Run> Runs;
    std::uint32_t RelBegin = 0;
    std::uint32_t RelEnd = 0;
    std::uint32_t EntryBegin = 0;
    std::uint32_t EntryEnd = 0;
  };

  // All the plan takes from a variable and from a relationship: the plan is made from these
  // alone, and they are compared from tick to tick (the reals bit for bit, as the arithmetic
  // tells -0 from 0): while none changes, as through most of a run, the plan is kept and
  // only the values are read again.
  struct VariableKey {
    double SignedSelfChange = 0;
    TCombination Combination = TCombination::Sum;
    bool Awake = false;
    bool ConstantOutput = false;
    bool AnyValue = false;
    bool Proportion = false; // takes the combined value instead of integrating it
    bool operator==(const VariableKey &other) const;
  };
  struct RelationshipKey {
    double Strength = 0;
    bool Active = false;
    bool SameDirection = false;
    bool operator==(const RelationshipKey &other) const;
  };

  // Ends a stage on every thread: the stage's results become the values read next.
  struct SwapBuffers {
    TAnimationKernel *Kernel;
    void operator()() noexcept { std::swap(Kernel->cur_, Kernel->nxt_); }
  };

  bool Matches(const VariableList &variables, const RelationshipList &relationships) const;
  void Prepare();
  int ChooseThreads(std::uint32_t awake);
  void PlanEntries();
  void SplitIntoShares();
  void UseThreads(int threads);
  void RunTick(int share, bool euler);
  void EvaluateLastEffects(const ThreadShare &share) const;
  template <int Stage, bool Last> void RunStage(const ThreadShare &share);
  template <int Stage, bool Last, Combine How, bool Proportion> void RunEntries(const Run &run);
  void EndStage();
  void WriteBack(const ThreadShare &share, bool euler) const;

  // Structure, from Build.
  std::vector<TVariavel *> vars_;
  std::vector<TRelacionamento *> rels_;
  std::vector<std::uint32_t> relSource_;
  std::vector<std::uint32_t> relTarget_;
  std::vector<std::uint32_t> inBegin_;          // incoming relationships of variable i in
  std::vector<std::uint32_t> inRel_;            // inRel_[inBegin_[i] .. inBegin_[i + 1])
  std::vector<std::uint32_t> listBegin_;        // variable i's own list as Build read it:
  std::vector<const TRelacionamento *> listed_; // listed_[listBegin_[i] .. listBegin_[i + 1])
  bool built_ = false;

  // Per tick. Value slots: i is variable i's Value, n + i its constant output. Each stage
  // reads cur_ and writes nxt_; slots no stage writes (asleep variables, constants) hold
  // the same in both.
  std::vector<Extended> bufferA_, bufferB_;
  Extended *cur_ = nullptr;
  Extended *nxt_ = nullptr;
  std::vector<std::uint32_t> outputSlot_; // where variable i's output lives: i or n + i
  std::vector<std::uint8_t> switchedOn_;  // variable i's relationships may act (on, or no switch)
  std::vector<std::uint8_t> active_;
  std::vector<std::uint32_t> relSlot_; // where the relationship's source output lives
  std::vector<Extended> nextValues_;   // variable i's NextValue
  std::vector<VariableKey> variableKeys_;
  std::vector<RelationshipKey> relationshipKeys_;
  bool planned_ = false; // the plan below was made from the keys above
  std::vector<Entry> entries_;
  std::vector<std::uint64_t> order_;
  std::vector<Entry> sorted_;
  std::vector<Run> runs_;
  std::vector<Edge> edges_;
  std::vector<State> states_;

  // Threads.
  int threadsWanted_ = 0;
  int threads_ = 1;
  int threadsOffered_ = 1; // what the choice was last reset to try against one
  TThreadChoice choice_;
  std::vector<ThreadShare> shares_;
  std::unique_ptr<TWorkerPool> pool_;
  std::unique_ptr<TStageBarrier<SwapBuffers>> barrier_;
};

} // namespace causim
