#pragma once
// The square record shared by the puzzle file and the preferences file, and a
// decoded puzzle that is checked whole before it replaces the current one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/BinaryFile.h"
#include "model/Puzzle.h"

struct TSquareRecord {
    bool Black = false;
    std::int8_t Across = 0;
    std::int8_t Down = 0;
    std::int8_t SeqAcross = 0;
    std::int8_t SeqDown = 0;
    std::int32_t StartRow = 0;
    std::int32_t StartCol = 0;
    std::int8_t Large = -1;
    std::string NumStr;
    std::array<bool, 10> Small{};
};

// A puzzle as read from a file, not yet installed.
struct TPuzzleImage {
    std::int32_t Difficulty = 0;
    std::int32_t nRows = 0;
    std::int32_t nCols = 0;
    std::int32_t TimeUsed = 0;
    bool UseTimer = false;
    bool TimerStopped = false;
    std::int32_t ZeroIdx = 1;
    std::int32_t OmitNo = 0;
    std::vector<TSquareRecord> Squares;  // row by row, nRows x nCols when nRows, nCols > 0

    const TSquareRecord& At(int r, int c) const {
        return Squares[static_cast<std::size_t>(r * nCols + c)];
    }
};

// Record formats: the current one with ten pencil marks (digits 0..9) and the
// older one with nine (digits 1..9).
enum class MarkCount { Ten, Nine };

void WriteSquareRecord(ByteWriter& out, const TPuzzle& puzzle, int r, int c);
// Writes the records of the puzzle's nRows x nCols squares, row by row; a size
// outside 0..24 is cut to that range, so the records never leave the arrays.
void WriteSquareRecords(ByteWriter& out, const TPuzzle& puzzle);
// Reads one record; check reader.Failed() afterwards.
TSquareRecord ReadSquareRecord(ByteReader& in, MarkCount marks);

// Reads rows x cols records into image.Squares (none when either is 0 or less).
// False when the size cannot be held (more than 24) or the data ends early.
bool ReadSquareRecords(ByteReader& in, TPuzzleImage& image, MarkCount marks);

// The two entries a player makes in a square, each checked alone: the entered
// digit (-1 for none) and the text typed in keyboard entry (at most 10 digits).
bool EnteredDigitValid(std::int8_t large);
bool TypedTextValid(const std::string& text);

// Everything the rest of the program indexes or divides with: the size, the zero
// index, the difficulty, and in every square the totals, run lengths and heads,
// digits, entries and texts. With puzzleRequired the image must be a puzzle the
// Solve tab can show; without, 0 rows (no puzzle) is accepted as well.
bool PuzzleImageValid(const TPuzzleImage& image, bool puzzleRequired);

// The manual grid of a first start: 8 x 8 with a black border and no totals;
// squares beyond it keep what they hold.
void DefaultManualGrid(TPuzzle& puzzle);

// Replaces the current puzzle's scalars and the squares of its grid; squares
// outside the new grid keep what they hold.
void InstallPuzzleImage(TPuzzle& puzzle, const TPuzzleImage& image, bool withTimerStopped);
