#pragma once
// Exchanges whole shard stacks for star stones. The player ticks stacks (optionally only those of heroes at their
// highest awakening); the sale goes at once only when every ticked stack's hero is at its highest awakening, and
// otherwise asks first. God shards belong to the god-awake store and are listed once it exists.

#include <vector>

#include "DebrisSellUIDialogGen.h"
#include "Game/Item/Thing.h"
#include "ItemDebrisSellUITplGen.h"
#include "engine/util/OrderedMap.h"

class UIThing;

class ItemDebrisSellUITpl : public UICodeGenerate::ItemDebrisSellUITplGen {
  public:
    engine::Callback<void(bool, int)> act_select_debris;

    void OnAwake() override;
    void SetInfo(const ThingPtr& debris);
    void autoSelect();
    int Price() const;
    int id() const { return _thing_debris ? _thing_debris->thing_id() : 0; }

  protected:
    void _OnClickToggle_select(bool on) override;

  private:
    void setTicked(bool on);
    ThingPtr _thing_debris;
    engine::Ref<UIThing> _ui_thing;
};

// The sale rule: at once only when both kinds of ticked stacks pass their highest-awakening test (an empty set
// passes); else ask.
bool debrisSellsWithoutQuestion(bool heroes_all_max, bool gods_all_max);

class DebrisSellUIDialog : public UICodeGenerate::DebrisSellUIDialogGen {
  public:
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const std::vector<engine::Ref<ItemDebrisSellUITpl>>& rows() const { return _lst_items; }

  protected:
    void _OnClickButton_auto_select() override;
    void _OnClickButton_sell() override;
    void _OnClickToggle_awake_max(bool on) override;

  private:
    void _UpdateDebris(const engine::Any& = {});
    void onSelectDebris(bool ticked, int id);
    void refreshTotal();
    void _RequestSell();
    void clearRows();

    engine::OrderedMap<int, bool> _set_debris_id_select;
    std::vector<engine::Ref<ItemDebrisSellUITpl>> _lst_items;
};
