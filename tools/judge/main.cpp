// corvane-judge: judges grid-text puzzles with the logic solver, the way the
// Manual input tab does, and prints one line per puzzle:
//   <name> verdict=<0..4> ms=<time> match=<yes|no|->
// match compares the solver's digits with the file's solution block (verdicts
// 0 and 1 only).
// With --exhaustive each line also gets solutions=<0|1|2|?> from the
// exhaustive solution counter (2 meaning two or more, ? that its search budget
// ran out first, which keeps every grid within seconds).
//
//   corvane-judge [--exhaustive] FILE|- ...
//
// Reads the files given in turn, "-" standing for standard input. --help
// prints the usage and exits 0; no file, or an unknown option, prints it and
// exits 2. Otherwise exits 0 unless a file cannot be opened or is a folder (1).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/GridText.h"
#include "common/ToolArgs.h"
#include "generator/SolutionCounter.h"
#include "judge/ManualGridFromText.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "solver/Solver.h"

namespace {

constexpr const char* kUsage =
    "usage: corvane-judge [--exhaustive] FILE|- ...\n"
    "       corvane-judge --help\n"
    "Judges each grid-text puzzle in the files (\"-\": standard input) with the logic\n"
    "solver and prints a line <name> verdict=<0..4> ms=<time> match=<yes|no|->; with\n"
    "--exhaustive also solutions=<0|1|2|?> from the exhaustive counter.\n";

// Solutions of the puzzle by exhaustive search: "0", "1", "2" (two or more)
// or "?" (not settled within the budget).
std::string CountExhaustive(const GridText::GridPuzzle& p) {
    KakuroCreate::CountGrid g(p.rows, p.cols, p.zeros);
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c) {
            const GridText::Cell& cell = p.At(r, c);
            g.black[static_cast<size_t>(r * p.cols + c)] = cell.black ? 1 : 0;
            g.Across(r, c) = cell.across;
            g.Down(r, c) = cell.down;
        }
    const int n = KakuroCreate::CountSolutions(g, 2).solutions;
    return n < 0 ? "?" : std::to_string(n);
}

bool gExhaustive = false;

void Judge(std::istream& in) {
    for (const GridText::Entry& e : GridText::ReadAll(in)) {
        if (!e.puzzle) {
            std::cout << e.name << " error=" << e.error << "\n";
            continue;
        }
        const GridText::GridPuzzle& p = *e.puzzle;
        Solver::ManualGrid grid;
        std::string error;
        if (!ManualGridFromText(p, grid, error)) {
            std::cout << e.name << " error=" << error << "\n";
            continue;
        }
        InstallManualGrid(grid, p.zeros);
        auto solver = std::make_unique<Solver>();
        const auto start = std::chrono::steady_clock::now();
        const int verdict = solver->GridSolvable(Preferences.ManualZeros);
        const auto stop = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(stop - start).count();

        std::string match = "-";
        if (p.HasSolution() && (verdict == 0 || verdict == 1)) {
            bool same = true;
            for (int r = 0; r < p.rows; ++r)
                for (int c = 0; c < p.cols; ++c)
                    if (!p.At(r, c).black && solver->ThisActualNumber[r][c] != p.Digit(r, c)) same = false;
            match = same ? "yes" : "no";
        }
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", ms);
        std::cout << e.name << " verdict=" << verdict << " ms=" << time << " match=" << match;
        if (gExhaustive) std::cout << " solutions=" << CountExhaustive(p);
        std::cout << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (ToolArgs::AsksForHelp(argc, argv)) return ToolArgs::ShowUsage(kUsage, true);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--exhaustive") gExhaustive = true;
        else if (a == "-" || a.rfind("-", 0) != 0) files.push_back(a);
        else return ToolArgs::ShowUsage(kUsage, false);
    }
    // Standard input only when asked for with "-": a tool waiting there in
    // silence looks hung.
    if (files.empty()) return ToolArgs::ShowUsage(kUsage, false);
    KakuroCreate::BuildFixedTables();
    int rc = 0;
    for (const std::string& f : files) {
        if (f == "-") {
            Judge(std::cin);
            continue;
        }
        // A folder opens like a file here and reads as an empty one.
        std::error_code ec;
        const bool folder = std::filesystem::is_directory(f, ec);
        std::ifstream in(f);
        if (folder || !in) {
            std::cerr << "corvane-judge: cannot open " << f << (folder ? ": it is a folder" : "") << "\n";
            rc = 1;
            continue;
        }
        Judge(in);
    }
    return rc;
}
