#pragma once
// Grids for the Manual input tests, drawn as text, and a main window on the
// Manual input tab driven through real mouse and key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowTest.h"
#include "QueuedUser.h"
#include "app/MainWindow.h"
#include "help/HintsWindow.h"
#include "manual/ManualGrid.h"
#include "manual/ManualRules.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace manualtest {

using ManualInput::Grid;

// A grid drawn row by row, border included: '#' black, anything else white.
// No totals (-1 everywhere).
inline Grid GridOf(std::initializer_list<const char*> rows) {
    Grid g;
    g.nRows = static_cast<int>(rows.size());
    int r = 0;
    for (const char* row : rows) {
        const std::string line(row);
        g.nCols = static_cast<int>(line.size());
        for (int c = 0; c < g.nCols; ++c) {
            g.Black[r][c] = line[static_cast<std::size_t>(c)] == '#';
            g.Across[r][c] = -1;
            g.Down[r][c] = -1;
        }
        ++r;
    }
    return g;
}

// A grid of the given size with every total a solution implies, from the
// solution text of the hand-over ('x' black, else the digit) read as the
// Solve tab reads it; untyped totals are 0 where a run starts.
inline Grid PuzzleGrid(const std::string& solution, int rows, int cols) {
    auto p = std::make_unique<TPuzzle>();
    p->GetManual(solution, rows, cols);
    Grid g;
    g.nRows = rows;
    g.nCols = cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            g.Black[r][c] = p->Black[r][c];
            g.Across[r][c] = g.Black[r][c] && p->Across[r][c] > 0 ? p->Across[r][c] : std::int8_t{-1};
            g.Down[r][c] = g.Black[r][c] && p->Down[r][c] > 0 ? p->Down[r][c] : std::int8_t{-1};
        }
    ManualInput::NumberRuns(g);
    return g;
}

// A published-style 8 x 8 puzzle, two-way symmetric, that logic alone solves.
//        c1 c2 c3 c4 c5 c6 c7
//   r1    #  4  1  3  #  #  #
//   r2    #  6  2  1  3  5  4
//   r3    #  9  3  #  1  9  3
//   r4    6  2  #  #  #  8  6
//   r5    1  3  6  #  5  7  #
//   r6    3  7  5  1  2  4  #
//   r7    #  #  #  2  9  6  #
inline constexpr const char* kLogicSolution = "x413xxxx621354x93x19362xxx86136x57x375124xxxx296x";
// The same grid with the square of digits at rows 2-3, columns 5-6 made
// 5 9 / 9 5: swapping them keeps every total, so the puzzle has two solutions.
inline constexpr const char* kTwoSolutions = "x413xxxx621594x93x95362xxx86136x57x375124xxxx296x";

// The logic puzzle with the down total of (1, 5) over two squares set to 2,
// which no two different digits 1..9 make.
inline Grid ImpossibleGrid() {
    Grid g = PuzzleGrid(kLogicSolution, 8, 8);
    g.Down[1][5] = 2;
    return g;
}

// The main window, opened without a stored puzzle, then on the Manual input
// tab at a window of 1000 x 700 with interface text size 14.
class ManualTabTest : public FreshMainWindowTest<QueuedUser> {
public:
    ManualTabTest() : FreshMainWindowTest("corvane-manual") {}

    void SetUp() override {
        FreshMainWindowTest::SetUp();
        ForgetPuzzle();
        w_ = &wndMain();
        KakuroCreate::BuildFixedTables();
        UseWindowSize(1000, 700, 14);
    }

    void TearDown() override {
        wndHints::DestroyInstance();
        QApplication::setActiveWindow(nullptr);
        FreshMainWindowTest::TearDown();
    }

    MainWindow& w() { return *w_; }

    void UseWindowSize(int width, int height, int font) {
        Preferences.MainFont = font;
        w().MainTabs().SetTextSize(font);
        w().SetWidth(width);
        w().SetHeight(height);
    }

    void Enter() {
        if (w().MainTabs().Value() == 3) w().MainTabs().SetValue(1);
        w().MainTabs().SetValue(3);
        PlaceControls();
    }

    // Paints the instruction panel once, which places the step's controls.
    void PlaceControls() {
        CanvasControl* panel = w().Canvas("MNCanvasLeft");
        QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        w().MNCanvasLeft_Paint(painter);
    }

    // Makes `g` the manual grid (colours and totals; its size too), with the
    // border black over all 24 squares as start-up leaves it.
    static void Install(const Grid& g) {
        ManualInput::StoreGrid(g);
        for (int i = 0; i < kMaxGrid; ++i) Puzzle.ManualBlack[0][i] = Puzzle.ManualBlack[i][0] = true;
    }

    CanvasControl* GridCanvas() { return w().Canvas("MNCanvas"); }
    int Square() { return GridCanvas()->width() / Preferences.ManualnCols; }

    // A click on the grid canvas at (dx, dy) inside square (row, col).
    void Click(int row, int col, int dx = -1, int dy = -1) {
        const int s = Square();
        ClickAt(col * s + (dx < 0 ? s / 2 : dx), row * s + (dy < 0 ? s / 2 : dy));
    }
    void ClickAt(int x, int y) {
        const QPointF p(x, y);
        QMouseEvent ev(QEvent::MouseButtonPress, p, GridCanvas()->mapToGlobal(p), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(GridCanvas(), &ev);
        AwaitVerdict();
    }
    // The across half and the down half of a black square.
    void ClickAcross(int row, int col) { Click(row, col, Square() - 4, 3); }
    void ClickDown(int row, int col) { Click(row, col, 3, Square() - 4); }

    // A key pressed while the grid canvas has the focus; true when taken.
    bool Key(Qt::Key key, const QString& text) {
        QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(GridCanvas(), &ev);
        AwaitVerdict();
        return ev.isAccepted();
    }
    void Type(const std::string& digits) {
        for (char ch : digits) Key(static_cast<Qt::Key>(Qt::Key_0 + (ch - '0')), QString(QChar(ch)));
    }
    void Tab() { Key(Qt::Key_Tab, QStringLiteral("\t")); }

    void Press(int button) {
        w().PushButton("MNbn", button)->click();
        AwaitVerdict();
    }

    // The solver judges complete totals away from the interface thread; a
    // user who has acted waits for its verdict before looking, as the
    // helpers above do.
    void AwaitVerdict() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return w().ManualState != ManualInput::kChecking; }, 20000))
            << "no verdict came";
    }
    bool Shown(QWidget* c) { return c->isVisibleTo(&w()); }

    MainWindow* w_ = nullptr;
};

}  // namespace manualtest
