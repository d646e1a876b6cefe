#pragma once
// The search behind the solver's verdicts 1, 2 and 3: once deduction stalls,
// it counts the grid's solutions up to two by trying digits, depth first.
//
// Each square holds its candidates as ten bits. After every trial digit each
// run touched is narrowed to the digits that some whole filling of it still
// uses (distinct digits from the squares' own candidates adding up to its
// total), and the runs of every square so narrowed are narrowed in turn. The
// trial square is an open square with the fewest candidates. A digit that
// fails leaves its square for the rest of that branch.
//
// The work is counted in steps of that narrowing, not in time, so a check
// gives the same verdict on every machine; a search that runs out of steps
// has proved nothing.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

class TrialSearch {
public:
    using Mask = std::uint16_t;  // bit d set: digit d is still possible

    // A run of 1..10 squares, by square index, with the total its digits make.
    struct Run {
        int total = 0;
        int length = 0;
        std::array<int, 10> squares{};
    };

    enum class Outcome {
        kSearched,     // every branch searched, or two solutions found
        kOutOfBudget,  // the steps ran out first
        kCancelled,    // the caller's flag asked the search to stop
    };

    struct Result {
        Outcome outcome = Outcome::kSearched;
        int solutions = 0;              // 0, 1 or 2 (two or more)
        std::vector<std::int8_t> first;   // digit per square of the first solution found
        std::vector<std::int8_t> second;  // and of the second, when there is one
        long long steps = 0;
    };

    // `runOf` gives each square's across and down run (indexes into `runs`).
    TrialSearch(std::vector<Run> runs, std::vector<std::array<int, 2>> runOf);

    // Steps of the shortest try between restarts.
    static constexpr long long kRestartSteps = 250000;

    // Counts the solutions that the candidates allow, up to two, within
    // `budget` steps, restarting after `restartSteps` times the Luby series.
    // `cancel` is read at every trial.
    Result Count(std::vector<Mask> candidates, long long budget, const std::atomic<bool>* cancel,
                 long long restartSteps = kRestartSteps);

    // Narrows every run until none changes: false when some square is left
    // without a candidate or some run cannot be filled.
    bool Settle(std::vector<Mask>& candidates);

private:
    bool Narrow(int run, std::vector<Mask>& candidates);
    bool Propagate(std::vector<Mask>& candidates);
    void Queue(int run);
    bool Search(int depth);  // true: stop the whole search
    bool Toss();

    std::vector<Run> runs_;
    std::vector<std::array<int, 2>> runOf_;

    // Runs waiting to be narrowed again.
    std::vector<int> queue_;
    std::vector<char> queued_;
    // How often each run has been found impossible to fill.
    std::vector<long long> weight_;

    // One candidate array per depth of the search.
    std::vector<std::vector<Mask>> levels_;

    // Scratch of Narrow: the partial fillings reached at each square of the
    // run, and stamps that mark a set of digits as reached (or as leading to
    // a whole filling) in the current call without clearing arrays.
    std::array<Mask, 1024> reached_{};
    std::array<std::uint32_t, 1024> reachStamp_{};
    std::array<std::uint32_t, 1024> goodStamp_{};
    std::uint32_t stamp_ = 0;

    Result result_;
    long long budget_ = 0;
    long long cutoff_ = 0;   // steps at which the current try restarts
    bool restart_ = false;
    static constexpr std::uint64_t kFirstToss = 0x9E3779B97F4A7C15ull;
    std::uint64_t toss_ = kFirstToss;
    const std::atomic<bool>* cancel_ = nullptr;
};
