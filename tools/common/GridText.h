#pragma once
// The grid text of the developer tools: any number of puzzles in a plain text
// file, each between a "puzzle <name>" line and an "end" line (see the tools'
// format notes). Reading goes on after a bad puzzle: each puzzle gives either
// its grid or the reason it could not be read.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace GridText {

inline constexpr int kMaxSize = 24;  // the program's largest grid, border included

struct Cell {
    bool black = true;
    int down = 0;    // down total, 0 = none
    int across = 0;  // across total, 0 = none
};

struct GridPuzzle {
    std::string name;
    int rows = 0;  // border row included
    int cols = 0;  // border column included
    bool zeros = false;
    std::vector<Cell> cells;    // row-major, rows * cols
    std::vector<int> solution;  // row-major, -1 at black squares; empty when the file gives none

    GridPuzzle() = default;
    GridPuzzle(std::string name, int rows, int cols, bool zeros);
    Cell& At(int r, int c) { return cells[static_cast<std::size_t>(r * cols + c)]; }
    const Cell& At(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
    bool HasSolution() const { return !solution.empty(); }
    int Digit(int r, int c) const { return solution[static_cast<std::size_t>(r * cols + c)]; }
};

struct Entry {
    std::string name;                  // the puzzle's name, or "line-N" for stray text
    std::optional<GridPuzzle> puzzle;  // set when it was read
    std::string error;                 // the reason otherwise
};

// Reads every puzzle of the stream, in order.
std::vector<Entry> ReadAll(std::istream& in);
// Reads one puzzle from a text (for tests and small tools); the first entry.
Entry ReadOne(const std::string& text);
// Writes one puzzle, with its solution block when it has one.
void Write(std::ostream& out, const GridPuzzle& puzzle);
// The text of one cell as the format writes it: ".", "#", "D\A", "\A", "D\".
std::string CellText(const Cell& cell);

}  // namespace GridText
