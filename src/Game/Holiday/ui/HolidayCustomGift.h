#pragma once
// The custom gift dialog of a holiday event: the player picks the first and the second reward of a custom gift
// from their candidate lists; the third comes with the gift. Saving stores the picks on the server.

#include <functional>
#include <string>

#include "ActivityHolidayCopyCustomizeGiftUIDialogGen.h"
#include "CustomizeGiftUIDialogGen.h"
#include "Game/Holiday/HolidayEvent.h"
#include "Game/Item/Thing.h"
#include "Game/Item/widgets/UIThingSelectable.h"
#include "engine/render/CanvasGroup.h"
#include "framework/core/SceneObjectPool.h"

template <class Gen>
class HolidayCustomGiftDialog : public Gen {
  public:
    // Opens the dialog as a pop-up on the event's custom gift; slot 1 or 2 edits that slot, 0 the first empty one.
    static void Open(int32_t config_id, int slot, std::function<void()> on_saved);
    void Show(int32_t config_id, int slot, std::function<void()> on_saved);

    std::string selecting_first, selecting_second, selecting_vip;
    bool editingFirst() const { return _is_selecting_first; }
    const std::vector<Game::UIThingSelectable*> candidates() const;

  protected:
    virtual HolidayEventId eventId() const = 0;
    void OnAwake() override;
    void _OnClickButton_ok() override;
    void _OnClickButton_close() override;

    void _OnNoThingFirstClick(bool clear);
    void _OnNoThingSecondClick(bool clear);
    void _DisplaySelecting();
    void _SpawnRewards();
    void _OnCandidate(Game::UIThingSelectable* cell);
    void _OnItemClick(const ThingPtr& thing);
    void _OnLongPress(Game::UIThingSelectable* slot);

    Tavrel::SceneObjectPool<Game::UIThingSelectable> _pool;
    std::function<void()> _on_select_over;
    Game::UIThingSelectable* _select_1 = nullptr;
    Game::UIThingSelectable* _select_2 = nullptr;
    Game::UIThingSelectable* _vip = nullptr;
    engine::CanvasGroup* _canvas_group = nullptr;
    ProtoMessage::MsgCfgActivityHolidayCustomGift _config;
    bool _is_selecting_first = true;
};

class CustomizeGiftUIDialog : public HolidayCustomGiftDialog<UICodeGenerate::CustomizeGiftUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHoliday/Tpl/CustomizeGiftUIDialog";

  protected:
    HolidayEventId eventId() const override { return HolidayEventId::HOLIDAY; }
};

class ActivityHolidayCopyCustomizeGiftUIDialog
    : public HolidayCustomGiftDialog<UICodeGenerate::ActivityHolidayCopyCustomizeGiftUIDialogGen> {
  public:
    static constexpr const char* PREFAB_PATH = "EventHolidayCopy/Tpl/ActivityHolidayCopyCustomizeGiftUIDialog";

  protected:
    HolidayEventId eventId() const override { return HolidayEventId::COPY; }
};

// Opens the event's custom gift dialog.
void openHolidayCustomGift(HolidayEventId event, int32_t config_id, int slot, std::function<void()> on_saved);
