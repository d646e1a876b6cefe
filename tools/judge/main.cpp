// corvane-judge: judges grid-text puzzles with the logic solver, the way the
// Manual input tab does, and prints one line per puzzle:
//   <name> verdict=<0..4> ms=<time> match=<yes|no|->
// match compares the solver's digits with the file's solution block (verdicts
// 0 and 1 only). Verdict 1 means "no second solution found", not a proof.
// Reads the files given, or standard input when none (or "-") is given.
// Exits 0 unless a file cannot be opened.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/GridText.h"
#include "judge/ManualGridFromText.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "solver/Solver.h"

namespace {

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
        std::cout << e.name << " verdict=" << verdict << " ms=" << time << " match=" << match << "\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    KakuroCreate::BuildFixedTables();
    std::vector<std::string> files(argv + 1, argv + argc);
    if (files.empty()) files.push_back("-");
    int rc = 0;
    for (const std::string& f : files) {
        if (f == "-") {
            Judge(std::cin);
            continue;
        }
        std::ifstream in(f);
        if (!in) {
            std::cerr << "corvane-judge: cannot open " << f << "\n";
            rc = 1;
            continue;
        }
        Judge(in);
    }
    return rc;
}
