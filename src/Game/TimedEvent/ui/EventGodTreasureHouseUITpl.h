#pragma once
// The goddess's treasure house: a layer of 36 boxes opened with goddess keys, one at a time or all the way to
// the layer's best prize, whose box leads to the next layer. Openings play 0.5 s each under the dialog's mask.

#include <cstdint>
#include <string>
#include <vector>

#include "EventGodTreasureHouseUITplGen.h"
#include "EventTreasureHouseRewardUIDialogGen.h"
#include "ItemEventGodTreasureHouseUITplGen.h"
#include "ItemEventTreasureHouseRewardUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/core/SceneObjectPool.h"

class UIThingClickTips;

// One box of a layer: closed, opened on an ordinary prize, or opened on the best one.
class ItemEventGodTreasureHouseUITpl
    : public engine::FreshCloneable<ItemEventGodTreasureHouseUITpl, UICodeGenerate::ItemEventGodTreasureHouseUITplGen> {
  public:
    static constexpr float kOpenSeconds = 0.5f;

    void OnAwake() override;
    void UpdateInfo(int32_t box_no, int32_t cfg_id);
    // The opening under the dialog's mask, then the box shows what the reply revealed.
    void PlayOpenBoxAnim();
    // The opening without the mask, then `callback`; the redraw is the caller's.
    void PlayOpenBoxAnimThenCallback(engine::Callback<void()> callback);

    int32_t boxNo() const { return _box_no; }
    int32_t cfgId() const { return _cfg_id; }

  protected:
    void _OnClickButton_click() override;

  private:
    void _StartOpening();
    void _EndOpening();

    int32_t _box_no = 0;
    int32_t _cfg_id = 0;
    engine::Ref<UIThingClickTips> _thing;
};

class EventGodTreasureHouseUITpl : public UICodeGenerate::EventGodTreasureHouseUITplGen {
  public:
    static constexpr float kNextLayerSeconds = 3.0f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    ItemEventGodTreasureHouseUITpl* box(int32_t box_no) const;
    bool playing() const { return !_box_no_list.empty(); }

  protected:
    void _OnClickButton_reward() override;
    void _OnClickButton_add() override;
    void _OnClickButton_open_one_key() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OpenBox(const engine::Any& box_no);
    void _OpenBoxOneKey(const engine::Any& boxes);
    void _OpenBoxOneKeyContinue();
    void _EnterNextLayer(const engine::Any& = {});
    void _ShowNextLayer();
    void _UpdateGoodsChange(const engine::Any& = {});
    void _OnSecondsUpdate();
    void _Release();

    Tavrel::SceneObjectPool<ItemEventGodTreasureHouseUITpl> _pool;
    std::vector<engine::Ref<ItemEventGodTreasureHouseUITpl>> _items;
    engine::Ref<UIThingClickTips> _thing_best;
    std::vector<int32_t> _box_no_list;
    std::size_t _play_index = 0;
    // Counts the showings, so that a next-layer step scheduled before a hide does nothing after it.
    int _showing = 0;
    // Counts the one-key sequences, so that a box's opening from a stopped one does not drive the next.
    int _sequence = 0;
    bool _attached = false;
};

// One best prize in the preview: its layer and its item.
class ItemEventTreasureHouseRewardUITpl
    : public engine::FreshCloneable<ItemEventTreasureHouseRewardUITpl,
                                    UICodeGenerate::ItemEventTreasureHouseRewardUITplGen> {
  public:
    void OnAwake() override;
    void UpdateInfo(int32_t layer, const std::string& thing_desc);

  private:
    engine::Ref<UIThingClickTips> _thing;
};

// The best prize of every layer, lowest layer first.
class EventTreasureHouseRewardUIDialog : public UICodeGenerate::EventTreasureHouseRewardUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventTreasureHouseRewardUIDialog";
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    std::vector<ItemEventTreasureHouseRewardUITpl*> rows() const { return _pool.GetActive(0); }

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_confirm() override;

  private:
    Tavrel::SceneObjectPool<ItemEventTreasureHouseRewardUITpl> _pool;
};
