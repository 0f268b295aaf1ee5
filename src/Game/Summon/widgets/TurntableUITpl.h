#pragma once
// The turntable tab of the welfare centre: eight prize slots, the free and ad spins, bought spins and the
// countdown to the next ad-spin refresh (three hours after the server's refresh time). A spin's reply turns the
// wheel for six seconds under the welfare centre's input mask; the panel shows no reward of its own. Slots that
// have no reward yet stay empty, so the panel works before the first info reply.

#include <vector>

#include "TurntableUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class UIThingClickTips;

class TurntableUITpl : public UICodeGenerate::TurntableUITplGen {
  public:
    static constexpr int kRefreshSeconds = 10800;
    static constexpr int kAdSpinsFull = 3;
    static constexpr int kFaqId = 158470;
    static constexpr int kAdSlotId = 4000;
    static constexpr int kGoldCostType = 2;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    const std::vector<engine::Ref<UIThingClickTips>>& things() const { return m_things; }

  protected:
    void _OnClickButton_free() override;
    void _OnClickButton_spin() override;
    void _OnClickButton_help() override;
    void _OnClickm_addbtn() override;

  private:
    void _RefreshTime();
    void _InfoUpdate(const engine::Any& = {});
    void _Refresh(const engine::Any& = {});
    void _RewardUpdate(const engine::Any& = {});
    void _OnLevelChange(const engine::Any&);
    void _OnAdReward();
    int _Price(int count);
    void _Buy(int count);

    std::vector<engine::Ref<UIThingClickTips>> m_things;
    engine::TaskHandle _refresh_time;
};
