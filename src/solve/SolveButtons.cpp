// The Solve tab's ten buttons.
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/CreationJobRunner.h"
#include "solve/NewPuzzleRequest.h"
#include "solve/SolveLayout.h"
#include "solve/SolvePlayInternal.h"
#include "solve/SolveServices.h"

using namespace SolvePlay;

namespace {

constexpr const char* kNewPuzzleQuestion =
    "This function creates a new kakuro puzzle with the same parameters as the existing puzzle.";
constexpr const char* kNewPuzzleExplanation =
    "Press O.K. to create a new puzzle\rPress Cancel to return to the existing puzzle";
constexpr const char* kSizeNotOffered = "No new puzzle of this size can be created.";
constexpr const char* kSizeNotOfferedExplanation =
    "Please create a puzzle using the 'Create Kakuro' screen";

template <typename F>
void ForEachWhiteSquare(F f) {
    const int rows = GridRows(Puzzle);
    const int cols = GridCols(Puzzle);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (!Puzzle.Black[r][c]) f(r, c);
        }
    }
}

// The typing box and the combination panel show the selected run and its
// combinations: wherever the grid gives way to the pause screen, they go too.
void HideSelectionHints(MainWindow& w) {
    w.Canvas("SKCanvasLeft")->setVisible(false);
    w.EditFieldCtl("SKedKey")->setVisible(false);
}

// The clock held for the time of a dialog or a creation job. When the grid
// shows its pause screen meanwhile, the selection hints are hidden with it,
// as under "Pause"; the panel comes back whichever way the handler ends.
class DialogPause {
public:
    explicit DialogPause(MainWindow& w) : w_(w) {
        w_.TimerPause();
        if (!w_.PuzzlePaused) return;  // no clock, or stopped for good: the grid stays
        boxShown_ = !w_.EditFieldCtl("SKedKey")->isHidden();
        HideSelectionHints(w_);
        hidden_ = true;
    }
    DialogPause(const DialogPause&) = delete;
    DialogPause& operator=(const DialogPause&) = delete;
    ~DialogPause() {
        if (hidden_) w_.Canvas("SKCanvasLeft")->setVisible(true);
    }

    // The same puzzle goes on: the clock runs again and the typing box is
    // back over its square. (A new puzzle places the box itself.)
    void Restart() {
        w_.TimerRestart();
        if (hidden_ && boxShown_) w_.EditFieldCtl("SKedKey")->setVisible(true);
    }

private:
    MainWindow& w_;
    bool hidden_ = false;
    bool boxShown_ = false;
};

void NewPuzzle(MainWindow& w) {
    DialogPause pause(w);
    const std::optional<NewPuzzleJob> job = NewPuzzleRequestFor(
        Puzzle.Difficulty, Puzzle.nRows, Puzzle.nCols, Puzzle.ZeroIdx, Preferences.Difficulty);
    if (!job) {
        // The generator has no layouts for this size (a puzzle typed in by
        // hand): a job would never end.
        Preferences.MsgResult =
            Preferences.OKCancelMessage(kSizeNotOffered, kSizeNotOfferedExplanation, false);
        w.PuzzlePaused = false;
        w.MainTabs().SetValue(1);
        return;
    }

    Preferences.MsgResult = Preferences.OKCancelMessage(kNewPuzzleQuestion, kNewPuzzleExplanation, true);
    if (!Preferences.MsgResult) {
        pause.Restart();
        return;
    }
    w.PuzzlePaused = false;
    w.CreateCanceled = false;

    CreationJobRunner* runner = InstalledCreationJobRunner();
    const bool cancelled = runner ? runner->RunModal(*job, &w) : true;
    w.CreateCanceled = w.CreateCanceled || cancelled;
    if (w.CreateCanceled) {
        // The Solve tab is already the current tab, so selecting it runs no
        // tab change: the clock is restarted here.
        w.MainTabs().SetValue(0);
        w.ResizeGrid();
        pause.Restart();
        return;
    }

    CanvasControl* grid = w.Canvas("SKCanvas");
    // The new puzzle may differ in difficulty (one entered by hand takes the
    // Create tab's); the window is not laid out again, so the title is set here.
    w.SetTitle(SolveLayout::Title(Puzzle.Difficulty, Puzzle.nRows, Puzzle.nCols));
    w.SelectedRow = -1;
    w.EditFieldCtl("SKedKey")->setVisible(false);
    grid->setVisible(false);
    w.InitSave();
    w.InitClick();
    w.TimerReset();
    w.CreateGridNums();
    grid->setVisible(true);
    grid->Refresh();
}

void SetPlayControlsVisible(MainWindow& w, bool visible) {
    for (int i = 0; i <= 8; ++i) w.PushButton("SKbnMain", i)->setVisible(visible);
    w.Canvas("SKCanvas")->setVisible(visible);
    w.RadioButton("SKrbKeyMouse", 0)->setVisible(visible);
    w.RadioButton("SKrbKeyMouse", 1)->setVisible(visible);
    w.EditFieldCtl("SKedTimer")->setVisible(visible);
}

}  // namespace

void MainWindow::SKbnMain_Action(int index) {
    CanvasControl* grid = Canvas("SKCanvas");
    CanvasControl* panel = Canvas("SKCanvasLeft");
    EditField* box = EditFieldCtl("SKedKey");

    switch (index) {
        case 0:  // Check
            SelectedRow = -1;
            box->setVisible(false);
            CheckMode = true;
            grid->Refresh();
            panel->Refresh();
            break;

        case 1:  // Fill all
            ForEachWhiteSquare([](int r, int c) {
                Puzzle.Large[r][c] = Puzzle.Across[r][c];
                Puzzle.NumStr[r][c] = std::to_string(Puzzle.Across[r][c]);
            });
            TempInt = CheckFilled();
            IncSave();
            grid->Refresh();
            panel->Refresh();
            break;

        case 2:  // Clear all
            ForEachWhiteSquare([](int r, int c) {
                Puzzle.Large[r][c] = -1;
                Puzzle.NumStr[r][c].clear();
                Puzzle.Small[r][c] = {};
            });
            TimerReset();
            SelectedRow = -1;
            box->setVisible(false);
            CheckMode = false;
            IncSave();
            InitClick();
            grid->Refresh();
            panel->Refresh();
            break;

        case 3:  // Undo
            Undo(*this);
            break;

        case 4: {  // Print
            DialogPause pause(*this);
            if (SolveServices().showPrintModal) SolveServices().showPrintModal();
            pause.Restart();
            break;
        }

        case 5: {  // Save
            DialogPause pause(*this);
            Puzzle.WritePuzzle();
            pause.Restart();
            break;
        }

        case 6:  // New puzzle
            NewPuzzle(*this);
            break;

        case 7:  // Help
            if (!HintsShowing) {
                SetHintsShowIdx(Preferences.KeyboardMode ? 1 : 2);
                ShowTheHints();
            }
            break;

        case 8:  // Pause
            TimerPause();
            PausedByPlayer = true;
            PushButton("SKbnMain", 9)->setVisible(true);
            StaticText("SKPaused")->setVisible(true);
            SetPlayControlsVisible(*this, false);
            HideSelectionHints(*this);
            break;

        case 9: {  // Resume
            PausedByPlayer = false;
            PushButton("SKbnMain", 9)->setVisible(false);
            StaticText("SKPaused")->setVisible(false);
            SetPlayControlsVisible(*this, true);
            panel->setVisible(true);
            if (Preferences.KeyboardMode) {
                box->setVisible(false);
                const double cell = Puzzle.nCols > 0 ? static_cast<double>(grid->width()) / Puzzle.nCols : 0.0;
                ClickCanvas(static_cast<int>(cell * (SelectedCol + 0.5)), static_cast<int>(cell * SelectedRow) + 3);
            }
            TimerRestart();
            break;
        }

        default:
            break;
    }
    // Whatever the button opened may have moved the window's focus: keys
    // belong to the typing box again while it is shown.
    if (!box->isHidden()) box->setFocus(Qt::OtherFocusReason);
}
