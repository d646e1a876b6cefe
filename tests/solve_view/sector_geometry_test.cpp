// Geometry of the digit sectors shared by the painters and the click handler.
#include "solve/SectorGeometry.h"

#include <gtest/gtest.h>

namespace {

using SectorGeometry::Point;

// Checks SectorGeometry against numbers worked by hand, mostly for a cell side of 40. ForSide
// turns a side into a square description that SectorPolygon and RingLabels then read. DigitAt and
// InsideCircle take raw coordinates and the side instead. The cases cover how the insets round,
// each digit's sector outline, where the ring labels go, which digit a click picks and where the
// centre circle ends.
TEST(SectorGeometry, CellOf40MatchesTheHandWorkedNumbers)
{
    const auto sq = SectorGeometry::ForSide(40);
    EXPECT_EQ(sq.h, 20);
    EXPECT_EQ(sq.topInset, 8);    // 1.95 x 20 / 5 = 7.8
    EXPECT_EQ(sq.sideInset, 14);  // 3.5 x 20 / 5 = 14
    EXPECT_EQ(sq.P(12), (Point{0, 6}));
    EXPECT_EQ(sq.P(13), (Point{12, 0}));
    EXPECT_EQ(sq.P(14), (Point{28, 0}));
    EXPECT_EQ(sq.P(17), (Point{40, 34}));
    EXPECT_EQ(sq.P(21), sq.P(11));
    EXPECT_EQ(SectorGeometry::CircleRadius(40), 8);
    EXPECT_EQ(SectorGeometry::CircleInset(20), 12);
}

TEST(SectorGeometry, HalvesRoundAwayFromZero)
{
    EXPECT_EQ(SectorGeometry::RoundHalfAway(10.5), 11);
    EXPECT_EQ(SectorGeometry::RoundHalfAway(10.49), 10);
    // Side 30 gives half side 15 and an exact half, 10.5. Rounding to even would give 10, so
    // expecting 11 pins the away-from-zero rule.
    EXPECT_EQ(SectorGeometry::ForSide(30).sideInset, 11);  // 3.5 x 15 / 5 = 10.5
}

TEST(SectorGeometry, CornerSectorsAreQuadrilaterals)
{
    const auto sq = SectorGeometry::ForSide(40);
    std::array<Point, 4> poly;
    // Every sector closes at the centre as its last vertex, and only the four corner digits take
    // an extra vertex for the square's corner.
    for (int k = 1; k <= 10; ++k) {
        const int n = SectorGeometry::SectorPolygon(sq, k, poly);
        const bool corner = k == 2 || k == 4 || k == 7 || k == 9;
        EXPECT_EQ(n, corner ? 4 : 3) << k;
        EXPECT_EQ(poly[static_cast<std::size_t>(n - 1)], sq.centre) << k;
    }
    SectorGeometry::SectorPolygon(sq, 7, poly);
    EXPECT_EQ(poly[1], (Point{40, 40}));
    EXPECT_EQ(SectorGeometry::SectorPolygon(sq, 0, poly), 0);
    EXPECT_EQ(SectorGeometry::SectorPolygon(sq, 11, poly), 0);
}

TEST(SectorGeometry, RingIsMirrorSymmetricForAnEvenCell)
{
    const auto sq = SectorGeometry::ForSide(40);
    const auto ring = SectorGeometry::RingLabels(sq, 10, 6.0, 6.0, 6.0);
    // Label 1 starts 3 in from the left edge and label 5 ends 3 in from the right, so with labels
    // 6 wide the ring mirrors about x = 20.
    EXPECT_EQ(ring.label[1].x, 3);
    EXPECT_EQ(ring.label[5].x + 6 + 3, 40);               // "5" ends 3 from the right edge
    EXPECT_EQ(20 - (ring.label[2].x + 6), 8 + 2);         // "2" ends b + 2 left of the centre
    EXPECT_EQ(ring.label[4].x - 20, 8 + 2);               // "4" begins b + 2 right of it
    EXPECT_EQ(ring.label[1].y, 18);                       // baselines: h - 2
    EXPECT_EQ(ring.label[10].y, 29);                      // h + th - 1
    EXPECT_EQ(ring.label[3].y, 9);                        // th - 1
    EXPECT_EQ(ring.label[8].y, 38);                       // s - 2
}

// Clicks in square (1, 2) of cell 40: the sector each point picks.
TEST(SectorGeometry, DigitUnderAPoint)
{
    const int s = 40, row = 1, col = 2;
    const int x0 = col * s, y0 = row * s;
    struct Case {
        int xr, yr, digit;
    };
    // Points 2 in from the left edge split at y = 20, with 1 above and 0 below; on the right edge
    // the split is between 5 and 6.
    const Case cases[] = {
        {20, 20, 1},  // the centre lies on the left-upper ray
        {2, 15, 1},   {2, 25, 0},  {38, 15, 5}, {38, 25, 6},  {20, 2, 3},
        {20, 38, 8},  {2, 2, 2},   {38, 2, 4},  {38, 38, 7},  {2, 38, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SectorGeometry::DigitAt(x0 + c.xr, y0 + c.yr, row, col, s), c.digit)
            << c.xr << "," << c.yr;
}

TEST(SectorGeometry, CentreCircleIsStrictlyInside)
{
    EXPECT_TRUE(SectorGeometry::InsideCircle(20, 20, 40, 8));
    EXPECT_TRUE(SectorGeometry::InsideCircle(27, 20, 40, 8));
    // (28, 20) lies exactly 8 from the centre, so a point on the radius counts as outside.
    EXPECT_FALSE(SectorGeometry::InsideCircle(28, 20, 40, 8));
}

}  // namespace
