#pragma once
// A tool for authoring skill effects: tapping the caster plays one skill the way a replay composes it, a prepare
// effect on the caster, then the skill effect, then for every target in turn a travelling bundle effect and a hit
// effect, with optional repeats, shakes and the zoom of the enemy group, all timed by the effects' own schedules.
// No game flow reaches it; the skill effect preview scene carries it.
//
//   <Button key="Caster" ...>
//     <Component type="TestP" prepareEffect="preview_prepare" skillEffect="preview_skill"
//                targets="Target_1:preview_bundle:preview_hit|Target_2::preview_hit" delay="0.15"
//                repeatDelayList="0|0.5" needScreenShake="true"/>
//   </Button>
//
// Effects go through the UI particle manager on `layer`, from the caster, with the preview's own field extension
// (PSM_TestExtension), which must be in the scene; every play posts "sk_" and the template's name on the caster.
// The preview keeps the client's asset packages: unlike an editor session it cannot swap the shared loader.

#include <string>
#include <vector>

#include "Game/Battle/PSM_Extension.h"
#include "engine/core/Component.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/EventSystem.h"

// The preview's field extension: a dungeon extension that is the one instance the preview finds.
class PSM_TestExtension : public engine::Cloneable<PSM_TestExtension, PSM_DungeonExtension> {
  public:
    ~PSM_TestExtension() override;
    static PSM_TestExtension* getInstance() { return _instance; }

  protected:
    void awake() override;

  private:
    static inline PSM_TestExtension* _instance = nullptr;
};

class TestP : public engine::Cloneable<TestP>,
              public engine::IPointerClickHandler,
              public engine::layout::LayoutSettings {
  public:
    static constexpr int kDefaultLayer = 8;
    static constexpr float kShiftLead = 0.2f;
    static constexpr float kShiftBackWait = 0.5f;
    static constexpr float kTargetShakeTime = 0.4f;
    static constexpr float kTargetShakeStrength = 12;
    static constexpr int kTargetShakeVibrato = 10;
    static constexpr float kTargetShakeRandomness = 90;
    static constexpr const char* kFinishTip = "Finish";

    struct PSTargetDescription {
        engine::Ref<engine::Node> target;
        std::string bundleEffect;
        std::string hitEffect;
    };

    std::vector<float> repeatDelayList{0};
    std::vector<PSTargetDescription> targets;
    float delay = 0;
    std::string prepareEffect;
    std::string skillEffect;
    bool showHitFinishTips = false;
    bool needTargetShake = false;
    bool needScreenShake = false;
    bool needAdjustTargetPosition = false;
    int layer = kDefaultLayer;

    // A tap on the caster: selects the preview's render layer, then plays the skill.
    void onPointerClick(engine::PointerEventData& e) override;
    void doTest();
    int finishCount() const { return _finish_count; }

    // targets is "node:bundle:hit|..." (an empty name plays nothing there); repeatDelayList is "0|0.5".
    bool setLayoutAttribute(std::string_view name, std::string_view value) override;
    void remapRefs(const engine::CloneMap& map) override;

  protected:
    // A preview closed in the middle of a skill plays no more of it, the effects on their way are drawn no more, and
    // its enemies stand back in their places.
    void onDisable() override;

  private:
    // Plays one effect through the particle manager; a missing manager still runs both callbacks.
    void play(const std::string& effect, engine::Node* target, std::function<void()> on_trigger,
              std::function<void()> on_finish, std::function<void(float, float)> time_info = {});
    void onPrepareTime(float trigger_delay);
    void onPrepareTrigger();
    void onSkillTrigger();
    void _onSkillTrigger();
    void _showBundle(int i);
    void onBundleTrigger(int i);
    void onHitTrigger(int i);
    void onHitFinish(int i);
    void _shakeTarget(engine::Node* target);
    bool lastOfWave() const;
    engine::Node* targetNode(int i);
    // The call, run only while the preview is there and shown as it was when the call was made: a skill left when
    // the preview hid does not go on when it is shown again.
    std::function<void()> guarded(std::function<void()> call);

    int _finish_count = 0;
    int _shown = 0;  // how many times the preview has hidden
    // The particle camera's layer before the first tap since the preview was shown, given back when it hides.
    bool _layer_taken = false;
    int _layer_before = 0;
    std::vector<std::string> _target_names;
};
