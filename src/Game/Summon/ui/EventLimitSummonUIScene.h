#pragma once
// The timed summon event's own scene: one tab per open item of the event, each summon item showing the event
// summon panel for its place and each gift item the gift panel. Without a parameter it opens at the first tab;
// a parameter names the item type to show first, and the tab last shown wins over both until the scene is
// closed with its button, which also forgets the chosen discount ticket.
//
//   EventLimitSummonUIScene::Open();

#include <cstdint>
#include <map>

#include "EventLimitSummonUISceneGen.h"
#include "Game/Summon/ui/EventSummonGiftUITpl.h"
#include "Game/Summon/widgets/EventSummonUITpl.h"
#include "Game/TimedEvent/widgets/EventButtonIconUITpl.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class EventLimitSummonUIScene : public UICodeGenerate::EventLimitSummonUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventLimitSummonUIScene";
    static constexpr int kFaqId = 170021;

    static void Open();
    static void Open(int32_t event_type);
    // The item type a show parameter names: an integer or its decimal text; 0 for none.
    static int32_t EventTypeOf(const engine::Any& param);

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    // What a tab's tap calls.
    void ShowPanel(int32_t event_type) { _ShowPanel(event_type); }
    void SetUIMask(bool shown);

    EventSummonUITpl* summonPanel() const { return _panel_event_summon.get(); }
    EventSummonGiftUITpl* giftPanel() const { return _panel_gift.get(); }
    engine::Ptr<EventButtonIconUITpl> tab(int32_t event_type) const;
    std::size_t tabCount() const { return _button_maps.size(); }

  protected:
    void _OnClickButton_help() override;
    void _OnClickButton_close() override;

  private:
    void _InitEvent(const std::vector<ProtoMessage::MsgEventItemConfig>& items);
    void _ShowPanel(int32_t event_type);
    void _UpdateRedDot(int32_t event_type);
    void _UpdateGiftTabRP(const engine::Any& = {});

    engine::Ref<EventSummonUITpl> _panel_event_summon;
    engine::Ref<EventSummonGiftUITpl> _panel_gift;
    std::map<int32_t, engine::Ref<EventButtonIconUITpl>> _button_maps;
    std::map<int32_t, engine::Ref<Tavrel::UITemplate>> _panel_maps;
    Tavrel::SceneObjectPool<EventButtonIconUITpl> _pool;
};
