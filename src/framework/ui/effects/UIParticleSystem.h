#pragma once
// Skill and battle particle effects over the UI. An effect is an object template whose root carries a
// UIParticleSystemSchedule: when it triggers and ends, where it goes, whether it travels from a source to a
// target, how it turns, and which of its parts show or hide at given moments. The manager (one for the whole
// run, placed with the UI layers by placeOver) pools instances per asset path under PSRoot and draws them with
// PSCamera, which sees one render layer at a time: each kind of battle owns a layer and selects it while it is
// on screen, and asks getCurrentRenderLayer whether it is.
//
// PSRoot mirrors UIRoot (the page layer): a camera draws only its own root, so PSRoot sits, at scale 1, in a root
// canvas of its own at the page layer's world position, which its camera scales exactly as the page camera
// scales the page layer. A node's position in UIRoot's coordinates is then the same spot on screen under PSRoot,
// and a UI unit there is a UI unit on the page.
//
// playParticle always reports: the trigger and end callbacks run from frame tasks (never inside the call), and
// at once when the effect has no template or no schedule, so the caller's flow goes on. The battle field plugs
// in through IPSM_Extension.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateInstance.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/tween/Curve.h"
#include "framework/core/Observer.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {

enum class UIParticleSystemType { NORMAL = 0, MOVE = 1, KEEP = 2 };
enum class UIParticleSystemSortingLayer { BOTTOM = 1, MIDDLE = 2, TOP = 3 };
enum class UIParticleSystemPosition { TARGET = 1, CENTER = 2, TARGET_GROUP = 3, TEAMMATE_GROUP = 4 };
enum class UIParticleSystemMoveBehavior { NONE = 1, TARGET = 2, FORWARD = 3 };

// What the battle field tells effects about its two sides.
class IPSM_Extension {
  public:
    virtual ~IPSM_Extension() = default;
    // The group holding target (with reverse: the other side's), or null when target is on neither side.
    virtual engine::Node* getTargetGroup(engine::Node* target, bool reverse) = 0;
};

// Effect templates set its timing and kind as stored fields: "type", "position", "triggerDelay", "destroyDelay",
// "moveTime" (numbers) and "customMovePath" (true or false).
class UIParticleSystemSchedule : public engine::Cloneable<UIParticleSystemSchedule>, public engine::StoredFields {
  public:
    void readFields(const engine::TemplateComponent& stored) override;

    struct PSSwitchInfo {
        float time = 0;
        engine::Ref<engine::Node> target;
        bool show = true;
        void doSwitch() const {
            if (target) target->setActive(show);
        }
        void undoSwitch() const {
            if (target) target->setActive(!show);
        }
    };

    UIParticleSystemType type = UIParticleSystemType::NORMAL;
    UIParticleSystemSortingLayer layer = UIParticleSystemSortingLayer::TOP;
    UIParticleSystemPosition position = UIParticleSystemPosition::TARGET;
    UIParticleSystemMoveBehavior moveBehavior = UIParticleSystemMoveBehavior::NONE;
    bool customMovePath = false;
    glm::vec3 last_update_position{0, 0, 0};
    float triggerDelay = 0;
    float destroyDelay = 0;
    bool needReversal = false;
    bool needScale = false;
    int pathType = 0;  // 0 straight segments, 1 Catmull-Rom
    float moveTime = 0;
    std::vector<glm::vec2> path;
    float XRandomPercentage = 0, XRandomOffset = 0;
    float YRandomPercentage = 0, YRandomOffset = 0;
    engine::Curve easeCurve;
    bool needSwitchChildActive = false;
    std::vector<PSSwitchInfo> switchList;

    void remapRefs(const engine::CloneMap& map) override {
        for (auto& s : switchList) map.remap(s.target);
    }
};

class UIParticleSystemManager : public engine::Cloneable<UIParticleSystemManager> {
  public:
    static constexpr int kLayerChanged = 0;
    static constexpr float kFacingMinDistance = 10;
    static constexpr int kCurveSubdivisions = 10;
    static inline const glm::vec2 kParkedWorldPosition{-10, 0};
    using Loader = std::function<engine::Node*(const std::string& path)>;
    using TimeInfo = std::function<void(float trigger_delay, float destroy_delay)>;

    UIParticleSystemManager() = default;
    UIParticleSystemManager(const UIParticleSystemManager& other) : Cloneable(other) {}
    ~UIParticleSystemManager() override;

    static UIParticleSystemManager* getInstance() { return _instance; }
    // Places the manager under holder (once; placing again finds it): its own object, and PSRoot in a canvas that
    // PSCamera draws at depth, with ui_root's coordinates and scale. UIRoot becomes ui_root.
    static UIParticleSystemManager* placeOver(engine::Node* holder, engine::Node* ui_root, float depth);
    // Where effect templates come from; the object-template loader by default.
    static void setLoader(Loader loader);

    engine::Ref<engine::Camera> PSCamera;
    engine::Ref<engine::Node> PSRoot;
    engine::Ref<engine::Node> UIRoot;

    int getCurrentRenderLayer() const { return _layer; }
    void setCurrentRenderLayer(int layer);
    void registRendererChangeCallBack(ObjectCallBack callback);
    void unregistRendererChangeCallBack(const ObjectCallBack& callback);
    // The node and all its descendants get the render layer, depth first.
    static void setLayer(engine::Node* node, int layer);

    void playParticle(const std::string& path, engine::Node* target, engine::Node* from, IPSM_Extension* extension,
                      int layer, std::function<void()> trigger_call_back, std::function<void()> finish_call_back,
                      bool use_schedule_trigger_time, float trigger_time, TimeInfo time_info = {});
    void addParticle(const std::string& path, engine::Node* target, int key, int layer);
    void removeParticle(engine::Node* target, int key);
    void clearParticle(engine::Node* target);
    void delayCallBack(float delay, std::function<void()> call_back);

  protected:
    void awake() override;

  private:
    using Pool = SceneObjectPool<UIParticleSystemSchedule>;
    Pool* _checkPool(const std::string& path);
    UIParticleSystemSchedule* spawn(const std::string& path, engine::Node* parent);
    static void clearTrails(engine::Node* node);
    glm::vec2 _getPos(engine::Node* n) const;
    std::vector<glm::vec2> _initMoveTypeSchedule(UIParticleSystemSchedule* s, engine::Node* target, engine::Node* from,
                                                 bool use_schedule_trigger_time, float trigger_time);
    void _setScaleAndPosition(UIParticleSystemSchedule* s, engine::Node* target, engine::Node* from,
                              IPSM_Extension* extension, const std::vector<glm::vec2>* points);
    void _setFacingTarget(UIParticleSystemSchedule* s, engine::Node* target);
    void _setFacingForward(UIParticleSystemSchedule* s);
    int groupId() const { return static_cast<int>(id()); }

    static inline UIParticleSystemManager* _instance = nullptr;
    int _layer = 0;
    Observer observer;
    std::map<engine::ObjectId, std::map<int, std::function<void()>>> _dic;
    std::map<std::string, std::unique_ptr<Pool>> _pool_dic;
};

}  // namespace Tavrel
