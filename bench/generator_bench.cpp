// Time (CPU time of the one thread the job runs on) to an accepted puzzle for every request that the Create tab and the
// print tab can make, Easy to Advanced, zeros off and on: median and 90th
// percentile over 24 seeds, with the layouts and fills it took. At the end,
// per difficulty, the mean run length and the share of black squares of the
// puzzles made; and per size and difficulty the grader's figures: the share
// solved by the simple techniques alone, the median graded work, the chance
// that a puzzle needs more graded work than one of the level below, and the
// share of totals with a single digit set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "generator/CreationJob.h"
#include "generator/Grader.h"
#include "generator/RunSets.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"

namespace {

using namespace KakuroCreate;

constexpr int kSeeds = 24;

struct Request {
    int rows, cols, difficulty;
    bool zeros, symmetrical;
};

struct Feel {
    double runSquares = 0;  // white squares counted over all runs
    double runs = 0;
    double black = 0;       // black squares of the playing area
    double squares = 0;     // squares of the playing area
};
std::map<int, Feel> feelByDifficulty;

// The grader's view of the puzzles of one size and difficulty.
struct Graded {
    std::vector<int> work;
    int simpleOnly = 0;
    int unsolved = 0;
    double singleSetTotals = 0;
    double totals = 0;
};
std::map<std::pair<int, int>, std::map<int, Graded>> gradedBySize;  // (rows, cols) -> difficulty

void GradePuzzle(const AcceptedPuzzle& accepted, Graded& g) {
    Grader grader;
    const Grade grade = grader.GradeGrid(accepted.Info, accepted.Grid);
    g.work.push_back(grade.work);
    if (grade.SimpleOnly()) ++g.simpleOnly;
    if (!grade.solved) ++g.unsolved;
    for (int r = 0; r <= accepted.Info.LastRow; ++r) {
        for (int c = 0; c <= accepted.Info.LastCol; ++c) {
            const TKakuroSquare& sq = accepted.Grid[r][c];
            if (sq.Colour != 1) continue;
            for (int dir = 0; dir <= 1; ++dir) {
                if (sq.SeqNr.Get(dir) == 0) continue;
                g.totals += 1;
                if (RunSets::Sets(accepted.Info.ZerosAllowed, sq.SeqNr.Get(dir), sq.Total.Get(dir)).size() == 1)
                    g.singleSetTotals += 1;
            }
        }
    }
}

// Speed of every request, for the summary.
std::vector<std::pair<double, double>> speeds;  // (median, 90th percentile) in ms

// CPU time of this thread: the job runs on one core, and other work on the
// machine must not count against it.
double ThreadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

class Quiet : public CreationProgressSink {
public:
    void SetMaximum(std::int32_t) override {}
    void Show(std::int32_t) override {}
};

void Measure(const TPuzzle& p, Feel& f) {
    for (int r = 1; r < p.nRows; ++r) {
        for (int c = 1; c < p.nCols; ++c) {
            f.squares += 1;
            if (p.Black[r][c]) f.black += 1;
        }
    }
    for (int r = 0; r < p.nRows; ++r) {
        for (int c = 0; c < p.nCols; ++c) {
            if (!p.Black[r][c]) continue;
            for (const int len : {int(p.SeqAcross[r][c]), int(p.SeqDown[r][c])}) {
                if (len > 0) {
                    f.runs += 1;
                    f.runSquares += len;
                }
            }
        }
    }
}

void GeneratePuzzle(benchmark::State& state, Request q) {
    BuildFixedTables();
    std::vector<double> ms;
    double layouts = 0, fills = 0;
    auto puzzle = std::make_unique<TPuzzle>();
    for (auto _ : state) {
        for (int s = 1; s <= kSeeds; ++s) {
            auto job = std::make_unique<GeneratorJob>();
            AcceptedPuzzle accepted;
            job->Buffer = &accepted;
            CreationRequest request;
            request.Info = RequestInfo(q.difficulty, q.rows - 1, q.cols - 1, q.zeros, q.symmetrical);
            TRandom rnd;
            rnd.Seed(static_cast<std::uint32_t>(s * 7877));
            std::atomic<bool> cancel{false};
            Quiet quiet;
            const double start = ThreadMs();
            const CreationResult r = RunCreationJob(request, rnd, cancel, quiet, *job);
            ms.push_back(ThreadMs() - start);
            if (r.Outcome != CreationOutcome::Finished) {
                state.SkipWithError(r.Reason.c_str());
                return;
            }
            layouts += r.Layouts;
            fills += r.Fills;
            accepted.CommitTo(*puzzle);
            Measure(*puzzle, feelByDifficulty[q.difficulty]);
            GradePuzzle(accepted, gradedBySize[{q.rows, q.cols}][q.difficulty]);
        }
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double f) { return ms[static_cast<std::size_t>(f * static_cast<double>(ms.size() - 1) + 0.5)]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p90_ms"] = at(0.9);
    state.counters["max_ms"] = ms.back();
    speeds.push_back({at(0.5), at(0.9)});
    state.counters["layouts"] = layouts / static_cast<double>(ms.size());
    state.counters["fills"] = fills / static_cast<double>(ms.size());
}

std::vector<std::pair<std::string, Request>> Requests() {
    std::vector<std::pair<std::string, Request>> v;
    const char* names[] = {"Easy", "Medium", "Hard", "Advanced"};
    for (int d = 0; d <= 3; ++d) {
        for (int zeros = 0; zeros <= 1; ++zeros) {
            auto add = [&](int rows, int cols, bool sym, const char* tab) {
                v.push_back({std::string(names[d]) + "/" + std::to_string(rows) + "x" + std::to_string(cols) +
                                 (zeros ? "/zeros" : "") + "/" + tab,
                             Request{rows, cols, d, zeros == 1, sym}});
            };
            for (int rows = 8; rows <= 14; rows += 2) {
                for (int cols = rows; cols <= rows + 6; cols += 2) {
                    add(rows, cols, SymmetricalFor(d, rows - 1, cols - 1), "create");
                }
            }
            // The print tab asks 8 x 10, 12 x 12 and 12 x 20, always symmetrical;
            // only those that differ from a Create request are added.
            if (d == 0) add(8, 10, true, "print");
            add(12, 20, true, "print");
        }
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, q] : Requests()) {
        benchmark::RegisterBenchmark(("GeneratePuzzle/" + name).c_str(), GeneratePuzzle, q)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const char* names[] = {"Easy", "Medium", "Hard", "Advanced"};
    std::printf("\nWhat the player feels, per difficulty (all sizes, zeros off and on):\n");
    std::printf("%-10s %16s %14s\n", "difficulty", "mean run length", "black squares");
    for (const auto& [d, f] : feelByDifficulty) {
        if (f.runs == 0 || f.squares == 0) continue;
        std::printf("%-10s %16.2f %13.1f%%\n", names[d], f.runSquares / f.runs, 100.0 * f.black / f.squares);
    }

    std::printf("\nThe grader, per size and difficulty (zeros off and on; the print tab's requests included):\n");
    std::printf("%-7s %-9s %8s %8s %12s %14s %11s\n", "size", "level", "puzzles", "simple", "median work",
                "P(> level below)", "single-set");
    double worstHarder = 1.0, worstEasySimple = 1.0;
    for (const auto& [size, byLevel] : gradedBySize) {
        for (const auto& [d, g] : byLevel) {
            std::vector<int> work = g.work;
            std::sort(work.begin(), work.end());
            const double n = static_cast<double>(work.size());
            char harder[16] = "-";
            const auto below = byLevel.find(d - 1);
            if (below != byLevel.end()) {
                double more = 0;
                for (const int w : g.work)
                    for (const int v : below->second.work) more += w > v ? 1 : 0;
                const double p = more / (n * static_cast<double>(below->second.work.size()));
                worstHarder = std::min(worstHarder, p);
                std::snprintf(harder, sizeof harder, "%.2f", p);
            }
            if (d == 0) worstEasySimple = std::min(worstEasySimple, g.simpleOnly / n);
            std::printf("%2dx%-4d %-9s %8d %7.0f%% %12d %14s %10.0f%%%s\n", size.first, size.second, names[d],
                        static_cast<int>(n), 100.0 * g.simpleOnly / n, work[work.size() / 2], harder,
                        100.0 * g.singleSetTotals / std::max(1.0, g.totals), g.unsolved ? "  (unsolved!)" : "");
        }
    }
    double worstMedian = 0, worstP90 = 0;
    for (const auto& [median, p90] : speeds) {
        worstMedian = std::max(worstMedian, median);
        worstP90 = std::max(worstP90, p90);
    }
    std::printf("\nOver every size: Easy solved by simple techniques at least %.0f%% (goal 70%%); "
                "a level harder than the one below in at least %.0f%% of pairs (goal 85%%).\n",
                100.0 * worstEasySimple, 100.0 * worstHarder);
    std::printf("Slowest request: median %.0f ms (goal 500), 90th percentile %.0f ms (goal 2000).\n", worstMedian,
                worstP90);
    return 0;
}
