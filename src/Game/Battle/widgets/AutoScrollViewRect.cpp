/*
 * Glides a scroll view to its bottom, steered by two flags: whether to follow, and whether a drag
 * is going on. Each drag step measures the distance to the bottom and sets the first flag. Nothing
 * here watches the content, so check has to be called after it grows.
 */
#include "Game/Battle/widgets/AutoScrollViewRect.h"

#include "engine/tween/Tweens.h"

void AutoScrollViewRect::awake() { find(); }

void AutoScrollViewRect::find() {
    if (!_scroll) _scroll = node()->getComponent<engine::ScrollRect>().get();
    _scroll_rect_transform = node();
    if (auto* scroll = _scroll.get()) _content_rect_transform = scroll->content();
}

void AutoScrollViewRect::start() {
    find();
    engine::Node* content = _content_rect_transform.get();
    if (!content) return;
    // The content hangs from the top edge and grows downwards as lines come.
    content->setPivot({0.5f, 1});
    content->setAnchorMin({0, 1});
    content->setAnchorMax({1, 1});
}

void AutoScrollViewRect::onBeginDrag(engine::PointerEventData&) { _dragging = true; }

void AutoScrollViewRect::onEndDrag(engine::PointerEventData&) { _dragging = false; }

void AutoScrollViewRect::onDrag(engine::PointerEventData&) { measure(); }

void AutoScrollViewRect::measure() {
    engine::Node* content = _content_rect_transform.get();
    engine::Node* view = _scroll_rect_transform.get();
    if (!content || !view) return;
    // With content 500 high and a view of 200 this is 295: an offset of 296 follows, 250 does not.
    // Content shorter than the view gives a negative limit, so an offset of 0 follows.
    const float bottom = content->rect().height - view->rect().height - kBottomSlack;
    _need_auto = content->anchoredPosition().y >= bottom;
}

void AutoScrollViewRect::check() {
    if (_dragging || !_need_auto) return;
    engine::ScrollRect* scroll = _scroll.get();
    if (!scroll) return;
    // Position 0 is the bottom. The glide runs over several frames, so both callbacks test _scroll
    // again.
    engine::tween::floatTo({this, [this] { return _scroll ? _scroll->verticalNormalizedPosition() : 0.f; }},
                           {this,
                            [this](float v) {
                                if (_scroll) _scroll->setVerticalNormalizedPosition(v);
                            }},
                           0, kGlideTime);
}

void AutoScrollViewRect::reset() {
    _need_auto = true;
    _dragging = false;
}

void AutoScrollViewRect::setAuto() {
    _need_auto = true;
    check();
}
