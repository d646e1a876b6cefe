// Start-up, shut-down, tab switching and the resize handling of the main
// window.
#include <QApplication>

#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace {

constexpr const char* kNoPuzzleMessage = "There is no puzzle curently available";
constexpr const char* kNoPuzzleExplanation =
    "Please create a puzzle using the 'Create Kakuro' screen";

}  // namespace

const TextMeasurer& MainWindow::Measurer() const {
    static const FontMetricsMeasurer standard;
    return measurer_ ? *measurer_ : standard;
}

void MainWindow::Event_Open() {
    Preferences.ReadPreferences();

    // Window size and UI text size by the screen's class.
    const ScreenArea area = AvailableArea();
    const ScreenClass sc = ChooseScreenClass(area.width, area.height);
    SetHeight(sc.height);
    SetWidth(sc.width);
    Preferences.MainFont = sc.mainFont;
    CheckResize(-1, Width(), -1, Height(), false);

    TabPanel& tabs = MainTabs();
    tabs.SetTextSize(Preferences.MainFont);
    Puzzle.TimerStopped = false;

    // Stored killer puzzles, combination lists, digit sets, forced totals
    // and layout templates, in that order, once per run.
    KakuroCreate::BuildFixedTables();

    Preferences.RndNum = TRandom();
    Preferences.RndNum.Randomize();

    tabs.setVisible(true);
    PlaceCtl(&tabs, 2, 2, Width() - 4, Height() - 4);
    OldTab = -1;

    if (Puzzle.nRows <= 0) {
        tabs.SetValue(1);
    } else {
        // The panel shows the Solve tab from its creation; selecting it again
        // runs no tab change, so the steps below lay the tab out themselves.
        tabs.SetValue(0);
        ResizeGrid();
        SelectedRow = -1;
        EditFieldCtl("SKedKey")->setVisible(false);
        RadioButton("SKrbKeyMouse", Preferences.KeyboardMode ? 0 : 1)->setChecked(true);
        // The preferences keep no stopped state: a grid completed in an
        // earlier run shows as solved again, its clock stopped, in either
        // entry mode (the layout checks only in keyboard entry).
        TempInt = CheckFilled();
        InitSave();
        SaveIdx = -1;
        IncSave();
        Canvas("SKCanvas")->Refresh();
        Canvas("SKCanvasLeft")->Refresh();
        // A puzzle played without the clock must not have it counting.
        if (Puzzle.UseTimer) {
            PuzzleTimer().SetPeriod(1);
            PuzzleTimer().SetMode(2);
        }
    }
    Preferences.ProgramOK = true;
    opened_ = true;
}

void MainWindow::Event_Close() {
    try {
        Preferences.WritePreferences();
    } catch (...) {
        // The program ends in any case; the old preferences file stays.
    }
    QCoreApplication::quit();
}

void MainWindow::Event_Resized() {
    // A size the platform will not take could bounce between clamping and
    // the next event; three nested passes are more than any real case needs.
    if (resizedDepth_ >= 3) return;
    ++resizedDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{resizedDepth_};

    CheckResize(Left(), Width(), Top(), Height(), false);

    TabPanel& tabs = MainTabs();
    SetCtlWidth(&tabs, Width() - 4);
    SetCtlHeight(&tabs, Height() - 4);
    SetCtlLeft(&tabs, 2);
    SetCtlTop(&tabs, 2);
    tabs.setVisible(true);

    switch (tabs.Value()) {
        case 0: UpdateSolve(); break;
        case 1: UpdateCreateNew(); break;
        case 2: UpdateCreatePrint(); break;
        case 3: {
            CanvasControl* panel = Canvas("MNCanvasLeft");
            SetCtlHeight(panel, tabs.height() - TopOff - 20);
            SetCtlTop(panel, CtlTop(&tabs) + TopOff +
                                 static_cast<int>((tabs.height() - TopOff - panel->height()) / 2.0));
            const int size = CtlTextSize(panel) > 0 ? CtlTextSize(panel) : Preferences.MainFont;
            SetCtlWidth(panel, static_cast<int>(Measurer().StringWidth(
                                   QStringLiteral("xxFill the black squares inxx"), size)));
            ResizeManual();
            break;
        }
        default: break;
    }
}

void MainWindow::MainTabs_Change() {
    TabPanel& tabs = MainTabs();
    VoidManualCheck();

    // Leaving the Solve tab stops the clock (also when the Solve tab is
    // entered again from "Load from file").
    if (OldTab == 0 && Puzzle.UseTimer) PuzzleTimer().SetMode(0);

    const int tab = tabs.Value();
    switch (tab) {
        case 0:
            if (Puzzle.nRows < 7) {
                tabs.setVisible(false);
                Preferences.MsgResult =
                    Preferences.OKCancelMessage(kNoPuzzleMessage, kNoPuzzleExplanation, false);
                tabs.setVisible(true);
                tabs.SetValue(1);
                return;
            }
            TempInt = CheckFilled();
            TimerRestart();
            UpdateSolve();
            OldTab = 0;
            if (HintsShowing) SelectHintsTab(Preferences.KeyboardMode ? 1 : 2);
            break;

        case 1:
        case 2:
        case 3:
            if (tab == 1) UpdateCreateNew();
            if (tab == 2) UpdateCreatePrint();
            if (tab == 3) UpdateManualInput();
            tabs.Refresh(true);
            OldTab = tab;
            if (HintsShowing) SelectHintsTab(tab + 2);
            break;

        case 4:
            tabs.Refresh(true);
            if (Puzzle.ReadPuzzle()) {
                // Shown again by the Resized handling that ResizeGrid brings.
                tabs.setVisible(false);
                tabs.SetValue(0);
                ResizeGrid();
                SelectedRow = -1;
                EditFieldCtl("SKedKey")->setVisible(false);
                RadioButton("SKrbKeyMouse", Preferences.KeyboardMode ? 0 : 1)->setChecked(true);
            } else {
                tabs.SetValue(0);
            }
            TempInt = CheckFilled();
            InitSave();
            SaveIdx = -1;
            IncSave();
            TimerRestart();
            break;

        default: break;
    }
}

bool MainWindow::MainTabs_MouseDown(int, int) { return PuzzlePaused; }
