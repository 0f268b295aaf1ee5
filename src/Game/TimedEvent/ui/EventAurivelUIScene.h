#pragma once
// The Aurivel offer: a hero sold for a store product, with its figure, background, name, quality, description,
// the package's items, the price and the purchases left. Once paid, the purchases are asked for again and the
// page redraws from the reply. The page leaves when the event's time runs out.
//
//   EventAurivelUIScene::Open();  // offer 1

#include <cstdint>
#include <optional>
#include <string>

#include "EventAurivelUISceneGen.h"
#include "EventProtocol.pb.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

namespace Tavrel {
class ISpineHero;
}
struct HeroConfig;

class EventAurivelUIScene : public UICodeGenerate::EventAurivelUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventAurivelUIScene";
    static constexpr float kFigureScale = 2.0f;  // the offer's hero fills the stage over the offer card
    static constexpr const char* kJobBgPrefix = "Assets/Textures/UIResources/Common/~pictures/HeroBg@/img_job_bg_";

    // The parameter is the offer id in decimal; empty for offer 1.
    static void Open(const std::string& param = {});
    // The offer a show parameter names; 1 for none.
    static int32_t OfferOf(const engine::Any& param);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

  protected:
    void _OnClickButton_return() override;
    void _OnClickButton_skin() override;
    void _OnClickButton_skill_attr() override;
    void _OnClickButton_buy() override;

  private:
    void _OnUpdate(const engine::Any& = {});
    void _UpdateInfo();
    void _UpdateBG();
    void _OnSecondsUpdate();
    void _Release();

    std::optional<ProtoMessage::MsgEventConfig> _config_event;
    std::optional<ProtoMessage::MsgEventAurivelConfig> _config_aurivel;
    engine::Ptr<HeroConfig> _config_hero;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    bool _shown = false;
};
