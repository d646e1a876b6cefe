// The drawing adapter's pixel conventions, which every painter relies on.
#include "app/Graphics.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Every probe compares against white as the untouched colour.
QImage Canvas(int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Drops the alpha byte, so an opaque red pixel 0xFFFF0000 compares as 0xFF0000.
unsigned Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

TEST(Graphics, FillRectCoversExactlyItsWidthAndHeight)
{
    QImage image = Canvas();
    {
        Graphics g(image);
        g.SetForeColor(0x000000);
        // Covers x 5 to 14 and y 6 to 9, so the probes at x 15 and y 10 show that width and height
        // are counts, not inclusive ends.
        g.FillRect(5, 6, 10, 4);
    }
    EXPECT_EQ(Rgb(image, 5, 6), 0x000000u);
    EXPECT_EQ(Rgb(image, 14, 9), 0x000000u);
    EXPECT_EQ(Rgb(image, 15, 9), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 14, 10), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 4, 6), 0xFFFFFFu);
}

TEST(Graphics, LinesCoverBothEndsWithTheNib)
{
    QImage image = Canvas();
    {
        Graphics g(image);
        g.SetForeColor(0xFF0000);
        g.DrawLine(2, 2, 10, 2);    // one-pixel pen
        g.SetPenWidth(3);
        // The nib stretches right of the line to x 22 but adds no height, so the last lit row is
        // the end point y 15, not 16.
        g.DrawLine(20, 5, 20, 15);  // nib 3 wide, 1 high
        g.SetPenWidth(1);
        // One pixel per step: (i, 20 + i) is lit for i from 0 to 10, while (1, 20) beside the
        // start stays white.
        g.DrawLine(0, 20, 10, 30);  // diagonal
    }
    EXPECT_EQ(Rgb(image, 2, 2), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 10, 2), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 11, 2), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 2, 3), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 22, 15), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 23, 15), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 20, 16), 0xFFFFFFu);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(Rgb(image, i, 20 + i), 0xFF0000u) << i;
    EXPECT_EQ(Rgb(image, 1, 20), 0xFFFFFFu);
}

TEST(Graphics, RectOutlineLiesInsideItsBox)
{
    QImage image = Canvas();
    {
        Graphics g(image);
        g.SetForeColor(0x0000FF);
        g.SetPenWidth(2);
        // With pen 2 the left side fills x 10 and 11; right and bottom edges stop at 19, so no
        // pixel reaches 20.
        g.DrawRect(10, 10, 10, 10);
    }
    EXPECT_EQ(Rgb(image, 10, 10), 0x0000FFu);
    EXPECT_EQ(Rgb(image, 11, 15), 0x0000FFu);
    EXPECT_EQ(Rgb(image, 12, 15), 0xFFFFFFu);  // pen is 2 wide, 1 high
    EXPECT_EQ(Rgb(image, 15, 11), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 19, 19), 0x0000FFu);
    EXPECT_EQ(Rgb(image, 20, 19), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 19, 20), 0xFFFFFFu);
}

TEST(Graphics, ShapesAreNotAntialiased)
{
    QImage image = Canvas();
    {
        Graphics g(image);
        g.SetForeColor(0x000000);
        // The loop below fails on any blended edge pixel, since each pixel must be exactly white,
        // black or red.
        g.FillOval(0, 0, 40, 40);
        g.SetForeColor(0xFF0000);
        // Flat x, y pairs: the triangle (0,0), (39,0), (0,39), painted over the oval.
        g.FillPolygon(std::vector<int>{0, 0, 39, 0, 0, 39});
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const unsigned c = Rgb(image, x, y);
            ASSERT_TRUE(c == 0xFFFFFFu || c == 0x000000u || c == 0xFF0000u)
                << x << "," << y << " " << std::hex << c;
        }
    EXPECT_EQ(Rgb(image, 20, 20), 0x000000u);
    EXPECT_EQ(Rgb(image, 5, 5), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 39, 0), 0xFF0000u);  // edges belong to the polygon
}

TEST(Graphics, PureWhiteOfAPictureIsTransparentButNearWhiteIsNot)
{
    QImage picture = NewPicture(20, 20);
    {
        // On this picture, pure white becomes transparent when drawn, so the green fill shows
        // through at (5, 5); the 0xFFFFFE strip at x 15 to 19 stays opaque.
        Graphics g(picture, true);
        g.SetForeColor(0x000000);
        g.FillRect(0, 0, 20, 20);
        g.SetForeColor(0xFFFFFF);  // punches a hole
        g.FillRect(0, 0, 10, 20);
        g.SetForeColor(0xFFFFFE);
        g.FillRect(15, 0, 5, 20);
        EXPECT_EQ(g.ForeColor(), 0xFFFFFEu);
    }
    QImage image = Canvas(20, 20);
    {
        Graphics g(image);
        g.SetForeColor(0x00FF00);
        g.FillRect(0, 0, 20, 20);
        g.DrawPicture(picture, 0, 0);
    }
    EXPECT_EQ(Rgb(image, 5, 5), 0x00FF00u);
    EXPECT_EQ(Rgb(image, 12, 5), 0x000000u);
    EXPECT_EQ(Rgb(image, 17, 5), 0xFFFFFEu);
}

TEST(Graphics, MeasuresLikeTheMeasurer)
{
    QImage image = Canvas(200, 50);
    Graphics g(image);
    FontMetricsMeasurer m;
    // At each size the adapter's string width, height and ascent equal the measurer's for the same
    // size.
    for (int size : {3, 12, 40}) {
        g.SetTextSize(size);
        EXPECT_DOUBLE_EQ(g.StringWidth("33"), m.StringWidth("33", size)) << size;
        EXPECT_EQ(g.TextHeight(), m.TextHeight(size)) << size;
        EXPECT_EQ(g.TextAscent(), m.TextAscent(size)) << size;
    }
    EXPECT_GT(m.StringWidth(" 99 ", 30, false, "Times New Roman"), m.StringWidth(" 99 ", 10, false, "Times New Roman"));
    EXPECT_GT(m.TextHeight(0), 0);  // sizes below one pixel are clamped, not refused
}

}  // namespace
