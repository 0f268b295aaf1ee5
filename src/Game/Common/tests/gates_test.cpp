// The gates in front of feature entries: the level-open table, the function switches and the player's level.

#include <gtest/gtest.h>

#include "Game/Common/GateUtils.h"
#include "Game/Player/User.h"
#include "framework/ui/text/Lang.h"

TEST(Gates, WithoutRowsOrSwitchesLevelsRefuseAndSwitchesAreOpen) {
    LangBase::setTableReader([](const std::string&) {
        return LangBase::Rows{{"LEVEL_OPEN_FORMAT", "Opens at level {0}."}};
    });
    User::level = 30;
    std::string desc;
    EXPECT_FALSE(Utils::CheckLevelOpen(4, desc));
    EXPECT_EQ(desc, "Opens at level 999.");
    EXPECT_FALSE(Utils::CheckLevelOpen(4, 1000));
    EXPECT_TRUE(Utils::CheckFunctionOpen("guild"));
    EXPECT_FALSE(Utils::CheckFunctionAndLevelOpen(4, "guild"));
    EXPECT_TRUE(Utils::CheckUserLevelNeed(30));
    EXPECT_FALSE(Utils::CheckUserLevelNeed(31));
}
