/*
 * Plays notices one at a time through a single text node: addNotice starts or queues one,
 * _noticeStart sets the text and waits a frame, _tweenStart starts the scroll task and
 * _onTweenComplete takes the next from the queue. _notice_id_show is 0 while nothing plays, and
 * _if_need_continue makes showNotice call _onTweenComplete itself. The notch adapter at the end
 * works from the screen size that UICamera::checkSize keeps.
 */
#include "framework/ui/text/NoticeBarUIFlow.h"

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/World.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIWidgetAccess.h"

namespace Tavrel {

namespace {
const ScreenClass<NoticeBarUIFlow> kNoticeBar;
const engine::Registered<engine::Component, NotchAdapter> kNotch{"NotchAdapter"};
constexpr std::string_view kScroll = "notice scroll";

engine::Task scroll(engine::Ref<NoticeBarUIFlow> bar, float from, float to, double seconds,
                    std::function<void(float)> render, std::function<void()> done) {
    double elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::nextFrame();
        // The callbacks hold a bare pointer to the bar, so neither may run once the bar is gone.
        if (!bar) co_return;
        elapsed += engine::Clock::instance().deltaTime();
        // Capped at 1, so a long last frame still ends exactly at `to`.
        double f = std::min(1.0, elapsed / seconds);
        render(static_cast<float>(from + (to - from) * f));
    }
    if (bar) done();
}
}  // namespace

NoticeBarUIFlow* NoticeBarUIFlow::Instance() { return UIManager::instance().LoadUI<NoticeBarUIFlow>(); }

void NoticeBarUIFlow::OnAwake() {
    NoticeBarUIFlowGen::OnAwake();
    _pos_x_start = static_cast<int>(node()->rect().width) / 2;
    if (engine::Component* text = bound("Text_content")) _rect_trans_content = text->node();
}

void NoticeBarUIFlow::setShown(bool shown) { SetVisible(shown); }

void NoticeBarUIFlow::addNotice(const Notice& notice_info) {
    // Unset and "0" both leave the marquee on; another value drops the notice.
    if (!uiHost().localString(std::string(kOffSetting)).empty() &&
        uiHost().localString(std::string(kOffSetting)) != "0")
        return;
    setShown(_if_can_show);
    if (_if_can_show && _notice_id_show == 0) {
        _if_need_continue = false;
        _notice_id_show = notice_info.notice_id;
        _noticeStart(notice_info.content);
        return;
    }
    if (!_if_can_show) _if_need_continue = true;
    // Reached when a notice is playing or the bar is not allowed. In the second case the flag set
    // above makes the next showNotice take from this queue.
    _lst_id_notice.push_back(notice_info);
}

// Leaves _if_can_show as it is, so where the bar is allowed the next addNotice plays at once.
void NoticeBarUIFlow::clear() {
    _lst_id_notice.clear();
    if (scroll_.valid()) engine::stopTask(scroll_);
    scroll_ = {};
    ++layoutPass_;  // a layout already asked for starts nothing
    _notice_id_show = 0;
    _if_need_continue = false;
    setShown(false);
}

// Each start takes a new pass number. If a second notice starts before the next frame, the first
// callback finds its number outdated and does nothing, so only one scroll begins.
void NoticeBarUIFlow::_noticeStart(const std::string& content) {
    widgets::setText(bound("Text_content"), content);
    if (scroll_.valid()) engine::stopTask(scroll_);
    scroll_ = {};
    // Laid out on the next frame, once the text has its new size.
    int pass = ++layoutPass_;
    engine::World::instance().nextFrame({this, [this, pass] {
                                             if (pass == layoutPass_) _resetLayout();
                                         }});
}

void NoticeBarUIFlow::_resetLayout() { _tweenStart(); }

// With a bar 720 wide the start is 360; a text 200 wide gives a distance of 560, so it scrolls
// from 360 to -560 in 5.6 seconds.
void NoticeBarUIFlow::_tweenStart() {
    _render(static_cast<float>(_pos_x_start));
    float w = _rect_trans_content ? _rect_trans_content->rect().width : 0;
    float distance = w + static_cast<float>(_pos_x_start);
    // The scroll goes on while the bar is hidden, so its owner is not the bar.
    scroll_ = engine::startTask(LayerManager::taskOwner(),
                                scroll(
                                    this, static_cast<float>(_pos_x_start), -distance, distance * DURATION_WIDTH,
                                    [this](float x) { _render(x); }, [this] { _onTweenComplete(); }),
                                std::string(kScroll));
}

void NoticeBarUIFlow::_render(float pos) {
    _cur_pos_x = pos;
    if (_rect_trans_content) _rect_trans_content->setAnchoredPosition({pos, 0});
}

// Runs at the end of a scroll and also from showNotice. While the bar is not allowed it only
// leaves the flag set, and the finished notice keeps its id until showNotice calls again.
void NoticeBarUIFlow::_onTweenComplete() {
    _if_need_continue = true;
    if (!_if_can_show) return;
    if (_lst_id_notice.empty()) {
        setShown(false);
        _if_need_continue = false;
        _notice_id_show = 0;
        return;
    }
    // Taken as a copy, since pop_front destroys the queue's own entry before the content is used.
    Notice next = _lst_id_notice.front();
    _lst_id_notice.pop_front();
    _if_need_continue = false;
    _notice_id_show = next.notice_id;
    _noticeStart(next.content);
}

void NoticeBarUIFlow::showNotice() {
    node()->setLocalScale(1.0f);
    _if_can_show = true;
    // Comes before the visibility check: with an empty queue it resets the id to 0, and the bar
    // then stays hidden.
    if (_if_need_continue) _onTweenComplete();
    if (_notice_id_show != 0) setShown(true);
}

// Does not stop the scroll task, which runs on and may finish while hidden.
void NoticeBarUIFlow::hideNotice() {
    _if_can_show = false;
    setShown(false);
}

bool NotchAdapter::HasNotch() {
    // Divided as floats; in integers 1280 / 720 would give 1 instead of about 1.78.
    return static_cast<float>(UICamera::ScreenHeight) / static_cast<float>(UICamera::ScreenWidth) > UIConst::NotchHW;
}

void NotchAdapter::Adapt() {
    if (!node()) return;
    glm::vec2 offset = node()->offsetMax();
    // A negative y offset moves the top edge down; x is written back unchanged.
    node()->setOffsetMax({offset.x, HasNotch() ? -static_cast<float>(UIConst::NotchHeight) : 0.0f});
}

void NotchAdapter::onEnable() {
    // The node reference is passed as a parameter because a coroutine keeps its parameters in its
    // own frame, whereas captures would end with this temporary lambda.
    engine::startTask(this, [](engine::Ref<NotchAdapter> self) -> engine::Task {
        while (self) {
            co_await engine::realSeconds(1);
            if (self) self->Adapt();
        }
    }(this));
}

void UICamera::checkSize(float width, float height) {
    int w = static_cast<int>(width), h = static_cast<int>(height);
    // Compared after cutting to whole units, so a change from 720.2 to 720.8 tells nobody.
    if (w == ScreenWidth && h == ScreenHeight) return;
    ScreenWidth = w;
    ScreenHeight = h;
    // The size is stored first, so listeners read the new one. They are called from a copy because
    // a listener may change the list while it runs.
    auto listeners = OnScreenSizeChange;
    for (auto& listener : listeners)
        if (listener) listener();
}

}  // namespace Tavrel
