#pragma once
// The advert of the timed summon event, offered once a day by the lobby's login pop-ups while the event is
// open: the featured hero of the event's first summon item with its picture and the time left. Its buy button
// leads into the limited summon scene.

#include <cstdint>

#include "EventSummonFaceUIDialogGen.h"
#include "Game/Summon/SummonPlaceInfo.h"
#include "engine/core/Any.h"
#include "framework/assets/SpineManager.h"

class EventSummonFaceUIDialog : public UICodeGenerate::EventSummonFaceUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventSummonFaceUIDialog";
    static constexpr float kMaskAlpha = 0.8f;

    static void Open();

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHide() override;

    int32_t eventType() const { return _event_type; }
    // Once a second while shown.
    void _UpdateSecond();

  protected:
    void _OnClickButton_buy() override;
    void _OnClickButton_close() override;

  private:
    SummonPlaceInfo* _summon_info = nullptr;
    int32_t _event_type = 0;
    Tavrel::ISpineHero* _spine_hero = nullptr;
    bool _second_registered = false;
};
