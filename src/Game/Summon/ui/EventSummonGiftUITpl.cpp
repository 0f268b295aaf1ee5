/*
 * Fills a scroll list with pooled rows for the daily and limited gifts and runs a one-second
 * countdown that closes the scene at 0. UpdateInfo rebuilds the whole list, also whenever the
 * event manager reports new gift info, and it is this method, not OnShow, that starts the
 * countdown. The gift type has to be set before that, because each tick looks up the time left by
 * it. Hiding returns the rows, detaches the observer and stops the tick.
 */
#include "Game/Summon/ui/EventSummonGiftUITpl.h"

#include "Game/Summon/SummonProxy.h"
#include "Game/TimedEvent/EventManager.h"
#include "engine/text/Text.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {
int32_t boughtOf(const std::map<int32_t, int32_t>& bought, int32_t gift_id) {
    auto found = bought.find(gift_id);
    return found == bought.end() ? 0 : found->second;
}
}  // namespace

void EventSummonGiftUITpl::OnAwake() {
    PanelLimitGiftUITplGen::OnAwake();
    if (c_itemgrowawaduitpl) _pool.SetTemplateObjectTemplate(c_itemgrowawaduitpl->node());
}

void EventSummonGiftUITpl::OnDestroyed() {
    // Covers destruction without a hide, which would leave the scheduler calling a destroyed
    // object; after OnHide the flag turns this into a no-op.
    _StopSecond();
    _pool.UnloadUnusedAsset();
    PanelLimitGiftUITplGen::OnDestroyed();
}

void EventSummonGiftUITpl::OnShow() {
    PanelLimitGiftUITplGen::OnShow();
    EventManager::Instance().observer.attach(EventManager::UPDATE_SUMMON_GIFT_INFO,
                                             {this, &EventSummonGiftUITpl::UpdateInfo});
}

void EventSummonGiftUITpl::OnHide() {
    _pool.DespawnAllToHideLayer();
    EventManager::Instance().observer.detach(EventManager::UPDATE_SUMMON_GIFT_INFO,
                                             {this, &EventSummonGiftUITpl::UpdateInfo});
    _StopSecond();
    PanelLimitGiftUITplGen::OnHide();
}

int32_t EventSummonGiftUITpl::GetDayGiftBuyCount(int32_t gift_id) {
    return boughtOf(EventManager::Instance().dic_day_gift_buy, gift_id);
}

int32_t EventSummonGiftUITpl::GetLimitGiftBuyCount(int32_t gift_id) {
    return boughtOf(EventManager::Instance().dic_limit_gift_buy, gift_id);
}

void EventSummonGiftUITpl::UpdateInfo(const engine::Any&) {
    // _AddRows only appends, so the old rows go back to the pool first or each update would double
    // the list.
    _pool.DespawnAllToHideLayer();
    _AddRows(true);
    _AddRows(false);
    if (!_second_registered)
        Tavrel::Scheduler::getInstance().RegisterSecond({this, &EventSummonGiftUITpl::_UpdateSecond});
    _second_registered = true;
}

void EventSummonGiftUITpl::_AddRows(bool on_sale) {
    if (!c_scroll_view_content) return;
    EventManager& events = EventManager::Instance();
    auto add = [&](const auto& configs, auto bought_of) {
        for (const auto& [id, config] : configs) {
            if (!SummonProxy::getInstance().IsPlaceOneUnlock(config.place_id())) continue;
            const int32_t bought = bought_of(config.gift_id());
            // Puts each gift into exactly one of the two passes. With a limit of 3, 2 bought
            // leaves 1 and the row comes in the first pass; 3 bought leaves 0 and it waits for the
            // second. Buying beyond the limit counts as sold out too.
            if ((config.buy_count() - bought >= 1) != on_sale) continue;
            SummonGiftAwardUITpl* row = _pool.Spawn(c_scroll_view_content->node());
            if (!row) continue;
            row->SetInfo(config, bought);
            // A reused row may still sit at its old position among the children; moving it to the
            // end makes the display follow the order of adding.
            row->node()->setAsLastSibling();
        }
    };
    add(events.DayGiftConfigMaps, &EventSummonGiftUITpl::GetDayGiftBuyCount);
    add(events.LimitGiftConfigMaps, &EventSummonGiftUITpl::GetLimitGiftBuyCount);
}

std::vector<SummonGiftAwardUITpl*> EventSummonGiftUITpl::rows() const {
    std::vector<SummonGiftAwardUITpl*> shown;
    if (!c_scroll_view_content) return shown;
    engine::Node* content = c_scroll_view_content->node();
    // Reads the children of the scroll content, not the pool, so the result has the displayed
    // order; inactive children are passed over.
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (auto row = content->child(i)->getComponent<SummonGiftAwardUITpl>(); row && content->child(i)->activeSelf())
            shown.push_back(row.get());
    return shown;
}

void EventSummonGiftUITpl::_UpdateSecond() {
    auto [text, left] = EventManager::Instance().GetEventItemCountDownText(_current_summon_gift_type);
    if (c_text_count_down) c_text_count_down->setText(text);
    if (left != 0) return;
    Prompt::autoAlert(Lang::get("ACTIVITY_TIME_END"));
    // Stopped before the scene is popped, so no further tick can alert again or pop the scene
    // below.
    _StopSecond();
    Tavrel::SceneManager::instance().popScene();
}

void EventSummonGiftUITpl::_StopSecond() {
    if (_second_registered)
        Tavrel::Scheduler::getInstance().UnregisterSecond({this, &EventSummonGiftUITpl::_UpdateSecond});
    _second_registered = false;
}
