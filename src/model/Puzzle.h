#pragma once
// The one current puzzle and the other puzzle arrays every subsystem shares:
// the manual-input grid, the print batch, the combination lists and the
// stored killer puzzles. Read and written directly as Puzzle.nRows,
// Puzzle.Across[r][c] and so on. Array bounds are inclusive in the names
// below ("0..23" is 24 elements).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "model/FixedTable.h"

// Square arrays are sized for the largest grid, 24 x 24 (border included).
inline constexpr int kMaxGrid = 24;

template <typename T>
using TSquares = std::array<std::array<T, kMaxGrid>, kMaxGrid>;  // (0..23, 0..23)
template <typename T>
using TSquares25 = std::array<std::array<T, kMaxGrid + 1>, kMaxGrid + 1>;  // (0..24, 0..24)

struct TPuzzle {
    // ----- Current puzzle: scalars (start values before start-up replaces them)
    std::int32_t nRows = 10;       // rows incl. border; 0 = no puzzle stored; below 7 = none to show
    std::int32_t nCols = 16;       // columns incl. border
    std::int32_t Difficulty = 0;   // 0 Easy .. 4 Killer, -1 entered by hand
    std::int32_t ZeroIdx = 0;      // 0 = digits 0..9, 1 = digits 1..9
    std::int32_t OmitNo = 0;       // carried through the files, read by nothing else
    std::int32_t TimeUsed = 0;     // seconds on the solve clock
    bool UseTimer = false;
    bool TimerStopped = false;     // clock stopped for good (grid completed)

    // ----- Current puzzle: per square (row, column)
    TSquares25<bool> Black{};            // (0..24, 0..24)
    TSquares<std::int8_t> Across{};      // black: across total (0 none); white: solution digit
    TSquares<std::int8_t> Down{};        // black: down total (0 none)
    TSquares<std::int8_t> SeqAcross{};   // black: length of the across run
    TSquares<std::int8_t> SeqDown{};     // black: length of the down run
    TSquares<std::int32_t> StartRow{};   // white: row of the black square heading its down run
    TSquares<std::int32_t> StartCol{};   // white: column of the black square heading its across run
    TSquares<std::int8_t> Large{};       // entered digit, -1 = none
    TSquares<std::array<bool, 10>> Small{};  // pencil marks for digits 0..9: Small[r][c][d]
    TSquares<std::string> NumStr{};      // typed text in keyboard entry, at most 10 digits

    // ----- Combination lists
    // Poss(zeroIdx 0..1, run length 0..9, total 0..45): built once at start-up.
    // Bounds-checked: any index outside (a run of 10, say) gives "".
    static FixedTable<std::string, 2, 10, 46> Poss;
    std::array<std::string, 21> PossStrsA{};   // (0..20) sets of the selected across run
    std::array<std::string, 21> PossStrsD{};   // (0..20) sets of the selected down run
    std::array<bool, 21> UsePossStrsA{};
    std::array<bool, 21> UsePossStrsD{};

    // ----- Manual-input grid (size Preferences.ManualnRows x ManualnCols)
    TSquares<bool> ManualBlack{};
    TSquares<std::int8_t> ManualAcross{};     // -1 no run, 0 not typed yet, 1..45 total
    TSquares<std::int8_t> ManualDown{};
    TSquares<std::int8_t> ManualSeqAcross{};
    TSquares<std::int8_t> ManualSeqDown{};
    TSquares<bool> ManualErr{};

    // ----- Print batch: [page 0..5][puzzle on page 0..6][row][column]
    std::array<std::array<TSquares25<bool>, 7>, 6> PrintBlack{};
    std::array<std::array<TSquares<std::int8_t>, 7>, 6> PrintAcross{};
    std::array<std::array<TSquares<std::int8_t>, 7>, 6> PrintDown{};

    // ----- Stored killer puzzles: KillerPuzz(size class 0..20, zero index 0..1, number 0..250),
    // stored-puzzle notation; number 0 unused. Filled once by the InitKiller loaders.
    static FixedTable<std::string, 21, 2, 251> KillerPuzz;

    // ----- Operations
    // Asks for a file (open dialog) and installs it as the current puzzle.
    // True when a file was read and installed; False when cancelled or failed
    // (the failure's message has been shown, the current puzzle is unchanged).
    bool ReadPuzzle();
    // Aligns text and pencil marks with the entry mode, asks for a file name
    // and writes the current puzzle. Failures end in a message, never here.
    void WritePuzzle();
    // Builds the current puzzle's squares from a solution text ("x" black,
    // else the digit), one character per playable square, row by row.
    void GetManual(const std::string& text, std::int32_t rows, std::int32_t cols);
    // The default file name for the save dialog, e.g. "CV_Medium_R10_C12_3.dat".
    std::string DefaultFileName() const;

    // Start-up loaders of KillerPuzz (size classes of 8, 10, 12 and 14 rows).
    static void InitKiller8();
    static void InitKiller10();
    static void InitKiller12();
    static void InitKiller14();

    // The size class of a rows x cols grid (border included), as the killer
    // store and the Easy templates index it: 5 x (rows - 8) / 2 + (cols - rows) / 2.
    static std::int32_t SizeClass(std::int32_t rows, std::int32_t cols);
};

// The puzzle's size, kept inside the square arrays whatever a file said.
inline int GridRows(const TPuzzle& p) { return std::clamp(p.nRows, 0, kMaxGrid); }
inline int GridCols(const TPuzzle& p) { return std::clamp(p.nCols, 0, kMaxGrid); }

extern TPuzzle Puzzle;
