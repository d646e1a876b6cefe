// Where the help window docks: its height from the available height, and the
// four cases of making room below the main window.
#include <gtest/gtest.h>

#include <string>

#include "help/HintsPlacement.h"

namespace {

using Hints::DockCase;

constexpr int kMainMinHeight = 520;

TEST(DockHeight, IsAQuarterOfTheAvailableHeightWithinBounds) {
    const struct {
        int available, height;
    } cases[] = {{400, 150}, {599, 150}, {600, 150}, {800, 200}, {1000, 250}, {1003, 250}, {1200, 250}};
    for (const auto& c : cases) EXPECT_EQ(Hints::DockHeight(c.available), c.height) << c.available;
}

struct DockCaseRow {
    const char* name;
    ScreenArea area;
    WindowFrame main;  // before docking
    DockCase dockCase;
    int helpHeight;
    // The main window afterwards, as the plan leaves it (-1: unchanged).
    int mainTop;
    int mainHeight;
    // The help window's top, the main window's top read back being the
    // planned one.
    int helpTop;
};

class Dock : public ::testing::TestWithParam<DockCaseRow> {};

TEST_P(Dock, PlansTheCase) {
    const DockCaseRow& row = GetParam();
    const Hints::DockPlan plan = Hints::PlanDock(row.area, row.main, kMainMinHeight);
    EXPECT_EQ(plan.dockCase, row.dockCase);
    EXPECT_EQ(plan.helpHeight, row.helpHeight);
    EXPECT_EQ(plan.movesMain ? plan.mainTop : -1, row.mainTop);
    EXPECT_EQ(plan.lowersMain ? plan.mainHeight : -1, row.mainHeight);
    const int topNow = plan.movesMain ? plan.mainTop : row.main.top;
    const int heightNow = plan.lowersMain ? plan.mainHeight : row.main.height;
    EXPECT_EQ(Hints::DockedHelpTop(plan, row.area, topNow, heightNow, plan.helpHeight), row.helpTop);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dock,
    ::testing::Values(
        // 700 < 520 + 22 + 175 + 17: the main window to the top, the help
        // window at the bottom over it.
        DockCaseRow{"A", {0, 22, 1000, 700}, {10, 100, 780, 580}, DockCase::A, 175, 44, -1, 547},
        // 744: h = 186 and 520 + 22 + 186 + 17 = 745 > 744.
        DockCaseRow{"A744", {0, 0, 1000, 744}, {10, 22, 780, 580}, DockCase::A, 186, 22, -1, 558},
        // 745: h = 186 and 745 is not below 745; a main window of the
        // minimum height then fits above it: 22 + 520 + 186 + 17 = 745.
        DockCaseRow{"B745", {0, 0, 1000, 745}, {10, 22, 780, 520}, DockCase::B1, 186, -1, -1, 559},
        // 44 + 700 + 250 + 17 = 1011 <= 1222.
        DockCaseRow{"B1", {0, 22, 1400, 1200}, {10, 44, 1000, 700}, DockCase::B1, 250, -1, -1, 761},
        // 989 <= 1000, but 183 + 700 + 250 + 17 = 1150 > 1022.
        DockCaseRow{"B2", {0, 22, 1400, 1000}, {10, 183, 1000, 700}, DockCase::B2, 250, 22, -1, 739},
        // 700 + 22 + 225 + 17 = 964 > 900: h is capped at 200 and the main
        // window made 661 high.
        DockCaseRow{"C", {0, 0, 1400, 900}, {10, 100, 1000, 700}, DockCase::C, 200, 0, 661, 700},
        // Below the cap: the help window keeps its quarter.
        DockCaseRow{"CUncapped", {0, 30, 1024, 768}, {10, 60, 1000, 700}, DockCase::C, 192, 30, 537, 606}),
    [](const ::testing::TestParamInfo<DockCaseRow>& info) { return std::string(info.param.name); });

TEST(Dock, CaseABoundaryLiesBetween744And745) {
    for (int ah = 600; ah <= 1400; ++ah) {
        const Hints::DockPlan plan = Hints::PlanDock({0, 0, 2000, ah}, {0, 22, 780, kMainMinHeight}, kMainMinHeight);
        EXPECT_EQ(plan.dockCase == DockCase::A, ah <= 744) << ah;
    }
}

TEST(Dock, LoweringNeverGoesBelowTheMainWindowsMinimum) {
    for (int ah = 745; ah <= 1400; ++ah) {
        for (int height = kMainMinHeight; height <= 1300; height += 7) {
            const Hints::DockPlan plan = Hints::PlanDock({0, 0, 2000, ah}, {0, 22, 1000, height}, kMainMinHeight);
            if (!plan.lowersMain) continue;
            EXPECT_GE(plan.mainHeight, kMainMinHeight) << ah << " " << height;
            EXPECT_LE(plan.helpHeight, Hints::kShrinkDockHeight);
        }
    }
}

TEST(Dock, HelpWindowTallerThanPlannedStillEndsAtTheBottom) {
    // A help window that keeps its minimum height of 160 on a short screen.
    const ScreenArea area{0, 0, 800, 600};
    const Hints::DockPlan plan = Hints::PlanDock(area, {10, 22, 780, 578}, kMainMinHeight);
    ASSERT_EQ(plan.dockCase, DockCase::A);
    EXPECT_EQ(plan.helpHeight, 150);
    EXPECT_EQ(Hints::DockedHelpTop(plan, area, 22, 578, 160), 440);
}

TEST(Dock, CaseB2PlacesTheHelpWindowBelowTheMainWindowAsItNowStands) {
    const ScreenArea area{0, 22, 1400, 1000};
    const Hints::DockPlan plan = Hints::PlanDock(area, {10, 183, 1000, 700}, kMainMinHeight);
    ASSERT_EQ(plan.dockCase, DockCase::B2);
    // The window system kept the title bar in the area: top 44, not 22.
    EXPECT_EQ(Hints::DockedHelpTop(plan, area, 44, 700, 250), 44 + 717);
}

}  // namespace
