// The Qt message box of the core's user interface.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "app/QtUserInterface.h"

namespace {

// What the answering callback saw in the message box. The defaults (no icon, non-modal) cannot be
// mistaken for the values the test expects.
struct SeenBox {
    QStringList buttons;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
};

// Answers the next message box by clicking the button with the caption.
void AnswerNextBox(const QString& caption, SeenBox& seen) {
    // A zero-delay timer runs the callback once ShowMessage's modal loop starts handling events,
    // which is when the box is the active modal widget.
    QTimer::singleShot(0, [caption, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.icon = box->icon();
        seen.modality = box->windowModality();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            // Qt puts an ampersand into a button caption to mark its shortcut key, so captions are
            // stripped of it before they are compared or recorded.
            seen.buttons << b->text().remove('&');
            if (b->text().remove('&') == caption) target = b;
        }
        ASSERT_NE(target, nullptr);
        target->click();
    });
}

TEST(QtUserInterfaceTest, MessageBoxHasOKAndCancelOnlyWhenAsked) {
    struct Case {
        bool showCancel;
        const char* click;
        bool expected;
        int buttonCount;
    };
    // Without Cancel only O.K. is offered and the answer is true. With Cancel there are two
    // buttons, and clicking Cancel gives false.
    const Case cases[] = {
        {false, "O.K.", true, 1},
        {true, "O.K.", true, 2},
        {true, "Cancel", false, 2},
    };
    QtUserInterface ui;
    for (const Case& c : cases) {
        SeenBox seen;
        AnswerNextBox(c.click, seen);
        EXPECT_EQ(ui.ShowMessage("Error reading puzzle file.", "Returning to previous puzzle",
                                 c.showCancel),
                  c.expected)
            << c.click;
        EXPECT_EQ(seen.buttons.size(), c.buttonCount);
        EXPECT_TRUE(seen.buttons.contains("O.K."));
        EXPECT_EQ(seen.text, "Error reading puzzle file.");
        EXPECT_EQ(seen.informative, "Returning to previous puzzle");
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    }
}

// A long explanation under a short message: the box grows to fit it
// instead of wrapping it after every other word. It wraps only beyond half
// the screen, into as few lines as that width allows.
TEST(QtUserInterfaceTest, AnExplanationSetsTheWidthOfItsBox) {
    const std::string longExplanation =
        "The file \"/home/someone/Documents/kakuro-puzzles/to-printer\" could not be written: it is a pipe "
        "that no program is reading from.";
    const std::string shortExplanation = "Puzzle file has not been written";
    QtUserInterface ui;
    for (const std::string& explanation : {shortExplanation, longExplanation}) {
        SCOPED_TRACE(explanation);
        int lines = 0;
        int fewest = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            ASSERT_NE(label, nullptr);
            const QFontMetrics metrics = label->fontMetrics();
            // The label's height for its current width, divided by the line spacing, gives the
            // number of lines it wraps into.
            lines = label->heightForWidth(label->width()) / metrics.lineSpacing();
            const int halfScreen = box->screen()->availableGeometry().width() / 2;
            const int textWidth = metrics.horizontalAdvance(QString::fromStdString(explanation));
            // Integer ceiling of textWidth / halfScreen. For example, 1500 pixels of text at a
            // half-screen width of 960 gives (1500 + 959) / 960 = 2 lines at the least.
            fewest = (textWidth + halfScreen - 1) / halfScreen;
            // The first button is clicked so that ShowMessage returns and the loop can go on.
            box->buttons().front()->click();
        });
        ui.ShowMessage("Printing failed.", explanation, false);
        EXPECT_GE(fewest, 1);
        // One line more than the minimum is allowed. A short explanation that fits within half the
        // screen must therefore take at most 2 lines, not wrap word by word.
        EXPECT_LE(lines, fewest + 1);
    }
}

}  // namespace
