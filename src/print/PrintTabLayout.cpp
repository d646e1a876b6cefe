/*
 * Turns a window size, the controls' sizes and measured caption widths into boxes for the "Create
 * for print" tab, the darkness swatches and the print dialog, without touching any widget. Each
 * Compute first sizes the boxes, then places them across, then down, truncating at each division.
 * The tab's frames form two columns, each as wide as the Create button, in two rows, with each
 * frame's controls centred inside it.
 */
#include "print/PrintTabLayout.h"

#include <algorithm>
#include <string>

namespace {
// Truncates toward zero, so a negative share rounds up: -2.5 gives -2.
int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

namespace PrintTab {

Layout Compute(const Inputs& in) {
    Layout L;
    // Measures a caption with one extra "x", giving each control a character's width of room
    // beyond its text.
    const auto withX = [&](const char* caption) { return in.widthOf(std::string(caption) + "x"); };

    // Widths from the captions; heights as the controls were made.
    for (int i = 0; i < 3; ++i) L.rbSize[i] = {0, 0, Trunc(withX(kSizeCaptions[i]) + 20), in.sizeHeight};
    L.cbAnswers = {0, 0, Trunc(withX(kAnswersCaption) + 20), in.answersHeight};
    L.cbZeros = {0, 0, Trunc(withX(kZerosCaption) + 20), in.zerosHeight};
    L.text = {0, 0, Trunc(withX(kPagesText)), in.textHeight};
    for (int i = 0; i < 5; ++i) L.rbDiff[i] = {0, 0, Trunc(withX(kDiffCaptions[i]) + 20), in.diffHeight};
    L.bnCreate = {0, 0, Trunc(2 * in.widthOf(kCreateCaption) + 20), in.buttonHeight};
    L.bnHelp = {0, 0, L.bnCreate.width, in.buttonHeight};
    L.edPages = {0, 0, in.pagesWidth, in.pagesHeight};
    L.spn = {0, 0, in.spinWidth, in.spinHeight};

    // Two columns of the buttons' width.
    const int B = L.bnCreate.width;
    L.rectSize.width = L.rectOptions.width = L.rectColor.width = L.rectDiff.width = B;
    // Spare width is cut into sevenths: three before the left column and one between the columns.
    // With tabsWidth 800 and B 300, hgap is 28, left 84 and right 412.
    const int hgap = Trunc((in.tabsWidth - L.rectSize.width - L.rectDiff.width) / 7.0);
    const int left = 3 * hgap;
    const int right = left + B + hgap;
    L.rectSize.left = L.rectOptions.left = left;
    L.rectColor.left = L.rectDiff.left = right;
    L.bnHelp.left = Trunc(left + (B - L.bnHelp.width) / 2.0);
    L.bnCreate.left = Trunc(right + (B - L.bnCreate.width) / 2.0);

    // All size buttons share one left edge, centred by the middle button's width; the difficulty
    // buttons below use button 3's width the same way.
    for (auto& rb : L.rbSize) rb.left = Trunc(left + (B - L.rbSize[1].width) / 2.0);
    L.cbAnswers.left = Trunc(left + (B - L.cbAnswers.width) / 2.0);
    L.cbZeros.left = L.cbAnswers.left;
    L.text.left = Trunc(left + (B - L.text.width) / 2.0);
    L.edPages.left = Trunc(left + (B - L.edPages.width - L.spn.width) / 2.0);
    L.spn.left = L.edPages.left + L.edPages.width;
    for (auto& rb : L.rbDiff) rb.left = Trunc(right + (B - L.rbDiff[3].width) / 2.0);

    // Frame heights are whole multiples of one button height: with 20, the size and colour frames
    // are 140 and the options and difficulty frames 220.
    L.rectSize.height = L.rectColor.height = 7 * L.rbSize[0].height;
    L.rectDiff.height = L.rectOptions.height = 11 * L.rbDiff[0].height;

    // Two rows, at most 30 apart, the block centred in the spare height plus 20.
    const int M = in.tabsHeight, S = L.rectSize.height, D = L.rectDiff.height, K = L.bnCreate.height;
    // With height 600, S 140, D 220 and K 32, the spare 188 gives 47, capped to 30. Then y1 is 94,
    // y2 is 264 and the buttons' top is 514.
    const int vgap = std::min(30, Trunc((M - S - D - K - 20) / 4.0));
    const int y1 = Trunc((M - S - D - K - 2 * vgap) / 2.0 + 20);
    const int y2 = y1 + S + vgap;
    L.rectSize.top = L.rectColor.top = y1;
    L.rectOptions.top = L.rectDiff.top = y2;
    L.bnCreate.top = L.bnHelp.top = y2 + L.rectOptions.height + vgap;

    // Three buttons two heights apart span five heights; with height 20 in a 140 frame they start
    // 20 down, at 114, 154 and 194.
    L.rbSize[0].top = Trunc(y1 + (S - 5 * L.rbSize[0].height) / 2.0);
    for (int i = 1; i < 3; ++i) L.rbSize[i].top = L.rbSize[i - 1].top + 2 * L.rbSize[i - 1].height;
    // The options frame's spare height, less the fixed 5 between the label and the field, is split
    // into four equal gaps.
    const int og = Trunc((L.rectOptions.height - L.cbAnswers.height - L.cbZeros.height - L.text.height -
                          L.edPages.height - 5) / 4.0);
    L.cbAnswers.top = y2 + og;
    L.cbZeros.top = L.cbAnswers.top + L.cbAnswers.height + og;
    L.text.top = L.cbZeros.top + L.cbZeros.height + og;
    L.edPages.top = L.text.top + L.text.height + 5;
    L.spn.top = L.edPages.top;
    L.rbDiff[0].top = Trunc(y2 + (D - 9 * L.rbDiff[0].height) / 2.0);
    for (int i = 1; i < 5; ++i) L.rbDiff[i].top = L.rbDiff[i - 1].top + 2 * L.rbDiff[i - 1].height;

    L.canvas = L.rectColor;
    return L;
}

// Out-of-range counts are pulled into 1..5: Up from 0 gives 1, and Down from 9 steps to 8, then
// clamps to 5.
int PagesAfterUp(int pages) { return std::clamp(pages < 5 ? pages + 1 : pages, 1, 5); }
int PagesAfterDown(int pages) { return std::clamp(pages > 1 ? pages - 1 : pages, 1, 5); }
int SizeToSelect(int printSize) { return std::clamp(printSize, 0, 2); }
int DifficultyToSelect(int difficulty) { return std::clamp(difficulty, 0, 4); }
int DarknessToSelect(int darkness) { return std::clamp(darkness, 0, 2); }

}  // namespace PrintTab

namespace Swatches {

// Three kSide squares are spaced with four equal gaps across, and three gaps share the height left
// by a square, the caption and a button; with width 300 the squares start at 37, 124 and 211.
// Buttons are centred 4 below their squares and moved into window coordinates by the canvas's left
// and top.
Layout Compute(const Inputs& in) {
    Layout L;
    const int s = kSide;
    L.gap = Trunc((in.width - 3 * s) / 4.0);
    L.vgap = Trunc((in.height - s - in.textHeight - in.buttonHeight) / 3.0);
    L.captionX = Trunc((in.width - in.captionWidth) / 2.0);
    L.captionBaseline = L.vgap + in.textHeight;
    L.swatchY = 2 * L.vgap + in.textHeight;
    for (int i = 0; i < 3; ++i) {
        L.swatchX[i] = L.gap + i * (L.gap + s);
        L.buttons[i] = {Trunc(in.left + L.swatchX[i] + (s - in.buttonWidths[i]) / 2.0),
                        in.top + L.swatchY + s + 4, in.buttonWidths[i], in.buttonHeight};
    }
    return L;
}

}  // namespace Swatches

namespace PrintDialogLayout {

// Cancel and Print sit with three equal gaps across. The frame, check box and buttons are stacked
// with four gaps, or three without the check box. At 512 x 313 with buttons 131 wide, across is 83
// and the tops are 38, 196 and 254, or 57 and 234.
Layout Compute(const Inputs& in) {
    Layout L;
    const double W = in.width, H = in.height;
    L.checkVisible = in.hasEntries;
    L.rect = in.rect;
    L.check = in.check;
    if (in.hasEntries) L.check.width = Trunc(in.widthOf(std::string(kEntriesCaption) + "x") + 20);
    L.print = in.print;
    L.print.width = Trunc(2 * in.widthOf(kPrintCaption) + 20);
    L.cancel = in.cancel;
    L.cancel.width = L.print.width;

    L.check.left = Trunc((W - L.check.width) / 2);
    L.rect.left = Trunc((W - L.rect.width) / 2);
    const int across = Trunc((W - L.cancel.width - L.print.width) / 3);
    L.cancel.left = across;
    L.print.left = L.cancel.left + L.cancel.width + across;

    if (in.hasEntries) {
        const int gap = Trunc((H - L.rect.height - L.check.height - L.print.height) / 4);
        L.rect.top = gap;
        L.check.top = L.rect.top + L.rect.height + gap;
        L.print.top = L.check.top + L.check.height + gap;
    } else {
        const int gap = Trunc((H - L.rect.height - L.print.height) / 3);
        L.rect.top = gap;
        L.print.top = L.rect.top + L.rect.height + gap;
    }
    L.cancel.top = L.print.top;
    L.canvas = L.rect;
    return L;
}

}  // namespace PrintDialogLayout
