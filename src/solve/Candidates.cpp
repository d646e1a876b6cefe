/*
 * Works out, for one across or down run of the shared Puzzle, the digit combinations it could
 * hold, and turns them into pencil marks. ListRun fills the combination texts for the run's length
 * and total and flags as usable those that hold every entered digit. ApplyCandidates unions the
 * usable ones' digits, drops entered digits and marks the run's empty squares.
 */
#include "solve/Candidates.h"

#include <algorithm>

#include "model/Puzzle.h"

namespace SolvePlay {

namespace {
bool Contains(const std::string& text, int digit) {
    return text.find(static_cast<char>('0' + digit)) != std::string::npos;
}
}  // namespace

// A start off the grid, or a stored length below one, gives 0.
int RunLength(const Run& run) {
    if (run.row < 0 || run.row >= kMaxGrid || run.col < 0 || run.col >= kMaxGrid) return 0;
    const int len = run.across ? Puzzle.SeqAcross[run.row][run.col] : Puzzle.SeqDown[run.row][run.col];
    return len > 0 ? len : 0;
}

int RunTotal(const Run& run) {
    if (run.row < 0 || run.row >= kMaxGrid || run.col < 0 || run.col >= kMaxGrid) return 0;
    return run.across ? Puzzle.Across[run.row][run.col] : Puzzle.Down[run.row][run.col];
}

// Does no bounds check; RunSquareInside tells whether the square is on the grid.
std::pair<int, int> RunSquare(const Run& run, int i) {
    return run.across ? std::pair{run.row, run.col + i} : std::pair{run.row + i, run.col};
}

bool RunSquareInside(const Run& run, int i) {
    const auto [r, c] = RunSquare(run, i);
    return r >= 0 && r < kMaxGrid && c >= 0 && c < kMaxGrid;
}

// Always returns at least one piece: empty text gives one empty string, and "a//b" gives "a", ""
// and "b".
std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The entered flags are only ever set here, never cleared, so any flags the caller passes in carry
// through.
int ListRun(const Run& run, DigitFlags& entered, ComboTexts& texts, ComboFlags& usable,
            std::string& heading) {
    const int length = RunLength(run);
    const int total = RunTotal(run);
    // The table is bounds-checked: a run of 10 or an odd total lists nothing.
    const std::vector<std::string> list = SplitText(TPuzzle::Poss(Puzzle.ZeroIdx, length, total), '/');
    const int count = static_cast<int>(std::min(list.size(), texts.size()));
    for (int k = 0; k < static_cast<int>(texts.size()); ++k) {
        // Unused slots are emptied and every usable flag is cleared, so nothing from an earlier
        // run remains.
        texts[k] = k < count ? list[k] : std::string();
        usable[k] = false;
    }

    heading = std::string(run.across ? "Across : " : "Down : ") + std::to_string(total) + " in " +
              std::to_string(length);

    ForEachRunSquare(run, [&](int r, int c) {
        const int d = Puzzle.Large[r][c];
        if (d >= 0 && d <= 9) entered[d] = true;
    });

    // A combination stays usable only if it holds every digit entered in the run: with 7 entered,
    // "79" stays usable and "68" does not.
    for (int k = 0; k < count; ++k) {
        usable[k] = true;
        for (int d = 0; d <= 9; ++d) {
            if (entered[d] && !Contains(texts[k], d)) usable[k] = false;
        }
    }
    return count;
}

DigitFlags DigitsOfUsable(const ComboTexts& texts, const ComboFlags& usable) {
    DigitFlags digits{};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (!usable[k]) continue;
        for (int d = 0; d <= 9; ++d) {
            if (Contains(texts[k], d)) digits[d] = true;
        }
    }
    return digits;
}

void ApplyCandidates(const Run& run, const DigitFlags& entered, const ComboTexts& texts,
                     const ComboFlags& usable) {
    DigitFlags candidate = DigitsOfUsable(texts, usable);
    for (int d = 0; d <= 9; ++d) {
        if (entered[d]) candidate[d] = false;
    }

    // Filled squares are skipped. A square with no marks takes the whole candidate set, while a
    // square with marks only loses those outside it and never gains any.
    ForEachRunSquare(run, [&](int r, int c) {
        if (Puzzle.Large[r][c] != -1) return;
        auto& marks = Puzzle.Small[r][c];
        bool hasMarks = false;
        for (bool m : marks) hasMarks = hasMarks || m;
        for (int k = 0; k <= 9; ++k) {
            if (!hasMarks) {
                marks[k] = candidate[k];
            } else if (marks[k] && !candidate[k]) {
                marks[k] = false;
            }
        }
    });
}

}  // namespace SolvePlay
