/*
 * Turns a layout into a filled puzzle whose totals logic alone solves. BuildStructure numbers the
 * white squares row by row and records the across and down run of each; RandomFill then backtracks
 * to a filling with distinct digits in every run, and ComputeTotals derives the totals. Deduce
 * narrows each square's candidates run by run until nothing changes, with ReviseRun doing one run
 * and caching its result. Search and TryImprove change or swap digits of open squares and keep the
 * changes that lower Score. WriteClues writes the result into the grid, and FillGrid runs these
 * steps in that order on the shared digit_, total_ and mask_ arrays.
 */
#include "generator/Filler.h"

#include <algorithm>
#include <bit>

#include "generator/RunSets.h"

namespace KakuroCreate {

namespace {

// Far above any real open count, so a contradiction always scores worse than any filling that
// deduces.
constexpr int kContradiction = 1 << 20;
// How strongly a run's lean orders the digits of the first filling.
constexpr int kLeanWeight = 12;
// Used for Easy and Medium (Difficulty 0 and 1); the other levels use kLeanWeight.
constexpr int kStrongLeanWeight = 30;
// Moves without progress after which a worse move may be taken.
constexpr int kStuckLimit = 20;

int Popcount(unsigned v) { return std::popcount(v); }

}  // namespace

// Returns false, leaving the structure unusable, when a white square lies in row 0 or column 0,
// when a run is longer than 9 or only 1 square, or when there is no white square. After a true
// return every white square has both an across and a down run, because its black head lies
// somewhere to its left and above it.
bool Filler::BuildStructure(TPuzzleInfo info, const TKakuroGrid& grid) {
    lastRow_ = info.LastRow;
    lastCol_ = info.LastCol;
    minDigit_ = info.ZerosAllowed ? 0 : 1;
    pos_.clear();
    runOf_.clear();
    runs_.clear();
    for (auto& row : cellAt_) row.fill(-1);

    // Squares beyond LastRow or LastCol count as black, so a run stops at the edge of the playing
    // area.
    auto white = [&](int r, int c) { return r <= lastRow_ && c <= lastCol_ && grid[r][c].Colour != 1; };
    for (int r = 0; r <= lastRow_; ++r) {
        for (int c = 0; c <= lastCol_; ++c) {
            if (!white(r, c)) continue;
            // Row 0 and column 0 must be black: a white square there heads no run.
            if (r == 0 || c == 0) return false;
            // Cells are numbered in row-major order, and RandomFill places digits in this same
            // order.
            cellAt_[r][c] = static_cast<int>(pos_.size());
            pos_.push_back({r, c});
            runOf_.push_back({-1, -1});
        }
    }
    // Direction 0 walks across (column + 1) and direction 1 walks down (row + 1); the same index
    // selects Total, SeqNr and runOf_ entries.
    for (int dir = 0; dir <= 1; ++dir) {
        for (int r = 0; r <= lastRow_; ++r) {
            for (int c = 0; c <= lastCol_; ++c) {
                if (white(r, c)) continue;
                const int dr = dir == 1 ? 1 : 0;
                const int dc = dir == 0 ? 1 : 0;
                if (!white(r + dr, c + dc)) continue;
                Run run;
                run.headRow = r;
                run.headCol = c;
                run.dir = dir;
                for (int rr = r + dr, cc = c + dc; white(rr, cc); rr += dr, cc += dc) {
                    if (run.len == 9) return false;  // longer than any set of distinct digits
                    const int cell = cellAt_[rr][cc];
                    run.cells[static_cast<std::size_t>(run.len++)] = cell;
                    runOf_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(dir)] =
                        static_cast<int>(runs_.size());
                }
                // A single square between black squares is no run of the game.
                if (run.len < 2) return false;
                runs_.push_back(run);
            }
        }
    }
    digit_.assign(pos_.size(), -1);
    total_.assign(runs_.size(), 0);
    mask_.assign(pos_.size(), 0);
    queued_.assign(runs_.size(), 0);
    queue_.clear();
    queue_.reserve(runs_.size() * 4);
    // The scratch arrays are sized only here, so every other method needs a successful
    // BuildStructure first.
    return !pos_.empty();
}

// Depth-first backtracking with a node limit of 20000 per attempt and 8 attempts. Each cell takes
// a digit not yet used in either of its runs. No total is aimed at here; the totals simply follow
// from the digits placed.
bool Filler::RandomFill() {
    const int n = static_cast<int>(pos_.size());
    std::vector<std::uint16_t> used(runs_.size(), 0);
    // Per cell the digits still to try, in random order, and how far we are.
    std::vector<std::array<int, 10>> order(static_cast<std::size_t>(n));
    std::vector<int> count(static_cast<std::size_t>(n), 0), next(static_cast<std::size_t>(n), 0);
    // Bit mask of the allowed digits: bits 1..9 when zeros are barred, because (1 << 10) - (1 <<
    // 1) clears bit 0, and bits 0..9 when zeros are allowed.
    const unsigned all = (1u << 10) - (1u << minDigit_);

    // Each run leans once per call, and the lean holds across all restarts: draws 0..3 give -1,
    // 4..7 give +1, 8..9 give 0.
    lean_.assign(runs_.size(), 0);
    for (int& l : lean_) {
        const int draw = RandomInt(0, 9);
        l = draw < 4 ? -1 : draw < 8 ? 1 : 0;
    }
    for (int restart = 0; restart < 8; ++restart) {
        std::fill(used.begin(), used.end(), 0);
        std::fill(digit_.begin(), digit_.end(), -1);
        long long nodes = 0;
        int i = 0;
        bool entering = true;
        // The loop ends with i == n when every cell is placed, with i < 0 when the first cell has
        // run out of digits, or when the node limit is reached.
        while (i >= 0 && i < n && nodes < 20000) {
            const auto [ra, rd] = runOf_[static_cast<std::size_t>(i)];
            if (entering) {
                ++nodes;
                const unsigned avail = all & ~used[static_cast<std::size_t>(ra)] & ~used[static_cast<std::size_t>(rd)];
                int k = 0;
                for (int d = 0; d <= 9; ++d) {
                    if (avail & (1u << d)) order[static_cast<std::size_t>(i)][static_cast<std::size_t>(k++)] = d;
                }
                // Random order, leaning towards the side that the square's
                // two runs favour: runs of small or of large digits have
                // totals with few digit sets, which the deduction pins down.
                const int lean = lean_[static_cast<std::size_t>(ra)] + lean_[static_cast<std::size_t>(rd)];
                std::array<std::pair<int, int>, 10> keyed{};
                for (int j = 0; j < k; ++j) {
                    const int d = order[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                    // Keys are sorted ascending. With lean +2 and weight 12, digit 9 gets a key of
                    // r - 216 and digit 1 gets r - 24. Since r lies in 0..99, the 9 is always
                    // tried before the 1; a negative lean reverses this.
                    keyed[static_cast<std::size_t>(j)] = {RandomInt(0, 99) - leanWeight_ * lean * d, d};
                }
                std::sort(keyed.begin(), keyed.begin() + k);
                for (int j = 0; j < k; ++j) {
                    order[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = keyed[static_cast<std::size_t>(j)].second;
                }
                count[static_cast<std::size_t>(i)] = k;
                next[static_cast<std::size_t>(i)] = 0;
            } else {
                // Coming back from a dead end below: withdraw this cell's digit from both runs
                // before trying its next one.
                const int d = digit_[static_cast<std::size_t>(i)];
                used[static_cast<std::size_t>(ra)] &= static_cast<std::uint16_t>(~(1u << d));
                used[static_cast<std::size_t>(rd)] &= static_cast<std::uint16_t>(~(1u << d));
                digit_[static_cast<std::size_t>(i)] = -1;
            }
            if (next[static_cast<std::size_t>(i)] < count[static_cast<std::size_t>(i)]) {
                const int d = order[static_cast<std::size_t>(i)][static_cast<std::size_t>(next[static_cast<std::size_t>(i)]++)];
                digit_[static_cast<std::size_t>(i)] = d;
                used[static_cast<std::size_t>(ra)] |= static_cast<std::uint16_t>(1u << d);
                used[static_cast<std::size_t>(rd)] |= static_cast<std::uint16_t>(1u << d);
                ++i;
                entering = true;
            } else {
                --i;
                entering = false;
            }
        }
        // A failed attempt redraws every order on entry but keeps lean_.
        if (i == n) return true;
    }
    return false;
}

// Needs every digit_ entry set; a leftover -1 would corrupt the sums.
void Filler::ComputeTotals() {
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        int s = 0;
        for (int j = 0; j < runs_[k].len; ++j) s += digit_[static_cast<std::size_t>(runs_[k].cells[static_cast<std::size_t>(j)])];
        total_[k] = s;
    }
}

// Keeps in each square of run k only the digits that occur in some assignment of distinct digits,
// one per square from its mask, that reaches the total. A forward pass collects, level by level,
// the used-digit sets reachable after i squares; a backward pass keeps only the sets that can
// still finish at the total.
bool Filler::ReviseRun(int k) {
    const Run& run = runs_[static_cast<std::size_t>(k)];
    const int len = run.len;
    const int target = total_[static_cast<std::size_t>(k)];

    if (cache_.empty()) cache_.resize(kCacheSize);
    // The hash only chooses a slot. A hit is confirmed at the next check by comparing every key
    // field, and a clash simply overwrites the slot.
    std::uint64_t h = 1469598103934665603ull ^ static_cast<std::uint64_t>(len * 64 + target) ^
                      (static_cast<std::uint64_t>(minDigit_) << 12);
    std::array<std::uint16_t, 9> in{};
    for (int i = 0; i < len; ++i) {
        in[static_cast<std::size_t>(i)] = mask_[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(i)])];
        h = (h ^ in[static_cast<std::size_t>(i)]) * 1099511628211ull;
    }
    CacheEntry& entry = cache_[static_cast<std::size_t>((h ^ (h >> 29)) & (kCacheSize - 1))];
    if (entry.len == len && entry.total == target && entry.zeros == (minDigit_ == 0) && entry.in == in) {
        if (!entry.ok) return false;
        std::array<unsigned, 9> revised{};
        for (int i = 0; i < len; ++i) revised[static_cast<std::size_t>(i)] = entry.out[static_cast<std::size_t>(i)];
        return ApplyRevision(k, revised);
    }
    // ok stays false until the end, so every early return below leaves the slot recording a
    // contradiction.
    entry.len = static_cast<std::uint8_t>(len);
    entry.total = static_cast<std::uint8_t>(target);
    entry.zeros = minDigit_ == 0;
    entry.in = in;
    entry.ok = false;
    // A seen_ or good_ entry counts only when it equals the current epoch, so bumping the epoch
    // clears both tables at once. When the counter wraps to 0, the tables are really zeroed, so
    // old stamps cannot match again.
    if (++epoch_ == 0) {
        for (auto& a : seen_) a.fill(0);
        for (auto& a : good_) a.fill(0);
        epoch_ = 1;
    }
    const std::uint32_t e = epoch_;
    // Least and greatest sum of `rem` distinct digits, ignoring the ones used.
    auto minSum = [&](int rem) { return minDigit_ == 0 ? rem * (rem - 1) / 2 : rem * (rem + 1) / 2; };
    // Largest sum of rem distinct digits, counting down from 9: rem = 2 gives 2 * 17 / 2 = 17,
    // which is 9 + 8. Both bounds ignore the digits already used, so they prune loosely; the exact
    // test is sums[m] == target.
    auto maxSum = [](int rem) { return rem * (19 - rem) / 2; };

    // Used here as the digit sum of each 10-bit mask.
    const std::array<int, 1024>& sums = RunSets::MaskSums();
    levelSize_[0] = 1;
    levels_[0][0] = 0;
    for (int i = 0; i < len; ++i) {
        const int rem = len - i - 1;
        const unsigned cand = mask_[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(i)])];
        auto& seenNext = seen_[static_cast<std::size_t>(i + 1)];
        auto& next = levels_[static_cast<std::size_t>(i + 1)];
        int nextSize = 0;
        for (int q = 0; q < levelSize_[static_cast<std::size_t>(i)]; ++q) {
            const unsigned m = levels_[static_cast<std::size_t>(i)][static_cast<std::size_t>(q)];
            const int s = sums[m];
            unsigned avail = cand & ~m;
            while (avail) {
                const int d = std::countr_zero(avail);
                avail &= avail - 1;
                const int ns = s + d;
                // Digits come out in ascending order, so once a digit overshoots every later one
                // does too; an undershoot can still be met by a larger digit. Example with length
                // 2, total 4 and zeros barred: the first square keeps 1, 2 and 3, and the second
                // level holds only {1,3}.
                if (ns + minSum(rem) > target) break;
                if (ns + maxSum(rem) < target) continue;
                const unsigned nm = m | (1u << d);
                if (seenNext[nm] != e) {
                    seenNext[nm] = e;
                    next[static_cast<std::size_t>(nextSize++)] = static_cast<std::uint16_t>(nm);
                }
            }
        }
        levelSize_[static_cast<std::size_t>(i + 1)] = nextSize;
        if (nextSize == 0) return false;  // the entry stays marked as a contradiction
    }
    // Only the final sets whose digits add up exactly to the total start the backward pass.
    bool any = false;
    for (int q = 0; q < levelSize_[static_cast<std::size_t>(len)]; ++q) {
        const unsigned m = levels_[static_cast<std::size_t>(len)][static_cast<std::size_t>(q)];
        if (sums[m] == target) {
            good_[static_cast<std::size_t>(len)][m] = e;
            any = true;
        }
    }
    if (!any) return false;
    std::array<unsigned, 9> revised{};
    // A set at level i is good when adding some candidate d reaches a good set at level i + 1, and
    // that d is then a possible digit of square i. Since every level-i set was reached from the
    // empty set, the kept digits are exactly those of complete assignments.
    for (int i = len - 1; i >= 0; --i) {
        const unsigned cand = mask_[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(i)])];
        auto& goodNext = good_[static_cast<std::size_t>(i + 1)];
        auto& goodHere = good_[static_cast<std::size_t>(i)];
        for (int q = 0; q < levelSize_[static_cast<std::size_t>(i)]; ++q) {
            const unsigned m = levels_[static_cast<std::size_t>(i)][static_cast<std::size_t>(q)];
            unsigned avail = cand & ~m;
            while (avail) {
                const int d = std::countr_zero(avail);
                avail &= avail - 1;
                if (goodNext[m | (1u << d)] == e) {
                    goodHere[m] = e;
                    revised[static_cast<std::size_t>(i)] |= 1u << d;
                }
            }
        }
    }
    for (int i = 0; i < len; ++i) {
        if (revised[static_cast<std::size_t>(i)] == 0) return false;
    }
    entry.ok = true;
    for (int i = 0; i < len; ++i) entry.out[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(revised[static_cast<std::size_t>(i)]);
    return ApplyRevision(k, revised);
}

// Writes the narrowed masks. Each square that changed requeues its crossing run, once only thanks
// to queued_. Run k itself is not requeued, since its own revision is already consistent.
bool Filler::ApplyRevision(int k, const std::array<unsigned, 9>& revised) {
    const Run& run = runs_[static_cast<std::size_t>(k)];
    for (int i = 0; i < run.len; ++i) {
        const int cell = run.cells[static_cast<std::size_t>(i)];
        const unsigned now = revised[static_cast<std::size_t>(i)];
        if (now == 0) return false;
        if (now != mask_[static_cast<std::size_t>(cell)]) {
            mask_[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(now);
            const int other = runOf_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(1 - run.dir)];
            if (!queued_[static_cast<std::size_t>(other)]) {
                queued_[static_cast<std::size_t>(other)] = 1;
                queue_.push_back(other);
            }
        }
    }
    return true;
}

// Open count: the sum over squares of (candidates - 1), with 0 meaning every digit is pinned.
// Totals outside 0..45 cannot be met by distinct digits. The queue runs until empty, so mask_ ends
// at a fixed point of the run revisions.
int Filler::Deduce() {
    ++stats_.evaluations;
    // Seed every square with the digits both of its runs allow, then settle
    // the short runs first: they are cheap and narrow the long ones.
    const bool zeros = minDigit_ == 0;
    for (const int t : total_) {
        if (t < 0 || t > 45) return kContradiction;
    }
    for (std::size_t i = 0; i < mask_.size(); ++i) {
        const int a = runOf_[i][0], d = runOf_[i][1];
        // Starting candidates: the intersection of what RunSets::Digits gives for the square's
        // across run and its down run.
        mask_[i] = RunSets::Digits(zeros, runs_[static_cast<std::size_t>(a)].len, total_[static_cast<std::size_t>(a)]) &
                   RunSets::Digits(zeros, runs_[static_cast<std::size_t>(d)].len, total_[static_cast<std::size_t>(d)]);
        if (mask_[i] == 0) return kContradiction;
    }
    queue_.clear();
    // Seeded by length from 2 to 9, so short runs are revised first.
    for (int len = 2; len <= 9; ++len) {
        for (std::size_t k = 0; k < runs_.size(); ++k) {
            if (runs_[k].len != len) continue;
            queue_.push_back(static_cast<int>(k));
            queued_[k] = 1;
        }
    }
    std::size_t head = 0;
    while (head < queue_.size()) {
        const int k = queue_[head++];
        queued_[static_cast<std::size_t>(k)] = 0;
        if (!ReviseRun(k)) return kContradiction;
        // Keep the queue short: drop what has been processed once it is long.
        if (head > 4096) {
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head));
            head = 0;
        }
    }
    int open = 0;
    for (const std::uint16_t m : mask_) open += Popcount(m) - 1;
    return open;
}

void Filler::PushTotals() {
    for (std::size_t k = 0; k < runs_.size(); ++k) grader_.SetTotal(runs_[k].headRow, runs_[k].headCol, runs_[k].dir, total_[k]);
}

// Full counts the deduction's open candidates. Limited pushes the present totals into the grader
// and counts what its techniques up to widest_ leave open; a negative grader result is a
// contradiction.
int Filler::Score() {
    if (objective_ == Objective::Full) return Deduce();
    ++stats_.evaluations;
    PushTotals();
    const int open = grader_.OpenAfter(widest_);
    return open < 0 ? kContradiction : open;
}

// Reads mask_ or the grader's state from the last Score, so that Score must have been run on the
// present digits; FillGrid and TryImprove both see to this.
bool Filler::IsOpenCell(int cell) const {
    if (objective_ == Objective::Full) return Popcount(mask_[static_cast<std::size_t>(cell)]) > 1;
    const auto [r, c] = pos_[static_cast<std::size_t>(cell)];
    return grader_.IsOpen(r, c);
}

// At most budget moves, stopping as soon as the score reaches 0; stuck_ starts afresh for each
// search.
bool Filler::Search(int& score, int budget) {
    stuck_ = 0;
    for (int step = 0; step < budget && score > 0; ++step) TryImprove(score);
    return score == 0;
}

// Picks a random open square x. The candidate moves are: giving x a digit not used elsewhere in
// its two runs, or swapping x with another square y of one of its runs when neither digit then
// repeats in the crossing runs. Returns true when a move was applied, or when nothing is open.
bool Filler::TryImprove(int& score) {
    // An open square, at random.
    std::vector<int> open;
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        if (IsOpenCell(static_cast<int>(i))) open.push_back(static_cast<int>(i));
    }
    if (open.empty()) return true;
    const int x = open[static_cast<std::size_t>(RandomInt(0, static_cast<int>(open.size()) - 1))];
    const auto [ra, rd] = runOf_[static_cast<std::size_t>(x)];

    auto runDigits = [&](int k, int except1, int except2) {
        unsigned m = 0;
        const Run& run = runs_[static_cast<std::size_t>(k)];
        for (int j = 0; j < run.len; ++j) {
            const int c = run.cells[static_cast<std::size_t>(j)];
            if (c != except1 && c != except2) m |= 1u << digit_[static_cast<std::size_t>(c)];
        }
        return m;
    };
    auto retotal = [&](int k) {
        const Run& run = runs_[static_cast<std::size_t>(k)];
        int s = 0;
        for (int j = 0; j < run.len; ++j) s += digit_[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(j)])];
        total_[static_cast<std::size_t>(k)] = s;
    };

    // Candidate moves: (x, new digit) alone, or (x, y) swapped within a run.
    struct Move { int a, da, b, db; };
    std::vector<Move> moves;
    const int dx = digit_[static_cast<std::size_t>(x)];
    const unsigned blocked = runDigits(ra, x, -1) | runDigits(rd, x, -1);
    for (int v = minDigit_; v <= 9; ++v) {
        if (v != dx && !(blocked & (1u << v))) moves.push_back({x, v, -1, 0});
    }
    for (int dir = 0; dir <= 1; ++dir) {
        const Run& run = runs_[static_cast<std::size_t>(runOf_[static_cast<std::size_t>(x)][static_cast<std::size_t>(dir)])];
        const int crossX = runOf_[static_cast<std::size_t>(x)][static_cast<std::size_t>(1 - dir)];
        for (int j = 0; j < run.len; ++j) {
            const int y = run.cells[static_cast<std::size_t>(j)];
            if (y == x) continue;
            const int dy = digit_[static_cast<std::size_t>(y)];
            const int crossY = runOf_[static_cast<std::size_t>(y)][static_cast<std::size_t>(1 - dir)];
            // A swap keeps the shared run distinct by itself, so only the two crossing runs need
            // checking.
            if (runDigits(crossX, x, -1) & (1u << dy)) continue;
            if (runDigits(crossY, y, -1) & (1u << dx)) continue;
            moves.push_back({x, dy, y, dx});
        }
    }
    if (moves.empty()) return false;

    // Each application recomputes the totals of every run through a changed square, but it leaves
    // mask_ stale; only Score refreshes it.
    auto apply = [&](const Move& mv, bool forward) {
        const int a = mv.a, b = mv.b;
        if (forward) {
            digit_[static_cast<std::size_t>(a)] = mv.da;
            if (b >= 0) digit_[static_cast<std::size_t>(b)] = mv.db;
        } else {
            // A swap restores itself; a single change goes back to dx.
            digit_[static_cast<std::size_t>(a)] = dx;
            if (b >= 0) digit_[static_cast<std::size_t>(b)] = mv.da;
        }
        for (int dir = 0; dir <= 1; ++dir) {
            retotal(runOf_[static_cast<std::size_t>(a)][static_cast<std::size_t>(dir)]);
            if (b >= 0) retotal(runOf_[static_cast<std::size_t>(b)][static_cast<std::size_t>(dir)]);
        }
    };

    // Easy to Hard try first the moves whose new totals leave the fewest digit
    // sets (a total with one set is read at once by hand); Advanced tries the
    // most first, which leaves more for the completion test to do. Take the
    // first move that leaves fewer open candidates, else the best one seen.
    const bool zeros = minDigit_ == 0;
    std::vector<std::pair<int, int>> order;  // (weight, move)
    order.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        apply(moves[i], true);
        int weight = 0;
        for (const int cell : {moves[i].a, moves[i].b}) {
            if (cell < 0) continue;
            for (int dir = 0; dir <= 1; ++dir) {
                const int k = runOf_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(dir)];
                weight += static_cast<int>(RunSets::Sets(zeros, runs_[static_cast<std::size_t>(k)].len, total_[static_cast<std::size_t>(k)]).size());
            }
        }
        apply(moves[i], false);
        // The random part stays below 64, so the weight always decides: weight 3 gives keys
        // 192..255 and weight 4 gives 256..319. Negating the weight for Advanced puts the most
        // sets first.
        order.push_back({(favourFewSets_ ? weight : -weight) * 64 + RandomInt(0, 63), static_cast<int>(i)});
    }
    std::sort(order.begin(), order.end());

    // Starting above kContradiction makes the first move evaluated the best so far, even if it
    // contradicts, so bestIndex is always set.
    int bestScore = kContradiction + 1;
    int bestIndex = -1;
    for (const auto& [weight, i] : order) {
        apply(moves[static_cast<std::size_t>(i)], true);
        const int s = Score();
        apply(moves[static_cast<std::size_t>(i)], false);
        if (s < bestScore) {
            bestScore = s;
            bestIndex = i;
        }
        if (s < score) break;
    }
    // Better or level moves are taken. Once many moves in a row have found
    // nothing better, a worse one now and then, to leave a dead end.
    const bool take = bestScore <= score || (stuck_ >= kStuckLimit && RandomInt(0, 3) == 0);
    // Only a strict fall resets the count; level moves count as stuck ones.
    stuck_ = bestScore < score ? 0 : stuck_ + 1;
    if (take) {
        apply(moves[static_cast<std::size_t>(bestIndex)], true);
        ++stats_.moves;
    }
    // The candidates of the state now in place, for the next choice.
    score = Score();
    return take;
}

// Clears Total and SeqNr on every black square first, so heads left from an earlier filling carry
// none. SeqNr receives the run length, and Colour is never written.
void Filler::WriteClues(TKakuroGrid& grid) const {
    for (int r = 0; r <= lastRow_; ++r) {
        for (int c = 0; c <= lastCol_; ++c) {
            TKakuroSquare& sq = grid[r][c];
            if (sq.Colour == 1) {
                for (int dir = 0; dir <= 1; ++dir) {
                    sq.Total.Set(dir, 0);
                    sq.SeqNr.Set(dir, 0);
                }
            }
        }
    }
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        const Run& run = runs_[k];
        TKakuroSquare& head = grid[run.headRow][run.headCol];
        head.Total.Set(run.dir, total_[k]);
        head.SeqNr.Set(run.dir, run.len);
        for (int j = 0; j < run.len; ++j) {
            const auto [r, c] = pos_[static_cast<std::size_t>(run.cells[static_cast<std::size_t>(j)])];
            if (run.dir == 0) {
                grid[r][c].StartCol = static_cast<std::int8_t>(run.headCol);
            } else {
                grid[r][c].StartRow = static_cast<std::int8_t>(run.headRow);
            }
        }
    }
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        grid[pos_[i][0]][pos_[i][1]].ActualNumber = static_cast<std::int8_t>(digit_[i]);
    }
}

// Every early return leaves out = 1. The budget is 60 + 5 per white square, so 40 squares give 260
// moves for each search.
void Filler::FillGrid(TPuzzleInfo info, TKakuroGrid& grid, std::int32_t& out) {
    stats_ = Stats{};
    out = 1;
    if (!BuildStructure(info, grid)) return;
    // Easy and Medium lean harder, for more totals with a single digit set.
    leanWeight_ = info.Difficulty <= 1 ? kStrongLeanWeight : kLeanWeight;
    if (!RandomFill()) return;
    ComputeTotals();
    const int budget = 60 + 5 * static_cast<int>(pos_.size());
    // Only Advanced (Difficulty 3) orders moves by most digit sets first.
    favourFewSets_ = info.Difficulty != 3;
    objective_ = Objective::Full;
    int score = Deduce();
    const bool solved = Search(score, budget);
    stats_.open = score;
    if (!solved) return;
    WriteClues(grid);
    // The grader reads the clues just written, so WriteClues must come before Load.
    if (!grader_.Load(info, grid)) return;

    // Easier levels go on until their own techniques solve the puzzle.
    const int level = std::clamp<int>(info.Difficulty, 0, 3);
    if (level < 3) {
        objective_ = Objective::Limited;
        widest_ = level == 0 ? 0 : level == 1 ? 3 : 5;
        score = Score();
        const bool eased = Search(score, budget);
        objective_ = Objective::Full;
        stats_.open = score;
        if (!eased) return;
        // The limited search changed digits and totals, so the clues are written again.
        WriteClues(grid);
    }
    // A filling outside the level's band is refused; the job fills again.
    PushTotals();
    if (!BandOf(level, lastRow_, lastCol_).Holds(grader_.GradeLoaded())) return;
    stats_.solved = true;
    out = 0;
}

// Takes the totals from the Total of each run's head square rather than from the digits. It
// returns -1 when the structure cannot be built or the deduction meets a contradiction.
int Filler::OpenCandidates(TPuzzleInfo info, const TKakuroGrid& grid) {
    if (!BuildStructure(info, grid)) return -1;
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        total_[k] = grid[runs_[k].headRow][runs_[k].headCol].Total.Get(runs_[k].dir);
    }
    const int s = Deduce();
    return s >= kContradiction ? -1 : s;
}

}  // namespace KakuroCreate
