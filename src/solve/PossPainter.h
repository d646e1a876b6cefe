#pragma once
// Paints the possibilities panel: in mouse entry the digit-sector diagram
// with the selected total's combinations below it, in keyboard entry the
// combinations of the across and the down run through the selected square.
// Reads the state at each paint and changes nothing.
#include <array>
#include <string>

class Graphics;
struct TPuzzle;

namespace PossPainter {

struct State {
    bool keyboardMode = false;
    int selectedRow = -1;
    std::string headerA;
    std::string headerD;
    std::array<bool, 10> possArr{};  // digits of the usable combinations (mouse entry)
    int possFont = 12;
    int leftFont = 12;
    int mainFont = 12;
};

// Entries of a combination list: those before the first empty one.
int ListLength(const std::array<std::string, 21>& list);

void Paint(Graphics& g, const TPuzzle& puzzle, const State& state);

}  // namespace PossPainter
