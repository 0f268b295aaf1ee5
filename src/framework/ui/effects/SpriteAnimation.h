#pragma once
// Sprites shown by index or by time:
//   SpriteSwapper        shows one sprite of a list by index on an image or a sprite renderer (win or lose,
//                        own or enemy, quality frames)
//   SpriteFrameAnim      a flip-book on a sprite renderer while it is drawn: catches up several frames in one
//                        step and keeps the time remainder
//   FrameImageAnim       a flip-book on an image: one frame per step, the time remainder dropped, so below its
//                        frame rate it runs slower than real time
//   VecAnimClipOverrides animation-clip override pairs addressed by the base clip's name

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace Tavrel {

class SpriteRenderer;

enum class SwapType { Image = 0, Sprite = 1 };

class SpriteSwapper : public engine::Cloneable<SpriteSwapper> {
  public:
    std::function<void(int, const engine::Shared<engine::Sprite>&)> on_index_changed;
    bool set_native_size = true;
    engine::Ref<SpriteRenderer> _sr;
    engine::Ref<engine::Image> _image;
    std::vector<engine::Shared<engine::Sprite>> _sprites;

    int index() const { return _index; }
    bool is_sr() const { return _swap_type == SwapType::Sprite; }
    bool is_image() const { return _swap_type == SwapType::Image; }
    // The target kind; a template sets it before creation, code that adds the swapper sets it here (the
    // target of that kind is looked up again).
    void setSwapType(SwapType type);
    // Shows the sprite when the index is valid and force_swap is set or it is not the one shown.
    void Swap(int index, bool force_swap);
    // Without the check; the caller passes a valid index.
    void Swap(int index);
    bool CheckIndexEffective(int index, bool force_swap) const;
    engine::Shared<engine::Sprite> GetSprite(int index) const;
    void remapRefs(const engine::CloneMap& map) override {
        map.remap(_image);
        map.remap(_sr);
    }

  protected:
    void awake() override;

  private:
    void findTarget();
    SwapType _swap_type = SwapType::Image;
    int _index = 0;
};

class SpriteFrameAnim : public engine::Cloneable<SpriteFrameAnim> {
  public:
    SpriteFrameAnim() { wantUpdate(true); }
    SpriteFrameAnim(const SpriteFrameAnim& other);
    int frame = 0;
    int fps = 30;
    bool loop = false;
    float animationDeltaTime = 0;
    float fpsTime = 0;
    engine::Ref<SpriteRenderer> spriteRender;
    std::vector<engine::Shared<engine::Sprite>> spriteList;
    bool inCamera = false;

    void Play(bool restart, bool loop);
    void SetVisible(bool enabled);
    void SetEndCallback(std::function<void()> callback) { OnEndCallback = std::move(callback); }
    void SetEndKill(bool kill) { _end_kill = kill; }
    bool IsPlaying() const;
    // Follows the renderer's visibility; call after setting spriteRender in code.
    void watch(SpriteRenderer* renderer);
    void remapRefs(const engine::CloneMap& map) override { map.remap(spriteRender); }

  protected:
    void awake() override;
    void update() override;

  private:
    bool _end_kill = false;
    std::function<void()> OnEndCallback;
};

class FrameImageAnim : public engine::Cloneable<FrameImageAnim> {
  public:
    FrameImageAnim() { wantUpdate(true); }
    FrameImageAnim(const FrameImageAnim& other);
    engine::Ref<engine::Image> spriteRender;
    std::vector<engine::Shared<engine::Sprite>> frame_list;
    int fps = 30;
    bool isLoop = true;
    bool isPlaying = true;
    std::function<void(FrameImageAnim*)> OnPlayEnd;

    void Play();
    void Stop();
    int currentFrame() const { return _current_frame; }
    void remapRefs(const engine::CloneMap& map) override { map.remap(spriteRender); }

  protected:
    void awake() override;
    void update() override;

  private:
    float _animationDeltaTime = 0;
    int _current_frame = 0;
};

class VecAnimClipOverrides {
  public:
    using Clip = std::shared_ptr<const engine::Clip>;
    explicit VecAnimClipOverrides(std::size_t capacity = 0) { pairs_.reserve(capacity); }
    void add(Clip base, Clip override) { pairs_.emplace_back(std::move(base), std::move(override)); }
    // The override of the first pair whose base clip has that name; none when no pair matches.
    Clip get(std::string_view name) const;
    // Replaces the override of the first matching pair; nothing when none matches.
    void set(std::string_view name, Clip override);
    const std::vector<std::pair<Clip, Clip>>& pairs() const { return pairs_; }

  private:
    std::vector<std::pair<Clip, Clip>> pairs_;
};

}  // namespace Tavrel
