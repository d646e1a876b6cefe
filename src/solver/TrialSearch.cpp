#include "solver/TrialSearch.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

using Mask = TrialSearch::Mask;

// The sum of the digits of every set of digits 0..9.
constexpr std::array<std::uint8_t, 1024> kDigitSum = [] {
    std::array<std::uint8_t, 1024> sums{};
    for (unsigned m = 0; m < 1024; ++m) {
        int s = 0;
        for (int d = 0; d <= 9; ++d)
            if (m & (1u << d)) s += d;
        sums[m] = static_cast<std::uint8_t>(s);
    }
    return sums;
}();

int Lowest(Mask m) { return std::countr_zero(m); }
int Highest(Mask m) { return 15 - std::countl_zero(m); }
Mask Bit(int d) { return static_cast<Mask>(1u << d); }

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8, ...: term i (from 1).
long long Luby(long long i) {
    for (long long k = 1;; ++k) {
        const long long top = (1LL << k) - 1;
        if (i == top) return 1LL << (k - 1);
        if (i < top) return Luby(i - (1LL << (k - 1)) + 1);
    }
}

}  // namespace

TrialSearch::TrialSearch(std::vector<Run> runs, std::vector<std::array<int, 2>> runOf)
    : runs_(std::move(runs)), runOf_(std::move(runOf)), queued_(runs_.size(), 0), weight_(runs_.size(), 1) {}

void TrialSearch::Queue(int run) {
    if (run < 0 || queued_[static_cast<std::size_t>(run)]) return;
    queued_[static_cast<std::size_t>(run)] = 1;
    queue_.push_back(run);
}

// Keeps in each square of the run exactly the digits that some whole filling
// of the run gives it. A filling is built square by square; a partial filling
// is known by its set of digits alone (its sum follows from it), so each
// square of the run meets at most a few hundred sets, which a search over the
// digits themselves could not promise for a long run with wide candidates.
bool TrialSearch::Narrow(int index, std::vector<Mask>& cand) {
    const Run& run = runs_[static_cast<std::size_t>(index)];
    const int n = run.length;
    const int total = run.total;
    std::array<Mask, 10> m{};
    std::array<int, 11> minRest{};
    std::array<int, 11> maxRest{};
    for (int k = n - 1; k >= 0; --k) {
        m[k] = cand[static_cast<std::size_t>(run.squares[k])];
        if (m[k] == 0) return false;
        minRest[k] = minRest[k + 1] + Lowest(m[k]);
        maxRest[k] = maxRest[k + 1] + Highest(m[k]);
    }
    if (total < minRest[0] || total > maxRest[0]) return false;

    if (++stamp_ == 0) {
        reachStamp_.fill(0);
        goodStamp_.fill(0);
        stamp_ = 1;
    }
    // Forward: the digit sets that squares 0..k-1 can take, kept only while
    // the squares after them can still bring the sum to the total. Each set
    // belongs to one square count, so all of them fit in one array.
    std::array<int, 11> begin{};
    std::array<int, 11> end{};
    reached_[0] = 0;
    end[0] = 1;
    int pos = 1;
    for (int k = 0; k < n; ++k) {
        begin[k + 1] = pos;
        for (int i = begin[k]; i < end[k]; ++i) {
            const Mask set = reached_[static_cast<std::size_t>(i)];
            const int sum = kDigitSum[set];
            for (Mask avail = static_cast<Mask>(m[k] & ~set); avail != 0; avail &= static_cast<Mask>(avail - 1)) {
                const int d = Lowest(avail);
                if (sum + d + minRest[k + 1] > total) break;  // larger digits overshoot too
                if (sum + d + maxRest[k + 1] < total) continue;
                const Mask next = set | Bit(d);
                if (reachStamp_[next] != stamp_) {
                    reachStamp_[next] = stamp_;
                    reached_[static_cast<std::size_t>(pos++)] = next;
                }
            }
        }
        end[k + 1] = pos;
        result_.steps += end[k] - begin[k];
        if (begin[k + 1] == end[k + 1]) return false;
    }
    // Backward: a set leads to a whole filling when some digit of the next
    // square takes it to a set that does; that digit is then possible there.
    // Every set of the last square adds up to the total by construction.
    for (int i = begin[n]; i < end[n]; ++i) goodStamp_[reached_[static_cast<std::size_t>(i)]] = stamp_;
    std::array<Mask, 10> support{};
    for (int k = n - 1; k >= 0; --k) {
        for (int i = begin[k]; i < end[k]; ++i) {
            const Mask set = reached_[static_cast<std::size_t>(i)];
            bool good = false;
            for (Mask avail = static_cast<Mask>(m[k] & ~set); avail != 0; avail &= static_cast<Mask>(avail - 1)) {
                const Mask bit = Bit(Lowest(avail));
                if (goodStamp_[set | bit] == stamp_) {
                    support[k] |= bit;
                    good = true;
                }
            }
            if (good) goodStamp_[set] = stamp_;
        }
        result_.steps += end[k] - begin[k];
    }
    if (goodStamp_[0] != stamp_) return false;

    for (int k = 0; k < n; ++k) {
        if (support[k] == m[k]) continue;
        const int square = run.squares[k];
        cand[static_cast<std::size_t>(square)] = support[k];
        // The run itself needs no second look: every digit left in it is
        // part of a filling made of digits that are left too.
        for (int other : runOf_[static_cast<std::size_t>(square)])
            if (other != index) Queue(other);
    }
    return true;
}

bool TrialSearch::Toss() {
    // xorshift64: the same tosses on every machine and in every run.
    toss_ ^= toss_ << 13;
    toss_ ^= toss_ >> 7;
    toss_ ^= toss_ << 17;
    return (toss_ >> 20) & 1;
}

bool TrialSearch::Propagate(std::vector<Mask>& cand) {
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const int run = queue_[i];
        queued_[static_cast<std::size_t>(run)] = 0;
        if (!Narrow(run, cand)) {
            ++weight_[static_cast<std::size_t>(run)];
            for (std::size_t j = i + 1; j < queue_.size(); ++j) queued_[static_cast<std::size_t>(queue_[j])] = 0;
            queue_.clear();
            return false;
        }
    }
    queue_.clear();
    return true;
}

bool TrialSearch::Settle(std::vector<Mask>& candidates) {
    for (int r = 0; r < static_cast<int>(runs_.size()); ++r) Queue(r);
    return Propagate(candidates);
}

bool TrialSearch::Search(int depth) {
    if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
        result_.outcome = Outcome::kCancelled;
        return true;
    }
    if (result_.steps > budget_) {
        result_.outcome = Outcome::kOutOfBudget;
        return true;
    }
    if (result_.steps > cutoff_) {
        restart_ = true;
        return true;
    }
    std::vector<Mask>& cand = levels_[static_cast<std::size_t>(depth)];
    // The open square with the fewest candidates for the weight of its runs:
    // few branches, and runs that have failed often are settled first.
    int best = -1;
    long long bestCount = 1;
    long long bestWeight = 0;
    for (int i = 0; i < static_cast<int>(cand.size()); ++i) {
        const int count = std::popcount(cand[static_cast<std::size_t>(i)]);
        if (count <= 1) continue;
        long long weight = 0;
        for (int run : runOf_[static_cast<std::size_t>(i)])
            if (run >= 0) weight += weight_[static_cast<std::size_t>(run)];
        if (best < 0 || count * bestWeight < bestCount * weight) {
            best = i;
            bestCount = count;
            bestWeight = weight;
        }
    }
    result_.steps += 1 + static_cast<long long>(cand.size()) / 16;
    if (best < 0) {
        // Every square decided, and every run narrowed to a filling: a solution.
        std::vector<std::int8_t> digits(cand.size());
        for (std::size_t i = 0; i < cand.size(); ++i) digits[i] = static_cast<std::int8_t>(Lowest(cand[i]));
        if (result_.solutions == 0) {
            result_.first = std::move(digits);
            result_.solutions = 1;
            return false;
        }
        // After a restart the first solution may turn up again.
        if (digits == result_.first) return false;
        result_.second = std::move(digits);
        result_.solutions = 2;
        return true;
    }

    std::vector<Mask>& next = levels_[static_cast<std::size_t>(depth) + 1];
    for (Mask options = cand[static_cast<std::size_t>(best)]; options != 0;) {
        // Lowest or highest digit first, by a fixed series of coin tosses:
        // a search that always starts low keeps meeting the same dead ends
        // after every restart.
        const Mask bit = Bit(Toss() ? Highest(options) : Lowest(options));
        next = cand;
        next[static_cast<std::size_t>(best)] = bit;
        for (int run : runOf_[static_cast<std::size_t>(best)]) Queue(run);
        if (Propagate(next) && Search(depth + 1)) return true;
        // Every solution with this digit has been counted: the digit leaves
        // the square for the other branches, and that may tell more.
        cand[static_cast<std::size_t>(best)] &= static_cast<Mask>(~bit);
        for (int run : runOf_[static_cast<std::size_t>(best)]) Queue(run);
        if (!Propagate(cand)) return false;
        options = cand[static_cast<std::size_t>(best)] & static_cast<Mask>(options & ~bit);
    }
    return false;
}

TrialSearch::Result TrialSearch::Count(std::vector<Mask> candidates, long long budget,
                                       const std::atomic<bool>* cancel, long long restartSteps) {
    result_ = {};
    std::fill(weight_.begin(), weight_.end(), 1);
    toss_ = kFirstToss;
    budget_ = budget;
    cancel_ = cancel;
    // One level per decided square at most, and one for the start.
    levels_.assign(candidates.size() + 2, {});
    if (!Settle(candidates)) return result_;
    // A search that wanders into a part of the tree without solutions can
    // spend its whole budget there; restarts, longer each time by the Luby
    // series, leave such parts while the run weights steer the next try.
    for (long long i = 1;; ++i) {
        levels_[0] = candidates;
        restart_ = false;
        cutoff_ = result_.steps + Luby(i) * restartSteps;
        if (!Search(0) || !restart_) return result_;
    }
}
