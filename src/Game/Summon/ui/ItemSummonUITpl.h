#pragma once
// The card of one standing summon place on the hero tab: its one- and ten-pull buttons with their prices, the
// free pull, the lock of a place not yet reached, the pity hint, the pull-count gift with its bar, and the rates
// button. Prices follow goods, gold and the clock while the card shows; lock and gift change on SetInfo.

#include <cstdint>

#include "Game/Summon/SummonPlaceInfo.h"
#include "ItemSummonUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

class UIThingClickTips;

class ItemSummonUITpl : public UICodeGenerate::ItemSummonUITplGen {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void SetInfo(SummonPlaceInfo* place_info);
    const SummonPlaceInfo* placeInfo() const { return _place_info; }

  protected:
    void _OnClickButton_summon_one() override;
    void _OnClickButton_summon_ten() override;
    void _OnClickButton_help() override;
    void _OnClickButton_gift() override;
    void _OnClickButton_lock_mask() override;
    void _OnClickButton_lock_icon() override;

  private:
    void _updateInfo(const engine::Any& = {});
    void _updateTime();
    void _updateCost(engine::Image* img_cost, engine::Text* txt_cost, int32_t count);
    void _updateLockAndGift();
    void _requestSummon(int32_t count);
    void _showNeedLevel();

    // Places live for the process in the summon store.
    SummonPlaceInfo* _place_info = nullptr;
    engine::Ref<UIThingClickTips> _gift_icon;
};
