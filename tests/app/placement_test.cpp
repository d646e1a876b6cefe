// Window size by screen class and the clamping of the window's frame.
#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace {

// A screen's available size and the class expected for it: window width, window height and text
// size.
struct ScreenCase {
    int width;
    int height;
    ScreenClass expected;
};

// The size limits must hold exactly at their edges. The large class needs a width of 1000 and at
// least 700 pixels of height after a 22-pixel band, so 722 is the smallest height. The middle
// class needs 900 by 672.
TEST(ScreenClassTest, ChoosesSizeAndTextSizeByAvailableArea) {
    const ScreenCase cases[] = {
        {1000, 722, {1000, 700, 14}},  // exactly 700 high after the band
        {1000, 721, {900, 650, 13}},   // one pixel short of the large class
        {999, 800, {900, 650, 13}},    // one pixel too narrow
        {900, 672, {900, 650, 13}},    // exactly the middle class
        {899, 800, {780, 580, 12}},
        {1280, 671, {780, 580, 12}},   // wide but short
        {1920, 1080, {1000, 700, 14}},
        {640, 480, {780, 580, 12}},
    };
    for (const ScreenCase& c : cases) {
        EXPECT_EQ(ChooseScreenClass(c.width, c.height), c.expected)
            << c.width << " x " << c.height;
    }
}

// A newLeft or newTop of -1 asks for the frame to be centred on that axis.
struct ResizeCase {
    const char* what;
    ScreenArea area;
    WindowFrame current;
    int newLeft, newWidth, newTop, newHeight;
    bool force;
    WindowFrame expected;  // left, top, width, height
};

// Frames are kept at least 780 by 520. As the expected values show, height is limited to the area
// height less 22 and the top to no higher than 22 below the area top. Worked example: width 1000
// is centred as (1280 - 1000) / 2 = 140. Top is 22 + 22 = 44 plus (756 - 700) / 2 = 28, giving 72.
// With force, a result whose height equals the current height comes out one pixel shorter, even
// below the minimum.
TEST(CheckResizeTest, ClampsAndCentresTheFrame) {
    const ScreenArea a{0, 22, 1280, 778};
    const WindowFrame cur{100, 100, 800, 600};
    const ResizeCase cases[] = {
        {"worked example", a, cur, -1, 1000, -1, 700, false, {140, 72, 1000, 700}},
        {"width below minimum", a, cur, -1, 500, -1, 600, false, {250, 122, 780, 600}},
        {"minimum wins over a narrow screen", {0, 0, 700, 800}, cur, -1, 500, -1, 600, false,
         {-40, 111, 780, 600}},
        {"width above available", a, cur, -1, 1500, -1, 600, false, {0, 122, 1280, 600}},
        {"left of the available area", {50, 22, 1280, 778}, cur, 10, 800, 100, 600, false,
         {50, 100, 800, 600}},
        {"overhanging right edge is not moved", a, cur, 900, 800, 100, 600, false,
         {900, 100, 800, 600}},
        {"height below minimum", a, cur, 0, 800, 100, 300, false, {0, 100, 800, 520}},
        {"height above available less band", a, cur, 0, 800, -1, 900, false,
         {0, 44, 800, 756}},
        {"forced change at the available height", a, {0, 44, 800, 756}, 0, 800, -1, 900, true,
         {0, 45, 800, 755}},
        {"forced change at the asked height", a, {0, 0, 800, 600}, 0, 800, 100, 600, true,
         {0, 100, 800, 599}},
        {"forced change at the minimum goes below it", a, {0, 0, 800, 520}, 0, 800, 100, 400,
         true, {0, 100, 800, 519}},
        {"forced change not needed", a, {0, 0, 800, 500}, 0, 800, 100, 600, true,
         {0, 100, 800, 600}},
        {"top above the band", a, cur, 0, 800, 30, 600, false, {0, 44, 800, 600}},
        {"bottom 21 above the area's bottom moves down", a, cur, 0, 800, 179, 600, false,
         {0, 200, 800, 600}},
        {"bottom 22 above the area's bottom stays", a, cur, 0, 800, 178, 600, false,
         {0, 178, 800, 600}},
        {"largest centred window", a, cur, -1, 800, -1, 756, false, {240, 44, 800, 756}},
    };
    for (const ResizeCase& c : cases) {
        const WindowFrame got = ComputeCheckResize(c.area, c.current, 780, 520, c.newLeft,
                                                   c.newWidth, c.newTop, c.newHeight, c.force);
        EXPECT_EQ(got, c.expected)
            << c.what << ": got " << got.left << "," << got.top << " " << got.width << "x"
            << got.height;
    }
}

// Feeding a result back in as the request must give the same frame, so applying the check twice
// never moves the window further.
TEST(CheckResizeTest, SecondPassOverItsOwnResultChangesNothing) {
    const ScreenArea a{0, 22, 1280, 778};
    const WindowFrame wanted[] = {{-300, -50, 3000, 3000}, {100, 700, 900, 600}, {5, 5, 10, 10}};
    // The wanted frames are far too large, low on the screen, and far too small.
    for (const WindowFrame& w : wanted) {
        const WindowFrame once =
            ComputeCheckResize(a, {0, 0, 800, 600}, 780, 520, w.left, w.width, w.top, w.height, false);
        const WindowFrame twice = ComputeCheckResize(a, once, 780, 520, once.left, once.width,
                                                     once.top, once.height, false);
        EXPECT_EQ(once, twice);
    }
}

}  // namespace
