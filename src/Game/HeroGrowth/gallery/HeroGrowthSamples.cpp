// Gallery samples of the hero growth screens: the awakening result, the god awakening and the inheritance.
#include <algorithm>
#include <vector>

#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/HeroGrowth/ui/HeroAwakenCompleteUIScene.h"
#include "Game/HeroGrowth/ui/HeroGodAwakeUIScene.h"
#include "Game/HeroGrowth/ui/HeroInheritDialogs.h"
#include "Game/HeroGrowth/ui/StrongerUIScene.h"
#include "framework/ui/GallerySample.h"
#include "framework/ui/UIManager.h"

namespace {

// The first hero of the roster with a god awakening.
HeroRef firstGodHero() {
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (GodHeroConfig::Get(hero->cid)) return hero;
    return {};
}

ProtoMessage::MsgHeroTrainInfo training(int strength, int agility, int intelligence, int stamina) {
    ProtoMessage::MsgHeroTrainInfo t;
    t.set_strength(strength);
    t.set_agility(agility);
    t.set_intelligence(intelligence);
    t.set_stamina(stamina);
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

// The second hero of the roster took the first one's training and levels.
GALLERY_SAMPLE(HeroInheritSuccessUIDialog) {
    auto heroes = HeroProxy::getInstance().getHeroSortList();
    if (heroes.size() < 2) return;
    constexpr int kLevelsBefore = 10;
    HeroInheritSuccessUIDialog::ViewData data;
    data.hid = heroes[1]->hid;
    data.old_level = std::max(1, heroes[1]->level - kLevelsBefore);
    data.old_train_info = training(30, 20, 10, 40);
    data.now_train_info = training(90, 80, 70, 60);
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

// The strongest bench hero passes its growth to the weakest, just placed.
GALLERY_SAMPLE(HeroInheritTipsUIDialog) {
    const std::vector<HeroRef> bench = benchHeroes();
    if (bench.size() >= 2) HeroInheritTipsUIDialog::Open({bench.back()->hid, bench.front()->hid});
}
