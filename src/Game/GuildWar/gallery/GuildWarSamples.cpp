// Gallery samples of the guild war: the scene in each stage of the sample season, every tab and dialog. The
// sample world's developer command moves the season to the stage a sample shows; its replies then answer every
// request the screens send as they open.
#include <google/protobuf/text_format.h>

#include <functional>

#include "Game/Common/gallery/SampleData.h"
#include "Game/GuildWar/GuildWarMananger.h"
#include "Game/GuildWar/ui/GuildWarDialogs.h"
#include "Game/GuildWar/ui/GuildWarFightUIScene.h"
#include "Game/GuildWar/ui/GuildWarGuessingUIDialog.h"
#include "Game/GuildWar/ui/GuildWarPanels.h"
#include "Game/GuildWar/ui/GuildWarUIScene.h"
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

// A city battle of the country war: Dawnguard attacks with two members and wins.
GALLERY_SAMPLE(GuildBattleFightUIScene) {
    MsgGuildBattleReport report;
    google::protobuf::TextFormat::ParseFromString(
        R"(attacker { gid: "g-1001" guild_name: "Dawnguard"
             user_list { uid: "7" user_name: "Sample Player" total_hp: 9000
               battle_entity_list { config_id: 1000 entity_type: 1 } battle_entity_list { config_id: 1001 entity_type: 1 } }
             user_list { uid: "101" user_name: "Aria" total_hp: 8000
               battle_entity_list { config_id: 1004 entity_type: 1 } battle_entity_list { config_id: 1005 entity_type: 1 } } }
           defender { gid: "g-1002" guild_name: "Ironhold"
             user_list { uid: "201" user_name: "Hale" total_hp: 8500
               battle_entity_list { config_id: 1006 entity_type: 1 } battle_entity_list { config_id: 1009 entity_type: 1 } }
             user_list { uid: "202" user_name: "Ivo" total_hp: 7000
               battle_entity_list { config_id: 1010 entity_type: 1 } } }
           round_list { report_id: "c1" uid_attacker: "7" uid_defender: "201" result: 1 list_cid_attack: 1000
             hp_remain_attack: 5200 }
           round_list { report_id: "c2" uid_attacker: "7" uid_defender: "202" result: 1 list_cid_attack: 1001
             hp_remain_attack: 1900 })",
        &report);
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
