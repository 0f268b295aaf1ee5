#pragma once
// Raising a special armor's star: up to six feed slots take other unworn special armors and experience stones;
// the scene shows what they give, the coin cost and the star and attributes the armor would reach, and sends the
// devour. The target is the scene's show parameter (an armor the hero on display wears); anything else leaves the
// scene without a target. Two panels alternate: the preview with the slots, and the list a slot is filled from.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Common/ScreenTemplatePool.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "ItemSpecialArmorDevourUITplGen.h"
#include "SpecialArmorDevourUISceneGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "engine/ui/EventSystem.h"

class IconArmorSpecialUITpl;
class ItemArmorSlot;
class UIThing;

// One row of the feed list: the experience stone with the count left, or an unworn special armor with its star
// and what it is worth.
class ItemSpecialArmorDevourUITpl
    : public engine::FreshCloneable<ItemSpecialArmorDevourUITpl, UICodeGenerate::ItemSpecialArmorDevourUITplGen>,
      public engine::IPointerClickHandler {
  public:
    engine::Callback<void(const std::string&)> func_click;
    std::string select_id;  // a goods id in decimal, or an armor id; empty until filled

    void OnAwake() override;
    void onPointerClick(engine::PointerEventData&) override;
    void SetGoodsInfo(int32_t goods_id, int64_t count);
    // None changes nothing.
    void SetArmorInfo(const SpecialArmorPtr& armor);
    void clear();

  private:
    void ensureBound();

    engine::Ref<UIThing> _icon;
    bool _bound = false;
};

class SpecialArmorDevourUIScene : public UICodeGenerate::SpecialArmorDevourUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Armor/SpecialArmorDevourUIScene";
    static constexpr int kSlotCount = 6;

    // Pushes the scene for the armor.
    static void Open(const SpecialArmorPtr& armor);

    SpecialArmorDevourUIScene();
    ~SpecialArmorDevourUIScene() override;
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    const SpecialArmorPtr& target() const { return _armor_target; }
    int64_t expAdd() const { return _exp_add; }
    int selectedSlot() const { return _cur_select_index; }
    ItemArmorSlot* slot(int index) const;
    // The stones that take the target to its highest star, and whether it is one star below it.
    std::pair<int64_t, bool> CalcNeedStoneToMaxLevel() const;

  protected:
    void _OnClickButton_AutoSelect() override;
    void _OnClickButton_Confirm() override;
    void _OnClickButton_close_list() override;
    void _OnClickbtn_back() override;

  private:
    void _ResetView();
    void _UpdateCost();
    void _UpdateInfo();
    void _ArmorIsMaxLevel(bool max);
    void _OnSlotClick(int index);
    // Whether to go on (false: the how-to-get dialog opened), and the stones placed.
    std::pair<bool, int> _CheckCountEnough(bool auto_fill);
    void _UpdateList();
    void _AutoSelectEmptyHole();
    void _OnSelectArmor(const std::string& armor_id);
    void _OnSelectGoods(const std::string& goods_id);
    void _OnArmorDevour(const engine::Any& = {});
    engine::Task _ShowAnim_Co();
    int64_t stoneCount() const;
    std::vector<SpecialArmorPtr> candidates() const;
    bool listShown() const;
    void showList(bool on);

    std::vector<engine::Ref<ItemArmorSlot>> _lst_slot;
    engine::Ref<IconArmorSpecialUITpl> _icon_armor_target;
    SpecialArmorPtr _armor_target;
    int _cur_select_index = 0;
    int64_t _exp_add = 0;
    std::unique_ptr<ScreenTemplatePool<ItemSpecialArmorDevourUITpl>> _pool;
};
