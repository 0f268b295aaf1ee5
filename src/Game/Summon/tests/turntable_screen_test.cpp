// The turntable panel: its buttons for each mix of spins, the ad-spin countdown, slots drawn from what the
// server sent (also before the first reply), and the wheel turned to the landing slot, where the spin's reward
// shows once the wheel has stopped.

#include "Game/Item/ThingManager.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/ui/RewardUIDialog.h"
#include "Game/Summon/TurntableActionUtil.h"
#include "Game/Summon/TurntableProxy.h"
#include "Game/Summon/widgets/TurntableUITpl.h"
#include "WishLotteryKit.h"
#include "engine/ui/Button.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"

using namespace lotterytest;

namespace {

// Each test feeds replies straight into the proxy's own handlers, so the panel can be drawn for a
// chosen state without a round trip. The panel reads that same proxy, which is why a test may set
// the state before or after show().
class TurntableScreen : public LotteryKit {
  protected:
    void SetUp() override {
        LotteryKit::SetUp();
        reply("lobby/out/get_turntable_info",
              replybytes::refusal(17, ""));  // the panel draws from what the proxy holds
    }
    // Builds the panel from its layout under the UI layer, adds the component by hand and lets it
    // settle, so callers can look at widgets at once. The root is kept in shown for TearDown to
    // hide.
    TurntableUITpl* show() {
        engine::Node* layer = Tavrel::LayerManager::instance().getLayer(Tavrel::LayerType::UI);
        engine::Node* root = engine::layout::loadFile(source("src/Game/Summon/ui/TurntableUITpl.xml").string(), layer);
        EXPECT_NE(root, nullptr);
        auto* panel = root->addComponent<TurntableUITpl>();
        shown = root;
        settle();
        return panel;
    }
    // A lasttime of 0 is enough for tests that look only at the buttons; the countdown test passes
    // a real time.
    void counts(int free, int ads, int32_t lasttime = 0) {
        ProtoMessage::MsgTurntableCountResult result;
        result.set_freecount(free);
        result.set_advcount(ads);
        result.set_refreshtime(lasttime);
        proxy._OnResultTurntable(result);
    }
    // Sends n slots with ids from 1 and a reward text of three fields, so slots(3) ends with
    // "1:1:300". Any n below eight leaves the rest of the wheel without a reward.
    void slots(int n) {
        ProtoMessage::MsgTurntableInfoResult info;
        info.set_freecount(1);
        info.set_advcount(2);
        for (int i = 1; i <= n; ++i) {
            auto* slot = info.add_infos();
            slot->set_cfg_id(i);
            slot->set_reward("1:1:" + std::to_string(i * 100));
        }
        proxy._OnInfo(info);
    }
    template <class T>
    T* child(TurntableUITpl* panel, const char* key) {
        return uitest::childOf<T>(panel, key);
    }
    // Hiding the panel stops its countdown before the process ends.
    void TearDown() override {
        if (shown) shown->setActive(false);
        LotteryKit::TearDown();
    }
    TurntableProxy& proxy = TurntableProxy::Instance();
    engine::Node* shown = nullptr;
};

TEST_F(TurntableScreen, TheButtonsFollowTheSpinsLeft) {
    auto* panel = show();
    struct Case {
        int free, ads;
        bool free_shown, free_usable, spin_shown;
        const char* caption;
    } cases[] = {
        {1, 2, true, true, false, "Free spin"},
        {0, 2, false, false, true, nullptr},
        {0, 0, true, false, false, "Spin"},
    };
    for (const auto& c : cases) {
        counts(c.free, c.ads);
        auto* free = child<engine::Button>(panel, "Button_free");
        EXPECT_EQ(free->node()->activeSelf(), c.free_shown) << c.free << "/" << c.ads;
        // Whether the button can be pressed matters only while it is visible, so the hidden row
        // skips this check.
        if (c.free_shown) EXPECT_EQ(free->interactable(), c.free_usable);
        EXPECT_EQ(child<engine::Button>(panel, "Button_spin")->node()->activeSelf(), c.spin_shown);
        if (c.caption) EXPECT_EQ(child<engine::Text>(panel, "Text_summon_ten")->text(), c.caption);
        EXPECT_EQ(child<engine::Text>(panel, "m_turnnum")->text(), std::to_string(c.ads));
    }
    counts(1, 2);
    shot("turntable.png");
}

TEST_F(TurntableScreen, TheCountdownRunsOnlyWhileAdSpinsAreShort) {
    // The last refresh was 1000 seconds ago. The expected "02:43" fits a wait of three hours:
    // 10800 - 1000 = 9800 seconds, which is 2 h 43 min 20 s.
    counts(0, 2, Tavrel::TimeUtil::now() - 1000);
    auto* panel = show();
    uitest::frames(2);
    auto* time = child<engine::Text>(panel, "time_Text");
    EXPECT_TRUE(time->node()->activeSelf());
    // Only hours and minutes are compared; the 20 spare seconds absorb the time that passes while
    // the panel is built.
    EXPECT_EQ(time->text().substr(0, 5), "02:43");
    // A third ad spin fills the count, so the timer must go away even though the refresh time is
    // fresh. The frames that follow give the panel time to notice.
    counts(0, 3, Tavrel::TimeUtil::now());
    uitest::frames(70);
    EXPECT_FALSE(time->node()->activeSelf());
}

TEST_F(TurntableScreen, SlotsThatExistAreDrawnAndTheSpinStillTurnsTheWheel) {
    slots(3);
    auto* panel = show();
    // The panel keeps eight places whatever the server sent, so an index up to 7 is valid even
    // with three slots.
    ASSERT_EQ(panel->things().size(), 8u);
    EXPECT_EQ(panel->things()[2]->thing_id, 1);
    EXPECT_EQ(panel->things()[3]->thing, nullptr) << "a slot without a reward stays empty";

    ProtoMessage::MsgTurntableRewardResult spin;
    // Id 3 lands on index 2. At 45 degrees a slot after ten full turns the wheel must rest at
    // -3600 - 90 = -3690.
    spin.set_reward_cfgid(3);
    proxy._OnResultTurntableReward(spin);
    uitest::frames(60 * 7);
    EXPECT_NEAR(child<engine::Image>(panel, "c_conent")->node()->localEuler().z, TurntableActionUtil::targetAngle(2),
                0.01f);
}

// The spin's reward comes in a push of the turntable's reason while the wheel turns: it waits for the wheel to
// stop, then shows once; a spin whose push brought nothing shows nothing.
TEST_F(TurntableScreen, TheRewardShowsWhenTheWheelStops) {
    slots(8);
    show();
    // The dialog may not have been created yet, so a null pointer counts as not shown.
    auto rewards = [] {
        auto* dialog = Tavrel::UIManager::instance().GetUI<RewardUIDialog>();
        return dialog && Tavrel::PopUpManager::instance().IsShow(dialog);
    };
    ProtoMessage::MsgTurntableRewardResult spin;
    spin.set_reward_cfgid(5);
    spin.set_advcount(2);
    proxy._OnResultTurntableReward(spin);
    ProtoMessage::MsgThingArrayGiveUser push;
    push.set_notify_type(1);
    // The reason is what ties this push to the turntable; the reward is then held back while the
    // wheel turns.
    push.set_reason_id(TurntableActionUtil::kTurnTableReason);
    auto* coins = push.add_things();
    coins->set_thing_type(1);
    coins->set_thing_id(1);
    coins->set_count(10000);
    ThingManager::getInstance().onThingGive(push);
    // Three of the seven seconds' worth of frames fall inside the turn; the next four carry it
    // past the stop.
    uitest::frames(60 * 3);
    EXPECT_FALSE(rewards()) << "not while the wheel still turns";
    uitest::frames(60 * 4);
    EXPECT_TRUE(rewards());
    EXPECT_TRUE(TurntableProxy::thing.empty()) << "shown once";
    // The first dialog has to be gone, or the last check would find it still showing and prove
    // nothing about the second spin.
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    settle();

    // The same spin reply without a push: the wheel turns again, but there is no held reward to
    // show.
    proxy._OnResultTurntableReward(spin);
    uitest::frames(60 * 7);
    EXPECT_FALSE(rewards());
}

}  // namespace
