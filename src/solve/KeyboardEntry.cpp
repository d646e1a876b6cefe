// Keyboard entry: the typing box's text and key handlers, and the switch
// between keyboard and mouse entry.
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/EntryMode.h"
#include "solve/KeyboardMoves.h"
#include "solve/SolvePlayInternal.h"

using namespace SolvePlay;

void MainWindow::SKedKey_TextChange() {
    if (ThisInitClick) return;
    const int r = SelectedRow;
    const int c = SelectedCol;
    // Text can only arrive for a selected square; anything else is ignored.
    if (r < 0 || c < 0 || r >= kMaxGrid || c >= kMaxGrid) return;

    EditField* box = EditFieldCtl("SKedKey");
    CanvasControl* grid = Canvas("SKCanvas");
    const std::string text = box->Text();
    Puzzle.NumStr[r][c] = text;

    if (text.size() == 1) {
        Puzzle.Large[r][c] = static_cast<std::int8_t>(text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0);
        if (CheckFilled() == 0) {
            SelectedRow = -1;
            CheckMode = true;
            SetCtlTop(box, 0);
            SetCtlHeight(box, 0);
            grid->Refresh();
            Canvas("SKCanvasLeft")->Refresh();
            box->setVisible(false);
            return;
        }
    } else {
        Puzzle.Large[r][c] = -1;
    }

    FitTypingBox(*this, r, CellSize(*this));
}

bool MainWindow::SKedKey_KeyDown(const std::string& key) {
    EditField* box = EditFieldCtl("SKedKey");
    const KeyAction action =
        DecideKey(key, box->cursorPosition(), static_cast<int>(box->text().size()), Puzzle.ZeroIdx);
    if (!IsMove(action)) return action == KeyAction::Swallow;
    // Without a selected square there is nowhere to move from.
    if (SelectedRow < 0 || SelectedCol < 0) return true;

    const int row = SelectedRow;
    const int col = SelectedCol;
    const int n = CheckFilled();
    const auto [r, c] = MoveTarget(action, row, col, n);
    SelectedRow = r;
    SelectedCol = c;
    const int s = CellSize(*this);
    ClickCanvas(SelectedCol * s, 3 + SelectedRow * s);
    return true;
}

void MainWindow::SKrbKeyMouse_Action(int index) {
    if (!Preferences.ProgramOK) {
        InitClick();
        return;
    }
    CanvasControl* grid = Canvas("SKCanvas");
    grid->setVisible(false);
    CheckMode = false;
    const bool toKeyboard = index == 0;
    // Converting into the mode already in use would rebuild the entries from
    // the other mode's stale form and lose them.
    if (toKeyboard != Preferences.KeyboardMode) {
        if (toKeyboard) {
            ConvertToKeyboard();
        } else {
            ConvertToMouse();
        }
    }
    Preferences.KeyboardMode = toKeyboard;
    grid->setVisible(true);
    InitClick();
    if (HintsShowing) SelectHintsTab(toKeyboard ? 1 : 2);
}
