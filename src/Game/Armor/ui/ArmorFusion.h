#pragma once
// The workshop's fusion tab: every spare piece that may be melted (unworn, at most red, without gems), cheapest
// first. The player picks pieces one by one, or all orange or all purple ones at once (a second press clears
// them), and melts the picked pieces in one request. The server pays fusion money; the reply's things show in a
// reward display, halved with the double mark while the double-reward activity is open.

#include <memory>
#include <string>
#include <vector>

#include "Game/Armor/HeroArmor.h"
#include "Game/Armor/ui/ArmorRows.h"
#include "ItemArmorFusionUITplGen.h"
#include "PanelFusionUITplGen.h"
#include "engine/core/Any.h"

class IconArmor;

// One meltable piece; its selection mark is its selection state.
class ItemArmorFusionUITpl
    : public engine::FreshCloneable<ItemArmorFusionUITpl, UICodeGenerate::ItemArmorFusionUITplGen> {
  public:
    HeroArmorPtr armor;

    void OnAwake() override;
    void Binding();
    void ShowArmor(const HeroArmorPtr& shown);
    void SetSelected(bool selected);
    bool IsSelected() const;
    void flip();

  private:
    engine::Ref<IconArmor> _icon_armor;
    bool _hasInit = false;
};

class PanelFusionUITpl : public engine::FreshCloneable<PanelFusionUITpl, UICodeGenerate::PanelFusionUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    const std::vector<engine::Ref<ItemArmorFusionUITpl>>& rows() const { return _lst_armor_icons.shown(); }
    // The picked ids in list order, joined by bars.
    std::string selectedIds() const;

  protected:
    void _OnClickButton_fusion_start() override;
    void _OnClickButton_select_orange() override;
    void _OnClickButton_select_purple() override;

  private:
    void _onArmorUpdate(const engine::Any& = {});
    void _onFusionSucc(const engine::Any& things);
    void _onMoneyUpdate(const engine::Any& = {});
    void selectQuality(int quality, bool selected);

    ArmorRows<ItemArmorFusionUITpl> _lst_armor_icons;
    std::vector<HeroArmorPtr> _lst_armor;
    bool orange_selected = false;
    bool purple_selected = false;
};
