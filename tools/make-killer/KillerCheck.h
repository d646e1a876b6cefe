#pragma once
// What every stored Killer puzzle must be: checked by the store maker before
// it keeps a puzzle, and by the data test over the whole store.
#include <string>
#include <string_view>
#include <vector>

#include "solver/Solver.h"

namespace KillerCheck {

// The 17 size classes of the store with their grid sizes (border included).
struct SizeClass {
    int sizeClass;
    int rows;
    int cols;
};
const std::vector<SizeClass>& StoreClasses();

// A puzzle as the checks see it: row-major digits, -1 at black squares.
struct Digits {
    int rows = 0;
    int cols = 0;
    bool zeros = false;
    std::vector<int> cells;
    int At(int r, int c) const { return cells[static_cast<size_t>(r * cols + c)]; }
};

// Reads a text of size class `rows` x `cols` strictly: only the notation's
// characters (digits 1..9, or 0..9 with zeros), and after expansion exactly
// the interior, or fewer squares by at most 20 (left-off black squares).
// False with the reason otherwise.
bool ParseStrict(std::string_view text, int rows, int cols, bool zeros, Digits& out, std::string& why);

// Runs of 2 to 9 squares with distinct digits, and with zeros at least one 0.
bool CheckStructure(const Digits& d, std::string& why);

// The solution is unique (exhaustive count) and equal to the stored digits.
bool CheckUnique(const Digits& d, std::string& why, long long maxNodes = 0);

// Logic alone (the generator's acceptance check) does not solve it, and the
// logic solver does, within its trial limit, with the stored digits.
// `verdict` receives the solver's verdict.
bool CheckHardButFair(const Digits& d, std::string& why, int* verdict = nullptr);
// The acceptance check alone: true when logic solves the puzzle completely.
bool AcceptanceSolves(const Digits& d);
// The logic solver's verdict and, for 0 and 1, whether its digits are the stored ones.
int SolverVerdict(const Digits& d, bool* sameDigits = nullptr);

// The manual-input grid of a puzzle, as the Manual input tab would hand it to the solver.
Solver::ManualGrid ToManualGrid(const Digits& d);

// All of the above; the reason of the first failure in `why`.
bool CheckAll(std::string_view text, int rows, int cols, bool zeros, std::string& why);

}  // namespace KillerCheck
