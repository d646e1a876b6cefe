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

const SetTable& Sets() {
    static const SetTable table;
    return table;
}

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
        std::vector<Mask> dom(square_.size(), all);
        std::vector<int> queue;
        for (size_t i = 0; i < runs_.size(); ++i) queue.push_back(static_cast<int>(i));
        if (Propagate(dom, queue)) Search(dom);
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
    bool Propagate(std::vector<Mask>& dom, std::vector<int>& queue) {
        const Mask all = g_.zerosAllowed ? 0x3FF : 0x3FE;
        std::vector<uint8_t> queued(runs_.size(), 0);
        for (int q : queue) queued[q] = 1;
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
                if (std::popcount(m) == 1) {
                    if (used & m) return false;
                    used |= m;
                    sum += std::countr_zero(m);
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
            for (Mask set : Sets().sets[open][rest]) {
                if ((set & used) || (set & ~all)) continue;
                bool fits = true;
                for (int cell : run.cells)
                    if (std::popcount(dom[cell]) > 1 && !(dom[cell] & set)) {
                        fits = false;
                        break;
                    }
                if (fits) allowed |= set;
            }
            if (!allowed) return false;
            for (int cell : run.cells) {
                Mask& m = dom[cell];
                if (std::popcount(m) == 1) continue;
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
    bool Search(const std::vector<Mask>& dom) {
        if (maxNodes_ > 0 && result_.nodes >= maxNodes_) {
            aborted_ = true;
            return true;
        }
        ++result_.nodes;
        int best = -1;
        int bestCount = 11;
        for (size_t i = 0; i < dom.size(); ++i) {
            const int n = std::popcount(dom[i]);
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
                    result_.first[square_[i]] = std::countr_zero(dom[i]);
            }
            return result_.solutions >= limit_;
        }
        for (int d = 0; d < 10; ++d) {
            if (!(dom[best] & (1u << d))) continue;
            std::vector<Mask> next = dom;
            next[best] = static_cast<Mask>(1u << d);
            std::vector<int> queue;
            for (int r : runsOf_[best])
                if (r >= 0) queue.push_back(r);
            if (Propagate(next, queue) && Search(next)) return true;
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
};

}  // namespace

CountResult CountSolutions(const CountGrid& grid, int limit, long long maxNodes) {
    if (limit < 1) limit = 1;
    return Counter(grid, limit, maxNodes).Count();
}

}  // namespace KakuroCreate
