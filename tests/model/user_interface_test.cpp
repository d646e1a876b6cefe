/*
 * With no user interface installed, the current one answers every message with true and returns no
 * file from either chooser.
 */
#include <gtest/gtest.h>

#include "model/UserInterface.h"

TEST(UserInterface, WithoutAUserMessagesAnswerOkAndChoosersCancel) {
    InstallUserInterface(nullptr);
    EXPECT_TRUE(CurrentUserInterface().ShowMessage("m", "e", true));
    EXPECT_FALSE(CurrentUserInterface().ChooseOpenFile().has_value());
    EXPECT_FALSE(CurrentUserInterface().ChooseSaveFile("x.dat").has_value());
}
