// The "Create for print" tab: its layout, the setting controls, "Help",
// "Create/print puzzles" (the batch print), and the print of the current
// puzzle that the print dialog runs.
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "create/CreateWindow.h"
#include "create/CreationRequest.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "print/DarknessSwatches.h"
#include "print/PrintDialog.h"
#include "print/PrintPageLayout.h"
#include "print/PrintPages.h"
#include "print/PrintTabLayout.h"
#include "print/Printing.h"
#include "solve/SolveServices.h"

namespace {

// Applies one computed box to a control; PrintTab::Compute gives every left and top in window
// coordinates.
void Place(QWidget* c, const PrintTab::Box& b) { PlaceCtl(c, b.left, b.top, b.width, b.height); }

// The Solve tab's "Print" opens the print dialog.
[[maybe_unused]] const bool g_printDialogInstalled = (SolveServices().showPrintModal = [] { wndPrint::ShowModal(); },
                                                      true);

// The page count, stored and shown.
void SetPrintPages(MainWindow& w, int pages) {
    // Every page-count change in this file goes through here, so the setting and the edit field's
    // text are updated together.
    Preferences.PrintnPages = pages;
    w.EditFieldCtl("CPednPages")->SetText(std::to_string(pages));
}

// A batch is being made or printed: a second press starts nothing.
bool g_batchRunning = false;

}  // namespace

// Reads the controls' current sizes and lets PrintTab::Compute lay out the tab from them and from
// caption widths at the interface font. It then applies the font and the boxes, and turns on the
// buttons that match the stored settings.
void MainWindow::UpdateCreatePrint() {
    SetTitle(PrintTab::kTitle);
    const int font = Preferences.MainFont;
    const TextMeasurer& measurer = Measurer();

    PrintTab::Inputs in;
    in.tabsWidth = MainTabs().width();
    in.tabsHeight = MainTabs().height();
    in.sizeHeight = RadioButton("CPrbSize", 0)->height();
    in.diffHeight = RadioButton("CPrbDiff", 0)->height();
    in.answersHeight = CheckBox("CPcbAnswers")->height();
    in.zerosHeight = CheckBox("CPcbZeros")->height();
    in.textHeight = StaticText("CPText")->height();
    in.pagesWidth = EditFieldCtl("CPednPages")->width();
    in.pagesHeight = EditFieldCtl("CPednPages")->height();
    in.spinWidth = UpDown("CPspn")->width();
    in.spinHeight = UpDown("CPspn")->height();
    in.buttonHeight = PushButton("CPbnCreate")->height();
    // Captures the measurer by reference and is only called while Compute runs below; it converts
    // the UTF-8 text to a QString before measuring at the interface font.
    in.widthOf = [&measurer, font](std::string_view t) {
        return measurer.StringWidth(QString::fromUtf8(t.data(), static_cast<int>(t.size())), font);
    };
    const PrintTab::Layout L = PrintTab::Compute(in);

    // Three size buttons and five difficulty buttons, matching the lengths of the layout's rbSize
    // and rbDiff arrays.
    for (int i = 0; i < 3; ++i) SetCtlTextSize(RadioButton("CPrbSize", i), font);
    SetCtlTextSize(CheckBox("CPcbAnswers"), font);
    SetCtlTextSize(CheckBox("CPcbZeros"), font);
    SetCtlTextSize(StaticText("CPText"), font);
    for (int i = 0; i < 5; ++i) SetCtlTextSize(RadioButton("CPrbDiff", i), font);
    SetCtlTextSize(PushButton("CPbnCreate"), font);
    SetCtlTextSize(PushButton("CPbnHelp"), font);

    // Frames before what they hold, so that window coordinates map through
    // parents that are already in place.
    Place(Rectangle("CPRectSize"), L.rectSize);
    Place(Rectangle("CPRectOptions"), L.rectOptions);
    Place(Rectangle("CPRectColor"), L.rectColor);
    Place(Rectangle("CPRectDiff"), L.rectDiff);
    for (int i = 0; i < 3; ++i) Place(RadioButton("CPrbSize", i), L.rbSize[i]);
    Place(CheckBox("CPcbAnswers"), L.cbAnswers);
    Place(CheckBox("CPcbZeros"), L.cbZeros);
    Place(StaticText("CPText"), L.text);
    Place(EditFieldCtl("CPednPages"), L.edPages);
    Place(UpDown("CPspn"), L.spn);
    for (int i = 0; i < 5; ++i) Place(RadioButton("CPrbDiff", i), L.rbDiff[i]);
    Place(PushButton("CPbnHelp"), L.bnHelp);
    Place(PushButton("CPbnCreate"), L.bnCreate);
    CanvasControl* canvas = Canvas("CPCanvas");
    Place(canvas, L.canvas);
    // The swatch code positions the darkness buttons from the canvas, which already has its box at
    // this point.
    const std::array<QRadioButton*, 3> darkness{RadioButton("CPrbColor", 0), RadioButton("CPrbColor", 1),
                                                RadioButton("CPrbColor", 2)};
    Swatches::PlaceButtons(canvas, darkness, font);
    canvas->Refresh();

    // Values from the settings; a stored value outside its range shows (and
    // stores) the nearest one.
    RadioButton("CPrbSize", PrintTab::SizeToSelect(Preferences.PrintSize))->setChecked(true);
    CheckBox("CPcbZeros")->setChecked(Preferences.ZerosAllowed);
    SetPrintPages(*this, std::clamp(Preferences.PrintnPages, 1, 5));
    RadioButton("CPrbDiff", PrintTab::DifficultyToSelect(Preferences.Difficulty))->setChecked(true);
    CheckBox("CPcbAnswers")->setChecked(Preferences.PrintAns);
    RadioButton("CPrbColor", PrintTab::DarknessToSelect(Preferences.PrintColor))->setChecked(true);
}

// Draws through the program's Graphics wrapper, sized to the canvas, and hands the swatch code the
// three darkness buttons and the interface font.
void MainWindow::CPCanvas_Paint(QPainter& g) {
    CanvasControl* canvas = Canvas("CPCanvas");
    Graphics surface(g, canvas->width(), canvas->height());
    Swatches::Paint(surface, canvas,
                    {RadioButton("CPrbColor", 0), RadioButton("CPrbColor", 1), RadioButton("CPrbColor", 2)},
                    Preferences.MainFont);
}

// Each handler stores its button's index or its box's state as it is; the clamps in
// UpdateCreatePrint map stored values back onto buttons.
void MainWindow::CPrbDiff_Action(int index) { Preferences.Difficulty = index; }
void MainWindow::CPrbSize_Action(int index) { Preferences.PrintSize = index; }
void MainWindow::CPrbColor_Action(int index) { Preferences.PrintColor = index; }
void MainWindow::CPcbZeros_Action() { Preferences.ZerosAllowed = CheckBox("CPcbZeros")->isChecked(); }
void MainWindow::CPcbAnswers_Action() { Preferences.PrintAns = CheckBox("CPcbAnswers")->isChecked(); }

// The step functions stop at the ends: Up from 5 stores 5 again, and Down from 1 stores 1.
void MainWindow::CPspn_Up() { SetPrintPages(*this, PrintTab::PagesAfterUp(Preferences.PrintnPages)); }
void MainWindow::CPspn_Down() { SetPrintPages(*this, PrintTab::PagesAfterDown(Preferences.PrintnPages)); }

void MainWindow::CPbnHelp_Action() {
    // While the hints are showing, a press does nothing.
    if (HintsShowing) return;
    SetHintsShowIdx(4);  // the "Create for print" page
    ShowTheHints();
}

void MainWindow::CPbnCreate_Action() { PrintMult(); }

// Runs the create window for a batch of the chosen size, difficulty and zeros setting. Unless
// creation was cancelled, it then prints the pages from the shared Puzzle.
void MainWindow::PrintMult() {
    if (g_batchRunning) return;
    g_batchRunning = true;
    // Its destructor clears the flag on every way out of this function, the cancel return
    // included.
    struct Done {
        ~Done() { g_batchRunning = false; }
    } done;

    // Cleared before the create window runs, so that a cancel left over from an earlier batch does
    // not stop this one.
    CreateCanceled = false;
    // The size buttons decide the size; the third when neither of the first two is on.
    const int size = RadioButton("CPrbSize", 0)->isChecked() ? 0 : RadioButton("CPrbSize", 1)->isChecked() ? 1 : 2;
    const PrintPage::BatchSize batch = PrintPage::BatchSizeFor(size);
    PrintPages::BatchSettings settings;
    settings.size = size;
    // Clamped again as in UpdateCreatePrint; a stored 7 gives 5 pages.
    settings.pages = std::clamp(Preferences.PrintnPages, 1, 5);
    settings.answers = Preferences.PrintAns;
    settings.zeros = Preferences.ZerosAllowed;
    settings.difficulty = Preferences.Difficulty;

    // The shared request the create window works from: always symmetrical, marked for print, and
    // bounded by the batch size's last row and column.
    CreationRequest::Request& req = CreationRequest::Current();
    req.difficulty = Preferences.Difficulty;
    req.zerosAllowed = settings.zeros;
    req.symmetrical = true;
    req.lastRow = batch.lastRow;
    req.lastCol = batch.lastCol;
    req.forPrint = true;
    wndCreate::Instance().nPages = settings.pages;
    wndCreate::Instance().nPuzzlesPerPage = batch.perPage;
    wndCreate::Instance().ShowModalWithin(this);
    // Returns before any printer is asked for; the Done guard still clears the running flag.
    if (CreateCanceled) return;

    // Read when the pages are drawn, as the job may have taken a while.
    settings.darkness = Preferences.PrintColor;
    // The callback passes on DrawBatchPages' result, so a page that cannot be started fails the
    // job.
    const PrintOutcome outcome = RunPrintJob(ProgramPrinterProvider(), [&](PrintSurface& s) {
        return PrintPages::DrawBatchPages(s, settings, Puzzle);
    });
    // Only a failed job shows a message; a cancelled print dialog is silent.
    ReportPrintFailure(outcome);
}

// Prints the current puzzle in one job, with or without the player's entries; the darkness setting
// is read once, before the printer is chosen.
void MainWindow::PrintKakuro(bool withEntries) {
    const int darkness = Preferences.PrintColor;
    const PrintOutcome outcome = RunPrintJob(ProgramPrinterProvider(), [&](PrintSurface& s) {
        PrintPages::DrawCurrentPuzzlePage(s, Puzzle, darkness, withEntries);
        // Always true, so this job can fail only in starting, finishing or storing it, never on a
        // page.
        return true;
    });
    ReportPrintFailure(outcome);
}
