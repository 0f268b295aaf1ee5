/*
 * Runs the animated texts and lists on three kinds of timing. Floating texts are queued, then
 * carried by tweens and delayed calls in which each step starts the next, and go back to a pool at
 * the end. Typing is a coroutine that reads its position from the object after each wait, so the
 * jump methods steer it just by changing that position. Clip groups count frames in update, over
 * lists that play has to fill first.
 */
#include "framework/ui/text/AnimatedText.h"

#include "engine/anim/Clip.h"
#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Utf8.h"
#include "framework/ui/UIHost.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, HUDText> kHud{"HUDText"};
const engine::Registered<engine::Component, AnimTypeIn> kTypeIn{"AnimTypeIn"};
const engine::Registered<engine::Component, AnimLayoutGroupBase> kGroup{"AnimLayoutGroupBase"};
const engine::Registered<engine::Component, AnimLayoutGroupAlpha> kGroupAlpha{"AnimLayoutGroupAlpha"};
constexpr std::string_view kTypingTask = "type in";

double sceneSeconds() { return engine::Clock::instance().timeSinceLevelLoad(); }
}  // namespace

void HUDText::awake() { findTemplate(); }

// A template given by the object's layout is the text authored beneath it; one set by code wins.
void HUDText::findTemplate() {
    if (!tpl && !_pool.GetTemplateSceneObject()) {
        for (std::size_t i = 0; i < node()->childCount() && !tpl; ++i)
            if (auto text = node()->child(i)->getComponentInChildren<engine::Text>(true)) tpl = text.get();
    }
    // Hidden whether it was found here or set by code, so the template itself does not show among
    // the texts cloned from it.
    if (tpl) tpl->node()->setActive(false);
}

void HUDText::onDestroy() { _pool.UnloadAllAsset(); }

// Each call queues one item and arranges one _handle, now or later, so items and handlings pair up
// in order. _last_handle_time is the last slot given out and may lie in the future. With a spacing
// of 0.1 and a slot used at 10.0, two appends at 10.0 wait 0.1 and 0.2, taking slots 10.1 and
// 10.2.
void HUDText::append(const std::string& text, engine::Color color, std::function<void()> finish_call_back) {
    _queue.push_back({text, color, std::move(finish_call_back)});
    double now = sceneSeconds();
    double d = now - _last_handle_time;
    if (d > showFontTimeSpacing) {
        _last_handle_time = now;
        _handle();
        return;
    }
    double wait = showFontTimeSpacing - d;
    _last_handle_time = now + wait;
    engine::tween::delayedCall(static_cast<float>(wait), {this, &HUDText::_handle});
}

void HUDText::_handle() {
    if (_queue.empty()) return;
    HUDTextItem item = std::move(_queue.front());
    _queue.pop_front();
    float position = _cur_overlap_idx * overlapPositionSpacing;
    // The text that opens a stack at index 0 also resets it: once it finishes, the next text
    // starts at the bottom again, even if later ones still show. With the default spacing, indexes
    // 0, 1 and 2 stand at 0, 30 and 60.
    bool ownsReset = _cur_overlap_idx == 0;
    _cur_overlap_idx += 1;
    // The template may be set, or authored, after creation: the pool takes it on first use.
    if (!_pool.GetTemplateSceneObject()) findTemplate();
    if (tpl && !_pool.GetTemplateSceneObject()) _pool.SetTemplateObjectTemplate(tpl->node());
    if (_pool.inactiveCount() == 0) ++made_;
    engine::Text* text = _pool.Spawn(node());
    if (!text) return;
    engine::Node* n = text->node();
    text->setText(item.content);
    text->setColor(item.color);
    n->setAsLastSibling();
    n->setLocalPosition({0, position});
    n->setLocalScale(0.0f);
    engine::Ref<engine::Text> ref = text;
    // The text is back in the pool and the stack reset before the callback runs, so a callback
    // that appends again finds both ready.
    auto done = [this, ref, ownsReset, call = item.call_back] {
        if (ref) _pool.Despawn(ref.get());
        if (ownsReset) _cur_overlap_idx = 0;
        if (call) call();
    };
    auto drift = [this, ref, position, done] {
        if (!ref) return;
        if (useEndFadeAnim)
            engine::tween::floatFromTo(ref->alpha(), 0, endAnimDuringTime,
                                       {ref.get(), [ref](float a) { ref->setAlpha(a); }});
        engine::tween::moveLocalY(ref->node(), position + endAnimMoveDistance, endAnimDuringTime)
            .setEase(ease)
            .onComplete({this, done});
    };
    engine::tween::scale(n, 1.0f, startAnimDuringTime)
        .setEase(engine::Ease::OutBack)
        .onComplete({this, [this, drift] {
                         engine::tween::delayedCall(stayDuringTime, {this, drift});
                     }});
}

void AnimTypeIn::awake() {
    if (auto text = node()->getComponent<engine::Text>()) _text_comp = text.get();
}

void AnimTypeIn::show(std::size_t chars) {
    if (!_text_comp) return;
    std::u32string all = engine::toUtf32(message);
    _text_comp->setText(engine::fromUtf32(std::u32string_view(all).substr(0, std::min(chars, all.size()))));
}

// Positions count code points, not bytes. For "abc" the steps show 1, 2 and 3 characters; then
// _index is 4, past the length, and the last step shows the whole text and calls the end callback.
// The component may be destroyed during a wait, so self is tested after each one.
engine::Task AnimTypeIn::typing(engine::Ref<AnimTypeIn> self) {
    co_await engine::seconds(self->start_delta);
    if (!self) co_return;
    int length = static_cast<int>(engine::toUtf32(self->message).size());
    engine::log::info("message: {} length: {}", self->message, length);
    self->_next_line_index = 0;
    self->_index = 1;
    while (self) {
        if (self->_index > length) {
            self->show(static_cast<std::size_t>(length));
            if (self->type_in_end_callback) self->type_in_end_callback();
            co_return;
        }
        self->show(static_cast<std::size_t>(self->_index));
        ++self->_index;
        if (self->_index >= self->_next_line_index) self->calueNextLineIndex();
        if (!self->audio_clip.empty()) uiHost().postSound(self->audio_clip, self->node());
        co_await engine::seconds(self->type_delta);
    }
}

void AnimTypeIn::startTyping() {
    if (!node()->activeInHierarchy()) return;
    engine::startTask(this, typing(this), std::string(kTypingTask));
}

void AnimTypeIn::stop() { engine::stopTask(this, kTypingTask); }

// Finds where jump lands: just past the next line break, or the message's end. For "abcd\nef"
// after the first step _index is 2, the search starts at 3 and finds the break at 4, giving 5; a
// jump then shows "abcd" and its break at the next step.
void AnimTypeIn::calueNextLineIndex() {
    std::u32string all = engine::toUtf32(message);
    auto at = all.find(U'\n', static_cast<std::size_t>(_index) + 1);
    _next_line_index = at == std::u32string::npos ? static_cast<int>(all.size()) : static_cast<int>(at) + 1;
}

void AnimTypeIn::jump() {
    if (_index < _next_line_index) _index = _next_line_index;
}

// One past the end, so the next typing step shows everything and finishes.
void AnimTypeIn::jumpToEnd() { _index = static_cast<int>(engine::toUtf32(message).size()) + 1; }

void AnimLayoutGroupBase::play() {
    _clearData();
    for (std::size_t i = 0; i < node()->childCount(); ++i) {
        engine::Node* child = node()->child(i);
        if (child->activeSelf()) _addAnimationChild(child);
    }
    // Whole frames, with the fraction dropped: 0.25 seconds gives 15, while 0.01 gives 0, which
    // starts all clips in one step.
    _update_frame = static_cast<int>(anim_next_second * kFramesPerSecond);
}

void AnimLayoutGroupBase::_clearData() {
    _index = 0;
    _lst_anims.clear();
}

void AnimLayoutGroupBase::_addAnimationChild(engine::Node* child) {
    auto anim = child->getComponent<engine::ClipPlayer>();
    if (!anim) return;
    // Stopped so that it does not run before its turn.
    anim->stop();
    _lst_anims.push_back(anim.get());
}

void AnimLayoutGroupBase::_complete() {
    // Runs over a copy, so a handler may add or remove handlers meanwhile; the change counts from
    // the next completion.
    auto handlers = completeAction;
    for (auto& h : handlers) h();
}

void AnimLayoutGroupBase::update() {
    if (++_frame_now < _update_frame) return;
    _frame_now = 0;
    int count = static_cast<int>(_lst_anims.size());
    if (_index >= count || !node()->activeSelf()) {
        _complete();
        return;
    }
    // With 5 clips, play_count_once at 2 and an interval above 0, the steps start 2, 2 and 1
    // clips, and the step after them completes. A player destroyed since play still uses up its
    // place.
    int start = _update_frame != 0 ? play_count_once : count;
    for (int k = 0; k < start && _index < count; ++k, ++_index)
        if (_lst_anims[_index]) _lst_anims[_index]->play();
}

void AnimLayoutGroupAlpha::_clearData() {
    AnimLayoutGroupBase::_clearData();
    _lst_cvs.clear();
}

// A child with a canvas group but no clip is not played, yet it still takes the start alpha and
// turns opaque on completion.
void AnimLayoutGroupAlpha::_addAnimationChild(engine::Node* child) {
    AnimLayoutGroupBase::_addAnimationChild(child);
    auto group = child->getComponent<engine::CanvasGroup>();
    if (!group) return;
    group->setAlpha(alpha_default);
    _lst_cvs.push_back(group.get());
}

void AnimLayoutGroupAlpha::_complete() {
    AnimLayoutGroupBase::_complete();
    for (auto& group : _lst_cvs)
        if (group) group->setAlpha(1);
}

}  // namespace Tavrel
