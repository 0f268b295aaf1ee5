#pragma once
// Shows one shard stack with its name and story. For a hero shard, calling composes the hero in the fragment
// summon scene unless the hero is already owned; for a god shard it leads to the owned hero's god awakening
// unless that hero has advanced. Exchanging opens the shard sale. The dialog shows what it was filled with.

#include "BagPatchDetailUIDialogGen.h"
#include "Game/Item/ThingPtr.h"

class UIThing;

class DialogBagDebrisInfo : public UICodeGenerate::BagPatchDetailUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // A hero-shard or god-shard stack, by the item's kind.
    void SetGoodsInfo(const ThingPtr& debris);
    const ThingPtr& debris() const { return _debris_info ? _debris_info : _god_debris_info; }

    void _OnClickButton_call() override;
    void _OnClickButton_exchange() override;

  private:
    void showHeroShard(const ThingPtr& debris);
    void showGodShard(const ThingPtr& debris);
    void callGodShard();

    ThingPtr _debris_info;
    ThingPtr _god_debris_info;
    engine::Ref<UIThing> ui_thing;
};
