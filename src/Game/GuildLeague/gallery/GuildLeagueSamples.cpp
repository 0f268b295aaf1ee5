// Gallery samples of the guild league's screens over the sample world's season: the knockout after the round of
// 32, the player's guild Dawnguard in it with two teams entered. Every tab of the scene has its own view, and so
// do the sign-up and qualifying panels, which the season shows in its first two steps.
#include <google/protobuf/text_format.h>

#include "Game/Common/gallery/SampleData.h"
#include "Game/GuildLeague/GuildASPLManager.h"
#include "Game/GuildLeague/GuildASPLScreens.h"
#include "Game/GuildLeague/ui/GuildASPLDialogs.h"
#include "Game/GuildLeague/ui/GuildASPLPanels.h"
#include "Game/GuildLeague/ui/GuildASPLUIScene.h"
#include "Game/GuildLeague/ui/GuildAsplFightUIScene.h"
#include "Game/Player/User.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"

namespace {
using namespace ProtoMessage;

GuildASPLManager& league() { return GuildASPLManager::getInstance(); }

// The sample world's season as the login left it: a sample before this one may have moved the holder to
// another step.
void atKnockout(void (*then)()) {
    GameService::HttpPost<MsgGuildASPLInfo>("lobby/out/gulld_aspl_get_info", User::packHttpParam(),
                                            {&sample::requestOwner(), [then](const MsgGuildASPLInfo& info) {
                                                 league()._OnGetGuildASPLInfo(&info);
                                                 then();
                                             }});
}

// The holder in another step of the season, as its info reply would leave it.
void atStep(int step) {
    MsgGuildASPLInfo info;
    google::protobuf::TextFormat::ParseFromString(
        R"(season_info { zone: 1 season: 5 next_step_time: 172800 start_time: 1 end_time: 1 pre_season: 4
                         guild_alive_count: 16 }
           guild_info { gid: "g-1001" guild_name: "Dawnguard" guild_logo: "1" fight_value: 412000 sign_up_count: 6
                        qualifying_rank: 1 }
           member_info { uid: "7" user_name: "Alden" user_level: "12" user_face: "hero_1000.png"
                         user_face_frame_id: 1 fight_value: 170100 team1: "1000|1001|1002|1007|1008|1003"
                         team2: "1004|1005|1009|1011" sequence: 1 }
           history_info { best_rank: 4 pre_rank: 16 })",
        &info);
    auto* season = info.mutable_season_info();
    const int32_t now = Tavrel::TimeUtil::now();
    season->set_step(step);
    season->set_start_time(now - 6 * 86400);
    season->set_next_step_time(now + 2 * 86400);
    season->set_end_time(now + 8 * 86400);
    league()._OnGetGuildASPLInfo(&info);
}

void overLeague() { Tavrel::openScreen(GuildASPLScreen{}); }

GuildASPLUIScene* scene() { return Tavrel::UIManager::instance().GetUI<GuildASPLUIScene>(); }

// Taps what the scene shows under that name, as the player would; `panel` narrows it to one of the scene's panels.
void tap(const char* name, Tavrel::UITemplate* (*panel)(GuildASPLUIScene&) = nullptr) {
    GuildASPLUIScene* shown = scene();
    Tavrel::UITemplate* root = shown && panel ? panel(*shown) : shown;
    engine::Node* node = root && root->node() ? root->node()->findDeep(name) : nullptr;
    if (!node) return;
    if (auto toggle = node->getComponent<engine::Toggle>()) return toggle->setIsOn(true);
    if (auto button = node->getComponent<engine::Button>()) button->press();
}

void openSeasons(const engine::Any&) {
    league().observer.detach(GuildASPLManager::UPDATE_GUILD_ASPL_MING_REN_TANG, &openSeasons);
    tap("Button_select", [](GuildASPLUIScene& s) -> Tavrel::UITemplate* { return s.panelMingRenTang(); });
}

template <class Dialog>
void popUp() {
    atKnockout([] {
        overLeague();
        Tavrel::PopUpManager::instance().AddPopUp<Dialog>();
    });
}
}  // namespace

// The knockout between the round of 32 and the round of 16: the player's division of the bracket.
GALLERY_SAMPLE(GuildASPLUIScene) { atKnockout(overLeague); }
// The sign-up step, the player entered with both teams.
GALLERY_SAMPLE_OF(GuildASPLUIScene, "signup") {
    atStep(0);
    overLeague();
}
// Qualifying: the guild's summary and its current match.
GALLERY_SAMPLE_OF(GuildASPLUIScene, "qualifying") {
    atStep(1);
    overLeague();
}
// The lineup tab: the guild's fighters and reserves in order.
GALLERY_SAMPLE_OF(GuildASPLUIScene, "lineup") {
    atKnockout([] {
        overLeague();
        tap("Toggle_team");
    });
}
// This season's whole bracket.
GALLERY_SAMPLE_OF(GuildASPLUIScene, "bracket") {
    atKnockout([] {
        overLeague();
        tap("Toggle_last_season");
    });
}
// The hall of fame of the latest season: the champion guild and its best player's figure.
GALLERY_SAMPLE_OF(GuildASPLUIScene, "hall") {
    atKnockout([] {
        overLeague();
        tap("Toggle_top");
    });
}
// The hall of fame's season list, open.
GALLERY_SAMPLE_OF(GuildASPLUIScene, "seasons") {
    atKnockout([] {
        overLeague();
        // Each hall-of-fame reply builds the list again, closed: it opens once the panel has drawn its reply.
        tap("Toggle_top");
        league().observer.attach(GuildASPLManager::UPDATE_GUILD_ASPL_MING_REN_TANG, &openSeasons, false);
    });
}

GALLERY_SAMPLE(GuildASPLTeamSelectUIDialog) { popUp<GuildASPLTeamSelectUIDialog>(); }
GALLERY_SAMPLE(GuildASPLPKUIDialog) { popUp<GuildASPLPKUIDialog>(); }
GALLERY_SAMPLE(GuildASPLRankRewardUIDialog) { popUp<GuildASPLRankRewardUIDialog>(); }
GALLERY_SAMPLE(GuildASPLGuessingUIDialog) { popUp<GuildASPLGuessingUIDialog>(); }

// The lineup preview against the next opponent, as the lineup tab's preview button opens it: the guild's lineup
// as its member list gives it against Silverleaf's.
GALLERY_SAMPLE(GuildAsplFightUIScene) {
    atKnockout([] {
        overLeague();
        tap("Toggle_team");
        league().RequestOpponentInfo();
    });
}

// The replay of the guild's won round-of-32 match, fetched with its report; the picture holds its first round.
GALLERY_SAMPLE_OF(GuildAsplFightUIScene, "replay") {
    atKnockout([] {
        overLeague();
        league().RequestGetGuildPKInfo(
            "pk-1111", {&sample::requestOwner(), [](const MsgGuildASPLPKInfo& match) {
                            GuildASPLUtils::PlayFetched(match);
                            if (auto* fight = Tavrel::UIManager::instance().GetUI<GuildAsplFightUIScene>())
                                fight->engine().Cancel();
                        }});
    });
}
