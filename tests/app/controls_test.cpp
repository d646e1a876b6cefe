// The main window's controls as created, and the control layer itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QTabBar>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "TempHome.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"

namespace {

using K = ControlKind;

// One expected control; the table below lists them in the order the window creates them, so
// `order` must match the entry's position in the control list.
struct Row {
    int order;            // place in the creation sequence, 1-based
    const char* name;     // as looked up
    int index;            // kNoIndex for a single control
    K kind;
    const char* caption;  // exact, leading blanks included
    const char* parent;   // "" for the window itself
    int page;             // TabPanelIndex
};

// Short name so that rows for single controls stay on one line.
constexpr int N = kNoIndex;
// Parent name of controls placed straight on a tab page; the first test compares `parent` against
// it to decide which widget should hold the control.
const char* const kTabs = "MainTabs";

// Page 0 marks the tab panel and the timer, which lie on the window itself; pages 1 to 4 are the
// Solve, Create, print and Manual tabs, and no control sits on the fifth tab. Members of an array
// need not be created in index order: CKrbSize runs 3 to 11, then 2, 1, 0, then 12 to 15, and MNbn
// is mixed the same way. Captions keep their leading blanks because they are compared exactly.
const Row kRows[] = {
    {1, "MainTabs", N, K::TabPanel,
     "Solve Kakuro|Create Kakuro|Create for print|Manual input|Load from file", "", 0},
    {2, "CKRectSize", N, K::Rectangle, "", kTabs, 2},
    {3, "CKCanvas", N, K::Canvas, "", "CKRectSize", 2},
    {4, "CKrbSize", 3, K::RadioButton, "", "CKCanvas", 2},
    {5, "CKrbSize", 4, K::RadioButton, "", "CKCanvas", 2},
    {6, "CKrbSize", 5, K::RadioButton, "", "CKCanvas", 2},
    {7, "CKrbSize", 6, K::RadioButton, "", "CKCanvas", 2},
    {8, "CKrbSize", 7, K::RadioButton, "", "CKCanvas", 2},
    {9, "CKrbSize", 8, K::RadioButton, "", "CKCanvas", 2},
    {10, "CKrbSize", 9, K::RadioButton, "", "CKCanvas", 2},
    {11, "CKrbSize", 10, K::RadioButton, "", "CKCanvas", 2},
    {12, "CKrbSize", 11, K::RadioButton, "", "CKCanvas", 2},
    {13, "CKrbSize", 2, K::RadioButton, "", "CKCanvas", 2},
    {14, "CKrbSize", 1, K::RadioButton, "", "CKCanvas", 2},
    {15, "CKrbSize", 0, K::RadioButton, "", "CKCanvas", 2},
    {16, "CKrbSize", 12, K::RadioButton, "", "CKCanvas", 2},
    {17, "CKrbSize", 13, K::RadioButton, "", "CKCanvas", 2},
    {18, "CKrbSize", 14, K::RadioButton, "", "CKCanvas", 2},
    {19, "CKrbSize", 15, K::RadioButton, "", "CKCanvas", 2},
    {20, "CKRectOptions", N, K::Rectangle, "", kTabs, 2},
    {21, "CKRectDiff", N, K::Rectangle, "", kTabs, 2},
    {22, "CKRectKey", N, K::Rectangle, "", kTabs, 2},
    {23, "SKrbKeyMouse", 0, K::RadioButton, "Use keyboard", kTabs, 1},
    {24, "SKbnMain", 0, K::PushButton, "Check", kTabs, 1},
    {25, "SKbnMain", 1, K::PushButton, "Fill all", kTabs, 1},
    {26, "SKbnMain", 2, K::PushButton, "Clear all", kTabs, 1},
    {27, "SKbnMain", 3, K::PushButton, "Undo", kTabs, 1},
    {28, "SKbnMain", 4, K::PushButton, "Print", kTabs, 1},
    {29, "SKbnMain", 5, K::PushButton, "Save", kTabs, 1},
    {30, "SKbnMain", 7, K::PushButton, "Help", kTabs, 1},
    {31, "SKbnMain", 8, K::PushButton, "Pause", kTabs, 1},
    {32, "SKrbKeyMouse", 1, K::RadioButton, "Use mouse", kTabs, 1},
    {33, "SKCanvasLeft", N, K::Canvas, "", kTabs, 1},
    {34, "SKedTimer", N, K::EditField, "", kTabs, 1},
    {35, "SKCanvas", N, K::Canvas, "", kTabs, 1},
    {36, "SKedKey", N, K::EditField, "", "SKCanvas", 1},
    {37, "CKrbKeyMouse", 0, K::RadioButton, " Use keyboard", kTabs, 2},
    {38, "CKrbDiff", 0, K::RadioButton, " Easy", kTabs, 2},
    {39, "CKrbDiff", 1, K::RadioButton, " Medium", kTabs, 2},
    {40, "CKrbDiff", 2, K::RadioButton, " Hard", kTabs, 2},
    {41, "CKrbDiff", 3, K::RadioButton, " Advanced", kTabs, 2},
    {42, "CKrbDiff", 4, K::RadioButton, " Killer", kTabs, 2},
    {43, "CKrbKeyMouse", 1, K::RadioButton, " Use mouse", kTabs, 2},
    {44, "CKbnCreate", N, K::PushButton, "Create new Kakuro", kTabs, 2},
    {45, "CKtxSize", 0, K::StaticText, " # rows ", kTabs, 2},
    {46, "CKtxSize", 1, K::StaticText, "# columns", kTabs, 2},
    {47, "SKPaused", N, K::StaticText, "Puzzle paused", kTabs, 1},
    {48, "SKbnMain", 9, K::PushButton, "Resume", kTabs, 1},
    {49, "CKbnHelp", N, K::PushButton, "Help", kTabs, 2},
    {50, "CKcbTimer", N, K::CheckBox, " Use timer", kTabs, 2},
    {51, "CKcbZeros", N, K::CheckBox, "Allow zeros in puzzle", kTabs, 2},
    {52, "SKCanvasSizer", N, K::Canvas, "", kTabs, 1},
    {53, "SKCanvasZeros", N, K::Canvas, "", kTabs, 1},
    {54, "MNCanvasLeft", N, K::Canvas, "", kTabs, 4},
    {55, "MNbn", 1, K::PushButton, "Reset (to white)", kTabs, 4},
    {56, "MNbn", 2, K::PushButton, "Check grid", kTabs, 4},
    {57, "MNbn", 0, K::PushButton, "Go to Step 2", kTabs, 4},
    {58, "MNspn", 0, K::UpDownArrows, "", kTabs, 4},
    {59, "MNspn", 1, K::UpDownArrows, "", kTabs, 4},
    {60, "MNcbZeros", N, K::CheckBox, "Allow zeros in solution", kTabs, 4},
    {61, "MNCanvas", N, K::Canvas, "", kTabs, 4},
    {62, "MNbn", 5, K::PushButton, "Solve Kakuro", kTabs, 4},
    {63, "MNrb", 1, K::RadioButton, "Free format", kTabs, 4},
    {64, "MNrb", 0, K::RadioButton, "Symmetrical (2 way)", kTabs, 4},
    {65, "MNrb", 2, K::RadioButton, "Symmetrical (4 way)", kTabs, 4},
    {66, "MNCanvasZeros", N, K::Canvas, "", kTabs, 4},
    {67, "Mned", 1, K::EditField, "", kTabs, 4},
    {68, "Mned", 0, K::EditField, "", kTabs, 4},
    {69, "MNbn", 4, K::PushButton, "Go to Step 1", kTabs, 4},
    {70, "MNbn", 3, K::PushButton, "Help", kTabs, 4},
    {71, "SKbnMain", 6, K::PushButton, "New puzzle", kTabs, 1},
    {72, "CPRectDiff", N, K::Rectangle, "", kTabs, 3},
    {73, "CPrbDiff", 0, K::RadioButton, " Easy", "CPRectDiff", 3},
    {74, "CPrbDiff", 1, K::RadioButton, " Medium", "CPRectDiff", 3},
    {75, "CPrbDiff", 2, K::RadioButton, " Hard", "CPRectDiff", 3},
    {76, "CPrbDiff", 3, K::RadioButton, " Advanced", "CPRectDiff", 3},
    {77, "CPrbDiff", 4, K::RadioButton, " Killer", "CPRectDiff", 3},
    {78, "CPRectOptions", N, K::Rectangle, "", kTabs, 3},
    {79, "CPcbZeros", N, K::CheckBox, " Allow zeros in puzzle", "CPRectOptions", 3},
    {80, "CPcbAnswers", N, K::CheckBox, " Print solutions to puzzles", "CPRectOptions", 3},
    {81, "CPText", N, K::StaticText, "# puzzle pages", "CPRectOptions", 3},
    {82, "CPspn", N, K::UpDownArrows, "", "CPRectOptions", 3},
    {83, "CPednPages", N, K::EditField, "", "CPRectOptions", 3},
    {84, "CPRectSize", N, K::Rectangle, "", kTabs, 3},
    {85, "CPrbSize", 0, K::RadioButton, "   8 x 10 (6 per page)", "CPRectSize", 3},
    {86, "CPrbSize", 1, K::RadioButton, " 12 x 12 (4 per page)", "CPRectSize", 3},
    {87, "CPrbSize", 2, K::RadioButton, " 12 x 20 (2 per page)", "CPRectSize", 3},
    {88, "CPRectColor", N, K::Rectangle, "", kTabs, 3},
    {89, "CPCanvas", N, K::Canvas, "", "CPRectColor", 3},
    {90, "CPrbColor", 0, K::RadioButton, "", "CPRectColor", 3},
    {91, "CPrbColor", 1, K::RadioButton, "", "CPRectColor", 3},
    {92, "CPrbColor", 2, K::RadioButton, "", "CPRectColor", 3},
    {93, "CPbnCreate", N, K::PushButton, "Create/print puzzles", kTabs, 3},
    {94, "CPbnHelp", N, K::PushButton, "Help", kTabs, 3},
    {95, "PuzzleTimer", N, K::Timer, "", "", 0},
};

// A main window that has opened with the defaults (no preferences file).
class MainWindowTest : public ::testing::Test {
protected:
    // Any window left by an earlier test is destroyed first, and the preferences are set up in a
    // new empty home before the window is fetched, so it opens with the defaults.
    void SetUp() override {
        MainWindow::DestroyInstance();
        home_ = UseFreshHome("corvane-controls");
        Preferences.Init();
        Preferences.ProgramOK = false;
        w_ = &wndMain();
    }
    // The window goes before its home directory is removed.
    void TearDown() override {
        MainWindow::DestroyInstance();
        std::filesystem::remove_all(home_);
    }
    std::filesystem::path home_;
    MainWindow* w_ = nullptr;
};

// Fails at once if the window has more or fewer controls than the table, so no control can go
// unchecked.
TEST_F(MainWindowTest, EveryControlHasItsNameIndexKindCaptionAndParent) {
    const auto& entries = w_->Controls().Entries();
    ASSERT_EQ(entries.size(), std::size(kRows));
    for (const Row& row : kRows) {
        // Each failure is labelled as name(index), or name(-) for a single control.
        SCOPED_TRACE(std::string(row.name) + "(" +
                     (row.index == N ? std::string("-") : std::to_string(row.index)) + ")");
        const ControlEntry* e = w_->Controls().Find(row.name, row.index);
        ASSERT_NE(e, nullptr);
        // Comparing addresses shows that Find returns the entry inside the list itself and that it
        // sits at the row's place in creation order.
        EXPECT_EQ(e, &entries[static_cast<std::size_t>(row.order - 1)]) << "creation order";
        // Kinds are compared by their names so that a failure prints readable words.
        EXPECT_STREQ(ControlKindName(e->kind), ControlKindName(row.kind));
        EXPECT_EQ(e->parentName, row.parent);
        EXPECT_EQ(e->tabPanelIndex, row.page);
        // A timer row stops after the page check; the caption and widget checks below are skipped
        // for it.
        if (row.kind == K::Timer) continue;
        // Captions as created; the layout methods fill the edit fields later.
        if (row.kind != K::EditField) {
            // Edit field rows are left out of this check.
            EXPECT_EQ(e->Caption(), row.caption);
        }
        // The widget lies on its parent control (or the parent's page).
        QWidget* parentWidget = e->Widget()->parentWidget();
        // Controls of page 0 belong to the window; controls whose parent is the tab panel lie on
        // the page widget, and `page - 1` turns the 1-based page into the panel's page index; any
        // other parent is the named control's own widget.
        if (row.page == 0) {
            EXPECT_EQ(parentWidget, w_);
        } else if (std::string(row.parent) == kTabs) {
            EXPECT_EQ(parentWidget, w_->MainTabs().Page(row.page - 1));
        } else {
            EXPECT_EQ(parentWidget, w_->Control(row.parent));
        }
    }
}

// The control is registered as "MNed" while the table looks it up as "Mned", so the lookup must
// ignore case.
TEST_F(MainWindowTest, LookupIgnoresCaseAndFindsMembersWhateverTheirOrder) {
    const ControlEntry* mned0 = w_->Controls().Find("Mned", 0);
    ASSERT_NE(mned0, nullptr);
    EXPECT_EQ(mned0->name, "MNed");
    EXPECT_EQ(w_->Controls().Find("mned", 0), mned0);
    EXPECT_EQ(w_->Controls().Find("MNED", 0), mned0);
    // The generic and the typed accessor must give back the same widget.
    EXPECT_EQ(w_->Control("sKbNmAiN", 6), w_->PushButton("SKbnMain", 6));
    // SKbnMain has indexes 0 to 9, so 10 finds nothing.
    EXPECT_EQ(w_->Controls().Find("SKbnMain", 10), nullptr);
    EXPECT_EQ(w_->Controls().Find("SKbnMain"), nullptr) << "an array member needs its index";
    // An unknown name throws rather than returning null, and the typed accessor also throws when
    // the named control is of another kind (SKCanvas is a canvas).
    EXPECT_THROW(w_->Control("NoSuchControl"), std::logic_error);
    EXPECT_THROW(w_->PushButton("SKCanvas"), std::logic_error);
}

// Both arrays are parented to the same tab page, so only a group per array keeps a check in one
// from clearing the other.
TEST_F(MainWindowTest, EachRadioArrayIsItsOwnGroup) {
    // The Create tab's difficulty and entry-mode arrays share the tab page.
    w_->RadioButton("CKrbDiff", 2)->setChecked(true);
    w_->RadioButton("CKrbKeyMouse", 0)->setChecked(true);
    w_->RadioButton("CKrbDiff", 3)->setChecked(true);
    EXPECT_TRUE(w_->RadioButton("CKrbKeyMouse", 0)->isChecked());
    EXPECT_FALSE(w_->RadioButton("CKrbDiff", 2)->isChecked());
    EXPECT_TRUE(w_->RadioButton("CKrbDiff", 3)->isChecked());
    w_->RadioButton("CKrbKeyMouse", 1)->setChecked(true);
    EXPECT_TRUE(w_->RadioButton("CKrbDiff", 3)->isChecked());
    EXPECT_FALSE(w_->RadioButton("CKrbKeyMouse", 0)->isChecked());
    // The same difficulty words on the print tab are a group of their own.
    w_->RadioButton("CPrbDiff", 1)->setChecked(true);
    EXPECT_TRUE(w_->RadioButton("CKrbDiff", 3)->isChecked());
}

// Setting a radio button's check from code must reach the array's handler with the member's index,
// not only a click: index 15 gives 14 by 20 and index 4 gives 10 by 10.
TEST_F(MainWindowTest, SelectingARadioFromCodeRunsItsArrayHandlerWithItsIndex) {
    w_->RadioButton("CKrbSize", 15)->setChecked(true);
    EXPECT_EQ(Preferences.nRows, 14);
    EXPECT_EQ(Preferences.nCols, 20);
    w_->RadioButton("CKrbSize", 4)->setChecked(true);
    EXPECT_EQ(Preferences.nRows, 10);
    EXPECT_EQ(Preferences.nCols, 10);
    w_->RadioButton("CPrbColor", 2)->setChecked(true);
    EXPECT_EQ(Preferences.PrintColor, 2);
}

// Position is read and written in window coordinates, whatever depth of parents the control has.
TEST_F(MainWindowTest, GeometryIsGivenInWindowCoordinatesWhateverTheParent) {
    struct Case {
        const char* name;
        int index;
    };
    // On a page, in a rectangle, in a canvas inside a rectangle, in a canvas.
    const Case cases[] = {{"SKbnMain", 0}, {"CPcbZeros", N}, {"CKrbSize", 7}, {"SKedKey", N}};
    for (const Case& c : cases) {
        QWidget* ctl = w_->Control(c.name, c.index);
        // Asked at 301, 203 with width 40; reading back the same numbers shows that the parent
        // offsets were taken off when placing and added back when reading.
        PlaceCtl(ctl, 301, 203, 40, 21);
        EXPECT_EQ(CtlLeft(ctl), 301) << c.name;
        EXPECT_EQ(CtlTop(ctl), 203) << c.name;
        EXPECT_EQ(ctl->width(), 40) << c.name;
        // Moving one edge must keep the other coordinate in window terms as well.
        SetCtlLeft(ctl, 17);
        SetCtlTop(ctl, 19);
        EXPECT_EQ(CtlLeft(ctl), 17) << c.name;
        EXPECT_EQ(CtlTop(ctl), 19) << c.name;
    }
}

// Every check here is on a tab that start-up does not lay out, so each one sees the state the
// control was created with.
TEST_F(MainWindowTest, ControlsStartUnselectedUntickedAndEmpty) {
    // Start-up without a stored puzzle lays out the Create tab only; the
    // other tabs keep their creation state until they are entered.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(w_->RadioButton("CPrbDiff", i)->isChecked());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(w_->RadioButton("MNrb", i)->isChecked());
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(w_->RadioButton("SKrbKeyMouse", i)->isChecked());
    EXPECT_FALSE(w_->CheckBox("CPcbAnswers")->isChecked());
    EXPECT_FALSE(w_->CheckBox("MNcbZeros")->isChecked());
    EXPECT_EQ(w_->EditFieldCtl("Mned", 0)->Text(), "");
    EXPECT_EQ(w_->EditFieldCtl("Mned", 1)->Text(), "");
    // The sizer canvas on the Solve page starts hidden.
    EXPECT_FALSE(w_->Canvas("SKCanvasSizer")->isVisibleTo(w_->MainTabs().Page(0)));
    EXPECT_TRUE(w_->EditFieldCtl("SKedTimer")->isReadOnly());
    EXPECT_TRUE(w_->EditFieldCtl("CPednPages")->isReadOnly());
    // The key field holds at most 10 characters and has its own fixed background colour.
    EXPECT_EQ(w_->EditFieldCtl("SKedKey")->maxLength(), 10);
    EXPECT_EQ(w_->EditFieldCtl("SKedKey")->BackColor(), QColor(0xFE, 0xFC, 0x6D));
    // The puzzle timer is created with a period of 100.
    EXPECT_EQ(w_->PuzzleTimer().Period(), 100);
}

// Every canvas in the list is checked; only MNCanvas may take focus and receive Tab.
TEST_F(MainWindowTest, OnlyTheManualGridCanvasTakesFocusAndTabs) {
    for (const ControlEntry& e : w_->Controls().Entries()) {
        if (e.kind != ControlKind::Canvas) continue;
        // Every canvas in the table is a single control, so its name alone finds it.
        auto* canvas = w_->Canvas(e.name);
        const bool manualGrid = e.name == "MNCanvas";
        EXPECT_EQ(canvas->AcceptTabs(), manualGrid) << e.name;
        EXPECT_EQ(canvas->focusPolicy() != Qt::NoFocus, manualGrid) << e.name;
    }
}

// Runs real timers in a local event loop, so the checks use waits long enough for several 5 ms
// periods.
TEST(ClockTimerTest, RaisesActionOnlyInModeTwoAndRestartsOnANewPeriod) {
    ClockTimer timer(nullptr);
    int ticks = 0;
    timer.Action = [&] { ++ticks; };
    // Spins a nested event loop for `ms` milliseconds so that timer events are delivered while the
    // test waits.
    auto run = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };

    // A new timer starts in mode 0 and must not fire even after a period is given.
    EXPECT_EQ(timer.Mode(), 0);
    timer.SetPeriod(5);
    run(60);
    EXPECT_EQ(ticks, 0) << "off until the mode is set to 2";

    timer.SetMode(2);
    run(100);
    EXPECT_GT(ticks, 0);

    // After switching to mode 0, no further action may arrive, not even one already due.
    timer.SetMode(0);
    const int stopped = ticks;
    run(60);
    EXPECT_EQ(ticks, stopped) << "mode 0 stops further actions at once";

    // A long period set while running replaces the short one.
    timer.SetMode(2);
    // Setting a 100000 period while in mode 2 restarts the timer, so nothing fires during the 60
    // ms wait.
    timer.SetPeriod(100000);
    const int restarted = ticks;
    run(60);
    EXPECT_EQ(ticks, restarted);
    EXPECT_EQ(timer.Period(), 100000);
}

}  // namespace

namespace {

// Builds a key-press event; arrows and function keys carry empty text, as they do from a real
// keyboard.
QKeyEvent Key(int key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

// Each key must map to one character: Tab and Backtab both give "\t", Delete gives "\x7f", the
// four arrows give "\x1c" to "\x1f", and keys with no such form, like Shift or F1, give an empty
// string.
TEST(KeyStringTest, GivesTheOneCharacterForm) {
    struct Case {
        int key;
        QString text;
        std::string expected;
    };
    const Case cases[] = {
        {Qt::Key_5, "5", "5"},          {Qt::Key_A, "a", "a"},
        {Qt::Key_Tab, "\t", "\t"},      {Qt::Key_Backtab, "", "\t"},
        {Qt::Key_Return, "\r", "\r"},   {Qt::Key_Enter, "\r", "\r"},
        {Qt::Key_Backspace, "\b", "\b"}, {Qt::Key_Delete, "", "\x7f"},
        {Qt::Key_Escape, "\x1b", "\x1b"}, {Qt::Key_Left, "", "\x1c"},
        {Qt::Key_Right, "", "\x1d"},    {Qt::Key_Up, "", "\x1e"},
        {Qt::Key_Down, "", "\x1f"},     {Qt::Key_Shift, "", ""},
        {Qt::Key_F1, "", ""},
    };
    for (const Case& c : cases) {
        const QKeyEvent e = Key(c.key, c.text);
        EXPECT_EQ(KeyString(&e), c.expected) << "key " << c.key;
    }
}

// A KeyDown handler that returns true swallows the key; false lets the field insert it. The
// handler is called both times.
TEST(KeyDownTest, TakenKeysAreNotInsertedAndTabReachesAcceptingCanvas) {
    QWidget window;
    auto* field = new EditField(&window);
    std::vector<std::string> seen;
    bool take = true;
    field->KeyDown = [&](const std::string& k) {
        seen.push_back(k);
        return take;
    };
    QKeyEvent five = Key(Qt::Key_5, "5");
    QApplication::sendEvent(field, &five);
    EXPECT_EQ(field->Text(), "");
    take = false;
    QApplication::sendEvent(field, &five);
    EXPECT_EQ(field->Text(), "5");
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "5"}));

    // A canvas set to accept tabs must get Tab as a key instead of losing focus to the next
    // widget, and an arrow key with no text must still arrive as its one-character form.
    auto* canvas = new CanvasControl(&window);
    canvas->SetAcceptFocus(true);
    canvas->SetAcceptTabs(true);
    std::vector<std::string> canvasKeys;
    canvas->KeyDown = [&](const std::string& k) {
        canvasKeys.push_back(k);
        return true;
    };
    QKeyEvent tab = Key(Qt::Key_Tab, "\t");
    QApplication::sendEvent(canvas, &tab);
    QKeyEvent up = Key(Qt::Key_Up);
    QApplication::sendEvent(canvas, &up);
    EXPECT_EQ(canvasKeys, (std::vector<std::string>{"\t", "\x1e"}));
}

// Change runs only when the value really changes. A SetValue made from inside Change runs Change
// again before the outer call ends, so the log reads enter 2, enter 0, leave 0, leave 0.
TEST(TabPanelTest, CodeAssignmentRunsChangeNestedAndOnlyOnAChange) {
    TabPanel tabs({"a", "b", "c"}, nullptr);
    std::vector<std::string> log;
    tabs.Change = [&] {
        log.push_back("enter " + std::to_string(tabs.Value()));
        if (tabs.Value() == 2) tabs.SetValue(0);  // moves on at once, like "Load from file"
        log.push_back("leave " + std::to_string(tabs.Value()));
    };
    tabs.SetValue(0);
    EXPECT_TRUE(log.empty()) << "selecting the shown tab is no change";
    tabs.SetValue(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter 2", "enter 0", "leave 0", "leave 0"}));
    EXPECT_EQ(tabs.TabBar()->currentIndex(), 0);
    EXPECT_TRUE(tabs.Page(0)->isVisibleTo(&tabs));
    EXPECT_FALSE(tabs.Page(2)->isVisibleTo(&tabs));
    // There is no tab 7, so the value stays 0.
    tabs.SetValue(7);
    EXPECT_EQ(tabs.Value(), 0) << "no such tab";
}

}  // namespace
