/*
 * Declares two screens that own pools, and the small widgets those pools hand out. A screen's
 * refresh spawns widgets and fills each through UpdateItem; the widget keeps just what its own
 * click needs, be it an id, a skin or a reward step, so it does not have to ask its owner. Widgets
 * belong to their pool, and the lists returned by the accessors hold plain pointers into it.
 */
#pragma once
// The skin collections: the list panel of the archive's skin tab (one entry per open collection, in table order,
// with its picture, its owned count and its red dot) and the detail scene of one collection (its skins, owned
// or grey, and its reward boxes along the progress bar; a reached box claims, another previews its items).
//
//   HeroSkinCollectDetailUIScene::Open(collect_id);

#include <cstdint>
#include <string>

#include "Game/Skin/HeroSkinCollectProxy.h"
#include "Game/Skin/HeroSkinProxy.h"
#include "HeroSkinCollectDetailUISceneGen.h"
#include "HeroSkinCollectPanelUITplGen.h"
#include "ItemSkinCollectDetailUITplGen.h"
#include "ItemSkinCollectGiftUITplGen.h"
#include "ItemSkinCollectUITplGen.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"

class ItemSkinCollectUITpl
    : public engine::FreshCloneable<ItemSkinCollectUITpl, UICodeGenerate::ItemSkinCollectUITplGen> {
  public:
    void UpdateItem(const HeroSkinCollectConfig& row);
    int32_t collect_id() const { return _collect_id; }

  protected:
    void _OnClickButton_choose() override;

  private:
    int32_t _collect_id = 0;
};

class HeroSkinCollectPanelUITpl
    : public engine::FreshCloneable<HeroSkinCollectPanelUITpl, UICodeGenerate::HeroSkinCollectPanelUITplGen>,
      public Tavrel::IUIPanel {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // The panel does its work in OnShow and OnHide, so the two panel hooks have nothing left to
    // do.
    void OnShowPanel(const engine::Any& = {}) override {}
    void OnHidePanel() override {}
    engine::Node* panelNode() override { return node(); }
    // The entries on show, owned by the pool; the next refresh may hand the same objects out for
    // other collections, so do not keep the pointers.
    std::vector<ItemSkinCollectUITpl*> entries() const { return _pool.GetActive(0); }

  protected:
    void _OnClickButton_help() override;

  private:
    void _RefreshUI();
    void _OnSkinBuy(int32_t skin_cid);
    Tavrel::SceneObjectPool<ItemSkinCollectUITpl> _pool;
};

class ItemSkinCollectDetailUITpl
    : public engine::FreshCloneable<ItemSkinCollectDetailUITpl, UICodeGenerate::ItemSkinCollectDetailUITplGen> {
  public:
    void UpdateItem(const HeroSkinInfoPtr& skin);
    const HeroSkinInfoPtr& skin() const { return _skin; }

  protected:
    void _OnClickButton_click() override;

  private:
    HeroSkinInfoPtr _skin;
};

class ItemSkinCollectGiftUITpl
    : public engine::FreshCloneable<ItemSkinCollectGiftUITpl, UICodeGenerate::ItemSkinCollectGiftUITplGen> {
  public:
    void UpdateItem(int32_t progress, const std::string& reward, int32_t collect_id);
    bool can_get() const { return _if_can_get_reward; }
    int32_t progress() const { return _progress; }

  protected:
    void _OnClickButton_gift() override;

  private:
    // Zero, as before the first UpdateItem, makes the click do nothing.
    int32_t _progress = 0;
    std::string _reward;
    int32_t _collect_id = 0;
    // A snapshot from the last UpdateItem; a skin bought later counts only after the box is filled
    // again.
    bool _if_can_get_reward = false;
    // Ends of the bar in the coordinates of the box's parent, 530 apart; step 0 would sit at -200
    // and the largest step sits at 330.
    static constexpr float _start_pos_x = -200, _end_pos_x = 330;
};

class HeroSkinCollectDetailUIScene : public UICodeGenerate::HeroSkinCollectDetailUISceneGen {
  public:
    static void Open(int32_t collect_id);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    std::vector<ItemSkinCollectGiftUITpl*> gifts() const { return _gift_pool.GetActive(0); }
    std::vector<ItemSkinCollectDetailUITpl*> skins() const { return _skin_pool.GetActive(0); }

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_return() override;

  private:
    void _Refresh(const engine::Any& = {});
    int32_t _collect_id = 0;
    Tavrel::SceneObjectPool<ItemSkinCollectDetailUITpl> _skin_pool;
    Tavrel::SceneObjectPool<ItemSkinCollectGiftUITpl> _gift_pool;
};
