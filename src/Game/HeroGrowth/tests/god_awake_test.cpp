// The god-shard store, its push and requests, and the advance and god-awake rules, over the sample roster.

#include <gtest/gtest.h>

#include "Game/Hero/tests/HeroScreenKit.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Hero/widgets/AwakeStarWidgets.h"
#include "Game/HeroGrowth/HeroGodAwakeProxy.h"
#include "Game/HeroGrowth/tests/GrowthKit.h"
#include "Game/HeroGrowth/ui/HeroGodAwakeUIScene.h"
#include "Game/Item/Thing.h"
#include "HeroProtocol.pb.h"
#include "engine/ui/Button.h"
#include "framework/core/Observer.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"

namespace {

using herotest::HeroScreens;
using ProtoMessage::MsgGodDebrisChangedResult;

// The fixture is itself an engine::Object so that it can stand as the owner in the {this, lambda}
// pairs that the observer and the request callbacks take. Tests put state into the stores as
// protocol messages, through hold(), setHero() or a canned reply, and then read back what the
// proxies or the screen made of them.
class GodAwake : public HeroScreens, public engine::Object {
  protected:
    void SetUp() override {
        HeroScreens::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, not
        // from this one. Without this check the lines below would go on to use a game that was not
        // brought up.
        if (IsSkipped() || HasFatalFailure()) return;
        HeroGodAwakeProxy::getInstance().Initialize();
        Observer::getInstance().attach(ObserverCode::GOD_DEBRIS_CHANGE,
                                       {this, [this](const engine::Any&) { ++changes; }}, false);
        // God awake 3 costs 15000 coins, so a test that leaves this amount alone is decided by
        // shards and awake count, not by money.
        User::coin = 100000;
    }
    // Hands a successful result straight to SyncData, past the text parsing and the result-code
    // check that a push goes through. Each count is the new total of its stack, not a difference:
    // {51, 4} followed by {51, 7} leaves 7, not 11.
    static void hold(const std::vector<std::pair<int, int>>& counts, const std::vector<int>& deleted = {}) {
        MsgGodDebrisChangedResult result;
        result.set_result_code(1);
        for (auto [id, count] : counts) {
            auto* info = result.add_god_debris_infos();
            info->set_cfg_id(id);
            info->set_count(count);
        }
        for (int id : deleted) result.add_deleted_god_debris_cfg_id(id);
        HeroGodAwakeProxy::getInstance().SyncData(&result);
    }
    // No stack reads as -1, while an empty stack kept in the store would read as 0. That
    // difference lets a test tell a removed stack from one merely counted down to zero.
    static int held(int id) {
        ThingPtr stack = HeroGodAwakeProxy::getInstance().GetGodDebrisInfo(id);
        return stack ? stack->count() : -1;
    }
    // A hero record changed in place through a partial sync.
    static HeroRef setHero(const std::string& hid, int awake, int god_awake, bool advanced) {
        ProtoMessage::MsgHeroInfoResult sync;
        auto* msg = sync.add_hero_infos();
        HeroRef hero = HeroProxy::getInstance().getHero(hid);
        msg->set_hid(hid);
        // The cid and level are copied back from the record already held, so the sync changes just
        // the awake, god-awake and advance values. The hid must therefore be one the store knows,
        // since the record is read without a null check.
        msg->set_cid(hero->cid);
        msg->set_level(hero->level);
        msg->set_awake(awake);
        msg->set_god_awake(god_awake);
        msg->set_if_advance(advanced);
        HeroProxy::getInstance().SyncHeros(&sync, false);
        // Looked up again after the sync, so the caller works with the record the store holds now
        // and not with one fetched before it.
        return HeroProxy::getInstance().getHero(hid);
    }
    // Yara's god-awake screen, opened as the hero screen opens it.
    static HeroGodAwakeUIScene* openYara() {
        // The screen is opened by the table id 1007, while records and requests use the hid
        // 7000000007. The result is null when some other scene is on top after the three frames,
        // so callers assert it before use.
        HeroGodAwakeUIScene::Open("1007");
        playertest::frames(3);
        return dynamic_cast<HeroGodAwakeUIScene*>(Tavrel::SceneManager::instance().PeekScene());
    }
    // A step's reply: Yara's record as the server sends it back.
    static ProtoMessage::MsgHeroInfoResult yaraReply(int god_awake, int level = 0) {
        ProtoMessage::MsgHeroInfoResult reply;
        reply.set_result_code(1);
        auto* msg = reply.add_hero_infos();
        msg->set_hid("7000000007");
        msg->set_cid(1007);
        // A level or god awake of 0 leaves its field unset instead of writing a zero. The awake
        // count of 5 and the advance flag are fixed, so this reply always describes Yara after her
        // advance.
        if (level) msg->set_level(level);
        msg->set_awake(5);
        if (god_awake) msg->set_god_awake(god_awake);
        msg->set_if_advance(true);
        return reply;
    }
    // Raised once for each GOD_DEBRIS_CHANGE. Tests note the value first and compare the
    // difference, because earlier syncs in the same test have already raised it.
    int changes = 0;
};

TEST_F(GodAwake, CountsAreTotalsAndStacksBelowOneGo) {
    hold({{51, 4}});
    EXPECT_EQ(held(51), 4);
    // Fetched before the next sync and read after it without asking the proxy again. Had the sync
    // put a new item in the stack's place, this pointer would still read 4.
    ThingPtr stack = HeroGodAwakeProxy::getInstance().GetGodDebrisInfo(51);
    hold({{51, 7}});
    EXPECT_EQ(stack->count(), 7) << "the same item, its count replaced";
    hold({{51, 0}});
    EXPECT_EQ(held(51), -1);
    hold({{52, -1}});
    EXPECT_EQ(held(52), -1);
    const int before = changes;
    hold({}, {51});
    EXPECT_EQ(changes, before + 1) << "a deletion of a stack not held still tells the listeners";
    hold({{51, 2}, {52, 3}});
    // An empty list asks for nothing and so is satisfied. The list {51, 53} fails although 51 is
    // held, since one id without a stack is enough to refuse.
    EXPECT_TRUE(HeroGodAwakeProxy::getInstance().CheckGodDebrisHave({}));
    EXPECT_TRUE(HeroGodAwakeProxy::getInstance().CheckGodDebrisHave({51, 52}));
    EXPECT_FALSE(HeroGodAwakeProxy::getInstance().CheckGodDebrisHave({51, 53}));
    EXPECT_EQ(HeroGodAwakeProxy::getInstance().GetLstGodDebrisHave().size(), 2u);
}

TEST_F(GodAwake, ThePushAppliesOnlyASuccessAndASaleSendsTheIdsJoined) {
    MsgGodDebrisChangedResult push;
    push.set_result_code(1);
    auto* info = push.add_god_debris_infos();
    info->set_cfg_id(51);
    info->set_count(6);
    // The message is turned into the text form the command parses, so this covers the decoding and
    // the result-code check that hold() goes around.
    HeroGodAwakeCommand::onGodDebrisChangePush(Tavrel::NetUtil::parseToHttpStr(push));
    EXPECT_EQ(held(51), 6);
    push.set_result_code(179);
    // The refused message carries a different count on purpose: if it were applied, the stack
    // would read 1 instead of staying at 6.
    info->set_count(1);
    HeroGodAwakeCommand::onGodDebrisChangePush(Tavrel::NetUtil::parseToHttpStr(push));
    EXPECT_EQ(held(51), 6) << "a refused push changes nothing";
    playertest::frames(2);
    EXPECT_FALSE(toasts.empty());

    hold({{52, 2}});
    // The ids travel as one field, joined by a bar in the order given: {51, 52} becomes "51|52".
    // Once the sale is done neither stack is left, whatever its count was.
    HeroGodAwakeCommand::RequestGodDebrisSell({51, 52});
    auto sold = sent("lobby/out/god_debris_sell");
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]["debris_ids"], "51|52");
    EXPECT_EQ(held(51), -1);
    EXPECT_EQ(held(52), -1);
}

TEST_F(GodAwake, ThePushKeepsTheShardsAndTheRedDotCurrent) {
    setHero("7000000007", 5, 2, true);
    // With coins well above the 15000 of god awake 3, and an awake count of 5, the shard count is
    // the one thing that can switch the dot on or off below.
    User::coin = 100000;
    // The dot counts as lit when at least one reason is registered for the god-awake button under
    // the hero's table id, 1007.
    auto dotted = [] {
        return !Tavrel::RedDotManager::instance()
                    .GetReasonsSource(Tavrel::RedDotNodes::HERO_GOD_AWAKE_BUTTON, "", "1007")
                    .empty();
    };
    // Goes in through the command, as a push from the server does, so one call exercises the path
    // from the received text to the stack, the red dot and the listeners.
    auto push = [](int count) {
        MsgGodDebrisChangedResult result;
        result.set_result_code(1);
        auto* info = result.add_god_debris_infos();
        info->set_cfg_id(1007);
        info->set_count(count);
        HeroGodAwakeCommand::onGodDebrisChangePush(Tavrel::NetUtil::parseToHttpStr(result));
    };
    const int before = changes;
    push(60);  // the shards of god awake 3
    EXPECT_EQ(held(1007), 60);
    EXPECT_TRUE(dotted());
    push(59);
    EXPECT_EQ(held(1007), 59);
    EXPECT_FALSE(dotted()) << "a shard short";
    push(0);
    EXPECT_EQ(held(1007), -1) << "an empty stack goes";
    // Three pushes give three notices, one each, including the last one, which removes the stack.
    EXPECT_EQ(changes, before + 3);
}

TEST_F(GodAwake, AnAdvanceNeedsTheShardsOfTheRowAndAGodAwakeNeverPassesTheAwakeCount) {
    auto& gods = HeroGodAwakeProxy::getInstance();
    HeroRef yara = setHero("7000000007", 5, 2, false);
    hold({{1007, 20}});
    EXPECT_TRUE(gods.IfHaveHeroCanAdvance(1007)) << "exactly the row's 20";
    // For a hero not yet advanced this answers for the advance. Yara stands at god awake 2, whose
    // next step costs 60 shards, yet 20 are enough here because the advance comes first.
    EXPECT_TRUE(gods.IfHeroCanGodAwake(yara.get()));
    hold({{1007, 19}});
    EXPECT_FALSE(gods.IfHaveHeroCanAdvance(1007));
    EXPECT_FALSE(gods.IfHeroCanGodAwake(yara.get()));

    // The first row passes. Each later row breaks one rule and leaves the other amounts
    // sufficient, so a wrong answer points at the rule concerned.
    struct Case {
        int awake, god_awake, shards;
        int64_t coins;
        bool can;
    } cases[] = {
        {5, 2, 60, 15000, true},    // the row of god awake 3: 60 shards, 15000 coins
        {5, 2, 59, 15000, false},   // a shard short
        {5, 2, 60, 14999, false},   // a coin short
        {2, 2, 999, 99999, false},  // god awake waits for the awake count
        {5, 5, 999, 99999, false},  // at the god-awake maximum
    };
    for (const Case& c : cases) {
        // The record is taken anew for each row, because the check reads awake and god awake from
        // the hero it is given, while shards and coins come from the stores set next.
        yara = setHero("7000000007", c.awake, c.god_awake, true);
        hold({{1007, c.shards}});
        User::coin = static_cast<int32_t>(c.coins);
        EXPECT_EQ(gods.IfHeroCanGodAwake(yara.get()), c.can) << c.awake << " " << c.god_awake << " " << c.shards;
        EXPECT_FALSE(gods.IfHaveHeroCanAdvance(1007)) << "an advanced hero does not advance again";
    }
    hold({}, {1007});
    EXPECT_FALSE(gods.IfHeroCanGodAwake(yara.get())) << "no stack, no step";
    EXPECT_FALSE(gods.IfHeroCanGodAwake(HeroProxy::getInstance().getMainHero().get()));
}

TEST_F(GodAwake, StepRequestsApplyTheReplyBeforeTheirCallback) {
    server.reply("lobby/out/hero_god_awake", yaraReply(3));
    int god_awake_seen = -1;
    HeroGodAwakeCommand::RequestHeroGodAwake(
        "7000000007", {this, [&god_awake_seen] {
                           god_awake_seen =
                               HeroProxy::getInstance().getHero(std::string("7000000007"))->awake_info->god_awake();
                       }});
    auto sent_up = sent("lobby/out/hero_god_awake");
    ASSERT_EQ(sent_up.size(), 1u);
    EXPECT_EQ(sent_up[0]["hid"], "7000000007");
    // The request is recorded as soon as it is made, but its reply needs frames to arrive, so the
    // callback's result is checked after these.
    playertest::frames(2);
    EXPECT_EQ(god_awake_seen, 3);
}

TEST_F(GodAwake, BeforeTheAdvanceTheHeroIsChainedAndTheButtonWaitsForTheShards) {
    // The layouts must be registered before the screen opens, since the screen is built from them.
    growthtest::addGrowthLayouts();
    setHero("7000000007", 5, 0, false);
    hold({{1007, 19}});
    auto* scene = openYara();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(shown(scene, "Spine_suolian_parent"));
    EXPECT_FALSE(shown(scene, "SceneObject_star"));
    EXPECT_EQ(text(scene, "Text_god_awake_info"), "God awakening");
    EXPECT_EQ(text(scene, "Text_btn"), "Break through");
    EXPECT_FALSE(shown(scene, "Text_coin"));
    EXPECT_FALSE(bound<engine::Button>(scene, "Button_god_awake")->interactable()) << "19 of 20 shards";
    EXPECT_EQ(text(scene->slot(0), "Text_level"), "Breakthrough");
    EXPECT_EQ(text(scene, "Text_unlock_hero_name"), "Ascended Yara");
    EXPECT_TRUE(shown(scene->slot(0), "Image_lock"));
    EXPECT_TRUE(shown(scene->slot(1), "Image_lock"));
    shot("god_awake_chained.png");

    hold({{1007, 20}});
    // The redraw is called directly, so the button is judged against the new count at once: 20 of
    // 20 shards enables it.
    scene->_RefreshWithHeroInfo();
    EXPECT_TRUE(bound<engine::Button>(scene, "Button_god_awake")->interactable());
    // One button serves both steps. While the hero is not advanced it sends hero_advance, and
    // afterwards the same tap sends hero_god_awake.
    tap(scene, "Button_god_awake");
    auto sent_up = sent("lobby/out/hero_advance");
    ASSERT_EQ(sent_up.size(), 1u);
    EXPECT_EQ(sent_up[0]["hid"], "7000000007");
}

TEST_F(GodAwake, AnAdvancedHeroWaitingForItsAwakeCountShowsWhyAndSendsNothing) {
    growthtest::addGrowthLayouts();
    setHero("7000000007", 2, 2, true);
    // Plenty of shards, so the cost cannot be what holds the step back. The next god awake would
    // be 3 and the awake count is 2, which is where the tip's two numbers come from.
    hold({{1007, 999}});
    auto* scene = openYara();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(shown(scene, "Text_god_awake_tips"));
    EXPECT_EQ(text(scene, "Text_god_awake_tips"), "Awaken the hero to 3 stars first (now 2)");
    EXPECT_FALSE(bound<engine::Button>(scene, "Button_god_awake")->interactable());
    // One star per god-awake level: level 2 fills the first two and leaves three empty. The list
    // must have kStars entries, because the loop below indexes it by star.
    const std::vector<AwakeStarType> expected = {AwakeStarType::CLOUR, AwakeStarType::CLOUR, AwakeStarType::EMPTY,
                                                 AwakeStarType::EMPTY, AwakeStarType::EMPTY};
    for (int i = 0; i < HeroGodAwakeUIScene::kStars; ++i) EXPECT_EQ(scene->star(i)->shown(), expected[i]) << i;
}

TEST_F(GodAwake, AfterTheAdvanceTheBreakthroughPlaysTheFirstSkillFliesAndTheLevelsFollow) {
    growthtest::addGrowthLayouts();
    setHero("7000000007", 5, 0, false);
    hold({{1007, 999}});
    auto* scene = openYara();
    ASSERT_TRUE(scene);
    auto reply = yaraReply(0, 70);
    server.reply("lobby/out/hero_advance", reply);
    tap(scene, "Button_god_awake");
    ASSERT_EQ(sent("lobby/out/hero_advance").size(), 1u);
    playertest::frames(3);
    EXPECT_FALSE(shown(scene, "Spine_suolian_parent")) << "the chain breaks";
    EXPECT_TRUE(shown(scene, "Image_liantiao"));
    EXPECT_EQ(text(scene, "Text_god_awake_info"), "God awakening") << "the redraw waits for the skill flight";
    // At 60 frames a second this is 4 seconds, which lands between the start of the flight at 3.8
    // and its end at 5.6. The next wait brings the total to 6 seconds, past the end.
    playertest::frames(4 * 60);  // past 3.8 s: the first active skill is on its way
    EXPECT_TRUE(shown(scene, "Big_Icon"));
    playertest::frames(2 * 60);  // the flight ends 5.6 s after the reply
    EXPECT_FALSE(shown(scene, "Big_Icon"));
    EXPECT_EQ(text(scene, "Text_god_awake_info"), "God awake Lv.0");
    EXPECT_TRUE(shown(scene, "SceneObject_star"));
    EXPECT_FALSE(shown(scene->slot(0), "Image_lock")) << "the first active skill is open";

    // The same reply is used again with god awake 1. The hero is advanced by now, so the next tap
    // asks for a god awake.
    reply.mutable_hero_infos(0)->set_god_awake(1);
    server.reply("lobby/out/hero_god_awake", reply);
    tap(scene, "Button_god_awake");
    auto steps = sent("lobby/out/hero_god_awake");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["hid"], "7000000007");
}

TEST_F(GodAwake, ALevelThatOpensNoSkillRedrawsAtOnceAndAStepEndingOffScreenDrawsNothing) {
    growthtest::addGrowthLayouts();
    // Yara has two active skills and one passive: god awake 3 opens the second passive slot, which is empty.
    setHero("7000000007", 5, 2, true);
    hold({{1007, 999}});
    // The screen is opened over the hero screen and kept when closed, as the screen cache keeps it in the game.
    Tavrel::UIManager::instance().AddCacheUI<HeroGodAwakeUIScene>();
    HeroUIScene::Open();
    playertest::frames(2);
    auto* scene = openYara();
    ASSERT_TRUE(scene);
    auto reply = yaraReply(3, 70);
    server.reply("lobby/out/hero_god_awake", reply);
    tap(scene, "Button_god_awake");
    ASSERT_EQ(sent("lobby/out/hero_god_awake").size(), 1u);
    playertest::frames(3);
    EXPECT_EQ(text(scene, "Text_god_awake_info"), "God awake Lv.3") << "no flight: the new level shows at once";
    EXPECT_FALSE(shown(scene, "Big_Icon"));

    // An advance whose breakthrough is still playing when the screen goes: its timers find it hidden.
    setHero("7000000007", 5, 0, false);
    scene->_RefreshWithHeroInfo();
    ProtoMessage::MsgHeroInfoResult advanced = reply;
    advanced.mutable_hero_infos(0)->set_god_awake(0);
    server.reply("lobby/out/hero_advance", advanced);
    tap(scene, "Button_god_awake");
    ASSERT_EQ(sent("lobby/out/hero_advance").size(), 1u);
    playertest::frames(3);
    // The reference keeps the screen alive after it is popped, so its state can still be read.
    // Inside this test the name hides the fixture's held(id).
    engine::Ref<HeroGodAwakeUIScene> held = scene;
    Tavrel::SceneManager::instance().popScene();
    // Six seconds, longer than the 5.6 the breakthrough and flight take, so any timer the advance
    // started has come due by the checks below.
    playertest::frames(6 * 60);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsShow());
    // The node's own flag is read because it would be on if the flight had started, even under a
    // screen that is itself hidden.
    EXPECT_FALSE(bound<engine::Component>(held.get(), "Big_Icon")->node()->activeSelf())
        << "no flight on a hidden screen";
    EXPECT_EQ(text(held.get(), "Text_god_awake_info"), "God awakening") << "no redraw on a hidden screen";
}

}  // namespace
