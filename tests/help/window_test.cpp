// The help window on the real main window: created hidden, shown and
// activated, its pages and their text fields, following the main tab while
// active, the Help buttons, and closing.
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

#include "HelpTestSupport.h"
#include "app/Controls.h"
#include "create/HintsAccess.h"

namespace {

using helptest::HelpFixture;

class HelpWindow : public HelpFixture {};

// ------------------------------------------------------------ the accessor

TEST_F(HelpWindow, WritingThePageCreatesTheWindowHiddenAndInactive) {
    MainWindow& main = w();
    EXPECT_FALSE(wndHints::IsOpen());
    SetHintsShowIdx(3);
    ASSERT_TRUE(wndHints::IsOpen());
    EXPECT_TRUE(Help().isHidden());
    EXPECT_EQ(Help().ShowIdx, 3);
    EXPECT_FALSE(main.HintsShowing);
    EXPECT_EQ(Help().windowTitle(), "Corvane Hints");
    EXPECT_EQ(Help().HintsTab().Captions(),
              (QStringList{"Overview", "Solve (keyboard)", "Solve (mouse)", "Create Kakuro", "Create for print",
                           "Manual Input"}));
    for (int page = 0; page < Hints::kPageCount; ++page) EXPECT_EQ(FieldText(page), "") << page;
}

TEST_F(HelpWindow, PagesOutsideTheSixAreNotWritten) {
    w();
    SetHintsShowIdx(6);
    SetHintsShowIdx(-1);
    EXPECT_FALSE(wndHints::IsOpen());
    SetHintsShowIdx(5);
    SetHintsShowIdx(9);
    EXPECT_EQ(Help().ShowIdx, 5);
}

TEST_F(HelpWindow, SelectingAPageNeedsAnOpenWindow) {
    w();
    SelectHintsTab(2);
    EXPECT_FALSE(wndHints::IsOpen());
}

// ------------------------------------------------------------ activation

TEST_F(HelpWindow, ShowingActivatesAndBuildsThePageOfShowIdx) {
    MainWindow& main = w();
    SetHintsShowIdx(4);
    main.ShowTheHints();
    EXPECT_TRUE(Help().isVisible());
    EXPECT_TRUE(Help().HintsTab().isVisible());
    EXPECT_TRUE(main.HintsShowing);
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(FieldText(4), PageText(4));
    EXPECT_EQ(Help().nRows, 18);
    EXPECT_EQ(Help().Lines[0], "");
    // The overview is built only when the user asks for it.
    EXPECT_EQ(FieldText(0), "");

    // The six fields: under the tabs, the full width, as the user's text size.
    TabPanel& tabs = Help().HintsTab();
    EXPECT_EQ(CtlLeft(&tabs), 0);
    EXPECT_EQ(CtlTop(&tabs), 0);
    EXPECT_EQ(tabs.width(), Help().Width());
    EXPECT_EQ(tabs.height(), Help().Height());
    for (int i = 0; i < Hints::kPageCount; ++i) {
        QPlainTextEdit* field = Help().edHints(i);
        EXPECT_EQ(CtlLeft(field), 0) << i;
        EXPECT_EQ(CtlTop(field), 40) << i;
        EXPECT_EQ(field->width(), Help().Width()) << i;
        EXPECT_EQ(field->height(), Help().Height() - 42) << i;
        EXPECT_EQ(field->font().pixelSize(), Preferences.MainFont) << i;
        EXPECT_TRUE(field->isReadOnly()) << i;
    }
}

TEST_F(HelpWindow, AToolWindowShownWithoutBecomingActiveStillShowsItsPage) {
    // The platform shows the window but gives it no activation.
    MainWindow& main = w();
    SetHintsShowIdx(2);
    Help().show();
    EXPECT_TRUE(main.HintsShowing);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(FieldText(2), PageText(2));
    EXPECT_EQ(CtlTop(Help().edHints(2)), 40);
}

TEST_F(HelpWindow, ActivationAndDeactivationEventsDriveHintsShowing) {
    MainWindow& main = w();
    SetHintsShowIdx(3);
    main.ShowTheHints();
    ASSERT_TRUE(main.HintsShowing);

    ProgramLosesFocus();
    EXPECT_FALSE(main.HintsShowing);
    EXPECT_FALSE(Help().Active());

    // The user picks the overview, then comes back: activation selects the
    // page of ShowIdx again, built afresh and scrolled to its top.
    Help().HintsTab().SetValue(0);
    EXPECT_EQ(FieldText(0), PageText(0));
    Send(QEvent::WindowActivate);
    EXPECT_TRUE(main.HintsShowing);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Help().edHints(3)->verticalScrollBar()->value(), 0);

    // A second activation while active changes nothing.
    Help().HintsTab().SetValue(1);
    Send(QEvent::WindowActivate);
    EXPECT_EQ(Page(), 1);
}

TEST_F(HelpWindow, StaysActiveWhileTheUserWorksInTheMainWindow) {
    MainWindow& main = w();
    SetHintsShowIdx(3);
    main.ShowTheHints();

    QApplication::setActiveWindow(&main);
    Send(QEvent::WindowDeactivate);
    EXPECT_TRUE(main.HintsShowing);
    EXPECT_TRUE(Help().Active());

    // Leaving the program, whichever of its windows had the focus, ends it.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(main.HintsShowing);
}

TEST_F(HelpWindow, MinimisingDeactivates) {
    MainWindow& main = w();
    SetHintsShowIdx(1);
    main.ShowTheHints();
    Help().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(main.HintsShowing);
}

TEST_F(HelpWindow, ResizingFitsTheTabsAndFieldsToTheWindow) {
    MainWindow& main = w();
    SetHintsShowIdx(3);
    main.ShowTheHints();
    Help().SetWidth(900);
    Help().SetHeight(300);
    EXPECT_EQ(Help().HintsTab().width(), 900);
    EXPECT_EQ(Help().HintsTab().height(), 300);
    for (int i = 0; i < Hints::kPageCount; ++i) {
        QPlainTextEdit* field = Help().edHints(i);
        EXPECT_EQ(field->width(), 895) << i;
        EXPECT_EQ(field->height(), 258) << i;
        EXPECT_EQ(CtlTop(field), 40) << i;
    }
}

TEST_F(HelpWindow, TheUsersTabClickBuildsThePage) {
    MainWindow& main = w();
    SetHintsShowIdx(3);
    main.ShowTheHints();
    Help().HintsTab().TabBar()->setCurrentIndex(0);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(FieldText(0), PageText(0));
    EXPECT_EQ(Help().nRows, 11);
}

// ------------------------------------------------------------ following the main tab

TEST_F(HelpWindow, FollowsTheMainTabAndEntryModeOnlyWhileActive) {
    MainWindow& main = w();
    EnterSolveTab(/*keyboard=*/false);
    main.MainTabs().SetValue(1);
    SetHintsShowIdx(3);
    main.ShowTheHints();

    const struct {
        int tab;
        int page;
    } steps[] = {{2, 4}, {3, 5}, {1, 3}, {0, 2}, {3, 5}};
    for (const auto& step : steps) {
        main.MainTabs().SetValue(step.tab);
        EXPECT_EQ(Page(), step.page) << "tab " << step.tab;
        EXPECT_EQ(FieldText(step.page), PageText(step.page)) << "tab " << step.tab;
    }

    main.MainTabs().SetValue(0);
    main.RadioButton("SKrbKeyMouse", 0)->setChecked(true);
    EXPECT_EQ(Page(), 1);
    main.RadioButton("SKrbKeyMouse", 1)->setChecked(true);
    EXPECT_EQ(Page(), 2);

    // Inactive, the window keeps its page.
    ProgramLosesFocus();
    main.MainTabs().SetValue(3);
    EXPECT_EQ(Page(), 2);
    main.MainTabs().SetValue(0);
    main.RadioButton("SKrbKeyMouse", 0)->setChecked(true);
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(Help().ShowIdx, 3);
}

TEST_F(HelpWindow, LoadFromFileShowsNoPageOfItsOwn) {
    MainWindow& main = w();
    EnterSolveTab(/*keyboard=*/true);
    SetHintsShowIdx(1);
    main.ShowTheHints();
    ASSERT_EQ(Page(), 1);

    // The file chooser is cancelled; the Solve tab comes back as it was.
    main.MainTabs().SetValue(4);
    EXPECT_EQ(main.MainTabs().Value(), 0);
    EXPECT_EQ(Page(), 1);
    for (const int page : {0, 2, 3, 4, 5}) EXPECT_EQ(FieldText(page), "") << page;
}

// ------------------------------------------------------------ the Help buttons

TEST_F(HelpWindow, EachHelpButtonOpensItsPage) {
    MainWindow& main = w();
    const struct {
        const char* button;
        int tab;
        bool keyboard;
        int page;
    } buttons[] = {
        {"SKbnMain", 0, true, 1},
        {"SKbnMain", 0, false, 2},
        {"CKbnHelp", 1, false, 3},
        {"CPbnHelp", 2, false, 4},
    };
    for (const auto& b : buttons) {
        EnterSolveTab(b.keyboard);
        main.MainTabs().SetValue(b.tab);
        QPushButton* button = b.tab == 0 ? main.PushButton(b.button, 7) : main.PushButton(b.button);
        button->click();
        EXPECT_TRUE(main.HintsShowing) << b.button << " " << b.page;
        EXPECT_EQ(Help().ShowIdx, b.page);
        EXPECT_EQ(Page(), b.page);
        EXPECT_EQ(FieldText(b.page), PageText(b.page));
        HintsAccess::Close();
        EXPECT_FALSE(wndHints::IsOpen());
    }

    // The manual-input tab's button writes its page and docks the window
    // the same way.
    SetHintsShowIdx(5);
    main.ShowTheHints();
    EXPECT_EQ(Page(), 5);
    EXPECT_EQ(FieldText(5), PageText(5));
}

TEST_F(HelpWindow, HelpButtonsDoNothingWhileTheWindowIsActive) {
    MainWindow& main = w();
    EnterSolveTab(/*keyboard=*/true);
    main.PushButton("SKbnMain", 7)->click();
    ASSERT_EQ(Page(), 1);
    const int oldTop = main.OldTop;
    const int oldHeight = main.OldHeight;
    main.OldTop = -5;  // a second docking would save the top again

    main.RadioButton("SKrbKeyMouse", 1)->setChecked(true);
    main.PushButton("SKbnMain", 7)->click();
    main.MainTabs().SetValue(1);
    main.PushButton("CKbnHelp")->click();
    EXPECT_EQ(Help().ShowIdx, 1);
    EXPECT_EQ(Page(), 3);  // followed the tab, but no button chose a page
    EXPECT_EQ(main.OldTop, -5);
    main.OldTop = oldTop;
    EXPECT_EQ(main.OldHeight, oldHeight);
}

TEST_F(HelpWindow, AHelpButtonDocksAnInactiveWindowAgain) {
    MainWindow& main = w();
    main.PushButton("CKbnHelp")->click();
    ProgramLosesFocus();
    Help().SetTop(5);
    main.PushButton("CKbnHelp")->click();
    EXPECT_TRUE(main.HintsShowing);
    EXPECT_NE(Help().Top(), 5);
    EXPECT_EQ(Page(), 3);
}

// ------------------------------------------------------------ closing

TEST_F(HelpWindow, ClosingPutsTheMainWindowBackHeightFirst) {
    MainWindow& main = w();
    main.PushButton("CKbnHelp")->click();
    main.SetHeight(main.MinHeight());
    // A saved place whose foot lies within the band the main window keeps
    // free at the screen's foot: restoring the height after the top would
    // push the window up.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    main.OldHeight = 578;
    main.OldTop = area.bottom() + 1 - 578 - 10;
    Help().close();
    EXPECT_FALSE(wndHints::IsOpen());
    EXPECT_FALSE(main.HintsShowing);
    EXPECT_EQ(main.Height(), 578);
    EXPECT_EQ(main.Top(), area.bottom() + 1 - 578 - 10);
}

TEST_F(HelpWindow, AClosedWindowIgnoresActivationStillOnItsWay) {
    MainWindow& main = w();
    main.PushButton("CKbnHelp")->click();
    wndHints* closed = &Help();
    closed->close();  // deleted once the event loop runs
    ASSERT_FALSE(main.HintsShowing);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(closed, &activate);
    EXPECT_FALSE(main.HintsShowing);
}

TEST_F(HelpWindow, ReopeningStartsAFreshWindow) {
    MainWindow& main = w();
    main.PushButton("CKbnHelp")->click();
    Help().HintsTab().SetValue(5);
    Help().close();
    ASSERT_FALSE(wndHints::IsOpen());
    EXPECT_EQ(Help().ShowIdx, 0);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Help().nRows, 0);
    EXPECT_EQ(FieldText(5), "");
}

TEST_F(HelpWindow, TheHandOverClosesTheWindowAndPutsTheMainWindowBack) {
    // What "Solve Kakuro" of the manual input does while the window shows.
    MainWindow& main = w();
    main.PushButton("CKbnHelp")->click();
    const int oldTop = main.OldTop;
    const int oldHeight = main.OldHeight;
    ASSERT_TRUE(main.HintsShowing);
    HintsAccess::Close();
    main.SetHeight(main.OldHeight);
    main.SetTop(main.OldTop);
    EXPECT_FALSE(wndHints::IsOpen());
    EXPECT_FALSE(main.HintsShowing);
    EXPECT_EQ(main.Top(), oldTop);
    EXPECT_EQ(main.Height(), oldHeight);
}

TEST_F(HelpWindow, ClosingFromTheMainWindowLeavesAnUndockedWindowAlone) {
    MainWindow& main = w();
    SetHintsShowIdx(3);
    main.OldHeight = 0;  // never docked
    const int height = main.Height();
    HintsAccess::Close();
    EXPECT_TRUE(wndHints::IsOpen());
    EXPECT_EQ(main.Height(), height);
}

}  // namespace
