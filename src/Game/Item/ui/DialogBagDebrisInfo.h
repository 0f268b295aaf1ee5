#pragma once
// Shows one hero shard stack with its name and story. Calling composes the hero in the fragment summon scene,
// unless the hero is already owned; exchanging opens the shard sale. The dialog shows what it was filled with.

#include "BagPatchDetailUIDialogGen.h"
#include "Game/Item/Thing.h"

class UIThing;

class DialogBagDebrisInfo : public UICodeGenerate::BagPatchDetailUIDialogGen {
  public:
    void OnAwake() override;
    void OnHideDialog() override;
    void SetGoodsInfo(const ThingPtr& debris);
    const ThingPtr& debris() const { return _debris_info; }

    void _OnClickButton_call() override;
    void _OnClickButton_exchange() override;

  private:
    ThingPtr _debris_info;
    engine::Ref<UIThing> ui_thing;
};
