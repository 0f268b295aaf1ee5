/*
 * Opens a screen by its class name with enough data to fill it, the way the game's own flow would
 * reach it. openSample looks the name up in a table of callbacks and runs the one it finds. The
 * callbacks draw on the signed-in player's roster and bags through the proxies, and build by hand
 * what a server would send or a fight would produce. A callback whose material is absent, such as
 * an unworn relic, mostly returns without opening its screen, so success has to be judged from
 * what is shown afterwards. Some callbacks also set HeroProxy's shown hero, which stays set after
 * the sample has run.
 */
#include "GallerySamples.h"

#include <algorithm>
#include <functional>
#include <map>

#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ArmorUpgradeUIScene.h"
#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorDetailUIDialog.h"
#include "Game/Battle/ui/ZhandoutongjiUIDialog.h"
#include "Game/Campaign/DungeonOfflineRewardUIDialog.h"
#include "Game/Campaign/FightResultUIDialog.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/ui/ArmorGemUIDialog.h"
#include "Game/Gem/ui/GemOneKeyUpgradeUIDialog.h"
#include "Game/Hero/AttributeChangeUIDialog.h"
#include "Game/Hero/BattleArrayInfoUIDialog.h"
#include "Game/Hero/CommonHeroArrayUIDialog.h"
#include "Game/Hero/CommonHeroSelectUIDialog.h"
#include "Game/Hero/HeroAttributeUIDialog.h"
#include "Game/Hero/HeroComposeSuccessUIScene.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroGroupUIDialogs.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroInfoUIDialog.h"
#include "Game/Hero/HeroLevelUpUIDialog.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroSkillItemsUIDialog.h"
#include "Game/Hero/IconHero02UITpl.h"
#include "Game/Hero/SetHeroPrivateNameUIDialog.h"
#include "Game/Hero/SkillWidgets.h"
#include "Game/HeroArchive/FavorabilityProxy.h"
#include "Game/HeroArchive/ui/FavorLevelChangeUIDialog.h"
#include "Game/HeroArchive/ui/HeroFavorabilityUIDialog.h"
#include "Game/HeroArchive/ui/HeroVowUIDialog.h"
#include "Game/HeroGrowth/HeroGodAwakeUIScene.h"
#include "Game/HeroGrowth/HeroInheritDialogs.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingManager.h"
#include "Game/Item/ui/CustomBoxUIDialog.h"
#include "Game/Item/ui/ThingCountSelectUIDialog.h"
#include "Game/Lobby/FaqUIDialog.h"
#include "Game/Lobby/HowToGetUIDialog.h"
#include "Game/Lobby/LevelUpUIDialog.h"
#include "Game/Lobby/TitleRewardUIDialog.h"
#include "Game/Login/ui/ServerStatusConfirmUIDialog.h"
#include "Game/Player/User.h"
#include "Game/Relic/RelicProxy.h"
#include "Game/Relic/ui/RelicInfoUIDialog.h"
#include "Game/Relic/ui/RelicResetUIDialog.h"
#include "Game/Relic/ui/RelicSelectUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenSuccessUIDialog.h"
#include "Game/Relic/ui/RelicStrengthenUIScene.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "Game/SpecialArmor/ui/SpecialArmorDevourUIScene.h"
#include "Game/SpecialArmor/ui/SpecialArmorInfoUIDialog.h"
#include "Game/SpecialArmor/ui/SpecialArmorSelectUIDialog.h"
#include "Game/Summon/FragmentSummonUIScene.h"
#include "Game/Summon/SummonPlaceRewardUIDialog.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/AlertDialogs.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "update/UpdateScreens.h"
#include "update/VersionLang.h"

namespace drive {
namespace {

// Goods of the sample world: a summon ticket and a custom box.
constexpr int kTicket = 3000004;
constexpr int kCustomBox = 40001;
constexpr int kSummonPlace = 1;
constexpr int kFaq = 1;

// Takes the head of HeroProxy's sorted roster, so which hero it is follows that sort order. An
// empty roster gives an empty HeroRef, which callers must test before reading hid, cid or level.
HeroRef firstHero() {
    auto heroes = HeroProxy::getInstance().getHeroSortList();
    return heroes.empty() ? HeroRef() : heroes.front();
}

// The first armor piece a hero of the sample world wears.
HeroArmorPtr firstWornArmor() {
    // Goes through heroes in roster order and skips those wearing nothing, so a bare first hero
    // doesn't end the search.
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        auto worn = ArmorProxy::getInstance().getDressedArmorByHeroId(hero->hid);
        if (!worn.empty()) return worn.front();
    }
    // Nobody wears armor: the null pointer tells the caller to open nothing.
    return {};
}

// Builds the message form in which the game passes around rewards and goods. The enum is stored as
// its integer value, and the id has meaning only together with that type: id 1 under Money is not
// id 1 under Goods.
ProtoMessage::MsgThing thing(ThingType type, int id, int count) {
    ProtoMessage::MsgThing t;
    t.set_thing_type(static_cast<int>(type));
    t.set_thing_id(id);
    t.set_count(count);
    return t;
}

// The sample player's highest unworn relic.
RelicInfoPtr firstRelic() {
    // Picks the front entry without comparing relics, so "highest" holds only as long as
    // GetLstRelicUndress returns its list sorted from the top.
    auto relics = RelicProxy::getInstance().GetLstRelicUndress();
    return relics.empty() ? RelicInfoPtr() : relics.front();
}

// The first hero of the roster with a god awakening.
HeroRef firstGodHero() {
    // A hero counts as having an awakening when the awakening table holds a row for its cid; the
    // hero's own progress is not looked at.
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (GodHeroConfig::Get(hero->cid)) return hero;
    return {};
}

// The first hero of the roster whose favor has passed level 1, optionally only among those not vowed yet.
HeroRef heroWithFavor(bool unvowed = false) {
    // A level of at least 2 matters to openFavorLevelChange, which shows the step from the level
    // below: a hero at level 2 gives 1 to 2, while one at level 1 would give a step from 0.
    auto& favor = FavorabilityProxy::getInstance();
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList()) {
        FavorabilityInfoPtr info = favor.GetHeroFavorabilityInfo(hero->hid);
        // A hero without a favor record is passed over. The last test rejects a hero only when
        // both flags are true: with unvowed left false, a vowed hero is accepted as well.
        if (info && info->GetFavorLevel() >= 2 && !(unvowed && info->vowed)) return hero;
    }
    return {};
}

// The push that raised that hero's favor from the level below.
void openFavorLevelChange() {
    HeroRef hero = heroWithFavor();
    if (!hero) return;
    // The record needs no null test here, because heroWithFavor returned this hero only after
    // finding its record.
    FavorabilityInfoPtr info = FavorabilityProxy::getInstance().GetHeroFavorabilityInfo(hero->hid);
    Tavrel::PopUpManager::instance().AddPopUp<FavorLevelChangeUIDialog>(
        {.show_mask = true, .click_mask_close = false, .mask_alpha = 0.5f});
    // The dialog receives its data after it has been added, through the live instance that
    // UIManager hands back; if there is none, nothing is set. The levels passed are old then new,
    // for example 3 then 4 for a hero now at level 4.
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<FavorLevelChangeUIDialog>())
        dialog->SetInfo(hero->hid, info->favor_value, info->GetFavorLevel() - 1, info->GetFavorLevel(), info->vowed);
}

// Four plain ints in a row are easy to swap unnoticed: the order is strength, agility,
// intelligence, stamina.
ProtoMessage::MsgHeroTrainInfo training(int strength, int agility, int intelligence, int stamina) {
    ProtoMessage::MsgHeroTrainInfo t;
    t.set_strength(strength);
    t.set_agility(agility);
    t.set_intelligence(intelligence);
    t.set_stamina(stamina);
    return t;
}

// The second hero of the roster took the first one's training and levels.
void openInheritSuccess() {
    auto heroes = HeroProxy::getInstance().getHeroSortList();
    // The receiver is the roster's second entry, so index 1 has to exist before it is read below.
    if (heroes.size() < 2) return;
    constexpr int kLevelsBefore = 10;
    HeroInheritSuccessUIDialog::ViewData data;
    data.hid = heroes[1]->hid;
    // The level before is made up as ten lower but held at 1 or above: a hero at level 25 shows
    // 15, one at level 6 would give -4 and shows 1. The roster hero is only read, so the sample
    // leaves its real level alone.
    data.old_level = std::max(1, heroes[1]->level - kLevelsBefore);
    data.old_train_info = training(30, 20, 10, 40);
    data.now_train_info = training(90, 80, 70, 60);
    HeroInheritSuccessUIDialog::Open(data);
}

// The first unworn relic with random attributes, whose reforge replaces one of them.
RelicInfoPtr relicWithRandomAttributes() {
    // Relics without random attributes are passed over, since the reforge dialog this feeds is
    // about replacing one of them. Null when no unworn relic has any.
    for (const auto& relic : RelicProxy::getInstance().GetLstRelicUndress())
        if (!relic->attr_random_ids.empty()) return relic;
    return {};
}

// Owns the callbacks of the samples' requests for the whole run.
engine::Object& requestOwner() {
    // A function-level static is built on the first call and lives until the program exits.
    // Callbacks are registered with its address and may run after the sample that registered them
    // has returned, so a local object would be gone by then.
    static engine::Object owner;
    return owner;
}

// The campaign chest: the gathered rewards the server answers with.
void openOfflineReward() {
    // The dialog is added from the reply callback, not here. It may therefore appear some time
    // after openSample has returned true, and a request that fails leaves this callback without a
    // reply to show.
    GameService::HttpPost<ProtoMessage::MsgDungeonOfflineAwardInfo>(
        "lobby/out/drop_dungeon_reward", User::packHttpParam(),
        {&requestOwner(),
         [](const ProtoMessage::MsgDungeonOfflineAwardInfo& info) {
             Tavrel::PopUpManager::instance().AddPopUp<DungeonOfflineRewardUIDialog>({.param = engine::Any(info)});
         }},
        {}, false, false, false);
}

// The first hero's next level, as the level-up button asks to confirm it.
void openHeroLevelUp() {
    // The dialog compares two rows of the level table, for example 30 and 31. A hero at the last
    // level has no next row, so the sample ends without opening anything.
    auto hero = firstHero();
    if (!hero) return;
    auto now = HeroLevelConfig::Get(hero->level);
    auto next = HeroLevelConfig::Get(hero->level + 1);
    if (!now || !next) return;
    // Both costs come from the row of the current level, not from the next one: that row holds
    // what is needed to leave the level. The callback passed along is empty, so it takes no
    // further step when it runs.
    HeroLevelUpUIDialog::open(*now, *next, now->hero_exp_need, now->hero_core_need, {&requestOwner(), [] {}});
}

// The first hero of the table the player does not own, as the hero archive opens it.
void openFragmentSummon() {
    // Stops at the first id the player lacks, in the order the id set yields them. A player who
    // owns every hero in the table gets no page.
    for (int32_t cid : HeroConfigManager::getInstance().getConfigIdsSet()) {
        if (HeroProxy::getInstance().checkHeroHave(cid)) continue;
        FragmentSummonUIScene::Open(cid);
        return;
    }
}

// A mode's own lineup, as a mode opens it: the heroes of the main lineup, with the substitute row.
template <class Dialog>
void openLineup() {
    // Joins the hids of the heroes in battle with "|", for example "a|b|c". The separator is put
    // before each hid except the first, so there is none at either end; with nobody in battle the
    // string stays empty and the dialog is still opened. A class used for Dialog must have a show
    // method that takes this same argument list.
    std::string team;
    for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
        if (hero->IsInBattle()) team += (team.empty() ? "" : "|") + hero->hid;
    if (auto* dialog = Tavrel::UIManager::instance().LoadUI<Dialog>())
        dialog->show(team, true, {&requestOwner(), [](const std::vector<std::string>&) {}}, {}, true);
}

// The statistics of an arena fight won: three heroes of the lineup against three of a rival's.
std::shared_ptr<Tongjiinfo> sampleStatistics() {
    // Damage dealt falls with the position i: 5600, 4200, 2800 on the player's side and 4200,
    // 2800, 1400 on the rival's, so the bars differ in length and the winner leads in each row.
    constexpr int kSide = 3, kDefenderIds = 10, kDamageStep = 1400, kHealStep = 300, kHp = 5000;
    auto heroes = HeroProxy::getInstance().getHeroSortList();
    // Each side takes three heroes, one from the front of the roster and one from the back. Six is
    // the smallest roster in which the two groups cannot overlap; below that the result is null
    // and callers have to cope with it.
    if (heroes.size() < 2 * kSide) return nullptr;
    auto statistics = std::make_shared<Tongjiinfo>();
    statistics->iswin = true;
    statistics->otherface = std::make_shared<OtherFace>();
    statistics->otherface->name = "Rival";
    statistics->otherface->level = 30;
    statistics->otherface->isattack = true;  // the player challenged the rival
    for (int i = 0; i < kSide; ++i) {
        for (bool defender : {false, true}) {
            // With six heroes the player's side gets indexes 0, 1, 2 and the rival's 5, 4, 3. The
            // cast gives both branches of the conditional the same unsigned type.
            const HeroRef& hero = heroes[defender ? heroes.size() - 1 - i : static_cast<std::size_t>(i)];
            auto record = std::make_shared<TongjiNature>();
            record->cfgid = hero->cid;
            record->path = HeroProxy::GetHeroAvatar(hero->cid, hero->skin_cid);
            record->name = hero->name();
            record->damage = (defender ? kSide - i : kSide + 1 - i) * kDamageStep;
            // Only the last hero of each side heals: 600 for the player's, 300 for the rival's.
            // The others show zero, so the sample covers empty values too.
            record->triat = i == kSide - 1 ? kHealStep * (defender ? 1 : 2) : 0;
            // Damage taken rises with the position: 700, 1400, 2100. It has to stay below kHp,
            // because the next lines subtract it to get the health left.
            record->bedamage = (i + 1) * kDamageStep / 2;
            record->hp_max = kHp;
            // The rival's heroes end at 0, in keeping with iswin, while the player's keep 4300,
            // 3600 and 2900. The two sides are stored under separate key ranges, 0 to 2 and 10 to
            // 12, so an id tells the side as well as the hero.
            record->hp_left = defender ? 0 : kHp - record->bedamage;
            (defender ? statistics->beattackdic : statistics->attackdic).set(defender ? kDefenderIds + i : i, record);
        }
    }
    return statistics;
}

// One reward list for the reward dialog, the reward page and the fight result: two kinds of money
// and three tickets, which gives both a large and a small count to draw.
ThingManager::Things sampleRewards() {
    ThingManager::Things things;
    *things.Add() = thing(ThingType::Money, 1, 5000);
    *things.Add() = thing(ThingType::Money, 2, 120);
    *things.Add() = thing(ThingType::Goods, kTicket, 3);
    return things;
}

// The samples by screen class: each opens its screen the way the game does, with sample data.
const std::map<std::string, std::function<void()>>& samples() {
    // Built on the first call and kept for the run. The callbacks capture nothing and look up
    // heroes and items when they run, so the table can be built before the player's data has
    // arrived. Keys must equal the screen's class name letter for letter. If a name is listed
    // twice, std::map keeps the first entry and drops the other silently.
    static const std::map<std::string, std::function<void()>> table = {
        {"AlertOKUIDialog", [] { Prompt::alertOK(Lang::get("HERO_LEVEL_MAX")); }},
        {"AlertUIDialog",
         [] { Prompt::alert(Lang::get("RELIC_ADD_CAPACITY"), Lang::get("CANCEL"), Lang::get("OK"), {}, {}); }},
        {"RewardUIDialog", [] { ThingManager::ShowThingsInDialog(sampleRewards()); }},
        {"SummonRewardUIScene", [] { ThingManager::ShowThingsInScene(sampleRewards()); }},
        {"TitleRewardUIDialog", [] { TitleRewardUIDialog::Open("1:1:5000|5:3000004:3"); }},
        {"HowToGetUIDialog",
         [] { HowToGetUIDialog::Open(makeThing(ThingType::Goods, thing(ThingType::Goods, kTicket, 1))); }},
        {"CustomBoxUIDialog",
         [] {
             // The box must be among the goods the player holds; it is not made up here. The
             // dialog is loaded first, given its goods and only then added as a pop-up, so it
             // never goes up without them.
             auto goods = GoodsManager::getInstance().getGoodsInfo(kCustomBox);
             auto* box = Tavrel::UIManager::instance().LoadUI<CustomBoxUIDialog>();
             if (!goods || !box) return;
             box->SetGoodsInfo(goods);
             Tavrel::PopUpManager::instance().AddPopUp(box);
         }},
        {"ThingCountSelectUIDialog",
         [] {
             auto* picker = Tavrel::UIManager::instance().LoadUI<ThingCountSelectUIDialog>();
             if (!picker) return;
             // Buying tickets for gold, as a shop sets the picker up.
             constexpr int kTicketPrice = 50, kMostTickets = 20;
             // Price and limit are in place before setCount runs. The figures allow from 1 ticket
             // for 50 gold up to 20 tickets for 1000.
             picker->setThing(makeThing(ThingType::Goods, thing(ThingType::Goods, kTicket, 1)));
             picker->price_single = kTicketPrice;
             picker->count_max = kMostTickets;
             picker->setCount(1);
             picker->setCostType(static_cast<int>(ServerShared::MoneyType::GOLD));
             Tavrel::PopUpManager::instance().AddPopUp(picker);
         }},
        {"SummonPlaceRewardUIDialog", [] { SummonPlaceRewardUIDialog::Open(kSummonPlace, 0.5f); }},
        {"FaqUIDialog", [] { FaqUIDialog::Open(kFaq); }},
        {"ArmorDetailUIDialog",
         [] {
             auto armors = ArmorProxy::getInstance().getUndressedArmors();
             // Calling front on an empty vector is undefined, hence the test here and in the
             // samples below that take the first of a list.
             if (!armors.empty())
                 Tavrel::PopUpManager::instance().AddPopUp<ArmorDetailUIDialog>({.param = armors.front()});
         }},
        {"ArmorAttributesUIDialog",
         [] {
             if (auto armor = firstWornArmor())
                 Tavrel::PopUpManager::instance().AddPopUp<ArmorAttributesUIDialog>({.param = armor});
         }},
        {"ArmorUpgradeUIScene",
         [] {
             auto armor = firstWornArmor();
             // The armor knows its wearer only by id, so the hero is looked up again. Missing
             // armor and an unknown wearer both end in an empty reference, which the single test
             // below catches.
             auto wearer = armor ? HeroProxy::getInstance().getHero(armor->dressed_hero_id) : HeroRef();
             if (!wearer) return;
             // Open is given just the armor part, so the wearer has to be set as the shown hero
             // beforehand; otherwise the part would be paired with whichever hero was shown last.
             HeroProxy::getInstance().setShowHero(wearer, false);
             ArmorUpgradeUIScene::Open(armor->armor_part);
         }},
        {"HeroAttributeUIDialog",
         [] {
             if (auto hero = firstHero()) HeroAttributeUIDialog::Open({hero, true});
         }},
        {"HeroAttributeViewUIDialog",
         [] {
             if (auto hero = firstHero())
                 Tavrel::PopUpManager::instance().AddPopUp<HeroAttributeViewUIDialog>(
                     {.param = HeroProxy::HeroAttribute{hero, false}});
         }},
        {"SpecialArmorInfoUIDialog",
         [] {
             auto armors = SpecialArmorProxy::getInstance().GetUndressedArmorAll();
             auto* info = Tavrel::UIManager::instance().LoadUI<SpecialArmorInfoUIDialog>();
             if (armors.empty() || !info) return;
             Tavrel::PopUpManager::instance().AddPopUp(info, {.param = armors.front()});
             // SetShow comes last, once AddPopUp has taken the armor as the dialog's param.
             info->SetShow();
         }},
        {"SpecialArmorSelectUIDialog",
         [] { Tavrel::PopUpManager::instance().AddPopUp<SpecialArmorSelectUIDialog>({.param = int32_t{1}}); }},
        {"SpecialArmorDevourUIScene",
         [] {
             auto armors = SpecialArmorProxy::getInstance().GetUndressedArmorAll();
             if (!armors.empty()) SpecialArmorDevourUIScene::Open(armors.front());
         }},
        {"GemOneKeyUpgradeUIDialog",
         [] {
             auto gems = GemManager::getInstance().GetGems();
             // The param is the gem's config entry, not the gem itself; the dialog is about a kind
             // of gem.
             if (!gems.empty())
                 Tavrel::PopUpManager::instance().AddPopUp<GemOneKeyUpgradeUIDialog>({.param = gems.front()->config});
         }},
        {"ArmorGemUIDialog",
         [] {
             auto hero = firstHero();
             // The dialog is opened on a slot, named by its key in the hero's slot map. Without
             // slots, begin()->first would read past the end of the map. The key does not say
             // whose slot it is, so the shown hero is set before opening.
             if (!hero || hero->dic_gem_slot.empty()) return;
             HeroProxy::getInstance().setShowHero(hero, false);
             Tavrel::PopUpManager::instance().AddPopUp<ArmorGemUIDialog>({.param = hero->dic_gem_slot.begin()->first});
         }},
        {"HeroComposeSuccessUIScene",
         [] {
             // This page takes the cid, the hero's id in the config tables, while samples about
             // one of the player's own heroes pass the hid. Mixing them up would look for the
             // wrong thing.
             if (auto hero = firstHero()) HeroComposeSuccessUIScene::Open(hero->cid);
         }},
        {"HeroGroupUIDialog",
         [] {
             if (auto hero = firstHero()) HeroGroupUIDialog::ShowDialog(hero);
         }},
        {"SetHeroPrivateNameUIDialog",
         [] {
             if (auto hero = firstHero()) SetHeroPrivateNameUIDialog::Open(hero->hid);
         }},
        {"AttributeChangeUIDialog",
         [] { AttributeChangeUIDialog::alertAttribute(ServerShared::AttributeType::FIGHT, 1, 250); }},
        {"BattleArrayInfoUIDialog", [] { BattleArrayInfoUIDialog::Open(BattleArrayInfoUIDialog::kMainLineup, 5); }},
        {"CommonHeroSelectUIDialog",
         [] {
             CommonHeroSelectUIDialog::ShowParam param;
             // Offers the whole roster to choose from. The title's key is a phrase in the source
             // language rather than a capitals key; both kinds go through Lang::get.
             param.hero_info_list = HeroProxy::getInstance().getHeroSortList();
             param.text_title = Lang::get("请选择");
             param.text_button = Lang::get("OK");
             CommonHeroSelectUIDialog::Open(param);
         }},
        {"HeroSkillItemsUIDialog",
         [] {
             if (auto hero = firstHero()) HeroSkillItemsUIDialog::Open(hero->cid);
         }},
        {"SkillUIDialog",
         [] {
             auto hero = firstHero();
             // The skill is the first one in the hero's config. The tests run from left to right,
             // so the config is read only if there is a hero, and the list only if there is a
             // config.
             if (hero && hero->hero_config && !hero->hero_config->lst_skill_ids.empty())
                 SkillUIDialog::Open(hero->hero_config->lst_skill_ids.front());
         }},
        {"SkillViewUIDialog",
         [] {
             auto hero = firstHero();
             if (hero && hero->hero_config && !hero->hero_config->lst_skill_ids.empty())
                 SkillViewUIDialog::Open(hero->hero_config->lst_skill_ids.front());
         }},
        {"LinkConfirmUIDialog", [] { Prompt::alertLinkOKCancel(Lang::get("BAG_ADD_CAPACITY"), {}, {}); }},
        {"RelicInfoUIDialog",
         [] {
             if (auto relic = firstRelic()) RelicInfoUIDialog::Open(relic);
         }},
        {"RelicResetUIDialog",
         [] {
             if (auto relic = firstRelic()) RelicResetUIDialog::Open(relic);
         }},
        {"RelicStrengthenUIScene",
         [] {
             if (auto relic = firstRelic()) RelicStrengthenUIScene::Open(relic);
         }},
        {"RelicStrengthenSuccessUIDialog",
         [] {
             auto relic = firstRelic();
             if (!relic) return;
             // The raised level goes on a copy. Raising it on the relic itself would change the
             // player's own data and make before and after look the same.
             auto after = relic->Copy();
             after->SetQualityLevel(relic->quality_level + 1);
             RelicStrengthenSuccessUIDialog::Show(relic, after);
         }},
        {"RelicSelectUIDialog",
         [] {
             // The shown hero is set only if the roster has one, but the dialog opens either way.
             if (auto hero = firstHero()) HeroProxy::getInstance().setShowHero(hero, false);
             RelicSelectUIDialog::Open();
         }},
        {"FavorLevelChangeUIDialog", openFavorLevelChange},
        {"DungeonOfflineRewardUIDialog", openOfflineReward},
        {"ZhandoutongjiUIDialog",
         [] {
             if (auto statistics = sampleStatistics()) ZhandoutongjiUIDialog::Open(statistics);
         }},
        {"FightResultUIDialog",
         [] {
             FightResultUIDialog::ViewData view;
             view.result_type = FightResultType::PVP;
             view.victory = true;
             view.thing_award = ThingFactory::create(sampleRewards());
             // With fewer than six heroes this is null and the result dialog still opens, without
             // statistics; the ZhandoutongjiUIDialog sample opens nothing in that case.
             view.statistical = sampleStatistics();
             FightResultUIDialog::Open(std::move(view));
         }},
        // A confirmation waits its turn for a page to show on: the lobby, as when armor is sold from it.
        {"ConfirmDialog",
         [] {
             Tavrel::SceneManager::instance().pushScene("LobbyUIScene");
             Prompt::alertOKCancel(Lang::get("ARMOR_SELL_REQUEST"));
         }},
        {"CommonHeroArrayUIDialog", openLineup<CommonHeroArrayUIDialog>},
        {"GuildASPLHeroArrayUIDialog", openLineup<GuildASPLHeroArrayUIDialog>},
        {"HeroLevelUpUIDialog", openHeroLevelUp},
        {"FragmentSummonUIScene", openFragmentSummon},
        {"HeroVowUIDialog",
         [] {
             // Passing true leaves out heroes already vowed, as the vow is still to be made here.
             // The favorability sample below uses the default and accepts both.
             if (auto hero = heroWithFavor(true)) HeroVowUIDialog::Open(hero->hid);
         }},
        {"HeroFavorabilityUIDialog",
         [] {
             if (auto hero = heroWithFavor()) HeroFavorabilityUIDialog::Open(hero->hid);
         }},
        {"AlertEmptyUIDialog",
         [] {
             auto* alert = Tavrel::UIManager::instance().LoadUI<Tavrel::AlertEmptyUIDialog>();
             if (!alert) return;
             alert->setTitle(Lang::get("ALERT"));
             alert->setText(Lang::get("NET_DISCONNECT_TIPS"));
             Tavrel::PopUpManager::instance().AddPopUp(alert);
         }},
        {"ServerHaltUIDialog", [] { Prompt::alertServerHalt(Lang::get("NET_ERROR"), Lang::get("GAME_RESTART"), {}); }},
        // The status check's answer while the servers are down carries the server's own text.
        {"ServerStatusConfirmUIDialog",
         [] { ServerStatusConfirmUIDialog::ShowConfirm("The servers are closed for maintenance until 12:00.", {}); }},
        {"VersionConfirmUIDialog",
         [] {
             Tavrel::VersionConfirmUIDialog::ShowConfirm(
                 VersionLang::get("VERSION_CHECK_WEB_DATA_ERROR"), [] {}, {}, true, "", "", "ALERT");
         }},
        // The player's level-change announcement, as the level the sample player has just reached arrives.
        {"LevelUpUIDialog", [] { User::observer.update(User::OBSERVER_LEVEL_CHANGE); }},
        {"HeroGodAwakeUIScene",
         [] {
             if (auto hero = firstGodHero()) HeroGodAwakeUIScene::Open(std::to_string(hero->cid));
         }},
        {"HeroInheritSuccessUIDialog", openInheritSuccess},
        {"HeroInheritTipsUIDialog",
         [] {
             // The strongest bench hero passes its growth to the weakest, just placed.
             std::vector<HeroRef> bench;
             for (const auto& hero : HeroProxy::getInstance().getHeroSortList())
                 if (!hero->is_main_hero) bench.push_back(hero);
             // Two heroes are needed for the ends of the list to be different ones. Taking the
             // front as strongest and the back as weakest relies on the roster's sort order; the
             // weakest goes first in the list passed.
             if (bench.size() >= 2) HeroInheritTipsUIDialog::Open({bench.back()->hid, bench.front()->hid});
         }},
        {"RelicOptionalAttrUIDialog",
         [] {
             auto relic = relicWithRandomAttributes();
             if (!relic) return;
             Tavrel::PopUpManager::instance().AddPopUp<RelicOptionalAttrUIDialog>();
             // As with the favor dialog, the instance is fetched after the pop-up has been added
             // and filled through SetInfo.
             if (auto* dialog = Tavrel::UIManager::instance().GetUI<RelicOptionalAttrUIDialog>())
                 dialog->SetInfo(relic, 0);
         }},
        {"HeroInfoUIDialog",
         [] {
             auto hero = firstHero();
             if (!hero) return;
             // The reply is put together here from the player's own first hero, so no request is
             // sent. Fields not set below keep their protobuf defaults.
             ProtoMessage::MsgOtherUserHeroInfoResult reply;
             reply.set_result_code(1);
             // mutable_hero_info creates the nested message on first use and the reply keeps
             // ownership, so the pointer must not be deleted and is valid only while the reply
             // lives.
             auto* info = reply.mutable_hero_info();
             info->set_hid(hero->hid);
             info->set_cid(hero->cid);
             info->set_level(hero->level);
             info->set_fight_value(hero->fight_value);
             HeroInfoUIDialog::Open(reply);
         }},
    };
    return table;
}

}  // namespace

// The name must match a table key exactly; false means that there is no sample for it. True means
// the callback ran, not that the screen is up: the callback may have found no data, or may be
// waiting for a reply.
bool openSample(const std::string& screen) {
    auto it = samples().find(screen);
    if (it == samples().end()) return false;
    it->second();
    return true;
}

}  // namespace drive
