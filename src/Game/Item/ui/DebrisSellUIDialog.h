#pragma once
// Exchanges whole shard stacks, hero shards and god shards, for star stones. The player ticks stacks (optionally
// only those of heroes at their highest awakening); the sale goes at once only when every ticked hero shard's
// hero is at its highest awakening and every ticked god shard's hero at its highest god awakening, and otherwise
// asks first. Every shard change rebuilds the list and drops the ticks.

#include <vector>

#include "DebrisSellUIDialogGen.h"
#include "Game/Item/ThingPtr.h"
#include "ItemDebrisSellUITplGen.h"
#include "engine/util/OrderedMap.h"

class UIThing;

class ItemDebrisSellUITpl : public UICodeGenerate::ItemDebrisSellUITplGen {
  public:
    // Each reports only while its kind of stack is shown.
    engine::Callback<void(bool, int)> act_select_debris;
    engine::Callback<void(bool, int)> act_select_god_debris;

    void OnAwake() override;
    void OnHide() override;
    // A hero-shard or god-shard stack, by the item's kind.
    void SetInfo(const ThingPtr& stack);
    void autoSelect();
    int Price() const;
    int id() const;

  protected:
    void _OnClickToggle_select(bool on) override;

  private:
    void setTicked(bool on);
    ThingPtr _thing_debris;
    ThingPtr _thing_god_debris;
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
    void addRows(std::vector<ThingPtr> stacks, bool god);
    void onSelectDebris(bool ticked, int id);
    void onSelectGodDebris(bool ticked, int id);
    void refreshTotal();
    void _RequestSell();
    void clearRows();

    engine::OrderedMap<int, bool> _set_debris_id_select;
    engine::OrderedMap<int, bool> _set_god_debris_id_select;
    std::vector<engine::Ref<ItemDebrisSellUITpl>> _lst_items;
};
