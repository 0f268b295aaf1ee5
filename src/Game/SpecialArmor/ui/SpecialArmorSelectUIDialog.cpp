/*
 * Lists the unworn armors of one part and dresses the hero on display in the one chosen.
 * OnShowDialog checks the part, takes rows from a pool and binds each row's callback to the
 * dialog. A row's button passes its armor id through that callback to _OnArmorSelect, which sends
 * the command and closes the dialog.
 */
#include "Game/SpecialArmor/ui/SpecialArmorSelectUIDialog.h"

#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/Heroes.h"
#include "Game/Item/ThingUtils.h"
#include "Game/SpecialArmor/SpecialArmorCommand.h"
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::setText;

const Tavrel::ScreenClass<SpecialArmorSelectUIDialog> kSelect{SpecialArmorSelectUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemSpecialArmorSelectUITpl> kRow{"Armor/Tpl/ItemSpecialArmorSelectUITpl"};

constexpr int kSpecialKind = 3;

std::string attributeLine(int32_t type, int32_t value) {
    return Utils::getStrAttrType(kSpecialKind, type, false) + " +" +
           AttributeShow::GetAttrSpecialValueShow(type, value);
}

// Clean-up handed to the row pool. The callback points at a dialog and clear() does not touch it,
// so it is dropped here.
void clearRow(ItemSpecialArmorSelectUITpl* row) {
    row->clear();
    row->func_click = {};
}

}  // namespace

void ItemSpecialArmorSelectUITpl::OnAwake() {
    ItemSpecialArmorSelectUITplGen::OnAwake();
    if (!c_iconarmorspecialuitpl) return;
    engine::Node* holder = c_iconarmorspecialuitpl->node();
    // Uses the icon component already on the holder if there is one, so that binding does not add
    // a second.
    auto found = holder->getComponent<IconArmorSpecialUITpl>();
    _icon = found ? found.get() : holder->addComponent<IconArmorSpecialUITpl>();
}

void ItemSpecialArmorSelectUITpl::ensureBound() {
    // The icon reference doubles as the sign that the row is bound, which lets a row be filled
    // before the engine has awakened it.
    if (!_icon && node()) OnAwake();
}

void ItemSpecialArmorSelectUITpl::SetArmor(const SpecialArmorPtr& armor) {
    _armor = armor;
    if (!armor) return clear();
    ensureBound();
    if (auto config = armor->config) {
        // The star selects the value: at star 2 the row shows value1At(2) and value2At(2).
        setText(c_text_attribute, attributeLine(config->attr_special_type, config->value1At(armor->star)));
        setText(c_text_attribute2, attributeLine(config->attr_special_type2, config->value2At(armor->star)));
        setText(c_text_name, config->name());
    }
    setText(c_text_star, std::to_string(armor->star));
    if (_icon) _icon->SetInfo(armor, false);
}

void ItemSpecialArmorSelectUITpl::clear() {
    ensureBound();
    // With no armor stored, the row's button does nothing.
    _armor = nullptr;
    if (_icon) _icon->clear();
    setText(c_text_attribute, "");
    setText(c_text_name, "");
    setText(c_text_star, "");
}

void ItemSpecialArmorSelectUITpl::_OnClickButton_change() {
    // Tested before the base handler, so an empty row skips that as well.
    if (!_armor) return;
    ItemSpecialArmorSelectUITplGen::_OnClickButton_change();
    func_click(_armor->armor_id);
}

SpecialArmorSelectUIDialog::SpecialArmorSelectUIDialog()
    : _pool(std::make_unique<ScreenTemplatePool<ItemSpecialArmorSelectUITpl>>(&clearRow)) {}

SpecialArmorSelectUIDialog::~SpecialArmorSelectUIDialog() { _pool->UnloadAllAsset(); }

void SpecialArmorSelectUIDialog::OnShowDialog(const engine::Any& param) {
    SpecialArmorSelectUIDialogGen::OnShowDialog(param);
    const int32_t* part = param.tryGet<int32_t>();
    // A parameter of another type becomes part 0, which the range check below turns away.
    _armor_type = part ? *part : 0;
    if (_armor_type < 1 || _armor_type > SpecialArmorProxy::dressMax()) {
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        return;
    }
    const auto& list = SpecialArmorProxy::getInstance().GetUndressedArmorByPart(_armor_type);
    if (list.empty()) {
        // This dialog is removed before the how-to-get dialog opens, so that the two are not
        // stacked.
        Tavrel::PopUpManager::instance().RemovePopUp(this);
        Utils::ShowHowToGetDialog(ServerShared::ThingType::SpecialArmor, _armor_type, 0);
        return;
    }
    const int group = static_cast<int>(id());
    // Rows from an earlier showing go back to the pool first; otherwise a second opening would
    // list the armors twice.
    _pool->DespawnToHideLayer(group);
    engine::Node* content = c_content_armors ? c_content_armors->node() : nullptr;
    for (const SpecialArmorPtr& armor : list) {
        ItemSpecialArmorSelectUITpl* row = _pool->Spawn(content, group);
        if (!row) break;
        // A reused row may sit anywhere among its siblings, so moving each to the end keeps the
        // rows in the order of the list.
        row->node()->setAsLastSibling();
        row->node()->setName("ItemSpecialArmorSelectUITpl_" + armor->armor_id);
        row->SetArmor(armor);
        row->func_click = {this, &SpecialArmorSelectUIDialog::_OnArmorSelect};
    }
    if (content) _ui_effect_scroll_view_camera.Show(content, true, true);
    postSound("dialog_open");
}

void SpecialArmorSelectUIDialog::_OnArmorSelect(const std::string& armor_id) {
    HeroRef hero = Heroes::shownHero();
    // Without a hero on display nothing is sent and the dialog stays open.
    if (!hero) return;
    SpecialArmorCommand::DressSpecialArmor(hero->hid, armor_id);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
