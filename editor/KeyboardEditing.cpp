// The keyboard's walk through the model and its pixel moves.
#include "editor/KeyboardEditing.h"

#include "editor/uEditor.h"
#include "model/VariableClasses.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace causim {

namespace {

// The comparator is a strict total order: Y, then X, then the address. The result therefore
// depends on the objects alone and not on the order they arrive in, so raising one in its list
// leaves the walk unchanged.
void SortForReading(std::vector<TObjGrafico *> &objects) {
  // Objects at one place keep an order for the session.
  std::sort(objects.begin(), objects.end(), [](TObjGrafico *a, TObjGrafico *b) {
    if (a->Y != b->Y || a->X != b->X)
      return std::tie(a->Y, a->X) < std::tie(b->Y, b->X);
    // std::less orders unrelated pointers consistently, which a plain < between them does not
    // promise and std::sort relies on.
    return std::less<TObjGrafico *>()(a, b);
  });
}

} // namespace

std::vector<TObjGrafico *> KeyboardOrder(const TEditor &editor, bool variablesOnly) {
  std::vector<TObjGrafico *> variables;
  for (auto &v : editor.Variables)
    variables.push_back(v.get());
  SortForReading(variables);
  if (variablesOnly)
    return variables;
  std::vector<TObjGrafico *> relationships;
  for (auto &r : editor.Relationships)
    relationships.push_back(r.get());
  SortForReading(relationships);
  // Each group is sorted before joining, so a relationship at the very top still comes after the
  // lowest variable.
  variables.insert(variables.end(), relationships.begin(), relationships.end());
  return variables;
}

TObjGrafico *NextInKeyboardOrder(const TEditor &editor, const TObjGrafico *from, bool forward,
                                 bool variablesOnly) {
  const std::vector<TObjGrafico *> order = KeyboardOrder(editor, variablesOnly);
  if (order.empty())
    return nullptr;
  // The pointer is only compared, never followed, so a null or no longer listed object simply
  // counts as not found.
  const auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end())
    return forward ? order.front() : order.back();
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  const std::ptrdiff_t i = at - order.begin();
  // Going back adds n - 1 because % keeps the sign of a negative left side. With n = 3 and i = 0,
  // back gives (0 + 2) % 3 = 2, the last object.
  return order[static_cast<std::size_t>((i + (forward ? 1 : n - 1)) % n)];
}

bool InModel(const TEditor &editor, const TObjGrafico *object) {
  if (!object)
    return false;
  auto same = [object](auto &p) { return p.get() == object; };
  return std::any_of(editor.Variables.begin(), editor.Variables.end(), same) ||
         std::any_of(editor.Relationships.begin(), editor.Relationships.end(), same);
}

// Only listed objects are read, so a caller can hold a serial after its object is gone and still
// ask.
TObjGrafico *FindInModel(const TEditor &editor, TObjectSerial serial) {
  for (auto &v : editor.Variables)
    if (v->Serial == serial)
      return v.get();
  for (auto &r : editor.Relationships)
    if (r->Serial == serial)
      return r.get();
  return nullptr;
}

Rect ObjectBox(const TObjGrafico &object, int margin) {
  // The + 1 makes the far edges exclusive: X = 100 with a half width of 10 spans 90 to 111, which
  // is 21 pixels.
  return {object.X - object.HalfWidth - margin, object.Y - object.HalfHeight - margin,
          object.X + object.HalfWidth + margin + 1, object.Y + object.HalfHeight + margin + 1};
}

namespace {

constexpr int kPlaceGap = 12;        // between a new variable and its neighbours
constexpr int kNameHalfReserve = 48; // half the width a new variable's name may take
constexpr int kPlaceRings = 40;      // grid steps tried outward from the wanted place

// The pixels an object covers, a variable's name included.
Rect Covered(const TObjGrafico &object) {
  const auto *v = dynamic_cast<const TVariavel *>(&object);
  if (!v)
    return ObjectBox(object);
  // The name is centred on the variable and may be wider than its box, so the wider of the two
  // counts. Its height extends the top only.
  const int half = std::max(v->HalfWidth, v->HalfNameWidth);
  return {v->X - half, v->Y - v->HalfHeight - v->NameHeight, v->X + half + 1,
          v->Y + v->HalfHeight + 1};
}

} // namespace

// Searches square rings of grid places outward from the wanted one, ring 0 being that place
// itself, and returns the first whose footprint fits the view and meets no covered box.
Point FreePlaceForVariable(const TEditor &editor, bool onOff, Point wanted, const Rect &view) {
  const TVariableClassInfo &row =
      ClassInfo(onOff ? TVariableClass::OnOff : TVariableClass::Continuous);
  // The gap is part of the new footprint only. With a class half width of up to 48, half is 60 and
  // the step 120: a neighbour one step left covers at most 48 pixels right of its middle, and the
  // new footprint starts at 60.
  const int half = std::max(row.HalfWidth, kNameHalfReserve) + kPlaceGap;
  const int above = row.HalfHeight + TVariavel(row.Class).NameHeight + kPlaceGap;
  const int below = row.HalfHeight + kPlaceGap;
  auto footprint = [&](Point p) {
    return Rect{p.X - half, p.Y - above, p.X + half + 1, p.Y + below + 1};
  };
  std::vector<Rect> taken;
  for (auto &v : editor.Variables)
    taken.push_back(Covered(*v));
  for (auto &r : editor.Relationships)
    taken.push_back(Covered(*r));
  auto free = [&](Point p) {
    const Rect box = footprint(p);
    const bool inView = box.Left >= view.Left && box.Top >= view.Top && box.Right <= view.Right &&
                        box.Bottom <= view.Bottom;
    return inView && std::none_of(taken.begin(), taken.end(),
                                  [&box](const Rect &t) { return t.Intersects(box); });
  };
  const int stepX = 2 * half, stepY = above + below;
  for (int ring = 0; ring <= kPlaceRings; ++ring) {
    std::vector<Point> candidates;
    for (int j = -ring; j <= ring; ++j)
      for (int i = -ring; i <= ring; ++i)
        if (std::max(std::abs(i), std::abs(j)) == ring)
          candidates.push_back({wanted.X + i * stepX, wanted.Y + j * stepY});
    // The nearest first; among equals, rows from the top, each from the left.
    auto distance = [&wanted](Point p) {
      const long long dx = p.X - wanted.X, dy = p.Y - wanted.Y;
      return dx * dx + dy * dy;
    };
    // Distance decides within one ring only. The sort must be stable, since ties keep the row by
    // row order in which the candidates were generated.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](Point a, Point b) { return distance(a) < distance(b); });
    for (Point p : candidates)
      if (free(p))
        return p;
  }
  // This place may cover an object or lie outside the view, so callers get a position in every
  // case.
  return wanted;
}

void MoveSelectedBy(TEditor &editor, int dx, int dy) {
  TObjGrafico *object = editor.SelectedObject;
  if (!object)
    return;
  object->SetPosition(object->X + dx, object->Y + dy);
  // A variable's relationships keep their symbols where they are; their line ends follow.
  if (auto *v = As<TVariavel>(object))
    for (TRelacionamento *r : v->Relationships)
      r->UpdateAttachPoints();
  editor.Run.SetModified(true);
  editor.Repaint();
}

bool SetLevelByKey(TVariavel &variable, TLevelKey key, bool threshold) {
  if (threshold && !variable.IsOnOff())
    return false;
  const double lowest = variable.ClassRow().LowestLevel();
  const double current = static_cast<double>(threshold ? variable.Threshold : variable.Level);
  double wanted = current;
  switch (key) {
  case TLevelKey::StepUp:
    wanted = current + kLevelKeyStep;
    break;
  case TLevelKey::StepDown:
    wanted = current - kLevelKeyStep;
    break;
  case TLevelKey::Lowest:
    wanted = lowest;
    break;
  case TLevelKey::Highest:
    wanted = 1.0;
    break;
  }
  // Rounding removes the drift of repeated steps: 0.1 + 0.05 gives 0.15000000000000002, which
  // becomes 0.15. Clamping comes last, so 0.97 + 0.05 ends at exactly 1.0.
  wanted = std::clamp(std::round(wanted * 1e9) / 1e9, lowest, 1.0);
  // Exact comparison works at the ends because the clamp returns the bound itself: a step up from
  // 1.0 gives 1.05, then 1.0 again, and no setter is called.
  if (wanted == current)
    return false;
  if (threshold)
    variable.SetThreshold(wanted);
  else
    variable.SetLevel(wanted);
  return true;
}

} // namespace causim
