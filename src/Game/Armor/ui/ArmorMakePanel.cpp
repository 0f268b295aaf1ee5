// The armour workshop's make tab: the armours a player can make, the count and the cost.
#include "Game/Armor/ui/ArmorMakeUIScene.h"

#include <algorithm>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorLevels.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Campaign/DungeonManager.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/LevelOpenConfig.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/CountSelect.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/widgets/EventTriggerListener.h"

using ServerShared::LevelOpenID;

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<PanelArmorMakeUITpl> kMakePanel{PanelArmorMakeUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ItemArmorMakeSelectUITpl> kMakeRow{ItemArmorMakeSelectUITpl::OBJECT_TEMPLATE_PATH};
constexpr const char* kMakeSpecialFunction = "smelt_make_special";
constexpr const char* kMakeEffect = "shenqidazao_Effect";
constexpr int kOrangeQuality = static_cast<int>(ServerShared::QualityType::ORANGE);
constexpr int kMoneyFusion = static_cast<int>(ServerShared::MoneyType::FUSION);
constexpr int kAttrRows = 2;
constexpr int kStepTen = 10;

int32_t gate(LevelOpenID id) { return static_cast<int32_t>(id); }
}  // namespace

void ItemArmorMakeSelectUITpl::OnAwake() { Binding(); }

// Both setArmorInfo overloads call this, so a row can be filled before its OnAwake. The flag is
// set only once there is a node, and it keeps the icons from being bound twice.
void ItemArmorMakeSelectUITpl::Binding() {
    if (_hasInit || !node()) return;
    _hasInit = true;
    ItemArmorMakeSelectUITplGen::OnAwake();
    if (c_iconarmor01uitpl)
        _icon_armor_normal = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmor01uitpl->node());
    if (_icon_armor_normal) {
        _icon_armor_normal->Binding();
        _icon_armor_normal->call_back = {this, &ItemArmorMakeSelectUITpl::onIconClick};
    }
    if (c_iconarmorspecialuitpl)
        _icon_armor_special =
            Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmorSpecialUITpl>(c_iconarmorspecialuitpl->node());
    // The special icon reports an id, which is dropped: the row knows its own config, so both
    // kinds of icon end in the same click path.
    if (_icon_armor_special)
        _icon_armor_special->armor_id_select_call_back = {this, [this](const std::string&) { onIconClick(); }};
}

void ItemArmorMakeSelectUITpl::setArmorInfo(const engine::Ptr<ArmorConfig>& config) {
    Binding();
    _armor_config = config;
    // Each overload clears the other kind's config, so at most one is set. _OnClickToggle_armor
    // chooses the id to report by testing which one is there.
    _special_config = nullptr;
    if (!config) return;
    if (_icon_armor_normal)
        _icon_armor_normal->setInfo(config->icon_path, 0, kOrangeQuality, 0, 0, false, config, nullptr);
    const engine::Ref<engine::Text> names[] = {c_text_attr_name1, c_text_attr_name2};
    const engine::Ref<engine::Text> values[] = {c_text_attr_value1, c_text_attr_value2};
    int i = 0;
    for (const auto& [type, value] : config->main_attr) {
        if (i >= kAttrRows) break;
        if (names[i]) names[i]->setText(AttributeShow::fightName(type));
        if (values[i]) values[i]->setText(std::to_string(value));
        ++i;
    }
    // Blanks the lines this config did not fill, as the row may have shown another one before.
    // With one main attribute i is 1 here, and only the second line is emptied.
    for (; i < kAttrRows; ++i) {
        if (names[i]) names[i]->setText("");
        if (values[i]) values[i]->setText("");
    }
    if (c_iconarmor01uitpl) c_iconarmor01uitpl->node()->setActive(true);
    show(c_iconarmorspecialuitpl, false);
}

void ItemArmorMakeSelectUITpl::setArmorInfo(const engine::Ptr<ArmorSpecialConfig>& config) {
    Binding();
    _special_config = config;
    _armor_config = nullptr;
    if (!config) return;
    // The making experience gives a star, and the star picks both attribute values and the icon's
    // look. A row must be filled again to show a change in experience.
    const int32_t star =
        ArmorSpecialMakeConfigManager::getInstance().GetMakeStarByExp(ArmorProxy::getInstance().armor_make_exp());
    const std::pair<int32_t, int32_t> attrs[] = {{config->attr_special_type, config->value1At(star)},
                                                 {config->attr_special_type2, config->value2At(star)}};
    const engine::Ref<engine::Text> names[] = {c_text_attr_name1, c_text_attr_name2};
    const engine::Ref<engine::Text> values[] = {c_text_attr_value1, c_text_attr_value2};
    for (int i = 0; i < kAttrRows; ++i) {
        if (names[i]) names[i]->setText(Lang::get(AttributeShow::specialKey(attrs[i].first)));
        if (values[i]) values[i]->setText(AttributeShow::GetAttrSpecialValueShow(attrs[i].first, attrs[i].second));
    }
    if (_icon_armor_special) _icon_armor_special->SetInfo(config->icon_path, star);
    show(c_iconarmorspecialuitpl, true);
    if (c_iconarmor01uitpl) c_iconarmor01uitpl->node()->setActive(false);
}

void ItemArmorMakeSelectUITpl::SetToggleState(bool on) {
    if (c_toggle_armor) c_toggle_armor->setIsOnWithoutNotify(on);
}

void ItemArmorMakeSelectUITpl::SetToggleGroup(engine::ToggleGroup* group) {
    if (c_toggle_armor) c_toggle_armor->setGroup(group);
}

void ItemArmorMakeSelectUITpl::onIconClick() {
    // Sets the toggle on rather than flipping it, so a tap on the picked row's icon does not clear
    // it. The notifying setter lets _OnClickToggle_armor report the pick.
    if (c_toggle_armor) c_toggle_armor->setIsOn(true);
}

void ItemArmorMakeSelectUITpl::_OnClickToggle_armor(bool on) {
    // Switching rows in a group also turns the old row off; ignoring that event leaves one report
    // per switch, from the new row. The number reported is a special type or an armor cfg_id, and
    // the panel tells them apart by its mode.
    if (!on) return;
    ItemArmorMakeSelectUITplGen::_OnClickToggle_armor(on);
    if (func_click && _special_config) func_click(_special_config->type);
    if (func_click && _armor_config) func_click(_armor_config->cfg_id);
}

void PanelArmorMakeUITpl::OnAwake() {
    PanelArmorMakeUITplGen::OnAwake();
    if (c_uithinguitpl_icon)
        _icon_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThing>(c_uithinguitpl_icon->node());
    std::string tips;
    for (const auto& [level, row] : ArmorSpecialMakeConfig::ConfigMap())
        if (row) tips += Lang::format("ARMOR_MAKE_SPECIAL_TIPS", row->level, row->star) + "\n";
    if (c_text_tips) c_text_tips->setText(tips);
    _lst_icon.adopt(c_itemarmormakeselectuitpl);
    if (c_content_make) {
        _row_group = Tavrel::SceneObjectEx::AddComponentIfNeeded<engine::ToggleGroup>(c_content_make->node());
        _row_group->setAllowSwitchOff(false);
    }
    if (c_image_fusion_cost)
        c_image_fusion_cost->setSprite(
            ItemSprites::loadNow(Utils::GetMoneyIconFullName(kMoneyFusion), static_cast<int>(ownerKey())));
    // Only the single-step buttons repeat while held; the ten-step ones act once per click. delta
    // is captured by value because the listeners outlive this loop.
    for (auto [button, delta] : {std::pair{c_add_1, 1}, std::pair{c_reduce_1, -1}}) {
        if (!button) continue;
        auto* listener = Tavrel::EventTriggerListener::Get(button->node());
        listener->onPointerDown_ = [this, delta](engine::PointerEventData&) {
            postSound("btn_click");
            startRepeat(delta);
        };
        listener->onPointerUp_ = [this](engine::PointerEventData&) { stopRepeat(); };
    }
}

void PanelArmorMakeUITpl::OnShow() {
    PanelArmorMakeUITplGen::OnShow();
    User::observer.attach(User::OBSERVER_MONEY_CHANGE, {this, &PanelArmorMakeUITpl::_UpdateMoney});
    _is_play_effect = false;
    const bool special_open = Utils::CheckLevelOpen(gate(LevelOpenID::ARMOR_MAKE_SPECIAL));
    show(c_toggle_normal, special_open);
    show(c_toggle_special, special_open);
    // Each showing starts in normal mode. The toggles are set without notifying, so their handlers
    // do not run and the list is filled once, further down.
    if (c_toggle_normal) c_toggle_normal->setIsOnWithoutNotify(true);
    if (c_toggle_special) c_toggle_special->setIsOnWithoutNotify(false);
    _if_make_normal = true;
    show(c_button_make_exp, false);
    show(c_button_make_exp_tips, false);
    // Added before the request, so the reply cannot arrive unheard. The list and the experience
    // line are drawn at once from what the store holds, and the line is drawn again when the
    // information loads.
    ArmorProxy::getInstance().OnArmorMakeInfoLoad.add({this, &PanelArmorMakeUITpl::_OnArmorMakeInfoLoad});
    ArmorCommand::getArmorMakeInfo();
    _UpdateArmorList();
    _OnArmorMakeInfoLoad();
    ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_MAKE, {this, &PanelArmorMakeUITpl::onMakeInfo},
                                              false);
}

void PanelArmorMakeUITpl::OnHide() {
    ArmorProxy::getInstance().observer.detach(ArmorConst::OBSERVER_ARMOR_MAKE,
                                              {this, &PanelArmorMakeUITpl::onMakeInfo});
    ArmorProxy::getInstance().OnArmorMakeInfoLoad.remove({this, &PanelArmorMakeUITpl::_OnArmorMakeInfoLoad});
    // Zero means nothing is picked; the make button refuses ids below 1.
    _cfg_id_select = 0;
    User::observer.detach(User::OBSERVER_MONEY_CHANGE, {this, &PanelArmorMakeUITpl::_UpdateMoney});
    _is_play_effect = false;
    // A hidden panel may not get the pointer-up that normally ends the repeat, so it is ended
    // here.
    stopRepeat();
    PanelArmorMakeUITplGen::OnHide();
}

void PanelArmorMakeUITpl::SelectTab(int tab) {
    // Any tab other than the normal one means special making, but while that is locked the panel
    // falls back to normal. The mode is set before the list is rebuilt, because the list, the
    // price and the id lookup all read it.
    _if_make_normal =
        tab == ArmorMakeTab::TAB_ARMOR_MAKE || !Utils::CheckLevelOpen(gate(LevelOpenID::ARMOR_MAKE_SPECIAL));
    if (c_toggle_normal) c_toggle_normal->setIsOnWithoutNotify(_if_make_normal);
    if (c_toggle_special) c_toggle_special->setIsOnWithoutNotify(!_if_make_normal);
    show(c_button_make_exp, !_if_make_normal);
    _UpdateArmorList();
}

void PanelArmorMakeUITpl::_OnClickToggle_normal(bool on) {
    // Turning off is ignored, as the other toggle reports the change. During the make effect the
    // mode stays as it is.
    if (!on || _is_play_effect) return;
    PanelArmorMakeUITplGen::_OnClickToggle_normal(on);
    _if_make_normal = true;
    _UpdateArmorList();
    // The visibility of this button is what _OnArmorMakeInfoLoad tests to tell the modes apart, so
    // it must be set before that call.
    show(c_button_make_exp, false);
    _OnArmorMakeInfoLoad();
}

void PanelArmorMakeUITpl::_OnClickToggle_special(bool on) {
    if (!on || _is_play_effect) return;
    if (!Utils::CheckFunctionOpenAndPrompt(kMakeSpecialFunction)) return;
    PanelArmorMakeUITplGen::_OnClickToggle_special(on);
    _if_make_normal = false;
    _UpdateArmorList();
    show(c_button_make_exp, true);
    _OnArmorMakeInfoLoad();
}

void PanelArmorMakeUITpl::_UpdateArmorList() {
    if (_is_play_effect) return;
    _lst_icon.clear();
    if (_row_group) _row_group->setAllTogglesOff(false);
    if (!_if_make_normal) {
        // Zero stands for no row yet; the first type seen becomes the default, matching the first
        // row shown. That row's toggle is set without notifying, so the selection has to be made
        // by calling _onItemSelect directly.
        int default_type = 0;
        for (const auto& [type, config] : ArmorSpecialConfig::ConfigMap()) {
            ItemArmorMakeSelectUITpl* row = _lst_icon.take(c_content_make ? c_content_make->node() : nullptr);
            if (!row) return;
            row->func_click = {this, &PanelArmorMakeUITpl::_onItemSelect};
            row->SetToggleGroup(_row_group.get());
            row->setArmorInfo(engine::Ptr<ArmorSpecialConfig>(config.get()));
            row->SetToggleState(false);
            if (default_type == 0) default_type = type;
        }
        if (default_type == 0 || _lst_icon.shown().empty()) return;
        _onItemSelect(default_type);
        _lst_icon.shown().front()->SetToggleState(true);
        return;
    }
    // What can be made follows progress: the highest dungeon gives a level, and the manager lists
    // the armors for it. Null configs are skipped, so the default is the first armor that got a
    // row.
    const int32_t level = Utils::GetArmorCanMakeLevel(DungeonManager::getInstance().cur_max_dungeon_id());
    int default_id = 0;
    for (const auto& config : ArmorConfigManager::getInstance().GetLstArmorByLevel(level)) {
        if (!config) continue;
        ItemArmorMakeSelectUITpl* row = _lst_icon.take(c_content_make ? c_content_make->node() : nullptr);
        if (!row) return;
        row->func_click = {this, &PanelArmorMakeUITpl::_onItemSelect};
        row->SetToggleGroup(_row_group.get());
        row->setArmorInfo(config);
        row->SetToggleState(false);
        if (default_id == 0) default_id = config->cfg_id;
    }
    if (default_id == 0 || _lst_icon.shown().empty()) return;
    _onItemSelect(default_id);
    _lst_icon.shown().front()->SetToggleState(true);
}

// The id is looked up in the table of the current mode, so the mode must match the list the id
// came from. An unknown id returns before the count is reset; a known one starts again at one
// piece.
void PanelArmorMakeUITpl::_onItemSelect(int cfg_id) {
    if (_is_play_effect) return;
    _cfg_id_select = cfg_id;
    if (_if_make_normal) {
        auto config = ArmorConfig::Get(cfg_id);
        if (!config) return;
        if (c_text_level_name) c_text_level_name->setText(Lang::format("CHOOSE_ARMOR", config->level, config->name()));
        if (_icon_armor)
            _icon_armor->showThing(cfg_id, std::string(IconArmor::kArmorFolder) + config->icon_path, kOrangeQuality,
                                   ThingType::Armor, 1, false, false);
    } else {
        auto config = ArmorSpecialConfig::Get(cfg_id);
        if (!config) return;
        if (c_text_level_name) c_text_level_name->setText(Lang::format("CHOOSE_SPECIAL_ARMOR", config->name()));
        if (_icon_armor)
            _icon_armor->showThing(cfg_id, config->iconFullPath(), IconArmorSpecialUITpl::kQuality,
                                   ThingType::SpecialArmor, 1, false, false);
    }
    _current_count = 1;
    _CheckAddAndReduceBtnState();
}

int PanelArmorMakeUITpl::need() const {
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    return _if_make_normal ? global.ARMOR_ORANGE_MAKE_NEED_FUSION : global.ARMOR_SPECIAL_MAKE_NEED_FUSION;
}

// The number of pieces the money buys, held between 1 and the configured cap. At a price of 100
// and a cap of 10, 350 gives 3, 5000 gives 10, and 50 gives 0, raised to 1. A result of 1
// therefore does not mean it can be paid; the make button checks that. A price of 0 or less avoids
// the division. The inner max keeps the upper bound from falling below 1, where std::clamp would
// be undefined.
int PanelArmorMakeUITpl::maxMakeCount() const {
    const int price = need();
    const int affordable = price > 0 ? User::fusion / price : 1;
    return std::clamp(affordable, 1, std::max(1, Tavrel::CommonGlobalConfig::Instance().ARMOR_MAKE_MAX_COUNT));
}

// Brings the count back into range, then sets buttons, number and price from it, so callers may
// overshoot. At 1 both reduce buttons are disabled; at the maximum both add buttons are.
void PanelArmorMakeUITpl::_CheckAddAndReduceBtnState() {
    const int most = maxMakeCount();
    _current_count = CountSelect::clampCount(_current_count, 1, most);
    for (const auto& button : {c_reduce_1, c_reduce_10})
        if (button) button->setInteractable(_current_count > 1);
    for (const auto& button : {c_add_1, c_add_10})
        if (button) button->setInteractable(_current_count < most);
    if (c_current_count) c_current_count->setText(std::to_string(_current_count));
    _UpdateMoney();
}

void PanelArmorMakeUITpl::_UpdateMoney(const engine::Any&) {
    // The price is widened to 64 bits before multiplying, so a large price times the count does
    // not overflow int. A count below 1 is priced as one piece.
    if (c_text_fusion_need)
        c_text_fusion_need->setText(Tavrel::ColorUtil::makeRichTextCountNeed(
            static_cast<int64_t>(need()) * std::max(1, _current_count), User::fusion));
}

void PanelArmorMakeUITpl::_ModifyCount(int delta) {
    _current_count += delta;
    _CheckAddAndReduceBtnState();
}

// A step past either end is cut back: 1 + 10 with a maximum of 7 gives 7, and 8 - 10 = -2 gives 1.
void PanelArmorMakeUITpl::_OnClickAdd_10() { _ModifyCount(kStepTen); }
void PanelArmorMakeUITpl::_OnClickReduce_10() { _ModifyCount(-kStepTen); }

void PanelArmorMakeUITpl::startRepeat(int delta) {
    // Ends a repeat already running, so two held buttons do not both change the count. A new one
    // starts only while the node is active.
    stopRepeat();
    if (node()->activeInHierarchy()) _repeat = engine::startTask(this, _SpeedUpModifyCount(delta), "repeat");
}

void PanelArmorMakeUITpl::stopRepeat() {
    if (_repeat.valid()) engine::stopTask(_repeat);
    _repeat = {};
}

// Steps once before the first wait, so a short press changes the count by one. Each wait is half
// the last: from a first wait w, steps come at about 0, w, 1.5w and 1.75w. The loop has no end of
// its own; stopRepeat or the make button's stopTasks ends it.
engine::Task PanelArmorMakeUITpl::_SpeedUpModifyCount(int delta) {
    float wait = kFirstRepeatWait;
    while (true) {
        _ModifyCount(delta);
        co_await engine::seconds(wait);
        wait /= 2;
    }
}

void PanelArmorMakeUITpl::_OnArmorMakeInfoLoad() {
    const bool special = c_button_make_exp && c_button_make_exp->node()->activeSelf();
    // Only special making has a make level; normal making shows no experience line.
    show(c_slider_exp, special);
    show(c_text_level, special);
    show(c_text_exp, special);
    if (!special) return;
    const int32_t exp = ArmorProxy::getInstance().armor_make_exp();
    auto& table = ArmorSpecialMakeConfigManager::getInstance();
    auto row = table.GetMakeConfigByExp(exp);
    if (!row) {
        if (c_text_level) c_text_level->setText(Lang::format("ARMOR_MAKE_SPECIAL_LEVEL", 1));
        return;
    }
    if (c_text_level) c_text_level->setText(Lang::format("ARMOR_MAKE_SPECIAL_LEVEL", row->level));
    auto next = ArmorSpecialMakeConfig::Get(row->level + 1);
    // The bar ends at the next level's experience, or at the row's own when there is no next
    // level. With 120 held and the next level at 200 the text is "120/200"; on a last row of 500,
    // 620 reads "MAX".
    const int32_t top = next ? next->exp : row->exp;
    if (c_slider_exp) {
        c_slider_exp->setRange(0, static_cast<float>(top));
        c_slider_exp->setValueWithoutNotify(static_cast<float>(exp));
    }
    if (c_text_exp) c_text_exp->setText(exp < top ? std::to_string(exp) + "/" + std::to_string(top) : "MAX");
}

void PanelArmorMakeUITpl::_OnClickButton_make_exp() {
    PanelArmorMakeUITplGen::_OnClickButton_make_exp();
    if (c_button_make_exp_tips)
        c_button_make_exp_tips->node()->setActive(!c_button_make_exp_tips->node()->activeSelf());
}

void PanelArmorMakeUITpl::_OnClickButton_make_exp_tips() {
    PanelArmorMakeUITplGen::_OnClickButton_make_exp_tips();
    show(c_button_make_exp_tips, false);
}

void PanelArmorMakeUITpl::_OnClickButton_make() {
    // The effect check does more than block a double request: stopTasks below would otherwise end
    // the make that is still waiting to be sent.
    if (_cfg_id_select < 1 || _is_play_effect) return;
    PanelArmorMakeUITplGen::_OnClickButton_make();
    const LevelOpenID level = _if_make_normal ? LevelOpenID::ARMOR_MAKE_NORMAL : LevelOpenID::ARMOR_MAKE_SPECIAL;
    if (!Utils::CheckLevelOpenAndPrompt(gate(level))) return;
    if (!Utils::checkThingEnough(ThingType::Money, kMoneyFusion, static_cast<int64_t>(need()) * _current_count, true))
        return;
    // This also ends a repeat from a button still held, so its handle is dropped with it.
    engine::stopTasks(this);
    _repeat = {};
    engine::startTask(this, _ShowAnim_Co(_cfg_id_select, _if_make_normal), "make");
}

// Sends the request only after the effect's time has passed. The id and the mode are parameters,
// fixed at the press, so resetting the members cannot change which armor is made. The flag is
// raised before the wait and blocks row picks, the mode toggles and another make until it is
// cleared here or the panel hides.
engine::Task PanelArmorMakeUITpl::_ShowAnim_Co(int cfg_id, bool normal) {
    _is_play_effect = true;
    postSound("effect_shenqidazao");
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && _icon_armor)
        effects->Play(kMakeEffect, _icon_armor->node(), true, true, 0, kMakeEffectSeconds);
    co_await engine::seconds(kMakeEffectSeconds);
    if (normal)
        ArmorCommand::MakeArmor(cfg_id, _current_count);
    else
        ArmorCommand::MakeSpecialArmor(cfg_id, _current_count);
    _is_play_effect = false;
}
