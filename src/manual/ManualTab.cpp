// The "Manual input" tab: entering it, its settings and buttons, editing the
// grid and its totals, the verdict, the painters, and the hand-over of a
// finished puzzle to the Solve tab. The rules and the arithmetic live in
// ManualGrid, ManualRules, ManualLayout and ManualPainter; these handlers
// read the window's state, apply them and repaint.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "create/HintsAccess.h"
#include "manual/ManualCheck.h"
#include "manual/ManualGrid.h"
#include "manual/ManualLayout.h"
#include "manual/ManualPainter.h"
#include "manual/ManualRules.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/GridPainter.h"
#include "solver/Solver.h"

using ManualInput::Grid;
using ManualInput::Selection;

namespace {

// The solution the solver found under the chosen zeros setting at the last
// verdict; the hand-over reads it while that verdict stands.
Solver::Squares<std::int32_t> g_solution{};

// Indexes of the six MNbn buttons. In step 1 buttons 0 to kHelp are shown; step 2 hides the first
// three and shows kGoToStep1 and kSolveKakuro, while kHelp stays visible in both steps.
enum Button { kGoToStep2 = 0, kReset = 1, kCheckGrid = 2, kHelp = 3, kGoToStep1 = 4, kSolveKakuro = 5 };

// Index 0 is the row count and any other index the column count. Returning a reference lets the
// spin handlers change the preference in place.
int& CountOf(int index) { return index == 0 ? Preferences.ManualnRows : Preferences.ManualnCols; }

void Place(QWidget* c, const ManualLayout::Rect& r) { PlaceCtl(c, r.left, r.top, r.width, r.height); }

ManualLayout::Size SizeOf(const QWidget* c) { return {c->width(), c->height()}; }

}  // namespace

// ---------------------------------------------------------------- entering the tab

void MainWindow::UpdateManualInput() {
    // Any check still running is voided first, since ManualState is set anew below.
    VoidManualCheck();
    TopOff = ManualLayout::kTopOff;
    SetTitle(ManualLayout::kTitle);
    CanvasControl* grid = Canvas("MNCanvas");
    CanvasControl* panel = Canvas("MNCanvasLeft");
    CanvasControl* banner = Canvas("MNCanvasZeros");
    // The grid stays hidden while controls are sized and placed, and it is shown again after
    // ResizeManual.
    grid->setVisible(false);
    const int font = Preferences.MainFont;
    for (CanvasControl* c : {grid, panel, banner}) SetCtlTextSize(c, font);

    // The tab always re-enters in step 1: the state is incomplete, Solve is disabled, the error
    // marks are cleared, and only the step-1 buttons are visible.
    ManualState = ManualInput::kIncomplete;
    PushButton("MNbn", kSolveKakuro)->setEnabled(false);
    Puzzle.ManualErr = {};
    ManualStep1 = true;
    for (int i = 0; i < 6; ++i) PushButton("MNbn", i)->setVisible(i <= kHelp);

    // All widths come from text measured at the main font, before any control is placed.
    const ManualLayout::EntryWidths widths = ManualLayout::ComputeEntryWidths(Measurer(), font);
    for (int i = 0; i < 2; ++i) {
        EditField* count = EditFieldCtl("Mned", i);
        count->setVisible(true);
        SetCtlTextSize(count, font);
        SetCtlWidth(count, widths.countField);
        count->setText(ManualLayout::CountText(CountOf(i)));
        UpDown("MNspn", i)->setVisible(true);
    }
    for (int i = 0; i < 6; ++i) {
        QPushButton* button = PushButton("MNbn", i);
        SetCtlTextSize(button, font);
        SetCtlWidth(button, widths.button);
    }
    for (int i = 0; i < 3; ++i) {
        QRadioButton* radio = RadioButton("MNrb", i);
        SetCtlTextSize(radio, font);
        SetCtlWidth(radio, widths.radio);
        radio->setVisible(true);
    }
    // The symmetry preference is used directly as the radio index, so the radio order has to match
    // kTwoWay, kFreeFormat and kFourWay (0, 1 and 2).
    RadioButton("MNrb", Preferences.ManualSymmetrical)->setChecked(true);
    QCheckBox* zeros = CheckBox("MNcbZeros");
    SetCtlTextSize(zeros, font);
    SetCtlWidth(zeros, widths.zerosBox);
    zeros->setVisible(true);
    zeros->setChecked(Preferences.ManualZeros);

    TabPanel& tabs = MainTabs();
    // The panel frame has to be placed before ResizeManual, which reads the panel's width to lay
    // out the grid.
    Place(panel, ManualLayout::PanelFrame(CtlTop(&tabs), tabs.height(), TopOff, widths.panel));
    ResizeManual();
    grid->setVisible(true);
    panel->Refresh();
}

void MainWindow::ResizeManual() {
    TabPanel& tabs = MainTabs();
    CanvasControl* panel = Canvas("MNCanvasLeft");
    CanvasControl* grid = Canvas("MNCanvas");
    CanvasControl* banner = Canvas("MNCanvasZeros");
    ManualLayout::GridInput in;
    in.tabsTop = CtlTop(&tabs);
    in.tabsWidth = tabs.width();
    in.tabsHeight = tabs.height();
    in.topOff = TopOff;
    in.panelWidth = panel->width();
    in.nRows = Preferences.ManualnRows;
    in.nCols = Preferences.ManualnCols;
    // The zeros setting is read from the check box, not from Preferences.
    in.zeros = CheckBox("MNcbZeros")->isChecked();
    in.mainFont = Preferences.MainFont;
    const ManualLayout::GridLayout L = ManualLayout::ComputeGrid(in, Measurer());

    banner->setVisible(L.bannerVisible);
    // The banner's height is set even when it is hidden; ComputeGrid gives 0 in that case.
    SetCtlHeight(banner, L.banner.height);
    Place(grid, L.canvas);
    SetCtlLeft(panel, L.panelLeft);
    if (L.bannerVisible) Place(banner, L.banner);
    // HalfFont is kept for the painter's totals and also set as the grid canvas's text size.
    HalfFont = L.halfFont;
    SetCtlTextSize(grid, HalfFont);
}

// ---------------------------------------------------------------- settings

void MainWindow::MNspn_Down(int index) {
    int& count = CountOf(index);
    // The counts stay within 8..24: Down does nothing at 8, and Up does nothing at 24.
    if (count <= 8) return;
    --count;
    EditFieldCtl("Mned", index)->setText(ManualLayout::CountText(count));
    ResizeManual();
    Canvas("MNCanvas")->Refresh();
}

void MainWindow::MNspn_Up(int index) {
    int& count = CountOf(index);
    if (count >= 24) return;
    ++count;
    EditFieldCtl("Mned", index)->setText(ManualLayout::CountText(count));
    ResizeManual();
    Canvas("MNCanvas")->Refresh();
}

// Only stored; it takes effect at the next step-1 toggle.
void MainWindow::MNrb_Action(int index) { Preferences.ManualSymmetrical = index; }

void MainWindow::MNcbZeros_Action() {
    // A change of the zeros setting voids any running check. ResizeManual runs because the banner
    // appears or disappears with the setting.
    VoidManualCheck();
    Preferences.ManualZeros = CheckBox("MNcbZeros")->isChecked();
    ResizeManual();
    Canvas("MNCanvas")->Refresh();
}

// ---------------------------------------------------------------- buttons

void MainWindow::MNbn_Action(int index) {
    switch (index) {
        case kGoToStep2: {
            // The tidied grid is stored before the step-1 check, which reads the current grid and
            // not g.
            Grid g = ManualInput::CurrentGrid();
            ManualInput::TidyTotals(g);
            ManualInput::StoreGrid(g);
            // A broken rule keeps the tab in step 1; CheckManualStep1 has already shown its
            // message.
            if (!CheckManualStep1(false)) return;
            ManualStep1 = false;
            ManualSelCol = -1;
            const Selection first = ManualInput::NumberRuns(g);
            ManualInput::StoreGrid(g);
            // The first run's down total is selected; a column of -1 leaves nothing selected.
            if (first.col >= 0) {
                ManualSelRow = first.row;
                ManualSelCol = first.col;
                ManualSelAcross = false;
            }
            for (int i : {kGoToStep2, kReset, kCheckGrid}) PushButton("MNbn", i)->setVisible(false);
            for (int i = 0; i < 2; ++i) {
                EditFieldCtl("Mned", i)->setVisible(false);
                UpDown("MNspn", i)->setVisible(false);
            }
            for (int i = 0; i < 3; ++i) RadioButton("MNrb", i)->setVisible(false);
            CheckBox("MNcbZeros")->setVisible(false);
            // This starts a check at once when every total is already typed.
            CheckManualStep2();
            ResizeManual();
            Canvas("MNCanvas")->Refresh();
            Canvas("MNCanvasLeft")->Refresh();
            Canvas("MNCanvas")->setFocus();
            PushButton("MNbn", kGoToStep1)->setVisible(true);
            PushButton("MNbn", kSolveKakuro)->setVisible(true);
            break;
        }
        case kReset:
            // Every total becomes -1 and the user's area turns white; row 0 and column 0 keep
            // their colour.
            for (int r = 0; r < kMaxGrid; ++r) {
                for (int c = 0; c < kMaxGrid; ++c) {
                    Puzzle.ManualAcross[r][c] = -1;
                    Puzzle.ManualDown[r][c] = -1;
                    if (r >= 1 && c >= 1) Puzzle.ManualBlack[r][c] = false;
                }
            }
            Canvas("MNCanvas")->Refresh();
            break;
        case kCheckGrid:
            CheckManualStep1(true);
            break;
        case kHelp:
            // Nothing happens while the hints are already showing.
            if (HintsShowing) return;
            SetHintsShowIdx(5);  // the "Manual Input" page
            ShowTheHints();
            break;
        case kGoToStep1:
            ManualStep1 = true;
            UpdateManualInput();
            Canvas("MNCanvasLeft")->Refresh();
            break;
        case kSolveKakuro: {
            // The button is enabled only under a playable verdict, and the
            // solution text is one character per square: check both again
            // before the current puzzle is replaced.
            if (!ManualInput::Playable(ManualState)) return;
            const std::optional<std::string> text = ManualInput::SolutionText(ManualInput::CurrentGrid(), g_solution);
            if (!text) return;

            // The Solve canvas stays hidden while the puzzle is replaced, and it is shown again
            // before the switch to tab 0.
            Canvas("SKCanvas")->setVisible(false);
            // The manual settings become the Solve tab's settings before the grid there is resized
            // and the puzzle is loaded.
            Preferences.ZerosAllowed = Preferences.ManualZeros;
            Preferences.nCols = Preferences.ManualnCols;
            Preferences.nRows = Preferences.ManualnRows;
            Puzzle.nCols = Preferences.ManualnCols;
            Puzzle.nRows = Preferences.ManualnRows;
            // Closing the hints restores the window's saved height and top.
            if (HintsShowing) {
                HintsAccess::Close();
                SetHeight(OldHeight);
                SetTop(OldTop);
            }
            ResizeGrid();
            SelectedRow = -1;
            EditFieldCtl("SKedKey")->setVisible(false);
            Puzzle.UseTimer = Preferences.UseTimer;
            // ZeroIdx is 0 with zeros and 1 without.
            Puzzle.ZeroIdx = Preferences.ZerosAllowed ? 0 : 1;
            Puzzle.Difficulty = -1;
            Puzzle.GetManual(*text, Puzzle.nRows, Puzzle.nCols);
            InitSave();
            TimerReset();
            // The Solve tab's handler selects the first run of the new puzzle,
            // so it runs also when the entry mode is already the chosen one.
            const int mode = Preferences.KeyboardMode ? 0 : 1;
            QRadioButton* entry = RadioButton("SKrbKeyMouse", mode);
            if (entry->isChecked()) {
                SKrbKeyMouse_Action(mode);
            } else {
                entry->setChecked(true);
            }
            Canvas("SKCanvas")->setVisible(true);
            MainTabs().SetValue(0);
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------- checks

bool MainWindow::CheckManualStep1(bool showValid) {
    // The explanation is added only when the check guards Go to step 2 (showValid false); the
    // Check grid button shows the bare message.
    const std::string explanation = showValid ? "" : ManualInput::kFixExplanation;
    Puzzle.ManualErr = {};
    const ManualInput::Step1Check check =
        ManualInput::CheckStep1(ManualInput::CurrentGrid(), Preferences.ManualZeros);
    if (check.rule == 0) {
        if (showValid) Preferences.MsgResult = Preferences.OKCancelMessage(ManualInput::kGridValid, "", false);
        return true;
    }
    // Only rules 3 to 6 set a mark. The canvas is refreshed so the red cross is drawn behind the
    // message.
    if (check.markRow >= 0) {
        Puzzle.ManualErr[check.markRow][check.markCol] = true;
        Canvas("MNCanvas")->Refresh();
    }
    Preferences.MsgResult = Preferences.OKCancelMessage(check.message, explanation, false);
    return false;
}

void MainWindow::CheckManualStep2() {
    // The previous check is voided even when the totals turn out incomplete and no new check
    // starts.
    VoidManualCheck();
    const Grid g = ManualInput::CurrentGrid();
    if (!ManualInput::TotalsComplete(g)) return;
    Canvas("MNCanvas")->Refresh();
    // kChecking shows "Checking puzzle" in the panel, and Solve stays disabled until the result
    // arrives.
    ManualState = ManualInput::kChecking;
    PushButton("MNbn", kSolveKakuro)->setEnabled(false);
    Canvas("MNCanvasLeft")->Refresh();
    // The runner is made on the first check and reused after that.
    if (!manualCheck_) manualCheck_ = std::make_unique<ManualCheckRunner>(this);
    // The callback stores the verdict and keeps the solution in g_solution for the hand-over. It
    // enables Solve only for a playable verdict and shows the hint when there is one.
    manualCheck_->Start(g, Preferences.ManualZeros, [this](const ManualInput::Judgement& j) {
        ManualState = j.verdict.state;
        g_solution = j.solution;
        PushButton("MNbn", kSolveKakuro)->setEnabled(ManualInput::Playable(ManualState));
        Canvas("MNCanvasLeft")->Refresh();
        Canvas("MNCanvas")->Refresh();
        if (!j.verdict.hint.empty()) Preferences.MsgResult = Preferences.OKCancelMessage(j.verdict.hint, "", false);
    });
}

void MainWindow::VoidManualCheck() {
    if (manualCheck_) manualCheck_->Void();
    // The grid it was judging is gone: until the next check it is unjudged.
    if (ManualState == ManualInput::kChecking) ManualState = ManualInput::kIncomplete;
}

// False when no runner has been made yet.
bool MainWindow::ManualCheckWorking() const { return manualCheck_ && manualCheck_->Working(); }

// ---------------------------------------------------------------- editing

bool MainWindow::MNCanvas_MouseDown(int x, int y) {
    // Any click clears the error marks left by the last step-1 check.
    Puzzle.ManualErr = {};
    CanvasControl* canvas = Canvas("MNCanvas");
    const std::optional<ManualInput::Hit> hit =
        ManualInput::HitSquare(x, y, canvas->width(), Preferences.ManualnRows, Preferences.ManualnCols);
    if (!hit) return false;
    Grid g = ManualInput::CurrentGrid();
    if (ManualStep1) {
        // Row 0 and column 0 cannot be toggled.
        if (hit->row == 0 || hit->col == 0) return false;
        ManualInput::ToggleSquare(g, Preferences.ManualSymmetrical, hit->row, hit->col);
        ManualInput::StoreGrid(g);
        canvas->Refresh();
        return false;
    }
    Selection selected;
    // A click that selects a total clears it to 0, so any verdict no longer holds: the state
    // returns to incomplete and Solve is disabled before CheckManualStep2 voids any running check.
    if (!ManualInput::SelectClickedTotal(g, *hit, selected)) return false;
    ManualInput::StoreGrid(g);
    ManualSelAcross = selected.across;
    ManualSelCol = selected.col;
    ManualSelRow = selected.row;
    ManualState = ManualInput::kIncomplete;
    PushButton("MNbn", kSolveKakuro)->setEnabled(false);
    CheckManualStep2();
    Canvas("MNCanvasLeft")->Refresh();
    canvas->Refresh();
    canvas->setFocus();
    return false;
}

bool MainWindow::MNCanvas_KeyDown(const std::string& key) {
    // Keys do nothing in step 1 or when no total is selected.
    if (ManualStep1 || ManualSelCol == -1) return false;
    // Tab skips to the next untyped total without changing the selected one.
    if (key == "\t") {
        ManualNext();
        Canvas("MNCanvasLeft")->Refresh();
        Canvas("MNCanvas")->Refresh();
        return true;
    }
    const std::optional<int> digit = ManualInput::DigitOfKey(key);
    if (!digit) return false;
    const int r = ManualSelRow, c = ManualSelCol;
    // The selection is checked against the arrays before it is used as an index.
    if (r < 0 || r >= kMaxGrid || c < 0 || c >= kMaxGrid) return false;
    std::int8_t& total = ManualSelAcross ? Puzzle.ManualAcross[r][c] : Puzzle.ManualDown[r][c];
    const int runLength = ManualSelAcross ? Puzzle.ManualSeqAcross[r][c] : Puzzle.ManualSeqDown[r][c];
    // Example: a total of 1 followed by the digit 2 becomes 12. Whether the selection moves on
    // depends on the run's length from ManualSeqAcross or ManualSeqDown.
    const ManualInput::Typed typed = ManualInput::TypeDigit(total, *digit, runLength, Preferences.ManualZeros);
    VoidManualCheck();
    total = static_cast<std::int8_t>(typed.total);
    // Any verdict belonged to the totals before this digit.
    ManualState = ManualInput::kIncomplete;
    PushButton("MNbn", kSolveKakuro)->setEnabled(false);
    if (typed.moveOn) ManualNext();
    Canvas("MNCanvasLeft")->Refresh();
    Canvas("MNCanvas")->Refresh();
    return true;
}

void MainWindow::ManualNext() {
    const Selection next =
        ManualInput::NextTotal(ManualInput::CurrentGrid(), {ManualSelRow, ManualSelCol, ManualSelAcross});
    // At the end the column becomes -1, which clears the selection; the row and direction keep
    // their old values.
    if (next.col >= 0) {
        ManualSelRow = next.row;
        ManualSelAcross = next.across;
    }
    ManualSelCol = next.col;
    // A check runs after each move and starts only when every total is typed.
    CheckManualStep2();
}

// ---------------------------------------------------------------- painters

void MainWindow::MNCanvas_Paint(QPainter& painter) {
    CanvasControl* canvas = Canvas("MNCanvas");
    Graphics g(painter, canvas->width(), canvas->height());
    // The state is built fresh at each paint from the window's current selection and step.
    ManualPainter::State st;
    st.step1 = ManualStep1;
    st.selection = {ManualSelRow, ManualSelCol, ManualSelAcross};
    st.halfFont = HalfFont;
    ManualPainter::PaintGrid(g, ManualInput::CurrentGrid(), Puzzle.ManualErr, st);
}

void MainWindow::MNCanvasZeros_Paint(QPainter& painter) {
    CanvasControl* banner = Canvas("MNCanvasZeros");
    Graphics g(painter, banner->width(), banner->height());
    GridPainter::PaintZerosBanner(g, Preferences.MainFont);
}

void MainWindow::MNCanvasLeft_Paint(QPainter& painter) {
    CanvasControl* panel = Canvas("MNCanvasLeft");
    ManualLayout::PanelInput in;
    in.width = panel->width();
    in.height = panel->height();
    in.left = CtlLeft(panel);
    in.top = CtlTop(panel);
    in.step1 = ManualStep1;
    in.state = ManualState;
    in.mainFont = Preferences.MainFont;
    // The controls' sizes are read at each paint, so the layout follows their current text size.
    for (int i = 0; i < 6; ++i) in.buttons[i] = SizeOf(PushButton("MNbn", i));
    for (int i = 0; i < 3; ++i) in.radios[i] = SizeOf(RadioButton("MNrb", i));
    in.zerosBox = SizeOf(CheckBox("MNcbZeros"));
    for (int i = 0; i < 2; ++i) {
        in.fields[i] = SizeOf(EditFieldCtl("Mned", i));
        in.arrows[i] = SizeOf(UpDown("MNspn", i));
    }
    const ManualLayout::PanelLayout L = ManualLayout::ComputePanel(in, Measurer());

    Graphics g(painter, in.width, in.height);
    ManualLayout::PaintPanel(g, L, in.mainFont);

    // Controls of the other step get no position and stay where they are. The controls of the
    // current step are moved during painting, to match the panel just drawn.
    auto move = [](QWidget* c, const std::optional<ManualLayout::Point>& p) {
        if (!p) return;
        SetCtlLeft(c, p->left);
        SetCtlTop(c, p->top);
    };
    for (int i = 0; i < 6; ++i) move(PushButton("MNbn", i), L.buttons[i]);
    for (int i = 0; i < 3; ++i) move(RadioButton("MNrb", i), L.radios[i]);
    move(CheckBox("MNcbZeros"), L.zerosBox);
    for (int i = 0; i < 2; ++i) {
        move(EditFieldCtl("Mned", i), L.fields[i]);
        move(UpDown("MNspn", i), L.arrows[i]);
    }
}
