#pragma once
// The hero tab of the summon screen: the cards of places 1, 6, 7 and 11 (card 2 is never driven) and the balances
// of the four hero tickets and of gold. It listens to goods, money and place updates only while shown.

#include <array>

#include "Game/Summon/ui/ItemSummonUITpl.h"
#include "PanelSummonHeroUITplGen.h"
#include "engine/core/Any.h"

class PanelSummonHeroUITpl : public UICodeGenerate::PanelSummonHeroUITplGen {
  public:
    static constexpr int kCardCount = 4;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void _updateGoods(const engine::Any& = {});
    void _updateMoney(const engine::Any& = {});
    void _updateItems(const engine::Any& = {});

    std::array<ItemSummonUITpl*, kCardCount> _item_list{};
};
