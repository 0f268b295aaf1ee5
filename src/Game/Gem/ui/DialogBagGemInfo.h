#pragma once
// One gem kind from the bag: its picture, name in its quality colour and the attributes it adds. Upgrade opens
// the merge dialog for it, one-key upgrade the one-key merge dialog; both close this one. Help opens the gem
// help entry. The dialog shows what it was filled with.

#include "BagJewelDetailUIDialogGen.h"
#include "Game/Gem/GemConfig.h"

class UIThing;

class DialogBagGemInfo : public UICodeGenerate::BagJewelDetailUIDialogGen {
  public:
    static constexpr int kHelpEntry = 70066;

    void OnAwake() override;
    // Null changes nothing.
    void setGemInfo(engine::Ptr<GemConfig> row);
    engine::Ptr<GemConfig> gem() const { return _gem_config; }

  protected:
    void _OnClickButton_upgrade() override;
    void _OnClickButton_one_key_upgrade() override;
    void _OnClickButton_help() override;

  private:
    engine::Ref<UIThing> ui_thing;
    engine::Ptr<GemConfig> _gem_config;
};
