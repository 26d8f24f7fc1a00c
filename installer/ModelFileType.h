// The model file type extreg registers: its extension and description.
#pragma once

#include <QLatin1String>

namespace extreg {

inline constexpr QLatin1String kModelExtension(".csm");
inline constexpr QLatin1String kModelDescription("Arquivo Causim");

} // namespace extreg
