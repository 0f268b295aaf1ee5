/*
 * Draws the talent tab from two sources that refresh separately: talent levels and costs read from
 * the hero store, and hero lists built from the config table and kept here. A talent update writes
 * the tab levels and then goes through _OnBtnChanged, the same path a tab click takes, which
 * redraws bonuses, cost and hero grid in that order. The order matters because the bonus step
 * loads _current_config, and both the cost row and the level-up click do nothing without it. Goods
 * changes redraw the cost row alone, and page buttons redraw the grid alone. Observers are
 * attached on show and detached on hide.
 */
#include "Game/HeroGrowth/widgets/HeroTalentUITpl.h"

#include <algorithm>
#include <string>

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/HeroTalentConfig.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Hero/widgets/IconHero02UITpl.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/util/Format.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/text/ButtonEx.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

using ServerShared::HeroTalent;
using Tavrel::widgets::setShown;

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<HeroTalentUITpl> kPanel{"Main/HeroArchive/HeroTalentUITpl"};
// First part of the red dot key; talentName supplies the second, so each tab has its own dot.
constexpr const char* kTalentRedDot = "HEOR_ARCHIVE_PANEL_TALENT__BTN";
constexpr HeroTalent kTalents[] = {HeroTalent::Common, HeroTalent::Warrior, HeroTalent::Archer, HeroTalent::Wizard};
constexpr int32_t kGoodsThing = 5;
// Inclusive range of jobs the panel lists. A hero whose job falls outside it is left out of the
// common list too.
constexpr int32_t kFirstJob = 1, kLastJob = 3;

// An inactive button is greyed and stays clickable.
void setActive(const engine::Ref<Tavrel::ButtonEx>& button, bool active) {
    if (button) button->SetState(active ? Tavrel::ButtonExState::ActivateClick : Tavrel::ButtonExState::InActiveClick);
}

// The returned text is the key handed to Lang::get, so editing a string here also changes which
// translation is looked up.
const char* talentTitle(HeroTalent talent) {
    switch (talent) {
        case HeroTalent::Common:
            return "全英雄属性加成";
        case HeroTalent::Warrior:
            return "战士英雄属性加成";
        case HeroTalent::Archer:
            return "射手英雄属性加成";
        case HeroTalent::Wizard:
            return "法师英雄属性加成";
        default:
            return "";
    }
}

// These names are red dot keys and are not shown to the player; changing one moves that tab's dot
// to another key.
const char* talentName(HeroTalent talent) {
    switch (talent) {
        case HeroTalent::Common:
            return "Common";
        case HeroTalent::Warrior:
            return "Warrior";
        case HeroTalent::Archer:
            return "Archer";
        case HeroTalent::Wizard:
            return "Wizard";
        default:
            return "None";
    }
}

// Owned before not owned; owned ones by lineup, fight value, quality (higher first) and config id.
bool before(const HeroTalentUITpl::Hero2Display& a, const HeroTalentUITpl::Hero2Display& b) {
    if (a.had != b.had) return a.had;
    // Two heroes not owned compare as equal, as the order needs: returning true both ways round
    // would break the sort. The remaining tests therefore see owned heroes with info only. For
    // example, with neither in the lineup, fight value 900 comes before 700 whatever the quality.
    if (!a.had || !a.info || !b.info) return false;
    if (a.info->IsInBattle() != b.info->IsInBattle()) return a.info->IsInBattle();
    if (a.info->fight_value != b.info->fight_value) return a.info->fight_value > b.info->fight_value;
    if (a.info->quality() != b.info->quality()) return a.info->quality() > b.info->quality();
    return a.info->cid < b.info->cid;
}
}  // namespace

void HeroTalentUITpl::Hero2Display::Display(IconHero02UITpl& icon_hero) const {
    // An owned hero is drawn from his live info, while one not owned has only his config row to be
    // drawn from.
    if (had && info) {
        icon_hero.UpdateTileListItemData(info, true, false, false);
        return;
    }
    // The icon lets a hero it showed before win over a row it is filled from, so it forgets him first: an icon
    // that showed an owned hero on another page would lend his level and quality to one not owned.
    icon_hero.clear();
    icon_hero.UpdateTileListItemData(config, 0, 0, 0, true, false, true);
    if (config) icon_hero.setName(config->name());
}

void HeroTalentUITpl::OnAwake() {
    HeroTalentUITplGen::OnAwake();
    _talent_btns = {{HeroTalent::Common, c_common_btn},
                    {HeroTalent::Warrior, c_warrior_btn},
                    {HeroTalent::Archer, c_archer_btn},
                    {HeroTalent::Wizard, c_wizard_btn}};
    _talent_ps = {{HeroTalent::Common, c_common_play_ps},
                  {HeroTalent::Warrior, c_warrior_play_ps},
                  {HeroTalent::Archer, c_archer_play_ps},
                  {HeroTalent::Wizard, c_wizard_play_ps}};
    // Indexing creates an empty list for each talent, so all four entries exist before the heroes
    // are first loaded.
    for (HeroTalent talent : kTalents) _all_heroes[talent];
    _properties = std::make_unique<Tavrel::SceneObjectPool<PropertyDisplayUITpl>>();
    if (c_propertydisplayuitpl) _properties->SetTemplateObjectTemplate(c_propertydisplayuitpl->node());
    const std::array binders = {c_iconhero02uitpl1, c_iconhero02uitpl2, c_iconhero02uitpl3,
                                c_iconhero02uitpl4, c_iconhero02uitpl5, c_iconhero02uitpl6};
    // The slot index is kept when a binder is missing, leaving a null in _heroes that _RefreshHero
    // skips. The binder list must not outgrow HERO_COL, the size of _heroes, or this loop would
    // write past its end.
    for (std::size_t i = 0; i < binders.size(); ++i) {
        if (!binders[i]) continue;
        _heroes[i] = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconHero02UITpl>(binders[i]->node());
        _heroes[i]->OnClickHeroIcon = {this, &HeroTalentUITpl::_ShowHero};
    }
    auto& dots = Tavrel::RedDotManager::getInstance();
    const std::pair<HeroTalent, engine::Ref<engine::Image>> points[] = {{HeroTalent::Common, c_common_rp},
                                                                        {HeroTalent::Archer, c_archer_rp},
                                                                        {HeroTalent::Warrior, c_warrior_rp},
                                                                        {HeroTalent::Wizard, c_wizard_rp}};
    for (const auto& [talent, point] : points)
        if (point) dots.RegistRedDotSceneObject(kTalentRedDot, talentName(talent), point->node());
}

void HeroTalentUITpl::OnShowPanel(const engine::Any&) {
    // An effect switched on by an earlier level-up stays on until something hides it, so a new
    // showing starts with all of them off.
    for (const auto& [talent, effect] : _talent_ps) setShown(effect.get(), false);
    HeroCommand::RequestHeroTalentInfo();
    HeroProxy::getInstance().CheckHeroTalentRedDot();
    _InitHeroInfo();
    Observer::getInstance().attach(ObserverCode::HERO_TALENT_UPDATE, {this, &HeroTalentUITpl::_OnUpdate});
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroTalentUITpl::_OnHeroInfo});
    GoodsManager::getInstance().observer.attach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroTalentUITpl::_OnGoodsChange}, false);
}

void HeroTalentUITpl::OnHidePanel() {
    // Each detach names the same code, object and method as its attach in OnShowPanel; keep the
    // two lists in step when adding an observer.
    Observer::getInstance().detach(ObserverCode::HERO_TALENT_UPDATE, {this, &HeroTalentUITpl::_OnUpdate});
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_INFO, {this, &HeroTalentUITpl::_OnHeroInfo});
    GoodsManager::getInstance().observer.detach(GoodsManager::OBSERVER_GOODS_CHANGE,
                                                {this, &HeroTalentUITpl::_OnGoodsChange});
}

void HeroTalentUITpl::_OnGoodsChange(const engine::Any&) { _RefreshCost(); }

void HeroTalentUITpl::_OnHeroInfo(const engine::Any&) {
    // Dropping the flag is what lets _InitHeroInfo run again, since it returns at once while the
    // flag is set. This renews the lists; the icons are drawn from them by _RefreshHero.
    _hero_info_init = false;
    _InitHeroInfo();
}

int32_t HeroTalentUITpl::_current_level() const {
    return _current_talent == HeroTalent::None ? 0 : HeroProxy::getInstance().GetHeroTalentLevel(_current_talent);
}

void HeroTalentUITpl::_OnUpdate(const engine::Any&) {
    // No tab is chosen until the first update or tab click, so the first update falls back to the
    // common talent.
    if (_current_talent == HeroTalent::None) _current_talent = HeroTalent::Common;
    HeroProxy& store = HeroProxy::getInstance();
    setText(c_common_level, engine::format("Lv.{0}", store.GetHeroTalentLevel(HeroTalent::Common)));
    setText(c_archer_level, engine::format("Lv.{0}", store.GetHeroTalentLevel(HeroTalent::Archer)));
    setText(c_warrior_level, engine::format("Lv.{0}", store.GetHeroTalentLevel(HeroTalent::Warrior)));
    setText(c_wizard_level, engine::format("Lv.{0}", store.GetHeroTalentLevel(HeroTalent::Wizard)));
    _OnBtnChanged(_current_talent);
}

void HeroTalentUITpl::_OnBtnChanged(HeroTalent active) {
    for (const auto& [talent, button] : _talent_btns) setActive(button, talent == active);
    // _current_row is a page number counted from 1. It is reset only when the talent really
    // changes, so an update after a level-up, which passes the current talent, leaves the player
    // on the same page. The test has to come before the assignment below.
    if (active != _current_talent) _current_row = 1;
    _current_talent = active;
    _RefreshConfigDisplay();
    _RefreshCost();
    _RefreshHero();
}

void HeroTalentUITpl::_RefreshConfigDisplay() {
    HeroTalentConfigManager& table = HeroTalentConfigManager::getInstance();
    // Loads the config that _RefreshCost and the level-up click test for null, so this must run
    // before them after a change of talent or level.
    _current_config = table.GetByLevel(_current_talent, _current_level());
    HeroTalentConfigManager::AttrMap add_rate, add_value;
    engine::Ptr<HeroTalentConfig> next;
    const bool has_next = table.GetNextLevel(_current_talent, _current_level(), add_rate, add_value, next);
    // Rows of the previous draw go back to the pool first, otherwise they would stay among the new
    // ones. This happens even when there is no config to draw.
    if (_properties) _properties->DespawnToHideLayer(poolGroup());
    if (_current_config && _properties && c_property_content) {
        auto show = [&](const ServerShared::AttributeParse& entry, const HeroTalentConfigManager::AttrMap& adds) {
            // The gain is matched by big and small attribute type together. An entry without a
            // match shows a gain of 0, and the last argument below tells the row that no further
            // level exists.
            auto found = adds.find({static_cast<int32_t>(entry.big_type()), entry.small_type()});
            if (PropertyDisplayUITpl* row = _properties->Spawn(c_property_content->node(), poolGroup()))
                row->SetInfo(entry, found == adds.end() ? 0 : found->second, !has_next);
        };
        for (const auto& entry : _current_config->attribute_rates) show(entry, add_rate);
        for (const auto& entry : _current_config->attribute_values) show(entry, add_value);
    }
    setText(c_talent_name, Lang::get(talentTitle(_current_talent)));
}

void HeroTalentUITpl::_RefreshCost() {
    // A goods change can arrive before any talent has been drawn; there is no cost to show then.
    if (!_current_config) return;
    HeroProxy& store = HeroProxy::getInstance();
    const bool common_ok = store.IsCommonLevelEnough(_current_talent);
    const bool has_next = store.TalentHasNextLevel(_current_talent);
    int32_t held = 0;
    engine::Ptr<HeroTalentConfig> next;
    engine::Ptr<IGoodsConfig> goods;
    // Fills held, next and goods as well as giving the verdict. Holding 30 of a cost of 50 shows a
    // red 30 followed by /50, and the level-up dot stays off.
    const bool cost_ok = store.IsTalentCostEnough(_current_talent, held, next, goods);
    if (c_cost_icon) c_cost_icon->setSprite(goods ? Utils::loadSprite(goods->icon_path(), -1) : nullptr);
    setText(c_cost_txt, "/" + (next ? std::to_string(next->cost_count) : std::string()));
    setText(c_thing_count_txt, Tavrel::ColorUtil::makeRichTextColor(
                                   std::to_string(held), cost_ok ? Tavrel::ColorUtil::GREEN : Tavrel::ColorUtil::RED));
    setShown(c_levelup_rp.get(), common_ok && cost_ok && has_next);
    setShown(c_cost_root.get(), has_next);
    // The button is greyed only at the top level. With too few goods or too low a common level it
    // still looks active, and the click explains what is lacking.
    setActive(c_levelup_btn, has_next);
}

void HeroTalentUITpl::_OnClickLevelUp_Btn() {
    HeroTalentUITplGen::_OnClickLevelUp_Btn();
    if (!_current_config) return;
    HeroProxy& store = HeroProxy::getInstance();
    // The top level is tested first, because past it there is no next level whose cost could be
    // checked.
    if (!store.TalentHasNextLevel(_current_talent)) return Prompt::autoAlert(Lang::get("当前天赋已满级"));
    if (!store.IsCommonLevelEnough(_current_talent)) return Prompt::autoAlert(Lang::get("通用天赋等级不足"));
    int32_t held = 0;
    engine::Ptr<HeroTalentConfig> next;
    engine::Ptr<IGoodsConfig> goods;
    if (!store.IsTalentCostEnough(_current_talent, held, next, goods))
        return Utils::ShowHowToGetDialog(kGoodsThing, next ? next->cost_id : 0, held);
    // The talent is copied for the callback, since the player may switch tabs before the reply
    // comes and the effect belongs to the talent that was raised.
    const HeroTalent talent = _current_talent;
    HeroCommand::RequestHeroTalentLevelUp(
        talent, {this, [this, talent](const ProtoMessage::MsgHeroTalentInfo&) { _showLevelUpEffect(talent); }});
}

void HeroTalentUITpl::_showLevelUpEffect(HeroTalent talent) {
    // All effects go off first, the wanted one included, so that raising the same talent twice
    // switches it off and on again instead of finding it already shown.
    for (const auto& [t, effect] : _talent_ps) setShown(effect.get(), false);
    if (auto found = _talent_ps.find(talent); found != _talent_ps.end()) setShown(found->second.get(), true);
}

// Returns a reference to the panel's own list, whose contents change when _InitHeroInfo rebuilds
// it. A talent without a list, such as None, gets a shared empty one.
const std::vector<HeroTalentUITpl::Hero2Display>& HeroTalentUITpl::heroes(HeroTalent talent) const {
    static const std::vector<Hero2Display> none;
    auto found = _all_heroes.find(talent);
    return found == _all_heroes.end() ? none : found->second;
}

void HeroTalentUITpl::_InitHeroInfo(const engine::Any&) {
    HeroProxy& store = HeroProxy::getInstance();
    // While the store holds no hero the flag stays unset, so a later call can still build the
    // lists. Once built, they are reused until _OnHeroInfo clears the flag.
    if (store.GetHeroCount() < 1 || _hero_info_init) return;
    _hero_info_init = true;
    for (auto& [talent, list] : _all_heroes) list.clear();
    for (const auto& [cid, config] : HeroConfig::ConfigMap()) {
        if (std::find(std::begin(kSkippedHeroes), std::end(kSkippedHeroes), cid) != std::end(kSkippedHeroes)) continue;
        if (config->job < kFirstJob || config->job > kLastJob) continue;
        HeroRef owned = store.getHero(static_cast<int32_t>(cid));
        Hero2Display entry{config.get(), owned, static_cast<bool>(owned)};
        // Each accepted hero is entered twice, under the talent of his job and under the common
        // talent.
        _all_heroes[HeroTalentEx::ToHeroTalent(static_cast<ServerShared::JobType>(config->job))].push_back(entry);
        _all_heroes[HeroTalent::Common].push_back(entry);
    }
    for (auto& [talent, list] : _all_heroes) _SortHero(list);
}

// The sort must be stable: heroes not owned all compare equal and so keep the order of the config
// map.
void HeroTalentUITpl::_SortHero(std::vector<Hero2Display>& list) { std::stable_sort(list.begin(), list.end(), before); }

void HeroTalentUITpl::_RefreshHero() {
    const std::vector<Hero2Display>& list = heroes(_current_talent);
    // Leaving here on an empty list also protects the clamp below, which would otherwise get an
    // upper bound of 0 under a lower bound of 1.
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    // Rounds up to whole pages. With 13 heroes and 6 icons, (13 + 5) / 6 gives 3 pages; page 3 has
    // first = 12 and last = 13, so one icon is filled and the other five are hidden.
    const int pages = (count + HERO_COL - 1) / HERO_COL;
    _current_row = std::clamp(_current_row, 1, pages);
    if (c_pre_btn) c_pre_btn->setInteractable(_current_row > 1);
    if (c_next_btn) c_next_btn->setInteractable(_current_row < pages);
    const int first = (_current_row - 1) * HERO_COL;
    const int last = std::min(_current_row * HERO_COL, count);
    for (int i = 0; i < HERO_COL; ++i) {
        const auto& icon = _heroes[static_cast<std::size_t>(i)];
        if (!icon) continue;
        const bool used = first + i < last;
        icon->node()->setActive(used);
        if (used) list[static_cast<std::size_t>(first + i)].Display(*icon);
    }
}

void HeroTalentUITpl::_ShowHero(const HeroRef& info) {
    // Without hero info there is no cid to select, so the click is ignored.
    if (!info) return;
    // The hero is selected in the store before the screen opens, because HeroScreen is given no
    // hero of its own.
    HeroProxy::getInstance().setShowHero(info->cid);
    Tavrel::openScreen(HeroScreen{});
}

void HeroTalentUITpl::_OnClickButton_help() {
    HeroTalentUITplGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}

void HeroTalentUITpl::_OnClickCommon_Btn() {
    HeroTalentUITplGen::_OnClickCommon_Btn();
    _OnBtnChanged(HeroTalent::Common);
}

void HeroTalentUITpl::_OnClickWarrior_Btn() {
    HeroTalentUITplGen::_OnClickWarrior_Btn();
    _OnBtnChanged(HeroTalent::Warrior);
}

void HeroTalentUITpl::_OnClickArcher_Btn() {
    HeroTalentUITplGen::_OnClickArcher_Btn();
    _OnBtnChanged(HeroTalent::Archer);
}

void HeroTalentUITpl::_OnClickWizard_Btn() {
    HeroTalentUITplGen::_OnClickWizard_Btn();
    _OnBtnChanged(HeroTalent::Wizard);
}

void HeroTalentUITpl::_OnClickPre_Btn() {
    HeroTalentUITplGen::_OnClickPre_Btn();
    // Steps without a bounds check; _RefreshHero clamps the page to the valid range, as it does
    // for the next button.
    --_current_row;
    _RefreshHero();
}

void HeroTalentUITpl::_OnClickNext_Btn() {
    HeroTalentUITplGen::_OnClickNext_Btn();
    ++_current_row;
    _RefreshHero();
}
