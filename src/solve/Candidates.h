#pragma once
// Runs of the current puzzle and the candidate combinations of a run: the
// lists the combination panel shows, their usable flags, and the pencil
// marks that applying a total writes. Qt-free; works on the current puzzle.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace SolvePlay {

// A run, named by its head (the black square carrying the total) and its
// direction.
struct Run {
    int row = 0;
    int col = 0;
    bool across = true;
};

// Length and total of the run (0 when the head carries none in that direction).
int RunLength(const Run& run);
int RunTotal(const Run& run);
// The run's square number i (1 .. RunLength).
std::pair<int, int> RunSquare(const Run& run, int i);
// True when square i of the run lies inside the square arrays; a run length
// read from a damaged puzzle never leads outside them.
bool RunSquareInside(const Run& run, int i);
// Calls f(row, col) for the run's squares in order, as far as they lie inside
// the square arrays.
template <typename F>
void ForEachRunSquare(const Run& run, F f) {
    const int length = RunLength(run);
    for (int i = 1; i <= length; ++i) {
        if (!RunSquareInside(run, i)) break;
        const auto [r, c] = RunSquare(run, i);
        f(r, c);
    }
}

// The text split at every separator, the way the framework splits: an empty
// text gives one empty piece.
std::vector<std::string> SplitText(const std::string& text, char separator);

// Combination lists have at most 21 entries (0..20).
using ComboTexts = std::array<std::string, 21>;
using ComboFlags = std::array<bool, 21>;
using DigitFlags = std::array<bool, 10>;

// Lists the combinations of one run: the split combination list into `texts`
// (entries past the list emptied), the heading ("Across : 23 in 3"), every
// digit entered in the run added to `entered`, and flag k set when
// combination k holds every digit flagged in `entered`. Returns the number
// of list entries.
int ListRun(const Run& run, DigitFlags& entered, ComboTexts& texts, ComboFlags& usable,
            std::string& heading);

// Digits that occur in at least one usable combination.
DigitFlags DigitsOfUsable(const ComboTexts& texts, const ComboFlags& usable);

// Applies a total's candidates as pencil marks: the candidates are the
// digits of the usable combinations not yet entered in the run; an empty
// unmarked square gets all of them, an empty marked square keeps only the
// marks that are candidates, a square with an entry is not touched.
void ApplyCandidates(const Run& run, const DigitFlags& entered, const ComboTexts& texts,
                     const ComboFlags& usable);

}  // namespace SolvePlay
