/*
 * Changes sprites on an image or a sprite renderer, either by index on request or by stepping
 * through a frame list on each update. Both players gather elapsed time until a frame is due, move
 * their index, and set the sprite only if it differs. FrameImageAnim moves one frame at a time and
 * starts its count afresh, while SpriteFrameAnim can take several steps and carries the remainder
 * over. Optional callbacks report index changes and the end of a pass.
 */
#include "framework/ui/effects/SpriteAnimation.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "framework/ui/effects/SpriteRenderer.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, SpriteSwapper> kSwapper{"SpriteSwapper"};
const engine::Registered<engine::Component, FrameImageAnim> kFrames{"FrameImageAnim"};
const engine::Registered<engine::Component, SpriteFrameAnim> kSpriteFrames{"SpriteFrameAnim"};
}  // namespace

void SpriteSwapper::awake() { findTarget(); }

void SpriteSwapper::setSwapType(SwapType type) {
    _swap_type = type;
    findTarget();
}

// Each kind of target has its own reference, and one already set is kept, so changing the type
// back does not search again.
void SpriteSwapper::findTarget() {
    if (is_sr()) {
        if (_sr) return;
        if (auto sr = node()->getComponent<SpriteRenderer>()) {
            _sr = sr.get();
            return;
        }
        engine::log::error("[SpriteSwap] name = {}, sprite renderer component not found!", node()->name());
        return;
    }
    if (_image) return;
    if (auto image = node()->getComponent<engine::Image>()) {
        _image = image.get();
        return;
    }
    engine::log::error("[SpriteSwap] name = {}, image component not found!", node()->name());
}

// An index out of range is logged; the index already shown is refused silently unless the swap is
// forced.
bool SpriteSwapper::CheckIndexEffective(int index, bool force_swap) const {
    if (index < 0 || index >= static_cast<int>(_sprites.size())) {
        engine::log::error("[SpriteSwap] name = {}, wrong index value, index = {}, list count = {}",
                           node() ? node()->name() : "", index, _sprites.size());
        return false;
    }
    return force_swap || index != _index;
}

void SpriteSwapper::Swap(int index, bool force_swap) {
    if (CheckIndexEffective(index, force_swap)) Swap(index);
}

// Unlike the checked overload, this one applies the current index again and logs nothing. The
// index is recorded only once a target has taken the sprite, and before the callback runs, so a
// handler sees the new state.
void SpriteSwapper::Swap(int index) {
    if (index < 0 || index >= static_cast<int>(_sprites.size())) return;
    if (is_sr()) {
        if (!_sr) return;
        _sr->setSprite(_sprites[index]);
    } else {
        if (!_image) return;
        _image->setSprite(_sprites[index]);
        if (set_native_size) _image->setNativeSize();
    }
    _index = index;
    if (on_index_changed) on_index_changed(index, _sprites[index]);
}

engine::Shared<engine::Sprite> SpriteSwapper::GetSprite(int index) const {
    // Forced, because asking for the sprite already shown is valid.
    return CheckIndexEffective(index, true) ? _sprites[index] : nullptr;
}

// The frame position, gathered time and OnPlayEnd are not copied, so a clone needs its own end
// callback.
FrameImageAnim::FrameImageAnim(const FrameImageAnim& other)
    : Cloneable(other),
      spriteRender(other.spriteRender),
      frame_list(other.frame_list),
      fps(other.fps),
      isLoop(other.isLoop),
      isPlaying(other.isPlaying) {
    wantUpdate(true);
}

void FrameImageAnim::awake() {
    if (spriteRender) return;
    if (auto image = node()->getComponent<engine::Image>()) spriteRender = image.get();
}

void FrameImageAnim::update() {
    if (!isPlaying || frame_list.empty() || fps <= 0) return;
    float fpsTime = 1.0f / static_cast<float>(fps);
    _animationDeltaTime += static_cast<float>(engine::Clock::instance().deltaTime());
    // At 10 fps with updates of 0.04 s, the third update reaches 0.12 s and moves one frame.
    if (_animationDeltaTime < fpsTime) return;
    bool passEnded = false;
    if (++_current_frame >= static_cast<int>(frame_list.size())) {
        // Without looping, the index goes back to the last frame, so the lookup below stays in
        // range and the last picture remains.
        _current_frame = isLoop ? 0 : static_cast<int>(frame_list.size()) - 1;
        passEnded = true;
    }
    if (spriteRender && spriteRender->sprite() != frame_list[_current_frame])
        spriteRender->setSprite(frame_list[_current_frame]);
    if (passEnded) {
        // Cleared before the callback so that a handler can call Play, which returns at once while
        // isPlaying is set.
        if (!isLoop) isPlaying = false;
        if (OnPlayEnd) OnPlayEnd(this);
    }
    _animationDeltaTime = 0;
}

// Does not rewind a running animation; call Stop first to start over.
void FrameImageAnim::Play() {
    if (isPlaying) return;
    _animationDeltaTime = 0;
    _current_frame = 0;
    isPlaying = true;
}

// Rewinds the position but leaves the last sprite on the image.
void FrameImageAnim::Stop() {
    if (!isPlaying) return;
    isPlaying = false;
    _animationDeltaTime = 0;
    _current_frame = 0;
}

// Null means either that no base clip has this name or that its override is empty.
VecAnimClipOverrides::Clip VecAnimClipOverrides::get(std::string_view name) const {
    for (auto& [base, over] : pairs_)
        if (base && base->name == name) return over;
    return nullptr;
}

// Only fills pairs that already exist; an unknown name is ignored.
void VecAnimClipOverrides::set(std::string_view name, Clip override) {
    for (auto& [base, over] : pairs_) {
        if (base && base->name == name) {
            over = std::move(override);
            return;
        }
    }
}

SpriteFrameAnim::SpriteFrameAnim(const SpriteFrameAnim& other)
    : Cloneable(other),
      frame(other.frame),
      fps(other.fps),
      loop(other.loop),
      spriteRender(other.spriteRender),
      spriteList(other.spriteList),
      _end_kill(other._end_kill) {
    wantUpdate(true);
}

void SpriteFrameAnim::awake() {
    if (spriteRender) watch(spriteRender.get());
}

void SpriteFrameAnim::watch(SpriteRenderer* renderer) {
    spriteRender = renderer;
    if (!renderer) return;
    renderer->onBecameVisible.add({this, [this] { inCamera = true; }});
    renderer->onBecameInvisible.add({this, [this] { inCamera = false; }});
    // The events report only changes, so the present visibility has to be read once here; update
    // does nothing while inCamera is false.
    inCamera = renderer->isVisible();
}

void SpriteFrameAnim::update() {
    if (!inCamera || spriteList.empty() || fps <= 0) return;
    fpsTime = 1.0f / static_cast<float>(fps);
    animationDeltaTime += static_cast<float>(engine::Clock::instance().deltaTime());
    if (animationDeltaTime < fpsTime) return;
    // Whole frames elapsed: at 10 fps, 0.25 s gives 2 steps, and the subtraction at the end keeps
    // 0.05 s for the next update.
    int steps = static_cast<int>(std::floor(animationDeltaTime / fpsTime));
    frame += steps;
    int count = static_cast<int>(spriteList.size());
    if (frame >= count) {
        // A loop restarts at 0 and drops any steps past the end: frame 4 of 5 plus 3 steps shows
        // frame 0, not 2.
        frame = loop ? 0 : count - 1;
        if (!loop && _end_kill && spriteRender) spriteRender->setEnabled(false);
        if (OnEndCallback) OnEndCallback();
    }
    if (spriteRender && spriteRender->sprite() != spriteList[frame]) spriteRender->setSprite(spriteList[frame]);
    animationDeltaTime -= static_cast<float>(steps) * fpsTime;
}

void SpriteFrameAnim::Play(bool restart, bool loop_) {
    loop = loop_;
    // Without restart, only the loop flag changes; frame, time and visibility carry on.
    if (!restart) return;
    frame = 0;
    SetVisible(true);
    animationDeltaTime = 0;
}

void SpriteFrameAnim::SetVisible(bool enabled) {
    if (spriteRender) spriteRender->setEnabled(enabled);
}

// Follows the renderer's enabled state, which _end_kill clears at the end of a run without looping
// and a restart sets again.
bool SpriteFrameAnim::IsPlaying() const { return spriteRender && spriteRender->enabled(); }

}  // namespace Tavrel
