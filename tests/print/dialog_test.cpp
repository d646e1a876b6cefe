// The print dialog: the entries box, the darkness buttons, "Print Kakuro",
// "Cancel", and a cancelled platform print dialog.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "PrintTestSupport.h"
#include "SolutionPuzzle.h"
#include "app/Controls.h"
#include "print/PrintDialog.h"

namespace {

using namespace printtest;

// Each test starts with the main window and this solution puzzle loaded. Printer requests go to
// the counting provider installed by PrintWindowTest, so `calls` shows whether printing was asked
// for.
class PrintDialogTest : public PrintWindowTest {
protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        wndMain();
        UseSolutionPuzzle("x12304x56", 4, 4, 1, 1, false, 0);
    }
    // Opens the dialog modally; `act` runs once it shows and must close it.
    void WithDialog(std::function<void(wndPrint&)> act) {
        bool ran = false;
        // The callback declines until the dialog exists and is visible; after that it runs act on
        // it and reports true.
        const auto steps = createtest::WhileModal([&] {
            if (!wndPrint::IsOpen() || !wndPrint::Instance().isVisible()) return false;
            ran = true;
            act(wndPrint::Instance());
            return true;
        });
        wndPrint::ShowModal();
        // Fails if the dialog never showed. The next check requires that act closed it before
        // ShowModal returned.
        EXPECT_TRUE(ran);
        EXPECT_FALSE(wndPrint::IsOpen());
    }
};

TEST_F(PrintDialogTest, EntriesBoxOnlyWithEntriesAndUntickedEachTime) {
    struct Case {
        const char* what;
        int row, col, value;
        bool shown;
    };
    // The value -1 means no entry. The box should show only for an entry in a white square, and an
    // entered 0 counts.
    const Case cases[] = {
        {"no entry", 1, 2, -1, false},
        {"a value on a black square", 1, 1, 4, false},
        {"an entry in a white square", 3, 3, 6, true},
        {"an entered 0", 2, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears every entry first, so the earlier case's value cannot show the box.
        for (auto& row : Puzzle.Large) row.fill(-1);
        Puzzle.Large[c.row][c.col] = static_cast<std::int8_t>(c.value);
        // Opens twice: ticking the box in the first opening must not leave it ticked in the
        // second.
        for (int opening = 0; opening < 2; ++opening) {
            WithDialog([&](wndPrint& d) {
                EXPECT_EQ(!d.WPcbFilled->isHidden(), c.shown);
                EXPECT_FALSE(d.WPcbFilled->isChecked());
                // Placed as the layout says: the box moves the frame and buttons up.
                EXPECT_EQ(CtlTop(d.WPRectColor), c.shown ? 38 : 57);
                EXPECT_EQ(CtlTop(d.WPbnPrint), c.shown ? 254 : 234);
                EXPECT_EQ(CtlLeft(d.WPRectColor), 109);
                EXPECT_EQ(d.WPCanvas->geometry(), QRect(0, 0, 294, 120));
                d.WPcbFilled->setChecked(true);
                d.WPbnCancel->click();
            });
        }
    }
    // Cancel never asks the provider for a printer.
    EXPECT_EQ(provider_->calls, 0);
}

TEST_F(PrintDialogTest, DarknessClickIsKeptAndCancelPrintsNothing) {
    // Starts from darkness 2 so that the click on button 0 is a real change.
    Preferences.PrintColor = 2;
    WithDialog([](wndPrint& d) {
        EXPECT_TRUE(d.WPrbColor[2]->isChecked());
        d.WPrbColor[0]->click();
        // The click stores the darkness in Preferences at once, so Cancel does not undo it.
        EXPECT_EQ(Preferences.PrintColor, 0);
        // The buttons stand under their swatches, inside the frame.
        for (QRadioButton* rb : d.WPrbColor) {
            EXPECT_GT(CtlTop(rb), CtlTop(d.WPRectColor));
            EXPECT_LT(CtlTop(rb) + rb->height(), CtlTop(d.WPRectColor) + d.WPRectColor->height());
        }
        EXPECT_LT(CtlLeft(d.WPrbColor[0]), CtlLeft(d.WPrbColor[1]));
        d.WPbnCancel->click();
    });
    EXPECT_EQ(Preferences.PrintColor, 0);
    EXPECT_EQ(provider_->calls, 0);
    EXPECT_TRUE(user_.messages.empty());
    // The next opening selects the kept darkness.
    WithDialog([](wndPrint& d) {
        EXPECT_TRUE(d.WPrbColor[0]->isChecked());
        // Closing the window directly also ends the dialog and asks for no printer.
        d.close();
    });
    EXPECT_EQ(provider_->calls, 0);
}

TEST_F(PrintDialogTest, PrintAsksForAPrinterAndClosesEvenWhenThatIsCancelled) {
    // The provider returns no printer. The dialog must still close and show no message.
    provider_->cancel = true;
    WithDialog([](wndPrint& d) { d.WPbnPrint->click(); });
    EXPECT_EQ(provider_->calls, 1);
    EXPECT_TRUE(user_.messages.empty());

    provider_->cancel = false;
    WithDialog([](wndPrint& d) { d.WPbnPrint->click(); });
    EXPECT_EQ(provider_->calls, 2);
    // With a printer given, the job is written to the PDF file the provider named.
    EXPECT_TRUE(std::filesystem::exists(provider_->last));
    EXPECT_TRUE(user_.messages.empty());
}

}  // namespace
