/*
 * Fills the dress widgets from a HeroDress and passes taps on to the listener in act_click. The
 * slot button and the list cell each nest an IconDressUITpl, which alone chooses the sprites, the
 * frame colour and the level badge. Bonuses go through showAttributes, where showBonus works out
 * the value for the dress's level and its text. SetInfo on icon, button and cell stores the dress
 * it was given; a tap on the icon or cell reports that dress, while the slot button reports its
 * part.
 */
#include "Game/Skin/widgets/DressWidgets.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Hero/AttrTextUtils.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "Game/Item/ItemSprites.h"
#include "Game/Item/widgets/UIThing.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/ColorUtil.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/reddot/RedDotManager.h"
#include "framework/ui/reddot/RedDotNodes.h"
#include "framework/ui/text/Lang.h"
#include "protocol/GameUtils.h"
#include "protocol/ServerShared.h"

namespace {
using WidgetRefs::show;
const Tavrel::ScreenClass<IconDressUITpl> kIcon{"Common/Tpl/IconDressUITpl"};
const Tavrel::ScreenClass<ButtonDressUITpl> kButton{"Hero/Tpl/ButtonDressUITpl"};
const Tavrel::ScreenClass<ItemDressSelectUITpl> kCell{"Armor/Tpl/ItemDressSelectUITpl"};
const Tavrel::ScreenClass<ItemDressGroupAttrUITpl> kGroupRow{"Armor/Tpl/ItemDressGroupAttrUITpl"};

constexpr const char* kFramePath = "Assets/Textures/UIResources/Common/~pictures/Icon/Quality/img_quality_frame.png";

}  // namespace

void IconDressUITpl::SetInfo(const HeroDressPtr& dress) {
    _dress_info = dress;
    if (!dress) return Clear();
    _SetInfo(dress->icon_path(), dress->quality(), dress->level);
}

void IconDressUITpl::_SetInfo(const std::string& icon_path, int32_t quality, int32_t level) {
    // The level badge starts at level 2: a level 1 dress hides it, a level 2 dress shows it with
    // the level in its text.
    if (level >= 2 && c_text_strengthenlevel) c_text_strengthenlevel->setText(Lang::format("DRESS_LEVEL", level));
    show(c_image_levelbg, level >= 2);
    const int owner = static_cast<int>(ownerKey());
    if (c_image_icon) c_image_icon->setSprite(ItemSprites::loadNow(icon_path, owner));
    if (c_image_quality_frm) {
        c_image_quality_frm->setSprite(ItemSprites::loadNow(kFramePath, owner));
        // One frame picture serves every quality and gets its colour here, while the background
        // below is a picture chosen by quality.
        auto colour = Tavrel::ColorUtil::getColor(quality);
        c_image_quality_frm->setColor({colour.r, colour.g, colour.b, colour.a});
    }
    if (c_image_quality_bg)
        c_image_quality_bg->setSprite(ItemSprites::loadNow(
            Utils::getQualityBgPath(quality, static_cast<int>(ServerShared::ThingType::Dress)), owner));
    // Undoes an earlier Clear, which hides these three; without it an icon that was once emptied
    // would stay invisible. The badge is not listed because it depends on the level.
    show(c_image_icon, true);
    show(c_image_quality_frm, true);
    show(c_image_quality_bg, true);
}

// Hides the pictures and forgets the dress, but keeps act_click, so a tap on an emptied icon that
// still listens reports a null dress.
void IconDressUITpl::Clear() {
    _dress_info = nullptr;
    show(c_image_icon, false);
    show(c_image_levelbg, false);
    show(c_image_quality_bg, false);
    show(c_image_quality_frm, false);
}

// Works by showing or hiding the icon's own button, whether or not act_click is set.
void IconDressUITpl::SetClickable(bool on) { show(c_button_icon, on); }

void IconDressUITpl::OnBind() {
    IconDressUITplGen::OnBind();
    if (!c_button_icon) return;
    // The condition is passed as a function, not as a value, because callers usually set act_click
    // after binding; reading it once here would miss them.
    engine::takeTouchesWhileListened(*c_button_icon, this,
                                     [](const IconDressUITpl& icon) { return bool(icon.act_click); });
}

void IconDressUITpl::_OnClickButton_icon() {
    IconDressUITplGen::_OnClickButton_icon();
    if (act_click) act_click(_dress_info);
}

void ButtonDressUITpl::OnAwake() {
    ButtonDressUITplGen::OnAwake();
    _icon_dress = DressWidgets::attach<IconDressUITpl>(c_icondressuitpl);
    // The slot button takes the taps; the icon only shows.
    if (_icon_dress) _icon_dress->SetClickable(false);
}

// Sets the part that taps report. Until this is called the button reports the default, TOU_SHI, so
// call it before relying on act_click.
void ButtonDressUITpl::Initialize(DressPartType part, bool show_red_point) {
    _dress_part = part;
    // The part's name serves twice: as the language key of the label, and below as the key that
    // tells this slot's red dot from those of the other parts.
    if (c_text_part) c_text_part->setText(Lang::get(std::string(DressParts::Name(part))));
    if (show_red_point && c_image_red_point)
        Tavrel::RedDotManager::instance().RegistRedDotSceneObject(Tavrel::RedDotNodes::HERO__DRESS_SLOT,
                                                                  DressParts::Name(part), c_image_red_point->node());
}

void ButtonDressUITpl::SetInfo(const HeroDressPtr& dress) {
    _dress_info = dress;
    // Covers a dress set before OnAwake has attached the icon.
    if (!_icon_dress) _icon_dress = DressWidgets::attach<IconDressUITpl>(c_icondressuitpl);
    if (_icon_dress) _icon_dress->SetInfo(dress);
    // The part's name marks an empty slot; a dress takes its place.
    show(c_text_part, !dress);
}

// Empties the slot only: the part, the listener and the red dot registration stay.
void ButtonDressUITpl::reset() { SetInfo(nullptr); }

void ButtonDressUITpl::_OnClickButton_dress() {
    ButtonDressUITplGen::_OnClickButton_dress();
    if (act_click) act_click(_dress_part);
}

void ItemDressSelectUITpl::OnAwake() {
    ItemDressSelectUITplGen::OnAwake();
    // This icon gets no act_click, so it acts as a picture and selection goes through the cell's
    // own button.
    _icon = DressWidgets::attach<IconDressUITpl>(c_icondressuitpl);
    _item_attr1 = DressWidgets::attach<ItemAttributeUITpl>(c_itemattributeuitpl1);
    _item_attr2 = DressWidgets::attach<ItemAttributeUITpl>(c_itemattributeuitpl2);
}

void ItemDressSelectUITpl::SetInfo(const HeroDressPtr& dress) {
    // A missing icon is the sign that the nested widgets are not attached yet, so a cell filled
    // before it wakes attaches them here.
    if (!_icon) OnAwake();
    _dress_info = dress;
    if (!dress) return;
    if (_icon) _icon->SetInfo(dress);
    if (c_text_name && dress->config) c_text_name->setText(dress->config->name());
    DressWidgets::showAttributes(*dress, _item_attr1.get(), _item_attr2.get(), false);
}

void ItemDressSelectUITpl::ShowSelectButton(bool on) { show(c_button_select, on); }

void ItemDressSelectUITpl::_OnClickButton_select() {
    ItemDressSelectUITplGen::_OnClickButton_select();
    if (act_click) act_click(_dress_info);
}

void ItemDressGroupAttrUITpl::SetInfo(const DressGroupConfig& row, int worn) {
    // For a row that needs 4 dresses, 3 worn gives grey and 4 gives green. Title and bonus share
    // the colour, so the row reads as one state.
    const std::string_view colour = worn < row.count ? Tavrel::ColorUtil::GREY : Tavrel::ColorUtil::TEXT_GREEN;
    if (c_text_group)
        c_text_group->setText(
            Tavrel::ColorUtil::makeRichTextColor(Lang::format("DRESS_GROUP_TITLE", row.count), colour));
    if (c_text_attr)
        c_text_attr->setText(Tavrel::ColorUtil::makeRichTextColor(
            Utils::GetStrAttrShow(row.attr_type_type, row.attr_type, row.attr_value, true), colour));
}

namespace DressWidgets {
namespace {
void showBonus(ItemAttributeUITpl* row, int32_t kind, int32_t type, int32_t base, int32_t level, bool merge) {
    if (!row) return;
    // The full value at this level, not the gain; the gain is found below by taking the base away.
    const int32_t value = ServerShared::GameUtils::GetDressAttrValue(base, level);
    // Below level 2 there is no gain to show, so the split form would only add an empty "+" part.
    if (merge || level < 2) return row->SetAttribute(kind, type, Utils::GetAttrValueShow(kind, type, value));
    // If the base is 100 and the value at the dress's level is 120, the split form shows 100
    // followed by a green +20, and the merged form shows 120. Both numbers are formatted by kind
    // and type.
    const std::string gain = "+" + Utils::GetAttrValueShow(kind, type, value - base);
    row->SetAttribute(kind, type,
                      Utils::GetAttrValueShow(kind, type, base) +
                          Tavrel::ColorUtil::makeRichTextColor(gain, Tavrel::ColorUtil::TEXT_GREEN));
}
}  // namespace

void showAttributes(const HeroDress& dress, ItemAttributeUITpl* row1, ItemAttributeUITpl* row2, bool merged) {
    const auto& config = dress.config;
    // A dress without a config leaves both rows as they were.
    if (!config) return;
    showBonus(row1, config->attr_type_type, config->attr_type, config->attr_value, dress.level, merged);
    // A second kind of 0 means the dress has one bonus. The row is switched on as well as off,
    // since the same row may show a dress with two bonuses after one with a single bonus.
    const bool second = config->attr_type_type2 != 0;
    if (row2) row2->node()->setActive(second);
    if (second) showBonus(row2, config->attr_type_type2, config->attr_type2, config->attr_value2, dress.level, merged);
}
}  // namespace DressWidgets
