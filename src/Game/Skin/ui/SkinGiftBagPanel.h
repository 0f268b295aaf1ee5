#pragma once
// The gift centre's skin panel: the offer tab shows the first skin of the current offer with its offer price,
// the normal price struck through, its discount and a countdown; the normal tab lists every skin on normal sale
// in rows of three cards, each opening the skin's offer detail. Buying goes to the store; the bought skin opens
// the skin scene. The panel remembers the tab shown last.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Skin/HeroSkinProxy.h"
#include "Game/Skin/SkinGiftBag.h"
#include "ItemSkinGiftNormalUITplGen.h"
#include "ItemSkinRowUITplGen.h"
#include "PanelSkinActivityUITplGen.h"
#include "PanelSkinGiftBagUITplGen.h"
#include "PanelSkinNormalUITplGen.h"
#include "framework/assets/SpineManager.h"
#include "framework/core/SceneObjectPool.h"

enum class ChargeSkinType { NONE = 0, ACTIVITY = 1, NORMAL = 2 };

class ItemSkinGiftNormalUITpl
    : public engine::FreshCloneable<ItemSkinGiftNormalUITpl, UICodeGenerate::ItemSkinGiftNormalUITplGen> {
  public:
    void ShowInfo(const HeroSkinInfoPtr& skin);
    int32_t charge_id() const { return _cur_charge_id; }

  protected:
    void _OnClickBtn_already_buy() override;
    void _OnClickBtn_buy() override;
    void _OnClickButton_choose_skin() override;

  private:
    HeroSkinInfoPtr _skin_info;
    bool _not_have_hero = false;
    int32_t _cur_charge_id = 0;
};

class ItemSkinRowUITpl : public engine::FreshCloneable<ItemSkinRowUITpl, UICodeGenerate::ItemSkinRowUITplGen> {
  public:
    void OnAwake() override;
    // One to three skins; any other count leaves the row as it was.
    void ShowInfo(const std::vector<HeroSkinInfoPtr>& skins);

  private:
    std::array<ItemSkinGiftNormalUITpl*, 3> _cards{};
};

class PanelSkinActivityUITpl
    : public engine::FreshCloneable<PanelSkinActivityUITpl, UICodeGenerate::PanelSkinActivityUITplGen> {
  public:
    void OnShow() override;
    void OnHide() override;
    int32_t charge_id() const { return _cur_charge_id; }

  protected:
    void _OnClickButton_buy() override;

  private:
    void _Refresh();
    void _Tick();
    void _OnSkinBuy(int32_t skin_cid);
    std::optional<SkinGiftBagConfig> _activity_config;
    Tavrel::ISpineHero* _spine = nullptr;
    int32_t _cur_charge_id = 0;
    bool _already_buy = false, _not_have_hero = false;
};

class PanelSkinNormalUITpl
    : public engine::FreshCloneable<PanelSkinNormalUITpl, UICodeGenerate::PanelSkinNormalUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    std::vector<ItemSkinRowUITpl*> rows() const { return _pool.GetActive(0); }

  private:
    void _Refresh();
    void _OnSkinBuy(int32_t skin_cid);
    Tavrel::SceneObjectPool<ItemSkinRowUITpl> _pool;
};

class PanelSkinGiftBagUITpl
    : public engine::FreshCloneable<PanelSkinGiftBagUITpl, UICodeGenerate::PanelSkinGiftBagUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    ChargeSkinType select_type() const { return _select_type; }

  protected:
    void _OnClickToggle_tab_activity(bool on) override;
    void _OnClickToggle_tab_normal(bool on) override;

  private:
    void _Refresh();
    ChargeSkinType _select_type = ChargeSkinType::NONE;
    PanelSkinActivityUITpl* _activity_tpl = nullptr;
    PanelSkinNormalUITpl* _normal_tpl = nullptr;
    // Each tab's red dot goes off at its first visit in the process.
    inline static bool today_show_skin_normal = false, today_show_skin_activity = false;
};
