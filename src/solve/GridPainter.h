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

// g covers the whole canvas (g.Width() x g.Height()).
void Paint(Graphics& g, const TPuzzle& puzzle, const State& state);

// The zeros banner above the grid: blue, framed, with the notice in bold
// white at the UI text size.
void PaintZerosBanner(Graphics& g, int mainFont);

}  // namespace GridPainter
