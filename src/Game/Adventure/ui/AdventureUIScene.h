#pragma once
// The adventure page: the daily and the special slots on two tabs over the standing hero, the starts left
// today and the refresh of the daily offers. The slots follow the manager's updates, except while the guide
// drives the page.
//
//   Tavrel::openScreen(AdventureScreen{});   // the daily tab; AdventureScreen{"2"} opens the special tab

#include <array>

#include "AdventureUISceneGen.h"
#include "Game/Adventure/AdventureManager.h"
#include "engine/core/Any.h"
#include "framework/ui/UITemplate.h"

class ItemAdventureSceneUITpl;

class AdventureUIScene : public UICodeGenerate::AdventureUISceneGen, public Tavrel::IGuideUI {
  public:
    static constexpr const char* PREFAB_PATH = "Adventure/AdventureUIScene";
    static constexpr int kSlots = 5;

    static void Open(const std::string& param);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void ChangeTab(AdventureType type);
    void EnterGuideMode(int step, int sub_step) override;
    void ExitGuideMode(int step, int sub_step) override;

    AdventureType current_type() const { return _current_type; }
    int daily_adventure_count = 99;
    const std::array<ItemAdventureSceneUITpl*, kSlots>& normal_items() const { return _normal_item_list; }
    const std::array<ItemAdventureSceneUITpl*, kSlots>& special_items() const { return _special_item_list; }

  protected:
    void _OnClickButton_back() override;
    void _OnClickButton_refresh() override;
    void _OnClickButton_normal_arrow_right() override;
    void _OnClickButton_special_arrow_left() override;

  private:
    void _onAdventureUpdate(const engine::Any& = {});
    void _onVipExpChanged(const engine::Any& = {});
    void _drawTimes();

    std::array<ItemAdventureSceneUITpl*, kSlots> _normal_item_list{};
    std::array<ItemAdventureSceneUITpl*, kSlots> _special_item_list{};
    AdventureType _current_type = AdventureType::DAILY;
    AdventureType _open_type = AdventureType::DAILY;
    bool _can_update = true;
    bool _redrawing = false;
};
