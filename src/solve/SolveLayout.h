#pragma once
// The Solve tab's layout as a pure function: from the tab panel's frame, the
// window height, the UI text size, the puzzle and the selection to every
// control's place, the cell size and the fitted text sizes. Text is measured
// through a TextMeasurer, so tests can give exact widths.
#include <array>
#include <string>

#include "app/Graphics.h"

namespace SolveLayout {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Design heights the arithmetic relies on; the layout never changes them.
inline constexpr int kRadioHeight = 20;
inline constexpr int kButtonHeight = 20;
inline constexpr int kResumeHeight = 27;
inline constexpr int kTimerHeight = 22;
inline constexpr int kPausedHeight = 20;

// The sizer surface's face, which is also the typing box's face.
inline constexpr const char* kTypingFace = "Times New Roman";

struct Input {
    Rect tabs;              // frame of the tab panel, window coordinates
    int windowHeight = 0;
    int mainFont = 12;      // UI text size
    int nRows = 0;
    int nCols = 0;
    int difficulty = 0;     // 0 .. 4, -1 entered by hand
    int zeroIdx = 1;        // 0 = zeros allowed
    bool useTimer = false;
    // "Pause" is on: "Puzzle paused" and "Resume" stand in place of the tab.
    // A dialog holding the clock pauses the puzzle too, but shows none of that.
    bool pausedByPlayer = false;
    bool keyboardMode = false;
    int selectedRow = -1;
    int selectedCol = -1;
    int selectedTextLength = 0;  // characters of the selected square's typed text
};

struct Result {
    std::string title;
    int gap = 7;
    int buttonWidth = 0;                 // B, shared by buttons 0 .. 8 and the clock
    std::array<Rect, 10> buttons{};      // SKbnMain(0 .. 9)
    std::array<bool, 10> buttonVisible{};
    std::array<int, 10> buttonTextSize{};
    std::array<Rect, 2> radios{};        // SKrbKeyMouse(0 .. 1)
    Rect timer;                          // SKedTimer
    bool timerVisible = false;
    Rect paused;                         // SKPaused
    bool pausedVisible = false;
    int pausedTextSize = 0;
    Rect panel;                          // SKCanvasLeft
    Rect grid;                           // SKCanvas
    Rect zeros;                          // SKCanvasZeros
    bool zerosVisible = false;
    int availableHeight = 0;             // A
    int cell = 0;                        // s

    int fullFont = 3;
    int halfFont = 3;
    int thirdFont = 3;
    int leftFont = 3;
    int possFont = 3;
    std::array<int, 11> numFont{};
    std::array<int, 11> edHeight{};

    // Typing box over the selected square: the caller runs the completeness
    // check when this is set and places the box only if squares are empty.
    bool typingBoxWanted = false;
    int typingBoxLimit = 9;
    Rect typingBox;
};

// The fitting rule of every text-size loop: from the start size, lower the
// size by 1 until the text is narrower than the limit, stopping at the first
// size below 4. Never larger than the start; starts below 3 count as 3.
int FitTextSize(const TextMeasurer& m, const QString& text, int start, double limit,
                const QString& face = QStringLiteral("System"));

// "Corvane : <difficulty>  # rows = R,  # cols = C".
std::string Title(int difficulty, int nRows, int nCols);

Result Compute(const Input& in, const TextMeasurer& m);

// Typing box for the selected square and a text of the given length, as the
// layout places it (the text-change handler re-fits it the same way).
Rect TypingBox(const Result& layout, int selectedRow, int selectedCol, int textLength);

// Most characters the typing box takes: 10 digits with zeros, else 9.
int TypingBoxLimit(int zeroIdx);

// What a line edit of a given width keeps from its text: 2 pixels inside
// each side, the caret and a pixel beside it. A wider text would scroll and
// show only its end.
inline constexpr int kTypingBoxTextInset = 6;

// Text size of the typing box for its text: the table's size for the text's
// length (numFont, an empty text takes the one-character size), lowered by
// the fitting rule until the whole text fits the box's width.
int TypingBoxTextSize(const TextMeasurer& m, const std::string& text,
                      const std::array<int, 11>& numFont, int boxWidth);

}  // namespace SolveLayout
