// The VIP dialog's privilege list, from the unit and content texts in their "|" and ":" form: a value selects a
// key's label when the key has labels, else shows itself; values of 0 and the daily-dungeon array give no line
// but keep their places.

#include <gtest/gtest.h>

#include "Game/GiftPack/VipConfig.h"
#include "Game/GiftPack/ui/VIPUIDialog.h"

namespace {

const char* kContents = "F{0}|C{0}|M{0}|A{0}|S{0}|G{0}|K{0}|T{0}|D|W{0}|R{0}";

std::string green(const std::string& text) { return "<color=#00FF00>" + text + "</color>"; }

TEST(VipPrivileges, LinesFollowTheFixedPositions) {
    VipConfig row;
    row.fast_fight_buy_count = 3;
    row.gold_coin_buy_count = 0;
    row.skip_battle = 1;
    row.world_guild_boss_auto_join = 9;  // not shown: position 5 carries the guild-dungeon battles
    row.guild_dungeon_battle_count = 2;
    row.daily_dungeon_buy_count_arr = {4, 4};
    row.warcraft_city_num = 5;
    EXPECT_EQ(VIPUIDialog::privilegeLines(row, "skip_battle:No:Yes|fast_fight_buy_count", kContents),
              "F" + green("3") + "\nS" + green("Yes") + "\nG" + green("2") + "\nR" + green("5") + "\n");
}

TEST(VipPrivileges, AKeyWithoutLabelsShowsTheNumberAndAMissingLabelNothing) {
    VipConfig row;
    row.skip_battle = 2;
    row.trial_count = 7;
    EXPECT_EQ(VIPUIDialog::privilegeLines(row, "skip_battle:No:Yes|", kContents), "T" + green("7") + "\n");
    EXPECT_EQ(VIPUIDialog::privilegeLines(row, "", kContents), "S" + green("2") + "\nT" + green("7") + "\n");
    EXPECT_EQ(VIPUIDialog::privilegeLines(row, "", "F{0}|C{0}"), "") << "positions without a format give nothing";
}

}  // namespace
