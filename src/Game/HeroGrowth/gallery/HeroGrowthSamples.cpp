// Gallery samples of the hero growth screens: the awakening result, the god awakening, the inheritance and the
// one-key training settings.
#include <string>
#include <utility>
#include <vector>

#include "Game/Common/gallery/SampleData.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroHooks.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/ui/HeroArrayUIScene.h"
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

// The heroes off the lineup, strongest first.
std::vector<HeroRef> offTheLineup() {
    std::vector<HeroRef> bench;
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (!hero->is_main_hero && !hero->IsInBattle()) bench.push_back(hero);
    return bench;
}

// Puts a hero's record back as kept: what a reply of the lineup or the inheritance moves.
void putBack(HeroInfo& hero, const HeroInfo& kept) {
    hero.level = kept.level;
    hero.state = kept.state;
    hero.position = kept.position;
    hero.fight_value = kept.fight_value;
    hero.if_advance = kept.if_advance;
    hero.private_name = kept.private_name;
    hero.vowed = kept.vowed;
    hero.skin_cid = kept.skin_cid;
    const std::pair<HeroInfo::AttrMap*, const HeroInfo::AttrMap*> maps[] = {
        {&hero.dic_attr_base, &kept.dic_attr_base},
        {&hero.dic_attr_fight, &kept.dic_attr_fight},
        {&hero.dic_attr_special, &kept.dic_attr_special},
        {&hero.dic_gem_slot, &kept.dic_gem_slot}};
    for (const auto& [to, from] : maps) {
        to->clear();
        for (const auto& [key, value] : *from) to->insert(key, value);
    }
}

// Every hero's record and training as they stand, put back when the gallery closes the screens (the stand-in puts
// its account back itself).
void keepHeroes() {
    std::vector<std::pair<HeroRef, HeroInfo>> records;
    std::vector<std::pair<std::string, ProtoMessage::MsgHeroTrainInfo>> training;
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        records.emplace_back(hero, *hero);
        training.emplace_back(hero->hid, trainingOf(hero->hid));
    }
    Tavrel::gallery::undoOnClose([records = std::move(records), training = std::move(training)] {
        for (const auto& [hero, record] : records) putBack(*hero, record);
        for (const auto& [hid, trained] : training) storeHeroTraining(hid, trained);
        // A sync of no hero rebuilds the lineup from the records and tells the screens.
        const ProtoMessage::MsgHeroInfoResult none;
        HeroProxy::getInstance().SyncHeros(&none, false);
    });
}

// The lineup page, where the player puts the weakest hero off the lineup in the place of its most grown hero other
// than the commander, who leaves it: once the place is answered, the page offers the new hero the growth of a
// bench hero who has grown further than him, by its own rule (the one who just left).
void replaceTheMostGrown() {
    const std::vector<HeroRef> bench = offTheLineup();
    auto& store = HeroProxy::getInstance();
    HeroRef grown;
    for (const HeroRef& hero : store.getHeroListInBattle())
        if (!hero->is_main_hero && (!grown || store.GetTrainPower(*hero) > store.GetTrainPower(*grown))) grown = hero;
    keepHeroes();
    Tavrel::openScreen(HeroArrayScreen{});
    if (!bench.empty() && grown) store.RequestAddArrayPosition(bench.back()->hid, grown->position);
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

// The hero just placed took the growth the lineup page offered him: his level and training before, and the
// giver's after, over the lineup page that holds him.
GALLERY_SAMPLE(HeroInheritSuccessUIDialog) {
    replaceTheMostGrown();
    if (auto* page = Tavrel::UIManager::instance().GetUI<HeroArrayUIScene>())
        Tavrel::gallery::pressOnceShown(page->node(), Tavrel::screenClassName<HeroInheritTipsUIDialog>(),
                                        "Button_inherit");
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

// The growth of a bench hero offered to the hero just placed on the lineup, as the page offers it.
GALLERY_SAMPLE(HeroInheritTipsUIDialog) { replaceTheMostGrown(); }

// The one-key training settings, over the main hero's training tab whose settings button opens them.
GALLERY_SAMPLE(AutoTrainSettingUIDialog) {
    if (auto hero = sample::firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
    HeroUIScene::Open(std::to_string(HeroConst::TAB_TRAIN));
    AutoTrainSettingUIDialog::Open();
}
