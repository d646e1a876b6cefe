#pragma once
// The sixteen grid sizes that the Create tab offers, and the arithmetic of the
// size table painted behind their circles. Sizes count the border row and
// column, so "10 x 12" is a grid of 9 x 11 squares inside the border.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/Palette.h"

class Graphics;

namespace SizePicker {

constexpr int kSizeCount = 16;

struct GridSize {
    int rows = 0;
    int cols = 0;
    bool operator==(const GridSize&) const = default;
};

// Circle i stands for rows = 8 + 2 (i div 4), columns = rows + 2 (i mod 4).
GridSize SizeForIndex(int index);
// The circle of an offered size, or -1 when the size is not one of the sixteen.
int IndexForSize(int rows, int cols);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// The table divides the canvas into 8 column bands and 5 row bands.
struct Cells {
    int cw = 0;
    int ch = 0;
};
Cells CellsFor(int width, int height);

// The six grey rectangles of the sizes not offered, in painting order.
std::array<Rect, 6> GreyRects(int width, int height);

// Where a heading label goes: left edge and baseline.
struct TextPos {
    std::string text;
    int x = 0;
    int baseline = 0;
};
// The seven column headings ("8" .. "20") then the four row headings ("8" .. "14").
// widthOf measures a text at the table's text size; lineHeight is the font's line height.
std::array<TextPos, 11> Labels(int width, int height,
                               const std::function<double(std::string_view)>& widthOf,
                               int lineHeight);

// Colours of the table, 24-bit RGB.
constexpr unsigned kBackground = Palette::kBackground;
constexpr unsigned kHeader = 0x7aacd9;
constexpr unsigned kNotOffered = Palette::kGrey;
constexpr unsigned kInk = Palette::kBlack;

// Paints the size table over the whole surface, labels at the given text size.
// It reads nothing else: the picture is the same whichever size is chosen.
void PaintSizeTable(Graphics& g, int textSize);

}  // namespace SizePicker
