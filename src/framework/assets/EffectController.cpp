/*
 * Plays the particle systems, clip players and trails under one node against a shared playing
 * time, and recycles finished effects. lateUpdate advances the time, hands it to the parts and
 * moves the stage from PLAYING through STOPPING to STOPPED, where the callbacks run and DestroyFX
 * may follow. Init has to list the parts before PlayFX, which acts only on listed ones. Spawn
 * clones or reuses an instance and starts it; DestroyFX returns it over a weak link to the pool,
 * or destroys it when the pool is gone.
 */
#include "framework/assets/EffectController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutElement.h"

namespace Tavrel {

namespace {

float gameTime() { return static_cast<float>(engine::Clock::instance().time()); }

}  // namespace

// Starts the part inside its time window and stops it after. With beginTime 1 and endTime 3, a
// time of 0.5 does nothing, 1.2 plays it once and 3.1 stops it.
void EffectController::FXData::Update(float playingTime) {
    if (playingTime < beginTime) return;
    if (playingTime <= endTime) {
        if (!played) Play(ignoreTimeScale);
        return;
    }
    // Time alone never stops a part with a negative endTime. Stop leaves played set, so it is
    // called again in later frames and has to bear repetition.
    if (endTime >= 0 && played) Stop();
}

class EffectController::ParticleSystemData : public FXData {
  public:
    explicit ParticleSystemData(engine::ParticleSystem* ps) : ps(ps) { ps->settings().playOnAwake = false; }
    engine::Ref<engine::ParticleSystem> ps;
    bool IsDead() const override { return !ps || ps->particleCount() == 0; }
    void Play(bool ignore) override {
        played = true;
        ignoreTimeScale = ignore;
        if (!ps) return;
        ps->settings().playOnAwake = true;
        ps->play();
    }
    void Stop() override {
        if (!ps) return;
        ps->settings().playOnAwake = false;
        ps->stop();
    }
    void Reset(bool) override {
        played = false;
        if (!ps) return;
        ps->stop();
        ps->settings().playOnAwake = false;
    }
    void FadeOut(float remainTime) override {
        if (ps) ps->setRemainingLifetime(remainTime);
    }
    void Update(float playingTime) override {
        // Advances by unscaled time so that the particles move on while game time is slowed. The
        // begin and end times still count in the controller's playing time.
        if (ps && ignoreTimeScale)
            ps->simulate(static_cast<float>(engine::Clock::instance().unscaledDeltaTime()), true, false);
        FXData::Update(playingTime);
    }
};

class EffectController::AnimationData : public FXData {
  public:
    explicit AnimationData(engine::ClipPlayer* player) : player(player) {}
    engine::Ref<engine::ClipPlayer> player;
    bool IsDead() const override { return !player || !player->isPlaying(); }
    void Play(bool ignore) override {
        ignoreTimeScale = ignore;
        played = true;
        if (player) player->play();
    }
    void Stop() override {
        if (player) player->stop();
    }
    // Unlike the other two kinds, this does not halt what is running; Stop has to come first, as
    // in the loop branch of lateUpdate.
    void Reset(bool) override {
        played = false;
        if (player) player->setPlayOnEnable(false);
    }
};

class EffectController::TrailRendererData : public FXData {
  public:
    explicit TrailRendererData(engine::Trail* trail) : trail(trail) {}
    engine::Ref<engine::Trail> trail;
    bool IsDead() const override { return !trail || !trail->enabled(); }
    void Play(bool ignore) override {
        ignoreTimeScale = ignore;
        played = true;
        if (trail) trail->setEnabled(true);
    }
    void Stop() override {
        if (trail) trail->setEnabled(false);
    }
    void Reset(bool) override {
        played = false;
        if (trail) trail->setEnabled(false);
    }
    float trailTime() const { return trail ? trail->time() : 0; }
};

EffectController::EffectController() { wantLateUpdate(true); }

// A copy takes the settings but not the parts, wrapper, callbacks, stage or pool link. Shared
// parts would make the copy drive the source's components; Spawn gives each clone its own.
EffectController::EffectController(const EffectController& other)
    : Cloneable(other),
      loop(other.loop),
      autoDestroy(other.autoDestroy),
      ignoreTimeScale(other.ignoreTimeScale),
      _life(other._life) {
    wantLateUpdate(true);
}

engine::Node* EffectController::Root() const { return root ? root.get() : node(); }

template <class Part, class Kind>
void EffectController::listParts(std::vector<std::shared_ptr<FXData>>& parts) {
    if (!parts.empty()) return;
    for (Kind* c : node()->getComponentsInChildren<Kind>(false)) parts.push_back(std::make_shared<Part>(c));
}

// Visits particles, then clips, then trails. Each list is copied first, so f may cause it to be
// cleared or rebuilt; the copied pointers keep the parts alive meanwhile.
template <class F>
void EffectController::forEachPart(F&& f) {
    for (auto* list : {&particleSystemDataArray, &animationDataArray, &trailRendererDataArray})
        for (const auto& part : std::vector<std::shared_ptr<FXData>>(*list)) f(*part);
}

std::size_t EffectController::partCount() const {
    return particleSystemDataArray.size() + animationDataArray.size() + trailRendererDataArray.size();
}

void EffectController::Init() {
    if (partCount() > 0) return;
    ResetParticleSystemArray();
    ResetAnimationArray();
    ResetTrailRendererArray();
}

// Clearing comes first because Init returns at once while any part is listed.
void EffectController::ResetArray() {
    particleSystemDataArray.clear();
    animationDataArray.clear();
    trailRendererDataArray.clear();
    Init();
}

void EffectController::ResetParticleSystemArray() {
    listParts<ParticleSystemData, engine::ParticleSystem>(particleSystemDataArray);
}
void EffectController::ResetAnimationArray() { listParts<AnimationData, engine::ClipPlayer>(animationDataArray); }
void EffectController::ResetTrailRendererArray() {
    listParts<TrailRendererData, engine::Trail>(trailRendererDataArray);
}

// Afterwards Root() is the wrapper, so activating, parking and destroying act on it and the effect
// below it together.
void EffectController::CreateRoot() {
    if (root) return;
    engine::Node* wrapper = engine::Node::create(node()->name() + "parent");
    wrapper->setLocalPosition({0, 0});
    wrapper->setLocalScale(1);
    // The wrapper only carries the effect: a row or column it is put under (a template's root stacks its
    // children) leaves it where it is placed instead of stacking it at its top edge.
    wrapper->addComponent<engine::LayoutElement>()->setIgnoreLayout(true);
    node()->setParent(wrapper, true);
    root = wrapper;
}

void EffectController::ResetFX(bool clearFX) {
    forEachPart([&](FXData& part) { part.Reset(clearFX); });
}

void EffectController::StopFXData() {
    forEachPart([](FXData& part) { part.Stop(); });
}

void EffectController::UpdateFX() {
    forEachPart([&](FXData& part) { part.Update(_playingTime); });
}

void EffectController::PlayFX(float beginTimeGlobal, float endTimeGlobal) {
    // A playing effect ignores the call, so a restart needs StopFX first. During STOPPING it is
    // accepted, and the pending callbacks and auto-destroy then wait for the end of the new run.
    if (playingStage == _STAGE::PLAYING) return;
    playingStage = _STAGE::PLAYING;
    _playingTime = 0;
    forEachPart([&](FXData& part) {
        part.Reset(false);
        part.beginTime = beginTimeGlobal;
        part.endTime = endTimeGlobal;
        if (beginTimeGlobal == 0) part.Play(ignoreTimeScale);
    });
}

void EffectController::StopFX() {
    if (playingStage != _STAGE::PLAYING) return;
    playingStage = _STAGE::STOPPING;
    StopFXData();
}

void EffectController::DestroyFX() {
    if (auto pool = fxPool.lock()) return pool->Despawn(this);
    if (engine::Node* r = Root()) r->destroy();
}

void EffectController::FadeOut(float remainTime) {
    forEachPart([&](FXData& part) { part.FadeOut(remainTime); });
}

// Asks the parts, not the stage: a stopped effect is alive while particles remain. With no parts
// listed it counts as dead.
bool EffectController::IsDead() const {
    for (const auto* list : {&particleSystemDataArray, &animationDataArray, &trailRendererDataArray})
        for (const auto& part : *list)
            if (!part->IsDead()) return false;
    return true;
}

void EffectController::AddFinishCallback(OnFXFinishDelegate finishFun, std::shared_ptr<void> userData) {
    onFXFinishDels.push_back({std::move(finishFun), std::move(userData)});
}

void EffectController::ClearFinishCallback() { onFXFinishDels.clear(); }

// The longest trail time is the rest before reuse: trails of 0.5 and 1.2 parked at 10 may be
// reused from 11.2. The cast relies on listParts putting only TrailRendererData in this array.
float EffectController::GetDelayPoolTime() const {
    float longest = 0;
    for (const auto& part : trailRendererDataArray)
        longest = std::max(longest, static_cast<const TrailRendererData&>(*part).trailTime());
    return longest;
}

void EffectController::lateUpdate() {
    switch (playingStage) {
        case _STAGE::PLAYING: {
            _playingTime += static_cast<float>(engine::Clock::instance().deltaTime());
            UpdateFX();
            if (_playingTime <= _life) return;
            if (!loop) {
                playingStage = _STAGE::STOPPING;
                StopFXData();
            } else if (_life > 0) {
                // A life of 0 skips this wrap, which would otherwise restart the parts in every
                // frame. ResetFX clears played so that the next UpdateFX can start them again.
                StopFXData();
                ResetFX(false);
                // Keeps the overshoot: with a life of 2, a time of 2.03 goes on from 0.03.
                _playingTime -= _life;
            }
            return;
        }
        case _STAGE::STOPPING: {
            // Set before the callbacks, so they see a finished effect and the next frame does not
            // run them again.
            playingStage = _STAGE::STOPPED;
            _playingTime = 0;
            // A callback may destroy this effect, so self is tested before autoDestroy is read.
            // The list is copied because callbacks may change the member one.
            engine::Ref<EffectController> self = this;
            auto callbacks = onFXFinishDels;
            for (auto& d : callbacks)
                if (d.del) engine::guarded("effect finish callback", [&] { d.del(d.userData); });
            if (self && autoDestroy) DestroyFX();
            return;
        }
        case _STAGE::STOPPED:
            return;
    }
}

void EffectController::onDestroy() {
    if (auto pool = fxPool.lock()) pool->OnDestroy(this);
}

std::shared_ptr<EffectPool> EffectPool::create(engine::Node* root, engine::Node* template_object) {
    std::shared_ptr<EffectPool> pool(new EffectPool());
    pool->root = root;
    EffectController* fx = template_object->getComponent<EffectController>().get();
    // The added controller has the default settings, which loop with a life of 0 and so play until
    // stopped.
    if (!fx) fx = template_object->addComponent<EffectController>();
    pool->_template = fx;
    template_object->setActive(false);
    template_object->setParent(root, true);
    return pool;
}

engine::Ptr<EffectController> EffectPool::Spawn(bool ignoreTimeScale, float beginTime, float endTime) {
    if (_released || !_template) return nullptr;
    while (!despawnFXs.empty() && !despawnFXs.back()) despawnFXs.pop_back();
    // Despawn adds at the front, so the back was parked first. When that one is not rested yet, a
    // new clone is made without searching the others.
    if (!despawnFXs.empty()) {
        EffectController* parked = despawnFXs.back().get();
        if (gameTime() >= parked->GetNextPoolTime()) {
            despawnFXs.pop_back();
            parked->Root()->setActive(true);
            parked->ignoreTimeScale = ignoreTimeScale;
            parked->Init();
            // An instance returned in the middle of its play ends that play here, so that this one starts afresh.
            parked->StopFX();
            parked->PlayFX(beginTime, endTime);
            spawnFXs.emplace_back(parked);
            return parked;
        }
    }
    engine::Node* copy = _template->node()->clone(nullptr, true);
    copy->setActive(true);
    EffectController* fx = copy->getComponent<EffectController>().get();
    fx->ignoreTimeScale = ignoreTimeScale;
    fx->CreateRoot();
    fx->fxPool = weak_from_this();
    fx->Init();
    fx->PlayFX(beginTime, endTime);
    spawnFXs.emplace_back(fx);
    return fx;
}

void EffectPool::Despawn(EffectController* fx) {
    auto keep = shared_from_this();  // OnClear may release the pool's owner
    engine::Ref<EffectController> ref = fx;
    if (_released) {
        fx->Root()->destroy();
        return;
    }
    fx->ClearFinishCallback();
    fx->SetFreeToLastPoolTime(gameTime());
    fx->Root()->setActive(false);
    // A second return only renews the parking time; a second entry would let Spawn hand out the
    // same instance twice.
    if (std::find(despawnFXs.begin(), despawnFXs.end(), ref) != despawnFXs.end()) return;
    despawnFXs.push_front(ref);
    spawnFXs.erase(std::remove(spawnFXs.begin(), spawnFXs.end(), ref), spawnFXs.end());
    if (spawnFXs.empty() && OnClear) {
        auto clear = OnClear;
        clear();
    }
}

void EffectPool::OnDestroy(EffectController* fx) {
    fx->ClearFinishCallback();
    engine::Ref<EffectController> ref = fx;
    despawnFXs.erase(std::remove(despawnFXs.begin(), despawnFXs.end(), ref), despawnFXs.end());
}

void EffectPool::FreePooledFx() {
    for (auto& fx : despawnFXs)
        if (fx) fx->Root()->destroy();
    despawnFXs.clear();
}

// Playing instances are left alone; when they come back, Despawn sees _released and destroys them.
// Spawn returns null from then on, and a second Release finds nothing more to do.
void EffectPool::Release() {
    FreePooledFx();
    if (_template) _template->node()->destroy();
    _template = nullptr;
    _released = true;
}

}  // namespace Tavrel
