#pragma once
// The relic forge: the player picks a target relic and the relics its level asks to consume, and strengthens it
// by one level; the automatic strengthening offers the store's ready proposals. The list marks worn and picked
// relics and locks those that cannot serve as the next material. Every relic change redraws the page, and the
// target stays picked while it is below its maximum and still held.
//
//   RelicStrengthenUIScene::Open(relic);   // or Open() to start with nothing picked

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Relic/RelicInfo.h"
#include "Game/Relic/ui/RelicStrengthenSuccessUIDialog.h"
#include "ItemRelicAutoStrengthenUITplGen.h"
#include "ItemRelicStrengthenUITplGen.h"
#include "RelicAutoStrengthenUIDialogGen.h"
#include "RelicStrengthenUISceneGen.h"
#include "framework/core/SceneObjectPool.h"

class RelicAttributeFixdUITpl;
class UIThingRelic;

// One relic of the forge's list.
class ItemRelicStrengthenUITpl
    : public engine::FreshCloneable<ItemRelicStrengthenUITpl, UICodeGenerate::ItemRelicStrengthenUITplGen> {
  public:
    engine::Callback<void(const RelicInfoPtr&)> act_click;

    void OnAwake() override;
    void SetRelic(const RelicInfoPtr& relic);
    void SetSelect(bool on);
    void SetLock(bool on);
    // Locked unless the relic has exactly that level, materials are missing, and no same-kind material is asked
    // for or the relic is of that kind while same-kind materials are missing; never locked without a level.
    void SetLock(int32_t quality_level, int32_t relic_cid, bool if_need, bool if_need_same);
    std::string relic_id() const { return _relic ? _relic->relic_id : std::string(); }
    const RelicInfoPtr& relic() const { return _relic; }
    bool locked() const;

  protected:
    void _OnClickButton_click() override;

  private:
    engine::Ref<UIThingRelic> _icon_relic;
    RelicInfoPtr _relic;
};

class RelicStrengthenUIScene : public UICodeGenerate::RelicStrengthenUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Relic/RelicStrengthenUIScene";
    static constexpr int kFaqId = 164729;
    static constexpr std::size_t kSlots = 2;

    static void Open(const RelicInfoPtr& relic = nullptr);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;

    const RelicInfoPtr& target() const { return _relic_select; }
    const std::vector<RelicInfoPtr>& materials() const { return _lst_relic_need; }
    const std::vector<ItemRelicStrengthenUITpl*>& items() const { return _lst_item; }
    void OnItemClick(const RelicInfoPtr& relic) { _OnItemClick(relic); }

  protected:
    void _OnClickButton_auto_strengthen() override;
    void _OnClickButton_close() override;
    void _OnClickButton_get() override;
    void _OnClickButton_help() override;
    void _OnClickButton_strengthen() override;

  private:
    void _UpdateRelic(const engine::Any& = {});
    void _UpdateRelicSelect();
    void _ClearSelect();
    void _ClearNeed();
    void _UpdateIconRelicSelect();
    void _ShowQualityLevel(int32_t quality_level);
    void _UpdateRelicNeed();
    void _UpdateRelicList();
    void _CreateItem(const RelicInfoPtr& relic);
    void _UpdateItemState(ItemRelicStrengthenUITpl& item);
    void _UpdateAllItemState();
    void _OnItemClick(const RelicInfoPtr& relic);
    void _Strengthen();

    engine::Ref<RelicAttributeFixdUITpl> _relic_attr;
    engine::Ref<UIThingRelic> _icon_relic_select;
    std::array<engine::Ref<UIThingRelic>, kSlots> _lst_icon_need;
    std::array<engine::Ref<engine::Image>, kSlots> _lst_obj_need;
    std::vector<ItemRelicStrengthenUITpl*> _lst_item;
    RelicQualityBadges _dic__quality_level__image;
    Tavrel::SceneObjectPool<ItemRelicStrengthenUITpl> _pool;
    RelicInfoPtr _relic_select;
    std::vector<RelicInfoPtr> _lst_relic_need;
    std::set<std::string> _hash_set_id_select;
    int32_t _relic_cid_need = 0;
    int32_t _relic_cid_need_count = 0;
    int32_t _quality_level_need = 0;
    int32_t _relic_need_count_all = 0;
};

// One ready proposal: the target, its materials and the relic it becomes.
class ItemRelicAutoStrengthenUITpl
    : public engine::FreshCloneable<ItemRelicAutoStrengthenUITpl, UICodeGenerate::ItemRelicAutoStrengthenUITplGen> {
  public:
    void OnAwake() override;
    void InitSelect();
    void SetInfo(const std::string& relic_id_to, const std::vector<std::string>& material_ids);
    bool is_on() const;

    // The target followed by its materials, joined by ",".
    std::string relic_id_auto_strengthen;
    std::string relic_id_to;
    // The materials joined by "|".
    std::string relic_id_from;

  private:
    engine::Ref<UIThingRelic> _icon_relic_to, _icon_relic_get;
    std::array<engine::Ref<UIThingRelic>, 2> _lst_icon_relic_from;
};

class RelicAutoStrengthenUIDialog : public UICodeGenerate::RelicAutoStrengthenUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    const std::vector<ItemRelicAutoStrengthenUITpl*>& items() const { return _lst_item; }

  protected:
    void _OnClickButton_ok() override;

  private:
    Tavrel::SceneObjectPool<ItemRelicAutoStrengthenUITpl> _pool;
    std::vector<ItemRelicAutoStrengthenUITpl*> _lst_item;
};
