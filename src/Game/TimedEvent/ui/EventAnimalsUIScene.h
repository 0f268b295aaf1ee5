#pragma once
// The outland-animal offer: an animal sold once for a store product, and the preview that announces it after
// login. The purchase is confirmed to the server once paid; a player who owns the animal is asked first.
//
//   EventAnimalsUIScene::Open();  // offer 1

#include <cstdint>
#include <optional>
#include <string>

#include "EventAnimalsPreviewUIDialogGen.h"
#include "EventAnimalsUISceneGen.h"
#include "EventProtocol.pb.h"
#include "engine/core/Any.h"

namespace Tavrel {
class ISpineHero;
}

class EventAnimalsUIScene : public UICodeGenerate::EventAnimalsUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "EventAnimals/EventAnimalsUIScene";
    static void Open();

    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_return() override;

  private:
    void _OnUpdate(const engine::Any& = {});
    void _UpdateInfo();
    void _OnSecondsUpdate();
    void _Purchase();
    void _Release();

    std::optional<ProtoMessage::MsgEventConfig> _config_event;
    std::optional<ProtoMessage::MsgEventAnimalsConfig> _config_Animals;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    bool _shown = false;
};

class EventAnimalsPreviewUIDialog : public UICodeGenerate::EventAnimalsPreviewUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "EventAnimals/EventAnimalsPreviewUIDialog";

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_goto() override;
    void _OnClickButton_close() override;

  private:
    void _OnSecondsUpdate();

    std::optional<ProtoMessage::MsgEventConfig> _config_event;
    std::optional<ProtoMessage::MsgEventAnimalsConfig> _config_Animals;
    bool _counting = false;
};
