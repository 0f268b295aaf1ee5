/*
 * Shows a skin's current and next level with their attribute totals, and sends the request that
 * raises it. The dialog keeps the skin id, and _Refresh looks the skin up again, rebuilds both
 * columns and stores the next level's cost as a string. That string links drawing and spending:
 * the upgrade button reads the goods id and count from it, and an empty one means there is nothing
 * to buy. While shown, the dialog redraws on the store's OnSkinUpgradeSucc.
 */
#include "Game/Skin/ui/HeroSkinUpgradeUIDialog.h"

#include "Game/Hero/AttrTextUtils.h"
#include "Game/Item/ThingFactory.h"
#include "Game/Item/ThingUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "Game/Skin/HeroSkinCommand.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/HeroSkinUpgradeConfig.h"
#include "engine/text/Text.h"
#include "engine/util/Number.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/ui/PopUpManager.h"

namespace {
const Tavrel::ScreenClass<HeroSkinUpgradeUIDialog> kDialog{"Hero/HeroSkinUpgradeUIDialog"};

// Fills the texts in the map's order, at most three, and hides the rest.
void fill(const std::array<engine::Ref<engine::Text>, 3>& texts, const SkinAttrMap& map) {
    // Everything is hidden first because a refresh may bring fewer lines than the one before, and
    // a leftover line would show an old value.
    for (const auto& text : texts)
        if (text) text->node()->parent()->setActive(false);
    std::size_t next = 0;
    for (const auto& [type_type, types] : map)
        for (const auto& [type, value] : types) {
            if (next >= texts.size()) return;
            // The index moves on even when the widget is missing, so its value is dropped and the
            // later ones keep their slots: without the second text, the third value still lands in
            // the third.
            if (const auto& text = texts[next++]) {
                text->setText(Utils::GetStrAttrShow(type_type, type, value, false));
                text->node()->parent()->setActive(true);
            }
        }
}

// Reads one number of a colon-separated string, counted from 0: in "1:2001:5" index 1 gives 2001
// and index 2 gives 5. A missing or unparsable part gives 0.
int32_t field(const std::string& text, std::size_t i) {
    const auto parts = Tavrel::splitViews(text, ':');
    return i < parts.size() ? engine::tryParseNumber<int32_t>(parts[i]).value_or(0) : 0;
}
}  // namespace

void HeroSkinUpgradeUIDialog::Open(int32_t skin_cid) {
    Tavrel::PopUpManager::instance().AddPopUp<HeroSkinUpgradeUIDialog>(
        {.param = skin_cid, .show_mask = true, .click_mask_close = true, .mask_alpha = 0.5f});
}

void HeroSkinUpgradeUIDialog::OnAwake() {
    HeroSkinUpgradeUIDialogGen::OnAwake();
    list_cur_attr = {c_text_cur_attr_1, c_text_cur_attr_2, c_text_cur_attr_3};
    list_next_attr = {c_text_next_attr_1, c_text_next_attr_2, c_text_next_attr_3};
    // Taken before the first _Refresh, which recolours this same text; read later, it could be the
    // colour of an unchanged line.
    if (c_text_next_attr_1) _gain_color = c_text_next_attr_1->color();
    if (c_uithinguitpl)
        _cosume_thing = Tavrel::SceneObjectEx::AddComponentIfNeeded<UIThingClickTips>(c_uithinguitpl->node());
}

void HeroSkinUpgradeUIDialog::OnShowDialog(const engine::Any& param) {
    HeroSkinUpgradeUIDialogGen::OnShowDialog(param);
    HeroSkinProxy::getInstance().OnSkinUpgradeSucc.add({this, &HeroSkinUpgradeUIDialog::_Refresh});
    // Open passes an int32_t and this asks for exactly that type, so both have to change together.
    const auto* id = param.tryGet<int32_t>();
    _skin_cid = id ? *id : 0;
    _Refresh();
}

void HeroSkinUpgradeUIDialog::OnHideDialog() {
    HeroSkinUpgradeUIDialogGen::OnHideDialog();
    HeroSkinProxy::getInstance().OnSkinUpgradeSucc.remove({this, &HeroSkinUpgradeUIDialog::_Refresh});
}

void HeroSkinUpgradeUIDialog::_Refresh() {
    HeroSkinInfoPtr skin = HeroSkinProxy::GetSkin(_skin_cid);
    if (!skin || !skin->config) return;
    const HeroSkinUnlockConfig& cfg = *skin->config;
    auto& upgrades = HeroSkinUpgradeConfigManager::getInstance();
    if (c_text_current_level) c_text_current_level->setText(std::to_string(skin->level));
    if (c_text_next_level) c_text_next_level->setText(std::to_string(skin->level + 1));
    SkinAttrMap map = upgrades.SkinAttributes(cfg.id, cfg.avatar_quality, cfg.attribute, skin->level);
    // The current column is filled before AddAttribute changes the map below; the next column is
    // this same map plus the next level's row.
    fill(list_cur_attr, map);
    const auto* levels = upgrades.DicUpgradeConfig(cfg.id, cfg.avatar_quality);
    // Without a level table the iterator is a mere placeholder; the test below checks levels first
    // and so never compares it.
    const auto next = levels ? levels->find(skin->level + 1) : decltype(levels->end()){};
    if (!levels || next == levels->end()) {
        fill(list_next_attr, {});
        _consume_goods.clear();
        return;
    }
    const HeroSkinUpgradeConfig& row = *next->second;
    HeroSkinUpgradeConfigManager::AddAttribute(row.attr_type_type, row.attr_type, row.attr_value, map);
    fill(list_next_attr, map);
    // A line the upgrade leaves as it was is no gain.
    for (std::size_t i = 0; i < list_next_attr.size(); ++i) {
        const auto& next_text = list_next_attr[i];
        const auto& cur_text = list_cur_attr[i];
        if (!next_text) continue;
        // Rows are compared by position, and only against a visible current line, since a hidden
        // text may still hold the string of an earlier refresh.
        const bool same = cur_text && cur_text->node()->parent()->activeSelf() && cur_text->text() == next_text->text();
        next_text->setColor(same ? cur_text->color() : _gain_color);
    }
    _consume_goods = row.cosume_goods;
    if (_cosume_thing)
        _cosume_thing->showThing(ThingFactory::create(_consume_goods), false, false, false, false, false);
    if (c_text_goods) c_text_goods->setText("X " + std::to_string(field(_consume_goods, 2)));
}

void HeroSkinUpgradeUIDialog::_Close() { Tavrel::PopUpManager::instance().RemovePopUp(this); }

void HeroSkinUpgradeUIDialog::_OnClickButton_upgrade() {
    HeroSkinUpgradeUIDialogGen::_OnClickButton_upgrade();
    if (_consume_goods.empty()) return;
    if (!Utils::checkThingEnough(ServerShared::ThingType::Goods, field(_consume_goods, 1), field(_consume_goods, 2),
                                 true))
        return;
    HeroSkinCommand::RequestHeroSkinUpgrade(_skin_cid, {this, &HeroSkinUpgradeUIDialog::_Close});
}

void HeroSkinUpgradeUIDialog::_OnClickButton_cancel() {
    HeroSkinUpgradeUIDialogGen::_OnClickButton_cancel();
    _Close();
}

void HeroSkinUpgradeUIDialog::_OnClickButton_help() {
    HeroSkinUpgradeUIDialogGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kFaqId});
}
