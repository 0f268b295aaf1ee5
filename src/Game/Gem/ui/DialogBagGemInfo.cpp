/*
 * Shows one gem kind and leads on to the merge screens. setGemInfo stores the row and draws it,
 * and the two upgrade handlers later read that stored row to tell the next screen which gem to
 * start with. They do nothing while no row is stored.
 */
#include "Game/Gem/ui/DialogBagGemInfo.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Gem/GemScreens.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Lobby/LobbyScreens.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<DialogBagGemInfo> kDetail{"Bag/BagJewelDetailUIDialog"};

// Shows or hides a type and value pair together, so a gem with fewer attributes leaves no old text
// behind. A value of 25 is written as "+25".
void setAttribute(const engine::Ref<engine::Text>& type, const engine::Ref<engine::Text>& value,
                  const GemAttrConfig* attr) {
    show(type, attr != nullptr);
    show(value, attr != nullptr);
    if (!attr) return;
    if (type) type->setText(Utils::getStrAttrType(attr->attr_type, attr->attr_add_type, false));
    if (value) value->setText("+" + std::to_string(attr->attr_add_value));
}

}  // namespace

void DialogBagGemInfo::OnAwake() {
    BagJewelDetailUIDialogGen::OnAwake();
    if (!c_uithinguitpl) return;
    // A UIThing already on the node is reused, and one is added when there is none.
    auto found = c_uithinguitpl->node()->getComponent<UIThing>();
    ui_thing = found ? found.get() : c_uithinguitpl->node()->addComponent<UIThing>();
}

void DialogBagGemInfo::setGemInfo(engine::Ptr<GemConfig> row) {
    // The row is stored before the null check, so a null one leaves the drawn texts in place but
    // turns the upgrade buttons off.
    _gem_config = row;
    if (!row) return;
    if (ui_thing) ui_thing->showThing(row->cfg_id, row->iconFullPath(), row->quality, ThingType::Gem, 1);
    if (c_text_name) c_text_name->setText(Tavrel::ColorUtil::makeRichTextColor(row->name(), row->quality));
    const auto& attrs = row->attr_list;
    // Only the first two attributes have text fields. A gem with one attribute passes null for the
    // second pair, which hides it.
    setAttribute(c_text_attrtype1, c_text_attrvalue1, attrs.empty() ? nullptr : &attrs[0]);
    setAttribute(c_text_attrtype2, c_text_attrvalue2, attrs.size() < 2 ? nullptr : &attrs[1]);
}

void DialogBagGemInfo::_OnClickButton_upgrade() {
    BagJewelDetailUIDialogGen::_OnClickButton_upgrade();
    if (!_gem_config) return;
    // The id is copied out before this dialog is removed, so opening the next screen reads none of
    // its members.
    const int32_t cfg_id = _gem_config->cfg_id;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::openScreen(GemUpgradeScreen{cfg_id});
}

void DialogBagGemInfo::_OnClickButton_one_key_upgrade() {
    BagJewelDetailUIDialogGen::_OnClickButton_one_key_upgrade();
    if (!_gem_config) return;
    auto row = _gem_config;
    Tavrel::PopUpManager::instance().RemovePopUp(this);
    Tavrel::openScreen(GemOneKeyUpgradeScreen{row});
}

void DialogBagGemInfo::_OnClickButton_help() {
    BagJewelDetailUIDialogGen::_OnClickButton_help();
    Tavrel::openScreen(FaqScreen{kHelpEntry});
}
