// The model in Insight Maker's file format, for the free web modelling tool and its
// open-source engine: stocks and flows whose equations reproduce the animation's arithmetic.
#pragma once

#include <string>

namespace causim {

class TEditor;

// The model as it stands (the next animation's start) for `ticks` ticks, with the editor's
// integration method; one engine time step is one substep of a tick, one time unit a tick.
std::string InsightMakerModel(const TEditor &editor, long long ticks);

// The file suffix Insight Maker gives its models.
inline constexpr const char *kInsightMakerSuffix = "InsightMaker";

// Ticks written when none are asked for (the window's export).
inline constexpr long long kInsightMakerDefaultTicks = 100;

} // namespace causim
