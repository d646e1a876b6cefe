// Pixel probes on offscreen renderings of the grid, the grid picture and
// the zeros banner. Probes stay off text: at cell 40 the small labels keep
// 3 pixels from the square's edges and totals sit inside their half.
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

#include "app/Graphics.h"
#include "model/Puzzle.h"
#include "solve/GridPainter.h"
#include "solve/GridPicture.h"
#include "solve/SolvePlayInternal.h"

namespace {

constexpr int kCell = 40;
constexpr unsigned kGrey = 0xE8E8E8, kBlack = 0x000000, kWhite = 0xFFFFFF, kNearWhite = 0xFFFFFE;
constexpr unsigned kYellow = 0xFFFF66, kRed = 0xFF0000, kGreen = 0x00FF00, kKeyBox = 0xFEFC6D;

//   r0: B       B(d4)  B(d6)  B
//   r1: B(a3)   1      2      B
//   r2: B(a7)   3      4      B
//   r3: B       B      B      B
std::unique_ptr<TPuzzle> SmallPuzzle(int zeroIdx = 1)
{
    auto p = std::make_unique<TPuzzle>();
    p->nRows = 4;
    p->nCols = 4;
    p->ZeroIdx = zeroIdx;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            p->Black[r][c] = !(r >= 1 && r <= 2 && c >= 1 && c <= 2);
            p->Large[r][c] = -1;
        }
    p->Down[0][1] = 4;
    p->SeqDown[0][1] = 2;
    p->Down[0][2] = 6;
    p->SeqDown[0][2] = 2;
    p->Across[1][0] = 3;
    p->SeqAcross[1][0] = 2;
    p->Across[2][0] = 7;
    p->SeqAcross[2][0] = 2;
    p->Across[1][1] = 1;
    p->Across[1][2] = 2;
    p->Across[2][1] = 3;
    p->Across[2][2] = 4;
    return p;
}

GridPainter::State BaseState(bool keyboard)
{
    GridPainter::State st;
    st.keyboardMode = keyboard;
    st.mainFont = 14;
    st.fullFont = 30;
    st.halfFont = 16;
    st.numFont = {30, 30, 16, 12, 10, 8, 7, 6, 5, 5, 4};
    return st;
}

struct Rendered {
    QImage image;
    GridPicture::Built picture;
    unsigned At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFFu; }
    // Pixel at offset (dx, dy) of square (r, c).
    unsigned Sq(int r, int c, int dx, int dy) const { return At(c * kCell + dx, r * kCell + dy); }
};

Rendered Render(const TPuzzle& p, GridPainter::State st)
{
    Rendered out;
    out.picture = GridPicture::Build(p, p.nCols * kCell, p.nRows * kCell, st.halfFont, 10);
    st.gridPicture = &out.picture.picture;
    out.image = QImage(p.nCols * kCell, p.nRows * kCell, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::magenta);
    Graphics g(out.image);
    GridPainter::Paint(g, p, st);
    return out;
}

TEST(GridPainter, PausedScreenHidesTheGridInBothModes)
{
    auto p = SmallPuzzle();
    for (bool keyboard : {true, false}) {
        auto st = BaseState(keyboard);
        st.paused = true;
        st.checkMode = true;
        st.selectedRow = 1;
        st.selectedCol = 0;
        p->Large[1][1] = 5;
        const auto r = Render(*p, st);
        EXPECT_EQ(r.At(0, 0), kBlack) << keyboard;      // frame
        EXPECT_EQ(r.At(159, 159), kBlack) << keyboard;
        EXPECT_EQ(r.Sq(0, 0, 20, 20), kGrey) << keyboard;  // a black square is not drawn
        EXPECT_EQ(r.Sq(1, 1, 2, 20), kGrey) << keyboard;   // no check frame
        EXPECT_EQ(r.At(40, 60), kGrey) << keyboard;        // no grid line
        EXPECT_EQ(r.Sq(3, 3, 20, 20), kGrey) << keyboard;
    }
}

TEST(GridPainter, BlackSquaresGetADiagonalOnlyWithATotal)
{
    auto p = SmallPuzzle();
    // Keyboard entry draws the diagonal in white, the picture in 0xFFFFFE.
    for (const auto& [keyboard, diagonal] : {std::pair{true, kWhite}, std::pair{false, kNearWhite}}) {
        const auto r = Render(*p, BaseState(keyboard));
        EXPECT_EQ(r.Sq(0, 0, 5, 5), kBlack) << keyboard;       // no totals: plain
        EXPECT_EQ(r.Sq(0, 0, 20, 20), kBlack) << keyboard;
        EXPECT_EQ(r.Sq(0, 1, 5, 5), diagonal) << keyboard;     // down total only
        EXPECT_EQ(r.Sq(0, 1, 6, 5), kBlack) << keyboard;
        EXPECT_EQ(r.Sq(1, 0, 35, 35), diagonal) << keyboard;   // across total only
        EXPECT_EQ(r.Sq(3, 3, 20, 20), kBlack) << keyboard;
    }
}

TEST(GridPainter, GridLinesAreWhiteBelowAndRightOfBlackSquares)
{
    auto p = SmallPuzzle();
    for (bool keyboard : {true, false}) {
        const auto r = Render(*p, BaseState(keyboard));
        EXPECT_EQ(r.At(40, 60), kWhite) << keyboard;   // black (1,0) | white (1,1)
        EXPECT_EQ(r.At(120, 60), kBlack) << keyboard;  // white (1,2) | black (1,3)
        EXPECT_EQ(r.At(80, 60), kBlack) << keyboard;   // white | white
        EXPECT_EQ(r.At(40, 20), kWhite) << keyboard;   // black | black
        EXPECT_EQ(r.At(60, 40), kWhite) << keyboard;   // black (0,1) over white (1,1)
        EXPECT_EQ(r.At(60, 120), kBlack) << keyboard;  // white (2,1) over black (3,1)
        EXPECT_EQ(r.At(20, 80), kWhite) << keyboard;   // black over black
        EXPECT_EQ(r.At(0, 60), kBlack) << keyboard;    // canvas frame
    }
}

TEST(GridPainter, PencilMarksFillTheirSectors)
{
    auto p = SmallPuzzle();
    p->Small[1][1][2] = true;
    p->Small[1][1][0] = true;  // shown in sector 10 even without zeros
    const auto r = Render(*p, BaseState(false));
    EXPECT_EQ(r.Sq(1, 1, 2, 3), kYellow);   // sector 2, top-left corner
    EXPECT_EQ(r.Sq(1, 1, 1, 32), kYellow);  // sector 10, left edge below the middle
    EXPECT_EQ(r.Sq(1, 1, 1, 12), kGrey);    // sector 1, not marked
    EXPECT_EQ(r.Sq(1, 1, 38, 3), kGrey);    // sector 4, not marked
    EXPECT_EQ(r.Sq(1, 1, 15, 20), kBlack);  // the dividing line P11-P16
    EXPECT_EQ(r.Sq(1, 2, 15, 20), kBlack);  // lines also in unmarked squares
    EXPECT_EQ(r.Sq(1, 2, 2, 3), kGrey);
}

TEST(GridPainter, CentreCircleOnlyWhereZerosAreAllowed)
{
    auto without = SmallPuzzle(1);
    auto with = SmallPuzzle(0);
    with->Large[2][2] = 4;
    auto st = BaseState(false);
    st.fullFont = 8;  // a small entry keeps clear of where the circle would be
    const auto a = Render(*without, st);
    const auto b = Render(*with, st);
    EXPECT_EQ(a.Sq(1, 1, 20, 20), kBlack);  // the lines cross at the centre
    EXPECT_EQ(b.Sq(1, 1, 20, 20), kGrey);   // the circle covers them
    EXPECT_EQ(b.Sq(1, 1, 20, 12), kBlack);  // its outline, radius 8
    EXPECT_EQ(b.picture.circleRadius, 8);
    // An entered square shows a plain square with its digit: no circle, no lines.
    EXPECT_EQ(b.Sq(2, 2, 20, 12), kGrey);
    EXPECT_EQ(b.Sq(2, 2, 3, 20), kGrey);
    EXPECT_EQ(b.Sq(1, 1, 3, 20), kBlack);
}

TEST(GridPainter, KeyboardSelectionFillsTheSquareOnly)
{
    auto p = SmallPuzzle();
    auto st = BaseState(true);
    st.selectedRow = 1;
    st.selectedCol = 2;
    p->Large[1][2] = 2;
    const auto r = Render(*p, st);
    EXPECT_EQ(r.Sq(1, 2, 5, 5), kKeyBox);
    EXPECT_EQ(r.Sq(1, 2, 20, 20), kKeyBox);  // its entry is not drawn
    EXPECT_EQ(r.Sq(1, 1, 5, 5), kGrey);
    st.selectedRow = -1;
    const auto none = Render(*p, st);
    EXPECT_EQ(none.Sq(1, 2, 5, 5), kGrey);
}

TEST(GridPainter, SelectedRunIsOutlinedInMouseEntryOnly)
{
    auto p = SmallPuzzle();
    auto st = BaseState(false);
    st.selectedRow = 1;
    st.selectedCol = 0;
    st.selectedAcross = true;
    const auto across = Render(*p, st);
    EXPECT_EQ(across.At(60, 40), kRed);    // top line
    EXPECT_EQ(across.At(118, 40), kRed);   // ends 2 short of the right edge, pen 3 wide
    EXPECT_EQ(across.At(120, 40), kRed);
    EXPECT_EQ(across.At(119, 60), kRed);   // right side
    EXPECT_EQ(across.At(121, 60), kBlack);  // the black square beyond the run
    EXPECT_EQ(across.At(60, 79), kRed);    // bottom line, one above the grid line
    EXPECT_EQ(across.At(10, 50), kRed);    // the square's diagonal
    EXPECT_EQ(across.At(41, 92), kGrey);   // the next run is not outlined
    EXPECT_EQ(across.At(60, 81), kGrey);

    st.selectedCol = 1;
    st.selectedRow = 0;
    st.selectedAcross = false;
    const auto down = Render(*p, st);
    EXPECT_EQ(down.At(40, 100), kRed);     // left side down the run
    EXPECT_EQ(down.At(60, 119), kRed);     // bottom line
    EXPECT_EQ(down.At(80, 100), kRed);     // right side
    EXPECT_EQ(down.At(82, 100), kRed);     // pen 3 wide
    EXPECT_EQ(down.At(83, 100), kBlack);   // beyond it, the next square's dividing line

    auto keyboard = BaseState(true);
    keyboard.selectedRow = 1;
    keyboard.selectedCol = 1;
    const auto none = Render(*p, keyboard);
    EXPECT_NE(none.At(60, 40), kRed);
}

// What the selection changes on the canvas must lie inside the rectangle
// repainted when it ends, or a trace of the outline stays behind.
TEST(GridPainter, RunRepaintCoversEveryPixelOfTheOutline)
{
    struct Case {
        int row, col;
        bool across;
    };
    for (const Case& c : {Case{1, 0, true}, Case{2, 0, true}, Case{0, 1, false}, Case{0, 2, false}}) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.col << (c.across ? " across" : " down"));
        // A larger canvas, so that pixels right of and below the run exist.
        auto p = SmallPuzzle();
        p->nRows = p->nCols = 6;
        for (int i = 0; i < 6; ++i)
            p->Black[4][i] = p->Black[5][i] = p->Black[i][4] = p->Black[i][5] = true;
        auto st = BaseState(false);
        const auto plain = Render(*p, st);
        st.selectedRow = c.row;
        st.selectedCol = c.col;
        st.selectedAcross = c.across;
        const auto selected = Render(*p, st);
        const int length = c.across ? p->SeqAcross[c.row][c.col] : p->SeqDown[c.row][c.col];
        const SolvePlay::Rect r = SolvePlay::RunRect(c.row, c.col, c.across, length, kCell);
        int changed = 0;
        for (int y = 0; y < plain.image.height(); ++y)
            for (int x = 0; x < plain.image.width(); ++x) {
                if (plain.At(x, y) == selected.At(x, y))
                    continue;
                ++changed;
                EXPECT_TRUE(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) << x << "," << y;
            }
        EXPECT_GT(changed, 0);
    }
}

TEST(GridPainter, CheckModeFramesRightAndWrongSquares)
{
    auto p = SmallPuzzle();
    p->Large[1][1] = 1;        // right
    p->Large[1][2] = 5;        // wrong
    p->Small[2][1][3] = true;  // marks include the solution
    p->Small[2][1][8] = true;
    p->NumStr[2][2] = "37";    // typed candidates count for nothing
    for (bool keyboard : {true, false}) {
        auto st = BaseState(keyboard);
        st.checkMode = true;
        const auto r = Render(*p, st);
        EXPECT_EQ(r.Sq(1, 1, 2, 20), kGreen) << keyboard;
        EXPECT_EQ(r.Sq(1, 1, 20, 1), kGreen) << keyboard;  // pen 4 wide, 1 high
        EXPECT_EQ(r.Sq(1, 1, 20, 2), kGrey) << keyboard;
        EXPECT_EQ(r.Sq(1, 2, 2, 20), kRed) << keyboard;
        EXPECT_EQ(r.Sq(2, 1, 2, 20), kGreen) << keyboard;
        EXPECT_NE(r.Sq(2, 2, 2, 20), kGreen) << keyboard;
        EXPECT_NE(r.Sq(2, 2, 2, 20), kRed) << keyboard;
    }
    p->Small[2][1][3] = false;  // marks all wrong
    auto st = BaseState(false);
    st.checkMode = true;
    EXPECT_EQ(Render(*p, st).Sq(2, 1, 2, 20), kRed);
    st.checkMode = false;
    EXPECT_NE(Render(*p, st).Sq(1, 2, 2, 20), kRed);
}

TEST(GridPainter, EmptyOrOversizedPuzzlesDrawOnlyTheFrame)
{
    auto p = SmallPuzzle();
    p->nCols = 0;
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    Graphics g(image);
    GridPainter::Paint(g, *p, BaseState(true));
    EXPECT_EQ(image.pixel(50, 50) & 0xFFFFFFu, kGrey);
    EXPECT_EQ(image.pixel(0, 50) & 0xFFFFFFu, kBlack);
    p->nCols = 4;
    p->NumStr[1][1] = "123456789012";  // longer than any typing box allows
    GridPainter::Paint(g, *p, BaseState(true));
}

TEST(GridPicture, LeavesWhiteTransparentAndNearWhiteOpaque)
{
    auto p = SmallPuzzle();
    const auto built = GridPicture::Build(*p, 160, 160, 16, 10);
    ASSERT_EQ(built.picture.size(), QSize(160, 160));
    EXPECT_EQ(qAlpha(built.picture.pixel(60, 60)), 0);       // white square, off the labels
    EXPECT_EQ(built.picture.pixel(45, 5), 0xFFFFFFFEu);      // diagonal of (0, 1)
    EXPECT_EQ(built.picture.pixel(5, 5), 0xFF000000u);       // corner square
    EXPECT_EQ(built.circleRadius, 8);
    const auto empty = GridPicture::Build(*p, 0, 0, 16, 10);
    EXPECT_TRUE(empty.picture.isNull() || empty.picture.size().isEmpty());
}

TEST(ZerosBanner, BlueWithABlackFrame)
{
    QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
    Graphics g(image);
    GridPainter::PaintZerosBanner(g, 14);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(image.pixel(299, 29) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(image.pixel(3, 15) & 0xFFFFFFu, 0x0071FFu);
}

}  // namespace
