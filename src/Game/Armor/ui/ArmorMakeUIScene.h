#pragma once
// The armor workshop: melting spare armor into fusion money, making orange armor from it, and the illusion tab.
// Opened with no parameter on the fusion tab, or with a tab number ("0" fusion, "1" normal making, "2" special
// making, "3" illusion); a tab whose gates are closed falls back to fusion.
//
//   ArmorMakeUIScene::Open(std::to_string(ArmorMakeTab::TAB_ARMOR_MAKE));

#include <memory>
#include <string>
#include <vector>

#include "ArmorMakeUISceneGen.h"
#include "Game/Armor/ArmorConfig.h"
#include "Game/Armor/ArmorScreens.h"
#include "Game/Armor/ui/ArmorRows.h"
#include "Game/SpecialArmor/SpecialArmorConfig.h"
#include "ItemArmorMakeSelectUITplGen.h"
#include "PanelArmorMakeUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "framework/ui/UITemplate.h"

class IconArmor;
class IconArmorSpecialUITpl;
class UIThing;
class PanelFusionUITpl;
class PanelIllusionUITpl;

// One armor type the player may make: its icon at orange quality and its two main attributes.
class ItemArmorMakeSelectUITpl
    : public engine::FreshCloneable<ItemArmorMakeSelectUITpl, UICodeGenerate::ItemArmorMakeSelectUITplGen> {
  public:
    engine::Callback<void(int)> func_click;

    void OnAwake() override;
    void Binding();
    void setArmorInfo(const engine::Ptr<ArmorConfig>& config);
    // A special-armor type at the star the player's make experience reaches.
    void setArmorInfo(const engine::Ptr<ArmorSpecialConfig>& config);
    void SetToggleState(bool on);
    // The rows of one list share a group, so that picking one turns the one picked before off.
    void SetToggleGroup(engine::ToggleGroup* group);
    const engine::Ptr<ArmorConfig>& config() const { return _armor_config; }

  protected:
    void _OnClickToggle_armor(bool on) override;

  private:
    void onIconClick();

    engine::Ptr<ArmorConfig> _armor_config;
    engine::Ptr<ArmorSpecialConfig> _special_config;
    engine::Ref<IconArmor> _icon_armor_normal;
    engine::Ref<IconArmorSpecialUITpl> _icon_armor_special;
    bool _hasInit = false;
};

// The making tab: pick an armor type of the level the campaign allows, choose a count, and make.
class PanelArmorMakeUITpl : public engine::FreshCloneable<PanelArmorMakeUITpl, UICodeGenerate::PanelArmorMakeUITplGen> {
  public:
    static constexpr float kMakeEffectSeconds = 2.0f;
    static constexpr float kFirstRepeatWait = 0.5f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void SelectTab(int tab);
    int currentCount() const { return _current_count; }
    int selected() const { return _cfg_id_select; }
    int maxMakeCount() const;
    const std::vector<engine::Ref<ItemArmorMakeSelectUITpl>>& rows() const { return _lst_icon.shown(); }

  protected:
    void _OnClickToggle_normal(bool on) override;
    void _OnClickToggle_special(bool on) override;
    void _OnClickButton_make() override;
    void _OnClickButton_make_exp() override;
    void _OnClickButton_make_exp_tips() override;
    void _OnClickAdd_10() override;
    void _OnClickReduce_10() override;

  private:
    void _UpdateArmorList();
    void _onItemSelect(int cfg_id);
    void _ModifyCount(int delta);
    void _CheckAddAndReduceBtnState();
    void _UpdateMoney(const engine::Any& = {});
    void _OnArmorMakeInfoLoad();
    void onMakeInfo(const engine::Any&) { _OnArmorMakeInfoLoad(); }
    void startRepeat(int delta);
    void stopRepeat();
    int need() const;
    engine::Task _SpeedUpModifyCount(int delta);
    engine::Task _ShowAnim_Co(int cfg_id, bool normal);

    engine::Ref<UIThing> _icon_armor;
    ArmorRows<ItemArmorMakeSelectUITpl> _lst_icon;
    engine::Ref<engine::ToggleGroup> _row_group;
    bool _is_play_effect = false;
    int _cfg_id_select = 0;
    int _current_count = 1;
    bool _if_make_normal = true;
    engine::TaskHandle _repeat;
};

class ArmorMakeUIScene : public UICodeGenerate::ArmorMakeUISceneGen {
  public:
    // The parameter picks the tab; empty for fusion.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    PanelFusionUITpl* fusionPanel() const { return _panel_fusion.get(); }
    PanelArmorMakeUITpl* makePanel() const { return _panel_make.get(); }

  protected:
    void _OnClickToggle_tab_fusion(bool on) override;
    void _OnClickToggle_tab_make(bool on) override;
    void _OnClickToggle_tab_illusion(bool on) override;
    void _OnClickbtn_back() override;

  private:
    void _onLevelChange(const engine::Any& = {});
    void _onArmorUpdate(const engine::Any& = {});
    void showOnly(Tavrel::UITemplate* panel);
    void pick(int tab);

    engine::Ref<PanelFusionUITpl> _panel_fusion;
    engine::Ref<PanelArmorMakeUITpl> _panel_make;
    engine::Ref<PanelIllusionUITpl> _panel_illusion;
};
