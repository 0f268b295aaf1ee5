#pragma once
// The linked summon: a full-screen scene that hosts the event summon panel on the linked summon place (200) and
// counts down the fourteen days the summon promotion runs, and its announcement pop-up, which shows the place's
// hero and leads to the scene while the promotion is on.
//
//   EventSummonUIScene::Open();   // the lobby's link-summon button

#include <string>

#include "EventSummonShowUIDialogGen.h"
#include "EventSummonUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Ref.h"

namespace Tavrel {
class ISpineHero;
}
class EventSummonUITpl;

// The count-down of the summon promotion: whole days and the rest as HH:MM:SS, never below zero.
std::string linkSummonTimeText();

class EventSummonUIScene : public UICodeGenerate::EventSummonUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventSummonUIScene";
    static constexpr int kLinkSummonPlace = 200;
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateShowTime();
    EventSummonUITpl* panel() const { return _panel_event_summon.get(); }

  protected:
    void _OnClickButton_return() override;

  private:
    engine::Ref<EventSummonUITpl> _panel_event_summon;
};

class EventSummonShowUIDialog : public UICodeGenerate::EventSummonShowUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventSummonShowUIDialog";
    static constexpr float kFigureScale = 2.0f;  // the place's hero fills the card's stage
    static void Open();

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void _ShowHero(const engine::Any& = {});
    void UpdateShowTime();
    bool hasHero() const { return _spine_hero != nullptr; }

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;

  private:
    Tavrel::ISpineHero* _spine_hero = nullptr;
};
