/*
 * Computes the Solve tab's layout without touching any widget. Compute turns an Input into a
 * Result in a fixed order: the title and pause screen, then button and radio sizes from measured
 * text, then vertical placement down from the tab's top, then the cell size from the room left,
 * then horizontal margins, and finally the fitted text sizes and the typing-box tables.
 * FitTextSize is the one shrinking rule that every text size goes through. TypingBox and
 * TypingBoxTextSize read the Result's tables, so a later re-fit of the box matches what Compute
 * placed.
 */
#include "solve/SolveLayout.h"

#include <algorithm>

namespace SolveLayout {

namespace {

// Integer quotient that yields 0 for a zero divisor (an empty puzzle).
int Quotient(int a, int b)
{
    return b == 0 ? 0 : a / b;
}

// The measured width is truncated toward zero, so a 57.8-pixel text counts as 57.
int Width(const TextMeasurer& m, const QString& text, int size)
{
    return static_cast<int>(m.StringWidth(text, size));
}

}  // namespace

int FitTextSize(const TextMeasurer& m, const QString& text, int start, double limit,
                const QString& face)
{
    // Starts below 3 are raised to 3, and from 3 the loop returns on its first pass because 3 < 4.
    int size = std::max(start, 3);
    while (true) {
        // Strictly narrower: a text exactly as wide as the limit still shrinks. For example, width
        // 42 at size 12 and 39 at size 11, with limit 40, gives 11.
        if (m.StringWidth(text, size, false, face) < limit)
            return size;
        if (size < 4)
            return size;
        --size;
    }
}

std::string Title(int difficulty, int nRows, int nCols)
{
    static const char* const kDifficulty[] = {
        "Easy Kakuro puzzle  ", "Medium Kakuro puzzle  ", "Hard Kakuro puzzle  ",
        "Advanced Kakuro puzzle  ", "Killer Kakuro puzzle  "};
    std::string title = "Corvane : ";
    // Indices outside 0 to 4, such as -1 for a puzzle entered by hand, add no difficulty text.
    if (difficulty >= 0 && difficulty <= 4)
        title += kDifficulty[difficulty];
    title += "  # rows = " + std::to_string(nRows) + ",  # cols = " + std::to_string(nCols);
    return title;
}

Rect TypingBox(const Result& layout, int selectedRow, int selectedCol, int textLength)
{
    // Lengths above 10 use the 10-character height and negative lengths use row 0, so the index
    // stays within edHeight's 11 entries.
    const int len = std::clamp(textLength, 0, 10);
    Rect box;
    box.width = layout.cell - 6;
    box.height = layout.edHeight[static_cast<std::size_t>(len)];
    // Squares repeat at a pitch of width + 6, with the box inset 3 pixels. With cell 40, column 3
    // gives left = grid.left + 3 * 40 + 3 and width 34.
    box.left = layout.grid.left + selectedCol * (box.width + 6) + 3;
    // The box is centred vertically in its square: cell 40 and box height 20 put its top 10 pixels
    // below the square's top.
    box.top = layout.grid.top + selectedRow * (box.width + 6) + (box.width + 6 - box.height) / 2;
    return box;
}

int TypingBoxLimit(int zeroIdx)
{
    return zeroIdx == 0 ? 10 : 9;
}

int TypingBoxTextSize(const TextMeasurer& m, const std::string& text,
                      const std::array<int, 11>& numFont, int boxWidth)
{
    const std::size_t len = std::min<std::size_t>(text.size(), 10);
    // An empty text takes the one-character size and is returned unfitted.
    const int tableSize = numFont[text.empty() ? 1 : len];
    if (text.empty())
        return tableSize;
    // The line edit rounds the text's width: w fits while round(w) leaves the inset.
    return FitTextSize(m, QString::fromStdString(text), tableSize, boxWidth - kTypingBoxTextInset + 0.5,
                       QString::fromLatin1(kTypingFace));
}

Result Compute(const Input& in, const TextMeasurer& m)
{
    Result r;
    const int L = in.tabs.left, T = in.tabs.top, W = in.tabs.width, H = in.tabs.height;
    const int mainFont = in.mainFont;
    const int bigFont = mainFont + 4;

    r.title = Title(in.difficulty, in.nRows, in.nCols);

    // Pause screen: "Resume" and the label, centred in the tab area.
    Rect& resume = r.buttons[9];
    resume.width = 2 * Width(m, QStringLiteral("Resumexx"), bigFont);
    resume.height = kResumeHeight;
    r.paused.width = Width(m, QStringLiteral("Puzzle pausedxxxxxx"), bigFont);
    r.paused.height = kPausedHeight;
    r.paused.left = L + (W - r.paused.width) / 2;
    r.paused.top = T + (H - r.paused.height) / 2;
    resume.left = L + (W - resume.width) / 2;
    // Resume's top is two label heights below the label's top, which leaves a gap of one label
    // height.
    resume.top = r.paused.top + 2 * r.paused.height;
    r.pausedTextSize = bigFont;

    r.buttonVisible.fill(true);
    // The pause screen hides the clock with the rest of the puzzle; the
    // layout must not bring it back under "Resume".
    r.buttonVisible[8] = in.useTimer && !in.pausedByPlayer;
    r.timerVisible = r.buttonVisible[8];
    r.buttonVisible[9] = in.pausedByPlayer;
    r.pausedVisible = in.pausedByPlayer;

    const int B = Width(m, QStringLiteral("New puzzlexx"), mainFont);
    r.buttonWidth = B;
    // Buttons 0 to 8 share width B and the UI text size. Button 9, Resume, keeps its own width and
    // the larger size.
    for (int i = 0; i <= 8; ++i) {
        r.buttons[static_cast<std::size_t>(i)].width = B;
        r.buttons[static_cast<std::size_t>(i)].height = kButtonHeight;
        r.buttonTextSize[static_cast<std::size_t>(i)] = mainFont;
    }
    r.buttonTextSize[9] = bigFont;
    r.timer.width = B;
    r.timer.height = kTimerHeight;

    const int radioWidth = 20 + Width(m, QStringLiteral("Use keyboardxx"), mainFont);
    for (Rect& radio : r.radios) {
        radio.width = radioWidth;
        radio.height = kRadioHeight;
    }

    // The panel spans two button columns plus the 7-pixel gap between them.
    r.panel.width = 2 * B + 7;
    // Windows shorter than 650 pixels get a 5-pixel gap, taller ones 7.
    const int g = in.windowHeight < 650 ? 5 : 7;
    r.gap = g;

    // Vertical placement, top to bottom.
    auto& bn = r.buttons;
    // The radios stack first, then buttons 0 to 7 in pairs, with a double gap after the radios.
    r.radios[0].top = T + 33 + g;
    r.radios[1].top = r.radios[0].top + kRadioHeight + g;
    bn[0].top = bn[1].top = r.radios[1].top + kRadioHeight + 2 * g;
    bn[2].top = bn[3].top = bn[0].top + kButtonHeight + g;
    bn[4].top = bn[5].top = bn[2].top + kButtonHeight + g;
    bn[6].top = bn[7].top = bn[4].top + kButtonHeight + g;
    // Button 8 and the clock share the bottom row, one gap above the tab's bottom edge.
    bn[8].top = T + H - kButtonHeight - g;
    r.timer.top = bn[8].top;
    r.panel.top = bn[6].top + kButtonHeight + g;
    // The panel fills the space between the last button pair and the clock row, with one gap at
    // each end.
    r.panel.height = r.timer.top - (bn[6].top + kButtonHeight) - 2 * g;

    // The zeros banner takes its height out of the grid's room.
    r.zerosVisible = in.zeroIdx == 0;
    r.zeros.height = r.zerosVisible ? static_cast<int>(1.5 * m.TextHeight(mainFont)) : 0;

    // For example, H = 600, T = 0, g = 7 and no banner give radios[0].top = 40 and A = 553.
    const int A = H - r.zeros.height - r.radios[0].top - g;
    r.availableHeight = A;
    const int perRow = Quotient(A, in.nRows);
    const int perCol = Quotient(W - r.panel.width - 20, in.nCols);
    // A window too small for the grid gives an empty grid, never a negative one.
    const int s = std::max(0, std::min(perRow, perCol));
    r.cell = s;

    r.grid.width = s * in.nCols;
    r.grid.height = s * in.nRows;
    // The banner is placed at the offset that centres the grid's height within A, and the grid
    // starts directly under it.
    r.zeros.top = r.radios[0].top + (A - r.grid.height) / 2;
    r.grid.top = r.zeros.top + r.zeros.height;
    r.zeros.width = r.grid.width;

    // The horizontal slack is split into thirds: one third left of the panel, one between the
    // panel and the grid, and the rest right of the grid.
    const int margin = (W - r.panel.width - r.grid.width) / 3;
    bn[0].left = L + margin;
    bn[1].left = bn[0].left + B + 7;
    bn[2].left = bn[4].left = bn[6].left = r.timer.left = r.panel.left = bn[0].left;
    bn[3].left = bn[5].left = bn[7].left = bn[8].left = bn[1].left;
    r.radios[0].left = r.radios[1].left = L + margin + (r.panel.width - radioWidth) / 2;
    r.grid.left = r.zeros.left = r.panel.left + r.panel.width + margin;

    // Text sizes, each loop continuing from where the last one stopped.
    const QString t33 = QStringLiteral("33");
    // fullFont fits "33" in a whole cell, starting from 40. halfFont and thirdFont start from the
    // size before them, so full >= half >= third.
    r.fullFont = FitTextSize(m, t33, 40, s);
    r.halfFont = FitTextSize(m, t33, r.fullFont, s / 2.0);
    r.thirdFont = FitTextSize(m, t33, r.halfFont, s / 4.0);
    // leftFont fits two digits in a quarter of a third of the panel's width.
    r.leftFont = FitTextSize(m, t33, mainFont, r.panel.width / 3.0 / 4.0);
    r.possFont = FitTextSize(m, QStringLiteral("xx1,2,3,4,5,6,7,8,9xx"), mainFont, r.panel.width);

    // Typing-box tables, in the typing box's face.
    const QString face = QString::fromLatin1(kTypingFace);
    // Lengths 0 and 1 both take fullFont, so an empty or one-digit typing box uses the whole-cell
    // size.
    r.edHeight[0] = r.edHeight[1] = m.TextHeight(r.fullFont, false, face);
    r.numFont[0] = r.numFont[1] = r.fullFont;
    int size = r.halfFont;
    // Each length from 2 to 10 fits that many nines, padded with spaces, in the cell. Each starts
    // from the previous length's size, so numFont does not grow with length.
    for (int i = 2; i <= 10; ++i) {
        const QString test = QStringLiteral(" ") + QString(i, QLatin1Char('9')) + QStringLiteral(" ");
        size = FitTextSize(m, test, size, s, face);
        r.numFont[static_cast<std::size_t>(i)] = size;
        r.edHeight[static_cast<std::size_t>(i)] = m.TextHeight(size, false, face);
    }
    // Heights for lengths 0 to 9 are capped at s - 6, the box's width.
    for (int i = 0; i <= 9; ++i)
        r.edHeight[static_cast<std::size_t>(i)] = std::min(r.edHeight[static_cast<std::size_t>(i)], s - 6);

    r.typingBoxWanted = in.keyboardMode && in.selectedRow > -1;
    r.typingBoxLimit = TypingBoxLimit(in.zeroIdx);
    if (r.typingBoxWanted)
        r.typingBox = TypingBox(r, in.selectedRow, in.selectedCol, in.selectedTextLength);
    return r;
}

}  // namespace SolveLayout
