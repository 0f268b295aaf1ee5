#pragma once
// The base of every piece of UI: a scene component on the root of an instantiated template. Pages derive from
// UIScene, dialogs from UIDialog, and cells, panels and icons from UITemplate directly; in each case through the
// generated binding base (UICodeGenerate::<Class>Gen) made from the screen's layout.
//
// Hook order: OnBind when the class is put on its instanced template, shown or hidden (the generated base fills
// its c_ fields and subscribes its handlers there, so a row under a hidden pane can be filled at once); OnAwake
// when the node is first active; on the first showing OnShow and, inside the base OnShow, OnAwakeFinished (once
// per instance); OnHide when hidden; OnDestroyed when destroyed. Overrides of OnBind and OnShow call the base
// first. OnActivated and OnDeactivated follow the scene object's active state and reach
// OnShow and OnHide only while UITemplate::Active is set; the screen manager clears it while it sets one up.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/render/Color.h"
#include "framework/ui/LayerType.h"

namespace Tavrel {

// A template that the guide can point at; it registers under its class name while it exists.
class IGuideUI {
  public:
    virtual ~IGuideUI() = default;
    // The step is the newbie step, or after the newbie guide the subsequent guide; the sub-step is the tree's.
    virtual void EnterGuideMode(int step, int sub_step) {}
    virtual void ExitGuideMode(int step, int sub_step) {}
};

// The class name without its namespace, as the screen registry, the dialog queue and the guide use it.
std::string bareClassName(std::string_view qualified);
template <class T>
std::string screenClassName() {
    return bareClassName(engine::typeName<T>());
}

// Seals the engine's component hooks: templates see only the hooks below.
class UITemplateForSealed : public engine::Component {
  public:
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

  protected:
    void onEnable() final { OnActivated(); }
    void onDisable() final { OnDeactivated(); }
};

class UITemplate : public UITemplateForSealed {
  public:
    UITemplate() = default;
    // A clone is a new template: it gets its own creation and first-show hooks.
    UITemplate(const UITemplate& other) : UITemplateForSealed(other), effect_layer(other.effect_layer) {}

    // Gate of the show and hide hooks; the screen manager clears it for the set-up of one screen.
    static inline bool Active = true;

    // Object layer for effect widgets inside scrolled lists; set by the effect machinery.
    int effect_layer = 0;

    engine::Node* rect_transform() const { return rect_transform_; }

    void OnActivated() override;
    void OnDeactivated() override;
    virtual void OnDestroyed();
    // Binds the template's keyed children, once: when the class is put on a node that carries its key map, or
    // else when it wakes.
    virtual void OnBind() {}
    virtual void OnAwake() {}
    virtual void OnAwakeFinished() {}
    virtual void OnShow();
    virtual void OnHide();
    virtual LayerType GetLayer() const { return LayerType::UI; }
    virtual void SetVisible(bool is_visible);

    // Active in the hierarchy: it and every parent are active.
    bool IsShow() const;
    // The class name without namespace (the registry key).
    std::string className() const;
    // Told about every template's scene object right after its OnAwake (with the global UI_AWAKE event).
    static void addAwakeListener(std::function<void(engine::Node*)> listener);

    // Identity key for assets loaded on this template's behalf.
    long long ownerKey() const { return static_cast<long long>(id()); }

  protected:
    void onAttach() final;
    void awake() final;
    void onDestroy() final;

    // The template's key map (null when it has none), and its bound children by key.
    class UIBinder* binder() const;
    engine::Component* bound(std::string_view key) const;
    // Adds a click listener to the button bound under key; false when there is none.
    bool listenClick(std::string_view key, engine::Callback<void()> listener);
    // Posts a sound event at this template.
    void postSound(std::string_view event);

  private:
    void bindOnce();

    engine::Node* rect_transform_ = nullptr;
    bool _ui_bound = false;
    bool _ui_inited = false;
};

namespace UIUtils {
// 0xRRGGBB to components in 0..1, alpha 1.
engine::Color parseColor(int color);
}  // namespace UIUtils

}  // namespace Tavrel

// Notch constants shared with the notch adapter.
struct UIConst {
    static constexpr int NotchHeight = 60;
    static constexpr float NotchHW = 2.06f;
};
