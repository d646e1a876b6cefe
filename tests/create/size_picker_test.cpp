// The sixteen offered sizes and the painted size table.
#include <gtest/gtest.h>

#include <QImage>

#include "app/Graphics.h"
#include "create/SizePicker.h"

namespace {

using SizePicker::GridSize;

// Circle i covers 8 + 2 x (i / 4) rows and that many plus 2 x (i % 4) columns. IndexForSize
// reverses this for each of the sixteen sizes.
TEST(SizePicker, EveryCircleMapsToItsSizeAndBack) {
    const GridSize expected[16] = {{8, 8},   {8, 10},  {8, 12},  {8, 14},   //
                                   {10, 10}, {10, 12}, {10, 14}, {10, 16},  //
                                   {12, 12}, {12, 14}, {12, 16}, {12, 18},  //
                                   {14, 14}, {14, 16}, {14, 18}, {14, 20}};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SizePicker::SizeForIndex(i), expected[i]);
        EXPECT_EQ(SizePicker::IndexForSize(expected[i].rows, expected[i].cols), i);
    }
}

// A size with no circle gives -1. This covers columns fewer than rows or more than rows + 6, odd
// counts, bands outside 8..14, and zero. An index outside 0..15 gives a default GridSize.
TEST(SizePicker, SizesNotOfferedHaveNoCircle) {
    const GridSize notOffered[] = {{8, 16}, {10, 8}, {10, 18}, {12, 10}, {12, 20}, {14, 12},
                                   {11, 13}, {9, 9}, {16, 16}, {6, 6},  {14, 22}, {0, 0}};
    for (const auto& s : notOffered) {
        SCOPED_TRACE(std::to_string(s.rows) + "x" + std::to_string(s.cols));
        EXPECT_EQ(SizePicker::IndexForSize(s.rows, s.cols), -1);
    }
    EXPECT_EQ(SizePicker::SizeForIndex(16), GridSize{});
    EXPECT_EQ(SizePicker::SizeForIndex(-1), GridSize{});
}

// On 288 x 180, each cell is 36 x 36. Column 8 starts at x = 36, and each further even count adds
// 36, so 16 columns start at 180. Rectangles that reach the right or bottom edge stop one pixel
// before the outline at 287 or 179. So 287 - 180 = 107 wide, and 179 - 144 = 35 high.
TEST(SizePicker, GreyCellsNextToTheEdgesStopOnePixelShort) {
    const auto r = SizePicker::GreyRects(288, 180);
    const SizePicker::Rect expected[6] = {{180, 36, 107, 36}, {36, 72, 36, 36},
                                          {216, 72, 71, 36},  {36, 108, 72, 36},
                                          {252, 108, 35, 36}, {36, 144, 108, 35}};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i], expected[i]) << i;
}

// Labels 0..6 head the columns 8..20 and labels 7..10 head the rows 8..14. Each is centred in its
// 36-pixel cell, and the half pixel is dropped. A row label's baseline is the cell top + 15 +
// int(21 / 2).
TEST(SizePicker, LabelsAreCentredInTheirHeaderCells) {
    // Every digit 7 pixels wide, line height 15: "8" is 7 wide, "10" is 14 wide.
    const auto widthOf = [](std::string_view t) { return 7.0 * static_cast<double>(t.size()); };
    const auto labels = SizePicker::Labels(288, 180, widthOf, 15);
    EXPECT_EQ(labels[0].text, "8");
    EXPECT_EQ(labels[0].x, 36 + 14);   // 36 + (36 - 7) / 2 = 50.5
    EXPECT_EQ(labels[0].baseline, 25);  // 15 + 21 / 2 = 25.5
    EXPECT_EQ(labels[6].text, "20");
    EXPECT_EQ(labels[6].x, 7 * 36 + 11);
    EXPECT_EQ(labels[7].text, "8");
    EXPECT_EQ(labels[7].x, 14);
    EXPECT_EQ(labels[7].baseline, 36 + 15 + 10);
    EXPECT_EQ(labels[10].text, "14");
    EXPECT_EQ(labels[10].x, 11);
    EXPECT_EQ(labels[10].baseline, 144 + 15 + 10);
}

// Splits a 0xRRGGBB constant into a QRgb, so it compares directly with QImage::pixel.
QRgb Rgb(unsigned c) { return qRgb((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff); }

class SizeTablePaint : public ::testing::Test {
protected:
    // A magenta fill shows any pixel the painter left untouched. The inner scope ends the Graphics
    // object before the image is returned.
    QImage Paint(int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        {
            Graphics g(img);
            SizePicker::PaintSizeTable(g, 12);
        }
        return img;
    }
};

// The outline falls on x = 0 and 287 and on y = 0 and 179. Grid lines fall on multiples of 36.
// Probes sit away from those lines unless they test them. The offered cells of each row band are
// bounded by grey on both sides.
TEST_F(SizeTablePaint, PixelProbesOnTheLayoutsCanvas) {
    const QImage img = Paint(288, 180);
    struct Probe {
        int x, y;
        unsigned colour;
        const char* what;
    };
    const Probe probes[] = {
        {3, 3, SizePicker::kHeader, "corner cell"},
        {40, 3, SizePicker::kHeader, "header row, left of its label"},
        {3, 40, SizePicker::kHeader, "header column, above its label"},
        {40, 40, SizePicker::kBackground, "8 x 8 offered"},
        {150, 40, SizePicker::kBackground, "8 x 14 offered"},
        {190, 40, SizePicker::kNotOffered, "8 x 16 grey"},
        {285, 40, SizePicker::kNotOffered, "8 x 20 grey up to the outline"},
        {40, 80, SizePicker::kNotOffered, "10 x 8 grey"},
        {80, 80, SizePicker::kBackground, "10 x 10 offered"},
        {250, 110, SizePicker::kBackground, "12 x 18 offered"},
        {260, 110, SizePicker::kNotOffered, "12 x 20 grey"},
        {140, 170, SizePicker::kNotOffered, "14 x 12 grey"},
        {150, 170, SizePicker::kBackground, "14 x 14 offered"},
        {287, 100, SizePicker::kInk, "outline right edge"},
        {100, 179, SizePicker::kInk, "outline bottom edge"},
        {36, 100, SizePicker::kInk, "vertical line k = 1"},
        {100, 72, SizePicker::kInk, "horizontal line k = 2"},
        {0, 100, SizePicker::kInk, "left edge"},
        {100, 0, SizePicker::kInk, "top edge"},
    };
    for (const auto& p : probes)
        EXPECT_EQ(img.pixel(p.x, p.y), Rgb(p.colour)) << p.what << " at " << p.x << "," << p.y;
}

// The cells stop at 8 x 36 = 288 and 5 x 36 = 180. Beyond that the strip stays background, while
// the header bands and the outline still reach the last pixel.
TEST_F(SizeTablePaint, StripBeyondTheBandsKeepsTheBackground) {
    // 292 x 183: cw 36, ch 36; a 4-pixel strip at the right and 3 at the bottom.
    const QImage img = Paint(292, 183);
    EXPECT_EQ(img.pixel(289, 100), Rgb(SizePicker::kBackground));
    EXPECT_EQ(img.pixel(100, 181), Rgb(SizePicker::kBackground));
    EXPECT_EQ(img.pixel(289, 3), Rgb(SizePicker::kHeader)) << "the header row runs to Width - 1";
    EXPECT_EQ(img.pixel(3, 181), Rgb(SizePicker::kHeader)) << "the header column runs to Height - 1";
    EXPECT_EQ(img.pixel(291, 100), Rgb(SizePicker::kInk));
    EXPECT_EQ(img.pixel(100, 182), Rgb(SizePicker::kInk));
}

}  // namespace
