#pragma once
// The summon score page: the player's score, the time left and one row per reward step, each claiming its step,
// marking it received, or, while the score is short, following the step's jump link. A host shows it through
// the tab-panel operations.

#include <memory>

#include "ActivityProtocol.pb.h"
#include "PanelSummonScoreUITplGen.h"
#include "SummonScoreItemUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/IUIPanel.h"

class SummonScoreItemUITpl
    : public engine::FreshCloneable<SummonScoreItemUITpl, UICodeGenerate::SummonScoreItemUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgActivitySummonScoreConfig& config);
    void OnHide() override;
    const ProtoMessage::MsgActivitySummonScoreConfig& config() const { return _config; }

  protected:
    void _OnClickButton_cant_receive() override;
    void _OnClickButton_receive() override;
    void _OnClickButton_received() override;

  private:
    // A copy: the holder's list is re-sorted and replaced while rows show it.
    ProtoMessage::MsgActivitySummonScoreConfig _config;
};

class PanelSummonScoreUITpl : public UICodeGenerate::PanelSummonScoreUITplGen, public Tavrel::IUIPanel {
  public:
    PanelSummonScoreUITpl();
    ~PanelSummonScoreUITpl() override;
    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowPanel(const engine::Any& param = {}) override;
    void OnHidePanel() override;
    engine::Node* panelNode() override { return node(); }
    void RefreshUI(const engine::Any& = {});
    void OnSecondUpdate();
    std::vector<SummonScoreItemUITpl*> rows() const;

  private:
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<SummonScoreItemUITpl>> _pool;
};
