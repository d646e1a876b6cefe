#pragma once
// Geometry of the Manual input tab as pure arithmetic: the widths set on
// entering the tab, the grid canvas, the zeros banner and the text size of
// the totals, and the instruction panel's frames, texts and the places of
// the controls it holds. Text is measured through a TextMeasurer so that
// tests can give exact widths; the main window applies the results.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "app/Graphics.h"
#include "app/Palette.h"

namespace ManualLayout {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Point {
    int left = 0, top = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;
};

inline constexpr int kTopOff = 30;  // the working area's top margin inside the tab panel

inline constexpr const char* kTitle = "Corvane : Manual input of Kakuro puzzle";
inline constexpr const char* kPanelSizer = "xxFill the black squares inxx";
inline constexpr const char* kCountSizer = "000";
inline constexpr const char* kButtonSizer = "Reset (to white)";
inline constexpr const char* kRadioSizer = "Symmetrical (2 way)";
inline constexpr const char* kZerosCaption = "Allow zeros in solution";

// ---------------------------------------------------------------- entering

// Widths given on entering the tab, at the interface text size.
struct EntryWidths {
    int countField = 0;  // both Mned
    int button = 0;      // all six MNbn
    int radio = 0;       // all three MNrb
    int zerosBox = 0;    // MNcbZeros
    int panel = 0;       // MNCanvasLeft
};
EntryWidths ComputeEntryWidths(const TextMeasurer& m, int mainFont);

// The text of a count field: 8 and 9 take two characters like 10 to 24.
QString CountText(int count);

// The instruction panel's height and top (window coordinates) below the
// working area's top margin, 10 pixels below the margin.
Rect PanelFrame(int tabsTop, int tabsHeight, int topOff, int panelWidth);

// ---------------------------------------------------------------- grid

struct GridInput {
    int tabsTop = 0, tabsWidth = 0, tabsHeight = 0;
    int topOff = kTopOff;
    int panelWidth = 0;
    int nRows = 0, nCols = 0;
    bool zeros = false;   // the banner stands above the grid
    int mainFont = 12;    // the banner's text size
};

struct GridLayout {
    bool bannerVisible = false;
    Rect banner;          // only the height when hidden (0)
    Rect canvas;
    int panelLeft = 10;
    int square = 0;
    int halfFont = 3;     // text size of the totals
};
GridLayout ComputeGrid(const GridInput& in, const TextMeasurer& m);

// ---------------------------------------------------------------- panel

inline constexpr unsigned kPanelGrey = Palette::kBackground;
inline constexpr unsigned kPanelBlack = Palette::kBlack;
inline constexpr unsigned kCheckingRed = Palette::kRed;

struct PanelInput {
    int width = 0, height = 0;  // W, H
    int left = 0, top = 0;      // X0, Y0: the panel in window coordinates
    bool step1 = true;
    int state = -1;             // ManualState, read in step 2
    int mainFont = 12;
    std::array<Size, 6> buttons{};  // MNbn(0..5)
    std::array<Size, 3> radios{};   // MNrb(0..2)
    Size zerosBox;                  // MNcbZeros
    std::array<Size, 2> fields{};   // Mned(0..1)
    std::array<Size, 2> arrows{};   // MNspn(0..1)
};

// One drawing step of the panel, in panel coordinates.
struct PanelItem {
    enum Kind { Fill, Frame, Text } kind = Fill;
    unsigned colour = kPanelBlack;
    int x = 0, y = 0;             // corner, or text start and baseline
    int width = 0, height = 0;    // Fill and Frame
    QString text;
    bool operator==(const PanelItem&) const = default;
};

// The panel's drawing and the window coordinates of the controls of the
// current step; controls of the other step are not placed.
struct PanelLayout {
    int textHeight = 0;  // T
    int spacing = 0;     // S
    int margin = 0;      // M
    std::vector<PanelItem> items;
    std::array<std::optional<Point>, 6> buttons{};
    std::array<std::optional<Point>, 3> radios{};
    std::optional<Point> zerosBox;
    std::array<std::optional<Point>, 2> fields{};
    std::array<std::optional<Point>, 2> arrows{};
};
PanelLayout ComputePanel(const PanelInput& in, const TextMeasurer& m);

// Draws the items at the panel's text size.
void PaintPanel(Graphics& g, const PanelLayout& layout, int mainFont);

}  // namespace ManualLayout
