// The Solve grid's click controller: selecting totals and squares, listing
// candidate combinations, applying a total, clearing runs and entries, and
// mouse digit entry inside a white square.
#include <QValidator>

#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/Candidates.h"
#include "solve/EntryMode.h"
#include "solve/GridPainter.h"
#include "solve/SectorGeometry.h"
#include "solve/SolveLayout.h"
#include "solve/SolvePlayInternal.h"

namespace SolvePlay {

int CellSize(const MainWindow& w) {
    if (Puzzle.nCols <= 0) return 0;
    return w.Canvas("SKCanvas")->width() / Puzzle.nCols;
}

Rect RunRect(int headRow, int headCol, bool across, int length, int s) {
    const Rect run = across ? Rect{headCol * s, headRow * s - 5, (length + 1) * s, s + 10}
                            : Rect{headCol * s, headRow * s - 5, s + 10, (length + 1) * s + 10};
    // The outline's pen reaches past the run's last square on the right of an
    // across run: the repaint must take all of it.
    const GridPainter::Box o = GridPainter::RunOutlineBounds(headRow, headCol, across, length, s);
    const int left = std::min(run.x, o.x);
    const int top = std::min(run.y, o.y);
    const int right = std::max(run.x + run.w, o.x + o.w);
    const int bottom = std::max(run.y + run.h, o.y + o.h);
    return {left, top, right - left, bottom - top};
}

Rect SquareRect(int row, int col, int s) { return {col * s, row * s, s, s}; }

void FitTypingBox(MainWindow& w, int row, int s) {
    EditField* box = w.EditFieldCtl("SKedKey");
    const std::string text = box->Text();
    const int len = std::min<int>(static_cast<int>(text.size()), 10);
    SetCtlTextSize(box, SolveLayout::TypingBoxTextSize(w.Measurer(), text, w.NumFont, box->width()));
    const int height = w.EdHeight[static_cast<std::size_t>(len)];
    SetCtlHeight(box, height);
    SetCtlTop(box, CtlTop(w.Canvas("SKCanvas")) + row * s + (s - height) / 2);
}

namespace {

// Anything reaching the typing box other than keys (paste, drag and drop,
// input methods) must still be digits of the puzzle, at most 10 of them.
class TypedDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return TypedTextAllowed(input.toStdString(), Puzzle.ZeroIdx) ? Acceptable : Invalid;
    }
};

void RepaintRect(CanvasControl* grid, const Rect& r) { grid->RefreshRect(r.x, r.y, r.w, r.h); }

void RepaintRun(CanvasControl* grid, int headRow, int headCol, bool across, int s) {
    const Run run{headRow, headCol, across};
    RepaintRect(grid, RunRect(headRow, headCol, across, RunLength(run), s));
}

}  // namespace

}  // namespace SolvePlay

using namespace SolvePlay;

bool MainWindow::SKCanvas_MouseDown(int x, int y) {
    ClickCanvas(x, y);
    return false;
}

void MainWindow::ClickCanvas(int x, int y) {
    CanvasControl* grid = Canvas("SKCanvas");
    CanvasControl* panel = Canvas("SKCanvasLeft");
    EditField* box = EditFieldCtl("SKedKey");

    const int s = CellSize(*this);
    const bool wasCheck = CheckMode;
    CheckMode = false;
    if (s <= 0) return;  // no puzzle laid out
    SetCtlWidth(box, s - 6);

    // Integer quotients truncate toward zero, so a point a little above the
    // grid falls into the black border row.
    const int col = x / s;
    const int xr = x - col * s;
    const int row = y / s;
    const int yr = y - row * s;
    if (row < 0 || col < 0 || row >= GridRows(Puzzle) || col >= GridCols(Puzzle)) return;
    const bool acrossHalf = yr < xr;
    const bool contextual = IsContextualClick();
    const bool black = Puzzle.Black[row][col];

    // A: contextual click on a black square clears the run of the clicked half.
    if (black && contextual) {
        const Run run{row, col, acrossHalf};
        const int length = RunLength(run);
        ForEachRunSquare(run, [](int r, int c) {
            Puzzle.Large[r][c] = -1;
            Puzzle.NumStr[r][c].clear();
            Puzzle.Small[r][c] = {};
        });
        if (Preferences.KeyboardMode) {
            SelectedRow = -1;
            box->setVisible(false);
        }
        if (wasCheck) {
            grid->Refresh();
        } else {
            RepaintRect(grid, RunRect(row, col, acrossHalf, length, s));
        }
        panel->Refresh();
        IncSave();
        return;
    }

    if (Preferences.KeyboardMode) {
        if (black) return;  // C
        // B: the typing box moves over the square.
        if (!box->validator()) box->setValidator(new TypedDigitsValidator(box));
        LArray = {};
        ThisInitClick = true;
        SelectedRow = row;
        SelectedCol = col;
        // The limit first: a text longer than an old puzzle's limit would be cut.
        box->SetLimitText(SolveLayout::TypingBoxLimit(Puzzle.ZeroIdx));
        box->SetText(Puzzle.NumStr[row][col]);
        box->setVisible(true);
        SetCtlLeft(box, CtlLeft(grid) + col * s + 3);
        FitTypingBox(*this, row, s);
        box->setFocus(Qt::OtherFocusReason);
        box->setCursorPosition(static_cast<int>(box->text().size()));
        grid->Refresh();

        ListRun(Run{row, Puzzle.StartCol[row][col], true}, LArray, Puzzle.PossStrsA, Puzzle.UsePossStrsA,
                HeaderA);
        LArray = {};
        ListRun(Run{Puzzle.StartRow[row][col], col, false}, LArray, Puzzle.PossStrsD, Puzzle.UsePossStrsD,
                HeaderD);
        panel->Refresh();
        ThisInitClick = false;
        IncSave();
        return;
    }

    // D: mouse entry.
    box->setVisible(false);
    if (black) {
        if (acrossHalf && Puzzle.Across[row][col] <= 0) return;   // D1
        if (!acrossHalf && Puzzle.Down[row][col] <= 0) return;    // D2
    } else if (!contextual && Puzzle.Large[row][col] >= 0) {
        // D3: a plain click on a filled square clears its entry.
        if (!wasCheck && SelectedRow > -1) {
            RepaintRun(grid, SelectedRow, SelectedCol, SelectedAcross, s);
        }
        SelectedRow = -1;
        Puzzle.Large[row][col] = -1;
        if (wasCheck) {
            grid->Refresh();
        } else {
            RepaintRect(grid, SquareRect(row, col, s));
        }
        panel->Refresh();
        IncSave();
        return;
    } else {
        // D4: mouse digit entry.
        const int digit = SectorGeometry::DigitAt(x, y, row, col, s);
        auto& marks = Puzzle.Small[row][col];
        bool full = false;
        if ((Puzzle.ZeroIdx == 0 && SectorGeometry::InsideCircle(xr, yr, s, CircleRadius)) ||
            (Puzzle.ZeroIdx == 1 && digit == 0)) {
            marks = {};
        } else if (contextual) {
            marks[digit] = !marks[digit];
        } else {
            Puzzle.Large[row][col] = static_cast<std::int8_t>(digit);
            const int n = CheckFilled();
            full = n == 0;
            if (n > 0) {
                if (SelectedRow > -1) RepaintRun(grid, SelectedRow, SelectedCol, SelectedAcross, s);
                SelectedRow = -1;
            }
            panel->Refresh();
        }
        if (wasCheck || full) {
            grid->Refresh();
        } else {
            RepaintRect(grid, SquareRect(row, col, s));
        }
        IncSave();
        return;
    }

    // D5: a total.
    if (row != SelectedRow || col != SelectedCol || acrossHalf != SelectedAcross) {
        const bool hadOld = !wasCheck && SelectedRow > -1;
        const int oldRow = SelectedRow;
        const int oldCol = SelectedCol;
        const bool oldAcross = SelectedAcross;
        SelectedRow = row;
        SelectedCol = col;
        SelectedAcross = acrossHalf;
        Puzzle.PossStrsA[0].clear();
        Puzzle.PossStrsD[0].clear();
        HeaderA.clear();
        HeaderD.clear();
        PossArr = {};
        LArray = {};
        const Run run{row, col, acrossHalf};
        if (acrossHalf) {
            ListRun(run, LArray, Puzzle.PossStrsA, Puzzle.UsePossStrsA, HeaderA);
            PossArr = DigitsOfUsable(Puzzle.PossStrsA, Puzzle.UsePossStrsA);
        } else {
            ListRun(run, LArray, Puzzle.PossStrsD, Puzzle.UsePossStrsD, HeaderD);
            PossArr = DigitsOfUsable(Puzzle.PossStrsD, Puzzle.UsePossStrsD);
        }
        if (hadOld) RepaintRun(grid, oldRow, oldCol, oldAcross, s);
        if (wasCheck) {
            grid->Refresh();
        } else {
            RepaintRun(grid, row, col, acrossHalf, s);
        }
        panel->Refresh();
        return;
    }

    // Re-click on the selected total: its candidates become pencil marks.
    ApplyTotal();
    if (!wasCheck && SelectedRow > -1) {
        SelectedRow = -1;
        RepaintRun(grid, row, col, SelectedAcross, s);
    }
    SelectedRow = -1;
    if (wasCheck) {
        grid->Refresh();
    } else {
        RepaintRun(grid, row, col, SelectedAcross, s);
    }
    panel->Refresh();
    IncSave();
}

void MainWindow::ApplyTotal() {
    CheckMode = false;
    const Run run{SelectedRow, SelectedCol, SelectedAcross};
    if (SelectedAcross) {
        ApplyCandidates(run, LArray, Puzzle.PossStrsA, Puzzle.UsePossStrsA);
    } else {
        ApplyCandidates(run, LArray, Puzzle.PossStrsD, Puzzle.UsePossStrsD);
    }
}

void MainWindow::InitClick() {
    const int s = CellSize(*this);
    int found = 0;
    int v = 0;
    const int cols = GridCols(Puzzle);
    for (int c = cols - 1; c >= 1; --c) {
        if (!Puzzle.Black[1][c] && Puzzle.Black[1][c - 1]) {
            found = 1;
            v = Preferences.KeyboardMode ? c : c - 1;
        }
    }
    ClickCanvas(static_cast<int>(s * (v + 0.5)), 3 + s * found);
}
