#include "solve/NewPuzzleRequest.h"

#include "generator/CreationJob.h"

namespace SolvePlay {

bool SizeOffered(int rows, int cols) {
    // The Create tab's staircase: 8, 10, 12 or 14 rows, and that many up to
    // six more columns in steps of 2.
    for (int i = 0; i < 16; ++i) {
        const int r = 8 + 2 * (i / 4);
        const int c = r + 2 * (i % 4);
        if (rows == r && cols == c) return true;
    }
    // The print tab adds 12 x 20 (its 8 x 10 and 12 x 12 are Create sizes too).
    return rows == 12 && cols == 20;
}

std::optional<NewPuzzleJob> NewPuzzleRequestFor(int puzzleDifficulty, int rows, int cols, int zeroIdx,
                                                int createTabDifficulty) {
    if (!SizeOffered(rows, cols)) return std::nullopt;
    NewPuzzleJob job;
    job.difficulty = puzzleDifficulty;
    if (job.difficulty < 0 || job.difficulty > 4) {
        job.difficulty = createTabDifficulty >= 0 && createTabDifficulty <= 4 ? createTabDifficulty : 0;
    }
    job.lastRow = rows - 1;
    job.lastCol = cols - 1;
    job.zerosAllowed = zeroIdx == 0;
    job.symmetrical = KakuroCreate::SymmetricalFor(job.difficulty, job.lastRow, job.lastCol);
    return job;
}

}  // namespace SolvePlay
