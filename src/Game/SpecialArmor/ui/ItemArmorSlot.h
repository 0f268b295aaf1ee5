#pragma once
// A feed slot of the special-armor devour scene: a special armor (its picture, red frame and star) or a goods
// item (its picture and quality frame), an add sign while empty, and a selection mark. A tap reports the slot's
// index and plays "btn_choose".

#include <cstdint>
#include <memory>

#include "ButtonArmorGemUITplGen.h"
#include "Game/SpecialArmor/SpecialArmorProxy.h"
#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

class ItemArmorSlot : public engine::FreshCloneable<ItemArmorSlot, UICodeGenerate::ButtonArmorGemUITplGen>,
                      public engine::IPointerClickHandler {
  public:
    engine::Callback<void(int)> func_click;
    int slot_index = 0;
    SpecialArmorPtr armor;
    int32_t goods_id = 0;

    void OnAwake() override;
    void onPointerClick(engine::PointerEventData&) override;

    // None leaves the slot empty.
    void ShowArmor(const SpecialArmorPtr& shown);
    void ShowGoods(int32_t id);
    void SetEmpty();
    bool IsEmpty() const { return goods_id == 0 && !armor; }
    void SetSelected(int index) { SetSelected(index == slot_index); }
    void SetSelected(bool selected);
    bool selected() const;

  private:
    void ensureBound();
    void _ShowArmor(const std::string& icon, int quality, int star);
    void showPicture(const std::string& path, int quality, int thing_type);

    bool _bound = false;
};
