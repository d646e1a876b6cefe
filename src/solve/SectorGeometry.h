#pragma once
// Geometry of one white square in mouse entry: ten digit sectors around the
// centre, the ring of small digit labels and the centre circle. The grid
// painter, the grid picture, the possibilities panel and the click handler
// all take their numbers from here, so a sector is always where its label is
// printed and where a click picks it.
//
// Offsets are from the square's top-left corner; s is the side in pixels.
#include <array>

namespace SectorGeometry {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The one rounding rule of the Solve view: to the nearest whole number,
// halves away from zero.
int RoundHalfAway(double x);

struct Square {
    int s = 0;          // side
    int h = 0;          // half side, fraction dropped
    int topInset = 0;   // Round(1.95 h / 5): top and bottom points lie this far either side of the middle
    int sideInset = 0;  // Round(3.5 h / 5): side points lie this far above and below the middle
    // Boundary points P11 .. P21 (index 0 = P11), clockwise from the middle
    // of the left edge; P21 is P11 again.
    std::array<Point, 11> boundary{};
    Point centre{};     // (h, h)

    // Boundary point P(n) for n = 11 .. 21.
    const Point& P(int n) const { return boundary[static_cast<std::size_t>(n - 11)]; }
};

Square ForSide(int s);

// Polygon of sector k (1 .. 10; sector 10 is digit 0), in drawing order:
// P(10+k), the corner for k = 2, 4, 7, 9, P(11+k), centre. Returns the number
// of points used (3 or 4). k outside 1 .. 10 gives 0 points.
int SectorPolygon(const Square& sq, int k, std::array<Point, 4>& out);

// Ends of dividing line j (1 .. 5): P(10+j) to P(15+j).
std::array<Point, 2> DividingLine(const Square& sq, int j);

// Where the small label of sector k (1 .. 10) is drawn: x and baseline,
// given the line height th of the label size and the widths of "2", "3" and
// "5" at that size.
struct Ring {
    std::array<Point, 11> label{};  // entries 1 .. 10; entry 0 unused
};
Ring RingLabels(const Square& sq, int th, double width2, double width3, double width5);

// Centre circle: inset d = 3 h / 5 (fraction dropped) and radius h - d. The
// circle's bounding box starts at (d, d) and is 2 x radius wide and high.
int CircleInset(int h);
int CircleRadius(int s);

// The digit of the sector under a point of a square: (x, y) in canvas
// coordinates, the square at (row, col), side s. Follows the ray tests of
// the click handler: quadrant of the point, then the heights of the rays
// through the centre and the border points at the click's x.
int DigitAt(int x, int y, int row, int col, int s);

// True when the point (xr, yr) inside a square of side s lies strictly
// inside the centre circle of radius r.
bool InsideCircle(int xr, int yr, int s, int radius);

}  // namespace SectorGeometry
