#pragma once
// The colours the program's canvases share, 24-bit RGB, so that the Solve,
// Create and Manual input tabs paint in one light grey, one mark yellow and
// one grey for what can no longer be used.
namespace Palette {

inline constexpr unsigned kBackground = 0xE8E8E8;
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kRed = 0xFF0000;
inline constexpr unsigned kGreen = 0x00FF00;
inline constexpr unsigned kMark = 0xFFFF66;
inline constexpr unsigned kGrey = 0x939393;

}  // namespace Palette
