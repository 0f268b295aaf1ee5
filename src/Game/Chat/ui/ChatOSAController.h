#pragma once
// Drives one chat list: holds its records, puts a date line before the first line of each day, fills the
// recycled cells through the message group template, has cells measured again when their content changes,
// and scrolls to the end.

#include <map>
#include <string>
#include <vector>

#include "Game/Chat/ChatViewInfo.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/ListAdapters.h"

class ChatMessageGroupUITpl;

class ChatOSAController : public engine::Object {
  public:
    explicit ChatOSAController(Tavrel::OSAVerticalDynamicSizeAdapter* adapter);
    ~ChatOSAController() override;

    int count() const { return static_cast<int>(_data.size()); }
    const std::vector<ChatViewInfoPtr>& records() const { return _data; }
    engine::RecyclingList* list() const;
    void AddChatMessage(const ChatViewInfoPtr& record, bool move_to_end);
    void AddChatMessages(std::vector<ChatViewInfoPtr> batch, bool move_to_end);
    void ClearMessage();
    void StopMovement();
    void Move2End();
    void OnDestroy();

    // The date line's label of a send time: "Today", or the month, day and weekday.
    static std::string DateLabel(int32_t tick);
    // Puts a date line before each line that starts a new server day after `last_tick`; sorts by time first.
    static void CheckTimeMessages(std::vector<ChatViewInfoPtr>& batch, int32_t& last_tick);

  private:
    void _OnUpdateCellView(Tavrel::OSAVerticalDynamicSizeView& view);
    void _OnCellCreate(Tavrel::OSAVerticalDynamicSizeView& view);
    void _OnHeightChanged(Tavrel::OSAVerticalDynamicSizeView& view);
    bool GetHeightChanged(Tavrel::OSAVerticalDynamicSizeView& view);
    void OnScrollViewSizeChange();
    void _OnTranslate(const engine::Any& = {});
    void grow(int at, int added);

    std::vector<ChatViewInfoPtr> _data;
    std::map<const Tavrel::OSAVerticalDynamicSizeView*, engine::Ref<ChatMessageGroupUITpl>> _views;
    engine::Ref<Tavrel::OSAVerticalDynamicSizeAdapter> _controller;
    int32_t _last_time_message_tick = 0;
};
