/*
 * Makes one store entry from its own random stream, trying layouts until one leads to an accepted
 * puzzle or `stop` is set. Each attempt builds an Advanced layout, rejects it on bad run lengths,
 * fills it, and copies the white squares into a Digits grid. That grid must pass the structure and
 * bounded uniqueness checks. Harden then changes single digits until the acceptance check fails
 * while the logic solver still reaches the stored digits. The compressed text is finally checked
 * again in full by CheckAll.
 */
#include "make-killer/KillerMaker.h"

#include <memory>
#include <string>
#include <vector>

#include "generator/Filler.h"
#include "generator/Layout.h"
#include "generator/StoredPuzzle.h"
#include "make-killer/KillerCheck.h"
#include "model/Random.h"

namespace KillerMaker {

namespace {

// The splitmix64 finaliser. It spreads keys that differ in a few bits into unrelated values.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Node budget of the walk's counter: a unique puzzle settles in far fewer
// nodes, so a budget this size only cuts off hopeless candidates.
constexpr long long kCountBudget = 200000;
// Steps tried on one filling before it is given up for a new layout.
constexpr int kMovesPerFilling = 400;

// Every run of the layout 2 to 9 squares long.
bool RunsInRange(const KakuroCreate::TKakuroGrid& g, int lastRow, int lastCol) {
    // Squares with Colour 2 are white, as in MakeEntry's copy. `b` runs one past the last square
    // so that a run reaching the edge is closed and tested too. A length of 0 between black
    // squares is allowed.
    for (int dir = 0; dir < 2; ++dir) {
        const int lines = dir == 0 ? lastRow : lastCol;
        const int span = dir == 0 ? lastCol : lastRow;
        for (int a = 1; a <= lines; ++a) {
            int len = 0;
            for (int b = 1; b <= span + 1; ++b) {
                const bool white = b <= span && (dir == 0 ? g[a][b].Colour : g[b][a].Colour) == 2;
                if (white) {
                    ++len;
                } else {
                    if (len == 1 || len > 9) return false;
                    len = 0;
                }
            }
        }
    }
    return true;
}

std::string TextOf(const KillerCheck::Digits& d) {
    std::string squares;
    for (int r = 1; r < d.rows; ++r)
        for (int c = 1; c < d.cols; ++c) squares.push_back(d.At(r, c) < 0 ? 'x' : static_cast<char>('0' + d.At(r, c)));
    return KakuroCreate::CompressStoredPuzzle(squares);
}

bool HasZero(const KillerCheck::Digits& d) {
    for (int v : d.cells)
        if (v == 0) return true;
    return false;
}

// The walk from a logic-solved filling to a puzzle that needs the trial search.
bool Harden(KillerCheck::Digits& d, TRandom& rnd, long long& moves, const std::atomic<bool>& stop) {
    std::vector<int> whites;
    for (int i = 0; i < d.rows * d.cols; ++i)
        if (d.cells[static_cast<size_t>(i)] >= 0) whites.push_back(i);
    const int low = d.zeros ? 0 : 1;
    std::string why;
    for (int step = 0; step < kMovesPerFilling && !stop; ++step) {
        ++moves;
        // One white square is picked uniformly from the whites list.
        const int sq = whites[static_cast<size_t>(rnd.InRange(0, static_cast<int>(whites.size()) - 1))];
        const int r = sq / d.cols, c = sq % d.cols;
        unsigned used = 0;
        // The leftward and upward scans need no bound, because the border column and row are -1
        // and stop them.
        for (int k = c - 1; d.At(r, k) >= 0; --k) used |= 1u << d.At(r, k);
        for (int k = c + 1; k < d.cols && d.At(r, k) >= 0; ++k) used |= 1u << d.At(r, k);
        for (int k = r - 1; d.At(k, c) >= 0; --k) used |= 1u << d.At(k, c);
        for (int k = r + 1; k < d.rows && d.At(k, c) >= 0; ++k) used |= 1u << d.At(k, c);
        std::vector<int> choices;
        // Digits already in the square's across or down run are left out, as is its current digit,
        // so runs keep distinct digits.
        for (int v = low; v <= 9; ++v)
            if (v != d.At(r, c) && !(used & (1u << v))) choices.push_back(v);
        // The step still counts as a move even when no digit can be placed.
        if (choices.empty()) continue;
        const int old = d.At(r, c);
        d.cells[static_cast<size_t>(sq)] = choices[static_cast<size_t>(rnd.InRange(0, static_cast<int>(choices.size()) - 1))];
        // A change that loses uniqueness, or whose count exceeds the budget, is undone.
        if (!KillerCheck::CheckUnique(d, why, kCountBudget)) {
            d.cells[static_cast<size_t>(sq)] = old;
            continue;
        }
        // Still solved by logic alone: keep the change and walk on.
        if (KillerCheck::AcceptanceSolves(d)) continue;
        bool same = false;
        if (KillerCheck::SolverVerdict(d, &same) == 1 && same && (!d.zeros || HasZero(d))) return true;
        // Beyond the solver's reach (or no 0 yet): step back to the solvable side.
        d.cells[static_cast<size_t>(sq)] = old;
    }
    return false;
}

}  // namespace

// Packs the class from bit 32, the zero index from bit 16 and the number in the low bits. Example:
// class 5, zero 1, number 3 gives 0x500010003. The key is XORed with a constant, mixed, and cut to
// 32 bits.
std::uint32_t EntrySeed(int sizeClass, int zeroIdx, int number) {
    const std::uint64_t key = (static_cast<std::uint64_t>(sizeClass) << 32) |
                              (static_cast<std::uint64_t>(zeroIdx) << 16) | static_cast<std::uint64_t>(number);
    return static_cast<std::uint32_t>(SplitMix(key ^ 0x4B494C4C4552ull));
}

Result MakeEntry(int sizeClass, int rows, int cols, int zeroIdx, int number, const std::atomic<bool>& stop) {
    Result result;
    TRandom rnd;
    rnd.Seed(EntrySeed(sizeClass, zeroIdx, number));

    KakuroCreate::TPuzzleInfo info;
    info.Difficulty = 3;  // laid out and filled exactly as an Advanced puzzle
    info.LastRow = static_cast<std::int8_t>(rows - 1);
    info.LastCol = static_cast<std::int8_t>(cols - 1);
    info.ZerosAllowed = zeroIdx == 0;
    // Only the 8x8 class is laid out without symmetry.
    info.Symmetrical = !(rows == 8 && cols == 8);

    KakuroCreate::TChecks layoutChecks{};
    std::int32_t minBlack = 0, maxBlack = 0;
    KakuroCreate::BlackBoundsFor(3, info.LastRow, info.LastCol, minBlack, maxBlack);
    KakuroCreate::LayoutBuilder layout(rnd, layoutChecks, minBlack, maxBlack);
    const bool templateFlag = KakuroCreate::UsesTemplate(3, info.LastRow, info.LastCol);
    std::string checks[2];
    KakuroCreate::CheckStringsFor(3, checks[0], checks[1]);
    KakuroCreate::Filler filler(rnd);
    auto grid = std::make_unique<KakuroCreate::TKakuroGrid>();

    while (!stop) {
        ++result.layouts;
        // InRange(0, 3) picks the first check string on 0 to 2 and the second on 3.
        KakuroCreate::ChecksFromString(checks[rnd.InRange(0, 3) <= 2 ? 0 : 1], layoutChecks);
        *grid = {};
        std::int32_t out = 0;
        layout.BWCreateBlkWht(templateFlag, info, *grid, out);
        if (out != 0 || !RunsInRange(*grid, info.LastRow, info.LastCol)) continue;
        // Starting `out` at 1 makes the loop run, and a filling is attempted up to three times.
        out = 1;
        for (int i = 0; i < 3 && out != 0; ++i) {
            out = 0;
            filler.FillGrid(info, *grid, out);
        }
        if (out != 0) continue;

        KillerCheck::Digits d;
        d.rows = rows;
        d.cols = cols;
        d.zeros = info.ZerosAllowed;
        d.cells.assign(static_cast<size_t>(rows * cols), -1);
        for (int r = 1; r < rows; ++r)
            for (int c = 1; c < cols; ++c)
                if ((*grid)[r][c].Colour == 2) d.cells[static_cast<size_t>(r * cols + c)] = (*grid)[r][c].ActualNumber;
        std::string why;
        // Checked with zeros off, so that a filling without a 0 is not rejected yet. Harden only
        // accepts with a 0 present.
        if (!KillerCheck::CheckStructure(KillerCheck::Digits{d.rows, d.cols, false, d.cells}, why)) continue;
        if (!KillerCheck::CheckUnique(d, why, kCountBudget)) continue;
        // A failed walk discards this filling and starts a new layout.
        if (!Harden(d, rnd, result.moves, stop)) continue;
        result.text = TextOf(d);
        // The full check of the store, once more on the finished text.
        if (!KillerCheck::CheckAll(result.text, rows, cols, info.ZerosAllowed, why)) continue;
        result.ok = true;
        return result;
    }
    // Reached only when `stop` ends the loop, with ok still false.
    return result;
}

}  // namespace KillerMaker
