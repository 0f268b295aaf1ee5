#pragma once
// One face frame of the frame choice, with its new-frame red dot and selection mark.

#include "Game/Player/FaceFrameConfig.h"
#include "ItemFaceFrameChangeUITplGen.h"
#include "engine/core/Callback.h"

class ItemFaceFrameChangeUITpl : public UICodeGenerate::ItemFaceFrameChangeUITplGen {
  public:
    using SelectAction = engine::Callback<void(ItemFaceFrameChangeUITpl*)>;

    void SetInfo(engine::Ptr<FaceFrameConfig> config, SelectAction callback);
    void SetSelect(bool selected);
    engine::Ptr<FaceFrameConfig> Config() const { return _config; }

  protected:
    void _OnClickButton_click() override;

  private:
    bool _is_new = false;
    engine::Ptr<FaceFrameConfig> _config;
    SelectAction _select_action;
};
