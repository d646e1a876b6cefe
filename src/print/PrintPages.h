#pragma once
// The printed pages themselves, drawn on any surface: a batch of new puzzles
// with their solution pages, and the page of the current puzzle.
#include "model/Puzzle.h"
#include "print/PrintSurface.h"

namespace PrintPages {

// What a batch was made with and how it prints. Values outside their ranges
// are taken as the nearest one in range.
struct BatchSettings {
    int size = 1;        // 0 8 x 10, 1 12 x 12, 2 12 x 20
    int pages = 1;       // pages of puzzles, 1..5
    bool answers = false;  // a solution page after each page of puzzles
    bool zeros = false;
    int difficulty = 0;  // the footer's word
    int darkness = 0;    // ink of the black squares
};

// Draws every page of the batch held in `batch` (PrintBlack, PrintAcross,
// PrintDown at pages 1.. and places 1..); false when the surface could not
// start a page.
bool DrawBatchPages(PrintSurface& s, const BatchSettings& settings, const TPuzzle& batch);

// Draws the current puzzle's page: heading, the puzzle (with the player's
// entries when asked) and its solution below it.
void DrawCurrentPuzzlePage(PrintSurface& s, const TPuzzle& puzzle, int darkness, bool withEntries);

}  // namespace PrintPages
