#pragma once
// The request of the Solve tab's "New puzzle" button: a puzzle like the
// current one. Qt-free.
#include <optional>

#include "solve/CreationJobRunner.h"

namespace SolvePlay {

// True for a size (rows x columns, border counted) that the Create tab or
// the print tab offers, so that the generator can make it.
bool SizeOffered(int rows, int cols);

// The job for a new puzzle with the current puzzle's size, difficulty and
// zeros setting. A difficulty the generator has no tuning for (a puzzle
// entered by hand) takes the Create tab's difficulty (Easy when that is out
// of range too). nullopt when the size is not one the generator offers.
std::optional<NewPuzzleJob> NewPuzzleRequestFor(int puzzleDifficulty, int rows, int cols, int zeroIdx,
                                                int createTabDifficulty);

}  // namespace SolvePlay
