#pragma once
// Merging owned gems into gems of the next level: pick a stack from the list, choose how many of the next level
// to make (0 to owned div need), see the coin, confirm. The dialog stays open and follows the gem store; when the
// chosen stack is used up it moves to the first stack owned. The show parameter is the gem config id to start
// with (0 for none).

#include <memory>
#include <string>

#include "Game/Gem/GemConfig.h"
#include "IconBagJewelUITplGen.h"
#include "ItemBagJewelSyntherisUITplGen.h"
#include "JewelSynthesisUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class UIThing;
class ItemArmorObjectSelect;

// The merge dialog's two gem cells: icon, name and attributes in the quality colour; none hides the cell.
class DialogGemUpgradeShowItem
    : public engine::FreshCloneable<DialogGemUpgradeShowItem, UICodeGenerate::IconBagJewelUITplGen> {
  public:
    void OnAwake() override;
    void showGem(engine::Ptr<GemConfig> gem);
    void hide();

  private:
    void ensureBound();
    engine::Ref<UIThing> _icon;
};

// A small gem cell (icon and name); no screen places it yet.
class DialogGemUpgradeSelectItem
    : public engine::FreshCloneable<DialogGemUpgradeSelectItem, UICodeGenerate::ItemBagJewelSyntherisUITplGen> {
  public:
    void OnAwake() override;
    void showGem(engine::Ptr<GemConfig> gem);
    void hide();

  private:
    engine::Ref<UIThing> _icon;
};

class DialogGemUpgrade : public UICodeGenerate::JewelSynthesisUIDialogGen {
  public:
    DialogGemUpgrade();
    ~DialogGemUpgrade() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // Adds n to the count and checks it again.
    void onBtnChangeCount(int n);

    engine::Ptr<GemConfig> selected() const { return select_gem_config; }
    int count() const { return count_now; }
    int countMax() const { return count_max; }

  protected:
    void _OnClickButton_add() override;
    void _OnClickButton_reduce() override;
    void _OnClickButton_max() override;
    void _OnClickButton_confirm() override;
    void _OnChangeInputField_count() override;

  private:
    void refresh(int32_t cfg_id);
    void select(int32_t cfg_id);
    void rebuildList(int32_t marked);
    void checkCount();
    void onGemChange(const engine::Any& = {});
    void onRowClick(const std::string& id);

    engine::Ref<DialogGemUpgradeShowItem> left_gem, right_gem;
    engine::Ref<UIThing> result_gem;
    std::unique_ptr<Tavrel::SceneObjectPool<ItemArmorObjectSelect>> gem_pool;
    engine::Ptr<GemConfig> select_gem_config;
    int64_t signal_price = 0;
    int count_now = 0;
    int count_max = 0;
};
