// The completeness check and the undo history of the Solve tab.
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/Completeness.h"
#include "solve/SolvePlayInternal.h"

namespace SolvePlay {

bool g_holdIncSave = false;

UndoHistory& History() {
    static UndoHistory history;
    return history;
}

}  // namespace SolvePlay

using namespace SolvePlay;

int MainWindow::CheckFilled() {
    const FillCount count = CountEmptySquares(Preferences.KeyboardMode);
    if (count.empty == 0) {
        SelectedRow = -1;
        EditFieldCtl("SKedKey")->setVisible(false);
        CheckMode = true;
        if (count.allRight) TimerStop();
    }
    return count.empty;
}

void MainWindow::InitSave() {
    SaveIdx = 0;
    SaveKey.fill(false);
    History().Reset();
    PushButton("SKbnMain", 3)->setEnabled(false);
}

void MainWindow::IncSave() {
    if (!g_holdIncSave && History().Push(SaveIdx, Preferences.KeyboardMode)) {
        SaveKey[static_cast<std::size_t>(SaveIdx % UndoHistory::kRing)] = Preferences.KeyboardMode;
    }
    PushButton("SKbnMain", 3)->setEnabled(History().CanUndo(SaveIdx));
}

// The "Undo" button.
void SolvePlay::Undo(MainWindow& w) {
    // Undo stops at the oldest snapshot still kept: older slots have been
    // overwritten by newer snapshots.
    if (!History().CanUndo(w.SaveIdx)) return;
    w.CheckMode = false;
    --w.SaveIdx;
    // The blank base of a new puzzle is the same in both modes: it keeps the
    // mode in use.
    const bool keyboard = History().SlotAllocated(w.SaveIdx) ? History().SlotKeyboard(w.SaveIdx)
                                                             : Preferences.KeyboardMode;
    if (keyboard != Preferences.KeyboardMode) {
        // The mode buttons make their first selection, which must not push a
        // snapshot over the history being stepped through.
        g_holdIncSave = true;
        w.RadioButton("SKrbKeyMouse", keyboard ? 0 : 1)->setChecked(true);
        g_holdIncSave = false;
    }
    History().Restore(w.SaveIdx);
    w.SelectedRow = -1;
    w.EditFieldCtl("SKedKey")->setVisible(false);
    w.Canvas("SKCanvas")->Refresh();
    w.Canvas("SKCanvasLeft")->Refresh();
    w.PushButton("SKbnMain", 3)->setEnabled(History().CanUndo(w.SaveIdx));
}
