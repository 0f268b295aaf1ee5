// Gallery samples of the hero growth screens: the awakening result, the god awakening, the inheritance and the
// one-key training settings.
#include <vector>

#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/ui/HeroUIScene.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroGrowth/HeroTrainProxy.h"
#include "Game/HeroGrowth/ui/HeroAwakenCompleteUIScene.h"
#include "Game/HeroGrowth/ui/HeroGodAwakeUIScene.h"
#include "Game/HeroGrowth/ui/HeroInheritDialogs.h"
#include "Game/HeroGrowth/ui/StrongerUIScene.h"
#include "Game/HeroGrowth/ui/TrainPanels.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {

// The first hero of the roster with a god awakening.
HeroRef firstGodHero() {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (GodHeroConfig::Get(hero->cid)) return hero;
    return {};
}

// A hero's training as the training store holds it, in the form an inheritance reply carries it.
ProtoMessage::MsgHeroTrainInfo trainingOf(const std::string& hid) {
    const auto trained = Utils::GetAttributeValueDict(&HeroTrainProxy::getInstance().getTrainInfo(hid));
    auto value = [&trained](ServerShared::AttributeBase type) {
        const int32_t* found = trained.find(type);
        return found ? *found : 0;
    };
    ProtoMessage::MsgHeroTrainInfo t;
    t.set_strength(value(ServerShared::AttributeBase::STRENGTH));
    t.set_agility(value(ServerShared::AttributeBase::AGILITY));
    t.set_intelligence(value(ServerShared::AttributeBase::INTELLIGENCE));
    t.set_stamina(value(ServerShared::AttributeBase::STAMINA));
    return t;
}

// The player's heroes other than the commander, strongest first.
std::vector<HeroRef> benchHeroes() {
    std::vector<HeroRef> bench;
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (!hero->is_main_hero) bench.push_back(hero);
    return bench;
}

}  // namespace

// The result of awakening the first hero whose next step opens a skill, as the skill tab's awaken button opens it.
GALLERY_SAMPLE(HeroAwakenCompleteUIScene) {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (!hero->is_main_hero && hero->awake_info && hero->awake_info->skill_id_next() != 0)
            return HeroAwakenCompleteUIScene::Open(hero->hid);
}
// The burst's clip (anim_awake_complete, 1.6 s) plays before the awakened figure and its gains come.
GALLERY_OPENING(HeroAwakenCompleteUIScene, Tavrel::gallery::framesOf(1.6));

// The page's grade effect plays once, as on a first visit, before the page stands still.
GALLERY_OPENING(StrongerUIScene, Tavrel::gallery::framesOf(PanelStrongerUITpl::kLevelEffectSeconds));

GALLERY_SAMPLE(HeroGodAwakeUIScene) {
    if (auto hero = firstGodHero()) HeroGodAwakeUIScene::Open(std::to_string(hero->cid));
}

// The weakest bench hero took the strongest one's growth, as the tips dialog offers it: the taker's level and
// training before, and the giver's after (its record holds the new level until the gallery closes the screens).
GALLERY_SAMPLE(HeroInheritSuccessUIDialog) {
    const std::vector<HeroRef> bench = benchHeroes();
    if (bench.size() < 2) return;
    const HeroRef giver = bench.front();
    const HeroRef taker = bench.back();
    HeroInheritSuccessUIDialog::ViewData data;
    data.hid = taker->hid;
    data.old_level = taker->level;
    data.old_train_info = trainingOf(taker->hid);
    data.now_train_info = trainingOf(giver->hid);
    // The record is held by the undo, in case the store lets it go before the screens close.
    Tavrel::gallery::undoOnClose([taker, level = taker->level] { taker->level = level; });
    taker->level = giver->level;
    // Over the lineup page, where the taker was placed.
    Tavrel::openScreen(HeroArrayScreen{});
    HeroInheritSuccessUIDialog::Open(data);
}

// The strongest bench hero placed to give its growth, the weakest to take it, as a player taps them in.
GALLERY_SAMPLE(HeroInheritUIDialog) {
    const std::vector<HeroRef> bench = benchHeroes();
    HeroInheritUIDialog::Open();
    auto* dialog = Tavrel::UIManager::instance().GetUI<HeroInheritUIDialog>();
    if (!dialog || bench.size() < 2) return;
    dialog->OnClickHeroIcon(bench.front());
    dialog->OnClickHeroIcon(bench.back());
}

// The strongest bench hero passes its growth to the weakest, just placed on the lineup page.
GALLERY_SAMPLE(HeroInheritTipsUIDialog) {
    const std::vector<HeroRef> bench = benchHeroes();
    if (bench.size() < 2) return;
    Tavrel::openScreen(HeroArrayScreen{});
    HeroInheritTipsUIDialog::Open({bench.back()->hid, bench.front()->hid});
}

// The one-key training settings, over the main hero's training tab whose settings button opens them.
GALLERY_SAMPLE(AutoTrainSettingUIDialog) {
    if (auto hero = sample::firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open(std::to_string(HeroConst::TAB_TRAIN));
    AutoTrainSettingUIDialog::Open();
}
