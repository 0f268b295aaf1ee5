#pragma once
// The event offers of the gift packs, one pop-up each: the first-charge pack, the goddess road (the charge-gift
// chain, bought step by step), the hero sale (its steps paged) and the monthly card that features offer when a
// card benefit is asked for without the card. Each shows the store price and buys through the store with the
// gift data manager's reload as the delivery callback; the reload redraws or closes the dialog.

#include <functional>
#include <string>
#include <vector>

#include "EventFirstChargeUIDialogGen.h"
#include "EventGoddessRoadUIDialogGen.h"
#include "EventHeroSellUIDialogGen.h"
#include "EventMonthUIDialogGen.h"
#include "Game/GiftPack/GiftPackScreens.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;
namespace Tavrel {
class ISpineHero;
}
namespace engine {
class Toggle;
}

class EventFirstChargeUIDialog
    : public engine::FreshCloneable<EventFirstChargeUIDialog, UICodeGenerate::EventFirstChargeUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventFirstChargeUIDialog";
    // The parameter is not read: the dialog shows the one first-charge pack.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_btn() override;

  private:
    void _ShowTime();
    void _Close();
    void _ShowAward();
    Tavrel::ISpineHero* _spine_hero = nullptr;
};

class EventGoddessRoadUIDialog
    : public engine::FreshCloneable<EventGoddessRoadUIDialog, UICodeGenerate::EventGoddessRoadUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventGoddessRoadUIDialog";
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;

  private:
    void _ShowTime();
    void _Refresh();
    std::vector<engine::Ref<UIThingClickTips>> _ui_thing_list;
    int32_t _product_cfg_id = 0;  // the step on sale; 0 for none
};

class EventHeroSellUIDialog
    : public engine::FreshCloneable<EventHeroSellUIDialog, UICodeGenerate::EventHeroSellUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventHeroSellUIDialog";
    static void Open(float mask_alpha = HeroSellScreen{}.mask_alpha);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    int32_t shownStep() const { return _index_show; }

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;
    void _OnClickButton_next() override;
    void _OnClickButton_prev() override;

  private:
    bool _Reload();
    void _Redraw(const engine::Any& = {});
    void _CheckIndex();
    void _ShowTime();
    std::vector<engine::Ref<UIThingClickTips>> _ui_thing_list;
    int32_t _index_show = 0;
    int32_t _config_id = 0;  // the row shown; 0 for none
    std::vector<int32_t> lst_infos;
    Tavrel::SceneObjectPool<engine::Toggle> _pool_point;
};

class EventMonthUIDialog : public engine::FreshCloneable<EventMonthUIDialog, UICodeGenerate::EventMonthUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventMonthUIDialog";
    static constexpr const char* kWorldBossClick = "month_card_world_boss";

    static void showDialog(const std::string& str_title, const std::string& str_content, const std::string& str_confirm,
                           const std::string& str_vip, int32_t price, std::function<void()> act_continue,
                           const std::string& click_name);

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_confirm() override;
    void _OnClickButton_vip() override;

  private:
    std::function<void()> ActionContinue;
    std::string ClickName;
};
