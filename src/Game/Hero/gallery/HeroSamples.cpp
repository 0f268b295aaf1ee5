// Gallery samples of the hero screens, with the sample player's roster.
#include <string>
#include <vector>

#include "Game/Common/gallery/SampleData.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Hero/ui/AttributeChangeUIDialog.h"
#include "Game/Hero/ui/BattleArrayInfoUIDialog.h"
#include "Game/Hero/ui/CommonHeroArrayUIDialog.h"
#include "Game/Hero/ui/CommonHeroSelectUIDialog.h"
#include "Game/Hero/ui/HeroArrayUIScene.h"
#include "Game/Hero/ui/HeroAttributeUIDialog.h"
#include "Game/Hero/ui/HeroComposeSuccessUIScene.h"
#include "Game/Hero/ui/HeroGroupUIDialogs.h"
#include "Game/Hero/ui/HeroInfoUIDialog.h"
#include "Game/Hero/ui/HeroLevelUpUIDialog.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/Player/User.h"
#include "UserProtocol.pb.h"
#include "engine/ui/Toggle.h"
#include "framework/net/GameService.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using sample::firstHero;

namespace {

// A mode's own lineup, as a mode opens it for a team still being made: the first two heroes of the main lineup,
// with the substitute row and the rest of the roster to choose from.
template <class Dialog>
void openLineup() {
    constexpr int kTeamSoFar = 2;
    std::string team;
    int taken = 0;
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (hero->IsInBattle() && taken++ < kTeamSoFar) team += (team.empty() ? "" : "|") + hero->hid;
    if (auto* dialog = Tavrel::UIManager::instance().LoadUI<Dialog>())
        dialog->show(team, true, {&sample::requestOwner(), [](const std::vector<std::string>&) {}}, {}, true);
}

}  // namespace

// The first hero's attributes over its page, whose armour panel's button opens them.
GALLERY_SAMPLE(HeroAttributeUIDialog) {
    auto hero = firstHero();
    if (!hero) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    HeroAttributeUIDialog::Open({hero, true});
}

// The sheet as given, with no fresh attributes asked for, over the hero's page too.
GALLERY_SAMPLE(HeroAttributeViewUIDialog) {
    auto hero = firstHero();
    if (!hero) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    Tavrel::PopUpManager::instance().AddPopUp<HeroAttributeViewUIDialog>({.param = HeroAttributeScreen{hero, false}});
}

// A hero the player does not own yet, as composing its shards brings one; the lower part shows once the effect
// has played.
GALLERY_SAMPLE(HeroComposeSuccessUIScene) {
    for (const auto& [cid, row] : HeroConfig::ConfigMap())
        if (!row->isMain() && !HeroProxy::getInstance().checkHeroHave(cid)) {
            HeroComposeSuccessUIScene::Open(cid);
            return;
        }
    if (auto hero = firstHero()) HeroComposeSuccessUIScene::Open(hero->cid);
}
GALLERY_OPENING(HeroComposeSuccessUIScene, HeroComposeSuccessUIScene::EFFECT_FRAME);

// The bonds of the main lineup, over the lineup page whose bond button opens them.
GALLERY_SAMPLE(HeroGroupAllUIDialog) {
    HeroArrayUIScene::Open();
    HeroGroupAllUIDialog::Open();
}

// The bonds of the first hero in the roster who has any (the commander has none). Bonds open at level 18 and
// the sample player is 12, so the dialog is put up as the game does once the level is reached.
GALLERY_SAMPLE(HeroGroupUIDialog) {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        const auto* groups = HeroGroupConfigManager::getInstance().GetConfigByHcid(hero->cid);
        if (groups && !groups->empty()) {
            // Over the hero's page, whose armour panel's bond button opens them.
            HeroProxy::getInstance().setShowHero(hero, false);
            HeroUIScene::Open();
            return Tavrel::PopUpManager::instance().AddPopUp<HeroGroupUIDialog>({.param = hero->cid});
        }
    }
}

GALLERY_SAMPLE(AttributeChangeUIDialog) {
    AttributeChangeUIDialog::alertAttribute(ServerShared::AttributeType::FIGHT, 1, 250);
}

// The server's refusal of a level-up, over the hero page whose level-up button asked for it.
GALLERY_SAMPLE(Tavrel::AlertOKUIDialog) {
    if (auto hero = firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    Prompt::alertOK(Lang::get("HERO_LEVEL_MAX"));
}

// The main lineup's bonuses for its heroes, over the lineup page whose bonus button opens them.
GALLERY_SAMPLE(BattleArrayInfoUIDialog) {
    HeroArrayUIScene::Open();
    BattleArrayInfoUIDialog::Open(BattleArrayInfoUIDialog::kMainLineup, HeroProxy::getInstance().hero_count_in_battle);
}

GALLERY_SAMPLE(CommonHeroSelectUIDialog) {
    CommonHeroSelectUIDialog::ShowParam param;
    param.hero_info_list = HeroProxy::getInstance().getHeroSortList();
    param.text_title = Lang::get("请选择");
    param.text_content = "Tick the hero to take along, then confirm.";  // the opener's own words, shown as they are
    param.text_button = Lang::get("OK");
    CommonHeroSelectUIDialog::Open(param);
}

// A skill of the main hero, tapped on its hero page's skill tab.
GALLERY_SAMPLE(SkillUIDialog) {
    auto hero = firstHero();
    if (!hero || !hero->hero_config || hero->hero_config->lst_skill_ids.empty()) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    SkillUIDialog::Open(hero->hero_config->lst_skill_ids.front());
}

// A skill of another player's hero, tapped on the skill tab of that hero's info, which his info opens: the sample
// world's rival and his first hero, as the hero info's sample shows them. The third request is answered after the
// two that open them.
GALLERY_SAMPLE(SkillViewUIDialog) {
    FriendCommand::GetOtherUserInfo("101");
    FriendCommand::GetOtherUserHeroInfo("101", "10100000");
    GameService::HttpPost<ProtoMessage::MsgOtherUserHeroInfoResult>(
        "lobby/out/get_other_user_hero_info", User::packHttpParam({{"uid_other", "101"}, {"hid_other", "10100000"}}),
        {&sample::requestOwner(),
         [](const ProtoMessage::MsgOtherUserHeroInfoResult& reply) {
             auto* info = Tavrel::UIManager::instance().GetUI<HeroInfoUIDialog>();
             engine::Node* tab = info && info->node() ? info->node()->findDeep("Toggle_tab_skill", true) : nullptr;
             if (auto toggle = tab ? tab->getComponent<engine::Toggle>() : nullptr) toggle->setIsOn(true);
             auto config = HeroConfig::Get(reply.hero_info().cid());
             if (config && !config->lst_skill_ids.empty()) SkillViewUIDialog::Open(config->lst_skill_ids.front());
         }},
        {}, false, false, false);
}

GALLERY_SAMPLE(CommonHeroArrayUIDialog) { openLineup<CommonHeroArrayUIDialog>(); }

GALLERY_SAMPLE(GuildASPLHeroArrayUIDialog) { openLineup<GuildASPLHeroArrayUIDialog>(); }

// The first hero of the roster's page, as a tap on it in the hero list opens it.
GALLERY_SAMPLE(HeroUIScene) {
    if (auto hero = firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
}

// The first hero's next level over its page, as the level-up button asks to confirm it.
GALLERY_SAMPLE(HeroLevelUpUIDialog) {
    auto hero = firstHero();
    if (!hero) return;
    HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open();
    auto now = HeroLevelConfig::Get(hero->level);
    auto next = HeroLevelConfig::Get(hero->level + 1);
    if (!now || !next) return;
    HeroLevelUpUIDialog::open(*now, *next, now->hero_exp_need, now->hero_core_need, {&sample::requestOwner(), [] {}});
}

// A rival's hero as a player reaches it: the rival's card from the sample world, then a tap on its first hero,
// whose record and attributes the sample world answers, so the fight value is the one the server gives.
GALLERY_SAMPLE(HeroInfoUIDialog) {
    FriendCommand::GetOtherUserInfo("101");
    FriendCommand::GetOtherUserHeroInfo("101", "10100000");
}
