/*
 * Works out the main window's size and font size from the available screen area, and the frame a
 * requested resize ends in, with no widget involved. ComputeCheckResize settles width, then left,
 * then height, then top, and each step reads the results before it.
 */
#include "app/WindowPlacement.h"

// The top band comes off the height first. An area of 1280 x 800 leaves h = 778 and gets 1000 x
// 700 with font 14. An area of 960 x 700 leaves 678 and gets 900 x 650 with font 13.
ScreenClass ChooseScreenClass(int availableWidth, int availableHeight) {
    const int h = availableHeight - kTopBand;
    if (h >= 700 && availableWidth >= 1000) return {1000, 700, 14};
    if (h >= 650 && availableWidth >= 900) return {900, 650, 13};
    return {780, 580, 12};
}

WindowFrame ComputeCheckResize(const ScreenArea& a, const WindowFrame& current, int minWidth,
                               int minHeight, int newLeft, int newWidth, int newTop,
                               int newHeight, bool forceChange) {
    WindowFrame f = current;

    if (newWidth < minWidth) {
        f.width = minWidth;
    } else if (a.width < newWidth) {
        f.width = a.width;
    } else {
        f.width = newWidth;
    }

    if (newLeft == -1) {
        f.left = static_cast<int>(a.left + (a.width - f.width) / 2.0);
    } else if (newLeft < a.left) {
        f.left = a.left;
    } else {
        f.left = newLeft;
    }

    // The forced change compares with the height the window has before this
    // call: a Resized event must follow even when nothing else changes.
    const int h = newHeight < minHeight ? minHeight : newHeight;
    const int room = a.height - kTopBand;
    if (room < h) {
        f.height = (forceChange && current.height == room) ? room - 1 : room;
    } else {
        f.height = (forceChange && current.height == h) ? h - 1 : h;
    }

    if (newTop == -1) {
        f.top = static_cast<int>(a.top + kTopBand + (a.height - f.height - kTopBand) / 2.0);
    } else if (newTop < a.top + kTopBand) {
        f.top = a.top + kTopBand;
    } else {
        f.top = newTop;
    }

    // If the bottom plus the band overruns the area, the window is pulled up so that its bottom
    // meets the area's bottom, even if its top then enters the band.
    if (a.top + a.height < f.top + f.height + kTopBand) {
        f.top = a.top + a.height - f.height;
    }
    return f;
}
