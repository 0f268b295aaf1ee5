/*
 * Draws one feed slot and holds what lies in it, either an armour or a goods id. ShowArmor and
 * ShowGoods both start from SetEmpty, so the two are not set together and nothing of the former
 * content stays visible. They then meet in showPicture, which loads the sprites and swaps the add
 * sign for the picture. Taps are only reported through func_click; the owner decides what they
 * mean.
 */
#include "Game/SpecialArmor/ui/ItemArmorSlot.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/GoodsConfig.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/ui/UIManager.h"
#include "protocol/ServerShared.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<ItemArmorSlot> kSlot{"Armor/Tpl/ButtonArmorGemUITpl"};

constexpr int kSpecialQuality = 6;
constexpr const char* kFramePath = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_quality_frame.png";

}  // namespace

void ItemArmorSlot::OnAwake() {
    // OnAwake can be reached both from the engine and from ensureBound, so the flag lets the
    // generated binding run once.
    if (_bound) return;
    _bound = true;
    ButtonArmorGemUITplGen::OnAwake();
}

// Lets SetEmpty and SetSelected work on a slot whose OnAwake has not run yet; without a node there
// is nothing to bind and the call does nothing.
void ItemArmorSlot::ensureBound() {
    if (!_bound && node()) OnAwake();
}

void ItemArmorSlot::onPointerClick(engine::PointerEventData&) {
    func_click(slot_index);
    postSound("btn_choose");
}

void ItemArmorSlot::SetEmpty() {
    ensureBound();
    goods_id = 0;
    armor = nullptr;
    show(c_image_select, false);
    show(c_image_add, true);
    show(c_image_lock, false);
    show(c_image_gem, false);
    show(c_image_icon_frm, false);
    show(c_image_quality_bg, false);
    show(c_image_star, false);
    if (c_text_star) c_text_star->setText("");
}

void ItemArmorSlot::ShowArmor(const SpecialArmorPtr& shown) {
    SetEmpty();
    if (!shown) return;
    armor = shown;
    _ShowArmor(shown->config ? shown->config->icon_path : std::string(), kSpecialQuality, shown->star);
}

void ItemArmorSlot::_ShowArmor(const std::string& icon, int quality, int star) {
    if (c_text_star) c_text_star->setText(std::to_string(star));
    // A star count of 0 hides the star image, while 1 or more shows it beside the number.
    show(c_image_star, star > 0);
    show(c_image_select, false);
    showPicture(ArmorSpecialConfig::kIconFolder + icon, quality, static_cast<int>(ServerShared::ThingType::Armor));
}

void ItemArmorSlot::ShowGoods(int32_t id) {
    SetEmpty();
    goods_id = id;
    auto row = GoodsConfigManager::getInstance().getConfig(id);
    if (!row) return;
    show(c_image_select, false);
    show(c_image_star, false);
    showPicture(row->icon_path(), row->quality(), static_cast<int>(ServerShared::ThingType::Goods));
}

void ItemArmorSlot::showPicture(const std::string& path, int quality, int thing_type) {
    const int owner = static_cast<int>(ownerKey());
    if (c_image_gem) c_image_gem->setSprite(ItemSprites::loadNow(path, owner));
    show(c_image_gem, true);
    // The add sign goes away only here, so a slot that gets no picture keeps the sign that
    // SetEmpty turned on.
    show(c_image_add, false);
    const auto colour = Tavrel::ColorUtil::getColor(quality);
    if (c_image_icon_frm) {
        c_image_icon_frm->setSprite(ItemSprites::loadNow(kFramePath, owner));
        c_image_icon_frm->setColor({colour.r, colour.g, colour.b, colour.a});
    }
    if (c_image_quality_bg)
        c_image_quality_bg->setSprite(ItemSprites::loadNow(Utils::getQualityBgPath(quality, thing_type), owner));
    show(c_image_icon_frm, true);
    show(c_image_quality_bg, true);
}

void ItemArmorSlot::SetSelected(bool selected) {
    ensureBound();
    show(c_image_select, selected);
}

// The select image's own active state is the record of the selection, so no separate flag can
// drift from it.
bool ItemArmorSlot::selected() const { return c_image_select && c_image_select->node()->activeSelf(); }
