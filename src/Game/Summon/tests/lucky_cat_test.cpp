// The lucky cat's state and requests: the step pulled, the award handed to the spin, and the listeners.

#include <optional>

#include "Game/Lobby/LobbyEntries.h"
#include "Game/Summon/LuckyCatConfig.h"
#include "Game/Summon/LuckyCatManager.h"
#include "WishLotteryKit.h"
#include "framework/core/Observer.h"

using namespace lotterytest;

namespace {

struct Listener : engine::Object {
    std::vector<int> steps, awards;
    void onInfo(const ProtoMessage::MsgLuckyCatInfo& info) { steps.push_back(info.step()); }
    void onAward(int award) {
        awards.push_back(award);
        steps.push_back(-1);  // the award comes before the listeners hear the new state
    }
};

class LuckyCat : public LotteryKit {};

TEST_F(LuckyCat, TheStepTableKnowsItsLastStep) {
    EXPECT_EQ(LuckyCatStepConfig::Manager().max_id, 10);
    auto first = LuckyCatStepConfig::Find(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cost, 100);
    EXPECT_FALSE(LuckyCatStepConfig::Find(11));
}

TEST_F(LuckyCat, APullSendsTheStepAndHandsTheAwardBeforeTheNewState) {
    Listener listener;
    auto& manager = LuckyCatManager::Instance();
    manager.AddDataListener({&listener, &Listener::onInfo});
    ProtoMessage::MsgLuckyCatInfo start;
    reply("lobby/out/get_lucky_cat_info", replybytes::success(start));
    manager.ReloadInfo();
    settle();
    ProtoMessage::MsgLuckyCatHandleResult pulled;
    pulled.mutable_info()->set_step(1);
    pulled.set_award(1234);
    reply("lobby/out/lucky_cat_handle", replybytes::success(pulled));
    manager.Handle(1, {&listener, &Listener::onAward});
    settle();
    ASSERT_EQ(sent("lobby/out/lucky_cat_handle").size(), 1u);
    EXPECT_NE(sent("lobby/out/lucky_cat_handle")[0].find("step=1"), std::string::npos);
    EXPECT_EQ(listener.awards, std::vector<int>{1234});
    EXPECT_EQ(listener.steps, (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(manager.info->step(), 1);
}

// A screen closed and opened again may be built where the last one stood; it must still hear the states.
TEST_F(LuckyCat, AListenerBuiltWhereAGoneOneStoodStillHearsTheState) {
    auto& manager = LuckyCatManager::Instance();
    std::optional<Listener> listener;
    listener.emplace();
    manager.AddDataListener({&*listener, &Listener::onInfo});
    listener.reset();
    listener.emplace();
    manager.AddDataListener({&*listener, &Listener::onInfo});
    ProtoMessage::MsgLuckyCatInfo start;
    start.set_step(3);
    reply("lobby/out/get_lucky_cat_info", replybytes::success(start));
    manager.ReloadInfo();
    settle();
    EXPECT_EQ(listener->steps, std::vector<int>{3});
}

// The top bar's lucky-cat button asks its red point again on the entry's codes; a state that arrives (at login,
// after a pull) must fire one of them, or the point keeps what it showed before.
TEST_F(LuckyCat, TheTopBarHearsEveryNewState) {
    const lobby::EntryRule* rule = lobby::entryRule("lucky_cat");
    ASSERT_TRUE(rule);
    struct Bar : engine::Object {
        int asked = 0;
        void ask(const engine::Any&) { ++asked; }
    } bar;
    for (ObserverCode code : rule->codes) Observer::getInstance().attach(code, {&bar, &Bar::ask}, false);
    ProtoMessage::MsgLuckyCatInfo start;
    reply("lobby/out/get_lucky_cat_info", replybytes::success(start));
    LuckyCatManager::Instance().ReloadInfo();
    settle();
    EXPECT_GE(bar.asked, 1);
    for (ObserverCode code : rule->codes) Observer::getInstance().detach(code, {&bar, &Bar::ask});
}

TEST_F(LuckyCat, NoRedDotWhileTheEventIsClosed) {
    ProtoMessage::MsgLuckyCatInfo start;
    LuckyCatManager::Instance().info = start;
    User::gold = 100000;
    EXPECT_FALSE(LuckyCatManager::Instance().CheckRedDot());
}

}  // namespace
