#pragma once
// The gem choice for an empty slot of the hero on display: every owned gem of a type the hero does not wear,
// types in ascending order and the higher levels of a type first. Choosing one hands its config id to the
// caller's callback and closes the dialog. The show parameter is the slot id.

#include <memory>

#include "Game/Common/ScreenTemplatePool.h"
#include "Game/Gem/GemConfig.h"
#include "GemSelectUITplGen.h"
#include "PanelGemUIDialogGen.h"
#include "engine/core/Callback.h"

class UIThing;

// One gem of the choice: icon with the owned count, name and what it adds.
class GemSelectUITpl : public engine::FreshCloneable<GemSelectUITpl, UICodeGenerate::GemSelectUITplGen> {
  public:
    engine::Callback<void(int32_t)> func_click;

    void OnAwake() override;
    void setGemInfo(engine::Ptr<GemConfig> gem, int64_t count);
    int32_t cfg_id() const { return _cfg_id; }

  protected:
    void _OnClickButton_up() override;

  private:
    void ensureBound();

    int32_t _cfg_id = 0;
    engine::Ref<UIThing> ui_thing;
    bool _bound = false;
};

class PanelGemUIDialog : public UICodeGenerate::PanelGemUIDialogGen {
  public:
    PanelGemUIDialog();
    ~PanelGemUIDialog() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void SetSelectCallback(engine::Callback<void(int32_t)> callback) { select_callback = std::move(callback); }
    int32_t slot() const { return slot_id; }

  private:
    void _onSelect(int32_t cfg_id);

    int32_t slot_id = 0;
    engine::Callback<void(int32_t)> select_callback;
    std::unique_ptr<ScreenTemplatePool<GemSelectUITpl>> pool;
};
