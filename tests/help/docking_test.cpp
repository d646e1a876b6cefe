// Docking the help window below the main window on the screen the test runs
// on: the default offscreen screen (800 x 800) and, through the extra test
// runs of tests/help/CMakeLists.txt, screens of the other heights below.
#include "HelpTestSupport.h"
#include "help/HintsPlacement.h"

namespace {

using helptest::HelpFixture;

class Docking : public HelpFixture {};

struct ScreenCase {
    int screenHeight;
    Hints::DockCase dockCase;
    // The main window before and after docking, and the help window.
    int mainTop, mainHeight;
    int dockedTop, dockedHeight;
    int helpTop, helpHeight;
};

// The main window opens centred at its screen class's size (and kept 22
// above the screen's foot): 780 x 578 on the 800 x 600 screen, 900 x 650 on
// 950 x 700, 780 x 580 on 800 x 800 and 1000 x 700 on the others.
constexpr ScreenCase kScreens[] = {
    // 600 < 520 + 22 + 150 + 17; the help window keeps its minimum height
    // of 160 and ends at the foot of the screen.
    {600, Hints::DockCase::A, 22, 578, 22, 578, 440, 160},
    // 700 < 520 + 22 + 175 + 17: the help window floats over the main
    // window's foot.
    {700, Hints::DockCase::A, 50, 650, 22, 650, 525, 175},
    // 580 + 22 + 200 + 17 > 800: the main window is made 561 high.
    {800, Hints::DockCase::C, 121, 580, 22, 561, 600, 200},
    // h = 225, capped at 200; the lowered main window keeps its title bar
    // on the screen (top 22).
    {900, Hints::DockCase::C, 111, 700, 22, 661, 700, 200},
    // 700 + 22 + 250 + 17 <= 1024, but 173 + 700 + 250 + 17 > 1024.
    {1024, Hints::DockCase::B2, 173, 700, 22, 700, 739, 250},
    {1440, Hints::DockCase::B1, 381, 700, 381, 700, 1098, 250},
};

TEST_F(Docking, PlacesBothWindowsAndClosingPutsTheMainWindowBack) {
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    const ScreenCase* sc = nullptr;
    for (const ScreenCase& c : kScreens)
        if (c.screenHeight == screenHeight) sc = &c;
    if (!sc) GTEST_SKIP() << "no expectations for a screen " << screenHeight << " high";

    MainWindow& main = w();
    ASSERT_EQ(main.Top(), sc->mainTop);
    ASSERT_EQ(main.Height(), sc->mainHeight);
    const int left = main.Left();
    const int width = main.Width();

    main.PushButton("CKbnHelp")->click();
    EXPECT_EQ(Hints::PlanDock({0, 0, 0, screenHeight}, {left, sc->mainTop, width, sc->mainHeight},
                              main.MinHeight())
                  .dockCase,
              sc->dockCase);
    EXPECT_EQ(main.OldTop, sc->mainTop);
    EXPECT_EQ(main.OldHeight, sc->mainHeight);
    EXPECT_EQ(main.Top(), sc->dockedTop);
    EXPECT_EQ(main.Height(), sc->dockedHeight);
    EXPECT_EQ(main.Left(), left);
    EXPECT_EQ(main.Width(), width);
    EXPECT_EQ(Help().Left(), left);
    EXPECT_EQ(Help().Width(), width);
    EXPECT_EQ(Help().Top(), sc->helpTop);
    EXPECT_EQ(Help().Height(), sc->helpHeight);
    EXPECT_TRUE(main.HintsShowing);
    EXPECT_EQ(Page(), 3);
    // The lowered main window has its Create tab laid out anew.
    EXPECT_EQ(main.MainTabs().height(), main.Height() - 4);

    Help().close();
    EXPECT_EQ(main.Top(), sc->mainTop);
    EXPECT_EQ(main.Height(), sc->mainHeight);
}

}  // namespace
