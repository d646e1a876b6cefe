// Pixel probes on offscreen renderings of the manual grid at 40 pixels a
// square. Probes stay off the digits: a total's digits keep to its quarter.
#include <QImage>
#include <gtest/gtest.h>

#include "app/Graphics.h"
#include "manual/ManualPainter.h"
#include "manual_fixture.h"

namespace {

using namespace manualtest;
using ManualInput::Selection;

constexpr int kSquare = 40;
constexpr unsigned kBackground = 0xE8E8E8, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr unsigned kGrey = 0x939393, kRed = 0xFF0000;

struct Rendered {
    QImage image;
    unsigned At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFFu; }
    unsigned Sq(int r, int c, int dx, int dy) const { return At(c * kSquare + dx, r * kSquare + dy); }
};

Rendered Render(const Grid& g, const Solver::Squares<bool>& marks, bool step1, Selection sel = {}) {
    Rendered out;
    out.image = QImage(g.nCols * kSquare, g.nRows * kSquare, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::magenta);
    Graphics surface(out.image);
    ManualPainter::State st;
    st.step1 = step1;
    st.selection = sel;
    st.halfFont = 12;
    ManualPainter::PaintGrid(surface, g, marks, st);
    return out;
}

// The published puzzle's grid with these totals at its black squares:
//   (0,2) down 31        (0,3) down untyped   (0,4) down untyped, selected
//   (1,1) across 8       (1,5) down untyped   (2,1) across untyped
//   (3,1) both untyped   (0,0) no runs
Grid Fixture() {
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    g.Down[0][3] = 0;
    g.Down[0][4] = 0;
    g.Down[1][5] = 0;
    g.Across[2][1] = 0;
    g.Across[3][1] = 0;
    g.Down[3][1] = 0;
    return g;
}

TEST(GridPainter, StepOneShowsColoursOnly) {
    Solver::Squares<bool> marks{};
    const Rendered img = Render(Fixture(), marks, /*step1=*/true);
    EXPECT_EQ(img.Sq(1, 1, 35, 5), kBlack) << "no triangle";
    EXPECT_EQ(img.Sq(3, 1, 5, 35), kBlack);
    EXPECT_EQ(img.Sq(3, 1, 20, 20), kBlack) << "no diagonal";
    EXPECT_EQ(img.Sq(0, 2, 20, 20), kBlack);
    EXPECT_EQ(img.Sq(1, 2, 20, 20), kBackground) << "white squares show the background";
    // Lines below and right of a black square are white inside the grid.
    EXPECT_EQ(img.At(20, kSquare), kWhite) << "between (0,0) and (1,0)";
    EXPECT_EQ(img.At(kSquare, 20), kWhite) << "between (0,0) and (0,1)";
    EXPECT_EQ(img.At(3 * kSquare + 20, kSquare), kWhite) << "between (0,3) and white (1,3)";
    EXPECT_EQ(img.At(5 * kSquare, kSquare + 20), kBlack) << "between white (1,4) and (1,5)";
    EXPECT_EQ(img.At(2 * kSquare + 20, 2 * kSquare), kBlack) << "between two white squares";
    EXPECT_EQ(img.At(0, 20), kBlack) << "the outer frame";
    EXPECT_EQ(img.At(8 * kSquare - 1, 20), kBlack);
}

TEST(GridPainter, StepTwoTrianglesDiagonalsAndSelection) {
    Solver::Squares<bool> marks{};
    const Rendered img = Render(Fixture(), marks, /*step1=*/false, {0, 4, false});

    // A typed down total, no across run: diagonal, no triangle.
    EXPECT_EQ(img.Sq(0, 2, 35, 5), kBlack);
    EXPECT_EQ(img.Sq(0, 2, 20, 20), kWhite);
    // An untyped down total and no across run: grey lower half, no diagonal.
    EXPECT_EQ(img.Sq(0, 3, 3, 36), kGrey);
    EXPECT_EQ(img.Sq(0, 3, 36, 3), kBlack);
    EXPECT_NE(img.Sq(0, 3, 20, 20), kWhite);
    // The selected down total, untyped: red.
    EXPECT_EQ(img.Sq(0, 4, 3, 36), kRed);
    // An untyped across total and no down run: grey upper half, no diagonal.
    EXPECT_EQ(img.Sq(2, 1, 36, 3), kGrey);
    EXPECT_EQ(img.Sq(2, 1, 3, 36), kBlack);
    EXPECT_NE(img.Sq(2, 1, 20, 20), kWhite);
    // Both untyped: two grey halves and the white diagonal between them.
    EXPECT_EQ(img.Sq(3, 1, 36, 3), kGrey);
    EXPECT_EQ(img.Sq(3, 1, 3, 36), kGrey);
    EXPECT_EQ(img.Sq(3, 1, 20, 20), kWhite);
    // No runs at all: solid black.
    EXPECT_EQ(img.Sq(0, 0, 20, 20), kBlack);
    // A typed total is drawn in white digits in its quarter.
    bool digit = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            if (img.Sq(1, 1, x, y) == kWhite && x - y > 2) digit = true;
    EXPECT_TRUE(digit) << "the 8 of (1,1)";
    // Lines next to an untyped total stay black; next to a typed one white.
    EXPECT_EQ(img.At(3 * kSquare + 20, kSquare), kBlack) << "under (0,3), untyped";
    EXPECT_EQ(img.At(2 * kSquare + 20, kSquare), kWhite) << "under (0,2), typed";
    EXPECT_EQ(img.At(2 * kSquare, 2 * kSquare + 20), kBlack) << "right of (2,1), untyped";
    EXPECT_EQ(img.At(2 * kSquare, kSquare + 20), kWhite) << "right of (1,1), typed";
}

TEST(GridPainter, SelectedTypedAcrossTotalIsRedAndNothingIsRedWithoutASelection) {
    Solver::Squares<bool> marks{};
    const Rendered selected = Render(Fixture(), marks, false, {1, 1, true});
    EXPECT_EQ(selected.Sq(1, 1, 38, 2), kRed);
    EXPECT_EQ(selected.Sq(1, 1, 20, 20), kWhite);
    EXPECT_EQ(selected.Sq(1, 1, 3, 36), kBlack);

    const Rendered none = Render(Fixture(), marks, false, {});
    for (int y = 0; y < none.image.height(); ++y)
        for (int x = 0; x < none.image.width(); ++x) ASSERT_NE(none.At(x, y), kRed) << x << "," << y;
}

TEST(GridPainter, ErrorCrossInEitherStepOnAnySquare) {
    Solver::Squares<bool> marks{};
    marks[2][3] = true;  // white
    marks[4][4] = true;  // black
    for (bool step1 : {true, false}) {
        const Rendered img = Render(Fixture(), marks, step1);
        EXPECT_EQ(img.Sq(2, 3, 20, 20), kRed) << step1;
        EXPECT_EQ(img.Sq(2, 3, 8, 8), kRed) << "inset by a sixth of the square";
        EXPECT_EQ(img.Sq(2, 3, 3, 3), kBackground);
        EXPECT_EQ(img.Sq(4, 4, 20, 20), kRed);
        EXPECT_EQ(img.Sq(2, 4, 20, 20), kBackground) << "unmarked";
    }
}

}  // namespace
