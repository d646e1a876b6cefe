#pragma once
// Where the grids, the footer and the heading stand on a printed page: the
// batch pages of several puzzles and the page of the current puzzle. Pure
// arithmetic on the page size and measured text heights.
#include <array>
#include <string>

namespace PrintPage {

// The product's web address, printed in the footer of a batch page and the
// heading of the current puzzle's page.
inline constexpr const char* kWebAddress = "www.corvane.example";

// The batch sizes of the "Create for print" tab, by its size buttons 0..2
// (any other index is taken as the nearest one).
struct BatchSize {
    int lastRow = 0, lastCol = 0;  // the request: rows and columns less one
    int perPage = 0;               // puzzles on a page
    int across = 0, down = 0;      // puzzles across and down a page
};
BatchSize BatchSizeFor(int sizeIndex);

// "Easy" .. "Advanced" for 0..3, "Killer" for any other value.
std::string DifficultyWord(int difficulty);
// The footer of every batch page.
std::string FooterText(int difficulty);
inline constexpr const char* kBatchZerosLine = "Zeros are allowed in these puzzles";
// The heading of the current puzzle's page; -1 is a puzzle entered by hand.
std::string HeadingText(int difficulty);
inline constexpr const char* kSingleZerosLine = "Zeros are allowed in this puzzle";
// Appended to the footer and the heading while their text size is fitted.
inline constexpr const char* kFitMargin = "xxxxxxxxxx";

struct Corner {
    int x = 0, y = 0;
    bool operator==(const Corner&) const = default;
};

struct BatchLayout {
    int margin = 0;       // M: sizes the squares only
    int side = 0;         // S: the square side of every grid of the run
    bool heightDecides = false;
    int gapX = 0, gapY = 0;
    std::array<Corner, 6> corners{};  // top-left corner of puzzle 1..perPage
    int footerBaseline = 0;
};

// width x height: the printable area; band: the text band below the grids
// (one text height at size 16, two with zeros).
BatchLayout ComputeBatchLayout(int width, int height, const BatchSize& size, int band);

struct SingleLayout {
    int top = 0;                  // top of the puzzle grid
    int side1 = 0, x1 = 0, y1 = 0;  // the puzzle grid
    int side2 = 0, x2 = 0, y2 = 0;  // the solution grid below it
};

// The current puzzle of rows x cols (border included) under a heading of text
// height th, with one more text line when zeros are allowed.
SingleLayout ComputeSingleLayout(int width, int height, int rows, int cols, int th, bool zeros);

}  // namespace PrintPage
