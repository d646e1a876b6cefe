// The one message box goes to the installed user and reports Cancel only when offered.
#include "model_test_support.h"

namespace {

class MessageBox : public ModelTest {};

}  // namespace

TEST_F(MessageBox, PassesTextsAndReportsTheAnswer) {
    struct Case { bool showCancel, userAnswer, expected; } cases[] = {
        {false, true, true}, {true, true, true}, {true, false, false},
        // Without a Cancel button the answer is always O.K.
        {false, false, true},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        ui.messageAnswer = c.userAnswer;
        EXPECT_EQ(TPreferences::OKCancelMessage("Message", "", c.showCancel), c.expected);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, "Message");
        EXPECT_EQ(ui.messages[0].explanation, "");
        EXPECT_EQ(ui.messages[0].showCancel, c.showCancel);
    }
}
