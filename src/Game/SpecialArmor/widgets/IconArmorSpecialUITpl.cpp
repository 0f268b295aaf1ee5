/*
 * Draws an armor icon from its picture, quality frame and background, star and optional name. Both
 * SetInfo forms start from a cleared icon; the frame and background are set at once, while the
 * picture arrives through a callback. A request counter, raised by clear and showIcon, decides
 * whether an arriving picture is still wanted.
 */
#include "Game/SpecialArmor/widgets/IconArmorSpecialUITpl.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/StringUtil.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<IconArmorSpecialUITpl> kIcon{"Common/Tpl/IconArmorSpecialUITpl"};

constexpr const char* kFramePath = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_quality_frame.png";

// clear() only resets what is drawn. The armor and callback are dropped here, so a pooled icon
// does not report an old armor to its former user.
void clearIcon(IconArmorSpecialUITpl* icon) {
    icon->clear();
    icon->armor = nullptr;
    icon->armor_id_select_call_back = {};
}

}  // namespace

void IconArmorSpecialUITpl::ensureBound() {
    if (!c_image_icon && node()) OnAwake();
}

void IconArmorSpecialUITpl::SetInfo(const SpecialArmorPtr& shown, bool show_name) {
    armor = shown;
    if (!shown) return clear();
    ensureBound();
    auto config = shown->config;
    // Must come before the name is set, because this overload clears the icon and so hides the
    // name.
    SetInfo(config ? config->icon_path : std::string(), shown->star);
    show(c_text_name, show_name);
    if (c_text_name)
        c_text_name->setText(
            config ? Tavrel::ColorUtil::makeRichTextColor(Tavrel::StringUtil::LimitLength(config->name()), kQuality)
                   : std::string());
}

void IconArmorSpecialUITpl::SetInfo(const std::string& icon_path, int star) {
    clear();
    if (c_text_star) c_text_star->setText(std::to_string(star));
    // At star 0 the star image stays hidden, though the text is still set to "0".
    show(c_image_star, star > 0);
    showIcon(ArmorSpecialConfig::kIconFolder + icon_path);
    const auto red = Tavrel::ColorUtil::getColor(kQuality);
    if (c_image_quality_frm) {
        c_image_quality_frm->setSprite(ItemSprites::loadNow(kFramePath, static_cast<int>(ownerKey())));
        c_image_quality_frm->setColor({red.r, red.g, red.b, red.a});
    }
    show(c_image_quality_frm, true);
    if (c_image_quality_bg)
        c_image_quality_bg->setSprite(ItemSprites::loadNow(
            Utils::getQualityBgPath(kQuality, static_cast<int>(ThingType::Armor)), static_cast<int>(ownerKey())));
    show(c_image_quality_bg, true);
}

void IconArmorSpecialUITpl::showIcon(const std::string& path) {
    // Only the latest picture asked for is shown; an icon gone meanwhile is skipped.
    int request = ++_show_icon_idx;
    engine::Ref<IconArmorSpecialUITpl> self = this;
    ItemSprites::load(path, static_cast<int>(ownerKey()), [self, request](engine::Shared<engine::Sprite> sprite) {
        IconArmorSpecialUITpl* icon = self.get();
        // Two SetInfo calls in a row on a new icon raise the counter to 2 and then 4, so the first
        // picture, carrying request 2, is dropped when it arrives.
        if (!icon || icon->_show_icon_idx != request || !icon->c_image_icon) return;
        icon->c_image_icon->setSprite(sprite);
        show(icon->c_image_icon, true);
    });
}

void IconArmorSpecialUITpl::clear() {
    ensureBound();
    // Outdates any picture still loading, which would otherwise appear on the cleared icon.
    ++_show_icon_idx;
    if (c_text_star) c_text_star->setText("");
    show(c_image_icon, false);
    show(c_image_quality_bg, false);
    show(c_image_quality_frm, false);
    show(c_image_star, false);
    show(c_text_name, false);
}

// Clicks are accepted only while a callback is set; other kinds of event are always accepted.
bool IconArmorSpecialUITpl::handlesEvent(const std::type_info& kind) const {
    return kind != typeid(engine::IPointerClickHandler) || static_cast<bool>(armor_id_select_call_back);
}

void IconArmorSpecialUITpl::onPointerClick(engine::PointerEventData&) {
    // An icon filled by path alone may have no armor, and then passes an empty id.
    armor_id_select_call_back(armor ? armor->armor_id : std::string());
    postSound("btn_choose");
}

IconArmorSpecialPool::IconArmorSpecialPool() : ScreenTemplatePool(&clearIcon) {}
