#include "generator/SolutionCounter.h"

#include <array>
#include <bit>
#include <bitset>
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

// Digits 0..9 of one square, one bit each.
using Mask = uint16_t;
constexpr int kMasks = 1024;

// Sets of digit masks, 1024 bits each: bit m stands for the partial run
// that holds exactly the digits of m. The sum of a run's digits is fixed by
// that set, which is what lets one bit stand for every order of them.
using MaskSet = std::bitset<kMasks>;

struct MaskTables {
    std::array<MaskSet, 10> without{};  // masks without digit d
    std::array<MaskSet, 46> sumIs{};    // masks whose digits add up to s
    MaskTables() {
        for (unsigned m = 0; m < kMasks; ++m) {
            int sum = 0;
            for (int d = 0; d < 10; ++d) {
                if (m & (1u << d)) sum += d;
                else without[d].set(m);
            }
            sumIs[sum].set(m);
        }
    }
};

const MaskTables kTables;

inline int Lowest(Mask m) { return std::countr_zero(static_cast<unsigned>(m)); }

struct RunInfo {
    int total = 0;
    int dir = 0;
    std::vector<int> cells;
};

class Counter {
public:
    Counter(const CountGrid& g, int limit, long long maxNodes)
        : g_(g), limit_(limit), maxNodes_(maxNodes), all_(g.zerosAllowed ? 0x3FF : 0x3FE) {
        if (g.nRows < 1 || g.nCols < 1 || static_cast<long long>(g.black.size()) != 1LL * g.nRows * g.nCols ||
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
        // A run that no set of distinct digits can fill (more squares than
        // digits, a total out of reach) leaves nothing to search.
        for (const RunInfo& run : runs_)
            if (run.cells.size() > 10 || run.total < 0 || run.total > 45) return result_;
        // Every white square lies in one across and one down run, so both
        // directions' totals add up to the same digits; no local reasoning
        // sees that, and a search without it would wade through every near miss.
        long long across = 0, down = 0;
        for (size_t i = 0; i < runs_.size(); ++i) (runs_[i].dir == 0 ? across : down) += runs_[i].total;
        if (across != down) return result_;
        std::vector<Mask> dom(square_.size(), all_);
        for (size_t i = 0; i < runs_.size(); ++i) Enqueue(static_cast<int>(i));
        if (Propagate(dom)) Search(dom);
        if (aborted_) result_.solutions = -1;
        return result_;
    }

private:
    void AddRun(int total, int r, int c, int dir, int dr, int dc) {
        RunInfo run;
        run.total = total;
        run.dir = dir;
        for (int rr = r + dr, cc = c + dc; rr < g_.nRows && cc < g_.nCols && !g_.IsBlack(rr, cc);
             rr += dr, cc += dc)
            run.cells.push_back(cellOf_[rr * g_.nCols + cc]);
        if (run.cells.empty()) return;
        for (int cell : run.cells) runsOf_[cell][dir] = static_cast<int>(runs_.size());
        runs_.push_back(std::move(run));
    }

    void Enqueue(int run) {
        if (queued_.size() < runs_.size()) queued_.assign(runs_.size(), 0);
        if (queued_[run]) return;
        queued_[run] = 1;
        queue_.push_back(run);
    }

    // Narrows every square of the queued runs to the digits that take part in
    // some filling of the whole run (distinct digits from the squares' own
    // sets adding up to the total), until nothing changes; false on a
    // contradiction. The queue is empty again on return.
    bool Propagate(std::vector<Mask>& dom) {
        bool ok = true;
        while (ok && !queue_.empty()) {
            const int ri = queue_.back();
            queue_.pop_back();
            queued_[ri] = 0;
            ok = ReviseRun(ri, dom);
        }
        for (int q : queue_) queued_[q] = 0;
        queue_.clear();
        return ok;
    }

    bool ReviseRun(int ri, std::vector<Mask>& dom) {
        const RunInfo& run = runs_[ri];
        const int len = static_cast<int>(run.cells.size());
        // reach[p]: digit sets that the first p squares can hold, distinct and
        // each from its square's own digits. Adding digit d to a set without
        // it moves its bit up by 1 << d.
        std::array<MaskSet, 11> reach;
        reach[0].set(0);
        for (int p = 0; p < len; ++p) {
            const Mask m = dom[run.cells[p]];
            if (!m) return false;
            for (Mask free = m; free; free &= free - 1) {
                const int d = Lowest(free);
                reach[p + 1] |= (reach[p] & kTables.without[d]) << (1u << d);
            }
        }
        // Back from the whole runs that make the total: a digit stays in a
        // square when some reachable set before it, with the digit, still
        // leads to one of them.
        MaskSet good = reach[len] & kTables.sumIs[run.total];
        if (good.none()) return false;
        std::array<Mask, 10> support{};
        for (int p = len - 1; p >= 0; --p) {
            MaskSet before;
            for (Mask free = dom[run.cells[p]]; free; free &= free - 1) {
                const int d = Lowest(free);
                const MaskSet from = (good >> (1u << d)) & reach[p] & kTables.without[d];
                if (from.none()) continue;
                support[p] |= static_cast<Mask>(1u << d);
                before |= from;
            }
            good = before;
        }
        for (int p = 0; p < len; ++p) {
            const int cell = run.cells[p];
            if (dom[cell] == support[p]) continue;
            dom[cell] = support[p];
            for (int other : runsOf_[cell])
                if (other >= 0 && other != ri) Enqueue(other);
        }
        return true;
    }

    // Returns true once the search must stop (enough solutions, or out of budget).
    bool Search(const std::vector<Mask>& dom) {
        if (maxNodes_ > 0 && result_.nodes >= maxNodes_) {
            aborted_ = true;
            return true;
        }
        ++result_.nodes;
        int best = -1;
        int bestCount = 11;
        for (size_t i = 0; i < dom.size(); ++i) {
            const int n = std::popcount(static_cast<unsigned>(dom[i]));
            if (n > 1 && n < bestCount) {
                best = static_cast<int>(i);
                bestCount = n;
                if (n == 2) break;
            }
        }
        if (best < 0) {
            if (++result_.solutions == 1) {
                result_.first.assign(g_.black.size(), -1);
                for (size_t i = 0; i < dom.size(); ++i) result_.first[square_[i]] = Lowest(dom[i]);
            }
            return result_.solutions >= limit_;
        }
        for (Mask free = dom[best]; free; free &= free - 1) {
            std::vector<Mask> next = dom;
            next[best] = free & -free;
            for (int r : runsOf_[best])
                if (r >= 0) Enqueue(r);
            if (Propagate(next) && Search(next)) return true;
        }
        return false;
    }

    const CountGrid& g_;
    int limit_;
    long long maxNodes_;
    Mask all_;
    bool aborted_ = false;
    std::vector<int> cellOf_;                 // square index -> white cell number
    std::vector<int> square_;                 // white cell number -> square index
    std::vector<std::array<int, 2>> runsOf_;  // white cell -> across run, down run
    std::vector<RunInfo> runs_;
    CountResult result_;
    // Runs waiting to be revised, and their flags.
    std::vector<int> queue_;
    std::vector<uint8_t> queued_;
};

}  // namespace

CountResult CountSolutions(const CountGrid& grid, int limit, long long maxNodes) {
    if (limit < 1) limit = 1;
    return Counter(grid, limit, maxNodes).Count();
}

}  // namespace KakuroCreate
