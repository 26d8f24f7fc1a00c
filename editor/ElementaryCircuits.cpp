// Johnson's elementary circuits and the ordered, depth-bounded walk.
#include "editor/ElementaryCircuits.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>

namespace causim {

namespace {

TDigraph Reversed(const TDigraph &graph) {
  TDigraph reversed(graph.size());
  for (std::size_t v = 0; v < graph.size(); ++v)
    for (int w : graph[v])
      reversed[static_cast<std::size_t>(w)].push_back(static_cast<int>(v));
  return reversed;
}

constexpr int kUnreached = std::numeric_limits<int>::max();

// Breadth-first distances from s over the vertices numbered s or above.
void DistancesFrom(const TDigraph &graph, int s, std::vector<int> &distance) {
  std::fill(distance.begin(), distance.end(), kUnreached);
  std::deque<int> queue{s};
  distance[static_cast<std::size_t>(s)] = 0;
  while (!queue.empty()) {
    const int v = queue.front();
    queue.pop_front();
    for (int w : graph[static_cast<std::size_t>(v)]) {
      if (w < s || distance[static_cast<std::size_t>(w)] != kUnreached)
        continue;
      distance[static_cast<std::size_t>(w)] = distance[static_cast<std::size_t>(v)] + 1;
      queue.push_back(w);
    }
  }
}

// The strongly connected component of s among the vertices numbered s or above: those s
// reaches and that reach s. `forward` and `backward` are scratch space.
void ComponentOf(const TDigraph &graph, const TDigraph &reversed, int s, std::vector<int> &forward,
                 std::vector<int> &backward, std::vector<char> &inComponent) {
  DistancesFrom(graph, s, forward);
  DistancesFrom(reversed, s, backward);
  for (std::size_t v = 0; v < graph.size(); ++v)
    inComponent[v] = forward[v] != kUnreached && backward[v] != kUnreached;
}

// One start vertex of Johnson's algorithm: the circuits through s within its component,
// with the blocked flags and B lists that keep each vertex from being searched again
// until a circuit through it may have opened.
class TJohnsonSearch {
public:
  TJohnsonSearch(const TDigraph &graph, const std::vector<char> &inComponent)
      : graph_(graph), inComponent_(inComponent), blocked_(graph.size(), 0),
        blockers_(graph.size()) {}

  bool CircuitsThrough(int s, const TCircuitVisitor &visit) {
    struct Frame {
      int Vertex;
      std::size_t Next;
      bool Found;
    };
    std::vector<Frame> frames{{s, 0, false}};
    std::vector<int> path{s};
    blocked_[static_cast<std::size_t>(s)] = 1;
    while (!frames.empty()) {
      Frame &frame = frames.back();
      const std::vector<int> &successors = graph_[static_cast<std::size_t>(frame.Vertex)];
      if (frame.Next < successors.size()) {
        const int w = successors[frame.Next++];
        if (!inComponent_[static_cast<std::size_t>(w)])
          continue;
        if (w == s) {
          frame.Found = true;
          if (!visit(path))
            return false;
        } else if (!blocked_[static_cast<std::size_t>(w)]) {
          blocked_[static_cast<std::size_t>(w)] = 1;
          path.push_back(w);
          frames.push_back({w, 0, false});
        }
        continue;
      }
      const int v = frame.Vertex;
      const bool found = frame.Found;
      if (found) {
        Unblock(v);
      } else {
        for (int w : successors) {
          if (!inComponent_[static_cast<std::size_t>(w)])
            continue;
          std::vector<int> &b = blockers_[static_cast<std::size_t>(w)];
          if (std::find(b.begin(), b.end(), v) == b.end())
            b.push_back(v); // B(w) only ever holds predecessors of w: short lists
        }
      }
      path.pop_back();
      frames.pop_back();
      if (found && !frames.empty())
        frames.back().Found = true;
    }
    return true;
  }

  // Ready for the next start vertex: only the component's vertices were touched.
  void Reset() {
    for (std::size_t v = 0; v < graph_.size(); ++v)
      if (inComponent_[v]) {
        blocked_[v] = 0;
        blockers_[v].clear();
      }
  }

private:
  void Unblock(int u) {
    std::vector<int> pending{u};
    while (!pending.empty()) {
      const int v = pending.back();
      pending.pop_back();
      blocked_[static_cast<std::size_t>(v)] = 0;
      std::vector<int> &b = blockers_[static_cast<std::size_t>(v)];
      for (int w : b)
        if (blocked_[static_cast<std::size_t>(w)])
          pending.push_back(w);
      b.clear();
    }
  }

  const TDigraph &graph_;
  const std::vector<char> &inComponent_;
  std::vector<char> blocked_;
  std::vector<std::vector<int>> blockers_;
};

bool HasEdgeTo(const std::vector<int> &successors, int w) {
  return std::binary_search(successors.begin(), successors.end(), w);
}

// The circuits of exactly `length` vertices starting at s, in the order of their vertex
// sequences: depth first through ascending successors, entering only vertices above s,
// off the path, from which s is reachable (`toStart`) in the steps that remain.
bool CircuitsOfLength(const TDigraph &graph, int s, int length, const std::vector<int> &toStart,
                      std::vector<char> &onPath, const TCircuitVisitor &visit) {
  struct Frame {
    int Vertex;
    std::size_t Next;
  };
  std::vector<Frame> frames{{s, 0}};
  std::vector<int> path{s};
  onPath[static_cast<std::size_t>(s)] = 1;
  bool going = true;
  while (going && !frames.empty()) {
    Frame &frame = frames.back();
    const std::vector<int> &successors = graph[static_cast<std::size_t>(frame.Vertex)];
    const int steps = static_cast<int>(path.size());
    if (steps == length) {
      going = !HasEdgeTo(successors, s) || visit(path);
    } else {
      bool deeper = false;
      while (!deeper && frame.Next < successors.size()) {
        const int w = successors[frame.Next++];
        const auto wi = static_cast<std::size_t>(w);
        if (w <= s || onPath[wi] || toStart[wi] > length - steps)
          continue;
        onPath[wi] = 1;
        path.push_back(w);
        frames.push_back({w, 0}); // `frame` is not used again
        deeper = true;
      }
      if (deeper)
        continue;
    }
    onPath[static_cast<std::size_t>(path.back())] = 0;
    path.pop_back();
    frames.pop_back();
  }
  for (int v : path)
    onPath[static_cast<std::size_t>(v)] = 0;
  return going;
}

} // namespace

bool JohnsonCircuits(const TDigraph &graph, const TCircuitVisitor &visit) {
  const TDigraph reversed = Reversed(graph);
  const std::size_t n = graph.size();
  std::vector<int> forward(n), backward(n);
  std::vector<char> inComponent(n, 0);
  TJohnsonSearch search(graph, inComponent);
  for (std::size_t s = 0; s < n; ++s) {
    const int start = static_cast<int>(s);
    ComponentOf(graph, reversed, start, forward, backward, inComponent);
    const bool onACircuit =
        std::any_of(graph[s].begin(), graph[s].end(), [&](int w) { return inComponent[w]; });
    if (!onACircuit)
      continue;
    if (!search.CircuitsThrough(start, visit))
      return false;
    search.Reset();
  }
  return true;
}

bool CircuitsInOrder(const TDigraph &graph, const TCircuitVisitor &visit) {
  const TDigraph reversed = Reversed(graph);
  const std::size_t n = graph.size();
  // The longest circuit starting at s has at most as many vertices as s's component.
  std::vector<int> componentSize(n, 0);
  std::vector<int> forward(n), backward(n);
  std::vector<char> inComponent(n, 0);
  int longest = 0;
  for (std::size_t s = 0; s < n; ++s) {
    ComponentOf(graph, reversed, static_cast<int>(s), forward, backward, inComponent);
    const bool onACircuit =
        std::any_of(graph[s].begin(), graph[s].end(), [&](int w) { return inComponent[w]; });
    if (onACircuit)
      componentSize[s] = static_cast<int>(std::count(inComponent.begin(), inComponent.end(), 1));
    longest = std::max(longest, componentSize[s]);
  }
  std::vector<char> onPath(n, 0);
  for (int length = 1; length <= longest; ++length)
    for (std::size_t s = 0; s < n; ++s) {
      if (componentSize[s] < length)
        continue;
      DistancesFrom(reversed, static_cast<int>(s), backward);
      if (!CircuitsOfLength(graph, static_cast<int>(s), length, backward, onPath, visit))
        return false;
    }
  return true;
}

} // namespace causim
