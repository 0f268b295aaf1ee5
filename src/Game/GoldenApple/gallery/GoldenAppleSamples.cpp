// Gallery samples of the golden-apple screens, over the sample world's battle: the knockout in its last eight,
// the player signed up in Dawnguard and the guild's next match still to be fought.
#include <google/protobuf/text_format.h>

#include "Game/Common/gallery/SampleData.h"
#include "Game/GoldenApple/GuildAppleEnums.h"
#include "Game/GoldenApple/GuildAppleManager.h"
#include "Game/GoldenApple/ui/GuildAppleArrayUIScene.h"
#include "Game/GoldenApple/ui/GuildAppleFightUIScene.h"
#include "Game/GoldenApple/ui/GuildAppleLineupScreens.h"
#include "Game/GoldenApple/ui/GuildAppleMatchWidgets.h"
#include "Game/GoldenApple/ui/GuildAppleUIScene.h"
#include "Game/Guild/GuildProxy.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Player/User.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {
using namespace ProtoMessage;

GuildAppleManager& apple() { return GuildAppleManager::getInstance(); }

// The player leads Dawnguard, as the sample world's guild replies say.
void sampleGuild() {
    sample::keepGuild();
    MsgMyGuildModelResult guild;
    google::protobuf::TextFormat::ParseFromString(
        R"(guild_model { gid: "g-1001" num_id: 1001 name: "Dawnguard" level: 3 cur_player_num: 6 max_player_num: 30
             logo: "1" }
           self_model { uid: "7" name: "Alden" level: 12 postion: 2 online: true })",
        &guild);
    GuildProxy::getInstance().SetData(guild);
    GuildProxy::getInstance().Self()->set_uid(User::uid);
}

// The lineup of the guild's coming match (the last 8), as the sample world's lineup reply carries it before the
// player sends his free hero: the three members who have sent theirs.
MsgGuildAppleLineupInfo comingLineup() {
    MsgGuildAppleLineupInfo lineup;
    lineup.set_round(13);
    if (const auto* pk = apple().knockoutOf(13, "g-1001")) *lineup.mutable_pk_info() = *pk;
    struct Sent {
        const char* uid;
        const char* name;
        int32_t cid, level;
        int64_t fight_value;
    };
    const Sent members[] = {
        {"111", "Rowan", 1004, 38, 30365}, {"112", "Ysolde", 1003, 62, 37482}, {"113", "Bram", 1003, 61, 13266}};
    for (const auto& m : members) {
        auto* hero = lineup.add_hero_list();
        hero->set_uid(m.uid);
        hero->set_cid(m.cid);
        hero->set_level(m.level);
        hero->set_fight_value(m.fight_value);
        hero->set_round(13);
        hero->mutable_user_base_info()->set_uid(m.uid);
        hero->mutable_user_base_info()->set_user_name(m.name);
        hero->mutable_user_base_info()->set_user_level(m.level);
    }
    if (apple().member) *lineup.mutable_member_info() = *apple().member;
    return lineup;
}

// The scene switched from tab to tab, as the player taps them.
void openOnTabs(std::initializer_list<const char*> tabs) {
    sampleGuild();
    GuildAppleUIScene::Open();
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildAppleUIScene>();
    for (const char* key : tabs)
        if (engine::Node* node = scene ? scene->node()->findDeep(key) : nullptr)
            if (auto toggle = node->getComponent<engine::Toggle>()) toggle->setIsOn(true);
}

// A match of the knockout that carries a report: the guild's last-32 match.
const MsgGuildApplePKInfo* reportedMatch() {
    for (const auto& [no, pk] : apple().pk_maps)
        if (!pk.fight_data().empty()) return &pk;
    return nullptr;
}
}  // namespace

// The scene opens on the knockout's bracket of the guild's division.
GALLERY_SAMPLE(GuildAppleUIScene) {
    sampleGuild();
    GuildAppleUIScene::Open();
}

// The other tabs as the player switches to them: the guild's own matches (the knockout tab while the guild is
// still in, so from another tab), the qualifying ranking and the season's whole bracket.
GALLERY_SAMPLE_OF(GuildAppleUIScene, "matches") { openOnTabs({"Toggle_tab_qualifying_rank", "Toggle_tab_knockout"}); }
GALLERY_SAMPLE_OF(GuildAppleUIScene, "ranking") { openOnTabs({"Toggle_tab_qualifying_rank"}); }
GALLERY_SAMPLE_OF(GuildAppleUIScene, "schedule") { openOnTabs({"Toggle_tab_schedule"}); }

// Once the final is fought the scene opens on the champion, with the day's worship still to pay.
GALLERY_SAMPLE_OF(GuildAppleUIScene, "champion") {
    sampleGuild();
    auto& season = apple().season;
    if (!season) return;
    const int32_t step = season->step();
    season->set_step(static_cast<int32_t>(ServerShared::GuildAppleStep::WAITING_END));
    GuildAppleUIScene::Open();
    season->set_step(step);
}

GALLERY_SAMPLE(GuildAppleLineupUIScene) {
    sampleGuild();
    GuildAppleLineupUIScene::Open(comingLineup());
}

GALLERY_SAMPLE(GuildAppleChooseHeroUIDialog) {
    sampleGuild();
    GuildAppleLineupUIScene::Open(comingLineup());
    GuildAppleChooseHeroUIDialog::Open(comingLineup());
}

GALLERY_SAMPLE(GuildAppleChooseGoodsUIDialog) {
    sampleGuild();
    GuildAppleLineupUIScene::Open(comingLineup());
    GuildAppleChooseGoodsUIDialog::Open(comingLineup());
}

GALLERY_SAMPLE(GuildAppleGoodsDetailUIDialog) {
    sampleGuild();
    GuildAppleLineupUIScene::Open(comingLineup());
    GuildAppleGoodsDetailUIDialog::Open(13, 3000070);
}

GALLERY_SAMPLE(GuildApplePKUIDialog) {
    sampleGuild();
    GuildAppleUIScene::Open();
    GuildApplePKUIDialog::Open();
}

// The replay stopped as it opens: the first duel's two heroes on stage, their members waiting below.
GALLERY_SAMPLE(GuildAppleFightUIScene) {
    const auto* pk = reportedMatch();
    if (!pk) return;
    GuildAppleFightUIScene::Open(*pk);
    if (auto* scene = Tavrel::UIManager::instance().GetUI<GuildAppleFightUIScene>()) scene->control().StopBattle();
}

// Sign-up as a player who has not entered yet, his five strongest picked: the first slots filled, the rest of
// the roster in the grid.
GALLERY_SAMPLE(GuildAppleArrayUIScene) {
    sampleGuild();
    const auto entered = apple().member;
    apple().member.reset();
    GuildAppleArrayUIScene::Open();
    apple().member = entered;
    auto* scene = Tavrel::UIManager::instance().GetUI<GuildAppleArrayUIScene>();
    for (int picked = 0; scene && picked < 5 && !scene->icons().empty(); ++picked) {
        auto* strongest = scene->icons().front();
        strongest->icon()->OnClickHeroIcon(strongest->hero);
    }
}
