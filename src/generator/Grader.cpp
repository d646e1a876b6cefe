/*
 * Rates a filled puzzle by solving it again with counted techniques. Load copies the grid into the
 * grader's own arrays and builds the run list, rejecting grids whose stored run heads or lengths
 * disagree with the layout; Start, which needs a successful Load, seeds candidates through the
 * shared deduction core via GraderBoard. Simple per-run rules then repeat to a fixpoint, and when
 * they stall the narrowest completion check that changes something is applied. Touch marks the
 * runs of each changed square dirty, so only those runs are visited again.
 */
#include "generator/Grader.h"

#include <bit>
#include <limits>

#include "generator/RunSets.h"
#include "solver/DeductionCore.h"

namespace KakuroCreate {

// Maps the open-square count: 2 or 3 short, 4 or 5 mid, 6 or more wide.
Technique CompletionTechnique(int open) {
    if (open <= 3) return Technique::ShortCompletion;
    if (open <= 5) return Technique::MidCompletion;
    return Technique::WideCompletion;
}

// Example with LastRow 12 and LastCol 12: area 144, so difficulty 1 gives {1, 12, 3}, 2 gives {13,
// 36, 5}, and 3 or more {37, max, 10}; each band's first value follows the previous band's second.
Band BandOf(int difficulty, int lastRow, int lastCol) {
    const int area = lastRow * lastCol;
    const int mediumMost = area / 12;
    const int hardMost = area / 4;
    switch (difficulty) {
        case 0: return {0, 0, 0};
        case 1: return {1, mediumMost, 3};
        case 2: return {mediumMost + 1, hardMost, 5};
        default: return {hardMost + 1, std::numeric_limits<int>::max(), 10};
    }
}

// Scans from the last technique down to index 1 and returns the first with steps, so steps[0]
// never decides the result.
Technique Grade::Hardest() const {
    for (int t = kTechniques - 1; t > 0; --t) {
        if (steps[static_cast<std::size_t>(t)] > 0) return static_cast<Technique>(t);
    }
    return Technique::Simple;
}

// The grader's state as the deduction core reads and writes it.
class GraderBoard {
public:
    explicit GraderBoard(Grader& g) : g_(g) {}
    int SeedFirst() const { return 0; }
    int LastRow() const { return g_.info_.LastRow; }
    int LastCol() const { return g_.info_.LastCol; }
    bool IsBlack(int r, int c) const { return g_.colour_[r][c] == 1; }
    bool IsPassWhite(int r, int c) const { return g_.colour_[r][c] == 2; }
    int Total(int dir, int r, int c) const { return g_.total_[dir][r][c]; }
    int SeqNr(int dir, int r, int c) const { return g_.seq_[dir][r][c]; }
    int HeadRow(int r, int c) const { return g_.headRow_[r][c]; }
    int HeadCol(int r, int c) const { return g_.headCol_[r][c]; }
    int Poss(int r, int c, int d) const { return (g_.mask_[r][c] >> d) & 1; }
    void SetPoss(int r, int c, int d, int v) {
        const auto bit = static_cast<std::uint16_t>(1u << d);
        const std::uint16_t now = v != 0 ? (g_.mask_[r][c] | bit) : (g_.mask_[r][c] & ~bit);
        // Only a real change is recorded, so changes_ counts effective narrowings and
        // CompletionStep can tell whether a check did anything.
        if (now == g_.mask_[r][c]) return;
        g_.mask_[r][c] = static_cast<std::uint16_t>(now);
        g_.Touch(r, c);
    }
    bool Fixed(int r, int c) const { return g_.fixed_[r][c]; }
    int Actual(int r, int c) const { return g_.actual_[r][c]; }
    void Decide(int r, int c, int digit) {
        g_.actual_[r][c] = static_cast<std::int8_t>(digit);
        g_.fixed_[r][c] = true;
        ++g_.decided_;
        g_.Touch(r, c);
    }
    bool ZerosAllowed() const { return g_.info_.ZerosAllowed; }
    void Yield() const {}

private:
    Grader& g_;
};

// Returns false, with loaded_ false, when the size is out of range or a run disagrees with its
// stored heads or length; LastRow and LastCol must be at least 1.
bool Grader::Load(TPuzzleInfo info, const TKakuroGrid& grid) {
    info_ = info;
    loaded_ = false;
    runs_.clear();
    if (info.LastRow < 1 || info.LastCol < 1 || info.LastRow >= kGridSize - 1 || info.LastCol >= kGridSize - 1)
        return false;
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            const TKakuroSquare& sq = grid[r][c];
            colour_[r][c] = sq.Colour == 1 ? 1 : 2;
            for (int dir = 0; dir <= 1; ++dir) {
                total_[dir][r][c] = static_cast<std::int8_t>(sq.Colour == 1 ? sq.Total.Get(dir) : 0);
                seq_[dir][r][c] = static_cast<std::int8_t>(sq.Colour == 1 ? sq.SeqNr.Get(dir) : 0);
            }
            headRow_[r][c] = sq.StartRow;
            headCol_[r][c] = sq.StartCol;
            runOf_[r][c] = {-1, -1};
        }
    }
    auto white = [&](int r, int c) { return r <= info.LastRow && c <= info.LastCol && colour_[r][c] == 2; };
    for (int dir = 0; dir <= 1; ++dir) {
        for (int r = 0; r <= info.LastRow; ++r) {
            for (int c = 0; c <= info.LastCol; ++c) {
                if (white(r, c)) continue;
                Run run{r, c, dir, 0, {}};
                for (int k = 1; white(dir == 1 ? r + k : r, dir == 0 ? c + k : c); ++k) {
                    const int rr = dir == 1 ? r + k : r, cc = dir == 0 ? c + k : c;
                    // A run of more than 10 white squares makes the grid invalid.
                    if (run.len == 10) return false;
                    run.cells[static_cast<std::size_t>(run.len++)] = {rr, cc};
                    // The run heads the deduction core follows must be this run's.
                    if ((dir == 0 ? headCol_[rr][cc] : headRow_[rr][cc]) != (dir == 0 ? c : r)) return false;
                    // runs_.size() is the index this run will get, since it is pushed right after
                    // the walk when not empty.
                    runOf_[rr][cc][static_cast<std::size_t>(dir)] = static_cast<int>(runs_.size());
                }
                // The head's stored length must equal the walk, so a black square with no white
                // after it must store 0.
                if (run.len != seq_[dir][r][c]) return false;
                if (run.len > 0) runs_.push_back(run);
            }
        }
    }
    // Every white square must sit in one across and one down run; OpenCandidates and AllDecided
    // rely on this.
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            if (colour_[r][c] == 2 && (runOf_[r][c][0] < 0 || runOf_[r][c][1] < 0)) return false;
        }
    }
    loaded_ = true;
    return true;
}

void Grader::SetTotal(int headRow, int headCol, int dir, int total) {
    total_[static_cast<std::size_t>(dir)][static_cast<std::size_t>(headRow)][static_cast<std::size_t>(headCol)] =
        static_cast<std::int8_t>(total);
}

void Grader::Touch(int r, int c) {
    ++changes_;
    for (const int k : runOf_[r][c]) {
        if (k < 0) continue;
        simpleDirty_[static_cast<std::size_t>(k)] = 1;
        completionDirty_[static_cast<std::size_t>(k)] = 1;
    }
}

bool Grader::Start() {
    if (!loaded_) return false;
    simpleDirty_.assign(runs_.size(), 1);
    completionDirty_.assign(runs_.size(), 1);
    changes_ = 0;
    decided_ = 0;
    for (int r = 0; r <= info_.LastRow; ++r) {
        for (int c = 0; c <= info_.LastCol; ++c) {
            mask_[r][c] = 0;
            fixed_[r][c] = false;
            actual_[r][c] = -1;
        }
    }
    GraderBoard b(*this);
    // Seeds candidates through the core's fill passes; false from either is a contradiction.
    return Deduction::FillAcross(b) && Deduction::FillDown(b);
}

bool Grader::Narrow(int r, int c, unsigned mask) {
    // A decided square, or a mask that removes nothing, returns true at once without touching any
    // run.
    if (fixed_[r][c]) return true;
    const auto now = static_cast<std::uint16_t>(mask_[r][c] & mask);
    if (now == mask_[r][c]) return true;
    mask_[r][c] = now;
    Touch(r, c);
    GraderBoard b(*this);
    bool changed = false;
    // After a real change the core re-derives this square; its result is the consistency answer.
    return Deduction::UpdateMinMax(b, r, c, changed);
}

// Returns false on contradiction: a repeated placed digit, a wrong sum with nothing open, or no
// digit set fitting. Otherwise it narrows the open squares to fitting sets, forces a needed digit
// with one holder, and pairs two open squares.
bool Grader::SimpleRun(int k) {
    const Run& run = runs_[static_cast<std::size_t>(k)];
    const int total = total_[static_cast<std::size_t>(run.dir)][static_cast<std::size_t>(run.headRow)]
                            [static_cast<std::size_t>(run.headCol)];
    unsigned placed = 0;
    unsigned avail = 0;
    int remaining = total;
    std::array<std::array<int, 2>, 10> open{};
    int nOpen = 0;
    for (int i = 0; i < run.len; ++i) {
        const auto [r, c] = run.cells[static_cast<std::size_t>(i)];
        if (fixed_[r][c]) {
            const unsigned bit = 1u << actual_[r][c];
            if (placed & bit) return false;
            placed |= bit;
            remaining -= actual_[r][c];
        } else {
            open[static_cast<std::size_t>(nOpen++)] = {r, c};
            avail |= mask_[r][c];
        }
    }
    if (nOpen == 0) return remaining == 0;

    // The digit sets of the run that hold the placed digits and whose other
    // digits some open square can take.
    unsigned allowed = 0;
    // All ten digit bits set, so the first fitting set replaces it. Example: if the only set is
    // {1,2,3} and 2 is placed, allowed and needed both become {1,3}.
    unsigned needed = 1023;
    for (const std::uint16_t set : RunSets::Sets(info_.ZerosAllowed, run.len, total)) {
        if ((set & placed) != placed) continue;
        const unsigned rest = set & ~placed;
        if (rest & ~avail) continue;
        allowed |= rest;
        needed &= rest;
    }
    if (allowed == 0) return false;
    for (int i = 0; i < nOpen; ++i) {
        if (!Narrow(open[static_cast<std::size_t>(i)][0], open[static_cast<std::size_t>(i)][1], allowed)) return false;
    }
    // A digit every set needs, with one square left to hold it.
    for (unsigned need = needed; need != 0; need &= need - 1) {
        const int d = std::countr_zero(need);
        int holders = 0;
        int at = -1;
        for (int i = 0; i < nOpen; ++i) {
            const auto [r, c] = open[static_cast<std::size_t>(i)];
            if (!fixed_[r][c] && ((mask_[r][c] >> d) & 1u)) {
                ++holders;
                at = i;
            }
        }
        // Exactly one open square still allows a digit every fitting set needs, so it must take
        // it.
        if (holders == 1 && !Narrow(open[static_cast<std::size_t>(at)][0], open[static_cast<std::size_t>(at)][1], 1u << d))
            return false;
    }
    // Two open squares: only the pairs that make the remaining sum.
    if (nOpen == 2) {
        const auto [ra, ca] = open[0];
        const auto [rb, cb] = open[1];
        // Keeps each e with e different from d and d in the other square. Example: remaining 10
        // with the other square allowing {3,4,7} keeps {7,6,3}.
        auto partners = [&](unsigned of) {
            unsigned keep = 0;
            for (unsigned m = of; m != 0; m &= m - 1) {
                const int d = std::countr_zero(m);
                const int e = remaining - d;
                if (e != d && e >= 0 && e <= 9) keep |= 1u << e;
            }
            return keep;
        };
        if (!Narrow(ra, ca, partners(mask_[rb][cb]))) return false;
        if (!Narrow(rb, cb, partners(mask_[ra][ca]))) return false;
    }
    return true;
}

bool Grader::SimpleFixpoint() {
    bool again = true;
    // A run's flag is cleared before it is processed, so its own changes queue it again; the loop
    // ends after a sweep that finds nothing dirty.
    while (again) {
        again = false;
        for (std::size_t k = 0; k < runs_.size(); ++k) {
            if (!simpleDirty_[k]) continue;
            simpleDirty_[k] = 0;
            again = true;
            if (!SimpleRun(static_cast<int>(k))) return false;
        }
    }
    return true;
}

// Tries widths from 2 upward and stops at the first run whose check changed something, so the
// narrowest useful completion is charged. Returns that width, -1 on contradiction, 0 if nothing
// helped.
int Grader::CompletionStep(int widest) {
    GraderBoard b(*this);
    for (int width = 2; width <= widest; ++width) {
        for (std::size_t k = 0; k < runs_.size(); ++k) {
            if (!completionDirty_[k]) continue;
            const Run& run = runs_[k];
            int open = 0;
            for (int i = 0; i < run.len; ++i) {
                const auto [r, c] = run.cells[static_cast<std::size_t>(i)];
                if (!fixed_[r][c]) ++open;
            }
            if (open != width) continue;
            completionDirty_[k] = 0;
            const long long before = changes_;
            for (int i = 0; i < run.len; ++i) {
                const auto [r, c] = run.cells[static_cast<std::size_t>(i)];
                if (fixed_[r][c]) continue;
                bool changed = false;
                if (!Deduction::CheckWhitePoss(b, r, c, run.dir, run.headRow, run.headCol, changed)) return -1;
            }
            // changes_ grows only through Touch, so a check that merely confirmed candidates is
            // not progress.
            if (changes_ != before) return width;
        }
    }
    return 0;
}

// Counts candidates beyond the first on each undecided square; scanning only across runs visits
// each white square once, as Load put each in exactly one.
int Grader::OpenCandidates() const {
    int open = 0;
    for (const Run& run : runs_) {
        if (run.dir != 0) continue;
        for (int i = 0; i < run.len; ++i) {
            const auto [r, c] = run.cells[static_cast<std::size_t>(i)];
            if (!fixed_[r][c]) open += std::popcount(static_cast<unsigned>(mask_[r][c])) - 1;
        }
    }
    return open;
}

bool Grader::AllDecided() const {
    for (const Run& run : runs_) {
        if (run.dir != 0) continue;
        for (int i = 0; i < run.len; ++i) {
            const auto [r, c] = run.cells[static_cast<std::size_t>(i)];
            if (!fixed_[r][c]) return false;
        }
    }
    return true;
}

// Returns -1 on contradiction, 0 when solved, otherwise the candidates left once checks up to
// widest squares stop helping.
int Grader::OpenAfter(int widest) {
    if (!Start()) return -1;
    for (;;) {
        if (!SimpleFixpoint()) return -1;
        if (AllDecided()) return 0;
        const int width = CompletionStep(widest);
        if (width < 0) return -1;
        if (width == 0) return OpenCandidates();
    }
}

Grade Grader::GradeLoaded() {
    Grade grade;
    if (!Start()) return grade;
    int counted = 0;  // squares decided by earlier completion steps
    for (;;) {
        if (!SimpleFixpoint()) return grade;
        // Squares the simple rules decided since the last completion step count as simple steps;
        // counted excludes those decided during the step.
        grade.steps[0] += decided_ - counted;
        if (AllDecided()) break;
        const int width = CompletionStep(10);
        if (width <= 0) return grade;  // stuck, or a contradiction
        counted = decided_;
        ++grade.steps[static_cast<std::size_t>(CompletionTechnique(width))];
        // Work is 1 up to width 3, then doubles: width 4 costs 2, width 5 costs 4, width 10 costs
        // 128.
        grade.work += width <= 3 ? 1 : 1 << (width - 3);
        if (width > grade.widest) grade.widest = width;
    }
    grade.solved = true;
    return grade;
}

Grade Grader::GradeGrid(TPuzzleInfo info, const TKakuroGrid& grid) {
    if (!Load(info, grid)) return Grade{};
    return GradeLoaded();
}

}  // namespace KakuroCreate
