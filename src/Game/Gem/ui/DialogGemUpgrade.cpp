/*
 * Merges owned gems of one kind into the next level, with a list to pick the kind and a field for
 * how many to make. A row click or GEM_CHANGE goes to refresh, where select sets the gem, the unit
 * price and the largest possible count, and rebuildList redraws the rows with the chosen one
 * marked. The buttons and the input field change count_now and then call checkCount, which clamps
 * it and redraws count and cost. Confirming sends a request, and the new stock is drawn when
 * GEM_CHANGE arrives.
 */
#include "Game/Gem/ui/DialogGemUpgrade.h"

#include <algorithm>

#include "Game/Common/WidgetRefs.h"
#include "Game/Gem/GemManager.h"
#include "Game/Gem/GemScreens.h"
#include "Game/Gem/ui/ItemArmorObjectSelect.h"
#include "Game/GiftPack/CustomGiftCommand.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "engine/util/Number.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::attach;
using WidgetRefs::setText;
using WidgetRefs::show;

const Tavrel::ScreenClass<DialogGemUpgrade> kMerge{"Bag/JewelSynthesisUIDialog"};
const Tavrel::ScreenClass<DialogGemUpgradeSelectItem> kSelectItem{"Bag/Tpl/ItemBagJewelSyntherisUITpl"};

// The row's click callback holds a pointer to the dialog, so the pool is given this function to
// drop it.
void clearRow(ItemArmorObjectSelect* row) { row->func_click = {}; }

}  // namespace

void DialogGemUpgradeShowItem::OnAwake() {
    IconBagJewelUITplGen::OnAwake();
    _icon = attach<UIThing>(c_uithinguitpl);
}

// Lets showGem and hide work on an item whose OnAwake has not run yet, by running it here once
// there is a node. An item that already has its icon is left alone.
void DialogGemUpgradeShowItem::ensureBound() {
    if (!_icon && node()) OnAwake();
}

void DialogGemUpgradeShowItem::showGem(engine::Ptr<GemConfig> gem) {
    ensureBound();
    if (!gem) return hide();
    if (_icon) {
        _icon->node()->setActive(true);
        _icon->showThing(gem->cfg_id, gem->iconFullPath(), gem->quality, ThingType::Gem, 1);
    }
    setText(c_text_name, Tavrel::ColorUtil::makeRichTextColor(gem->name(), gem->quality));
    // The full attribute description goes into the first text, so the second is hidden.
    setText(c_text_attribute1, Tavrel::ColorUtil::makeRichTextColor(gem->getAttrDesc(), gem->quality));
    show(c_text_attribute2, false);
}

void DialogGemUpgradeShowItem::hide() {
    ensureBound();
    if (_icon) _icon->node()->setActive(false);
    setText(c_text_name, "");
    setText(c_text_attribute1, "");
    setText(c_text_attribute2, "");
}

void DialogGemUpgradeSelectItem::OnAwake() {
    ItemBagJewelSyntherisUITplGen::OnAwake();
    _icon = attach<UIThing>(c_uithinguitpl);
}

void DialogGemUpgradeSelectItem::showGem(engine::Ptr<GemConfig> gem) {
    if (!gem) return hide();
    if (_icon) {
        _icon->node()->setActive(true);
        _icon->showThing(gem->cfg_id, gem->iconFullPath(), gem->quality, ThingType::Gem, 1);
    }
    setText(c_text_attr, gem->name());
}

void DialogGemUpgradeSelectItem::hide() {
    if (_icon) _icon->node()->setActive(false);
    setText(c_text_attr, "");
}

DialogGemUpgrade::DialogGemUpgrade()
    : gem_pool(std::make_unique<Tavrel::SceneObjectPool<ItemArmorObjectSelect>>(
          engine::Callback<void(ItemArmorObjectSelect*)>{}, engine::Callback<void(ItemArmorObjectSelect*)>{},
          engine::Callback<void(ItemArmorObjectSelect*)>{&clearRow})) {}

// The pooled rows are unloaded while the pool still exists; the unique_ptr frees the pool itself
// afterwards.
DialogGemUpgrade::~DialogGemUpgrade() { gem_pool->UnloadAllAsset(); }

// The gem id travels as the dialog's parameter, and OnShowDialog reads it back as an int32_t.
static const Tavrel::ScreenEntry<GemUpgradeScreen> kGemUpgradeScreenEntry{
    [](const GemUpgradeScreen& s) { Tavrel::PopUpManager::instance().AddPopUp<DialogGemUpgrade>({.param = s.gem}); }};

void DialogGemUpgrade::OnAwake() {
    JewelSynthesisUIDialogGen::OnAwake();
    left_gem = attach<DialogGemUpgradeShowItem>(c_iconbagjeweluitpl_1);
    right_gem = attach<DialogGemUpgradeShowItem>(c_iconbagjeweluitpl_2);
    result_gem = attach<UIThing>(c_uithinguitpl_big);
    // The row placed in the prefab serves as the pool's template, and rebuildList puts the spawned
    // rows under the same parent.
    if (c_itemobjectselectuitpl) gem_pool->SetTemplateObjectTemplate(c_itemobjectselectuitpl->node());
}

void DialogGemUpgrade::OnShowDialog(const engine::Any& param) {
    JewelSynthesisUIDialogGen::OnShowDialog(param);
    // Set without notifying, so clearing the field does not run the input handler against the last
    // showing's selection.
    if (c_inputfield_count) c_inputfield_count->setTextWithoutNotify("0");
    setText(c_text_cost, "0");
    select_gem_config = nullptr;
    const int32_t* cfg_id = param.tryGet<int32_t>();
    // Without a gem id, refresh gets 0: the list is built but no gem is selected.
    refresh(cfg_id ? *cfg_id : 0);
    Observer::getInstance().attach(ObserverCode::GEM_CHANGE, {this, &DialogGemUpgrade::onGemChange});
}

void DialogGemUpgrade::OnHideDialog() {
    Observer::getInstance().detach(ObserverCode::GEM_CHANGE, {this, &DialogGemUpgrade::onGemChange});
    JewelSynthesisUIDialogGen::OnHideDialog();
}

void DialogGemUpgrade::refresh(int32_t cfg_id) {
    if (cfg_id != 0) select(cfg_id);
    rebuildList(cfg_id);
}

// Puts the gem on both sides of the merge and its next level in the result. The selection is
// cleared first, so an id below 1 or without a table row leaves nothing for the confirm button to
// act on.
void DialogGemUpgrade::select(int32_t cfg_id) {
    select_gem_config = nullptr;
    auto row = cfg_id >= 1 ? GemConfig::Get(cfg_id) : nullptr;
    if (!row) return;
    select_gem_config = row;
    if (left_gem) left_gem->showGem(row);
    if (right_gem) right_gem->showGem(row);
    auto next = GemConfigManager::getInstance().getConfigNextLevel(cfg_id);
    if (!next) {
        // The top level of a type makes nothing: no result, no price, no count.
        show(result_gem, false);
        setText(c_text_name, "");
        setText(c_text_attribute1, "");
        show(c_text_attribute2, false);
        signal_price = 0;
        count_max = 0;
        count_now = 0;
        checkCount();
        return;
    }
    show(result_gem, true);
    if (result_gem) result_gem->showThing(next->cfg_id, next->iconFullPath(), next->quality, ThingType::Gem, 1);
    setText(c_text_name, Tavrel::ColorUtil::makeRichTextColor(next->name(), row->quality));
    setText(c_text_attribute1, Tavrel::ColorUtil::makeRichTextColor(next->getAttrDesc(), row->quality));
    show(c_text_attribute2, false);
    signal_price = next->upgrade_need_coin;
    const int64_t owned = GemManager::getInstance().getGemCount(cfg_id);
    // Whole merges only: with 3 gems needed and 8 owned this gives 2, and with 2 owned it gives 0.
    // The check on the needed count also prevents a division by zero.
    count_max = next->upgrade_need_count >= 1 ? static_cast<int>(owned / next->upgrade_need_count) : 0;
    // Starts at one merge; checkCount lowers it to 0 when the stock does not reach for one.
    count_now = 1;
    checkCount();
}

void DialogGemUpgrade::rebuildList(int32_t marked) {
    gem_pool->DespawnToHideLayer(static_cast<int>(id()));
    engine::Node* parent = c_itemobjectselectuitpl ? c_itemobjectselectuitpl->node()->parent() : nullptr;
    if (!parent) return;
    int index = 0;
    for (const HeroGemPtr& gem : GemManager::getInstance().GetGems()) {
        ItemArmorObjectSelect* row = gem_pool->Spawn(parent, static_cast<int>(id()));
        if (!row) return;
        // Reused rows may sit anywhere under the parent, so moving each to the end keeps the order
        // of GetGems.
        row->node()->setAsLastSibling();
        row->setGemInfo(gem->config, index++, gem->cfg_id == marked, gem->count);
        row->node()->setLocalScale(1.0f);
        row->func_click = {this, &DialogGemUpgrade::onRowClick};
    }
}

// The row hands over its gem id as text; text that is not a number is ignored. Refreshing also
// rebuilds the list, which moves the mark to the clicked gem.
void DialogGemUpgrade::onRowClick(const std::string& text) {
    if (auto cfg_id = engine::tryParseNumber<int32_t>(text)) refresh(*cfg_id);
}

// Brings count_now into 0 to count_max: with a maximum of 2, a typed 9 becomes 2 and the cost is
// twice signal_price. The upper bound is kept at 0 or more because std::clamp needs its bounds in
// order. The field is written without notifying, so this does not call the input handler again.
void DialogGemUpgrade::checkCount() {
    count_now = std::clamp(count_now, 0, std::max(count_max, 0));
    if (c_inputfield_count) c_inputfield_count->setTextWithoutNotify(std::to_string(count_now));
    setText(c_text_cost, std::to_string(count_now * signal_price));
}

void DialogGemUpgrade::onBtnChangeCount(int n) {
    count_now += n;
    checkCount();
}

void DialogGemUpgrade::onGemChange(const engine::Any&) {
    auto& store = GemManager::getInstance();
    // A merge can use up the selected kind. The selection stays while the store still holds that
    // gem, and otherwise moves to the first one in the list. Either way select sets the count
    // anew.
    if (select_gem_config && store.dic_gem.find(select_gem_config->cfg_id)) return refresh(select_gem_config->cfg_id);
    auto gems = store.GetGems();
    if (!gems.empty()) refresh(gems.front()->cfg_id);
}

void DialogGemUpgrade::_OnClickButton_add() {
    JewelSynthesisUIDialogGen::_OnClickButton_add();
    onBtnChangeCount(1);
}

void DialogGemUpgrade::_OnClickButton_reduce() {
    JewelSynthesisUIDialogGen::_OnClickButton_reduce();
    onBtnChangeCount(-1);
}

void DialogGemUpgrade::_OnClickButton_max() {
    JewelSynthesisUIDialogGen::_OnClickButton_max();
    count_now = count_max;
    checkCount();
}

void DialogGemUpgrade::_OnChangeInputField_count() {
    JewelSynthesisUIDialogGen::_OnChangeInputField_count();
    // Text that cannot be parsed counts as 0, and checkCount then writes the accepted number back
    // into the field.
    count_now = c_inputfield_count ? engine::parseLenient<int>(c_inputfield_count->text(), 0) : 0;
    checkCount();
}

void DialogGemUpgrade::_OnClickButton_confirm() {
    JewelSynthesisUIDialogGen::_OnClickButton_confirm();
    if (!select_gem_config) return;
    // With a count of 0 there is nothing to merge, so a GEM_UPGRADE player action is sent in place
    // of the merge request.
    if (count_now < 1) return CustomGiftCommand::sendPlayerAction(CustomGiftPlayerAction::GEM_UPGRADE, 1);
    auto next = GemConfigManager::getInstance().getConfigNextLevel(select_gem_config->cfg_id);
    if (!next) return;
    // The request names the gem to be made, not the one used up, and count_now is how many of it
    // to make.
    GemManager::getInstance().requestGemUpgrade(next->cfg_id, count_now);
}
