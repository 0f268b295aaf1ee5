/*
 * Fills a hero's six skill slots and its awakening details for two panels. PanelSkillUITpl follows
 * the shown hero of HeroProxy, redraws itself through observers and can start an awakening, while
 * PanelSkillViewUITpl only displays the hero handed to UpdateSkillInfo. Both bind their slots and
 * star bars in OnAwake and then share SkillSlots, which has separate rules for the main hero and
 * for the others. An awakening is checked against the costs here, sent through HeroCommand, and
 * followed by the completion screen.
 */
#include "Game/Hero/ui/SkillPanels.h"

#include "Game/Battle/SkillConfig.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/AwakeStarWidgets.h"
#include "Game/Hero/widgets/SkillWidgets.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "update/VersionProxy.h"

namespace {

using WidgetRefs::attach;

const Tavrel::ScreenClass<PanelSkillUITpl> kPanel{"Hero/Tpl/PanelSkillUITpl"};
const Tavrel::ScreenClass<PanelSkillViewUITpl> kViewPanel{"Hero/Tpl/PanelSkillViewUITpl"};
constexpr const char* kGodAwakeDesign = "hero_awake_god_awake_design";
// The id that goes with ThingType::Money when the coin cost of an awakening is checked.
constexpr int32_t kCoinMoney = 1;
// God awake level at which the first passive slot switches to the god hero's skill; each further
// passive needs one level more.
constexpr int kPassiveGodThreshold = 2;
// Slots are numbered from 1 for the opening lookup, with the actives first, so the passives start
// at 3.
constexpr int kFirstPassiveSlot = 3;

template <class W>
void setShown(const engine::Ref<W>& widget, bool shown) {
    if (widget) widget->node()->setActive(shown);
}

void showSlot(const engine::Ref<ToggleSkillAssistantUITpl>& slot, bool shown) { setShown(slot, shown); }

// Reading past the end gives 0, which fillMainSlot takes as a closed slot. An open list shorter
// than the hero's skills therefore shows the remaining ones locked.
int32_t at(const std::vector<int32_t>& list, std::size_t index) { return index < list.size() ? list[index] : 0; }

int ownedShards(int32_t cid) {
    ThingPtr stack = DebrisProxy::getInstance().getDebrisInfo(cid);
    return stack ? stack->count() : 0;
}

std::string qualityName(int32_t level) { return ServerShared::HeroQualityLevelExtensions::parseQualityLevel(level); }

// A main-hero slot: the awake row's skill, or the hero row's skill shown locked while the slot is closed.
void fillMainSlot(const engine::Ref<ToggleSkillAssistantUITpl>& slot, int32_t open_id, int32_t table_id) {
    if (!slot) return;
    const bool locked = open_id == 0;
    engine::Ptr<SkillConfig> row = SkillConfig::Get(locked ? table_id : open_id);
    // The slot widgets are reused from hero to hero, so one without a skill row has to be hidden
    // or it would keep the former skill.
    if (!row) return showSlot(slot, false);
    const int32_t id = locked ? table_id : open_id;
    slot->setInfoMain(*row, locked, false,
                      qualityName(MainHeroAwakeConfigManager::getInstance().getSkillOpenQualityLevel(id)));
    showSlot(slot, true);
}

void fillAssistantSlot(const engine::Ref<ToggleSkillAssistantUITpl>& slot, int32_t id, bool locked,
                       int32_t open_awake) {
    if (!slot) return;
    engine::Ptr<SkillConfig> row = SkillConfig::Get(id);
    if (!row) return showSlot(slot, false);
    slot->setInfoAssistant(*row, locked, false, open_awake);
    showSlot(slot, true);
}
}  // namespace

// Lists the skills of a main hero. The awake row holds one list of opened skills for both kinds,
// actives first, so passive q is found after all the actives: with two active skills, passive 1 is
// read at index 3.
void SkillSlots::main(HeroInfo& hero, const Actives& active, const Passives& passive) {
    engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(hero.awake_info->awake());
    if (!row || !hero.hero_config) return;
    const HeroConfig& config = *hero.hero_config;
    const std::vector<int32_t>& slots = row->hash_set_skill_open;
    const auto actives = config.lst_skill_ids_active.size(), passives = config.lst_skill_ids_passive.size();
    for (std::size_t p = 0; p < active.size(); ++p) {
        // The panel may have more slots than the hero has skills, and the spare ones are hidden.
        if (p >= actives) {
            showSlot(active[p], false);
            continue;
        }
        fillMainSlot(active[p], at(slots, p), config.lst_skill_ids_active[p]);
    }
    for (std::size_t q = 0; q < passive.size(); ++q) {
        if (q >= passives) {
            showSlot(passive[q], false);
            continue;
        }
        fillMainSlot(passive[q], at(slots, actives + q), config.lst_skill_ids_passive[q]);
    }
}

// Lists the skills of any other hero. What is open comes from the row for its quality and awake
// level, and is compared as a count: with one active skill open, slot 0 is usable and slot 1 is
// shown locked.
void SkillSlots::assistant(HeroInfo& hero, const Actives& active, const Passives& passive) {
    if (!hero.hero_config) return;
    const HeroConfig& config = *hero.hero_config;
    HeroAwakeConfigManager& awakes = HeroAwakeConfigManager::getInstance();
    engine::Ptr<HeroAwakeConfig> row = awakes.getConfig(config.quality_level, hero.awake_info->awake());
    if (!row) return;
    const std::set<int32_t>& open = row->hash_set_skill_open;
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero.cid);
    const int32_t god_awake = hero.awake_info->god_awake();
    // Chooses between the hero's own skill and the god hero's skill at the same index. The god
    // skill needs an advanced hero, a god awake level at or above the threshold, and a god list
    // long enough; otherwise the own skill is used. The own list is read without a range check, so
    // callers must test the index first.
    auto skillOf = [&](const std::vector<int32_t>& own, const std::vector<int32_t>* gods, std::size_t index,
                       int32_t threshold) {
        if (god && hero.if_advance && god_awake >= threshold && gods && index < gods->size()) return (*gods)[index];
        return own[index];
    };
    const auto actives = config.lst_skill_ids_active.size(), passives = config.lst_skill_ids_passive.size();
    const int32_t active_open = config.getSkillIdActiveOpenCount(open);
    const int32_t passive_open = config.getSkillIdPassiveOpenCount(open);
    for (std::size_t p = 0; p < active.size(); ++p) {
        if (p >= actives) {
            showSlot(active[p], false);
            continue;
        }
        // The threshold of an active slot is its index, so slot 0 switches as soon as the hero is
        // advanced and slot 1 at god awake 1.
        const int32_t id = skillOf(config.lst_skill_ids_active, god ? &god->lst_skill_ids_active : nullptr, p,
                                   static_cast<int32_t>(p));
        fillAssistantSlot(active[p], id, static_cast<int32_t>(p) >= active_open,
                          awakes.getSkillOpenAwake(config.quality_level, static_cast<int32_t>(p) + 1));
    }
    for (std::size_t q = 0; q < passive.size(); ++q) {
        if (q >= passives) {
            showSlot(passive[q], false);
            continue;
        }
        // At god awake 3 the passives 0 and 1 use the god skills, with thresholds 2 and 3, while
        // passive 2 still waits for 4.
        const int32_t id = skillOf(config.lst_skill_ids_passive, god ? &god->lst_skill_ids_passive : nullptr, q,
                                   static_cast<int32_t>(q) + kPassiveGodThreshold);
        // The last argument is the awake level at which the slot opens; passive 0 is looked up as
        // slot 3, passive 1 as slot 4.
        fillAssistantSlot(passive[q], id, static_cast<int32_t>(q) >= passive_open,
                          awakes.getSkillOpenAwake(config.quality_level, static_cast<int32_t>(q) + kFirstPassiveSlot));
    }
}

// Shows the one bar whose star count equals the hero's highest awake level and hides the others: a
// maximum of 4 shows bars[3]. Returns null, with every bound bar hidden, when no bar fits.
ItemHeroAwakenStarBarUITpl* SkillSlots::showBar(const HeroInfo& hero, const Bars& bars) {
    ItemHeroAwakenStarBarUITpl* shown = nullptr;
    for (int k = 1; k <= kBars; ++k) {
        const auto& bar = bars[static_cast<std::size_t>(k - 1)];
        if (!bar) continue;
        const bool match = k == hero.awake_info->awake_max();
        bar->node()->setActive(match);
        if (match) shown = bar.get();
    }
    if (shown) shown->setStar(hero.awake_info->awake(), hero.awake_info->god_awake());
    return shown;
}

namespace {
template <class Panel>
void bindSlots(Panel* panel, const std::array<engine::Ref<Tavrel::UIBinder>, 6>& binders, SkillSlots::Actives& active,
               SkillSlots::Passives& passive, void (Panel::*on_click)(int32_t)) {
    // The binders come in slot order, and the first ones fill the actives until that array is
    // full. The two arrays together must hold exactly as many slots as there are binders, or the
    // passive index would not fit.
    for (std::size_t i = 0; i < binders.size(); ++i) {
        ToggleSkillAssistantUITpl* slot = attach<ToggleSkillAssistantUITpl>(binders[i]);
        // A binder that yields no widget leaves a null slot, which is why the code that fills or
        // clears slots tests each one.
        if (slot) slot->func_click = {panel, on_click};
        if (i < active.size())
            active[i] = slot;
        else
            passive[i - active.size()] = slot;
    }
}

void bindBars(const std::array<engine::Ref<Tavrel::UIBinder>, SkillSlots::kBars>& binders, SkillSlots::Bars& bars) {
    for (std::size_t i = 0; i < binders.size(); ++i) {
        bars[i] = attach<ItemHeroAwakenStarBarUITpl>(binders[i]);
        // Bar i is built with i + 1 stars, the order that showBar depends on.
        if (bars[i]) bars[i]->setStarCount(static_cast<int32_t>(i) + 1);
    }
}

void clearSlots(const SkillSlots::Actives& active, const SkillSlots::Passives& passive) {
    for (const auto& slot : active)
        if (slot) slot->clear();
    for (const auto& slot : passive)
        if (slot) slot->clear();
}

// Treats both arrays as one row, actives first. A negative index or one beyond the last passive
// gives null.
ToggleSkillAssistantUITpl* slotAt(const SkillSlots::Actives& active, const SkillSlots::Passives& passive, int index) {
    if (index >= 0 && index < SkillSlots::kActive) return active[static_cast<std::size_t>(index)].get();
    index -= SkillSlots::kActive;
    if (index >= 0 && index < SkillSlots::kPassive) return passive[static_cast<std::size_t>(index)].get();
    return nullptr;
}
}  // namespace

void PanelSkillUITpl::OnAwake() {
    PanelSkillUITplGen::OnAwake();
    _ui_thing = attach<UIThing>(c_uithinguitpl);
    bindBars({c_starbaruitpl_1, c_starbaruitpl_2, c_starbaruitpl_3, c_starbaruitpl_4, c_starbaruitpl_5}, _lst_star_bar);
    bindSlots<PanelSkillUITpl>(
        this,
        {c_toggleskillassistantuitpl1, c_toggleskillassistantuitpl2, c_toggleskillassistantuitpl3,
         c_toggleskillassistantuitpl4, c_toggleskillassistantuitpl5, c_toggleskillassistantuitpl6},
        _lst_skill_assistant_active, _lst_skill_assistant_passive, &PanelSkillUITpl::_onClickSkill);
}

ToggleSkillAssistantUITpl* PanelSkillUITpl::slot(int index) const {
    return slotAt(_lst_skill_assistant_active, _lst_skill_assistant_passive, index);
}

void PanelSkillUITpl::OnShow() {
    PanelSkillUITplGen::OnShow();
    // Draws by a direct call, because the observers are detached while the panel is hidden and
    // changes made in that time were not seen.
    _RefreshUI();
    Observer::getInstance().attach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelSkillUITpl::_RefreshUI}, false);
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_AWAKE_INFO, {this, &PanelSkillUITpl::_RefreshUI}, false);
    // Money is watched because the coin cost is drawn against what the player owns.
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &PanelSkillUITpl::_RefreshUI}, false);
    GuideSignals::trigger(ServerShared::SpecialTriggerType::SKILL);
    Tavrel::uiHost().postSound("card_open", node());
}

void PanelSkillUITpl::OnHide() {
    PanelSkillUITplGen::OnHide();
    Observer::getInstance().detach(ObserverCode::HERO_SHOW_CHANGE, {this, &PanelSkillUITpl::_RefreshUI});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_AWAKE_INFO, {this, &PanelSkillUITpl::_RefreshUI});
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &PanelSkillUITpl::_RefreshUI});
    // The skill dialog is opened from this panel's slots, so it is closed along with the panel if
    // it is still showing.
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<SkillUIDialog>();
        dialog && Tavrel::PopUpManager::instance().IsShow(dialog))
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
    _clearSelection();
}

void PanelSkillUITpl::_clearSelection() { clearSlots(_lst_skill_assistant_active, _lst_skill_assistant_passive); }

void PanelSkillUITpl::_onClickSkill(int32_t skill_id) { SkillUIDialog::Open(skill_id); }

void PanelSkillUITpl::_RefreshUI(const engine::Any&) {
    // Comes before the early return, so the slots are cleared even when there is no hero to draw.
    _clearSelection();
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    if (!hero || !hero->hero_config || !hero->awake_info) return;
    const bool main = hero->is_main_hero;
    setShown(c_sceneobject_star, !main);
    setShown(c_sceneobject_assistant, !main);
    setShown(c_sceneobject_main, main);
    engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero->cid);
    // Many conditions share one expression, and the test of god has to stay ahead of god->is_open,
    // since a hero may have no god row. The hide check is made per hero, with the id as its
    // argument.
    const bool god_visible = !VersionProxy::Instance().IsReview() && god &&
                             !Utils::CheckFunctionHide(kGodAwakeDesign, std::to_string(hero->cid)) && god->is_open;
    setShown(c_button_god_awake, god_visible);
    if (main) {
        SkillSlots::main(*hero, _lst_skill_assistant_active, _lst_skill_assistant_passive);
        _mainAwakeInfo(*hero);
    } else {
        SkillSlots::assistant(*hero, _lst_skill_assistant_active, _lst_skill_assistant_passive);
        _assistantAwakeInfo(*hero);
    }
}

// Shows how many heroes of a given quality the next awake level asks for and how many the player
// has. The owned number turns green once it reaches the need: 3 of 5 is red, 5 of 5 green.
void PanelSkillUITpl::_mainAwakeInfo(HeroInfo& hero) {
    engine::Ptr<MainHeroAwakeConfig> next = MainHeroAwakeConfig::Get(hero.awake_info->awake() + 1);
    if (next) {
        const int32_t need = next->hero_count_need;
        const int32_t have = HeroProxy::getInstance().getHeroCount(next->hero_quality_level_need, next->ignore_advance);
        const std::string_view have_colour = have >= need ? Tavrel::ColorUtil::TEXT_GREEN : Tavrel::ColorUtil::TEXT_RED;
        if (c_text_main_need)
            c_text_main_need->setText(
                Lang::format("MAIN_HERO_AWAKE_NEED",
                             Tavrel::ColorUtil::makeRichTextColor(std::to_string(need), Tavrel::ColorUtil::TEXT_GREEN),
                             qualityName(next->hero_quality_level_need),
                             Tavrel::ColorUtil::makeRichTextColor(std::to_string(have), have_colour)));
    } else if (c_text_main_need) {
        c_text_main_need->setText("");
    }
    // A main hero has no stored maximum to compare with; the missing row for the next level is
    // what marks the end, so the button and the "max" text depend on the same test.
    setShown(c_button_awake, static_cast<bool>(next));
    setShown(c_text_awake_max, !next);
}

void PanelSkillUITpl::_assistantAwakeInfo(HeroInfo& hero) {
    const int32_t awake = hero.awake_info->awake();
    engine::Ptr<HeroAwakeConfig> next =
        HeroAwakeConfigManager::getInstance().getConfig(hero.hero_config->quality_level, awake + 1);
    _star_bar_show = SkillSlots::showBar(hero, _lst_star_bar);
    // Builds an item string of the form type:id:count, with the hero's id as the shard id and a
    // count of 0, since the amounts are written separately below.
    if (_ui_thing)
        _ui_thing->showThing(ThingFactory::create(std::to_string(kDebrisType) + ":" + std::to_string(hero.cid) + ":0"),
                             false, false, false, false, true);
    const bool below_max = awake < hero.awake_info->awake_max();
    // The costs need both a level left to gain and a row for it, and a dash stands in when either
    // is missing. The button and the "max" text further down go by the level alone.
    if (below_max && next) {
        if (c_text_goods)
            c_text_goods->setText(Tavrel::ColorUtil::makeRichTextCountNeed(next->stone_need, ownedShards(hero.cid)));
        if (c_text_coin) c_text_coin->setText(Tavrel::ColorUtil::makeRichTextCountNeed(next->coin_need, User::coin));
    } else {
        if (c_text_goods) c_text_goods->setText("-");
        if (c_text_coin) c_text_coin->setText("-");
    }
    setShown(c_button_awake, below_max);
    setShown(c_text_awake_max, !below_max);
}

// Checks everything again at the moment of the click and sends the request only if all of it
// holds. A main hero needs enough owned heroes of a quality; any other hero pays shards and coins.
void PanelSkillUITpl::_OnClickButton_awake() {
    PanelSkillUITplGen::_OnClickButton_awake();
    HeroRef hero = HeroProxy::getInstance().getShowHero();
    if (!hero || !hero->awake_info) return;
    const int32_t awake = hero->awake_info->awake();
    if (hero->is_main_hero) {
        engine::Ptr<MainHeroAwakeConfig> next = MainHeroAwakeConfig::Get(awake + 1);
        if (!next) return Utils::alertCode(ServerShared::ResultCode::HERO_AWAKE_MAX);
        if (HeroProxy::getInstance().getHeroCount(next->hero_quality_level_need, next->ignore_advance) >=
            next->hero_count_need)
            return _requestAwake(*hero);
        return Utils::alertCode(ServerShared::ResultCode::HERO_COUNT_NOT_ENOUGH);
    }
    if (!hero->hero_config) return;
    const int32_t quality_level = hero->hero_config->quality_level;
    HeroAwakeConfigManager& awakes = HeroAwakeConfigManager::getInstance();
    // Reaching the top level is told to the player, whereas a missing row below the top ends the
    // click without a message.
    if (awake >= awakes.getAwakeCountMax(quality_level))
        return Utils::alertCode(ServerShared::ResultCode::HERO_AWAKE_MAX);
    engine::Ptr<HeroAwakeConfig> next = awakes.getConfig(quality_level, awake + 1);
    if (!next) return;
    // Shards are tested before coins, so a player short of both is not sent to the coin dialog.
    if (!Utils::checkThingEnough(ServerShared::ThingType::Debris, hero->cid, next->stone_need, true)) return;
    if (Utils::checkThingEnough(ServerShared::ThingType::Money, kCoinMoney, next->coin_need, false))
        return _requestAwake(*hero);
    Utils::ShowBuyCoinDialog();
}

void PanelSkillUITpl::_requestAwake(const HeroInfo& hero) {
    // The id is copied because the callback runs after the request is answered, when the hero
    // reference passed in may no longer be valid. The completion screen gets this id and looks the
    // hero up by itself.
    const std::string hid = hero.hid;
    HeroCommand::requestHeroAwake(hid, {this, [hid] { Tavrel::openScreen(HeroAwakenCompleteScreen{hid}); }});
}

void PanelSkillUITpl::_OnClickButton_god_awake() {
    PanelSkillUITplGen::_OnClickButton_god_awake();
    if (HeroRef hero = HeroProxy::getInstance().getShowHero())
        LinkUtils::linkStart(LinkType::GOTO_GOD_AWAKE, std::to_string(hero->cid));
}

void PanelSkillViewUITpl::OnAwake() {
    PanelSkillViewUITplGen::OnAwake();
    bindBars({c_starbaruitpl_1, c_starbaruitpl_2, c_starbaruitpl_3, c_starbaruitpl_4, c_starbaruitpl_5}, _lst_star_bar);
    bindSlots<PanelSkillViewUITpl>(
        this,
        {c_toggleskillassistantuitpl1, c_toggleskillassistantuitpl2, c_toggleskillassistantuitpl3,
         c_toggleskillassistantuitpl4, c_toggleskillassistantuitpl5, c_toggleskillassistantuitpl6},
        _lst_skill_assistant_active, _lst_skill_assistant_passive, &PanelSkillViewUITpl::_onClickSkill);
}

ToggleSkillAssistantUITpl* PanelSkillViewUITpl::slot(int index) const {
    return slotAt(_lst_skill_assistant_active, _lst_skill_assistant_passive, index);
}

// No observers are attached in this panel, so clearing the slots is all there is to undo.
void PanelSkillViewUITpl::OnHide() {
    PanelSkillViewUITplGen::OnHide();
    _clearSelection();
}

void PanelSkillViewUITpl::_clearSelection() { clearSlots(_lst_skill_assistant_active, _lst_skill_assistant_passive); }

// Opens the view dialog, not the SkillUIDialog that the other panel uses.
void PanelSkillViewUITpl::_onClickSkill(int32_t skill_id) { SkillViewUIDialog::Open(skill_id); }

// The panel keeps no link to the hero, so the caller has to call this again after a change. The
// second argument is ignored.
void PanelSkillViewUITpl::UpdateSkillInfo(const HeroRef& hero, int32_t) {
    _clearSelection();
    if (!hero || !hero->hero_config || !hero->awake_info) return;
    const bool main = hero->is_main_hero;
    setShown(c_sceneobject_star, !main);
    if (main) {
        SkillSlots::main(*hero, _lst_skill_assistant_active, _lst_skill_assistant_passive);
        // The end of a main hero's awakening is again told by the missing next row, while other
        // heroes compare their level with awake_max.
        setShown(c_text_awake_max, !MainHeroAwakeConfig::Get(hero->awake_info->awake() + 1));
    } else {
        SkillSlots::assistant(*hero, _lst_skill_assistant_active, _lst_skill_assistant_passive);
        _star_bar_show = SkillSlots::showBar(*hero, _lst_star_bar);
        setShown(c_text_awake_max, hero->awake_info->awake() >= hero->awake_info->awake_max());
    }
    Tavrel::uiHost().postSound("card_open", node());
}
