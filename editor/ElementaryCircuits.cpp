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

// Tarjan's strongly connected components of the subgraph a set of vertices induces, keeping
// only those that hold a circuit: more than one vertex, or one with an edge to itself. The
// scratch space is the graph's size and is left clean, so each call costs only its set.
class TComponentFinder {
public:
  explicit TComponentFinder(const TDigraph &graph)
      : graph_(graph), index_(graph.size(), kUnvisited), low_(graph.size(), 0),
        onStack_(graph.size(), 0) {}

  // Appends each such component of `vertices` (marked in `inSet`) to `found`, ascending.
  void Components(const std::vector<int> &vertices, const std::vector<char> &inSet,
                  std::vector<std::vector<int>> &found) {
    int counter = 0;
    for (int root : vertices)
      if (index_[static_cast<std::size_t>(root)] == kUnvisited)
        Visit(root, inSet, counter, found);
    for (int v : vertices)
      index_[static_cast<std::size_t>(v)] = kUnvisited;
  }

private:
  static constexpr int kUnvisited = -1;

  void Enter(int v, int &counter) {
    const auto vi = static_cast<std::size_t>(v);
    index_[vi] = low_[vi] = counter++;
    onStack_[vi] = 1;
    stack_.push_back(v);
    frames_.push_back({v, 0});
  }

  void Visit(int root, const std::vector<char> &inSet, int &counter,
             std::vector<std::vector<int>> &found) {
    Enter(root, counter);
    while (!frames_.empty()) {
      Frame &frame = frames_.back();
      const auto vi = static_cast<std::size_t>(frame.Vertex);
      const std::vector<int> &successors = graph_[vi];
      if (frame.Next < successors.size()) {
        const int w = successors[frame.Next++];
        const auto wi = static_cast<std::size_t>(w);
        if (!inSet[wi])
          continue;
        if (index_[wi] == kUnvisited)
          Enter(w, counter); // `frame` is not used again
        else if (onStack_[wi])
          low_[vi] = std::min(low_[vi], index_[wi]);
        continue;
      }
      const int v = frame.Vertex;
      frames_.pop_back();
      if (!frames_.empty()) {
        const auto parent = static_cast<std::size_t>(frames_.back().Vertex);
        low_[parent] = std::min(low_[parent], low_[vi]);
      }
      if (low_[vi] != index_[vi])
        continue;
      std::vector<int> component;
      int w = 0;
      do {
        w = stack_.back();
        stack_.pop_back();
        onStack_[static_cast<std::size_t>(w)] = 0;
        component.push_back(w);
      } while (w != v);
      if (component.size() > 1 || std::binary_search(successors.begin(), successors.end(), v)) {
        std::sort(component.begin(), component.end());
        found.push_back(std::move(component));
      }
    }
  }

  struct Frame {
    int Vertex;
    std::size_t Next;
  };
  const TDigraph &graph_;
  std::vector<int> index_, low_;
  std::vector<char> onStack_;
  std::vector<int> stack_;
  std::vector<Frame> frames_;
};

// Every vertex s on a circuit among the vertices numbered s or above, in ascending order,
// with its component there: the strongly connected component of s in that subgraph. Each
// component is split once, without its lowest vertex, into the next ones; they lie within
// it, so no vertex is searched again for every start.
class TStartComponents {
public:
  explicit TStartComponents(const TDigraph &graph) : finder_(graph), inComponent_(graph.size(), 1) {
    std::vector<int> all(graph.size());
    for (std::size_t v = 0; v < all.size(); ++v)
      all[v] = static_cast<int>(v);
    finder_.Components(all, inComponent_, pending_);
    std::fill(inComponent_.begin(), inComponent_.end(), 0);
    std::make_heap(pending_.begin(), pending_.end(), Later);
  }

  // Moves to the next start vertex; false when there is none.
  bool Next() {
    Split();
    if (pending_.empty())
      return false;
    std::pop_heap(pending_.begin(), pending_.end(), Later);
    component_ = std::move(pending_.back());
    pending_.pop_back();
    for (int v : component_)
      inComponent_[static_cast<std::size_t>(v)] = 1;
    return true;
  }

  int Start() const { return component_.front(); }
  const std::vector<int> &Component() const { return component_; }
  // Marks the current component's vertices.
  const std::vector<char> &InComponent() const { return inComponent_; }

private:
  static bool Later(const std::vector<int> &a, const std::vector<int> &b) {
    return a.front() > b.front();
  }

  // The current component without its start, as components of their own.
  void Split() {
    if (component_.empty())
      return;
    inComponent_[static_cast<std::size_t>(component_.front())] = 0;
    component_.erase(component_.begin());
    const std::size_t before = pending_.size();
    finder_.Components(component_, inComponent_, pending_);
    for (std::size_t i = before; i < pending_.size(); ++i)
      std::push_heap(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                     Later);
    for (int v : component_)
      inComponent_[static_cast<std::size_t>(v)] = 0;
    component_.clear();
  }

  TComponentFinder finder_;
  std::vector<char> inComponent_;
  std::vector<std::vector<int>> pending_; // a heap, lowest start on top
  std::vector<int> component_;
};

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
  void Reset(const std::vector<int> &component) {
    for (int v : component) {
      blocked_[static_cast<std::size_t>(v)] = 0;
      blockers_[static_cast<std::size_t>(v)].clear();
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
  TStartComponents starts(graph);
  TJohnsonSearch search(graph, starts.InComponent());
  while (starts.Next()) {
    if (!search.CircuitsThrough(starts.Start(), visit))
      return false;
    search.Reset(starts.Component());
  }
  return true;
}

bool CircuitsInOrder(const TDigraph &graph, const TCircuitVisitor &visit) {
  const TDigraph reversed = Reversed(graph);
  const std::size_t n = graph.size();
  // The longest circuit starting at s has at most as many vertices as s's component.
  std::vector<int> componentSize(n, 0);
  int longest = 0;
  for (TStartComponents starts(graph); starts.Next();) {
    const auto size = static_cast<int>(starts.Component().size());
    componentSize[static_cast<std::size_t>(starts.Start())] = size;
    longest = std::max(longest, size);
  }
  std::vector<int> backward(n);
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
