// The Solve tab on the real main window: a puzzle loaded from a file is laid
// out and painted in both entry modes. Set CORVANE_VIEW_PNG_DIR to keep the
// renderings as PNG files.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MainWindowTest.h"
#include "QueuedUser.h"
#include "SolutionPuzzle.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"
#include "solve/SolveLayout.h"

namespace {

// Fixture that gives each test a fresh main window driven by a QueuedUser; LoadPuzzle and Grab
// build on it.
class SolveTabTest : public FreshMainWindowTest<QueuedUser> {
protected:
    SolveTabTest() : FreshMainWindowTest("corvane-view") {}

    // A 10 x 12 puzzle file (9 x 11 playable), written and loaded through the
    // "Load from file" tab.
    MainWindow& LoadPuzzle(bool zeros, int difficulty)
    {
        std::string text;
        // Nine rows of eleven characters, one per playable square, joined row by row.
        const char* rows[9] = {"12x345x6789", "34x123x1234", "x5612x34x56", "78x9x123x12",
                               "12x34x56x78", "9x1234x5612", "12x34x1234x", "56x123x12x3",
                               "78x456x7891"};
        for (const char* row : rows)
            text += row;
        // zeroIdx is 0 with zeros and 1 without. The timer is off and no time has been used.
        UseSolutionPuzzle(text, 10, 12, difficulty, zeros ? 0 : 1, /*useTimer=*/false, /*timeUsed=*/0);
        const std::string file = (home_ / "puzzle.dat").string();
        // The save request is answered with this path, so WritePuzzle writes the file under the
        // test's home folder.
        user_.saveAnswers.push_back(file);
        Puzzle.WritePuzzle();
        // Clearing nRows lets the tests check, through Puzzle.nRows == 10, that the puzzle came
        // back from reading the file.
        Puzzle.nRows = 0;  // forget it: the file brings it back

        MainWindow& w = wndMain();
        user_.openAnswers.push_back(file);
        // The open request is queued before the switch to tab 4. The tests then expect the window
        // to be back on tab 0, the Solve tab.
        w.MainTabs().SetValue(4);
        return w;
    }

    QImage Grab(QWidget* widget, const std::string& name)
    {
        QImage image = widget->grab().toImage();
        // The image is saved only when the variable is set, and it is returned either way for
        // pixel checks.
        if (const char* dir = std::getenv("CORVANE_VIEW_PNG_DIR"))
            image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
        return image;
    }
};

unsigned Rgb(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Leftmost and rightmost columns holding dark (text) pixels; {-1, -1} when none.
std::pair<int, int> InkColumns(const QImage& image)
{
    int first = -1, last = -1;
    // Scans column by column and stops each column at its first dark pixel, since one is enough to
    // mark it.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The width of the ink of a text drawn whole in a font.
int InkWidthOf(const QString& text, const QFont& font)
{
    // Draws on a fixed 400 x 100 white image at baseline 70, so a text wider than 390 pixels is
    // clipped. With no ink both ends are -1 and the result is 1.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 70, text);
    p.end();
    const auto [first, last] = InkColumns(image);
    return last - first + 1;
}

TEST_F(SolveTabTest, LoadedPuzzleIsLaidOutOnTheSolveTab)
{
    MainWindow& w = LoadPuzzle(/*zeros=*/false, /*difficulty=*/2);
    ASSERT_TRUE(user_.messages.empty()) << user_.messages.front();
    ASSERT_EQ(w.MainTabs().Value(), 0);
    ASSERT_EQ(Puzzle.nRows, 10);
    EXPECT_EQ(w.Title(), "Corvane : Hard Kakuro puzzle    # rows = 10,  # cols = 12");

    CanvasControl* grid = w.Canvas("SKCanvas");
    CanvasControl* panel = w.Canvas("SKCanvasLeft");
    // The square size comes from the grid width, which the next checks require to be an exact
    // multiple in both directions.
    const int s = grid->width() / Puzzle.nCols;
    EXPECT_GT(s, 20);
    EXPECT_EQ(grid->width(), s * 12);
    EXPECT_EQ(grid->height(), s * 10);
    EXPECT_EQ(w.GridNums.size(), grid->size());
    // The panel is two button columns plus a 7-pixel gap, as in the layout tests.
    EXPECT_EQ(panel->width(), 2 * w.PushButton("SKbnMain", 0)->width() + 7);
    EXPECT_EQ(w.PushButton("SKbnMain", 6)->width(), w.PushButton("SKbnMain", 0)->width());
    EXPECT_FALSE(w.Canvas("SKCanvasZeros")->isVisibleTo(&w));
    EXPECT_LE(w.FullFont, 40);
    EXPECT_LE(w.HalfFont, w.FullFont);
    EXPECT_LE(w.ThirdFont, w.HalfFont);
    EXPECT_LE(w.NumFont[2], w.HalfFont);
    EXPECT_LE(w.PossFont, Preferences.MainFont);
    EXPECT_LE(w.LeftFont, Preferences.MainFont);
    EXPECT_GE(w.ThirdFont, 3);
}

TEST_F(SolveTabTest, ZerosBannerStandsAboveTheGrid)
{
    MainWindow& w = LoadPuzzle(/*zeros=*/true, /*difficulty=*/-1);
    ASSERT_EQ(w.MainTabs().Value(), 0);
    EXPECT_EQ(w.Title(), "Corvane :   # rows = 10,  # cols = 12");
    CanvasControl* zeros = w.Canvas("SKCanvasZeros");
    CanvasControl* grid = w.Canvas("SKCanvas");
    EXPECT_TRUE(zeros->isVisibleTo(&w));
    // The banner sits directly on top of the grid and shares its width.
    EXPECT_EQ(CtlTop(grid), CtlTop(zeros) + zeros->height());
    EXPECT_EQ(zeros->width(), grid->width());
    EXPECT_GT(zeros->height(), 0);
    const QImage banner = Grab(zeros, "zeros-banner");
    // A pixel near the banner's left edge, at mid-height, must show the banner's fixed colour.
    EXPECT_EQ(Rgb(banner, 2, banner.height() / 2), 0x0071FFu);
    EXPECT_GT(w.CircleRadius, 0);
}

TEST_F(SolveTabTest, BothEntryModesPaintTheLoadedPuzzle)
{
    MainWindow& w = LoadPuzzle(/*zeros=*/true, /*difficulty=*/0);
    ASSERT_EQ(w.MainTabs().Value(), 0);
    // Some play on the board: entries, marks, a typed candidate text.
    Puzzle.Large[1][1] = 1;
    Puzzle.NumStr[1][1] = "1";
    Puzzle.Small[1][2][2] = true;
    Puzzle.Small[1][2][0] = true;
    Puzzle.NumStr[2][1] = "359";
    CanvasControl* grid = w.Canvas("SKCanvas");

    for (bool keyboard : {false, true}) {
        Preferences.KeyboardMode = keyboard;
        w.SelectedRow = 1;
        // In keyboard mode the selection moves to square (1, 4), whose text "27" the typing box
        // must show.
        w.SelectedCol = keyboard ? 4 : 0;
        w.SelectedAcross = true;
        w.HeaderA = "Across : 3 in 2";
        w.HeaderD = keyboard ? "Down : 4 in 2" : "";
        Puzzle.PossStrsA = {};
        Puzzle.PossStrsA[0] = "0,3";
        Puzzle.PossStrsA[1] = "1,2";
        Puzzle.UsePossStrsA.fill(true);
        Puzzle.PossStrsD = {};
        Puzzle.PossStrsD[0] = "0,4";
        Puzzle.PossStrsD[1] = "1,3";
        Puzzle.UsePossStrsD.fill(true);
        w.PossArr = {true, true, true, true};
        Puzzle.NumStr[1][4] = keyboard ? "27" : "";
        w.UpdateSolve();
        const int s = grid->width() / Puzzle.nCols;
        EditField* box = w.EditFieldCtl("SKedKey");
        if (keyboard) {
            // The typing box stands over the selected square with its text.
            EXPECT_TRUE(box->isVisibleTo(&w));
            EXPECT_EQ(box->Text(), "27");
            // The box follows SolveLayout's rule: 3 in from the square's left, 6 narrower than the
            // square, with the height for a two-character text.
            EXPECT_EQ(CtlLeft(box), CtlLeft(grid) + 4 * s + 3);
            EXPECT_EQ(box->width(), s - 6);
            EXPECT_EQ(box->height(), w.EdHeight[2]);
            // With zeros in play the box accepts ten characters.
            EXPECT_EQ(box->maxLength(), 10);
        }
        const std::string mode = keyboard ? "keyboard" : "mouse";
        const QImage image = Grab(grid, "grid-" + mode);
        Grab(w.Canvas("SKCanvasLeft"), "panel-" + mode);
        Grab(&w, "window-" + mode);
        ASSERT_EQ(image.width(), grid->width());
        // (s/2, s/2) is the top-left corner square and (1.5 s, 0) is on the top frame; both are
        // black in either mode.
        EXPECT_EQ(Rgb(image, s / 2, s / 2), 0x000000u) << mode;            // corner square
        EXPECT_EQ(Rgb(image, s + s / 2, 0), 0x000000u) << mode;            // frame
        // This point is just inside square (1, 2), where the marks were set, and the expected
        // colour depends on the entry mode.
        EXPECT_EQ(Rgb(image, 2 * s + 2, s + 3), keyboard ? 0xE8E8E8u : 0xFFFF66u) << mode;  // mark for 2
    }
}

TEST_F(SolveTabTest, TypingBoxShowsItsWholeTextInSmallSquares)
{
    // The smallest window: 47-pixel squares without zeros, 45 with them.
    struct Case {
        bool zeros;
        const char* text;
    };
    for (const Case& c : {Case{false, "57"}, Case{false, "3956"}, Case{false, "1234567"}, Case{false, "123456789"},
                          Case{true, "1234567890"}}) {
        SCOPED_TRACE(c.text);
        MainWindow& w = LoadPuzzle(c.zeros, /*difficulty=*/1);
        ASSERT_EQ(w.MainTabs().Value(), 0);
        w.RadioButton("SKrbKeyMouse", 0)->setChecked(true);
        w.SetHeight(520);
        w.SetWidth(780);
        CanvasControl* grid = w.Canvas("SKCanvas");
        const int s = grid->width() / Puzzle.nCols;
        // A 520 x 780 window gives 47-pixel squares, or 45 when the zeros banner takes some of the
        // height.
        EXPECT_EQ(s, c.zeros ? 45 : 47);
        EditField* box = w.EditFieldCtl("SKedKey");
        // Clicking 3 pixels inside square (1, 1) selects it and shows the typing box.
        w.ClickCanvas(s + 3, s + 3);  // square (1, 1)
        ASSERT_TRUE(box->isVisibleTo(&w));
        for (const char* ch = c.text; *ch; ++ch) {
            // Each character goes first to the key handler. When the handler returns false, the
            // test inserts the character itself.
            if (!w.SKedKey_KeyDown(std::string(1, *ch)))
                box->insert(QString(QChar::fromLatin1(*ch)));
        }
        ASSERT_EQ(box->Text(), c.text);
        const QImage shown = Grab(box, std::string("typing-box-") + c.text);
        const auto [first, last] = InkColumns(shown);
        ASSERT_GE(first, 0);
        // Nothing scrolled out of sight: all of the text's ink is in the box.
        EXPECT_GE(last - first + 1, InkWidthOf(box->text(), box->font()));
        EXPECT_GT(first, 0);
        EXPECT_LT(last, shown.width() - 1);
        Grab(&w, std::string("window-typing-") + c.text);

        // A larger window refits the unchanged text to the larger square.
        const int before = CtlTextSize(box);
        w.SetHeight(600);
        w.SetWidth(800);
        ASSERT_GT(grid->width() / Puzzle.nCols, s);
        ASSERT_EQ(box->Text(), c.text);
        // After the resize, the text size must equal what TypingBoxTextSize gives for the same
        // text and the new box width.
        EXPECT_EQ(CtlTextSize(box), SolveLayout::TypingBoxTextSize(w.Measurer(), c.text, w.NumFont, box->width()));
        if (std::string(c.text) == "57") {
            EXPECT_GT(CtlTextSize(box), before);
        }
        box->clear();
    }
}

}  // namespace
