/*
 * Maps the sixteen offered grid sizes to circle indices and back, and computes and paints the size
 * table behind the circles. The canvas is cut into 8 column bands and 5 row bands. The first band
 * of each holds the headings, and grey cells mark sizes that are not offered. PaintSizeTable
 * fills, labels and rules the table using CellsFor, GreyRects and Labels, so the arithmetic can be
 * checked without painting.
 */
#include "create/SizePicker.h"

#include <QString>

#include "app/Graphics.h"

namespace SizePicker {

GridSize SizeForIndex(int index) {
    if (index < 0 || index >= kSizeCount) return {};
    // Index 6: rows 8 + 2 * 1 = 10, columns 8 + 2 * (1 + 2) = 14.
    const int rows = 8 + 2 * (index / 4);
    return {rows, 8 + 2 * ((index / 4) + (index % 4))};
}

int IndexForSize(int rows, int cols) {
    // Rows must be even 8..14 and columns rows..rows + 6 in even steps; 12 x 16 gives 4 * 2 + 4 /
    // 2 = 10, and 10 x 13 gives -1.
    if (rows < 8 || rows > 14 || rows % 2 != 0) return -1;
    const int extra = cols - rows;
    if (extra < 0 || extra > 6 || extra % 2 != 0) return -1;
    return 4 * ((rows - 8) / 2) + extra / 2;
}

// Integer division leaves spare pixels in the last band: a canvas 330 wide gives cw 41, so the
// last column band is 43 wide.
Cells CellsFor(int width, int height) { return {width / 8, height / 5}; }

// Widths or heights one short in the last column or row keep the grey off the right or bottom
// outline.
std::array<Rect, 6> GreyRects(int width, int height) {
    const auto [cw, ch] = CellsFor(width, height);
    return {{
        {5 * cw, ch, 3 * cw - 1, ch},          // 8 x 16 .. 8 x 20
        {cw, 2 * ch, cw, ch},                  // 10 x 8
        {6 * cw, 2 * ch, 2 * cw - 1, ch},      // 10 x 18, 10 x 20
        {cw, 3 * ch, 2 * cw, ch},              // 12 x 8, 12 x 10
        {7 * cw, 3 * ch, cw - 1, ch},          // 12 x 20
        {cw, 4 * ch, 3 * cw, ch - 1},          // 14 x 8 .. 14 x 12
    }};
}

std::array<TextPos, 11> Labels(int width, int height,
                               const std::function<double(std::string_view)>& widthOf,
                               int lineHeight) {
    const auto [cw, ch] = CellsFor(width, height);
    const double th = lineHeight;
    std::array<TextPos, 11> out;
    int n = 0;
    // Column headings 8..20 go in column bands 1..7, each centred in its band, with the baseline
    // placed half the spare height below one line height.
    for (int k = 1; k <= 7; ++k) {
        std::string text = std::to_string(6 + 2 * k);
        const double w = widthOf(text);
        out[n++] = {text, static_cast<int>(k * cw + (cw - w) / 2.0),
                    static_cast<int>(th + (ch - th) / 2.0)};
    }
    // Row headings 8..14 go in row bands 1..4, centred in the first column band.
    for (int k = 1; k <= 4; ++k) {
        std::string text = std::to_string(6 + 2 * k);
        const double w = widthOf(text);
        out[n++] = {text, static_cast<int>((cw - w) / 2.0),
                    static_cast<int>((k * ch + th) + (ch - th) / 2.0)};
    }
    return out;
}

void PaintSizeTable(Graphics& g, int textSize) {
    const int W = g.Width();
    const int H = g.Height();
    g.SetTextSize(textSize);
    g.SetForeColor(kBackground);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(kInk);
    g.DrawRect(0, 0, W, H);
    const auto [cw, ch] = CellsFor(W, H);
    // The header fills stop one pixel short so that the outline closes the table.
    g.SetForeColor(kHeader);
    g.FillRect(0, 0, W - 1, ch);
    g.FillRect(0, 0, cw, H - 1);
    g.SetForeColor(kNotOffered);
    for (const Rect& r : GreyRects(W, H)) g.FillRect(r.x, r.y, r.w, r.h);
    g.SetForeColor(kInk);
    const auto widthOf = [&g](std::string_view t) {
        return g.StringWidth(QString::fromUtf8(t.data(), static_cast<int>(t.size())));
    };
    for (const TextPos& t : Labels(W, H, widthOf, g.TextHeight()))
        g.DrawString(QString::fromStdString(t.text), t.x, t.baseline);
    // Lines are drawn last so that they lie over the fills and labels; the outline closes the
    // table at W and H.
    for (int k = 0; k <= 7; ++k) g.DrawLine(k * cw, 0, k * cw, H);
    for (int k = 0; k <= 5; ++k) g.DrawLine(0, k * ch, W, k * ch);
}

}  // namespace SizePicker
