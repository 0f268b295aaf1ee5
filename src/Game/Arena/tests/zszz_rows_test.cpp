// The war of the gods' ladder rows as drawn: the player's own row, which has no fight button, shows the name at
// the size the other rows show theirs and gives it the room the button would take.

#include <gtest/gtest.h>

#include "Game/Arena/ui/ZSZZScreens.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Player/UserSession.h"
#include "engine/text/Text.h"

namespace {

class ZszzRows : public herotest::HeroScreens {
  protected:
    ZszzRows() : HeroScreens({"src/Game/Arena/ui", "src/Game/Rank/ui"}) {}
    static ProtoMessage::MsgZSZZUserRankInfo record(const char* uid, const char* name, int32_t rank) {
        ProtoMessage::MsgZSZZUserRankInfo info;
        info.set_uid(uid);
        info.set_name(name);
        info.set_rank(rank);
        info.set_level(12);
        info.set_fight_power(127600);
        return info;
    }
    static engine::Text* name(ItemZSZZUserInfoUITpl* row) {
        engine::Node* node = row ? row->node()->findDeep("text_user_name") : nullptr;
        return node ? node->getComponent<engine::Text>().get() : nullptr;
    }
};

TEST_F(ZszzRows, TheOwnRowShowsTheNameAtTheOtherRowsSizeInTheRoomOfTheButtonItLacks) {
    UserSession::uid = "7";
    auto* own = widgetOnUi<ItemZSZZUserInfoUITpl>("ItemZSZZUserInfoUITpl");
    auto* other = widgetOnUi<ItemZSZZUserInfoUITpl>("ItemZSZZUserInfoUITpl");
    ASSERT_TRUE(own && other);
    own->SetInfo(record("7", "Alden", 6));
    other->SetInfo(record("8", "Magnus", 5));
    playertest::frames(2);
    engine::Text* own_name = name(own);
    engine::Text* other_name = name(other);
    ASSERT_TRUE(own_name && other_name);
    EXPECT_EQ(own_name->text(), "Lv.12 Alden");
    EXPECT_EQ(own_name->fontSize(), other_name->fontSize());
    EXPECT_FALSE(own_name->bestFit()) << "a name that shrinks to fit reads smaller than the rows around it";
    // Its room runs on where the other row's button starts, and the name fits in it whole.
    EXPECT_GT(own_name->node()->rect().width, other_name->node()->rect().width);
    EXPECT_LE(own_name->preferredWidth(), own_name->node()->rect().width);
}

}  // namespace
