// The Solve tab's view methods of the main window: the layout pass, the
// window sizing for a new puzzle, the grid picture and the three Paint
// handlers. The arithmetic lives in SolveLayout, GridPicture and the
// painters; this file reads the window's state and applies their results.
#include <QPainter>
#include <algorithm>

#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "solve/GridPainter.h"
#include "solve/GridPicture.h"
#include "solve/PossPainter.h"
#include "solve/SectorGeometry.h"
#include "solve/SolveLayout.h"
#include "solve/SolvePlayInternal.h"

namespace {

void Place(QWidget* c, const SolveLayout::Rect& r)
{
    PlaceCtl(c, r.left, r.top, r.width, r.height);
}

}  // namespace

void MainWindow::UpdateSolve()
{
    TabPanel& tabs = MainTabs();
    SolveLayout::Input in;
    in.tabs = {CtlLeft(&tabs), CtlTop(&tabs), tabs.width(), tabs.height()};
    in.windowHeight = Height();
    in.mainFont = Preferences.MainFont;
    in.nRows = Puzzle.nRows;
    in.nCols = Puzzle.nCols;
    in.difficulty = Puzzle.Difficulty;
    in.zeroIdx = Puzzle.ZeroIdx;
    in.useTimer = Puzzle.UseTimer;
    in.pausedByPlayer = PausedByPlayer;
    in.keyboardMode = Preferences.KeyboardMode;
    in.selectedRow = SelectedRow;
    in.selectedCol = SelectedCol;
    const bool selectionInGrid = SelectedRow >= 0 && SelectedRow < kMaxGrid && SelectedCol >= 0 &&
                                 SelectedCol < kMaxGrid;
    if (!selectionInGrid)
        in.selectedRow = -1;
    else
        in.selectedTextLength = static_cast<int>(Puzzle.NumStr[SelectedRow][SelectedCol].size());
    const SolveLayout::Result r = SolveLayout::Compute(in, Measurer());

    SetTitle(r.title);

    for (int i = 0; i <= 9; ++i) {
        QPushButton* button = PushButton("SKbnMain", i);
        SetCtlTextSize(button, r.buttonTextSize[static_cast<std::size_t>(i)]);
        Place(button, r.buttons[static_cast<std::size_t>(i)]);
    }
    QLabel* paused = StaticText("SKPaused");
    SetCtlTextSize(paused, r.pausedTextSize);
    Place(paused, r.paused);

    PushButton("SKbnMain", 8)->setVisible(r.buttonVisible[8]);
    EditField* timer = EditFieldCtl("SKedTimer");
    timer->setVisible(r.timerVisible);
    PushButton("SKbnMain", 9)->setVisible(r.buttonVisible[9]);
    paused->setVisible(r.pausedVisible);
    PushButton("SKbnMain", 5)->setEnabled(true);
    PushButton("SKbnMain", 6)->setEnabled(true);

    SetCtlTextSize(timer, Preferences.MainFont);
    Place(timer, r.timer);
    for (int i = 0; i <= 1; ++i) {
        QRadioButton* radio = RadioButton("SKrbKeyMouse", i);
        SetCtlTextSize(radio, Preferences.MainFont);
        Place(radio, r.radios[static_cast<std::size_t>(i)]);
    }

    CanvasControl* panel = Canvas("SKCanvasLeft");
    CanvasControl* grid = Canvas("SKCanvas");
    CanvasControl* zeros = Canvas("SKCanvasZeros");
    Place(panel, r.panel);
    Place(grid, r.grid);
    Place(zeros, r.zeros);
    zeros->setVisible(r.zerosVisible);

    FullFont = r.fullFont;
    HalfFont = r.halfFont;
    ThirdFont = r.thirdFont;
    LeftFont = r.leftFont;
    PossFont = r.possFont;
    NumFont = r.numFont;
    EdHeight = r.edHeight;

    if (r.typingBoxWanted && CheckFilled() > 0) {
        EditField* box = EditFieldCtl("SKedKey");
        CheckMode = false;
        // Over the pause screen (a window resized during a dialog or a pause)
        // the box is placed but stays hidden, until the clock runs again.
        box->setVisible(!PuzzlePaused);
        box->SetLimitText(r.typingBoxLimit);
        // Not marked as the click handler's own write: the text-change handler
        // stores the text back and fits the box's text size.
        box->SetText(Puzzle.NumStr[SelectedRow][SelectedCol]);
        const SolveLayout::Rect place = SolveLayout::TypingBox(
            r, SelectedRow, SelectedCol, static_cast<int>(box->Text().size()));
        Place(box, place);
        // An unchanged text raises no text change: the new cell size still
        // needs a new fit.
        SolvePlay::FitTypingBox(*this, SelectedRow, r.cell);
        box->setFocus();
        box->setCursorPosition(static_cast<int>(box->text().size()));
    }

    CreateGridNums();
    grid->Refresh();
    panel->Refresh();
    zeros->Refresh();
}

void MainWindow::ResizeGrid()
{
    UpdateSolve();
    CheckResize(-1, 60 * Puzzle.nCols + 50 + Canvas("SKCanvasLeft")->width(), -1,
                60 * Puzzle.nRows + CtlTop(RadioButton("SKrbKeyMouse", 0)), true);
    UpdateSolve();
}

void MainWindow::CreateGridNums()
{
    CanvasControl* grid = Canvas("SKCanvas");
    GridPicture::Built built =
        GridPicture::Build(Puzzle, grid->width(), grid->height(), HalfFont, ThirdFont);
    GridNums = std::move(built.picture);
    CircleRadius = built.circleRadius;
    // The picture is finished here; no surface stays open on it.
    GridNumsG.reset();
}

void MainWindow::SKCanvas_Paint(QPainter& painter)
{
    CanvasControl* grid = Canvas("SKCanvas");
    Graphics g(painter, grid->width(), grid->height());
    GridPainter::State st;
    st.keyboardMode = Preferences.KeyboardMode;
    st.paused = PuzzlePaused;
    st.checkMode = CheckMode;
    st.selectedRow = SelectedRow;
    st.selectedCol = SelectedCol;
    st.selectedAcross = SelectedAcross;
    st.mainFont = Preferences.MainFont;
    st.fullFont = FullFont;
    st.halfFont = HalfFont;
    st.numFont = NumFont;
    st.typingBoxColour = EditFieldCtl("SKedKey")->BackColor().rgb() & 0xFFFFFFu;
    // A picture made for another canvas size would no longer line up.
    if (GridNums.size() == grid->size())
        st.gridPicture = &GridNums;
    GridPainter::Paint(g, Puzzle, st);
}

void MainWindow::SKCanvasLeft_Paint(QPainter& painter)
{
    CanvasControl* panel = Canvas("SKCanvasLeft");
    Graphics g(painter, panel->width(), panel->height());
    PossPainter::State st;
    st.keyboardMode = Preferences.KeyboardMode;
    st.selectedRow = SelectedRow;
    st.headerA = HeaderA;
    st.headerD = HeaderD;
    st.possArr = PossArr;
    st.possFont = PossFont;
    st.leftFont = LeftFont;
    st.mainFont = Preferences.MainFont;
    PossPainter::Paint(g, Puzzle, st);
}

void MainWindow::SKCanvasZeros_Paint(QPainter& painter)
{
    CanvasControl* zeros = Canvas("SKCanvasZeros");
    Graphics g(painter, zeros->width(), zeros->height());
    GridPainter::PaintZerosBanner(g, Preferences.MainFont);
}
