/*
 * Runs the scene where a target special armour gains experience by devouring stones and other
 * armours. Six slots hold the chosen feed, and a pooled list offers what can still be placed. Each
 * change of the slots goes through _UpdateCost, which sums the feed into _exp_add, and then
 * _UpdateInfo, which previews the star that sum would reach; the order matters because the preview
 * reads _exp_add. Confirm sends the feed as a command, and the ARMOR_SPECIAL_DEVOUR notice later
 * plays the animation and resets the scene. The info panel and the list panel take turns: showList
 * shows one and hides the other.
 */
#include "Game/SpecialArmor/ui/SpecialArmorDevourUIScene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/HeroCommand.h"
#include "Game/Hero/widgets/HeroPageTabs.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/GoodsManager.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Player/User.h"
#include "Game/SpecialArmor/SpecialArmorCommand.h"
#include "Game/SpecialArmor/ui/ItemArmorSlot.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/assets/EffectController.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::attach;
using WidgetRefs::setText;
using WidgetRefs::show;

const Tavrel::ScreenClass<SpecialArmorDevourUIScene> kScene{SpecialArmorDevourUIScene::PREFAB_PATH};
const Tavrel::ScreenClass<ItemSpecialArmorDevourUITpl> kRow{"Armor/Tpl/ItemSpecialArmorDevourUITpl"};

constexpr int kSpecialQuality = 6;
constexpr int kSpecialKind = 3;
constexpr const char* kDevourEffect = "tunshi_Effect";
constexpr float kDevourEffectLife = 2;
constexpr double kAnimWait = 0.5;
// The stones to the highest star are counted ten experience a stone, whatever a stone gives.
constexpr double kStoneExpForTheTop = 10;
// The star labels stop at 10; a preview that ends at 11 reads as 10.
constexpr int kStarShownCap = 10;

const Tavrel::CommonGlobalConfig& global() { return Tavrel::CommonGlobalConfig::Instance(); }

// Cleanup handed to the row pool. Dropping func_click as well as the content keeps a row from
// holding a callback into the scene after its use.
void clearRow(ItemSpecialArmorDevourUITpl* row) {
    row->clear();
    row->func_click = {};
}

}  // namespace

void ItemSpecialArmorDevourUITpl::OnAwake() {
    // ensureBound may already have bound the row before the engine wakes it; a second pass would
    // bind the widgets and attach the icon again.
    if (_bound) return;
    _bound = true;
    ItemSpecialArmorDevourUITplGen::OnAwake();
    _icon = attach<UIThing>(c_uithinguitpl);
}

void ItemSpecialArmorDevourUITpl::ensureBound() {
    if (!_bound && node()) OnAwake();
}

void ItemSpecialArmorDevourUITpl::onPointerClick(engine::PointerEventData&) {
    // A row that was never given goods or an armour has an empty id, and its taps are dropped.
    if (!select_id.empty()) func_click(select_id);
}

void ItemSpecialArmorDevourUITpl::SetGoodsInfo(int32_t goods_id, int64_t count) {
    ensureBound();
    // The goods id travels as decimal text because both kinds of row report a string;
    // _OnSelectGoods parses it back to a number.
    select_id = std::to_string(goods_id);
    auto row = GoodsConfigManager::getInstance().getConfig(goods_id);
    if (!row) return;
    setText(c_text_armor_name, Tavrel::ColorUtil::makeRichTextColor(row->name(), row->quality()));
    setText(c_text_exp, "EXP " + std::to_string(global().ARMOR_EXP_STONE_ADD_EXP));
    show(c_image_star, false);
    setText(c_text_star, "");
    if (_icon) _icon->showThing(goods_id, row->icon_path(), row->quality(), ThingType::Goods, static_cast<int>(count));
}

void ItemSpecialArmorDevourUITpl::SetArmorInfo(const SpecialArmorPtr& armor) {
    if (!armor) return;
    ensureBound();
    select_id = armor->armor_id;
    auto config = armor->config;
    if (_icon) {
        _icon->showThing(armor->type, config ? config->iconFullPath() : std::string(), kSpecialQuality,
                         ThingType::SpecialArmor, 1);
        // The icon gets its own click handler so that a tap on it picks the row too. The lambda
        // reads select_id at the time of the tap, so it reports whichever armour the row holds
        // then.
        _icon->func_click = {this, [this](int) { func_click(select_id); }};
    }
    setText(c_text_star, std::to_string(armor->star));
    show(c_image_star, armor->star > 0);
    setText(c_text_armor_name,
            config ? Tavrel::ColorUtil::makeRichTextColor(config->name(), kSpecialQuality) : std::string());
    setText(c_text_exp, "EXP " + std::to_string(SpecialArmorStars::devourWorth(armor->star, armor->exp)));
}

void ItemSpecialArmorDevourUITpl::clear() {
    ensureBound();
    if (_icon) {
        _icon->clear();
        _icon->func_click = {};
    }
    setText(c_text_armor_name, "");
    setText(c_text_exp, "");
}

void SpecialArmorDevourUIScene::Open(const SpecialArmorPtr& armor) {
    Tavrel::SceneManager::instance().pushScene<SpecialArmorDevourUIScene>(armor);
}

SpecialArmorDevourUIScene::SpecialArmorDevourUIScene()
    : _pool(std::make_unique<ScreenTemplatePool<ItemSpecialArmorDevourUITpl>>(&clearRow)) {}

SpecialArmorDevourUIScene::~SpecialArmorDevourUIScene() { _pool->UnloadAllAsset(); }

void SpecialArmorDevourUIScene::OnAwake() {
    SpecialArmorDevourUISceneGen::OnAwake();
    // The row laid out in the scene itself stays hidden; the visible rows are spawned from the
    // pool by _UpdateList.
    show(c_itemspecialarmordevouruitpl, false);
    _icon_armor_target = attach<IconArmorSpecialUITpl>(c_iconarmorspecialuitpl_target);
    const std::array binders = {c_buttonarmorgemuitpl_1, c_buttonarmorgemuitpl_2, c_buttonarmorgemuitpl_3,
                                c_buttonarmorgemuitpl_4, c_buttonarmorgemuitpl_5, c_buttonarmorgemuitpl_6};
    for (int index = 0; index < kSlotCount; ++index) {
        ItemArmorSlot* slot = attach<ItemArmorSlot>(binders[index]);
        if (!slot) continue;
        // The slot hands this number back in its tap, and SetSelected(int) compares against it to
        // decide which slot carries the mark.
        slot->slot_index = index;
        slot->func_click = {this, &SpecialArmorDevourUIScene::_OnSlotClick};
        _lst_slot.push_back(slot);
    }
}

void SpecialArmorDevourUIScene::OnShowScene(const engine::Any& param) {
    SpecialArmorDevourUISceneGen::OnShowScene(param);
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::NONE);
    const SpecialArmorPtr* given = param.tryGet<SpecialArmorPtr>();
    _armor_target = given ? *given : nullptr;
    // Without a target the scene neither listens for the devour notice nor fills its panels;
    // _UpdateInfo and the confirm button also stop on a null target.
    if (!_armor_target) return;
    Observer::getInstance().attach(ObserverCode::ARMOR_SPECIAL_DEVOUR,
                                   {this, &SpecialArmorDevourUIScene::_OnArmorDevour}, false);
    if (_icon_armor_target) _icon_armor_target->SetInfo(_armor_target, false);
    // The info panel has to be active before _UpdateInfo runs, since that method returns at once
    // while the panel is hidden.
    showList(false);
    _ResetView();
    _UpdateCost();
    _UpdateInfo();
}

void SpecialArmorDevourUIScene::OnHideScene() {
    Observer::getInstance().detach(ObserverCode::ARMOR_SPECIAL_DEVOUR,
                                   {this, &SpecialArmorDevourUIScene::_OnArmorDevour});
    // Rows are spawned with the scene's id as their group, so this parks the rows of this scene.
    _pool->DespawnToHideLayer(static_cast<int>(id()));
    SpecialArmorDevourUISceneGen::OnHideScene();
}

ItemArmorSlot* SpecialArmorDevourUIScene::slot(int index) const {
    if (index < 0 || index >= static_cast<int>(_lst_slot.size())) return nullptr;
    return _lst_slot[index].get();
}

bool SpecialArmorDevourUIScene::listShown() const { return c_panel_list && c_panel_list->node()->activeSelf(); }

void SpecialArmorDevourUIScene::showList(bool on) {
    show(c_panel_info, !on);
    show(c_panel_list, on);
}

// Stones the player owns, including those already laid in slots; laying one changes nothing in
// GoodsManager, so callers that need the remainder subtract the placed ones themselves.
int64_t SpecialArmorDevourUIScene::stoneCount() const {
    auto stones = GoodsManager::getInstance().getGoodsInfo(global().ARMOR_GOODS_EXP_STONE);
    return stones ? stones->getCount() : 0;
}

// Undressed armours that do not lie in a slot yet, compared by armor_id and kept in the proxy's
// order. Both the list and the automatic fill use it, so an armour is not offered twice.
std::vector<SpecialArmorPtr> SpecialArmorDevourUIScene::candidates() const {
    std::vector<SpecialArmorPtr> free;
    for (const SpecialArmorPtr& armor : SpecialArmorProxy::getInstance().GetUndressedArmorAll()) {
        bool placed = std::any_of(_lst_slot.begin(), _lst_slot.end(), [&](const engine::Ref<ItemArmorSlot>& s) {
            return s && s->armor && s->armor->armor_id == armor->armor_id;
        });
        if (!placed) free.push_back(armor);
    }
    return free;
}

void SpecialArmorDevourUIScene::_ResetView() {
    for (auto& each : _lst_slot)
        if (each) each->SetEmpty();
    // With all slots empty, the next pick from the list goes to the first slot.
    _cur_select_index = 0;
    _exp_add = 0;
}

// Recounts the sum from the slots each time instead of adjusting it, so placing, removing and
// replacing need no separate bookkeeping. For example, if a stone gives 10 and an armour is worth
// 25, two stones and that armour make 45 experience; at 100 coins for each point the cost is 4500.
// A purse of exactly 4500 shows green.
void SpecialArmorDevourUIScene::_UpdateCost() {
    _exp_add = 0;
    for (auto& each : _lst_slot) {
        if (!each) continue;
        if (each->armor)
            _exp_add += SpecialArmorStars::devourWorth(each->armor->star, each->armor->exp);
        else if (each->goods_id != 0)
            _exp_add += global().ARMOR_EXP_STONE_ADD_EXP;
    }
    const int64_t cost = _exp_add * global().ARMOR_SPECIAL_DEVOUR_NEED_COIN_EACH_EXP;
    setText(c_text_cost, Tavrel::ColorUtil::makeRichTextColor(std::to_string(cost), User::coin >= cost
                                                                                        ? Tavrel::ColorUtil::TEXT_GREEN
                                                                                        : Tavrel::ColorUtil::TEXT_RED));
}

void SpecialArmorDevourUIScene::_ArmorIsMaxLevel(bool max) {
    for (const auto& text : {c_text_value, c_text_value_level, c_text_attr_value_next, c_text_attr_value_now,
                             c_text_attr_name, c_text_attr_value_next2, c_text_attr_value_now2, c_text_attr_name2})
        show(text, !max);
    show(c_slider_exp, !max);
    show(c_text_value_max, max);
}

void SpecialArmorDevourUIScene::_UpdateInfo() {
    // While the list is open this returns early, which also leaves the slots' selection marks
    // alone; once the info panel is back, the loop below clears them.
    if (!_armor_target || !c_panel_info || !c_panel_info->node()->activeSelf()) return;
    for (auto& each : _lst_slot)
        if (each) each->SetSelected(false);
    // The preview adds the feed to the experience the target already has and lets rise carry it
    // over as many stars as it covers. _armor_target itself stays unchanged.
    const auto preview =
        SpecialArmorStars::rise(_armor_target->star, static_cast<int64_t>(_armor_target->exp) + _exp_add);
    auto row = ArmorSpecialExpConfig::Get(preview.star);
    // With no table row for the preview star, the need equals the experience at hand, so the bar
    // reads full.
    const int64_t need = row ? row->exp : preview.exp;
    if (c_slider_exp) {
        // A need of 0 would give the slider an empty range, so it gets 0 to 1 with the value at 1
        // and is drawn full.
        if (need != 0) {
            c_slider_exp->setRange(0, static_cast<float>(need));
            c_slider_exp->setValueWithoutNotify(static_cast<float>(preview.exp));
        } else {
            c_slider_exp->setRange(0, 1);
            c_slider_exp->setValueWithoutNotify(1);
        }
    }
    if (SpecialArmorStars::isHighest(_armor_target->star)) return _ArmorIsMaxLevel(true);
    // This turns all the value labels on again, including the two for the next star, so it must
    // come before the lines that may hide those two.
    _ArmorIsMaxLevel(false);
    setText(c_text_value,
            Lang::get("SEPCIAL_ARMOR_STAR_VALUE") + std::to_string(preview.exp) + "/" + std::to_string(need));
    const int shown_star = preview.star == kStarShownCap + 1 ? kStarShownCap : preview.star;
    setText(c_text_value_level, "Lv." + std::to_string(shown_star));
    auto config = ArmorSpecialConfig::Get(_armor_target->type);
    if (!config) return;
    setText(c_text_armor_name, config->name());
    setText(c_text_attr_name, Utils::getStrAttrType(kSpecialKind, config->attr_special_type, false));
    setText(c_text_attr_name2, Utils::getStrAttrType(kSpecialKind, config->attr_special_type2, false));
    setText(c_text_attr_value_now,
            AttributeShow::GetAttrSpecialValueShow(config->attr_special_type, config->value1At(_armor_target->star)));
    setText(c_text_attr_value_now2,
            AttributeShow::GetAttrSpecialValueShow(config->attr_special_type2, config->value2At(_armor_target->star)));
    // Compares with the capped star. A target at star 9 with a preview of 11 shows star 10, and 9
    // < 10 brings up the values for star 10; if the feed does not complete a star, the two labels
    // stay hidden.
    const bool rises = _armor_target->star < shown_star;
    show(c_text_attr_value_next, rises);
    show(c_text_attr_value_next2, rises);
    if (!rises) return;
    setText(c_text_attr_value_next,
            AttributeShow::GetAttrSpecialValueShow(config->attr_special_type, config->value1At(shown_star)));
    setText(c_text_attr_value_next2,
            AttributeShow::GetAttrSpecialValueShow(config->attr_special_type2, config->value2At(shown_star)));
}

// A tap on an empty slot opens the list to fill it, and a tap on a filled one takes its content
// out. With no stone and no undressed armour the tap ends in the how-to-get dialog instead.
void SpecialArmorDevourUIScene::_OnSlotClick(int index) {
    if (!_CheckCountEnough(false).first) return;
    _cur_select_index = index;
    for (auto& each : _lst_slot)
        if (each) each->SetSelected(index);
    ItemArmorSlot* tapped = slot(index);
    if (!tapped) return;
    if (tapped->IsEmpty()) {
        showList(true);
        return _UpdateList();
    }
    tapped->SetEmpty();
    // The removed stone or armour becomes available again, so an open list has to be rebuilt; with
    // the list closed this call does nothing.
    _UpdateList();
    _UpdateCost();
    _UpdateInfo();
}

// Stones needed to carry the target over its last star, with true when it stands one star below
// the highest. In all other cases the result is {0, false}, where 0 means no limit rather than
// nothing needed.
std::pair<int64_t, bool> SpecialArmorDevourUIScene::CalcNeedStoneToMaxLevel() const {
    SpecialArmorPtr armor =
        _armor_target ? SpecialArmorProxy::getInstance().GetArmor(_armor_target->armor_id) : nullptr;
    if (!armor || !SpecialArmorStars::isOneBelowHighest(armor->star)) return {0, false};
    auto row = ArmorSpecialExpConfig::Get(armor->star);
    if (!row) return {0, false};
    // The divisor is a double, so a remainder survives for ceil to round up: with 125 needed and
    // 30 gained, 95 / 10 is 9.5 and gives 10 stones.
    return {static_cast<int64_t>(std::ceil((row->exp - armor->exp) / kStoneExpForTheTop)), true};
}

// Tells whether there is anything to feed at all and, with auto_fill, lays stones into the slots
// from the first one on. The second value is how many slot positions were used, which is where the
// caller goes on with armours.
std::pair<bool, int> SpecialArmorDevourUIScene::_CheckCountEnough(bool auto_fill) {
    int64_t need = CalcNeedStoneToMaxLevel().first;
    const int64_t stones = stoneCount();
    int placed = 0;
    if (auto_fill && stones >= 1) {
        for (int index = 0; placed < stones && index < static_cast<int>(_lst_slot.size()); ++index) {
            if (_lst_slot[index]) _lst_slot[index]->ShowGoods(global().ARMOR_GOODS_EXP_STONE);
            ++placed;
            // Stops once the last star is covered: a need of 2 falls to 1 after the first slot and
            // to 0 after the second, so two are used. A need that starts at 0 never triggers the
            // break, and only the stones or the slots run out.
            if (need > 0 && --need == 0) break;
        }
    }
    if (stones < 1 && SpecialArmorProxy::getInstance().GetUndressedArmorAll().empty()) {
        Utils::ShowHowToGetDialog(ServerShared::ThingType::Goods, global().ARMOR_GOODS_EXP_STONE, 0);
        return {false, placed};
    }
    return {true, placed};
}

void SpecialArmorDevourUIScene::_UpdateList() {
    if (!listShown()) return;
    const int group = static_cast<int>(id());
    _pool->DespawnToHideLayer(group);
    engine::Node* content = c_content_list ? c_content_list->node() : nullptr;
    if (!content) return;
    // Stones lying in slots are taken off the count. With 3 owned and 2 placed the row shows 1; at
    // 0 the row is left out, which is what keeps the player from placing more stones than there
    // are.
    int64_t stones_left = stoneCount();
    for (auto& each : _lst_slot)
        if (each && each->goods_id != 0) --stones_left;
    if (stones_left > 0)
        if (ItemSpecialArmorDevourUITpl* row = _pool->Spawn(content, group)) {
            row->node()->setAsLastSibling();
            row->node()->setName("ItemSpecialArmorDevourUITpl_stone");
            row->func_click = {this, &SpecialArmorDevourUIScene::_OnSelectGoods};
            row->SetGoodsInfo(global().ARMOR_GOODS_EXP_STONE, stones_left);
        }
    for (const SpecialArmorPtr& armor : candidates()) {
        ItemSpecialArmorDevourUITpl* row = _pool->Spawn(content, group);
        if (!row) return;
        row->node()->setAsLastSibling();
        row->node()->setName("ItemSpecialArmorDevourUITpl_" + armor->armor_id);
        row->func_click = {this, &SpecialArmorDevourUIScene::_OnSelectArmor};
        row->SetArmorInfo(armor);
    }
}

// Moves the selection to the first empty slot after a pick, so several picks in a row fill the
// slots without tapping each one. When no slot is empty, an open list closes by itself.
void SpecialArmorDevourUIScene::_AutoSelectEmptyHole() {
    bool found = false;
    for (auto& each : _lst_slot) {
        if (!each) continue;
        const bool first_empty = !found && each->IsEmpty();
        each->SetSelected(first_empty);
        if (first_empty) {
            found = true;
            _cur_select_index = each->slot_index;
        }
    }
    if (!found && listShown()) return _OnClickButton_close_list();
    _UpdateList();
}

void SpecialArmorDevourUIScene::_OnSelectArmor(const std::string& armor_id) {
    // An armour that already lies in a slot is refused, so the same id cannot enter the feed
    // twice.
    for (auto& each : _lst_slot)
        if (each && each->armor && each->armor->armor_id == armor_id) return;
    SpecialArmorPtr armor = SpecialArmorProxy::getInstance().GetArmor(armor_id);
    ItemArmorSlot* target = slot(_cur_select_index);
    if (!armor || !target) return;
    target->ShowArmor(armor);
    // The cost comes first because it renews _exp_add. The last call matters when the list was
    // closed or has just closed, as _UpdateInfo skips its work while the list is open.
    _UpdateCost();
    _AutoSelectEmptyHole();
    _UpdateInfo();
}

void SpecialArmorDevourUIScene::_OnSelectGoods(const std::string& goods_id) {
    auto id = engine::tryParseNumber<int32_t>(goods_id);
    ItemArmorSlot* target = slot(_cur_select_index);
    if (!id || !target) return;
    target->ShowGoods(*id);
    _UpdateCost();
    _AutoSelectEmptyHole();
    _UpdateInfo();
}

void SpecialArmorDevourUIScene::_OnClickButton_AutoSelect() {
    SpecialArmorDevourUISceneGen::_OnClickButton_AutoSelect();
    _ResetView();
    auto [go_on, placed] = _CheckCountEnough(true);
    if (!go_on) return;
    auto [need, one_below] = CalcNeedStoneToMaxLevel();
    // Armours fill the remaining slots unless the target is one star below the highest and the
    // stones owned are enough to finish it. With 4 stones needed and 6 owned, 4 slots get stones
    // and the other 2 stay empty.
    if (stoneCount() < need || !one_below) {
        auto free = candidates();
        auto next = free.begin();
        for (int index = placed; index < static_cast<int>(_lst_slot.size()) && next != free.end(); ++index, ++next)
            if (_lst_slot[index]) _lst_slot[index]->ShowArmor(*next);
    }
    _UpdateCost();
    _AutoSelectEmptyHole();
    _UpdateInfo();
}

void SpecialArmorDevourUIScene::_OnClickButton_Confirm() {
    SpecialArmorDevourUISceneGen::_OnClickButton_Confirm();
    if (!_armor_target) return;
    // The cost is worked out from _exp_add in the same way as the label, so the check agrees with
    // the price on screen. An empty feed costs 0 and, unless the target is at the highest star,
    // ends in the empty message further down.
    if (User::coin < _exp_add * global().ARMOR_SPECIAL_DEVOUR_NEED_COIN_EACH_EXP)
        return Utils::ShowBuyCoinConfirmDialog();
    if (SpecialArmorStars::isHighest(_armor_target->star))
        return Prompt::autoAlert(Lang::get("ARMOR_SPECIAL_DEVOUR_MAX"));
    std::string feed;
    for (auto& each : _lst_slot) {
        if (!each || each->IsEmpty()) continue;
        // Entries are joined with a bar and none at either end: an armour with id a7 followed by
        // goods 101 gives "a7|101".
        feed += (feed.empty() ? "" : "|") + (each->armor ? each->armor->armor_id : std::to_string(each->goods_id));
    }
    if (feed.empty()) return Prompt::autoAlert(Lang::get("ARMOR_CAN_DEVOUR_EMPTY"));
    // The slots keep their content after sending, because the animation still reads them when the
    // devour notice arrives.
    SpecialArmorCommand::devourArmorSpecial(feed, _armor_target->armor_id);
}

void SpecialArmorDevourUIScene::_OnClickButton_close_list() {
    SpecialArmorDevourUISceneGen::_OnClickButton_close_list();
    showList(false);
    _UpdateInfo();
}

void SpecialArmorDevourUIScene::_OnClickbtn_back() {
    SpecialArmorDevourUISceneGen::_OnClickbtn_back();
    Tavrel::SceneManager::instance().popScene();
    HeroPageTabs::showTab(HeroConst::TAB_SPECIAL_ARMOR);
}

void SpecialArmorDevourUIScene::_OnArmorDevour(const engine::Any&) {
    // Ends a run still waiting on this node, so a second notice restarts the animation instead of
    // letting two of them reset the scene.
    engine::stopTasks(node());
    engine::startTask(node(), _ShowAnim_Co(), "devour");
}

engine::Task SpecialArmorDevourUIScene::_ShowAnim_Co() {
    if (listShown()) showList(false);
    engine::Node* icon = c_iconarmorspecialuitpl_target ? c_iconarmorspecialuitpl_target->node() : nullptr;
    if (auto* effects = Tavrel::UIEffectManager::Instance(); effects && icon)
        if (Tavrel::EffectController* effect = effects->Play(kDevourEffect, icon, true, true, 0, kDevourEffectLife))
            for (int k = 1; k <= static_cast<int>(_lst_slot.size()); ++k)
                if (engine::Node* part = effect->node()->findDeep(std::to_string(k)))
                    part->setActive(_lst_slot[k - 1] && !_lst_slot[k - 1]->IsEmpty());
    postSound("effect_tunshi");
    co_await engine::seconds(kAnimWait);
    // Fetches the target again by id after the wait, so the icon and the preview show what the
    // proxy holds now. If the id is no longer found the target becomes null.
    _armor_target = _armor_target ? SpecialArmorProxy::getInstance().GetArmor(_armor_target->armor_id) : nullptr;
    if (_icon_armor_target) _icon_armor_target->SetInfo(_armor_target, false);
    // The reset sets _exp_add to 0, so the preview that follows shows the target's own experience
    // with no feed added.
    _ResetView();
    _UpdateInfo();
    _UpdateCost();
}
