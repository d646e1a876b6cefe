#pragma once
// Geometry of the "Create for print" tab, of the darkness swatches it shares
// with the print dialog, and of the print dialog, computed from the window's
// size, the controls' heights and measured caption widths. Pure arithmetic;
// the windows apply the result. Every left and top is in window coordinates.
#include <array>
#include <functional>
#include <string_view>

#include "create/CreateTabLayout.h"

namespace PrintTab {

using Box = CreateTab::Box;

inline constexpr const char* kTitle = "Corvane : Create and Print Kakuro puzzles";
// Captions as the tab shows them (leading blanks belong to them).
inline constexpr std::array<const char*, 3> kSizeCaptions = {"   8 x 10 (6 per page)", " 12 x 12 (4 per page)",
                                                             " 12 x 20 (2 per page)"};
inline constexpr std::array<const char*, 5> kDiffCaptions = {" Easy", " Medium", " Hard", " Advanced", " Killer"};
inline constexpr const char* kAnswersCaption = " Print solutions to puzzles";
inline constexpr const char* kZerosCaption = " Allow zeros in puzzle";
inline constexpr const char* kPagesText = "# puzzle pages";
inline constexpr const char* kCreateCaption = "Create/print puzzles";
inline constexpr const char* kHelpCaption = "Help";

struct Inputs {
    int tabsWidth = 0, tabsHeight = 0;
    // Sizes the controls keep.
    int sizeHeight = 20, diffHeight = 20, answersHeight = 20, zerosHeight = 20, textHeight = 20;
    int pagesWidth = 29, pagesHeight = 22, spinWidth = 13, spinHeight = 23;
    int buttonHeight = 32;
    // Width of a text at the interface text size.
    std::function<double(std::string_view)> widthOf;
};

struct Layout {
    Box rectSize, rectOptions, rectColor, rectDiff;
    std::array<Box, 3> rbSize;
    Box cbAnswers, cbZeros, text, edPages, spn;
    std::array<Box, 5> rbDiff;
    Box bnHelp, bnCreate;
    Box canvas;  // the darkness canvas lies over rectColor
};

Layout Compute(const Inputs& in);

// The page count the arrows step to, within 1..5.
int PagesAfterUp(int pages);
int PagesAfterDown(int pages);
// The button to turn on for a stored setting: the nearest one in range.
int SizeToSelect(int printSize);
int DifficultyToSelect(int difficulty);
int DarknessToSelect(int darkness);

}  // namespace PrintTab

namespace Swatches {

inline constexpr const char* kCaption = "Select darkness level for printing";
inline constexpr int kSide = 50;

struct Inputs {
    int left = 0, top = 0, width = 0, height = 0;  // the canvas, window coordinates
    int textHeight = 0;                           // at the interface text size
    double captionWidth = 0;
    std::array<int, 3> buttonWidths{20, 20, 20};
    int buttonHeight = 20;                        // of button 0
};

struct Layout {
    int gap = 0, vgap = 0;
    int captionX = 0, captionBaseline = 0;     // canvas coordinates
    int swatchY = 0;
    std::array<int, 3> swatchX{};
    std::array<PrintTab::Box, 3> buttons{};    // window coordinates
};

Layout Compute(const Inputs& in);

}  // namespace Swatches

namespace PrintDialogLayout {

inline constexpr const char* kTitle = "Print Kakuro";
inline constexpr const char* kEntriesCaption = " Include partially completed answers";
inline constexpr const char* kPrintCaption = "Print Kakuro";
inline constexpr const char* kCancelCaption = "Cancel";
inline constexpr int kWidth = 512;
inline constexpr int kHeight = 313;

struct Inputs {
    int width = kWidth, height = kHeight;
    bool hasEntries = false;
    PrintTab::Box rect{88, 40, 294, 120};
    PrintTab::Box check{94, 189, 307, 20};   // its width stays when it is hidden
    PrintTab::Box print{182, 251, 131, 20};
    PrintTab::Box cancel{39, 251, 131, 20};
    std::function<double(std::string_view)> widthOf;
};

struct Layout {
    bool checkVisible = false;
    PrintTab::Box rect, canvas, check, print, cancel;
};

Layout Compute(const Inputs& in);

}  // namespace PrintDialogLayout
