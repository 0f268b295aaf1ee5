#pragma once
// Strengthens one worn dress by feeding it unworn dresses and dress experience stones. The food list starts with
// the stone cell (one stone per tap), then every unworn dress, lowest quality first; the bar and the level
// preview follow the choice, and auto select fills the gap to the next level (stones alone when they suffice,
// else the cheapest dresses, then whatever stones there are). On success the fed cells fly into the bar and the
// scene starts again at the new level; a refusal starts it again at once.
//
//   HeroDressStrengthenUIScene::Open(dress);   // a worn dress from the info dialog

#include <string>
#include <vector>

#include "Game/Skin/HeroDressProxy.h"
#include "Game/Skin/widgets/DressWidgets.h"
#include "HeroDressStrengthenUISceneGen.h"
#include "ItemDressStrengthenUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/net/ResultCode.h"

class UIThing;

// One food cell: a dress, or the stone stack with its chosen and owned counts.
class ItemDressStrengthenUITpl
    : public engine::FreshCloneable<ItemDressStrengthenUITpl, UICodeGenerate::ItemDressStrengthenUITplGen> {
  public:
    engine::Callback<void(ItemDressStrengthenUITpl*)> act_click;
    std::string dress_id;

    void OnAwake() override;
    void SetInfo(const HeroDressPtr& dress);
    void SetGoods(int32_t goods_id, int count);
    void SetCount(int n);
    void SetSelect(bool selected);
    int count_left() const { return _count_max - _count_now; }
    int count_now() const { return _count_now; }
    bool if_select() const;
    bool is_goods() const { return _is_goods; }

  protected:
    void _OnClickButton_click() override;

  private:
    void _Clear();
    int _count_max = 0, _count_now = 0;
    bool _is_goods = false;
    engine::Ref<IconDressUITpl> _icon_dress;
    engine::Ref<UIThing> _icon_thing;
};

class HeroDressStrengthenUIScene : public UICodeGenerate::HeroDressStrengthenUISceneGen {
  public:
    static void Open(const HeroDressPtr& dress);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    const HeroDressPtr& dress_show() const { return _dress_show; }
    int exp_add() const { return _exp_add; }
    int goods_count_select() const { return _goods_count_select; }
    const std::vector<std::string>& chosen() const { return _lst_dress_select; }
    const std::vector<engine::Ref<ItemDressStrengthenUITpl>>& cells() const { return _lst_item; }
    ItemDressStrengthenUITpl* stone_cell() const { return _item_goods.get(); }
    bool busy() const;

  protected:
    void _OnClickButton_auto_select() override;
    void _OnClickButton_strengthen() override;
    void _OnClickbtn_back() override;

  private:
    void _UpdateDress();
    void _UpdateDressShow();
    void _UpdateExpBar();
    void _UpdateAttr();
    void _UpdateDressSelect();
    void _OnSelectDress(ItemDressStrengthenUITpl* cell);
    void _OnSelectGoods(ItemDressStrengthenUITpl* cell);
    void _CheckGoodsSelect(bool only_if_enough);
    void _Send();
    void _OnGoodsUpdate(const engine::Any& = {});
    void _OnStrengthenSuccess(const engine::Any& result);
    bool _OnStrengthenFailed(ServerShared::ResultCode code, const std::string& message);
    void _Fly(int serial);
    void _FlyComplete(int serial);
    void _AttachGoods();
    void _DetachGoods();
    void _ClearList();
    bool _Chosen(const std::string& id) const;
    static int _FoodExp(const HeroDress& dress);

    std::vector<engine::Ref<ItemDressStrengthenUITpl>> _lst_item, _lst_item_wait;
    Tavrel::SceneObjectPool<ItemDressStrengthenUITpl> _pool;
    engine::Ref<ItemDressStrengthenUITpl> _item_goods;
    int _goods_count_select = 0;
    // The chosen dress ids in the order they were chosen (the request joins them so).
    std::vector<std::string> _lst_dress_select;
    engine::Ref<IconDressUITpl> _icon_dress_show;
    HeroDressPtr _dress_show;
    int _exp_max = 0, _exp_now = 0, _exp_add = 0;
    bool _if_level_max = false;
    engine::Ref<ItemAttributeUITpl> _item_attr1, _item_attr2;
    int _fly_count = 0;
    // Moves on at every reset and hide, so that delayed steps of an earlier round do nothing.
    int _serial = 0;
};
