/*
 * Checks the guide agent from the side of its behaviour trees, which reach it by member name. A
 * plain test looks up a list of names without calling them. The fixture then fills the hero and
 * armour stores with hand-built server replies, and its tests call queries through the agent and
 * compare the answers. Agent and stores are singletons, so a query sees what the set-up put in
 * with nothing passed between them, and the replies must be in before the first question.
 */
#include <gtest/gtest.h>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/tests/ArmorWorld.h"
#include "Game/Guide/GuideManager.h"
#include "Game/Guide/GuideManagerAgent.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Player/User.h"
#include "HeroProtocol.pb.h"
#include "UserProtocol.pb.h"

using engine::bt::Value;

namespace {

// Every member a tree may name: properties, flow, waiting and other actions, conditions and queries.
TEST(GuideAgentMembers, EveryMemberTheTreesMayUseIsRegistered) {
    GuideManagerAgent* agent = GuideManager::Instance()->agent();
    // Fatal, unlike the checks in the loop below, because that loop dereferences the pointer.
    ASSERT_NE(agent, nullptr);
    // Lookup is by string, so the spelling is the contract: trees write names such as
    // setWatingSpecialTrigger exactly so, and a tidied spelling here would no longer match them.
    const char* names[] = {
        "flag", "scene_switch_idx", "test", "tmp", "NEWBIE_GUIDE_HIGHTGRADE_SUMMON_HERO_ID",
        "NEWBIE_GUIDE_SUMMON_HERO_ID", "TEN_NEWBIE_GUIDE_SUMMON_HERO_ID",
        // Progress and flow.
        "getCurrentNewbieGuideStep", "checkCanEnter", "SyncNewbieGuideStepToServer", "ifSubsequenceGuideFinish",
        "SyncSubseqGuideInfoToServer", "setDuringSwitchGuide", "ifFromCurAreaToNextAreaNeedSwitch", "init",
        "createUser", "initLobby", "getGlobalConfigInt", "postEvent", "TriggerLater",
        // Waiting actions.
        "setWatingSpecialTrigger", "setWatingSpecialTriggerWithTimeout", "startOperationGuide",
        "startSwipeOperationGuide", "StartSpecialOperationGuide", "StartOprGuideInHomepage", "StartDialogStory",
        "StartTextStory", "getNewbieGuideAward", "reloadDungeonData", "reloadHeroData", "reloadArmorData",
        // Other actions.
        "StopCurrentOprGuide", "startGuideBossFight", "startGuideNormalFight", "prepareObjectTemplate", "prepareBG",
        "ClearGuideBg", "PostEventMusic", "pushScene", "addPopUP", "RemoveAllPopUp", "uiEnterGuideMode",
        "uiExitGuideMode", "showNetWaitingUI", "hideNetWaitingUI", "updateDungeonInfo", "updateAwakeInfo",
        "requestAdventureInfo", "startDungeon", "setAutoStartDungeon",
        // Conditions and queries.
        "IsPlayerRankFirst", "ifBagIsFull", "ifCurBossFightIsTypeChanllenge", "getPopUpTplCount",
        "getMaxReachedDungeonId", "getCurrentDungeonID", "getCurrentMaxDungeonIN", "getCurrentSkyTowerLayer",
        "getGoodsCount", "getHeroDressedArmorCount", "CheckLevelOpen", "checkFunctionIsOpen", "ifGameTipsClose",
        "ifChallengeBossFail", "checkMainHeroArmorGemSlotOpen", "checkMainHeroArmorWearGem", "getFastFightCountTody",
        "getCoinCount", "ifGuildAppleOpen", "ifTargetUIActive", "ifTargetSceneIsShow", "ifTargetDialogIsShow",
        "IfPanelShowed", "getTargetHeroAwakeLevel", "ifTargetHeroCanAwake", "ifTargetHeroIsInBattle",
        "ifTargetHeroIsShow", "ifCanSpecialAdventure", "getHeroInBattleCount", "getSweepBossCount",
        "IfHasReachedMaxMap", "ifHadFoughtMaxDungeonBossTody", "ifMaxDungeonBossWin", "ifAllHeroWithoutGem",
        "checkAllArmorWithoutGem", "ifHasHero", "IfInCountryWarInCelue", "ifMainHeroDressedTargetPartArmor",
        "ifMainHeroFirstGemSlotWearGem", "ifMainHeroFirstGemSlotOpen", "getUserLevel", "getHeroCount",
        "ifHasAnyDebrisCanCompose", "ifHasDebrisCanCompose", "ifHasFreeHero", "ifHasAnyTaskReward",
        "ifHasMainTaskReward", "ifHasFreeSummon", "ifHeroCanAwake", "ifHasMorePowerfulUndressArmor",
        "ifHasSpecialAdventure", "ifHasAdventureReward", "getMainHeroDressedArmorCount", "ifMainHeroHasSkill",
        "getMainHeroJobType", "getMainHeroMinStrengthenLevel", "getMainHeroMaxStrengthenLevel"};
    // A non-fatal check lets one run report every missing name, and the streamed name tells which
    // one failed.
    for (const char* name : names) EXPECT_TRUE(agent->hasMember(name)) << name;
}

// The main hero 000 leads the lineup and wears a gemmed weapon and a helmet; hero 002 waits outside it.
class GuideAgentQueries : public armortest::ArmorWorld {
  protected:
    void SetUp() override {
        ArmorWorld::SetUp();
        agent = GuideManager::Instance()->agent();
        ProtoMessage::MsgHeroInfoResult heroes;
        auto lead = herotest::hero("000", 1000, 10);
        // State and position are set on this hero alone. That is why the cases expect one hero in
        // battle, a free hero to exist, and 1002 not to be in battle.
        lead.set_state(1);
        lead.set_position(1);
        *heroes.add_hero_infos() = lead;
        *heroes.add_hero_infos() = herotest::hero("002", 1002, 10);
        HeroProxy::getInstance().SyncHeros(&heroes, true);
        // The weapon is made with 3 and the helmet with 7 as last number, so the highest
        // strengthen level expected below is 7.
        auto weapon = armortest::worn(armortest::armor("w", 1001, 50, 3), herotest::hid("000"));
        // Only the weapon gets gem slots and a gem attribute, so the gem questions answer 1 for
        // part 1 and 0 for part 2, the helmet.
        weapon.set_gem_slot_count(2);
        armortest::addAttr(weapon.mutable_gem_attr(), 5, 1);
        // Three pieces go in but the spare is not worn, so the dressed counts stay at 2.
        ProtoMessage::MsgLobbyUserInfoResult info;
        *info.add_armor_info_list() = weapon;
        *info.add_armor_info_list() = armortest::worn(armortest::armor("h", 2001, 40, 7), herotest::hid("000"));
        *info.add_armor_info_list() = armortest::armor("spare", 1002, 80);
        ArmorProxy::getInstance().onUserInfoResult(info);
    }
    // Takes integers only, wrapping each as a tree value; a query with a text argument has to
    // build its own vector.
    Value ask(const char* name, std::initializer_list<std::int64_t> args = {}) {
        std::vector<Value> values;
        for (std::int64_t a : args) values.emplace_back(a);
        return agent->call(name, values);
    }
    GuideManagerAgent* agent = nullptr;
};

TEST_F(GuideAgentQueries, HeroAndArmorQuestionsReadTheirStores) {
    struct Case {
        const char* name;
        // A view, not a container: the numbers live as long as the cases array only because they
        // are braced in place there. A Case filled from a list made elsewhere would dangle.
        std::initializer_list<std::int64_t> args;
        std::int64_t answer;
    };
    const Case cases[] = {
        {"getHeroCount", {}, 2},
        {"ifHasHero", {1002}, 1},
        {"ifHasHero", {1003}, 0},
        {"getHeroInBattleCount", {}, 1},
        {"ifHasFreeHero", {}, 1},
        {"ifTargetHeroIsInBattle", {1000}, 1},
        {"ifTargetHeroIsInBattle", {1002}, 0},
        {"getHeroDressedArmorCount", {1000}, 2},
        {"getHeroDressedArmorCount", {1003}, 0},
        {"getMainHeroDressedArmorCount", {}, 2},
        {"getMainHeroMaxStrengthenLevel", {}, 7},
        {"ifMainHeroDressedTargetPartArmor", {2}, 1},
        {"ifMainHeroDressedTargetPartArmor", {4}, 0},
        {"checkMainHeroArmorGemSlotOpen", {1}, 1},
        {"checkMainHeroArmorGemSlotOpen", {2}, 0},
        {"checkMainHeroArmorWearGem", {1}, 1},
        {"checkMainHeroArmorWearGem", {2}, 0},
        {"checkAllArmorWithoutGem", {}, 0},
        {"ifAllHeroWithoutGem", {}, 1},
        {"getMainHeroJobType", {}, 1},
        // No rank list and no golden-apple season: no.
        {"IsPlayerRankFirst", {}, 0},
        {"ifGuildAppleOpen", {}, 0},
    };
    // Yes/no and counting queries are both compared as integers. The message gives the name
    // without arguments, so rows sharing a name, like the two for ifHasHero, differ only by the
    // expected answer.
    for (const auto& c : cases) EXPECT_EQ(engine::bt::asInt(ask(c.name, c.args)), c.answer) << c.name;
}

// A tree may name a screen that has not been opened yet, or one that is misspelt: the answer is no.
TEST_F(GuideAgentQueries, APanelOfAScreenThatNeverRegisteredIsNotShowing) {
    std::vector<Value> args{Value{std::string("NeverRegisteredUIScene")}, Value{std::int64_t{1}}};
    // Declared outside the macro, which runs its statement in a scope of its own, so that the
    // answer can still be checked afterwards.
    Value answer;
    EXPECT_NO_THROW(answer = agent->call("IfPanelShowed", args));
    EXPECT_EQ(engine::bt::asInt(answer), 0);
}

}  // namespace
