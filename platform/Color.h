// Colours as the diagram stores them: 0x00BBGGRR, red in the low byte (pure red is 255).
#pragma once

#include <cstdint>

namespace causim {

using TColor = std::uint32_t;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFFu) | ((g & 0xFFu) << 8) | ((b & 0xFFu) << 16);
}

constexpr TColor kBlack = RGB(0, 0, 0);
constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kSilver = RGB(192, 192, 192);
constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kLightGrey = RGB(240, 240, 240);

// Pixel layout of the surface buffer (QImage::Format_RGB32): 0xFFRRGGBB.
constexpr std::uint32_t PixelFromColor(TColor c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr TColor ColorFromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

} // namespace causim
