// The skin offer screens' shared rules and the preview dialog's countdown, over the sample tables.
#include <gtest/gtest.h>

#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Player/User.h"
#include "Game/Skin/ui/SkinGiftBagScreens.h"
#include "UserProtocol.pb.h"
#include "engine/text/Text.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

class SkinOffer : public herotest::HeroScreens {
  protected:
    SkinOffer() : HeroScreens({"src/Game/Skin/ui"}) {}
    void SetUp() override {
        herotest::HeroScreens::SetUp();
        if (IsSkipped()) return;
    }
    static void offerEndingIn(int32_t seconds) {
        ProtoMessage::MsgActivitySkinGiftBagConfigResult offers;
        auto* offer = offers.add_all_config();
        offer->set_cfg_id(1);
        offer->set_open_time(Tavrel::TimeUtil::now() - 60);
        offer->set_end_time(Tavrel::TimeUtil::now() + seconds);
        offer->set_str_skin_cids("100001104");
        ActivitySkinGiftBagConfigManager::getInstance().UnpackConfig(offers);
    }
    HeroSkinGiftBagPreviewUIDialog* preview() {
        Tavrel::PopUpManager::instance().AddPopUp<HeroSkinGiftBagPreviewUIDialog>({});
        playertest::frames(2);
        return Tavrel::UIManager::instance().GetUI<HeroSkinGiftBagPreviewUIDialog>();
    }
};

TEST_F(SkinOffer, BonusTextsTakeOneOrTwoPiecesOnly) {
    engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
    auto* first = engine::Node::create("first", layer)->addComponent<engine::Text>();
    auto* second = engine::Node::create("second", layer)->addComponent<engine::Text>();
    struct Case {
        const char* attribute;
        bool first_filled, second_filled;
    } cases[] = {{"2:1:300", true, false},
                 {"2:1:300|2:4:50", true, true},
                 {"2:1:3|2:4:5|2:5:6", false, false},
                 {"", false, false}};
    for (const Case& c : cases) {
        first->setText("old");
        second->setText("old");
        SkinOffers::ShowAttributes(c.attribute, first, second);
        EXPECT_EQ(!first->text().empty(), c.first_filled) << c.attribute;
        EXPECT_EQ(!second->text().empty(), c.second_filled) << c.attribute;
    }
    SkinOffers::ShowAttributes("2:1:300", first, second);
    EXPECT_EQ(first->text(), Utils::GetStrAttrShow(2, 1, 300, false));
}

TEST_F(SkinOffer, ThePreviewCountsDownAndClosesAtTheOffersEnd) {
    offerEndingIn(3 * 86400 + 3600);
    auto* dialog = preview();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Tavrel::PopUpManager::instance().IsShow(dialog));
    EXPECT_EQ(text(dialog, "Text_left_time"), SkinOffers::LeftTimeText(3 * 86400 + 3600));
    Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    playertest::frames(2);

    // With less than a second left the first tick closes it with the end toast.
    offerEndingIn(0);
    dialog = preview();
    playertest::frames(2);
    EXPECT_FALSE(dialog && Tavrel::PopUpManager::instance().IsShow(dialog));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Lang::get("ACTIVITY_SUMMON_TIME_END"));
}

// Login asks for the offers before the player's data: at that moment his level reads 0 and both tabs' gates are
// closed. The tabs are judged again when his data comes in, once: a tab seen meanwhile stays out.
TEST_F(SkinOffer, TheTabDotsAreJudgedAgainWhenThePlayersDataFollowsTheOffers) {
    auto& dots = Tavrel::RedDotManager::instance();
    auto lit = [&](std::string_view node) { return dots.isShown(node, ""); };
    const std::string_view normal = Tavrel::RedDotNodes::PACKAGE_CENTER__SKIN_NORMAL_TOGGLE;
    const std::string_view activity = Tavrel::RedDotNodes::PACKAGE_CENTER__SKIN_ACTIVITY_TOGGLE;
    User::level = 0;
    User::get_user_info_suc = false;
    offerEndingIn(3600);
    EXPECT_FALSE(lit(normal));
    EXPECT_FALSE(lit(activity));

    ProtoMessage::MsgLobbyUserInfoResult data;
    data.mutable_user_info()->set_level(12);
    User::_onGetUserInfo(data);
    EXPECT_TRUE(lit(normal)) << "the player's level opens the skins";
    EXPECT_TRUE(lit(activity)) << "an offer runs";

    dots.postEvent(normal, false);  // as the first visit of the tab does
    User::_onGetUserInfo(data);
    EXPECT_FALSE(lit(normal)) << "later data brings a seen tab's dot back";
    EXPECT_TRUE(lit(activity));

    // With the player's data in first, the offers' own judgement stands.
    dots.postEvent(activity, false);
    offerEndingIn(3600);
    EXPECT_TRUE(lit(activity));
}

}  // namespace
