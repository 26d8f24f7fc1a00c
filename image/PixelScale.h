// Enlarging a picture by a whole factor by repeating each pixel (no smoothing), so the
// diagram's one-pixel lines stay crisp at 2x and 4x.
#pragma once

#include <QImage>

namespace causim {

// Every pixel becomes a factor x factor block; factor 1 gives a copy. RGB32 result.
QImage RepeatPixels(const QImage &image, int factor);

} // namespace causim
