#pragma once
// The bag's tab panels. Each lists what the player owns of its kind under "Content_thing" and returns exactly
// its own icons to the pool (its identity is the spawn group). Only the shown panel listens for changes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Armor/HeroArmor.h"
#include "Game/Item/Thing.h"
#include "Game/Item/widgets/BagTabs.h"
#include "Game/Relic/RelicInfo.h"
#include "ItemBagArmorUITplGen.h"
#include "PanelBagArmorSpecialUITplGen.h"
#include "PanelBagArmorUITplGen.h"
#include "PanelBagDebrisUITplGen.h"
#include "PanelBagGoodsUITplGen.h"
#include "PanelBagRelicUITplGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

class IconArmor;
class UIThing;
class IconArmorSpecialPool;

class PanelBagGoods : public UICodeGenerate::PanelBagGoodsUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  private:
    void refresh(const engine::Any& ids = {});
    void onGoodsClick(int cfg_id);
    BagTabIcons _icons{static_cast<int>(id())};
};

class PanelBagDebris : public UICodeGenerate::PanelBagDebrisUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;
    void refresh(const engine::Any& = {});

  protected:
    void _OnClickButton_exchange() override;

  private:
    void onDebrisClick(const ThingPtr& thing);
    BagTabIcons _icons{static_cast<int>(id())};
};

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
    void rebuild(const engine::Any& = {});
    void step();
    void onArmorClick(const std::string& armor_id);

    std::optional<std::vector<HeroArmorPtr>> _armors;
    size_t _step = 0;
};

class PanelBagRelic : public UICodeGenerate::PanelBagRelicUITplGen {
  public:
    void OnShow() override;
    void OnHide() override;

  protected:
    void _OnClickButton_add_limit() override;
    void _OnClickButton_sell_out() override;
    void _OnClickButton_strengthen() override;

  private:
    void refreshCount(const engine::Any& = {});
    void rebuild(const engine::Any& = {});
    void onRelicClick(const RelicInfoPtr& relic);
};

// The special-armor panel lists the store of its own feature.
class PanelBagArmorSpecialUITpl : public UICodeGenerate::PanelBagArmorSpecialUITplGen {
  public:
    PanelBagArmorSpecialUITpl();
    ~PanelBagArmorSpecialUITpl() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void refresh(const engine::Any& = {});
    void onArmorClick(const std::string& armor_id);

    std::unique_ptr<IconArmorSpecialPool> _pool;
};
