#pragma once
// Rerolling a relic's random attributes: "Reset" rolls candidates that show beside the current ones, "Save" keeps
// them, "Cancel" drops them here only. Points gathered by resetting, once they reach the price, let the player
// replace one current attribute by any other row (RelicOptionalAttrUIDialog). The server checks tickets and
// points; the dialog only shows them. Any relic change brings the dialog back to the current attributes.
//
//   RelicResetUIDialog::Open(relic);

#include <array>
#include <map>
#include <memory>

#include "Game/Relic/RelicInfo.h"
#include "RelicOptionalAttrUIDialogGen.h"
#include "RelicOptionalAttrUITplGen.h"
#include "RelicResetUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class ItemAttributeUITpl;
class UIThingRelic;

class RelicResetUIDialog : public UICodeGenerate::RelicResetUIDialogGen {
  public:
    static constexpr std::size_t kRows = 3;
    static constexpr int kFaqId = 194639;
    static constexpr float kProgressSeconds = 0.2f;

    static void Open(const RelicInfoPtr& relic);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    const RelicInfoPtr& relic_info() const { return _relic_info; }

  protected:
    void _OnClickButton_reset() override;
    void _OnClickButton_save() override;
    void _OnClickButton_cancel() override;
    void _OnClickButton_faq() override;

  private:
    void _RefreshRelic(const engine::Any& = {});
    void _RefreshPoints();
    void _NormalState();
    void _OnResetOperate(const engine::Any& rolled);
    void _OnSetOptionalAttr(const engine::Any& index);
    void _OpenOptional(std::size_t index);
    bool _PointsReachPrice() const;

    RelicInfoPtr _relic_info;
    engine::Ref<UIThingRelic> _icon_relic;
    std::array<engine::Ref<ItemAttributeUITpl>, kRows> _list_attr_before, _list_attr_after;
    std::array<engine::Ref<engine::Button>, kRows> _list_btn_optional;
    std::array<engine::Ref<engine::Node>, kRows> _list_effect_attr_before;
};

// One row of the table the player may choose from.
class RelicOptionalAttrUITpl
    : public engine::FreshCloneable<RelicOptionalAttrUITpl, UICodeGenerate::RelicOptionalAttrUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(const RelicAttrRandomConfig& row, const RelicInfo& relic, engine::Callback<void()> click_cb);
    void SetSelected(bool selected);

  protected:
    void _OnClickbutton_select() override;

  private:
    engine::Ref<ItemAttributeUITpl> _attr_ui_tpl;
    engine::Callback<void()> _click_cb;
};

class RelicOptionalAttrUIDialog : public UICodeGenerate::RelicOptionalAttrUIDialogGen {
  public:
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    void OnDestroyed() override;
    // Lists every random-attribute row but the one at change_attr_index, which shows as the one replaced.
    void SetInfo(const RelicInfoPtr& relic, int32_t change_attr_index);
    int32_t selected_attr_id() const { return _selected_attr_id; }
    std::size_t rowCount() const { return _dic_attr_id_to_tpl.size(); }
    void Select(int32_t attr_id);

  protected:
    void _OnClickButton_save() override;
    void _OnClickButton_cancel() override;

  private:
    void _Close(const engine::Any& = {});

    RelicInfoPtr _relic_info;
    int32_t _change_attr_index = -1;
    int32_t _selected_attr_id = 0;
    std::map<int32_t, engine::Ref<RelicOptionalAttrUITpl>> _dic_attr_id_to_tpl;
    Tavrel::SceneObjectPool<RelicOptionalAttrUITpl> _pool_optional_attrs;
    engine::Ref<ItemAttributeUITpl> _attr_before;
};
