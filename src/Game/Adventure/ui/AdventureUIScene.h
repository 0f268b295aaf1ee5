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
#include "engine/ui/EventSystem.h"
#include "framework/ui/UITemplate.h"

class ItemAdventureSceneUITpl;

namespace Tavrel {
class ISpineHero;
}

class AdventureUIScene : public UICodeGenerate::AdventureUISceneGen,
                         public Tavrel::IGuideUI,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
  public:
    static constexpr const char* PREFAB_PATH = "Adventure/AdventureUIScene";
    static constexpr int kSlots = 5;
    // The standing hero, and the one review builds show.
    static constexpr const char* kHeroFigure = "LXF2";
    static constexpr const char* kReviewHeroFigure = "HMDE0";
    // A tab slides in from this far aside; a drag of CHANGE_OFFSET towards the other tab turns to it.
    static constexpr float OFFSET = 30;
    static constexpr float CHANGE_OFFSET = 3;
    static constexpr float kSlideSeconds = 0.25f;

    static void Open(const std::string& param);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void ChangeTab(AdventureType type);
    void EnterGuideMode(int step, int sub_step) override;
    void ExitGuideMode(int step, int sub_step) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;

    AdventureType current_type() const { return _current_type; }
    bool is_auto_moving() const { return _is_auto_moving; }
    Tavrel::ISpineHero* hero_figure() const { return _spine_hero; }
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
    engine::Node* _currentGroup() const;

    std::array<ItemAdventureSceneUITpl*, kSlots> _normal_item_list{};
    std::array<ItemAdventureSceneUITpl*, kSlots> _special_item_list{};
    Tavrel::ISpineHero* _spine_hero = nullptr;
    AdventureType _current_type = AdventureType::DAILY;
    float _start_drag_postion_x = 0;
    bool _is_auto_moving = false;
    AdventureType _open_type = AdventureType::DAILY;
    bool _can_update = true;
    bool _redrawing = false;
};
