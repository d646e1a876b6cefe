#pragma once
// The deduction that decides whether logic alone solves a Kakuro. Two users
// share it: the generator's acceptance check (working grid of
// KakuroCreate::TKakuroSquare) and the logic solver (its own arrays and the
// private copies of the trial search). Both follow the same rules in the same
// visiting order; each supplies a small "board" adapter that says how its
// grid is read and written and which squares count as white.
//
// A board offers (all inline, r/c are row and column):
//   int  SeedFirst() const          first row (across) / column (down) that seeding visits
//   int  LastRow() const, LastCol() const   inclusive bounds of the grid
//   bool IsBlack(r, c) const        black for seeding
//   bool IsPassWhite(r, c) const    white for the deduction pass
//   int  Total(dir, r, c) const, SeqNr(dir, r, c) const   run of a head square
//   int  HeadRow(r, c) const, HeadCol(r, c) const         heads of a white square
//   int  Poss(r, c, d) const; void SetPoss(r, c, d, v)
//   bool Fixed(r, c) const; int Actual(r, c) const; void Decide(r, c, digit)
//   bool ZerosAllowed() const
//   void Yield()                    a cheap cancellation check, nothing more
//
// Every operation returns false on a contradiction and undoes nothing.
#include <array>

namespace Deduction {

// Ten flags indexed by digit 0..9, 1 = the digit can occur.
using DigitSet = std::array<int, 10>;
// Candidate table of one run: row p (1..9) holds the flags of the p-th other
// open square; row 0 is never used.
using CandidateTable = std::array<std::array<int, 10>, 10>;

// Which digits occur in some set of `length` distinct digits with sum `total`
// (0..9 with zeros, 1..9 without). False, and `digits` untouched, for a length
// outside 1..9, a total outside 0..45 or a total of 0 without zeros.
bool LookupDigitSet(int length, int total, bool zerosAllowed, DigitSet& digits);

// Completion search over one candidate table: can positions `position` to
// count-1 take pairwise distinct digits, none marked in `used`, each flagged in
// its own row, adding up to `remaining`? Depth first, rows in order, digits
// ascending, stops at the first completion; sets `found` only to true. A branch
// whose remaining sum lies outside what its rows can still add is cut: it holds
// no completion, so the first completion found and the marks left in `used`
// are those of the plain search.
class CompletionSearch {
public:
    CompletionSearch(int count, const CandidateTable& table);
    void Run(DigitSet& used, int remaining, int position, bool& found) const;

private:
    int count_;
    const CandidateTable& table_;
    // Least and greatest sum that rows p..count-1 can add (ignoring
    // distinctness); a row without candidates makes every suffix through it dead.
    std::array<int, 11> minSuffix_{};
    std::array<int, 11> maxSuffix_{};
};

void FixNextNumber(int count, const CandidateTable& table, DigitSet& used, int remaining,
                   int position, bool& found);

template <class Board>
void RunSquare(const Board& b, int dir, int headRow, int headCol, int k, int& r, int& c) {
    (void)b;
    r = dir == 0 ? headRow : headRow + k;
    c = dir == 0 ? headCol + k : headCol;
}

// Single-candidate propagation: decides a square left with one candidate and
// pushes the digit, and the digit set of each run's remaining count and sum,
// through its across and down runs, depth first.
template <class Board>
bool UpdateMinMax(Board& b, int row, int col, bool& changed) {
    int count = 0;
    int last = -1;
    for (int d = 0; d <= 9; ++d) {
        b.Yield();
        if (b.Poss(row, col, d) == 1) {
            ++count;
            last = d;
        }
    }
    // A decided square without a candidate is a contradiction too.
    if (count == 0) return false;
    if (b.Fixed(row, col)) return true;
    changed = true;
    if (count != 1) return true;
    b.Decide(row, col, last);

    for (int dir = 0; dir <= 1; ++dir) {
        const int hr = dir == 0 ? row : b.HeadRow(row, col);
        const int hc = dir == 0 ? b.HeadCol(row, col) : col;
        const int digit = b.Actual(row, col);
        const int len = b.SeqNr(dir, hr, hc);
        int sum = b.Total(dir, hr, hc);
        int open = len;
        // A nested cascade can decide a later square of this run to a digit
        // that the run already holds before the loop below removes it there;
        // such a run is a contradiction, not a state to go on from.
        DigitSet held{};
        for (int k = 1; k <= len; ++k) {
            b.Yield();
            int r, c;
            RunSquare(b, dir, hr, hc, k, r, c);
            if (b.Fixed(r, c)) {
                const int a = b.Actual(r, c);
                if (a < 0 || a > 9 || held[a] == 1) return false;
                held[a] = 1;
                sum -= a;
                --open;
            }
        }
        // The allowed set is taken once per run, before the nested calls.
        DigitSet allowed{};
        if (open > 0 && sum >= 0) {
            if (!LookupDigitSet(open, sum, b.ZerosAllowed(), allowed)) return false;
        }
        for (int k = 1; k <= len; ++k) {
            b.Yield();
            int r, c;
            RunSquare(b, dir, hr, hc, k, r, c);
            if ((r == row && c == col) || b.Fixed(r, c)) continue;
            bool narrowed = false;
            if (b.Poss(r, c, digit) == 1) {
                b.SetPoss(r, c, digit, 0);
                narrowed = true;
            }
            for (int d = 0; d <= 9; ++d) {
                if (b.Poss(r, c, d) == 1 && allowed[d] == 0) {
                    b.SetPoss(r, c, d, 0);
                    narrowed = true;
                }
            }
            if (narrowed && !UpdateMinMax(b, r, c, changed)) return false;
        }
    }
    return true;
}

// Completion test of one square in one run: removes every candidate for which
// the other open squares of the run cannot be completed.
template <class Board>
bool CheckWhitePoss(Board& b, int row, int col, int dir, int headRow, int headCol,
                    bool& changed) {
    if (b.Fixed(row, col)) return true;
    const int len = b.SeqNr(dir, headRow, headCol);
    int open = len;
    int base = b.Total(dir, headRow, headCol);
    CandidateTable table{};
    int m = 0;
    for (int k = 1; k <= len; ++k) {
        b.Yield();
        int r, c;
        RunSquare(b, dir, headRow, headCol, k, r, c);
        if (r == row && c == col) continue;
        if (!b.Fixed(r, c)) {
            // Seeding has rejected every run longer than nine squares, so the
            // table cannot overflow on a seeded grid; refuse it on any other.
            if (m >= 9) return false;
            ++m;
            for (int d = 0; d <= 9; ++d) table[m][d] = b.Poss(r, c, d);
        } else {
            base -= b.Actual(r, c);
            --open;
        }
    }
    // Table, open count and base sum are one view of the run for every digit.
    const CompletionSearch search(open, table);
    for (int d = 0; d <= 9; ++d) {
        b.Yield();
        if (b.Poss(row, col, d) != 1) continue;
        DigitSet used{};
        used[d] = 1;
        bool found = false;
        search.Run(used, base - d, 1, found);
        if (!found) {
            b.SetPoss(row, col, d, 0);
            if (!UpdateMinMax(b, row, col, changed)) return false;
        }
    }
    return true;
}

// One deduction pass over the whole grid, in reading order, across before down.
template <class Board>
bool CheckAcrossDown(Board& b, bool& changed) {
    changed = false;
    for (int r = 0; r <= b.LastRow(); ++r) {
        for (int c = 0; c <= b.LastCol(); ++c) {
            b.Yield();
            if (!b.IsPassWhite(r, c) || b.Fixed(r, c)) continue;
            for (int dir = 0; dir <= 1; ++dir) {
                // An across test may decide the square; the down test is then skipped.
                if (b.Fixed(r, c)) continue;
                const int hr = dir == 0 ? r : b.HeadRow(r, c);
                const int hc = dir == 0 ? b.HeadCol(r, c) : c;
                if (!CheckWhitePoss(b, r, c, dir, hr, hc, changed)) return false;
            }
        }
    }
    return true;
}

// Across seeding: every white square gets the digit set of its across run.
template <class Board>
bool FillAcross(Board& b) {
    bool inRun = false;
    DigitSet flags{};
    for (int r = b.SeedFirst(); r <= b.LastRow(); ++r) {
        for (int c = 0; c <= b.LastCol(); ++c) {
            b.Yield();
            if (b.IsBlack(r, c)) {
                inRun = true;
                if (b.Total(0, r, c) > 0) {
                    if (!LookupDigitSet(b.SeqNr(0, r, c), b.Total(0, r, c), b.ZerosAllowed(), flags))
                        return false;
                } else {
                    inRun = false;
                }
            } else {
                if (!inRun) return false;
                for (int d = 0; d <= 9; ++d) b.SetPoss(r, c, d, flags[d]);
            }
        }
    }
    return true;
}

// Down seeding: intersects with the down run and hands every white square to
// the propagation, in column order.
template <class Board>
bool FillDown(Board& b) {
    bool inRun = false;
    bool changed = false;  // the seeding's own; nothing reads it
    DigitSet flags{};
    for (int c = b.SeedFirst(); c <= b.LastCol(); ++c) {
        for (int r = 0; r <= b.LastRow(); ++r) {
            b.Yield();
            if (b.IsBlack(r, c)) {
                inRun = true;
                if (b.Total(1, r, c) > 0) {
                    if (!LookupDigitSet(b.SeqNr(1, r, c), b.Total(1, r, c), b.ZerosAllowed(), flags))
                        return false;
                } else {
                    inRun = false;
                }
            } else {
                if (!inRun) return false;
                for (int d = 0; d <= 9; ++d) b.SetPoss(r, c, d, b.Poss(r, c, d) & flags[d]);
                if (!UpdateMinMax(b, r, c, changed)) return false;
            }
        }
    }
    return true;
}

}  // namespace Deduction
