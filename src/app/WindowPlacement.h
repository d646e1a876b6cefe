#pragma once
// The arithmetic of the main window's size and place on the screen, apart
// from any widget so that it can be checked on its own.

// The band kept between the top of the available screen area and the window.
inline constexpr int kTopBand = 22;

struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct WindowFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowFrame&) const = default;
};

// Window size and UI text size chosen at start-up from the available area.
struct ScreenClass {
    int width = 0;
    int height = 0;
    int mainFont = 0;
    bool operator==(const ScreenClass&) const = default;
};

ScreenClass ChooseScreenClass(int availableWidth, int availableHeight);

// The frame that wndMain.CheckResize gives the window: `current` is the
// window's frame before the call, minWidth and minHeight its limits; a left
// or top of -1 centres; forceChange makes the height differ from the current
// one. Steps as the window applies them: width, left, height, top, bottom.
WindowFrame ComputeCheckResize(const ScreenArea& area, const WindowFrame& current, int minWidth,
                               int minHeight, int newLeft, int newWidth, int newTop,
                               int newHeight, bool forceChange);
