#pragma once
// One hero's favor: the hero's figure, the favor gauge with its heart that fills toward the vow threshold, and
// the favor level reached. From it the player gives gifts (a grid of every hero gift, with the favor each adds
// for this hero), reads the bonus of every favor level and of the vow, opens the vow dialog, and after a
// successful vow sees a short vow scene that ends in the private-name dialog.
//
//   HeroFavorabilityUIDialog::Open(hero->hid);
//
// The heart's fill stands for the wave-fill material's "_Fill": the heart image fills from the bottom.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FavorLevelAttrUITplGen.h"
#include "Game/Hero/HeroInfo.h"
#include "HeroFavorabilityUIDialogGen.h"
#include "HeroGiftUITplGen.h"
#include "HeroGiftsRowUITplGen.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class ISpineHero;
}
class UIThing;
struct FavorabilityLevelConfig;

// One gift cell: the gift's icon with the owned count, the favor it adds for the hero, and a badge when the hero
// favours it. A click on the icon selects it.
class HeroGiftUITpl : public engine::FreshCloneable<HeroGiftUITpl, UICodeGenerate::HeroGiftUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(int32_t gift_id, int32_t hero_cid, bool selected);
    void SetSelected(bool selected);
    int32_t gift_id() const { return _gift_id; }
    // The favor a gift adds for a hero: its liked-gift amount when the hero is among its favoured heroes.
    static int32_t Increase(int32_t gift_id, int32_t hero_cid, bool* favoured = nullptr);

  private:
    void _OnIconClick(int);
    UIThing* _uIThing = nullptr;
    int32_t _gift_id = 0;
};

// A row of four gift cells.
class HeroGiftsRowUITpl : public engine::FreshCloneable<HeroGiftsRowUITpl, UICodeGenerate::HeroGiftsRowUITplGen> {
  public:
    static constexpr int kCells = 4;
    void OnAwake() override;
    void OnDestroyed() override;
    HeroGiftUITpl* SetGiftInfo(int32_t gift_id, int32_t hero_cid, int index, bool selected);
    const std::vector<HeroGiftUITpl*>& cells() const { return _gift_list; }

  private:
    Tavrel::SceneObjectPool<HeroGiftUITpl> _pool;
    std::vector<HeroGiftUITpl*> _gift_list;
};

// One favor level's line in the bonus panel.
class FavorLevelAttrUITpl : public engine::FreshCloneable<FavorLevelAttrUITpl, UICodeGenerate::FavorLevelAttrUITplGen> {
  public:
    void SetInfo(FavorabilityLevelConfig& row, int32_t hero_favor_level, int32_t final_value1, int32_t final_value2);
};

class HeroFavorabilityUIDialog
    : public engine::FreshCloneable<HeroFavorabilityUIDialog, UICodeGenerate::HeroFavorabilityUIDialogGen> {
  public:
    static constexpr int kTotalSlots = 4;
    static constexpr float kFillSeconds = 0.2f;
    static constexpr float kMaskFadeSeconds = 2.0f;
    static constexpr float kTypeSecondsPerChar = 0.03f;
    static constexpr int kFaqId = 193488;

    static void Open(const std::string& hid);

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;

    // For tests: the gift rows and level lines shown, and the selection.
    std::vector<HeroGiftsRowUITpl*> giftRows() const;
    std::vector<FavorLevelAttrUITpl*> levelLines() const;
    int32_t selectedGift() const { return _selected_gift; }
    const HeroRef& hero() const { return _hero_info; }

  protected:
    void _OnClickbtn_show_vow() override;
    void _OnClickbtn_show_attr() override;
    void _OnClickbtn_show_gifts() override;
    void _OnClickbutton_send() override;
    void _OnClickbutton_back_gifts() override;
    void _OnClickbutton_back_attr() override;
    void _OnClickButton_dialog_continue() override;
    void _OnClickButton_help() override;
    void _OnClickButton_faq() override;

  private:
    int32_t _favorValue() const;
    bool _vowed() const;
    void _RefreshHeroInfo(const engine::Any& = {});
    void _OnFavorValueChange(const engine::Any& = {});
    void _CheckRedDot();
    void _SetSelectedGift(const engine::Any& gift_id);
    void _PlayEffectSendGift(const engine::Any& = {});
    void _OnHeroVowed(const engine::Any& = {});
    void _OnGoodsCountChange(const engine::Any& = {});
    void _ShowViewGiftsSend();
    void _ShowHeroFavorLevelAttr();
    void _ShowTotalAttrs();
    void _ShowLevelAttrs();
    void _ShowMainHeroAttrs();
    void _ShowVowAni();
    void _OnVowMaskFaded();
    void _OnVowLineTyped();
    // A dialog closed during the vow scene stops its fade and typing and comes back with its own views.
    void _EndVowScene();
    void _SetHeartFill(float fill, bool animate);
    void _SetGauge(float fill);
    void _PlaceTicks();
    void _Subscribe(bool on);

    Tavrel::SceneObjectPool<HeroGiftsRowUITpl> _pool_hero_gifts_row;
    Tavrel::SceneObjectPool<FavorLevelAttrUITpl> _pool_favor_level_attr;
    std::map<int32_t, engine::Ref<HeroGiftUITpl>> _gift_tpl_dic;
    int32_t _selected_gift = 0;
    HeroRef _hero_info;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    std::vector<engine::Ref<engine::RectTransform>> _total_attr_list;
};
