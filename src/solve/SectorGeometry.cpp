/*
 * Derives one white square's mouse-entry geometry from its side. ForSide builds the boundary
 * points P11 to P21 and the centre. SectorPolygon, DividingLine and RingLabels build the drawing
 * shapes from that square, and CircleInset and CircleRadius size the centre circle from the half
 * side. DigitAt maps a canvas point back to a digit with the same insets, and InsideCircle tests
 * the centre circle.
 */
#include "solve/SectorGeometry.h"

#include <cmath>

namespace SectorGeometry {

int RoundHalfAway(double x)
{
    return static_cast<int>(std::lround(x));
}

Square ForSide(int s)
{
    Square sq;
    sq.s = s;
    sq.h = s / 2;
    const int h = sq.h;
    // For example, s = 40 gives h = 20, topInset = round(7.8) = 8 and sideInset = round(14) = 14.
    sq.topInset = RoundHalfAway(1.95 * h / 5.0);
    sq.sideInset = RoundHalfAway(3.5 * h / 5.0);
    const int a = sq.topInset, b = sq.sideInset;
    sq.boundary = {{
        {0, h},              // P11
        {0, h - b},          // P12
        {h - a, 0},          // P13
        {h + a, 0},          // P14
        {s, h - b},          // P15
        {s, h},              // P16
        {s, s - h + b},      // P17
        {h + a, s},          // P18
        {h - a, s},          // P19
        {0, s - h + b},      // P20
        {0, h},              // P21
    }};
    sq.centre = {h, h};
    return sq;
}

int SectorPolygon(const Square& sq, int k, std::array<Point, 4>& out)
{
    if (k < 1 || k > 10)
        return 0;
    const int s = sq.s;
    int n = 0;
    // Sector k runs from P(10+k) to P(11+k) and closes at the centre. Sectors 2, 4, 7 and 9 also
    // take in a corner. For example, sector 2 is P12 (0, h - b), (0, 0), P13 (h - a, 0) and the
    // centre.
    out[n++] = sq.P(10 + k);
    switch (k) {
    case 2: out[n++] = {0, 0}; break;
    case 4: out[n++] = {s, 0}; break;
    case 7: out[n++] = {s, s}; break;
    case 9: out[n++] = {0, s}; break;
    default: break;
    }
    out[n++] = sq.P(11 + k);
    out[n++] = sq.centre;
    return n;
}

std::array<Point, 2> DividingLine(const Square& sq, int j)
{
    if (j < 1 || j > 5)
        return {};
    return {sq.P(10 + j), sq.P(15 + j)};
}

Ring RingLabels(const Square& sq, int th, double width2, double width3, double width5)
{
    const int s = sq.s, h = sq.h, a = sq.topInset;
    const int left = 3;
    // Label 2 ends 2 pixels left of the top point h - a, and label 4 starts 2 pixels right of its
    // mirror point.
    const int twoX = static_cast<int>(h - 2 - a - width2);
    const int threeX = static_cast<int>((s - width3) / 2.0);
    const int fourX = s - h + 2 + a;
    const int fiveX = static_cast<int>(s - width5 - 3);
    const int top = th - 1;        // baseline of the labels along the top edge
    const int upper = h - 2;       // just above the middle
    const int lower = h + th - 1;  // just below the middle
    const int bottom = s - 2;
    Ring ring;
    ring.label[1] = {left, upper};
    ring.label[2] = {twoX, top};
    ring.label[3] = {threeX, top};
    ring.label[4] = {fourX, top};
    ring.label[5] = {fiveX, upper};
    ring.label[6] = {fiveX, lower};
    ring.label[7] = {fourX, bottom};
    ring.label[8] = {threeX, bottom};
    ring.label[9] = {twoX, bottom};
    ring.label[10] = {left, lower};
    return ring;
}

int CircleInset(int h)
{
    // For example, h = 20 gives an inset of 12 and a radius of 8.
    return 3 * h / 5;
}

int CircleRadius(int s)
{
    const int h = s / 2;
    return h - CircleInset(h);
}

namespace {

// Height, at x, of the line through the centre (cx, cy) and (px, py).
long long RayHeight(long long x, long long cx, long long cy, long long px, long long py)
{
    if (cx == px)
        return 0;
    // Integer division truncates toward zero. A vertical ray gives 0.
    return (x * (cy - py) + cx * py - cy * px) / (cx - px);
}

}  // namespace

int DigitAt(int x, int y, int row, int col, int s)
{
    const Square sq = ForSide(s);
    const int h = sq.h;
    const int a = sq.sideInset, b = sq.topInset;
    const long long left = static_cast<long long>(col) * s, top = static_cast<long long>(row) * s;
    const long long right = left + s, bottom = top + s;
    const long long cx = left + h, cy = top + h;
    const long long xr = x - left, yr = y - top;
    auto ray = [&](long long px, long long py) { return RayHeight(x, cx, cy, px, py); };

    // The square is split at h into quadrants. Because y grows downward, y >= ray means the point
    // lies on or below that ray. Digits 3 and 8 can each come from either upper quadrant or either
    // lower quadrant, because their sectors straddle the middle.
    if (xr <= h && yr <= h) {
        if (y >= ray(left, cy - a)) return 1;
        if (y <= ray(cx - b, top)) return 3;
        return 2;
    }
    if (xr > h && yr <= h) {
        if (y >= ray(right, cy - a)) return 5;
        if (y <= ray(cx + b, top)) return 3;
        return 4;
    }
    if (xr > h && yr > h) {
        if (y <= ray(right, cy + a)) return 6;
        if (y >= ray(cx + b, bottom)) return 8;
        return 7;
    }
    // In the lower-left quadrant, the sector at the left side gives 0, which is sector 10.
    if (y <= ray(left, cy + a)) return 0;
    if (y >= ray(cx - b, bottom)) return 8;
    return 9;
}

bool InsideCircle(int xr, int yr, int s, int radius)
{
    const long long h = s / 2;
    const long long dx = xr - h, dy = yr - h;
    // A point exactly on the circle counts as outside. The squares are taken in long long.
    return dx * dx + dy * dy < static_cast<long long>(radius) * radius;
}

}  // namespace SectorGeometry
