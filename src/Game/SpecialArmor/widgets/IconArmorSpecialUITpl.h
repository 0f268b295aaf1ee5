#pragma once
// The small icon of one special armor: its picture on the red quality background and frame, its star and, when
// asked, its name. A tap reports the armor's id (empty without an armor) and plays "btn_choose"; an icon that
// nothing listens to is a picture, and a tap on it goes on to what it lies on (its row's button). Lists take
// these icons from an IconArmorSpecialPool of their own, which clears an icon when it goes back.
//
//   IconArmorSpecialUITpl* icon = _pool.Spawn(c_content_thing->node(), group);
//   icon->SetInfo(armor, true);
//   icon->armor_id_select_call_back = {this, &PanelBagArmorSpecialUITpl::onArmorClick};

#include <string>
#include <typeinfo>

#include "Game/Common/ScreenTemplatePool.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "IconArmorSpecialUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

class IconArmorSpecialUITpl
    : public engine::FreshCloneable<IconArmorSpecialUITpl, UICodeGenerate::IconArmorSpecialUITplGen>,
      public engine::IPointerClickHandler,
      public engine::IHandlerFilter {
  public:
    static constexpr int kQuality = 6;  // special armor is always drawn in red

    SpecialArmorPtr armor;
    engine::Callback<void(const std::string&)> armor_id_select_call_back;

    void onPointerClick(engine::PointerEventData&) override;
    bool handlesEvent(const std::type_info& kind) const override;

    // None clears the icon.
    void SetInfo(const SpecialArmorPtr& shown, bool show_name);
    void SetInfo(const std::string& icon_path, int star);
    void clear();

  private:
    // A widget added to a template that is not awake yet binds its children on first use.
    void ensureBound();
    void showIcon(const std::string& path);

    int _show_icon_idx = 0;
};

// Copies of the icon's screen template; an icon going back is cleared and forgets its tap callback.
class IconArmorSpecialPool : public ScreenTemplatePool<IconArmorSpecialUITpl> {
  public:
    IconArmorSpecialPool();
};
