// Liberation Sans 11 px through FreeType: hinted monochrome glyphs and integer advances.
#include "platform/FontEngine.h"

#include "platform/UserText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace causim {

namespace {

constexpr int kPixelSize = 11;
constexpr char32_t kReplacement = 0xFFFD;

std::atomic<bool> fallbackAllowed{false};

// Debian's fonts-liberation2 places the face in liberation2/; older systems in liberation/.
// A file named in CAUSIM_FONT takes the place of the usual ones: the user asked for it.
std::vector<std::string> FontCandidates() {
  std::vector<std::string> files;
  if (const char *env = std::getenv("CAUSIM_FONT"); env && *env) {
    files.emplace_back(env);
  } else {
    files.emplace_back("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    files.emplace_back("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
  }
  if (fallbackAllowed) {
    files.emplace_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    files.emplace_back("/usr/share/fonts/truetype/freefont/FreeSans.ttf");
    files.emplace_back("/usr/share/fonts/opentype/noto/NotoSans-Regular.ttf");
    files.emplace_back("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
  }
  return files;
}

// Decodes one code point and advances pos; malformed sequences give U+FFFD and skip one byte.
char32_t NextCodePoint(std::string_view s, std::size_t &pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (lead >= 0xF5)
    extra = -1;
  if (extra < 0 || pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return kReplacement;
  }
  char32_t cp = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += extra + 1;
  return cp;
}

TResultOf<std::string> FindFontFile() {
  std::string tried;
  for (const std::string &file : FontCandidates()) {
    if (FILE *probe = std::fopen(file.c_str(), "rb")) {
      std::fclose(probe);
      return file;
    }
    tried += (tried.empty() ? "" : ", ") + file;
  }
  return TResult::Failure(TResultKind::FileError,
                          Fill(Tr("FontEngine", "a fonte Liberation Sans não foi encontrada "
                                                "(procurada em %1); instale o pacote Debian "
                                                "fonts-liberation2 ou indique o arquivo da fonte "
                                                "em CAUSIM_FONT"),
                               {tried}));
}

} // namespace

struct FontEngine::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face)
      FT_Done_Face(face);
    if (library)
      FT_Done_FreeType(library);
  }
};

namespace {

// Shared()'s engine: made by the first Shared() or taken from a FaceProblem() check that
// read the face, so that a program starting with the check reads its face once.
std::mutex sharedMutex;
std::unique_ptr<FontEngine> sharedOwner; // guarded by sharedMutex
std::atomic<FontEngine *> sharedEngine{nullptr};

// Caller holds sharedMutex.
FontEngine &KeepShared(std::unique_ptr<FontEngine> engine) {
  if (!sharedOwner) {
    sharedOwner = std::move(engine);
    sharedEngine.store(sharedOwner.get(), std::memory_order_release);
  }
  return *sharedOwner;
}

} // namespace

TResultOf<std::unique_ptr<FontEngine>> FontEngine::OpenFirstFace() {
  TResultOf<std::string> found = FindFontFile();
  if (!found.Ok())
    return found.Status();
  return Open(*found);
}

FontEngine &FontEngine::Shared() {
  if (FontEngine *engine = sharedEngine.load(std::memory_order_acquire))
    return *engine;
  std::lock_guard lock(sharedMutex);
  if (sharedOwner)
    return *sharedOwner;
  TResultOf<std::unique_ptr<FontEngine>> opened = OpenFirstFace();
  if (!opened.Ok())
    throw std::runtime_error(opened.Status().Reason);
  return KeepShared(std::move(opened).Value());
}

TResult FontEngine::CheckFace() {
  TResultOf<std::unique_ptr<FontEngine>> opened = OpenFirstFace();
  if (!opened.Ok())
    return opened.Status();
  std::lock_guard lock(sharedMutex);
  KeepShared(std::move(opened).Value()); // dropped when Shared() has its engine already
  return TResult::Success();
}

void FontEngine::AllowFallbackFace() {
  fallbackAllowed = true;
}

FontEngine::FontEngine() : face_(std::make_unique<Face>()) {}

TResultOf<std::unique_ptr<FontEngine>> FontEngine::Open(const std::string &fontFile) {
  // Every failure is of the face the file should hold: the run cannot draw its names.
  const auto failed = [&](std::string reason) {
    return TResult::Failure(TResultKind::FileError, std::move(reason), fontFile);
  };
  std::unique_ptr<FontEngine> opened(new FontEngine());
  Face &face = *opened->face_;
  if (FT_Init_FreeType(&face.library) != 0)
    return failed(Tr("FontEngine", "FreeType could not be initialised"));
  if (FT_New_Face(face.library, fontFile.c_str(), 0, &face.face) != 0)
    return failed(Fill(
        Tr("FontEngine",
           "não foi possível ler a fonte %1 (Liberation Sans, pacote Debian fonts-liberation2)"),
        {fontFile}));
  if (FT_Set_Pixel_Sizes(face.face, 0, kPixelSize) != 0)
    return failed(Fill(Tr("FontEngine", "a fonte %1 não pode ser usada a 11 pixels"), {fontFile}));
  opened->TakeMetrics();
  return opened;
}

void FontEngine::TakeMetrics() {
  // The cell is the Windows ascent and descent scaled to the pixel size, as a desktop
  // raster font reports them; the face's own metrics are the fallback.
  FT_Face f = face_->face;
  const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  double scale = static_cast<double>(kPixelSize) / f->units_per_EM;
  if (os2 && os2->version != 0xFFFF) {
    ascent_ = static_cast<int>(std::lround(os2->usWinAscent * scale));
    descent_ = static_cast<int>(std::lround(os2->usWinDescent * scale));
  } else {
    ascent_ = static_cast<int>(std::lround(f->ascender * scale));
    descent_ = static_cast<int>(std::lround(-f->descender * scale));
  }
}

FontEngine::~FontEngine() = default;

const FontEngine::Glyph &FontEngine::GlyphFor(char32_t codePoint) {
  auto found = cache_.find(codePoint);
  if (found != cache_.end())
    return found->second;

  Glyph g;
  FT_Face f = face_->face;
  FT_UInt index = FT_Get_Char_Index(f, codePoint);
  // Hinted for the normal target and then rasterised black and white. Loading for the mono
  // target instead runs the font's full native hinting, which narrows several advances at
  // this size (N, m, C, R lose a pixel) and breaks the metric match with Arial.
  if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) == 0 &&
      FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) == 0) {
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap &bm = slot->bitmap;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const int width = static_cast<int>(bm.width);
    for (int r = 0; r < static_cast<int>(bm.rows); ++r) {
      const unsigned char *row = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
      auto on = [&](int c) {
        return bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[c >> 3] >> (7 - (c & 7))) & 1
                                                   : row[c] >= 128;
      };
      for (int c = 0; c < width; ++c) {
        if (!on(c))
          continue;
        const int from = c;
        while (c + 1 < width && on(c + 1))
          ++c;
        g.runs.push_back({r, from, c});
      }
    }
  }
  return cache_.emplace(codePoint, std::move(g)).first->second;
}

long long FontEngine::TextWidth(std::string_view utf8) {
  std::lock_guard lock(mutex_);
  long long width = 0;
  for (std::size_t pos = 0; pos < utf8.size();)
    width += GlyphFor(NextCodePoint(utf8, pos)).advance;
  return width;
}

void FontEngine::Render(std::string_view utf8, long long x, long long baseline,
                        const std::function<void(long long, long long, long long)> &plot) {
  std::lock_guard lock(mutex_);
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Glyph &g = GlyphFor(NextCodePoint(utf8, pos));
    const long long left = x + g.left, top = baseline - g.top;
    for (const Glyph::Run &run : g.runs)
      plot(left + run.from, left + run.to, top + run.row);
    x += g.advance;
  }
}

} // namespace causim
