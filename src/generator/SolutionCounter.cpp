#include "generator/SolutionCounter.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace KakuroCreate {

CountGrid::CountGrid(int rows, int cols, bool zeros)
    : nRows(rows), nCols(cols), zerosAllowed(zeros),
      black(static_cast<size_t>(rows * cols), 1),
      across(static_cast<size_t>(rows * cols), 0),
      down(static_cast<size_t>(rows * cols), 0) {}

CountGrid CountGrid::FromSolution(int rows, int cols, bool zeros, const std::vector<int>& digits) {
    CountGrid g(rows, cols, zeros);
    for (int i = 0; i < rows * cols; ++i) g.black[i] = digits[i] < 0 ? 1 : 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!g.IsBlack(r, c)) continue;
            int sum = 0;
            for (int k = c + 1; k < cols && !g.IsBlack(r, k); ++k) sum += digits[r * cols + k];
            g.Across(r, c) = sum;
            sum = 0;
            for (int k = r + 1; k < rows && !g.IsBlack(k, c); ++k) sum += digits[k * cols + c];
            g.Down(r, c) = sum;
        }
    }
    return g;
}

namespace {

using Mask = uint16_t;

// Bit counts and lowest bits of every digit mask: the counter asks for them in
// its innermost loops, where a table beats the portable popcount.
struct MaskTable {
    std::array<uint8_t, 1024> count{};
    std::array<int8_t, 1024> lowest{};
    MaskTable() {
        for (unsigned m = 0; m < 1024; ++m) {
            count[m] = static_cast<uint8_t>(std::popcount(m));
            lowest[m] = static_cast<int8_t>(m ? std::countr_zero(m) : -1);
        }
    }
};

const MaskTable kBits;

inline int Bits(Mask m) { return kBits.count[m & 0x3FF]; }
inline int Lowest(Mask m) { return kBits.lowest[m & 0x3FF]; }

// Digit sets by size and sum: kSets[k][s] lists every set of k distinct digits
// 0..9 whose digits add up to s.
struct SetTable {
    std::array<std::array<std::vector<Mask>, 46>, 11> sets;
    SetTable() {
        for (unsigned m = 0; m < 1024; ++m) {
            int sum = 0;
            for (int d = 0; d < 10; ++d)
                if (m & (1u << d)) sum += d;
            sets[std::popcount(m)][sum].push_back(static_cast<Mask>(m));
        }
    }
};

const SetTable kSets;

struct RunInfo {
    int total = 0;
    std::vector<int> cells;
};

class Counter {
public:
    Counter(const CountGrid& g, int limit, long long maxNodes)
        : g_(g), limit_(limit), maxNodes_(maxNodes) {
        if (g.nRows < 1 || g.nCols < 1 || static_cast<int>(g.black.size()) != g.nRows * g.nCols ||
            g.across.size() != g.black.size() || g.down.size() != g.black.size())
            throw std::invalid_argument("CountSolutions: malformed grid");
        for (int c = 0; c < g.nCols; ++c)
            if (!g.IsBlack(0, c)) throw std::invalid_argument("CountSolutions: row 0 must be black");
        for (int r = 0; r < g.nRows; ++r)
            if (!g.IsBlack(r, 0)) throw std::invalid_argument("CountSolutions: column 0 must be black");

        cellOf_.assign(g.black.size(), -1);
        for (int i = 0; i < g.nRows * g.nCols; ++i)
            if (!g.black[i]) {
                cellOf_[i] = static_cast<int>(square_.size());
                square_.push_back(i);
            }
        runsOf_.assign(square_.size(), {-1, -1});
        for (int r = 0; r < g.nRows; ++r)
            for (int c = 0; c < g.nCols; ++c) {
                if (!g.IsBlack(r, c)) continue;
                AddRun(g.across[r * g.nCols + c], r, c, 0, 0, 1);
                AddRun(g.down[r * g.nCols + c], r, c, 1, 1, 0);
            }
    }

    CountResult Count() {
        const Mask all = g_.zerosAllowed ? 0x3FF : 0x3FE;
        // Each level decides one more square, so the depth never passes the
        // square count; reserving it keeps references to levels valid.
        levels_.reserve(square_.size() + 2);
        std::vector<Mask>& dom = Level(0);
        dom.assign(square_.size(), all);
        queued_.assign(runs_.size(), 0);
        queue_.clear();
        for (size_t i = 0; i < runs_.size(); ++i) queue_.push_back(static_cast<int>(i));
        if (Propagate(dom)) Search(0);
        if (aborted_) result_.solutions = -1;
        return result_;
    }

private:
    void AddRun(int total, int r, int c, int dir, int dr, int dc) {
        RunInfo run;
        run.total = total;
        for (int rr = r + dr, cc = c + dc; rr < g_.nRows && cc < g_.nCols && !g_.IsBlack(rr, cc);
             rr += dr, cc += dc)
            run.cells.push_back(cellOf_[rr * g_.nCols + cc]);
        if (run.cells.empty()) return;
        for (int cell : run.cells) runsOf_[cell][dir] = static_cast<int>(runs_.size());
        runs_.push_back(std::move(run));
    }

    // Narrows every square of the queued runs to the digits that occur in some
    // digit set still able to complete the run; false on a contradiction.
    // The runs to visit are in queue_ on entry; it is empty again on return.
    bool Propagate(std::vector<Mask>& dom) {
        for (int q : queue_) queued_[q] = 1;
        const bool ok = Narrow(dom);
        for (int q : queue_) queued_[q] = 0;
        queue_.clear();
        return ok;
    }

    bool Narrow(std::vector<Mask>& dom) {
        const Mask all = g_.zerosAllowed ? 0x3FF : 0x3FE;
        std::vector<int>& queue = queue_;
        std::vector<uint8_t>& queued = queued_;
        while (!queue.empty()) {
            const int ri = queue.back();
            queue.pop_back();
            queued[ri] = 0;
            const RunInfo& run = runs_[ri];
            Mask used = 0;
            int sum = 0;
            int open = 0;
            for (int cell : run.cells) {
                const Mask m = dom[cell];
                if (Bits(m) == 1) {
                    if (used & m) return false;
                    used |= m;
                    sum += Lowest(m);
                } else {
                    ++open;
                }
            }
            const int rest = run.total - sum;
            if (open == 0) {
                if (rest != 0) return false;
                continue;
            }
            if (rest < 0 || rest > 45) return false;
            Mask allowed = 0;
            for (Mask set : kSets.sets[open][rest]) {
                if ((set & used) || (set & ~all)) continue;
                bool fits = true;
                for (int cell : run.cells)
                    if (Bits(dom[cell]) > 1 && !(dom[cell] & set)) {
                        fits = false;
                        break;
                    }
                if (fits) allowed |= set;
            }
            if (!allowed) return false;
            for (int cell : run.cells) {
                Mask& m = dom[cell];
                if (Bits(m) == 1) continue;
                const Mask narrowed = m & allowed;
                if (narrowed == m) continue;
                if (!narrowed) return false;
                m = narrowed;
                for (int other : runsOf_[cell])
                    if (other >= 0 && !queued[other]) {
                        queued[other] = 1;
                        queue.push_back(other);
                    }
            }
        }
        return true;
    }

    // Returns true once the search must stop (enough solutions, or out of budget).
    std::vector<Mask>& Level(size_t depth) {
        while (levels_.size() <= depth) levels_.emplace_back();
        return levels_[depth];
    }

    bool Search(size_t depth) {
        const std::vector<Mask>& dom = levels_[depth];
        if (maxNodes_ > 0 && result_.nodes >= maxNodes_) {
            aborted_ = true;
            return true;
        }
        ++result_.nodes;
        int best = -1;
        int bestCount = 11;
        for (size_t i = 0; i < dom.size(); ++i) {
            const int n = Bits(dom[i]);
            if (n > 1 && n < bestCount) {
                best = static_cast<int>(i);
                bestCount = n;
                if (n == 2) break;
            }
        }
        if (best < 0) {
            if (++result_.solutions == 1) {
                result_.first.assign(g_.black.size(), -1);
                for (size_t i = 0; i < dom.size(); ++i)
                    result_.first[square_[i]] = Lowest(dom[i]);
            }
            return result_.solutions >= limit_;
        }
        for (int d = 0; d < 10; ++d) {
            if (!(dom[best] & (1u << d))) continue;
            std::vector<Mask>& next = Level(depth + 1);
            next = dom;
            next[best] = static_cast<Mask>(1u << d);
            for (int r : runsOf_[best])
                if (r >= 0) queue_.push_back(r);
            if (Propagate(next) && Search(depth + 1)) return true;
        }
        return false;
    }

    const CountGrid& g_;
    int limit_;
    long long maxNodes_;
    bool aborted_ = false;
    std::vector<int> cellOf_;                // square index -> white cell number
    std::vector<int> square_;                // white cell number -> square index
    std::vector<std::array<int, 2>> runsOf_;  // white cell -> across run, down run
    std::vector<RunInfo> runs_;
    CountResult result_;
    // Search scratch: one domain array per depth, the run queue and its flags.
    std::vector<std::vector<Mask>> levels_;
    std::vector<int> queue_;
    std::vector<uint8_t> queued_;
};

}  // namespace

CountResult CountSolutions(const CountGrid& grid, int limit, long long maxNodes) {
    if (limit < 1) limit = 1;
    return Counter(grid, limit, maxNodes).Count();
}

}  // namespace KakuroCreate
