// The extended real of the model's numeric state: x87 80-bit extended precision here.
#pragma once

#include <limits>

namespace causim {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the numeric state needs 80-bit extended reals (64-bit mantissa)");

} // namespace causim
