// Gallery samples of the guild war: the scene in each stage of the sample season, every tab and dialog. The
// sample world's developer command moves the season to the stage a sample shows; its replies then answer every
// request the screens send as they open.
#include <google/protobuf/text_format.h>

#include <functional>

#include "Game/Battle/BattleEnums.h"
#include "Game/Common/gallery/SampleData.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/ui/GuildWarDialogs.h"
#include "Game/GuildWar/ui/GuildWarFightUIScene.h"
#include "Game/GuildWar/ui/GuildWarGuessingUIDialog.h"
#include "Game/GuildWar/ui/GuildWarPanels.h"
#include "Game/GuildWar/ui/GuildWarUIScene.h"
#include "Game/Hero/HeroEnums.h"
#include "Game/Player/User.h"
#include "GuildBattleProtocol.pb.h"
#include "engine/ui/Toggle.h"
#include "framework/net/GameService.h"
#include "framework/net/NetUtil.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "protocol/GameUtils.h"

namespace {
using namespace ProtoMessage;

// Moves the sample season to `step`, takes the season's info, then opens what `then` opens.
void atStep(int step, std::function<void()> then) {
    GameService::HttpPost("lobby/out/guild_war_dev", User::packHttpParam({{"cmd", "step"}, {"param", step}}),
                          {&sample::requestOwner(), [then] {
                               GameService::HttpPost<MsgGuildWarInfo>(
                                   "lobby/out/guild_war_get_info", User::packHttpParam(),
                                   {&sample::requestOwner(), [then](const MsgGuildWarInfo& r) {
                                        GuildWarMananger::getInstance().applyInfo(r);
                                        // The bracket held from an earlier step is not this step's: a season
                                        // moves on over hours, not within the bracket's asking interval.
                                        GuildWarMananger::getInstance().pk_maps.clear();
                                        // Nor are the guesses: the step's, as a login in it reads them, set the
                                        // guess button's dot.
                                        GuildWarMananger::getInstance().RequestGuessInfo();
                                        then();
                                    }});
                           }});
}

void openScene() { Tavrel::openScreen(GuildWarScreen{}); }

// A tap on a toggle of `screen`, as the player switches a tab.
void tapToggle(Tavrel::UITemplate* screen, const char* key) {
    engine::Node* node = screen && screen->node() ? screen->node()->findDeep(key) : nullptr;
    if (node)
        if (auto toggle = node->getComponent<engine::Toggle>()) toggle->setIsOn(true);
}

// The scene at `step`, switched to the tab of `key`.
void tabAt(int step, const char* key) {
    atStep(step, [key] {
        openScene();
        tapToggle(GuildWarUIScene::Instance(), key);
    });
}

}  // namespace

GALLERY_SAMPLE(GuildWarUIScene) {
    atStep(0, [] {
        // Signed up: the scene opens on the sign-up card.
        GameService::HttpPost<MsgGuildWarInfo>(
            "lobby/out/guild_war_sign_up",
            User::packHttpParam({{"team", "1000|1001|1002|1007|1008|1003"}, {"fight_value", 135000}}),
            {&sample::requestOwner(), [](const MsgGuildWarInfo& r) {
                 GuildWarMananger::getInstance().applyInfo(r);
                 openScene();
             }});
    });
}

// The info tab in each stage after the sign-up: the guild's qualifying match, the own area's bracket of the last 16,
// and the top four with the final to come.
GALLERY_SAMPLE_OF(GuildWarUIScene, "qualifying") { atStep(1, openScene); }
GALLERY_SAMPLE_OF(GuildWarUIScene, "knockout") { atStep(3, openScene); }
GALLERY_SAMPLE_OF(GuildWarUIScene, "top_four") { atStep(6, openScene); }
// The battle order of the guild's members, in qualifying.
GALLERY_SAMPLE_OF(GuildWarUIScene, "team") { tabAt(1, "Toggle_team"); }
// Before the knockout the season tab shows last season's whole bracket; once the season is over, this season's,
// with the champion's road in yellow.
GALLERY_SAMPLE_OF(GuildWarUIScene, "last_season") { tabAt(1, "Toggle_last_season"); }
GALLERY_SAMPLE_OF(GuildWarUIScene, "season") { tabAt(7, "Toggle_last_season"); }
// Season over: the scene opens on the hall of fame.
GALLERY_SAMPLE_OF(GuildWarUIScene, "hall_of_fame") { atStep(7, openScene); }
// Season over, back on the war tab: the final's bracket as it ended.
GALLERY_SAMPLE_OF(GuildWarUIScene, "war_over") { tabAt(7, "Toggle_info"); }

GALLERY_SAMPLE(GuildWarRankRewardUIDialog) {
    atStep(1, [] {
        openScene();
        GuildWarPopUps::RankReward();
    });
}
GALLERY_SAMPLE_OF(GuildWarRankRewardUIDialog, "vice_leader") {
    atStep(1, [] {
        openScene();
        GuildWarPopUps::RankReward();
        tapToggle(Tavrel::UIManager::instance().GetUI<GuildWarRankRewardUIDialog>(), "Toggle_tab_vice_leader");
    });
}
GALLERY_SAMPLE_OF(GuildWarRankRewardUIDialog, "leader") {
    atStep(1, [] {
        openScene();
        GuildWarPopUps::RankReward();
        tapToggle(Tavrel::UIManager::instance().GetUI<GuildWarRankRewardUIDialog>(), "Toggle_tab_leader");
    });
}
GALLERY_SAMPLE(GuildWarQualifyingPKUIDialog) {
    atStep(1, [] {
        openScene();
        GuildWarPopUps::QualifyingList();
    });
}
GALLERY_SAMPLE(GuildWarPKUIDialog) {
    atStep(7, [] {
        openScene();
        GuildWarPopUps::KnockoutList();
    });
}
GALLERY_SAMPLE(GuildWarGuessingUIDialog) {
    atStep(4, [] {
        openScene();
        GuildWarPopUps::Guessing();
    });
}

// A finished last-32 match, fetched with its report; the picture holds its first round's columns.
GALLERY_SAMPLE(GuildWarFightUIScene) {
    atStep(3, [] {
        GuildWarMananger::getInstance().RequestGetGuildPKInfo(
            "ko-1111", {&sample::requestOwner(), [](const MsgGuildWarPKInfo& match) {
                            GuildWarMananger::getInstance().OpenGuildWarFightUIScene(match);
                            if (auto* scene = GuildWarFightUIScene::getInstance()) scene->engine().Cancel();
                        }});
    });
}

// The lineup preview from the battle order: the opponent's members against the guild's own.
GALLERY_SAMPLE_OF(GuildWarFightUIScene, "preview") {
    atStep(1, [] {
        openScene();
        tapToggle(GuildWarUIScene::Instance(), "Toggle_team");
        GuildWarMananger::getInstance().RequestOpponentInfo();
    });
}

namespace {
// A member of a city battle's guild with his team: each hero a battle entity with its role, as a report carries
// it (the main hero's own), so each shows its own face.
void addFighter(MsgGuildBattleGuild* guild, const char* uid, const char* name, int64_t hp,
                std::initializer_list<int32_t> cids) {
    MsgGuildBattleUser* user = guild->add_user_list();
    user->set_uid(uid);
    user->set_user_name(name);
    user->set_total_hp(hp);
    for (int32_t cid : cids) {
        MsgBattleEntityInfo* hero = user->add_battle_entity_list();
        hero->set_config_id(cid);
        hero->set_entity_type(static_cast<int32_t>(ServerShared::EntityType::HERO));
        hero->set_entity_role(
            static_cast<int32_t>(cid == 1000 ? ServerShared::HeroRole::MAIN : ServerShared::HeroRole::ASSISTANT));
    }
}
}  // namespace

// A city battle of the country war: Dawnguard attacks Ironhold with four members against four and wins.
GALLERY_SAMPLE(GuildBattleFightUIScene) {
    MsgGuildBattleReport report;
    google::protobuf::TextFormat::ParseFromString(
        R"(attacker { gid: "g-1001" guild_name: "Dawnguard" } defender { gid: "g-1002" guild_name: "Ironhold" }
           round_list { report_id: "c1" uid_attacker: "7" uid_defender: "210" result: 1 list_cid_attack: 1000
             hp_remain_attack: 5200 }
           round_list { report_id: "c2" uid_attacker: "7" uid_defender: "211" result: 1 list_cid_attack: 1001
             hp_remain_attack: 1900 })",
        &report);
    addFighter(report.mutable_attacker(), "7", "Alden", 9000, {1000, 1001, 1002, 1007, 1008, 1003});
    addFighter(report.mutable_attacker(), "111", "Rowan", 7500, {1004, 1005, 1006, 1009, 1010, 1011});
    addFighter(report.mutable_attacker(), "112", "Ysolde", 7200, {1006, 1002, 1012, 1003, 1007, 1005});
    addFighter(report.mutable_attacker(), "113", "Bram", 6900, {1011, 1010, 1009, 1004, 1008, 1001});
    addFighter(report.mutable_defender(), "210", "Idris", 8500, {1006, 1009, 1012, 1002, 1005, 1008});
    addFighter(report.mutable_defender(), "211", "Ivo", 7000, {1010, 1003, 1007, 1011, 1012, 1004});
    addFighter(report.mutable_defender(), "212", "Juno", 6800, {1001, 1005, 1008, 1012, 1006, 1009});
    addFighter(report.mutable_defender(), "213", "Marek", 6600, {1002, 1004, 1007, 1010, 1011, 1003});
    auto pk = std::make_shared<MsgCountryWarPKInfo>();
    pk->set_attack_gid("g-1001");
    pk->set_defend_gid("g-1002");
    pk->set_result(1);
    pk->set_status(3);
    pk->set_fight_data(ServerShared::GameUtils::CompressString(Tavrel::NetUtil::parseToHttpStr(report)));
    Tavrel::openScreen(GuildBattleFightScreen{pk, {}});
    // The picture holds the first round's columns.
    if (auto* scene = Tavrel::UIManager::instance().GetUI<GuildBattleFightUIScene>()) scene->engine().Cancel();
}
