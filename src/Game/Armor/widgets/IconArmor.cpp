/*
 * Draws an armor icon by resetting all its layers and then showing those the given figures call
 * for. Both setInfo forms end in the long one, which starts with clear; clear in turn makes sure
 * the widgets are bound, so an icon can be filled before it wakes. While shown, the icon listens
 * for armor changes and recounts the owned pieces for its red point, which needs the armor type
 * kept from the last fill. Clicks hand the stored id and piece to the callbacks.
 */
#include "Game/Armor/widgets/IconArmor.h"

#include "Game/Armor/ArmorProxy.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/HeroProxy.h"
#include "Game/Hero/HeroTables.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/widgets/UIThing.h"
#include "Game/Player/User.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<IconArmor> kIcon{IconArmor::OBJECT_TEMPLATE_PATH};
constexpr const char* kFramePath = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_quality_frame.png";
// Orange and above count toward the can-make red point.
constexpr int kMakeRedPointQuality = 5;

}  // namespace

void IconArmor::OnAwake() {
    // Binding may have run this already; the flag keeps the generated setup from running a second
    // time when the node wakes.
    if (_hasInit) return;
    _hasInit = true;
    IconArmorUITplGen::OnAwake();
    if (c_image_quality_effect) _icon_effect = c_image_quality_effect->node();
}

void IconArmor::OnBind() {
    IconArmorUITplGen::OnBind();
    if (!c_button_click) return;
    // The test reads the callbacks from the icon, so they may be set after binding.
    engine::takeTouchesWhileListened(*c_button_click, this, [](const IconArmor& icon) {
        return icon.armor_id_select_call_back || icon.armor_select_call_back || icon.call_back;
    });
}

void IconArmor::Binding() {
    if (!_hasInit && node()) OnAwake();
}

void IconArmor::OnShow() {
    IconArmorUITplGen::OnShow();
    // OnHide detaches this same pair, so a hidden icon does not recount on armor changes.
    ArmorProxy::getInstance().observer.attach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &IconArmor::_onArmorUpdate});
}

void IconArmor::OnHide() {
    ArmorProxy::getInstance().observer.detach(ArmorConst::OBSERVER_ARMOR_CHANGE, {this, &IconArmor::_onArmorUpdate});
    IconArmorUITplGen::OnHide();
}

void IconArmor::setSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (!image) return;
    image->setSprite(ItemSprites::loadNow(path, static_cast<int>(ownerKey())));
}

void IconArmor::setInfo(const HeroArmorPtr& shown) {
    if (!shown) return clear();
    // An owned piece passes no armor type, which leaves the making red point out of its update.
    setInfo(shown->icon, 0, shown->quality, shown->strengthen_level, shown->illusion_level, shown->show_illusion_icon,
            nullptr, ArmorIllusionConfig::Get(shown->armor_part, shown->illusion_level));
    // Set after the long form, whose clear has just emptied both fields.
    armor = shown;
    armor_id = shown->armor_id;
}

void IconArmor::setInfo(const std::string& icon_path, int special_attr_count, int quality, int strengthen_level,
                        int illusion_level, bool show_illusion_icon, const engine::Ptr<ArmorConfig>& armor_type,
                        const engine::Ptr<ArmorIllusionConfig>& illusion) {
    // Hides every optional layer first, so a reused icon shows no illusion frame or badge from its
    // previous fill.
    clear();
    if (strengthen_level >= 1 && c_text_strengthenlevel)
        c_text_strengthenlevel->setText(std::to_string(strengthen_level));
    show(c_image_levelbg, strengthen_level >= 1);
    std::string picture = std::string(special_attr_count > 0 ? kSpecialArmorFolder : kArmorFolder) + icon_path;
    // Level 2 loads "2.png" as the frame and "text_2.png" as the badge. The main picture changes
    // only when the illusion has a row and its icon is switched on; otherwise the armor picture
    // stays inside the frame.
    if (illusion_level >= 1) {
        const std::string level = std::to_string(illusion_level);
        setSprite(c_image_illusion_frm, std::string(kIllusionFrameFolder) + level + ".png");
        setSprite(c_image_illusion_level, std::string(kIllusionFrameFolder) + "text_" + level + ".png");
        show(c_image_illusion_frm, true);
        show(c_image_illusion_level, true);
        if (illusion && show_illusion_icon) picture = std::string(kIllusionFolder) + illusion->icon;
    }
    // Must be stored before the update below, which reads the level and part to count from it.
    _armorConfig = armor_type;
    _onArmorUpdate();
    AddQualityEffectIfNull();
    if (_icon_effect) _icon_effect->setActive(special_attr_count > 0);
    _picture_path = picture;
    setSprite(c_image_icon, picture);
    show(c_image_icon, true);
    if (c_image_quality_frm) {
        // One frame picture serves all qualities and is tinted by colour, while the background has
        // its path chosen by quality.
        setSprite(c_image_quality_frm, kFramePath);
        auto colour = Tavrel::ColorUtil::getColor(quality);
        c_image_quality_frm->setColor({colour.r, colour.g, colour.b, colour.a});
    }
    show(c_image_quality_frm, true);
    setSprite(c_image_quality_bg, Utils::getQualityBgPath(quality, static_cast<int>(ThingType::Armor)));
    show(c_image_quality_bg, true);
}

void IconArmor::clear() {
    // Comes first because the widgets and the glow node are not set until the icon is bound.
    Binding();
    armor = nullptr;
    armor_id.clear();
    show(c_image_icon, false);
    show(c_image_levelbg, false);
    show(c_image_quality_bg, false);
    show(c_image_quality_frm, false);
    show(c_image_illusion_level, false);
    show(c_image_illusion_frm, false);
    if (_icon_effect) _icon_effect->setActive(false);
}

void IconArmor::AddQualityEffectIfNull() {
    // Does nothing once OnAwake has found the glow; a node picked up here starts switched off, and
    // the caller decides whether to light it.
    if (_icon_effect || !c_image_quality_effect) return;
    _icon_effect = c_image_quality_effect->node();
    _icon_effect->setActive(false);
}

// Runs on each fill and each armor change. A piece counts when it has the type's part, at least
// its level and sufficient quality: for a level 40 type, a level 40 piece counts and a level 39
// one does not.
void IconArmor::_onArmorUpdate(const engine::Any&) {
    if (!_armorConfig || !c_image_red_point) return;
    int owned = 0;
    for (const auto& [id, piece] : ArmorProxy::getInstance().GetAllArmors())
        if (piece->level >= _armorConfig->level && piece->quality >= kMakeRedPointQuality &&
            piece->armor_part == _armorConfig->armor_part)
            ++owned;
    const int places = HeroCountInBattleConfigManager::getInstance().getCountInBattleMax(
        User::level, HeroProxy::getInstance().hero_count_in_battle);
    // The point needs fusion strictly above the making cost and fewer counted pieces than battle
    // places: with 3 places, 2 pieces can show it and 3 hide it.
    show(c_image_red_point,
         User::fusion > Tavrel::CommonGlobalConfig::Instance().ARMOR_SPECIAL_MAKE_NEED_FUSION && owned < places);
}

void IconArmor::_OnClickButton_click() {
    // Each callback reads the fields at its turn, so one that refills the icon changes what the
    // next is given.
    if (armor_id_select_call_back) armor_id_select_call_back(armor_id);
    if (armor_select_call_back) armor_select_call_back(armor);
    if (call_back) call_back();
    postSound("btn_choose");
}
