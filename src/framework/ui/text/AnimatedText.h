#pragma once
// Animated texts and lists:
//   HUDText               floating texts: each pops up, stays, drifts up while fading and returns to a pool; texts
//                         arriving together start one spacing apart and stack upward
//   AnimTypeIn            types a message into its text one character at a time
//   AnimLayoutGroupBase   plays the clip of each active child one after another, a fixed number of frames apart
//   AnimLayoutGroupAlpha  the same, fading children in from a start transparency, fully opaque at the end

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/render/Color.h"
#include "engine/tween/Ease.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/UITemplate.h"

namespace engine {
class Text;
class ClipPlayer;
class CanvasGroup;
}  // namespace engine

namespace Tavrel {

struct HUDTextItem {
    std::string content;
    engine::Color color;
    std::function<void()> call_back;
};

class HUDText : public engine::Cloneable<HUDText> {
  public:
    // The text cloned for every floating text; by default the text authored beneath the object.
    engine::Ref<engine::Text> tpl;
    float startAnimDuringTime = 0.2f;
    float stayDuringTime = 0.5f;
    bool useEndFadeAnim = true;
    float endAnimMoveDistance = 5;
    float endAnimDuringTime = 0.2f;
    float overlapPositionSpacing = 30;
    float showFontTimeSpacing = 0.1f;
    engine::Ease ease = engine::Ease::Linear;
    // Set by the skill-effect preview's hit step.
    bool try_once = false;

    void append(const std::string& text, engine::Color color, std::function<void()> finish_call_back = {});
    std::size_t pooledCount() const { return _pool.inactiveCount(); }
    std::size_t madeCount() const { return made_; }
    void remapRefs(const engine::CloneMap& map) override { map.remap(tpl); }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void _handle();
    void findTemplate();

    float _cur_overlap_idx = 0;
    std::deque<HUDTextItem> _queue;
    double _last_handle_time = -1e9;
    SceneObjectPool<engine::Text> _pool;
    std::size_t made_ = 0;
};

class AnimTypeIn : public engine::Cloneable<AnimTypeIn> {
  public:
    std::string message;
    float start_delta = 1;
    float type_delta = 0.01f;
    // A sound event posted once per character, when set.
    std::string audio_clip;
    std::function<void()> type_in_end_callback;

    // start and stop of the typing (the engine's own start hook keeps its name).
    void startTyping();
    void stop();
    void restart() {
        stop();
        startTyping();
    }
    void jump();
    void jumpToEnd();
    void calueNextLineIndex();

  protected:
    void awake() override;

  private:
    engine::Task typing(engine::Ref<AnimTypeIn> self);
    void show(std::size_t chars);
    engine::Ref<engine::Text> _text_comp;
    int _next_line_index = 0;
    int _index = 0;
};

class AnimLayoutGroupBase : public UITemplate {
  public:
    AnimLayoutGroupBase() { wantUpdate(true); }
    int play_count_once = 1;
    float anim_next_second = 0;
    static constexpr int kFramesPerSecond = 60;

    void play();
    // Handlers of the completion, raised at each step once every child has started; a removal takes out the
    // handler that compares equal (the same owner and method, or a copy of the same callback).
    void add_completeAction(engine::Callback<void()> handler) {
        if (handler) completeAction.push_back(std::move(handler));
    }
    void remove_completeAction(const engine::Callback<void()>& handler) { std::erase(completeAction, handler); }
    // The group never reaches its show hooks by being activated.
    void OnActivated() override {}

  protected:
    virtual void _clearData();
    virtual void _addAnimationChild(engine::Node* child);
    virtual void _complete();
    void update() override;

    std::vector<engine::Ref<engine::ClipPlayer>> _lst_anims;

  private:
    int _index = 0;
    int _update_frame = 0;
    int _frame_now = 0;
    std::vector<engine::Callback<void()>> completeAction;
};

class AnimLayoutGroupAlpha : public AnimLayoutGroupBase {
  public:
    float alpha_default = 0;

  protected:
    void _clearData() override;
    void _addAnimationChild(engine::Node* child) override;
    void _complete() override;

  private:
    std::vector<engine::Ref<engine::CanvasGroup>> _lst_cvs;
};

}  // namespace Tavrel
