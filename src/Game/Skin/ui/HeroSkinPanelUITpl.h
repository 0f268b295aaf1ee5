#pragma once
// Every skin the player can see as large cards, in two groups: the skins not owned yet, then the owned ones, each
// in the store's order; above them the balances of the skin goods and the skin money. A tab panel: its host shows
// and hides it. A skin bought from a card opens the skin scene on it.

#include <vector>

#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/ui/HeroSkinIcon01UITpl.h"
#include "HeroSkinPanelUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"

class HeroSkinPanelUITpl : public engine::FreshCloneable<HeroSkinPanelUITpl, UICodeGenerate::HeroSkinPanelUITplGen>,
                           public Tavrel::IUIPanel {
  public:
    static constexpr int kNotOwned = 0;
    static constexpr int kOwned = 1;

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override;
    engine::Node* panelNode() override { return node(); }
    // The cards of one group (kNotOwned, kOwned) in their order.
    std::vector<HeroSkinIcon01UITpl*> cards(int group) const;

  private:
    void RefreshUI();
    void RefreshCost();
    void RefreshCostIcon(bool money, int32_t id, const engine::Ref<engine::Button>& button,
                         const engine::Ref<engine::Text>& text);
    void OnLoadSkinInfoSucc() { RefreshUI(); }
    void OnSkinBuySucc(int32_t skin_cid);
    void OnSkinPutupSucc(int32_t) { RefreshUI(); }
    void OnHeroInfoChange(const engine::Any&) { RefreshUI(); }
    void OnMoneyChange(const engine::Any&) { RefreshUI(); }
    void OnGoodsChange(const engine::Any&) { RefreshUI(); }

    Tavrel::SceneObjectPool<HeroSkinIcon01UITpl> _item_pool;
};
