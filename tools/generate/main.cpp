// corvane-generate: runs the creation job for a one-puzzle request N times and
// writes each accepted puzzle in the grid text, with its solution, after a line
//   # ms=<time> layouts=<n> fills=<n>
//
//   corvane-generate --rows R --cols C --difficulty D [--zeros] [--symmetrical 0|1]
//                    [--count N] [--seed S]
//
// Rows and columns count the border. D is 0..4 or easy, medium, hard, advanced,
// killer. Symmetry defaults to what the Create tab asks for that size. Puzzle
// i is made from seed S + i - 1 alone (S defaults to 1), Killer puzzles
// included, so any puzzle can be made again. Numbers are read whole ("1-0" is
// no number); --help prints the usage and exits 0, a missing or malformed
// argument prints it and exits 2, and a request that the job refuses exits 2
// after saying why.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "common/GridText.h"
#include "common/ToolArgs.h"
#include "generator/CreationJob.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace {

constexpr const char* kUsage =
    "usage: corvane-generate --rows R --cols C --difficulty D [--zeros] [--symmetrical 0|1]\n"
    "                        [--count N] [--seed S]\n"
    "       corvane-generate --help\n"
    "Rows and columns count the border. D is 0..4 or easy, medium, hard, advanced, killer.\n";

int Usage() { return ToolArgs::ShowUsage(kUsage, false); }

class NoProgress : public KakuroCreate::CreationProgressSink {
public:
    void SetMaximum(std::int32_t) override {}
    void Show(std::int32_t) override {}
};

GridText::GridPuzzle FromPuzzle(const TPuzzle& p, const std::string& name) {
    GridText::GridPuzzle g(name, p.nRows, p.nCols, p.ZeroIdx == 0);
    g.solution.assign(static_cast<std::size_t>(p.nRows * p.nCols), -1);
    for (int r = 0; r < p.nRows; ++r) {
        for (int c = 0; c < p.nCols; ++c) {
            GridText::Cell& cell = g.At(r, c);
            cell.black = p.Black[r][c];
            if (cell.black) {
                cell.down = p.Down[r][c];
                cell.across = p.Across[r][c];
            } else {
                g.solution[static_cast<std::size_t>(r * p.nCols + c)] = p.Across[r][c];
            }
        }
    }
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    if (ToolArgs::AsksForHelp(argc, argv)) return ToolArgs::ShowUsage(kUsage, true);
    long long rows = -1, cols = -1, count = 1, seed = 1, symmetrical = -1;
    int difficulty = -1000;
    bool zeros = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const std::string v = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--zeros") {
            zeros = true;
            continue;
        }
        ++i;
        bool ok = true;
        if (a == "--rows") {
            ok = ToolArgs::ParseInt(v, 0, 99, rows);
        } else if (a == "--cols") {
            ok = ToolArgs::ParseInt(v, 0, 99, cols);
        } else if (a == "--difficulty") {
            long long d = 0;
            ok = ToolArgs::ParseDifficulty(v, d);
            difficulty = static_cast<int>(d);
        } else if (a == "--symmetrical") {
            ok = ToolArgs::ParseInt(v, 0, 1, symmetrical);
        } else if (a == "--count") {
            ok = ToolArgs::ParseInt(v, 1, 1000000, count);
        } else if (a == "--seed") {
            ok = ToolArgs::ParseInt(v, 0, 0xffffffffll, seed);
        } else {
            ok = false;
        }
        if (!ok) return Usage();
    }
    if (rows < 0 || cols < 0 || difficulty == -1000) return Usage();

    KakuroCreate::BuildFixedTables();
    KakuroCreate::CreationRequest request;
    // Without --symmetrical, as the Create tab asks.
    const int lastRow = static_cast<int>(rows - 1);
    const int lastCol = static_cast<int>(cols - 1);
    request.Info = KakuroCreate::RequestInfo(
        difficulty, lastRow, lastCol, zeros,
        symmetrical >= 0 ? symmetrical == 1 : KakuroCreate::SymmetricalFor(difficulty, lastRow, lastCol));

    auto target = std::make_unique<TPuzzle>();
    for (long long i = 0; i < count; ++i) {
        const std::uint32_t s = static_cast<std::uint32_t>(seed + i);
        TRandom rnd;
        rnd.Seed(s);
        // A Killer puzzle is picked from the store with the program's shared
        // generator and used flags: each puzzle starts them afresh from its
        // own seed, so it does not depend on the puzzles made before it.
        Preferences.RndNum.Seed(s);
        Preferences.PuzzleUsed = {};
        auto job = std::make_unique<KakuroCreate::GeneratorJob>();
        job->Target = target.get();
        std::atomic<bool> cancel{false};
        NoProgress progress;
        const auto start = std::chrono::steady_clock::now();
        const KakuroCreate::CreationResult result = KakuroCreate::RunCreationJob(request, rnd, cancel, progress, *job);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (result.Outcome == KakuroCreate::CreationOutcome::Refused) {
            std::cerr << "corvane-generate: " << result.Reason << "\n";
            return 2;
        }
        if (result.Outcome != KakuroCreate::CreationOutcome::Finished) {
            std::cerr << "corvane-generate: " << result.Reason << "\n";
            return 1;
        }
        char line[96];
        std::snprintf(line, sizeof line, "# ms=%.1f layouts=%d fills=%d\n", ms, result.Layouts, result.Fills);
        std::cout << line;
        GridText::Write(std::cout, FromPuzzle(*target, "seed-" + std::to_string(s)));
        std::cout << "\n" << std::flush;
    }
    return 0;
}
