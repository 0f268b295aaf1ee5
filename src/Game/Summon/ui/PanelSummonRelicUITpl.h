#pragma once
// The relic tab of the summon screen: single and ten pulls at the relic place with their prices, the ten-pull red
// point and the balances of relic tickets and gold. The free-pull group never shows here; a free pull is still
// taken when the server's state allows it, because the price test counts free pulls.

#include <cstdint>

#include "Game/Summon/SummonPlaceInfo.h"
#include "PanelSummonRelicUITplGen.h"
#include "engine/core/Any.h"

class PanelSummonRelicUITpl : public UICodeGenerate::PanelSummonRelicUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_summon_one() override;
    void _OnClickButton_summon_ten() override;

  private:
    void _UpdatePlace(const engine::Any& = {});
    void _UpdateGoods(const engine::Any& = {});
    void _UpdateMoney(const engine::Any& = {});
    void _UpdateInfo();
    void _UpdateCost(engine::Image* icon, engine::Text* text, int32_t count);
    void _RequestSummon(int32_t count);

    SummonPlaceInfo* _place_info = nullptr;
};
