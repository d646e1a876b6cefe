#pragma once
// Paints the Solve grid from the puzzle and the window's state at each
// paint; it changes nothing.
#include <array>

class Graphics;
class QImage;
struct TPuzzle;

namespace GridPainter {

struct State {
    bool keyboardMode = false;
    bool paused = false;
    bool checkMode = false;
    int selectedRow = -1;
    int selectedCol = -1;
    bool selectedAcross = true;
    int mainFont = 12;
    int fullFont = 3;
    int halfFont = 3;
    std::array<int, 11> numFont{};
    unsigned typingBoxColour = 0xFEFC6D;  // back colour of the typing box
    const QImage* gridPicture = nullptr;  // mouse entry's static layer
};

// The red outline of a selected run, headed by the black square (headRow,
// headCol) with `length` white squares: four lines drawn with a pen of
// kRunOutlinePen pixels, whose top-left corner follows each line.
struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
inline constexpr int kRunOutlinePen = 3;
std::array<Line, 4> RunOutline(int headRow, int headCol, bool across, int length, int s);

// Every pixel the outline can cover, as x, y, width and height: what a
// repaint must include to leave no trace of it.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};
Box RunOutlineBounds(int headRow, int headCol, bool across, int length, int s);

// g covers the whole canvas (g.Width() x g.Height()).
void Paint(Graphics& g, const TPuzzle& puzzle, const State& state);

// The zeros banner above the grid: blue, framed, with the notice in bold
// white at the UI text size.
void PaintZerosBanner(Graphics& g, int mainFont);

}  // namespace GridPainter
