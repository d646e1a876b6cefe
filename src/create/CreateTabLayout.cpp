/*
 * Computes the place and size of each Create tab control from measured heights, a text-width
 * function and the tab's size, without touching a widget. Control sizes come first. The frames are
 * then placed across and down in the room left over, and the controls inside them last, because
 * each step reads values the earlier ones set. SizeIndexToSelect and DifficultyToSelect map stored
 * settings onto a button that exists, falling back to the first one.
 */
#include "create/CreateTabLayout.h"

#include <string>

#include "create/SizePicker.h"

namespace CreateTab {

namespace {
// Drops the fraction toward zero, as every position here does, so a centred control can sit up to
// a pixel left of or above exact centre.
int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

Layout Compute(const Inputs& in) {
    Layout L;
    const auto widthOf = [&](const std::string& s) { return in.widthOf(s); };
    const int w = in.circleWidth;
    const int h = in.circleHeight;

    // Sizes.
    for (int i = 0; i < 2; ++i) {
        L.txSize[i].width = Trunc(widthOf(kSizeCaptions[i]));
        L.txSize[i].height = in.sizeLabelHeight;
    }
    // The size table is sixteen circle widths across and ten circle heights down; the sixteen size
    // buttons sit on it at half-step offsets.
    L.canvas.width = 16 * w;
    L.canvas.height = 10 * h;
    for (auto& c : L.rbSize) {
        c.width = w;
        c.height = h;
    }
    for (int i = 0; i < 5; ++i) {
        // Each caption's width is padded by one extra character and 20 pixels.
        L.rbDiff[i].width = Trunc(widthOf(std::string(kDiffCaptions[i]) + "x") + 20);
        L.rbDiff[i].height = in.diffHeight;
    }
    L.cbZeros.width = Trunc(widthOf(std::string(kZerosCaption) + "x") + 20);
    L.cbZeros.height = in.zerosHeight;
    L.cbTimer.width = L.cbZeros.width;
    L.cbTimer.height = in.timerHeight;
    for (int i = 0; i < 2; ++i) {
        L.rbKeyMouse[i].width = Trunc(widthOf(std::string(kKeyMouseCaptions[i]) + "x") + 20);
        L.rbKeyMouse[i].height = in.keyMouseHeight;
    }
    // The Create button is twice its caption's width plus 20, and Help copies both sizes so the
    // two buttons match.
    L.bnCreate.width = Trunc(2 * widthOf(kCreateCaption) + 20);
    L.bnCreate.height = in.buttonHeight;
    L.bnHelp.width = L.bnCreate.width;
    L.bnHelp.height = in.buttonHeight;

    // Frames across: three gaps, left column, one gap, right column, three gaps.
    const int S = L.txSize[0].width + 21 + L.canvas.width;
    L.rectSize.width = L.rectOptions.width = L.rectKey.width = L.rectDiff.width = S;
    // Seven equal gaps share the width that the two columns leave. With a 1000-wide tab and S =
    // 400, g = 28, so the columns start at 84 and 512.
    const int g = Trunc((in.tabsWidth - L.rectSize.width - L.rectDiff.width) / 7.0);
    L.rectSize.left = L.rectOptions.left = 3 * g;
    L.rectDiff.left = L.rectKey.left = L.rectSize.left + L.rectSize.width + g;
    L.bnHelp.left = Trunc(L.rectSize.left + (L.rectSize.width - L.bnHelp.width) / 2.0);
    L.bnCreate.left = Trunc(L.rectDiff.left + (L.rectDiff.width - L.bnCreate.width) / 2.0);

    // Frames down: three gaps, upper frames, gap, lower frames, gap, buttons, three gaps.
    L.rectDiff.height = L.rectSize.height = 11 * L.rbDiff[0].height;
    L.rectOptions.height = L.rectKey.height = 5 * L.cbTimer.height;
    // Eight equal gaps share the leftover height: three above, one between the frame rows, one
    // above the buttons and three below.
    const int v = Trunc((in.tabsHeight - L.rectSize.height - L.rectOptions.height -
                         L.bnCreate.height) / 8.0);
    L.rectSize.top = L.rectDiff.top = 3 * v;
    L.rectOptions.top = L.rectKey.top = L.rectSize.top + L.rectSize.height + v;
    L.bnCreate.top = L.bnHelp.top = L.rectOptions.top + L.rectOptions.height + v;

    // Inside the frames, across.
    L.txSize[0].left = L.rectSize.left + 6;
    L.canvas.left = L.txSize[0].left + L.txSize[0].width + 6;
    L.txSize[1].left = Trunc(L.canvas.left + (L.canvas.width - L.txSize[1].width) / 2.0);
    for (int j = 0; j < 4; ++j) {
        // Button j + 4r sits 2j + 2.5 + 2r circle widths from the canvas left and 2r + 2.5 heights
        // down, so each row begins one step further right.
        L.rbSize[j].left = Trunc(L.canvas.left + (2 * j + 2.5) * w);
        L.rbSize[j + 4].left = Trunc(L.canvas.left + (2 * j + 4.5) * w);
        L.rbSize[j + 8].left = Trunc(L.canvas.left + (2 * j + 6.5) * w);
        L.rbSize[j + 12].left = Trunc(L.canvas.left + (2 * j + 8.5) * w);
    }
    // The difficulty block is centred by its widest member, " Advanced".
    L.rbDiff[0].left = Trunc(L.rectDiff.left + (L.rectDiff.width - L.rbDiff[3].width) / 2.0);
    for (int k = 1; k < 5; ++k) L.rbDiff[k].left = L.rbDiff[0].left;
    L.cbTimer.left = Trunc(L.rectOptions.left + (L.rectOptions.width - L.cbTimer.width) / 2.0);
    L.cbZeros.left = L.cbTimer.left;
    L.rbKeyMouse[0].left =
        Trunc(L.rectKey.left + (L.rectKey.width - L.rbKeyMouse[0].width) / 2.0);
    L.rbKeyMouse[1].left = L.rbKeyMouse[0].left;

    // Inside the frames, down.
    L.txSize[1].top = Trunc(L.rectSize.top +
                            (L.rectSize.height - L.canvas.height - L.txSize[1].height - 4) / 2.0);
    // The upper caption, a 4-pixel gap and the table are centred together in the frame's height.
    L.canvas.top = L.txSize[1].top + L.txSize[1].height + 4;
    L.txSize[0].top = Trunc(L.canvas.top + (L.canvas.height - L.txSize[0].height) / 2.0);
    for (int j = 0; j < 4; ++j) {
        L.rbSize[j].top = Trunc(L.canvas.top + 2.5 * h);
        L.rbSize[j + 4].top = Trunc(L.canvas.top + 4.5 * h);
        L.rbSize[j + 8].top = Trunc(L.canvas.top + 6.5 * h);
        L.rbSize[j + 12].top = Trunc(L.canvas.top + 8.5 * h);
    }
    L.rbDiff[0].top =
        Trunc(L.rectDiff.top + (L.rectDiff.height - 9 * L.rbDiff[0].height) / 2.0);
    // Each difficulty button starts two of its heights below the one before, so the five buttons
    // span the nine heights centred above.
    for (int k = 1; k < 5; ++k) L.rbDiff[k].top = L.rbDiff[k - 1].top + 2 * L.rbDiff[k - 1].height;
    L.cbTimer.top = L.rectOptions.top + L.cbTimer.height;
    L.cbZeros.top = L.cbTimer.top + 2 * L.cbTimer.height;
    // The key frame's spare height is split into three equal gaps, above, between and below the
    // two buttons.
    const int e = Trunc((L.rectKey.height - 2 * L.rbKeyMouse[0].height) / 3.0);
    L.rbKeyMouse[0].top = L.rectKey.top + e;
    L.rbKeyMouse[1].top = L.rbKeyMouse[0].top + L.rbKeyMouse[0].height + e;
    return L;
}

int SizeIndexToSelect(int rows, int cols) {
    const int index = SizePicker::IndexForSize(rows, cols);
    // A negative index means the size matched none of the buttons, and button 0 is chosen.
    return index < 0 ? 0 : index;
}

int DifficultyToSelect(int difficulty) {
    return (difficulty >= 0 && difficulty <= 4) ? difficulty : 0;
}

}  // namespace CreateTab
