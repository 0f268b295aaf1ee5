/*
 * Shows one hero's attribute sheet in two stages. Opening writes the header texts from the hero
 * record and its config rows. _updateAttribute then fills the attribute rows, at once for another
 * player's hero or on a store notification for an own one. The fight and special rows come from
 * two pools and are spawned and returned under the dialog's own id, so every redraw first returns
 * the old rows. Hiding returns the rows and ends the subscription.
 */
#include "Game/Hero/ui/HeroAttributeUIDialog.h"

#include "Game/Common/TextUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/HeroGrowthConfigs.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::attach;

// Both classes load the same prefab, so the view variant differs only in its overridden observer
// methods, not in its layout.
const Tavrel::ScreenClass<HeroAttributeUIDialog> kDialog{"Hero/HeroAttributeUIDialog"};
const Tavrel::ScreenClass<HeroAttributeViewUIDialog> kViewDialog{"Hero/HeroAttributeUIDialog"};
constexpr int32_t kCritDamageAdd = 8;
constexpr int32_t kDefendIgnore = 10;
constexpr int32_t kAllDefIgnore = 21;

using WidgetRefs::setText;
}  // namespace

// Lets other code open the sheet by passing a HeroAttributeScreen, without including this dialog's
// header.
static const Tavrel::ScreenEntry<HeroAttributeScreen> kHeroAttributeScreenEntry{
    [](const HeroAttributeScreen& s) { HeroAttributeUIDialog::Open(s); }};

void HeroAttributeUIDialog::Open(const HeroAttributeScreen& attribute) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroAttributeUIDialog>({.param = attribute});
}

// The pools get their row templates here, before the first _updateAttribute can spawn from them.
void HeroAttributeUIDialog::OnAwake() {
    HeroAttributeUIDialogGen::OnAwake();
    _item_attr_main = attach<ItemAttributeBaseUITpl>(c_itemattributebaseuitpl_main);
    _lst_attr_base = {attach<ItemAttributeBaseUITpl>(c_itemattributebaseuitpl_1),
                      attach<ItemAttributeBaseUITpl>(c_itemattributebaseuitpl_2),
                      attach<ItemAttributeBaseUITpl>(c_itemattributebaseuitpl_3)};
    if (c_itemattributefightuitpl) _pool_fight.SetTemplateObjectTemplate(c_itemattributefightuitpl->node());
    if (c_itemattributeuitpl) _pool_special.SetTemplateObjectTemplate(c_itemattributeuitpl->node());
}

// Without a hero in the parameter nothing beyond the base class's own setup is shown. The
// attribute rows are filled by one of two paths: _AttackObserver for an own hero, or the direct
// call at the end for any other.
void HeroAttributeUIDialog::OnShowDialog(const engine::Any& param) {
    HeroAttributeUIDialogGen::OnShowDialog(param);
    const auto* attribute = param.tryGet<HeroAttributeScreen>();
    _hero_info = attribute ? attribute->hero : nullptr;
    _is_self = attribute && attribute->is_self;
    if (!_hero_info) return;
    // A virtual call: the base class subscribes and sends a request, while the view variant fills
    // the rows immediately.
    if (_is_self) _AttackObserver();
    HeroInfo& hero = *_hero_info;
    setText(c_text_level, std::to_string(hero.level));
    setText(c_text_name, hero.getNameShow());
    if (!hero.hero_config) return;
    int32_t quality = hero.hero_config->quality;
    // A main hero's quality follows its awakening level; when no row exists for that level, the
    // quality from the hero config stays.
    if (hero.hero_config->isMain())
        if (engine::Ptr<MainHeroAwakeConfig> row = MainHeroAwakeConfig::Get(hero.awake_info->awake()))
            quality = row->quality;
    setText(c_text_quality, Utils::getStrQuality(quality));
    setText(c_text_job, Utils::getStrJob(hero.hero_config->job));
    int32_t potential = hero.hero_config->potential;
    // An advanced hero takes its potential from the GodHeroConfig row with the same cid, not from
    // its ordinary config.
    if (hero.if_advance) {
        engine::Ptr<GodHeroConfig> god = GodHeroConfig::Get(hero.cid);
        if (!god) return;
        potential = god->potential;
    }
    setText(c_text_potential, std::to_string(potential));
    Tavrel::uiHost().postSound("dialog_open", node());
    if (!_is_self) _updateAttribute();
}

void HeroAttributeUIDialog::_AttackObserver() {
    // Subscribe before sending the request, so that the answer cannot arrive while nobody is
    // listening.
    Observer::getInstance().attach(ObserverCode::UPDATE_HERO_ATTRIBUTE,
                                   {this, &HeroAttributeUIDialog::_updateAttribute}, false);
    HeroCommand::requestHeroAttribute(_hero_info->hid);
}

void HeroAttributeUIDialog::_DetackObserver() {
    // The object and method pair must match the one given to attach, since it identifies the
    // subscription to remove.
    Observer::getInstance().detach(ObserverCode::UPDATE_HERO_ATTRIBUTE,
                                   {this, &HeroAttributeUIDialog::_updateAttribute});
}

void HeroAttributeUIDialog::despawnRows() {
    _pool_fight.DespawnToHideLayer(static_cast<int>(id()));
    _pool_special.DespawnToHideLayer(static_cast<int>(id()));
}

// Redraws everything from the held hero record and ignores the notification's argument, so it can
// run any number of times. Without a hero config the fight value and level are still written, but
// the pooled rows stay empty.
void HeroAttributeUIDialog::_updateAttribute(const engine::Any&) {
    if (!_hero_info) return;
    HeroInfo& hero = *_hero_info;
    setText(c_text_fight, std::to_string(hero.fight_value));
    setText(c_text_fight_info, Lang::format("ATTRIBUTE_ATTRIBUTE_LEVEL", hero.level));
    // Old rows go back first; otherwise a second notification would list each attribute twice.
    despawnRows();
    if (!hero.hero_config) return;
    const int group = static_cast<int>(id());
    // Counts the ordinary base rows used so far. With types 1 to 4 visited in order and main type
    // 2, type 2 goes to the main row and types 1, 3 and 4 to rows 0, 1 and 2. A further type would
    // find no row and be dropped.
    std::size_t next_base = 0;
    for (const auto& [type, value] : hero.dic_attr_base) {
        const auto base = static_cast<ServerShared::AttributeBase>(type);
        if (type == hero.hero_config->main) {
            if (_item_attr_main) _item_attr_main->SetValue(base, value, true);
        } else if (next_base < _lst_attr_base.size()) {
            if (const auto& row = _lst_attr_base[next_base++]) row->SetValue(base, value, false);
        }
    }
    engine::Node* fight_parent = c_content_fight ? c_content_fight->node() : nullptr;
    for (const auto& [type, value] : hero.dic_attr_fight) {
        const auto fight = static_cast<ServerShared::AttributeFight>(type);
        if (ServerShared::AttributeExtensions::CheckCanNotShow(fight)) continue;
        if (ItemAttributeFightUITpl* row = _pool_fight.Spawn(fight_parent, group))
            row->SetAttribute(fight, value, hero.level);
    }
    // Special attributes split three ways. If CheckCanNotShow hides none of them, type 8 gets no
    // row, types 10 and 21 go to the fight list, and a type such as 30 goes to the special list.
    for (const auto& [type, value] : hero.dic_attr_special) {
        const auto special = static_cast<ServerShared::AttributeSpecial>(type);
        if (ServerShared::AttributeExtensions::CheckCanNotShow(special) || type == kCritDamageAdd) continue;
        // These two use the fight row widget and its parent, so they are spawned after the fight
        // attributes and fightRows() counts them too.
        if (type == kDefendIgnore || type == kAllDefIgnore) {
            if (ItemAttributeFightUITpl* row = _pool_fight.Spawn(fight_parent, group))
                row->SetAttribute(special, value);
            continue;
        }
        if (ItemAttributeUITpl* row =
                _pool_special.Spawn(c_content_special ? c_content_special->node() : nullptr, group))
            row->SetAttribute(special, AttributeShow::GetAttrSpecialValueShow(type, value));
    }
}

// Counts the rows now spawned under this dialog's id, including the special attributes shown in
// the fight list.
int HeroAttributeUIDialog::fightRows() const {
    return static_cast<int>(_pool_fight.GetActive(static_cast<int>(id())).size());
}

int HeroAttributeUIDialog::specialRows() const {
    return static_cast<int>(_pool_special.GetActive(static_cast<int>(id())).size());
}

// _hero_info stays set after hiding, so the null check in _updateAttribute would not stop a late
// notification from spawning rows again; the detach does.
void HeroAttributeUIDialog::OnHide() {
    HeroAttributeUIDialogGen::OnHide();
    despawnRows();
    _DetackObserver();
}

void HeroAttributeUIDialog::OnDestroyed() {
    _pool_fight.UnloadUnusedAsset();
    _pool_special.UnloadUnusedAsset();
    HeroAttributeUIDialogGen::OnDestroyed();
}

void HeroAttributeUIDialog::_OnClickButton_close() {
    Tavrel::uiHost().postSound("btn_close", node());
    onBtnCloseClick();
}

void HeroAttributeUIDialog::_OnClickButton_help() {
    HeroAttributeUIDialogGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
