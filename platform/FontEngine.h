// The one text face of the drawing surface: Liberation Sans at 11 pixels, black and white.
#pragma once

#include "platform/Result.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace causim {

class FontEngine {
public:
  // The process-wide engine, created on first use. Callers check CheckFace() first; a face
  // that cannot be had then is a fault, thrown as std::runtime_error with CheckFace()'s
  // reason (a later call tries again).
  static FontEngine &Shared();
  // Whether Shared() can have its face now: a FileError naming the font and its package
  // when it cannot, for callers to report rather than fail on their first text. The face
  // read for the check serves Shared().
  static TResult CheckFace();
  // Lets Shared() take another sans face when Liberation Sans cannot be had: for the
  // window, once the user has been told. Headless pictures never do: they must match.
  static void AllowFallbackFace();

  // An engine of the face in `fontFile`, or a FileError naming the file and the package.
  static TResultOf<std::unique_ptr<FontEngine>> Open(const std::string &fontFile);
  ~FontEngine();
  FontEngine(const FontEngine &) = delete;
  FontEngine &operator=(const FontEngine &) = delete;

  int Ascent() const { return ascent_; }
  int CellHeight() const { return ascent_ + descent_; }

  // Sum of the hinted advances of the characters of a UTF-8 string.
  long long TextWidth(std::string_view utf8);

  // Calls plot(from, to, y) once for every run of set pixels, columns from..to of row y, of
  // the glyphs of the string laid out from pen position x on the baseline row (the first
  // row below the glyphs' bodies). Runs of neighbouring glyphs may overlap.
  void Render(std::string_view utf8, long long x, long long baseline,
              const std::function<void(long long, long long, long long)> &plot);

private:
  struct Glyph {
    int advance = 0;
    int left = 0; // bitmap offset from the pen position
    int top = 0;  // rows of the bitmap above the baseline
    struct Run {
      int row, from, to; // columns from..to of a bitmap row, all set
    };
    std::vector<Run> runs; // row by row, left to right
  };
  struct Face;

  FontEngine();
  void TakeMetrics();                        // ascent and descent of the opened face
  const Glyph &GlyphFor(char32_t codePoint); // caller holds mutex_
  // The first usable face of the candidates (Liberation Sans, or another sans face once
  // AllowFallbackFace was called).
  static TResultOf<std::unique_ptr<FontEngine>> OpenFirstFace();

  std::unique_ptr<Face> face_;
  int ascent_ = 0;
  int descent_ = 0;
  std::mutex mutex_;
  std::unordered_map<char32_t, Glyph> cache_;
};

} // namespace causim
