/*
 * Owns the records of a chat list and connects them to a recycling list adapter. Appending puts
 * records in _data first and then tells the list, which calls back to create cells and bind them
 * by index. The size_changed flag on a record carries the measuring cycle: it is raised on insert,
 * bind or resize, reported to the adapter, and cleared once the height has been handled. Batches
 * are sorted by time and given date lines before they are stored.
 */
#include "Game/Chat/ui/ChatOSAController.h"

#include <algorithm>

#include "Game/Chat/ui/ChatMessageTemplates.h"
#include "engine/core/Task.h"
#include "engine/util/Date.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/text/Lang.h"

using Tavrel::OSAVerticalDynamicSizeView;
using Tavrel::TimeUtil;

// Runs on the main-thread dispatcher (ChatTasks.cpp).
void ChatStartFrameTask(engine::Task task);

namespace {

// Scrolls to the last record on two successive frames. The count is read anew each time, so a
// record appended in between is reached as well.
engine::Task scrollTwice(engine::Ref<ChatOSAController> owner,
                         engine::Ref<Tavrel::OSAVerticalDynamicSizeAdapter> list) {
    for (int i = 0; i < 2; ++i) {
        co_await engine::nextFrame();
        // The controller or the list may have gone, or the records been cleared, while the task
        // was suspended, so this is tested after each wait.
        if (!owner || !list || owner->count() == 0) co_return;
        list->list()->scrollTo(owner->count() - 1, 0, 0);
    }
}

}  // namespace

// A null adapter is accepted: records are still stored, but no list is driven. Callbacks
// registered here must be matched by the removals in OnDestroy.
ChatOSAController::ChatOSAController(Tavrel::OSAVerticalDynamicSizeAdapter* adapter) : _controller(adapter) {
    if (adapter)
        adapter->RegisterCallbacks(
            {this, &ChatOSAController::_OnUpdateCellView}, {this, &ChatOSAController::_OnCellCreate},
            {this, &ChatOSAController::_OnHeightChanged}, {this, &ChatOSAController::GetHeightChanged},
            {this, &ChatOSAController::OnScrollViewSizeChange});
    Observer::getInstance().attach(ObserverCode::TRANSLATE_TEXT, {this, &ChatOSAController::_OnTranslate});
}

ChatOSAController::~ChatOSAController() { OnDestroy(); }

engine::RecyclingList* ChatOSAController::list() const { return _controller ? _controller->list() : nullptr; }

void ChatOSAController::_OnCellCreate(OSAVerticalDynamicSizeView& view) {
    // Views are keyed by address and set up once; recycling a view changes its index, not its
    // entry.
    if (!view.ui || _views.contains(&view)) return;
    auto* group = Tavrel::SceneObjectEx::AddComponentIfNeeded<ChatMessageGroupUITpl>(view.ui.get());
    if (group) group->Bind();
    _views[&view] = group;
}

void ChatOSAController::_OnUpdateCellView(OSAVerticalDynamicSizeView& view) {
    const int index = view.itemIndex();
    if (index < 0 || index >= count()) return;
    auto found = _views.find(&view);
    if (found == _views.end() || !found->second) return;
    const ChatViewInfoPtr& record = _data[index];
    // SetInfo raises size_changed on the record when a template takes it, so the test below must
    // come after it.
    found->second->SetInfo(record);
    if (record && record->size_changed) view.markForRebuild();
}

bool ChatOSAController::GetHeightChanged(OSAVerticalDynamicSizeView& view) {
    const int index = view.itemIndex();
    return index >= 0 && index < count() && _data[index] && _data[index]->size_changed;
}

void ChatOSAController::_OnHeightChanged(OSAVerticalDynamicSizeView& view) {
    const int index = view.itemIndex();
    // Ends the cycle; with the flag left up, GetHeightChanged would keep reporting this record.
    if (index >= 0 && index < count() && _data[index]) _data[index]->size_changed = false;
}

// A new view size can change where texts wrap, so the heights of all records count as stale,
// including those without a cell.
void ChatOSAController::OnScrollViewSizeChange() {
    for (auto& record : _data)
        if (record) record->size_changed = true;
}

void ChatOSAController::_OnTranslate(const engine::Any&) {
    // A hidden list is not refreshed.
    if (!_controller || !_controller->node()->activeInHierarchy()) return;
    if (auto* l = list()) l->refresh();
}

std::string ChatOSAController::DateLabel(int32_t tick) {
    if (TimeUtil::isSameDay(tick, TimeUtil::now())) return "Today";
    engine::CivilTime date = TimeUtil::timestampToDateTime(tick);
    return Lang::format("CHAT_TIME_MONTH_DAY", date.month, date.day,
                        Lang::get(engine::weekdayName(engine::dayOfWeek(date))));
}

// Sorts the batch by time, then puts a date line before the first record of a new day. With
// last_tick on Monday, the batch Tue 09:00, Mon 20:00, Tue 10:00 becomes Mon 20:00, date line, Tue
// 09:00, Tue 10:00, and last_tick ends on Tuesday. Records with equal ticks keep their order;
// those without chat data sort as 0.
void ChatOSAController::CheckTimeMessages(std::vector<ChatViewInfoPtr>& batch, int32_t& last_tick) {
    std::stable_sort(batch.begin(), batch.end(), [](const ChatViewInfoPtr& a, const ChatViewInfoPtr& b) {
        int32_t ta = a && a->chat_info() ? a->chat_info()->time_tick : 0;
        int32_t tb = b && b->chat_info() ? b->chat_info()->time_tick : 0;
        return ta < tb;
    });
    std::vector<ChatViewInfoPtr> out;
    out.reserve(batch.size() + 2);
    for (auto& record : batch) {
        if (record && record->chat_info() && !TimeUtil::isSameDay(record->chat_info()->time_tick, last_tick)) {
            last_tick = record->chat_info()->time_tick;
            out.push_back(ChatViewInfo::CreateTime(DateLabel(last_tick)));
        }
        out.push_back(std::move(record));
    }
    batch = std::move(out);
}

void ChatOSAController::AddChatMessages(std::vector<ChatViewInfoPtr> batch, bool move_to_end) {
    if (batch.empty()) return;
    CheckTimeMessages(batch, _last_time_message_tick);
    // Taken before appending, and the difference below includes the date lines: 10 stored records
    // plus a batch of 3 with one date line calls grow(10, 4).
    const int at = count();
    for (auto& record : batch) {
        if (record) record->size_changed = true;
        _data.push_back(std::move(record));
    }
    grow(at, count() - at);
    if (move_to_end) {
        StopMovement();
        Move2End();
    }
}

// Appends the record as it comes, with no sorting and no date line, and leaves the last date tick
// alone.
void ChatOSAController::AddChatMessage(const ChatViewInfoPtr& record, bool move_to_end) {
    if (!record) return;
    record->size_changed = true;
    _data.push_back(record);
    grow(count() - 1, 1);
    if (auto* l = list()) l->scheduleTwinPass(true);
    if (move_to_end) {
        StopMovement();
        Move2End();
    }
}

// The list learns of its records when it first gets some, and of each insert after that.
void ChatOSAController::grow(int at, int added) {
    engine::RecyclingList* l = list();
    if (!l) return;
    if (!l->initialized())
        l->resetItems(count());
    else
        l->insertItems(at, added);
}

void ChatOSAController::ClearMessage() {
    _data.clear();
    if (auto* l = list()) l->resetItems(0);
}

void ChatOSAController::StopMovement() {
    if (auto* l = list()) l->stopMovement();
}

void ChatOSAController::Move2End() {
    if (_data.empty() || !_controller) return;
    // The scroll is put off to later frames, so this returns before the list has moved.
    ChatStartFrameTask(scrollTwice(this, _controller));
}

void ChatOSAController::OnDestroy() {
    if (_controller)
        _controller->RemoveCallbacks(
            {this, &ChatOSAController::_OnUpdateCellView}, {this, &ChatOSAController::_OnCellCreate},
            {this, &ChatOSAController::_OnHeightChanged}, {this, &ChatOSAController::GetHeightChanged},
            {this, &ChatOSAController::OnScrollViewSizeChange});
    Observer::getInstance().detach(ObserverCode::TRANSLATE_TEXT, {this, &ChatOSAController::_OnTranslate});
}
