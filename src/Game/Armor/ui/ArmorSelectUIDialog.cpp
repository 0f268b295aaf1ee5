/*
 * Lists the unworn pieces the shown hero could wear in one slot, best score first, and puts on the
 * one the player picks. OnShowDialog settles the part, fetches and sorts the pieces, and refill
 * turns them into pooled rows. Each row hands the id of its piece back through func_click to
 * _DressArmor, which either dresses the piece or passes the worn piece's progress on to it, then
 * closes the dialog.
 */
#include "Game/Armor/ui/ArmorSelectUIDialog.h"

#include <algorithm>

#include "Game/Armor/ArmorCommand.h"
#include "Game/Armor/ArmorProxy.h"
#include "Game/Armor/ui/ArmorDetailWidgets.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/GuideSignals.h"
#include "Game/Hero/HeroAttributes.h"
#include "Game/Hero/Heroes.h"
#include "engine/text/Text.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"

namespace {
const Tavrel::ScreenClass<ItemArmorSelectUITpl> kRow{ItemArmorSelectUITpl::OBJECT_TEMPLATE_PATH};
const Tavrel::ScreenClass<ArmorSelectUIDialog> kDialog{ArmorSelectUIDialog::OBJECT_TEMPLATE_PATH};
// Matches the two name and value label pairs that the row layout has.
constexpr int kAttrRows = 2;
constexpr int32_t kFirstPart = static_cast<int32_t>(ServerShared::ArmorPartType::ZHU_WU);
}  // namespace

void ItemArmorSelectUITpl::OnAwake() { Binding(); }

// Reached from OnAwake, from the row pool and from SetArmor and Clear, so it runs its body once.
// Without a node the flag stays unset and a later call can still bind.
void ItemArmorSelectUITpl::Binding() {
    if (_hasInit || !node()) return;
    _hasInit = true;
    ItemArmorSelectUITplGen::OnAwake();
    if (c_iconarmoruitpl)
        _icon_armor = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmoruitpl->node());
    if (_icon_armor) _icon_armor->Binding();
    if (c_text_gray_02) c_text_gray_02->setText(Lang::get("装备品质："));
}

// Rows are reused, so a null piece has to wipe what the row showed before.
void ItemArmorSelectUITpl::SetArmor(const HeroArmorPtr& armor) {
    Binding();
    if (!armor) return Clear();
    _armor = armor;
    if (_icon_armor) _icon_armor->setInfo(armor);
    if (c_text_quality) c_text_quality->setText(armor->str_quality);
    if (c_text_name) c_text_name->setText(armorTitle(*armor));
    std::vector<std::string> names, values;
    // Attributes past the second are dropped, since the row has no labels for them.
    for (size_t i = 0; i < armor->main_attr.size() && i < kAttrRows; ++i) {
        names.push_back(AttributeShow::fightName(armor->main_attr[i].attr_type()));
        values.push_back(std::to_string(armor->main_attr[i].attr_value()));
    }
    showAttributePairs({c_text_attr_name_1, c_text_attr_name_2}, {c_text_attr_value_1, c_text_attr_value_2}, names,
                       values);
}

void ItemArmorSelectUITpl::Clear() {
    Binding();
    _armor = nullptr;
    if (_icon_armor) _icon_armor->clear();
    if (c_text_name) c_text_name->setText("");
    if (c_text_quality) c_text_quality->setText("");
    showAttributePairs({c_text_attr_name_1, c_text_attr_name_2}, {c_text_attr_value_1, c_text_attr_value_2}, {}, {});
}

// A cleared row ignores taps. The id is passed rather than the piece, so the dialog looks up the
// current piece.
void ItemArmorSelectUITpl::_OnClickButton_select() {
    if (!_armor) return;
    ItemArmorSelectUITplGen::_OnClickButton_select();
    if (func_click) func_click(_armor->armor_id);
}

void ArmorSelectUIDialog::OnAwake() {
    ArmorSelectUIDialogGen::OnAwake();
    // Must happen before the first refill, because the pool hands out no rows without its
    // template.
    _views.adopt(c_itemarmorselectuitpl);
}

void ArmorSelectUIDialog::OnShowDialog(const engine::Any& param) {
    ArmorSelectUIDialogGen::OnShowDialog(param);
    hero_select = Heroes::shownHero();
    if (!hero_select) return;
    // A param that is not an int reads as 0, meaning no part was asked for. The list then follows
    // the worn piece already held, or kFirstPart when there is none.
    armor_part_type = _show_param.is<int>() ? _show_param.get<int>() : 0;
    int32_t list_part = 0;
    if (armor_part_type < 1) {
        list_part = _cur_dressed_armor ? _cur_dressed_armor->armor_part : kFirstPart;
    } else {
        // Remembered beyond the list itself: _DressArmor uses it to decide between dressing and
        // inheriting.
        _cur_dressed_armor = ArmorProxy::getInstance().getArmorDressed(hero_select->hid, armor_part_type);
        list_part = _cur_dressed_armor ? _cur_dressed_armor->armor_part : armor_part_type;
    }
    _data = ArmorProxy::getInstance().getUndressedArmorByPart(list_part, hero_select->job, true);
    // Highest score first; equal scores keep the store's order.
    std::stable_sort(_data.begin(), _data.end(),
                     [](const HeroArmorPtr& a, const HeroArmorPtr& b) { return a->score > b->score; });
    if (c_text_empty) c_text_empty->node()->setActive(_data.empty());
    refill();
    postSound("dialog_open");
    GuideSignals::trigger(ServerShared::SpecialTriggerType::ARMOR_SELECT);
}

void ArmorSelectUIDialog::refill() {
    _views.clear();
    for (const auto& armor : _data) {
        ItemArmorSelectUITpl* cell = _views.take(c_content_armor_select ? c_content_armor_select->node() : nullptr);
        // A missing template or content would fail for the remaining pieces as well, so filling
        // stops.
        if (!cell) return;
        cell->func_click = {this, &ArmorSelectUIDialog::_DressArmor};
        cell->SetArmor(armor);
    }
}

// Nothing worn means nothing to pass on.
bool ArmorSelectUIDialog::passesOn(const HeroArmorPtr& worn) {
    return worn && ServerShared::GameUtils::canInheritFrom(worn->strengthen_level, worn->quality,
                                                           !worn->gem_attr.empty(), worn->illusion_level);
}

// The piece may have left the store since the list was drawn; then no command is sent and the
// dialog stays open.
void ArmorSelectUIDialog::_DressArmor(const std::string& armor_id) {
    HeroArmorPtr armor = ArmorProxy::getInstance().getArmor(armor_id);
    if (!armor || !hero_select) return;
    if (passesOn(_cur_dressed_armor))
        ArmorCommand::inheritArmor(_cur_dressed_armor, armor, true, hero_select->hid);
    else
        ArmorCommand::dressArmor(hero_select->hid, armor);
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
