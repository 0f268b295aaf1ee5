#pragma once
// The gift tab of the limited summon scene: the summon event's daily gifts and limited gifts, those still on
// sale first and the sold-out ones after them, each pass daily gifts before limited ones in the server's
// order. A gift whose summon place the player has not unlocked is left out. The countdown is the gift tab's;
// when it reaches 0 the scene closes.

#include <cstdint>

#include "Game/Summon/ui/SummonGiftAwardUITpl.h"
#include "PanelLimitGiftUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class EventSummonGiftUITpl
    : public engine::FreshCloneable<EventSummonGiftUITpl, UICodeGenerate::PanelLimitGiftUITplGen> {
  public:
    void SetSummonGiftType(int32_t gift_type) { _current_summon_gift_type = gift_type; }
    int32_t summonGiftType() const { return _current_summon_gift_type; }

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;
    // Redraws the rows.
    void UpdateInfo(const engine::Any& = {});
    static int32_t GetDayGiftBuyCount(int32_t gift_id);
    static int32_t GetLimitGiftBuyCount(int32_t gift_id);

    // The rows shown, in order; for tests.
    std::vector<SummonGiftAwardUITpl*> rows() const;
    // Once a second while shown.
    void _UpdateSecond();

  private:
    void _AddRows(bool on_sale);
    void _StopSecond();

    Tavrel::SceneObjectPool<SummonGiftAwardUITpl> _pool;
    int32_t _current_summon_gift_type = 0;
    bool _second_registered = false;
};
