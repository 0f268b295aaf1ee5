#pragma once
// The training tab of the hero screen, its read-only twin in another player's hero info, the attribute row both
// use and the one-key training settings dialog.
//
// PanelTrainUITpl follows the shown hero: it trains it (or runs a one-key training with the toggle on), keeps or
// drops a pending outcome, confirms a one-key summary and breaks into the next tier; which of these buttons shows
// follows from the hero's stored state. PanelTrainViewUITpl shows another player's hero, its rows always plain.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "AutoTrainSettingUIDialogGen.h"
#include "Game/Hero/HeroInfo.h"
#include "Game/HeroGrowth/HeroTrainProxy.h"
#include "ItemTrainAttributeUITplGen.h"
#include "PanelTrainUITplGen.h"
#include "PanelTrainViewUITplGen.h"
#include "engine/core/Any.h"

struct HeroTrainTypeConfig;

class ItemTrainAttributeUITpl
    : public engine::FreshCloneable<ItemTrainAttributeUITpl, UICodeGenerate::ItemTrainAttributeUITplGen> {
  public:
    void OnAwake() override;
    // Plain, or with the pending change as a gain, a loss or "unchanged" when show_change is on.
    void setInfo(const HeroTrainInfo& info, bool show_change, const HeroTrainTypeConfig& tier);

  private:
    int32_t _train_max = 0;
};

using TrainRows = std::map<ServerShared::AttributeBase, engine::Ref<ItemTrainAttributeUITpl>>;

class PanelTrainUITpl : public engine::FreshCloneable<PanelTrainUITpl, UICodeGenerate::PanelTrainUITplGen> {
  public:
    static constexpr float kBreakEffectSeconds = 2.0f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _RefreshUI(const engine::Any& = {});
    void _DoRefreshUI(const engine::Any& = {});

  protected:
    void _OnClickButton_train_auto_setting() override;
    void _OnClickButton_train() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_save() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_break() override;
    void _OnClickToggle_train_auto(bool on) override;

  private:
    void _UpdateGoodsCount(const engine::Any& = {});
    void _Refresh_max_try_time(const engine::Any& = {});
    void _save(bool keep);
    void _hideGroups();

    TrainRows _dic_item;
};

class PanelTrainViewUITpl : public engine::FreshCloneable<PanelTrainViewUITpl, UICodeGenerate::PanelTrainViewUITplGen> {
  public:
    void OnAwake() override;
    // Asks for that player's training of the hero and draws it when the reply arrives.
    void UpdateTrainInfo(const std::string& uid, const HeroRef& hero);

  private:
    void _updateTrainInfo(const ProtoMessage::MsgHeroTrainInfoResult& result);

    HeroRef _hero_info;
    TrainRows _dic_item;
};

class AutoTrainSettingUIDialog
    : public engine::FreshCloneable<AutoTrainSettingUIDialog, UICodeGenerate::AutoTrainSettingUIDialogGen> {
  public:
    static constexpr int kFaqId = 70069;
    static void Open();
    void OnAwake() override;
    void OnShow() override;

  protected:
    void _OnClickButton_save() override;
    void _OnClickButton_close1() override;
    void _OnClickButton_close2() override;
    void _OnClickButton_help() override;

  private:
    void close();
};
