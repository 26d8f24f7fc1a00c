// The text shown when the pointer rests on an object of the model area: a variable's name,
// value and level (on-off variables also their threshold and whether they are on); a
// relationship's kind, ends, direction, strength and the effect it carried at the last
// evaluation of the animation.
#pragma once

#include <string>

namespace causim {

class TEditor;
class TRelacionamento;
class TVariavel;

// The object hit at (x, y), in the order a click selects; empty over no object. Numbers
// with four decimals and the editor's decimal separator.
std::string DescribeObjectAt(const TEditor &editor, int x, int y);

// What the relationship dialog calls its strength: "Fraco" below 1, "Forte" above.
enum class TStrengthWord { Weak, Normal, Strong };
TStrengthWord StrengthWord(double strength);

// Whether a relationship acts as the model stands: it and its source awake, an on-off
// source on. Unlike its Active flag, which only the animation's ticks set, this holds
// before the first tick too.
bool ActsNow(const TRelacionamento &r);

std::string DescribeVariable(const TVariavel &v, char decimalSeparator);
std::string DescribeRelationship(const TRelacionamento &r, char decimalSeparator);

// A number for the eye: four decimals, the given separator, no "-0".
std::string FormatForDisplay(long double v, char decimalSeparator);

} // namespace causim
