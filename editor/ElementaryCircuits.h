// The elementary circuits of a directed graph. Each circuit is given starting at its lowest
// vertex, in the direction of its edges. Two ways to walk them: Johnson's algorithm, whose
// time grows linearly with the number of circuits and which yields them grouped by lowest
// vertex; and an ordered walk, shortest first and then in the order of their vertex
// sequences, for when only the first few of very many are wanted.
#pragma once

#include <functional>
#include <vector>

namespace causim {

// successors[v] lists the vertices v has an edge to: ascending, without repeats; v itself
// for a self-loop.
using TDigraph = std::vector<std::vector<int>>;

// Called with each circuit's vertices; returning false stops the walk.
using TCircuitVisitor = std::function<bool(const std::vector<int> &circuit)>;

// Johnson's algorithm (1975). Returns false when the visitor stopped it.
bool JohnsonCircuits(const TDigraph &graph, const TCircuitVisitor &visit);

// By length, then by the vertex sequences compared in order. Each length is a depth-bounded
// search that only enters a vertex from which the start is still reachable in the steps
// left. Returns false when the visitor stopped it.
bool CircuitsInOrder(const TDigraph &graph, const TCircuitVisitor &visit);

} // namespace causim
