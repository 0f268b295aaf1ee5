#pragma once
// The dress widgets every dress screen shares: the dress icon (picture, quality frame and background, level),
// the slot button of the hero screen's dress view (one per part, with the part's red dot), the list cell with
// name and bonuses, and the set-bonus row of the info dialog.
//
//   button->Initialize(DressPartType::TOU_SHI, true);
//   button->act_click = {this, &Panel::onSlot};
//   button->SetInfo(HeroDressProxy::getInstance().GetDressedDress(hid, DressPartType::TOU_SHI));

#include "ButtonDressUITplGen.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Skin/HeroDressProxy.h"
#include "IconDressUITplGen.h"
#include "ItemDressGroupAttrUITplGen.h"
#include "ItemDressSelectUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectEx.h"

class ItemAttributeUITpl;

class IconDressUITpl : public engine::FreshCloneable<IconDressUITpl, UICodeGenerate::IconDressUITplGen> {
  public:
    engine::Callback<void(const HeroDressPtr&)> act_click;

    // Null clears the icon.
    void SetInfo(const HeroDressPtr& dress);
    void Clear();
    const HeroDressPtr& dress_info() const { return _dress_info; }
    // Leaves taps to what holds the icon. An icon without act_click leaves them too: it is a picture.
    void SetClickable(bool on);

  protected:
    void OnBind() override;
    void _OnClickButton_icon() override;

  private:
    void _SetInfo(const std::string& icon_path, int32_t quality, int32_t level);
    HeroDressPtr _dress_info;
};

class ButtonDressUITpl : public engine::FreshCloneable<ButtonDressUITpl, UICodeGenerate::ButtonDressUITplGen> {
  public:
    engine::Callback<void(DressPartType)> act_click;

    void OnAwake() override;
    void Initialize(DressPartType part, bool show_red_point);
    void SetInfo(const HeroDressPtr& dress);
    void reset();
    const HeroDressPtr& dress_info() const { return _dress_info; }
    DressPartType part() const { return _dress_part; }

  protected:
    void _OnClickButton_dress() override;

  private:
    HeroDressPtr _dress_info;
    engine::Ref<IconDressUITpl> _icon_dress;
    DressPartType _dress_part = DressPartType::TOU_SHI;
};

class ItemDressSelectUITpl
    : public engine::FreshCloneable<ItemDressSelectUITpl, UICodeGenerate::ItemDressSelectUITplGen> {
  public:
    engine::Callback<void(const HeroDressPtr&)> act_click;

    void OnAwake() override;
    // The icon, the name and the bonuses in split form (base and the green level gain).
    void SetInfo(const HeroDressPtr& dress);
    const HeroDressPtr& dress_info() const { return _dress_info; }
    void ShowSelectButton(bool on);

  protected:
    void _OnClickButton_select() override;

  private:
    HeroDressPtr _dress_info;
    engine::Ref<IconDressUITpl> _icon;
    engine::Ref<ItemAttributeUITpl> _item_attr1, _item_attr2;
};

class ItemDressGroupAttrUITpl
    : public engine::FreshCloneable<ItemDressGroupAttrUITpl, UICodeGenerate::ItemDressGroupAttrUITplGen> {
  public:
    // Green once the wearer has `worn` dresses of the group on, at least the row's count; grey before.
    void SetInfo(const DressGroupConfig& row, int worn);
};

namespace DressWidgets {
using WidgetRefs::attach;

// The dress's bonuses into two rows (the second shown only when the dress has one). Merged shows the full value;
// otherwise from level 2 on the base value and the level gain in green.
void showAttributes(const HeroDress& dress, ItemAttributeUITpl* row1, ItemAttributeUITpl* row2, bool merged);
}  // namespace DressWidgets
