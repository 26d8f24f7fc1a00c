// The named values of the model's objects. Each keeps the number the model file and the
// dialogs use for it, so the reader and writer convert by a cast; numbers outside the list
// read from a file are kept as they are and behave as the code's default branch says.
#pragma once

#include <array>

namespace causim {

// Of a relationship (circle or square symbol) and of the relationships reaching a variable.
enum class TRelationshipKind : int {
  Rate = 1,       // the target changes by the combined effect
  Proportion = 2, // the target takes the combined effect as its value
};

// How a variable combines the effects of the relationships that act on it.
enum class TCombination : int {
  Sum = 1,
  Product = 2,
  Mean = 3, // the sum divided by the sum of the acting strengths
};

// What an on-off variable passes on while it is on.
enum class TOnOffOutput : int {
  Value = 1,  // "Igual a": its own value
  Weak = 2,   // "Fraco": a constant 0.2
  Strong = 3, // "Forte": a constant 1.0
};

// What a press on a variable grabbed, decided by its hit test.
enum class TDragMode : int {
  None = 0,
  Move = 1,      // the whole variable
  Level = 2,     // its level mark
  Threshold = 3, // an on-off variable's threshold mark
};

// The three strengths the relationship dialog offers and the pen width each is drawn
// with; other strengths (from a file) keep the pen as it is.
struct TStrengthPen {
  double Strength;
  int PenWidth;
};
inline constexpr double kWeakStrength = 0.5;
inline constexpr double kMediumStrength = 1.0;
inline constexpr double kStrongStrength = 2.0;
inline constexpr std::array<TStrengthPen, 3> kStrengthPens = {{
    {kWeakStrength, 1},
    {kMediumStrength, 2},
    {kStrongStrength, 3},
}};

} // namespace causim
