// GIF encoding: frame differencing and the palette here, LZW and the file's blocks in giflib.
#include "image/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace causim {

namespace {

// Turns a run of equally large pictures into an animated GIF, sending the bytes to a sink as
// giflib produces them. For a new frame it finds the rectangle that differs from previous_, maps
// its pixels to palette indices and writes only that rectangle, unchanged pixels being
// transparent. The palette only grows, so an index keeps its colour from frame to frame. The first
// failure stays in failure_ and is what later calls return. Finish comes once, after the last
// frame.
constexpr int kMaxColours = 255;         // one index of a full table stays transparent
constexpr std::uint8_t kUnchanged = 255; // marks a transparent pixel until the table is known
constexpr int kMaxSide = 65535;

// The smallest table (a power of two, at least 2) with room for `colours` and a transparent
// index, its last.
int TableSize(int colours) {
  // 3 colours fit a table of 4 with index 3 left over; 4 colours need 8, and 255 need 256.
  int size = 2;
  while (size < colours + 1)
    size *= 2;
  return size;
}

ColorMapObject *MakeTable(const std::vector<std::uint32_t> &palette, int colours) {
  ColorMapObject *table = GifMakeMapObject(TableSize(colours), nullptr);
  if (!table)
    return nullptr;
  // Entries past the colours, the transparent one among them, are filled with black.
  for (int i = 0; i < table->ColorCount; ++i) {
    const std::uint32_t c = i < colours ? palette[std::size_t(i)] : 0;
    table->Colors[i] = {GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
  }
  return table;
}

int Write(GifFileType *gif, const GifByteType *bytes, int count) {
  auto *sink = static_cast<TGifEncoder::TSink *>(gif->UserData);
  (*sink)(std::string_view(reinterpret_cast<const char *>(bytes), std::size_t(count)));
  // giflib is told that all went well, since the sink reports nothing back; its owner must keep
  // track of failures.
  return count;
}

int ColourDistance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
    // 0x102030 against 0x112033 gives 1 + 0 + 9 = 10; the top byte plays no part.
    sum += d * d;
  }
  return sum;
}

} // namespace

TGifEncoder::TGifEncoder(int width, int height, TSink sink)
    : width_(width), height_(height), sink_(std::move(sink)) {}

TGifEncoder::~TGifEncoder() {
  // Null when no file was begun or Finish has already closed it.
  if (!gif_)
    return;
  sink_ = [](std::string_view) {}; // the trailer of an abandoned file goes nowhere
  int code = 0;
  EGifCloseFile(gif_, &code);
}

bool TGifEncoder::Failed(int code) {
  return Failed(GifErrorString(code));
}

bool TGifEncoder::Failed(std::string reason) {
  failure_ = TResult::Failure(TResultKind::Unexpected, std::move(reason));
  return false;
}

bool TGifEncoder::Start() {
  int code = 0;
  gif_ = EGifOpen(&sink_, Write, &code);
  if (!gif_)
    return Failed(code);
  EGifSetGifVersion(gif_, true);
  ColorMapObject *global = MakeTable(palette_, globalColours_);
  const int put = EGifPutScreenDesc(gif_, width_, height_, 8, 0, global);
  // giflib keeps its own copy, so this one goes before the result is checked, on success and
  // failure alike.
  GifFreeMapObject(global);
  if (put == GIF_ERROR)
    return Failed(gif_->Error);
  // Played over and over, as slides and pages show animations.
  static const GifByteType kApplication[] = "NETSCAPE2.0";
  static const GifByteType kLoopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 11, kApplication) == GIF_ERROR ||
      EGifPutExtensionBlock(gif_, 3, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif_) == GIF_ERROR)
    return Failed(gif_->Error);
  return true;
}

Rect TGifEncoder::ChangedBox(const TRows &row) const {
  const std::size_t rowBytes = std::size_t(width_) * 4;
  auto before = [&](int y) { return previous_.data() + std::size_t(y) * std::size_t(width_); };
  auto rowChanged = [&](int y) { return std::memcmp(row(y), before(y), rowBytes) != 0; };
  int top = 0;
  while (top < height_ && !rowChanged(top))
    ++top;
  if (top == height_)
    return {};
  int bottom = height_ - 1;
  // Needs no lower bound: row top is known to differ.
  while (!rowChanged(bottom))
    --bottom;
  int left = width_, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t *now = row(y);
    const std::uint32_t *then = before(y);
    int x = 0;
    // Only the part left of the best edge so far is searched, and likewise on the right below.
    // With edges at 3 and 6, a row that differs only at 5 moves neither.
    while (x < left && now[x] == then[x])
      ++x;
    left = std::min(left, x);
    x = width_ - 1;
    while (x > right && now[x] == then[x])
      --x;
    right = std::max(right, x);
  }
  return {left, top, right + 1, bottom + 1};
}

std::uint8_t TGifEncoder::IndexOf(std::uint32_t colour) {
  // Pixels that differ only in the top byte are one colour here.
  colour &= 0xFFFFFF;
  if (const auto found = indexOf_.find(colour); found != indexOf_.end())
    return found->second;
  std::uint8_t index = 0;
  // Indices stop at 254, so none can be mistaken for kUnchanged.
  if (int(palette_.size()) < kMaxColours) {
    index = std::uint8_t(palette_.size());
    palette_.push_back(colour);
  } else {
    exact_ = false;
    for (std::size_t i = 1; i < palette_.size(); ++i)
      if (ColourDistance(palette_[i], colour) < ColourDistance(palette_[index], colour))
        index = std::uint8_t(i);
  }
  // Remembered even when only near, so the colour gets the same index in later frames without
  // another search.
  indexOf_.emplace(colour, index);
  return index;
}

void TGifEncoder::MapBox(const TRows &row, const Rect &box, bool transparent) {
  indices_.resize(std::size_t(box.Width()) * std::size_t(box.Height()));
  std::uint8_t *out = indices_.data();
  // Neighbouring pixels mostly share a colour: the last lookup serves them, once there is
  // one (no colour stands for "none yet": any could be one the box holds).
  bool looked = false;
  std::uint32_t lastColour = 0;
  std::uint8_t lastIndex = 0;
  for (int y = box.Top; y < box.Bottom; ++y) {
    const std::uint32_t *now = row(y);
    const std::uint32_t *then =
        transparent ? previous_.data() + std::size_t(y) * std::size_t(width_) : nullptr;
    for (int x = box.Left; x < box.Right; ++x) {
      const std::uint32_t c = now[x];
      // previous_ holds the pictures' own pixels, not the palette's approximations, so a colour
      // that was replaced by a near one still counts as unchanged.
      if (transparent && c == then[x]) {
        *out++ = kUnchanged;
        continue;
      }
      if (!looked || c != lastColour) {
        looked = true;
        lastColour = c;
        lastIndex = IndexOf(c);
      }
      *out++ = lastIndex;
    }
  }
}

bool TGifEncoder::PutFrame(const Rect &box, int delay, bool transparent) {
  // The global table while the frame's colours are all in it, else a table of its own.
  const bool own = int(palette_.size()) > globalColours_ &&
                   std::any_of(indices_.begin(), indices_.end(), [this](std::uint8_t i) {
                     return i != kUnchanged && i >= globalColours_;
                   });
  const int colours = own ? int(palette_.size()) : globalColours_;
  // Say the first frame had 3 colours: later frames using just those have 3 as the transparent
  // index. Once a frame uses a fourth, its own table holds the whole palette, 4 colours in 8
  // entries, and the transparent index is 7.
  const int clear = TableSize(colours) - 1;
  // Done after the search for new colours, which would take the replaced index for one.
  if (transparent && clear != kUnchanged)
    std::replace(indices_.begin(), indices_.end(), kUnchanged, std::uint8_t(clear));

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT; // the next frame draws over this one
  control.UserInputFlag = false;
  control.DelayTime = delay;
  control.TransparentColor = transparent ? clear : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR)
    return Failed(gif_->Error);
  ColorMapObject *table = own ? MakeTable(palette_, colours) : nullptr;
  // giflib 5.2.1 drops the previous frame's table copy without freeing it when a frame has none.
  if (!table && gif_->Image.ColorMap) {
    GifFreeMapObject(gif_->Image.ColorMap);
    gif_->Image.ColorMap = nullptr;
  }
  const int put =
      EGifPutImageDesc(gif_, box.Left, box.Top, int(box.Width()), int(box.Height()), false, table);
  // Freed on both paths; null, for the global table, is allowed.
  GifFreeMapObject(table);
  if (put == GIF_ERROR || EGifPutLine(gif_, indices_.data(), int(indices_.size())) == GIF_ERROR)
    return Failed(gif_->Error);
  return true;
}

TResult TGifEncoder::AddFrame(const std::uint32_t *pixels, int delay) {
  return AddFrame([pixels, this](int y) { return pixels + std::size_t(y) * std::size_t(width_); },
                  delay);
}

TResult TGifEncoder::AddFrame(const TRows &row, int delay) {
  if (!failure_.Ok())
    return failure_;
  if (width_ < 1 || height_ < 1 || width_ > kMaxSide || height_ > kMaxSide) {
    Failed("GIF: " + std::to_string(width_) + "x" + std::to_string(height_));
    return failure_;
  }
  delay = std::clamp(delay, 0, 65535);
  const std::size_t rowPixels = std::size_t(width_);
  if (frames_ == 0) {
    const Rect whole{0, 0, width_, height_};
    // Mapped before the file is begun, because Start writes the palette as the global table.
    MapBox(row, whole, false);
    globalColours_ = int(palette_.size());
    if (!Start() || !PutFrame(whole, delay, false))
      return failure_;
    previous_.resize(rowPixels * std::size_t(height_));
    for (int y = 0; y < height_; ++y)
      std::memcpy(previous_.data() + std::size_t(y) * rowPixels, row(y), rowPixels * 4);
    ++frames_;
    return failure_;
  }
  Rect box = ChangedBox(row);
  if (box.Empty())
    box = {0, 0, 1, 1}; // nothing moved: one transparent pixel keeps the frame and its time
  MapBox(row, box, true);
  if (!PutFrame(box, delay, true))
    return failure_;
  // Outside the box previous_ already matches, so only the box is copied, and only once the frame
  // is written.
  for (int y = box.Top; y < box.Bottom; ++y)
    std::memcpy(previous_.data() + std::size_t(y) * rowPixels + std::size_t(box.Left),
                row(y) + box.Left, std::size_t(box.Width()) * 4);
  ++frames_;
  return failure_;
}

TResult TGifEncoder::Finish() {
  if (!failure_.Ok())
    return failure_;
  // gif_ is null before the first frame and again after a finished file, so a second call fails
  // too.
  if (!gif_) {
    Failed("GIF: 0");
    return failure_;
  }
  int code = 0;
  const int closed = EGifCloseFile(gif_, &code);
  // Cleared before the result is looked at, so the destructor does not close it again.
  gif_ = nullptr;
  if (closed == GIF_ERROR)
    Failed(code);
  return failure_;
}

} // namespace causim
