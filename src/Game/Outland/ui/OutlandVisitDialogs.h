#pragma once
// The outland's visit screens: who liked or assisted the player's outland (with the speed-up left, counting
// down), the assist confirmation with the assists left today, the notice that rises for a like or an assist,
// and the heart hub.

#include <string>

#include "Game/Outland/OutlandVisitProxy.h"
#include "OutlandAssistConfirmUIDialogGen.h"
#include "OutlandBeVisitedLogUIDialogGen.h"
#include "OutlandBeVisitedLogUITplGen.h"
#include "OutlandHeartUISceneGen.h"
#include "VisitNotifyUIFlowGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class OutlandBeVisitedLogUITpl
    : public engine::FreshCloneable<OutlandBeVisitedLogUITpl, UICodeGenerate::OutlandBeVisitedLogUITplGen> {
  public:
    void SetInfo(const ProtoMessage::MsgOutlandBeVisitedLog& log_info);
    // "n minutes/hours/days ago" for a visit that long ago, at least one minute.
    static std::string ElapsedText(int32_t elapsed);

  protected:
    void _OnClickButton_visit() override;

  private:
    ProtoMessage::MsgOutlandBeVisitedLog _log_info;
};

class OutlandBeVisitedLogUIDialog : public UICodeGenerate::OutlandBeVisitedLogUIDialogGen {
  public:
    static constexpr float interval = 0.5f;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void Refresh();
    // "0:00:00" once nothing is left, else hours:minutes:seconds without leading zeros.
    static std::string RemainText(int32_t left);

  private:
    void _OnUpdate();
    Tavrel::SceneObjectPool<OutlandBeVisitedLogUITpl> _pool;
    float time_counter = 0;
};

class OutlandAssistConfirmUIDialog : public UICodeGenerate::OutlandAssistConfirmUIDialogGen {
  public:
    // Over the visited outland that is held now.
    static void Open();
    void OnShowDialog(const engine::Any& param = {}) override;

  protected:
    void _OnClickButton_ok() override;

  private:
    std::string _other_uid;
};

class VisitNotifyUIFlow : public engine::FreshCloneable<VisitNotifyUIFlow, UICodeGenerate::VisitNotifyUIFlowGen> {
  public:
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 1;

    Tavrel::LayerType GetLayer() const override { return Tavrel::LayerType::TIPS; }
    void SetInfo(const std::string& message);

  private:
    void PlayAni();
    void _Done();
    glm::vec2 _start{};
};

// The notices; each call shows a new one at once, several may rise together.
class VisitNotifyUIFlowPool {
  public:
    static VisitNotifyUIFlowPool& getInstance();
    void ShowVisitNotify(const std::string& message);
    void Despawn(VisitNotifyUIFlow* notice);

  private:
    VisitNotifyUIFlowPool();
    Tavrel::SceneObjectPoolAutoSetTemplate<VisitNotifyUIFlow> _pool;
};

class OutlandHeartUIScene : public UICodeGenerate::OutlandHeartUISceneGen {
  public:
    static void Open();

  protected:
    void _OnClickanimal_btn() override;
    void _OnClickfunction1_btn() override;
    void _OnClickfunction2_btn() override;
    void _OnClickfunction3_btn() override;
    void _OnClickButton_faq() override;
    void _OnClickButton_close() override;
};
