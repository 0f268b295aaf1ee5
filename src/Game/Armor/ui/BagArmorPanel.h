#pragma once
// The bag's armour tab: the unworn armours with their count against the armour bag's room, the way to more room,
// to fusion and to selling a whole quality; an armour opens its detail.

#include <optional>
#include <string>
#include <vector>

#include "Game/Armor/HeroArmor.h"
#include "Game/Item/widgets/BagSaleUIDialog.h"
#include "ItemBagArmorUITplGen.h"
#include "PanelBagArmorUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

class IconArmor;

// One armor of the bag's armor page: the armor icon and its level.
class ItemBagArmor : public engine::FreshCloneable<ItemBagArmor, UICodeGenerate::ItemBagArmorUITplGen> {
  public:
    std::string string_id;

    void OnAwake() override;
    void OnHide() override;
    void setArmorInfo(const HeroArmorPtr& armor);
    // The icon reports the armor id of a click.
    void setClickCallBack(engine::Callback<void(const std::string&)> callback);
    void clear();
    void setArmorIconEffectLocalOffset(float x, float y);
    void AddQualityEffectIfNull();
    IconArmor* icon() const { return _ui_armor.get(); }

  private:
    engine::Ref<IconArmor> _ui_armor;
};

// The armor page lists the unworn armors in the store's order, five new cells a frame, so a full bag opens
// without a long first frame.
class PanelBagArmor : public UICodeGenerate::PanelBagArmorUITplGen {
  public:
    static constexpr int kCellsPerFrame = 5;

    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    // Cells shown so far, in order.
    std::vector<ItemBagArmor*> cells() const;

  protected:
    void _OnClickButton_add_limit() override;
    void _OnClickButton_fusion() override;
    void _OnClickButton_sell_out() override;

  private:
    void refreshCount(const engine::Any& = {});
    // The monthly card adds room while it runs.
    void onMonthCardChange() { refreshCount(); }
    void rebuild(const engine::Any& = {});
    void step();
    void onArmorClick(const std::string& armor_id);

    std::optional<std::vector<HeroArmorPtr>> _armors;
    size_t _step = 0;
};

// Sells every unworn armour of one quality.
class DialogSellArmors : public BagSaleUIDialog {
  protected:
    const SaleKind& kind() const override;
    std::vector<SalePiece> pieces() const override;
    void listen(bool on) override;
    void sell(const std::string& ids) override;
};
