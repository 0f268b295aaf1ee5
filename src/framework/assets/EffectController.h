#pragma once
// Plays an effect object (particle systems, clip animations and trails below it) as one unit on a timeline: parts
// start at a common begin time, stop after a common end time, the whole effect loops or ends after its life,
// finish callbacks run one frame after the end, and the effect goes back to its pool or is destroyed.
//
// EffectPool keeps the instances of one template and reuses the one parked longest ago once its trails have had
// time to fade. The pool is shared-owned by whoever made it; it stays alive to the end of its own calls even when
// its clear action releases it.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Trail.h"

namespace Tavrel {

class EffectPool;

class EffectController : public engine::Cloneable<EffectController> {
  public:
    enum class _STAGE { STOPPED = 0, PLAYING = 1, STOPPING = 2 };
    using OnFXFinishDelegate = std::function<void(const std::shared_ptr<void>& user_data)>;
    struct DelegateData {
        OnFXFinishDelegate del;
        std::shared_ptr<void> userData;
    };

    // One part of the effect.
    class FXData {
      public:
        virtual ~FXData() = default;
        float beginTime = 0;
        float endTime = -1;
        bool played = false;
        bool ignoreTimeScale = false;
        virtual bool IsDead() const = 0;
        virtual void Play(bool ignore_time_scale) = 0;
        virtual void Stop() = 0;
        virtual void Reset(bool clearFX) = 0;
        virtual void FadeOut(float remainTime) {}
        virtual void Update(float playingTime);
    };
    class ParticleSystemData;
    class AnimationData;
    class TrailRendererData;

    EffectController();
    EffectController(const EffectController& other);

    bool loop = true;
    bool autoDestroy = true;
    bool ignoreTimeScale = false;

    float life() const { return _life; }
    void life(float seconds) { _life = seconds; }
    engine::Node* Root() const;
    EffectPool* FXPool() const { return fxPool.lock().get(); }
    _STAGE stage() const { return playingStage; }
    float playingTime() const { return _playingTime; }

    void PlayFX(float beginTimeGlobal, float endTimeGlobal);
    void StopFX();
    void DestroyFX();
    void FadeOut(float remainTime);
    bool IsDead() const;
    void AddFinishCallback(OnFXFinishDelegate finishFun, std::shared_ptr<void> userData = nullptr);
    void ClearFinishCallback();

    void Init();
    void ResetArray();
    void ResetParticleSystemArray();
    void ResetAnimationArray();
    void ResetTrailRendererArray();
    void CreateRoot();
    void ResetFX(bool clearFX);
    void DisableAutoPlay() { ResetFX(false); }
    void StopFXData();
    void UpdateFX();

    void SetFreeToLastPoolTime(float time) { lastFreeToPoolTime = time; }
    float GetNextPoolTime() const { return lastFreeToPoolTime + GetDelayPoolTime(); }
    float GetDelayPoolTime() const;

    std::size_t partCount() const;

  protected:
    void lateUpdate() override;
    void onDestroy() override;

  private:
    friend class EffectPool;
    template <class Part, class Kind>
    void listParts(std::vector<std::shared_ptr<FXData>>& parts);
    template <class F>
    void forEachPart(F&& f);

    std::vector<std::shared_ptr<FXData>> particleSystemDataArray, animationDataArray, trailRendererDataArray;
    float _life = 0;
    float _playingTime = 0;
    float lastFreeToPoolTime = 0;
    _STAGE playingStage = _STAGE::STOPPED;
    std::vector<DelegateData> onFXFinishDels;
    engine::Ref<engine::Node> root;
    std::weak_ptr<EffectPool> fxPool;
};

class EffectPool : public std::enable_shared_from_this<EffectPool> {
  public:
    static std::shared_ptr<EffectPool> create(engine::Node* root, engine::Node* template_object);

    engine::Ptr<EffectController> Spawn(bool ignoreTimeScale = false, float beginTime = 0.0f, float endTime = 10.0f);
    void Despawn(EffectController* fx);
    void OnDestroy(EffectController* fx);
    void FreePooledFx();
    void Release();

    std::function<void()> OnClear;
    bool released() const { return _released; }
    std::size_t parkedCount() const { return despawnFXs.size(); }
    std::size_t activeCount() const { return spawnFXs.size(); }

  private:
    EffectPool() = default;
    engine::Ref<engine::Node> root;
    engine::Ref<EffectController> _template;
    std::deque<engine::Ref<EffectController>> despawnFXs;  // most recently parked first
    std::vector<engine::Ref<EffectController>> spawnFXs;
    bool _released = false;
};

}  // namespace Tavrel
