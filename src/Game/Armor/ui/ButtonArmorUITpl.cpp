/*
 * Drives one armor slot: an IconArmor added to the holder node draws the piece, while the slot
 * itself adds the level text, a timed equip flash and the illusion glow. Initialize gives the slot
 * its part, setArmor fills it and reset empties it. Taps on the icon arrive in _SelectArmor
 * through the callback hooked up in OnAwake, taps on the button in _OnClickButton_armor, and both
 * can report the part to the same click callback.
 */
#include "Game/Armor/ui/ButtonArmorUITpl.h"

#include "Game/Armor/ui/ArmorAttributesUIDialog.h"
#include "Game/Armor/ui/ArmorSelectUIDialog.h"
#include "Game/Armor/widgets/IconArmor.h"
#include "Game/Common/WidgetRefs.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/EffectController.h"
#include "framework/core/Global.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ButtonArmorUITpl> kSlot{ButtonArmorUITpl::OBJECT_TEMPLATE_PATH};
constexpr const char* kIllusionGroupEffect = "armor_illusion_group_level_";

}  // namespace

void ButtonArmorUITpl::OnAwake() {
    ButtonArmorUITplGen::OnAwake();
    if (!c_iconarmoruitpl) return;
    _icon = Tavrel::SceneObjectEx::AddComponentIfNeeded<IconArmor>(c_iconarmoruitpl->node());
    if (_icon) {
        // With this callback set the icon takes its own taps, so they reach _SelectArmor instead
        // of the button handler.
        _icon->armor_id_select_call_back = {this, &ButtonArmorUITpl::_SelectArmor};
        _icon->clear();
    }
}

void ButtonArmorUITpl::OnDestroyed() {
    destroyIllusionEffect();
    ButtonArmorUITplGen::OnDestroyed();
}

void ButtonArmorUITpl::Initialize(int armor_part, bool show_red_point) {
    _armor_part_type = armor_part;
    if (c_text_slot_part) c_text_slot_part->setText(Lang::get(ArmorNames::partKey(armor_part)));
    if (show_red_point && c_image_red_point)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(
            Tavrel::RedDotNodes::HERO__ARMOR_SLOT, std::to_string(armor_part), c_image_red_point->node());
}

engine::Node* ButtonArmorUITpl::icon_slot_tans() const { return c_iconarmoruitpl ? c_iconarmoruitpl->node() : nullptr; }

bool ButtonArmorUITpl::equipEffectShown() const {
    return c_zhuangbei_ui_effect && c_zhuangbei_ui_effect->node()->activeSelf();
}

// A null piece only takes the glow down and leaves the rest as shown; reset is what empties a
// slot. The old glow goes first, so a refill does not stack a second one on it.
void ButtonArmorUITpl::setArmor(const HeroArmorPtr& armor, bool play_equip_effect, bool illusion_group_active) {
    destroyIllusionEffect();
    if (!armor) return;
    _armor = armor;
    if (_icon) _icon->setInfo(armor);
    show(c_image_level, true);
    show(c_text_slot_part, false);
    if (c_text_level) c_text_level->setText("Lv." + std::to_string(armor->level));
    // Compares records, not their contents, and must run before _armor_before is overwritten at
    // the end.
    if (armor != _armor_before && play_equip_effect && c_zhuangbei_ui_effect) {
        show(c_zhuangbei_ui_effect, true);
        if (auto* pump = Tavrel::Global::Instance())
            pump->registerScheduleOnce(kEquipEffectSeconds, {this, &ButtonArmorUITpl::hideEquipEffect});
    }
    if (illusion_group_active) {
        // The level picks the effect by name: illusion level 3 plays
        // "armor_illusion_group_level_3".
        if (auto* effects = Tavrel::UIEffectManager::Instance())
            _effect_illusion_group = effects->Play(kIllusionGroupEffect + std::to_string(armor->illusion_level), node(),
                                                   true, false, 0, kIllusionEffectLife);
    }
    _armor_before = armor;
}

void ButtonArmorUITpl::hideEquipEffect() { show(c_zhuangbei_ui_effect, false); }

void ButtonArmorUITpl::reset() {
    _armor = nullptr;
    if (_icon) _icon->clear();
    show(c_image_level, false);
    show(c_text_slot_part, true);
    if (c_text_level) c_text_level->setText("");
    destroyIllusionEffect();
}

void ButtonArmorUITpl::destroyIllusionEffect() {
    if (!_effect_illusion_group) return;
    if (auto* effects = Tavrel::UIEffectManager::Instance()) effects->Despawn(_effect_illusion_group.get());
    // Dropped even when there is no effect manager, so illusionEffectShown turns false and a
    // second call does nothing.
    _effect_illusion_group.reset();
}

void ButtonArmorUITpl::_OnClickButton_armor() {
    ButtonArmorUITplGen::_OnClickButton_armor();
    if (_click_call_back) _click_call_back(_armor_part_type);
}

// Goes by the slot's own piece, so the id sent by the icon is ignored. A worn piece is reported to
// the click callback and handed to its dialog as the record; an empty slot reports nothing and
// hands over its part number.
void ButtonArmorUITpl::_SelectArmor(const std::string&) {
    if (!enabled) return;
    Tavrel::PopUpOptions options;
    if (_armor) {
        if (_click_call_back) _click_call_back(_armor_part_type);
        options.param = _armor;
        Tavrel::PopUpManager::instance().AddPopUp<ArmorAttributesUIDialog>(options);
        return;
    }
    options.param = _armor_part_type;
    Tavrel::PopUpManager::instance().AddPopUp<ArmorSelectUIDialog>(options);
}
