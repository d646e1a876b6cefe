#pragma once
// The rules of the Manual input tab, free of Qt so that tests call them
// directly: the step-1 grid check, clicks on the grid, typing totals, the
// next untyped total, the verdict and the solution text of the hand-over.
// The handlers on the main window apply them to the program's state.
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "manual/ManualGrid.h"

namespace ManualInput {

// ---------------------------------------------------------------- step 1

inline constexpr const char* kFixExplanation = "Please fix the grid errors before continuing to Step 2";
inline constexpr const char* kGridValid = "This grid is valid";

// The first broken rule of the step-1 check (1..8), or rule 0 for a valid
// grid. Rules 3 to 6 name a square to mark.
struct Step1Check {
    int rule = 0;
    std::string message;
    int markRow = -1;
    int markCol = -1;
};

// Checks the black and white layout of the grid against the rules a Kakuro
// grid must keep: zeros allow runs of 10 squares, else 9.
Step1Check CheckStep1(const Grid& g, bool zerosAllowed);

// Symmetry settings (Preferences.ManualSymmetrical).
inline constexpr int kTwoWay = 0;
inline constexpr int kFreeFormat = 1;
inline constexpr int kFourWay = 2;

// A click in step 1 on the user's square (r, c), row and column 1 or more:
// toggles it and gives its mirrors (by the symmetry) the same new colour.
void ToggleSquare(Grid& g, int symmetry, int r, int c);

// ---------------------------------------------------------------- clicks

// The square under a click and the offsets inside it.
struct Hit {
    int row = 0;
    int col = 0;
    int dx = 0;
    int dy = 0;
};

// The square under canvas point (x, y) for a canvas of the given width
// holding nCols squares across; nothing when the square size is 0 or the
// point lies outside the grid's rows and columns.
std::optional<Hit> HitSquare(int x, int y, int canvasWidth, int nRows, int nCols);

// A click in step 2: on a black square's across half (above the diagonal) or
// down half (the diagonal included) that starts a run, selects that total and
// clears it for retyping. False when the click selects nothing.
bool SelectClickedTotal(Grid& g, const Hit& hit, Selection& selection);

// ---------------------------------------------------------------- typing

// The digit of a key: exactly one character '0'..'9'.
std::optional<int> DigitOfKey(const std::string& key);

struct Typed {
    int total = 0;
    bool moveOn = false;
};

// A digit typed into a total that held `previous` (0 untyped), for a run of
// `runLength` squares: the new total, and whether the selection moves on.
Typed TypeDigit(int previous, int digit, int runLength, bool zerosAllowed);

// The next total to type after the selected one: the same square's untyped
// across total after its down total, else the first untyped total of a later
// black square in reading order (its down total first); col -1 at the end.
Selection NextTotal(const Grid& g, const Selection& selected);

// ---------------------------------------------------------------- verdict

// Solver verdicts (Solver::GridSolvable) and the tab's two states before one.
inline constexpr int kChecking = -2;
inline constexpr int kIncomplete = -1;
inline constexpr int kByLogic = 0;
inline constexpr int kUnique = 1;

// A verdict that lets the puzzle be played.
inline bool Playable(int state) { return state == kByLogic || state == kUnique; }

struct Verdict {
    bool judged = false;  // the totals were complete and the solver ran
    int state = kIncomplete;
    std::string hint;     // the opposite zeros setting would make it playable
};

// Judges the grid when every total is typed: `solve` (given the zeros
// setting, returning the verdict 0..4) runs under the chosen setting and,
// when that fails, once more under the other where that could make the
// puzzle playable. `beforeSolve` runs just before the first run. Nothing runs
// on incomplete totals.
Verdict JudgeIfComplete(const Grid& g, bool zerosAllowed, const std::function<int(bool)>& solve,
                        const std::function<void()>& beforeSolve = {});

// The tab's whole check of a grid: the verdict under the chosen zeros
// setting, the hint, and the solution the solver found under that setting.
// It reads nothing but its arguments, so it may run on any thread; once
// `cancel` is set it stops soon, and what it returns then means nothing.
struct Judgement {
    Verdict verdict;
    Solver::Squares<std::int32_t> solution{};
};
Judgement JudgeGrid(const Grid& g, bool zerosAllowed, const std::atomic<bool>* cancel = nullptr);

// The status box's three lines for a state (empty lines draw nothing).
std::array<const char*, 3> StatusLines(int state);

// ---------------------------------------------------------------- hand-over

// One character per square of the user's area in reading order: "x" for a
// black square, the solution digit for a white one. Nothing when a white
// square's digit is not 0..9.
template <typename T>
using Squares = Solver::Squares<T>;
std::optional<std::string> SolutionText(const Grid& g, const Squares<std::int32_t>& digits);

}  // namespace ManualInput
