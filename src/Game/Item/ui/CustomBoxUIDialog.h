#pragma once
// A custom box: the player shares the boxes held among the box's choices with plus and minus (held down, they
// repeat), then opens them all in one use that carries "index:count" entries joined by "|", in the order the
// choices were first changed. Every goods change resets the counts; the dialog closes once no box is left.

#include <functional>
#include <vector>

#include "CustomBoxUIDialogGen.h"
#include "Game/Common/HoldRepeat.h"
#include "Game/Item/Goods.h"
#include "ItemBagCustomBoxUITplGen.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/OrderedMap.h"

class UIThing;

class ItemBagCustomBoxTpl : public UICodeGenerate::ItemBagCustomBoxUITplGen {
  public:
    enum class ClickType { None = 0, ADD = 1, Reduce = 2 };

    void OnAwake() override;
    void SetCountCallBack(engine::Callback<void(int, int)> set_choose_count, engine::Callback<int()> get_choose_count);
    void ShowContent(const GoodsPtr& goods, const std::string& thing_desc, int idx);
    void ResetCount();
    int count() const { return _count; }

    void OnPointerDownAdd(engine::PointerEventData&) { startHold(ClickType::ADD); }
    void OnPointerDownReduce(engine::PointerEventData&) { startHold(ClickType::Reduce); }
    void OnPointerExit(engine::PointerEventData&);
    void _OnClickButton_Add() override;
    void _OnClickButton_Del() override;
    // One frame of a held button.
    void step();

  private:
    void startHold(ClickType type);
    // Rows are filled before their dialog shows; the icon follows once the row is awake.
    void showIcon();
    void _OnCountUpdate();

    engine::Ref<UIThing> _ui_thing;
    int _count = 0;
    GoodsPtr _goods;
    std::string _target_things_desc;
    HoldRepeat _hold;
    ClickType _type = ClickType::None;
    int _idx = 0;
    engine::Callback<void(int, int)> _set_choose_count;
    engine::Callback<int()> _get_choose_count;
};

class CustomBoxUIDialog : public UICodeGenerate::CustomBoxUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void SetGoodsInfo(const GoodsPtr& goods);
    int chooseCount() const { return _choose_count; }
    const std::vector<engine::Ref<ItemBagCustomBoxTpl>>& rows() const { return _list_box_tpl; }

  protected:
    void _OnClickButton_use() override;

  private:
    void _RefreshTextChoose();
    void _SetChooseCount(int index, int count);
    void _ResetAllCount(const engine::Any& = {});
    void clearRows();

    engine::Ref<UIThing> _custom_box;
    engine::OrderedMap<int, int> _result_dic;
    GoodsPtr _goods;
    int _choose_count = 0;
    std::vector<engine::Ref<ItemBagCustomBoxTpl>> _list_box_tpl;
};
