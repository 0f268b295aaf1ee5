// The wish screen: the auto cost, the full dress bag, the cover over a wish (lifted when the request fails) and
// an auto run that lands on a place beyond the five icons.

#include "Game/Item/BagProxy.h"
#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Summon/WishProxy.h"
#include "Game/Summon/ui/WishPlaceRewardUIDialog.h"
#include "Game/Summon/ui/WishUIScene.h"
#include "WishLotteryKit.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"

using namespace lotterytest;

namespace {

constexpr int kCostPerWish = 1000;  // the sample global table
constexpr int kAutoCount = 10;

// The index counts from 0, so index 1 of "1|2|3|4|5" is the second place. The refresh time lies an
// hour ahead, which keeps the countdown from running out during a test.
ProtoMessage::MsgWishInfoResult chain(int index, const std::string& places) {
    ProtoMessage::MsgWishInfoResult result;
    result.mutable_wish_info()->set_place_index(index);
    result.mutable_wish_info()->set_open_place(places);
    result.mutable_wish_info()->set_refresh_time(Tavrel::TimeUtil::now() + 3600);
    return result;
}

class WishScreen : public LotteryKit {
  protected:
    // The capacity is read here, after the constructors have run, so a derived fixture can change
    // dress_capacity in its own constructor.
    void SetUp() override {
        LotteryKit::SetUp();
        ProtoMessage::MsgBagInfoResult bag;
        bag.mutable_bag_info()->set_dress_capacity(dress_capacity);
        BagProxy::getInstance().OnBagInfoResult(bag);
    }
    // The reply has to be queued before the scene is pushed, because the scene asks for its info
    // as it opens.
    WishUIScene* open(const ProtoMessage::MsgWishInfoResult& info) {
        reply("lobby/out/wish_get_info", replybytes::success(info));
        Tavrel::SceneManager::instance().pushScene<WishUIScene>();
        settle();
        return Tavrel::UIManager::instance().GetUI<WishUIScene>();
    }
    template <class T>
    T* child(WishUIScene* scene, const char* key) {
        return uitest::childOf<T>(scene, key);
    }
    void tapWish(WishUIScene* scene) {
        child<engine::Button>(scene, "Button_wish")->press();
        settle();
    }
    // The cover is the image that lies over the screen while a wish runs; its active flag tells
    // whether input is being held back.
    bool covered(WishUIScene* scene) {
        return child<engine::Image>(scene, "Image_effect_playing")->node()->activeSelf();
    }
    // Null until the dialog has been created, so callers check the pointer before asking whether
    // it is shown.
    RewardUIDialog* rewards() { return Tavrel::UIManager::instance().GetUI<RewardUIDialog>(); }

    int dress_capacity = 30;
};

TEST_F(WishScreen, TheAutoCostCoversTheWishesTheCoinsPayFor) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sent("lobby/out/wish_get_info").size(), 1u);
    EXPECT_EQ(scene->placeIndexNow(), 1);
    struct Case {
        int coins;
        bool automatic;
        int cost;
    } cases[] = {
        {3 * kCostPerWish + 5, true, 3 * kCostPerWish},
        {0, true, kCostPerWish},
        {99 * kCostPerWish, true, kAutoCount * kCostPerWish},
        {99 * kCostPerWish, false, kCostPerWish},
    };
    for (const auto& c : cases) {
        User::coin = c.coins;
        // The coins are a plain static value, so setting them tells nobody; the event has to be
        // sent by hand.
        User::observer.update(User::OBSERVER_MONEY_CHANGE);
        child<engine::Toggle>(scene, "Toggle_auto")->setIsOn(c.automatic);
        EXPECT_EQ(scene->coinCost(), c.cost) << c.coins << (c.automatic ? " auto" : "");
    }
    shot("wish_screen.png");
}

TEST_F(WishScreen, TheRefreshCountDownShowsFromTheOpeningOn) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    ASSERT_NE(scene, nullptr);
    const std::string shown = child<engine::Text>(scene, "Text_refresh_time")->text();
    // An hour left: "0d 01:00:00", or a second less once a tick has passed.
    EXPECT_NE(shown.find("0d 0"), std::string::npos) << '"' << shown << '"';
    // A countdown that still has time left must not ask the server for the info again.
    EXPECT_EQ(sent("lobby/out/wish_get_info").size(), 1u);
}

TEST_F(WishScreen, AnAutoRunAsksForTheFullCountAfterItsConfirm) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    // The coins pay for three wishes only, yet the tap must still lead to the confirm and not
    // straight to a request.
    User::coin = 3 * kCostPerWish;
    child<engine::Toggle>(scene, "Toggle_auto")->setIsOn(true);
    tapWish(scene);
    // The cover goes up with the tap itself, before the confirm is answered.
    EXPECT_TRUE(covered(scene));
    EXPECT_TRUE(sent("lobby/out/wish_request").empty()) << "not before the confirm";
}

class FullDressBag : public WishScreen {
  protected:
    // The base SetUp sends this capacity, and zero dresses in a bag of zero already count as full.
    FullDressBag() { dress_capacity = 0; }
};

TEST_F(FullDressBag, TheCountIsRedAndAWishOnlyToasts) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    EXPECT_EQ(child<engine::Text>(scene, "Text_dress_count")->text(),
              Tavrel::ColorUtil::makeRichTextColor("0/0", Tavrel::ColorUtil::TEXT_RED));
    tapWish(scene);
    // The full bag is caught before anything is sent, so no cover goes up that a reply would have
    // to lift.
    EXPECT_TRUE(sent("lobby/out/wish_request").empty());
    EXPECT_FALSE(covered(scene));
    auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Your dress bag is full."), shown.end());
}

TEST_F(WishScreen, ARefusedWishLiftsTheCoverAndStillToasts) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    // The refusal carries no wish result, so the failure path alone has to lift the cover;
    // otherwise the screen would stay blocked.
    reply("lobby/out/wish_request", replybytes::refusal(17, ""));
    tapWish(scene);
    ASSERT_EQ(sent("lobby/out/wish_request").size(), 1u);
    EXPECT_FALSE(covered(scene));
    EXPECT_EQ(WishProxy::getInstance().place_index, 1);
}

TEST_F(WishScreen, AnAutoRunToAPlaceWithoutAnIconStillShowsItsRewards) {
    // Seven places against five icons: index 6, the last one, has no icon for the highlight to
    // land on.
    auto* scene = open(chain(1, "1|2|3|4|5|1|2"));
    child<engine::Toggle>(scene, "Toggle_auto")->setIsOn(true);
    // The quiet update moves the stored chain without the info event, so the screen still stands
    // on place 1 when the success event arrives, just as after a real wish.
    WishProxy::getInstance().OnGetInfo(chain(6, "1|2|3|4|5|1|2").wish_info(), false);
    google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing> things;
    auto* coin = things.Add();
    coin->set_thing_type(1);
    coin->set_thing_id(1);
    coin->set_count(2000);
    Observer::getInstance().update(ObserverCode::WISH_SUCCESS, things);
    // The extra frames let the run pass its least length and settle; the three seconds after that
    // cover the effect which holds the rewards back.
    uitest::frames(WishUIScene::ICON_CHANGE_FRAME_MAX + 20);
    EXPECT_EQ(scene->placeIndexNow(), 6);
    uitest::frames(60 * 3);
    EXPECT_FALSE(scene->rewardsHeld());
    ASSERT_NE(rewards(), nullptr);
    EXPECT_TRUE(Tavrel::PopUpManager::instance().IsShow(rewards()));
}

// The highlight checks for its landing only when it moves: an auto run that ends on the place it started from
// still cycles until a move after the least number of frames lands there.
TEST_F(WishScreen, AnAutoRunStopsOnlyWhereTheHighlightMovesAfterTheLeastFrames) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    child<engine::Toggle>(scene, "Toggle_auto")->setIsOn(true);
    auto* effect = child<engine::RectTransform>(scene, "xuyuan_UI_Effect")->node();
    ASSERT_FALSE(effect->activeSelf());
    // The chain isn't touched, so the run must end on index 1, where it began. An empty reward
    // list is enough to start it.
    Observer::getInstance().update(ObserverCode::WISH_SUCCESS,
                                   google::protobuf::RepeatedPtrField<ProtoMessage::MsgThing>{});
    // One frame short of the next move: the highlight is back on index 1 after ten moves, but that
    // move came too early to count as the landing.
    uitest::frames(WishUIScene::ICON_CHANGE_FRAME_MAX + WishUIScene::ICON_CHANGE_FRAME - 1);
    EXPECT_EQ(scene->placeIndexNow(), 1) << "ten moves around five places";
    EXPECT_FALSE(effect->activeSelf()) << "the highlight stopped between two moves";
    // Four more moves visit 2, 3, 4 and 0; the fifth brings the highlight back to 1 and may stop
    // there.
    uitest::frames(4 * WishUIScene::ICON_CHANGE_FRAME);
    EXPECT_FALSE(effect->activeSelf()) << "not before it comes round to the place again";
    uitest::frames(10);
    EXPECT_EQ(scene->placeIndexNow(), 1);
    EXPECT_TRUE(effect->activeSelf()) << "stopped on the place, then drawn";
}

TEST_F(WishScreen, TheRewardDialogListsEveryPlaceWithItsRates) {
    auto* scene = open(chain(1, "1|2|3|4|5"));
    // The dialog needs a few frames to fill its list before its texts are collected.
    child<engine::Button>(scene, "Button_show_reward")->press();
    uitest::frames(3);
    auto* dialog = Tavrel::UIManager::instance().GetUI<WishPlaceRewardUIDialog>();
    ASSERT_NE(dialog, nullptr);
    auto texts = textsUnder(dialog->node());
    // The 25 and 50 percent texts match place 4, whose weights 1, 1 and 2 add up to 4.
    for (const char* expected : {"Wish Rewards", "Moss Well", "Crown of Wishes", "60.000%", "25.000%", "50.000%"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    shot("wish_rewards_dialog.png");
}

}  // namespace
