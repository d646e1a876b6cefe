// The "Create Kakuro" tab: its layout, the size table, the setting controls,
// "Help" and "Create new Kakuro".
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "create/CreateTabLayout.h"
#include "create/CreateWindow.h"
#include "create/CreationRequest.h"
#include "create/HintsAccess.h"
#include "create/SizePicker.h"
#include "generator/CreationJob.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/EntryMode.h"

namespace {

void Place(QWidget* c, const CreateTab::Box& b) { PlaceCtl(c, b.left, b.top, b.width, b.height); }

// Turns a radio button on from code so that its handler runs once, also when
// it was already on (Qt reports no change then).
template <typename Handler>
void SelectFromCode(QRadioButton* rb, Handler handler) {
    if (rb->isChecked()) {
        handler();
    } else {
        rb->setChecked(true);
    }
}

// The Create tab is always part of the program, so its creation window is
// what serves the Solve tab's "New puzzle" from the start.
[[maybe_unused]] const bool g_runnerInstalled = (InstallWindowJobRunner(), true);

}  // namespace

void MainWindow::UpdateCreateNew() {
    SetTitle(CreateTab::kTitle);
    const int font = Preferences.MainFont;
    const FontMetricsMeasurer measurer;

    CreateTab::Inputs in;
    in.tabsWidth = MainTabs().width();
    in.tabsHeight = MainTabs().height();
    QRadioButton* circle0 = RadioButton("CKrbSize", 0);
    in.circleWidth = circle0->width();
    in.circleHeight = circle0->height();
    in.sizeLabelHeight = StaticText("CKtxSize", 1)->height();
    in.diffHeight = RadioButton("CKrbDiff", 0)->height();
    in.keyMouseHeight = RadioButton("CKrbKeyMouse", 0)->height();
    in.timerHeight = CheckBox("CKcbTimer")->height();
    in.zerosHeight = CheckBox("CKcbZeros")->height();
    in.buttonHeight = PushButton("CKbnCreate")->height();
    in.widthOf = [&measurer, font](std::string_view t) {
        return measurer.StringWidth(QString::fromUtf8(t.data(), static_cast<int>(t.size())), font);
    };
    const CreateTab::Layout L = CreateTab::Compute(in);

    // Text sizes first: they are part of what the widths were measured with.
    for (int i = 0; i < 2; ++i) {
        QLabel* t = StaticText("CKtxSize", i);
        t->setVisible(true);
        SetCtlTextSize(t, font);
    }
    for (int i = 0; i < 5; ++i) SetCtlTextSize(RadioButton("CKrbDiff", i), font);
    for (int i = 0; i < 2; ++i) SetCtlTextSize(RadioButton("CKrbKeyMouse", i), font);
    SetCtlTextSize(CheckBox("CKcbZeros"), font);
    SetCtlTextSize(CheckBox("CKcbTimer"), font);
    SetCtlTextSize(PushButton("CKbnCreate"), font);
    SetCtlTextSize(PushButton("CKbnHelp"), font);

    // Frames before what they hold, so that window coordinates map through
    // parents that are already in place.
    Place(Rectangle("CKRectSize"), L.rectSize);
    Place(Rectangle("CKRectDiff"), L.rectDiff);
    Place(Rectangle("CKRectOptions"), L.rectOptions);
    Place(Rectangle("CKRectKey"), L.rectKey);
    Place(Canvas("CKCanvas"), L.canvas);
    for (int i = 0; i < 2; ++i) Place(StaticText("CKtxSize", i), L.txSize[i]);
    for (int i = 0; i < SizePicker::kSizeCount; ++i) {
        QRadioButton* rb = RadioButton("CKrbSize", i);
        rb->setVisible(true);
        Place(rb, L.rbSize[i]);
    }
    for (int i = 0; i < 5; ++i) Place(RadioButton("CKrbDiff", i), L.rbDiff[i]);
    Place(CheckBox("CKcbTimer"), L.cbTimer);
    Place(CheckBox("CKcbZeros"), L.cbZeros);
    for (int i = 0; i < 2; ++i) Place(RadioButton("CKrbKeyMouse", i), L.rbKeyMouse[i]);
    Place(PushButton("CKbnCreate"), L.bnCreate);
    Place(PushButton("CKbnHelp"), L.bnHelp);

    // Values from the settings. A size that is not one of the sixteen shows
    // (and stores) 8 x 8; a difficulty outside 0..4 shows and stores Easy.
    const int size = CreateTab::SizeIndexToSelect(Preferences.nRows, Preferences.nCols);
    SelectFromCode(RadioButton("CKrbSize", size), [this, size] { CKrbSize_Action(size); });
    const int diff = CreateTab::DifficultyToSelect(Preferences.Difficulty);
    SelectFromCode(RadioButton("CKrbDiff", diff), [this, diff] { CKrbDiff_Action(diff); });
    CheckBox("CKcbTimer")->setChecked(Preferences.UseTimer);
    CheckBox("CKcbZeros")->setChecked(Preferences.ZerosAllowed);
    const int mode = Preferences.KeyboardMode ? 0 : 1;
    SelectFromCode(RadioButton("CKrbKeyMouse", mode), [this, mode] { CKrbKeyMouse_Action(mode); });
}

void MainWindow::CKCanvas_Paint(QPainter& g) {
    CanvasControl* canvas = Canvas("CKCanvas");
    Graphics surface(g, canvas->width(), canvas->height());
    SizePicker::PaintSizeTable(surface, Preferences.MainFont);
}

void MainWindow::CKrbSize_Action(int index) {
    const SizePicker::GridSize size = SizePicker::SizeForIndex(index);
    if (size.rows == 0) return;
    Preferences.nRows = size.rows;
    Preferences.nCols = size.cols;
}

void MainWindow::CKrbDiff_Action(int index) { Preferences.Difficulty = index; }

void MainWindow::CKrbKeyMouse_Action(int index) {
    const bool toKeyboard = index == 0;
    // The setting is also the form in which the current puzzle keeps its
    // entries: changed alone, it would show the entries in the wrong form and
    // save them so (the Solve tab converts only from the setting's mode). So
    // the current puzzle follows the new mode, and so does the Solve tab.
    const bool convert = Preferences.ProgramOK && Puzzle.nRows >= 7 && toKeyboard != Preferences.KeyboardMode;
    if (convert) {
        if (toKeyboard) {
            SolvePlay::ConvertToKeyboard();
        } else {
            SolvePlay::ConvertToMouse();
        }
    }
    Preferences.KeyboardMode = toKeyboard;
    if (convert) RadioButton("SKrbKeyMouse", index)->setChecked(true);
}

void MainWindow::CKcbTimer_Action() { Preferences.UseTimer = CheckBox("CKcbTimer")->isChecked(); }

void MainWindow::CKcbZeros_Action() { Preferences.ZerosAllowed = CheckBox("CKcbZeros")->isChecked(); }

void MainWindow::CKbnHelp_Action() {
    if (HintsShowing) return;
    SetHintsShowIdx(3);  // the "Create Kakuro" page
    ShowTheHints();
}

void MainWindow::CKbnCreate_Action() {
    CreateCanceled = false;
    MainTabs().setVisible(false);
    if (HintsShowing) {
        HintsAccess::Close();
        SetHeight(OldHeight);
        SetTop(OldTop);
    }

    CreationRequest::Request& req = CreationRequest::Current();
    req.difficulty = Preferences.Difficulty;
    req.lastCol = Preferences.nCols - 1;
    req.lastRow = Preferences.nRows - 1;
    req.zerosAllowed = Preferences.ZerosAllowed;
    req.symmetrical = KakuroCreate::SymmetricalFor(req.difficulty, req.lastRow, req.lastCol);
    req.forPrint = false;
    wndCreate::Instance().nPuzzlesPerPage = 1;
    wndCreate::Instance().nPages = 1;
    wndCreate::Instance().ShowModalWithin(this);

    if (CreateCanceled) {
        if (Puzzle.nRows < 7) {
            // Nothing to go back to: stay on the Create tab rather than lay
            // out a Solve tab without a puzzle.
            MainTabs().setVisible(true);
            UpdateCreateNew();
            MainTabs().Refresh();
            return;
        }
        MainTabs().SetValue(0);
        ResizeGrid();
        return;
    }

    SelectedRow = -1;
    EditFieldCtl("SKedKey")->setVisible(false);
    Puzzle.UseTimer = CheckBox("CKcbTimer")->isChecked();
    Puzzle.ZeroIdx = CheckBox("CKcbZeros")->isChecked() ? 0 : 1;
    ResizeGrid();
    InitSave();
    TimerReset();
    // The Solve tab takes the entry mode; its handler switches the mode and
    // selects the first run, so it must run even when the mode is unchanged.
    const int mode = RadioButton("CKrbKeyMouse", 0)->isChecked() ? 0 : 1;
    SelectFromCode(RadioButton("SKrbKeyMouse", mode), [this, mode] { SKrbKeyMouse_Action(mode); });
    MainTabs().SetValue(0);
}
