#pragma once
// Geometry of the "Create Kakuro" tab, computed from the tab panel's size, the
// interface text size and measured caption widths. Pure arithmetic so that it
// can be checked with exact widths; the main window applies the result.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace CreateTab {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// Captions as the tab shows them (leading blanks belong to them).
inline constexpr std::array<const char*, 5> kDiffCaptions = {" Easy", " Medium", " Hard",
                                                             " Advanced", " Killer"};
inline constexpr std::array<const char*, 2> kKeyMouseCaptions = {" Use keyboard", " Use mouse"};
inline constexpr std::array<const char*, 2> kSizeCaptions = {" # rows ", "# columns"};
inline constexpr const char* kTimerCaption = " Use timer";
inline constexpr const char* kZerosCaption = "Allow zeros in puzzle";
inline constexpr const char* kCreateCaption = "Create new Kakuro";
inline constexpr const char* kHelpCaption = "Help";
inline constexpr const char* kTitle = "Corvane : Create new Kakuro puzzle";

struct Inputs {
    int tabsWidth = 0;   // width of the tab panel
    int tabsHeight = 0;  // height of the tab panel
    // Heights the controls were created with; the layout keeps them.
    int circleWidth = 18, circleHeight = 18;
    int sizeLabelHeight = 20;  // both " # rows " and "# columns"
    int diffHeight = 20;
    int keyMouseHeight = 20;
    int timerHeight = 20;
    int zerosHeight = 20;
    int buttonHeight = 32;
    // Width of a text at the interface text size (fractional pixels).
    std::function<double(std::string_view)> widthOf;
};

struct Layout {
    Box rectSize, rectDiff, rectOptions, rectKey;
    Box canvas;
    std::array<Box, 2> txSize;
    std::array<Box, 16> rbSize;
    std::array<Box, 5> rbDiff;
    std::array<Box, 2> rbKeyMouse;
    Box cbTimer, cbZeros;
    Box bnCreate, bnHelp;
};

// Every left and top is in window coordinates.
Layout Compute(const Inputs& in);

// The size circle to turn on for a stored size: its own circle when it is one of
// the sixteen, otherwise circle 0 (8 x 8).
int SizeIndexToSelect(int rows, int cols);
// The difficulty radio to turn on: the stored value when it is 0..4, else Easy.
int DifficultyToSelect(int difficulty);

}  // namespace CreateTab
