#pragma once
// The awake wheel: the player gives gift goods to the shown hero to raise its feeling points, and each feeling
// star adds per-mille attribute bonuses. PanelAwakenUITpl shows the feeling bar, the four gift slots and the
// bonuses now and at the next star; it works wherever a host shows it and follows the hero store's shown hero.
//
// A gift slot (ItemAwakenGiftUITpl) sends one gift per click and, held down, repeats on the frame schedule of
// HoldRepeat while the player still holds the goods; with none left it opens the how-to-get dialog and stops.
// An attribute row (ItemAwakenAttributeUITpl) shows "+1.5%" and the next star's value in brackets.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Common/HoldRepeat.h"
#include "Game/Hero/widgets/AttributeWidgets.h"
#include "ItemAwakenAttributeUITplGen.h"
#include "ItemAwakenGiftUITplGen.h"
#include "PanelAwakenUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/render/Image.h"
#include "engine/ui/EventSystem.h"
#include "protocol/ServerShared.h"

class ItemHeroAwakenStarUITpl;

class ItemAwakenGiftUITpl : public engine::FreshCloneable<ItemAwakenGiftUITpl, UICodeGenerate::ItemAwakenGiftUITplGen> {
  public:
    engine::Callback<void(int32_t)> OnItemClick;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    // Shows the goods' icon, name and held count; an id without a goods row changes nothing but the id.
    void setInfo(int32_t gift_id);
    int32_t giftId() const { return _gift_id; }
    int32_t giftCount() const { return _gift_count; }

    void OnPointerDown(engine::PointerEventData&);
    void OnPointerExit(engine::PointerEventData&);

  protected:
    void _OnClickButton_item() override;

  private:
    void _showGoods();
    void _updateCount(const engine::Any& = {});
    void _onUpdate();
    bool _haveOne() const;

    int32_t _gift_id = 0;
    int32_t _gift_count = 0;
    HoldRepeat _hold;
};

class ItemAwakenAttributeUITpl
    : public engine::FreshCloneable<ItemAwakenAttributeUITpl, UICodeGenerate::ItemAwakenAttributeUITplGen> {
  public:
    ServerShared::AttributeFight attr_type = ServerShared::AttributeFight::NONE;

    void OnAwake() override;
    void setAttrType(ServerShared::AttributeFight type);
    // Both in per mille; a next value of 0 hides the bracket.
    void showAttr(int32_t value, int32_t next);
    void clear();

  private:
    void _apply();
    std::optional<int32_t> _value;
    int32_t _next = 0;
};

// The attribute row of the awakening result; no screen shows it yet.
class ItemAwakeCompleteAttributeUITpl
    : public engine::FreshCloneable<ItemAwakeCompleteAttributeUITpl, ItemAttributeUITpl> {};

class PanelAwakenUITpl : public engine::FreshCloneable<PanelAwakenUITpl, UICodeGenerate::PanelAwakenUITplGen> {
  public:
    static constexpr float kTweenSeconds = 1.0f;
    static constexpr float kWheelEffectLife = 10.0f;
    static constexpr float kGiftEffectLife = 2.0f;

    void OnAwake() override;
    void OnAwakeFinished() override;
    void OnShow() override;
    void OnHide() override;
    void OnGiftItemClick(int32_t gift_id);

    const std::vector<engine::Ref<ItemAwakenAttributeUITpl>>& attributeRows() const { return _lst_attrs; }
    const std::vector<engine::Ref<ItemAwakenGiftUITpl>>& giftSlots() const { return _lst_gifts; }

  private:
    void _initGift();
    void _initAttr();
    void _initStar();
    void _updateInfo(const engine::Any& = {});

    std::vector<engine::Ref<ItemAwakenAttributeUITpl>> _lst_attrs;
    std::vector<engine::Ref<ItemAwakenGiftUITpl>> _lst_gifts;
    std::vector<engine::Ref<ItemHeroAwakenStarUITpl>> _lst_stars;
    std::map<int32_t, int> _dict_gift_ids;
    float _exp_max_height_default = 0;
    engine::Ref<engine::Image> _exp_mask;
};
