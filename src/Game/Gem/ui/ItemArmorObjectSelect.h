#pragma once
// A two-sided selection row: an entry at an even index fills the left side, one at an odd index the right side
// (only that side shows). A tap on the row or its icon reports the entry's id.

#include <memory>
#include <string>
#include <utility>

#include "Game/Armor/HeroArmor.h"
#include "Game/Gem/GemConfig.h"
#include "ItemObjectSelectUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

class UIThing;

class ItemArmorObjectSelect
    : public engine::FreshCloneable<ItemArmorObjectSelect, UICodeGenerate::ItemObjectSelectUITplGen>,
      public engine::IPointerClickHandler {
  public:
    std::string select_id;  // the entry's id as text
    engine::Callback<void(const std::string&)> func_click;

    void OnAwake() override;
    void onPointerClick(engine::PointerEventData&) override { func_click(select_id); }
    void setGemInfo(engine::Ptr<GemConfig> gem, int index, bool selected, int count);
    // An armor piece: its level, name, strengthening and score in its quality's colour; the selection mark stays.
    void setArmorInfo(const HeroArmorPtr& armor, int index);
    bool selected() const;

  private:
    void ensureBound();
    // Shows only the side of the index's parity and returns its text and icon.
    std::pair<engine::Ref<engine::Text>, engine::Ref<UIThing>> side(int index);

    engine::Ref<UIThing> _icon_left;
    engine::Ref<UIThing> _icon_right;
};
