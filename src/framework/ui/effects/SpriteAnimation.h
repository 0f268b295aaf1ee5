#pragma once
// Sprites shown by index or by time:
//   SpriteSwapper        shows one sprite of a list by index on an image (win or lose, own or enemy, quality frames)
//   FrameImageAnim       a flip-book on an image: one frame per step, the time remainder dropped
//   VecAnimClipOverrides animation-clip override pairs addressed by the base clip's name
// Flip-books on 2-D sprites outside the UI come with the engine's sprite renderer.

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

class SpriteSwapper : public engine::Cloneable<SpriteSwapper> {
  public:
    std::function<void(int, const engine::Shared<engine::Sprite>&)> on_index_changed;
    bool set_native_size = true;
    engine::Ref<engine::Image> _image;
    std::vector<engine::Shared<engine::Sprite>> _sprites;

    int index() const { return _index; }
    bool is_image() const { return true; }
    // Shows the sprite when the index is valid and force_swap is set or it is not the one shown.
    void Swap(int index, bool force_swap);
    // Without the check; the caller passes a valid index.
    void Swap(int index);
    bool CheckIndexEffective(int index, bool force_swap) const;
    engine::Shared<engine::Sprite> GetSprite(int index) const;
    void remapRefs(const engine::CloneMap& map) override { map.remap(_image); }

  protected:
    void awake() override;

  private:
    int _index = 0;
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
