// Which feedback loop drives the model, tick by tick: the link scores and loop scores of the
// loop-dominance method (with flows into stocks scored by the change of the stock's net
// flow), computed from the values at the ends of ticks, and each loop's relative score in
// its group of loops that share variables. docs/loops.md states every formula and works an
// example by hand.
//
// Nothing here runs unless someone asks for the scores: the tick itself knows nothing of it.
#pragma once

#include "editor/FeedbackLoops.h"
#include "model/ModelValues.h"
#include "platform/Extended.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace causim {

class TEditor;
class TRelacionamento;
class TVariavel;

// A loop dominates while its relative score is at least this, in absolute value.
inline constexpr double kDominanceShare = 0.5;

class TLoopScores {
public:
  // `loops` are loops of `editor`'s model (as FindFeedbackLoops lists them): their indices
  // refer to its objects in the order they were made, which must stay in the model for as
  // long as the scores run.
  TLoopScores(const TEditor &editor, std::vector<TFeedbackLoop> loops);

  // The state right after a run starts (tick 0). The model stood still before it.
  void Start();
  // After every Step: the scores of the tick just made.
  void Tick();

  const std::vector<TFeedbackLoop> &Loops() const { return loops_; }
  // The product of the link scores around each loop, this tick.
  const std::vector<double> &Scores() const { return scores_; }
  // Each loop's score over the sum of the absolute scores of its group: -1 to 1, 0 when
  // no loop of the group changes.
  const std::vector<double> &Relative() const { return relative_; }
  // The group of each loop: loops that share a variable, directly or through other loops,
  // are in the same group; groups are numbered in the order of their first loop.
  const std::vector<int> &Groups() const { return groups_; }
  bool Dominates(std::size_t loop) const;
  // Whether some loop's score is not 0 this tick: something along the loops changed.
  bool AnyScore() const { return scoring_ > 0; }
  // The loop to show as the one driving the model: among the loops that dominate their
  // group, the one of the group with the most loops, then of the highest relative score in
  // absolute value, then the first in the list; -1 when none dominates.
  int Dominant() const;

private:
  // A variable as the scores see it: a stock accumulates its flows (rate relationships
  // acting on it, or nothing acting on it at all, so that it keeps its value); an
  // auxiliary is computed from the proportion relationships that act on it.
  struct TNode {
    bool Stock = true;
    std::vector<int> Inputs; // relationships ending at it, in its own list order
    double SelfRate = 0;     // signed: negative when it decreases by itself
    bool Positive = false;   // stores a negative value as 0
    TCombination How = TCombination::Sum;
  };
  struct TSource {
    bool Awake = true;
    TOnOffOutput Output = TOnOffOutput::Value; // continuous variables pass on their value
  };
  struct TState {
    Extended Value = 0;
    bool On = true;
  };
  // Which inputs of a variable take their value at the end of this tick; the others take
  // the one of the tick before.
  struct TPick {
    bool All = false;
    int Input = -1; // position in TNode::Inputs
    bool Self = false;
  };
  struct TComputed {
    Extended Value = 0;
    bool Acts = false;
  };

  // One input's effect at the end of the tick before and of this one; 0 where it does not
  // act.
  struct TInputEffect {
    Extended Before = 0, Now = 0;
    bool ActsBefore = false, ActsNow = false;
    double Strength = 0;
  };
  // The effects of the variable's inputs, into effects_, for Compute.
  void TakeEffects(int variable);
  // What the variable's inputs (as TakeEffects took them), as picked, make of it: an
  // auxiliary's value, or a stock's flow of combined effects per tick.
  TComputed Compute(int variable, TPick pick) const;
  // A variable some loop enters through relationships, and those relationships.
  struct TScoredTarget {
    int Variable = -1;
    std::vector<int> Relationships;
  };
  // The link scores of the target's relationships, into linkScores_.
  void ScoreInputs(const TScoredTarget &target);
  double SelfChangeScore(int variable);
  // |flow change / change of the stock's net flow|, 0 when the latter is 0.
  double FlowToStock(int variable, Extended flowChange) const;
  Extended StockStep(int variable) const;
  void Read(std::vector<TState> &states) const;
  void BuildLinkTree(int relationships);

  // The model's objects in the order they were made, as the loops' indices take them: a
  // click during the run reorders the editor's lists, not these.
  std::vector<const TVariavel *> variables_;
  std::vector<const TRelacionamento *> relationships_;
  std::vector<TFeedbackLoop> loops_;
  std::vector<int> groups_;
  std::vector<std::size_t> groupSizes_;
  // The loops group after group: group g's are loopsByGroup_[groupStart_[g] ...].
  std::vector<int> loopsByGroup_;
  std::vector<std::size_t> groupStart_;
  std::vector<TNode> nodes_;
  std::vector<TSource> sources_;
  std::vector<int> relationshipSource_, relationshipTarget_, relationshipInput_;
  std::vector<TScoredTarget> scoredTargets_;
  std::vector<int> neededSelfChanges_;
  // The loops' links as a tree of shared beginnings: node n multiplies its parent's product
  // by the score of link trieLink_[n] (a position in linkScores_: the relationships' scores,
  // then the variables' self-change scores). Nodes are numbered depth first: parents come
  // before their children, so one walk a tick gives every loop's product at its last node,
  // and the nodes below n run up to trieEnd_[n], skipped at once when n's product is 0.
  // Loops that begin alike (most do, in a model of many loops) share the multiplications
  // of their beginning.
  std::vector<int> trieParent_, trieLink_, trieEnd_;
  std::vector<double> trieProducts_;
  // The loops ending at node n, by their places in loopsByGroup_:
  // endPlaces_[endsFrom_[n] ... endsFrom_[n + 1]).
  std::vector<int> endsFrom_, endPlaces_;
  // This tick's walk: the products of the loops it reached, by place, and a bit per place.
  std::vector<double> placeProducts_;
  std::vector<std::uint64_t> reached_;

  std::vector<TState> now_, before_;
  std::vector<Extended> stepBefore_; // each variable's change over the tick before
  std::vector<TInputEffect> effects_;
  std::vector<double> linkScores_;
  std::vector<double> scores_, relative_, groupSums_;
  std::vector<int> scoringPlaces_; // the places of this tick's loops whose score is not 0
  std::size_t scoring_ = 0;
};

} // namespace causim
