#pragma once
// Effects on UI objects, and effects inside scrolled lists clipped by the list's viewport.
//
// UIEffectManager plays named effects from the UI effect folder, one pool per name, on render layer 5; a pool
// goes (and its template is loaded again later) once its last live effect is handed back.
//
// Four render layers, 15 to 18, serve effects inside lists. Each has a camera image, the built-in template
// "UIEffect/UIEffectPrefabScroll<slot>", that shows what lies on its layer; placed under a list's viewport it is
// clipped like the rows. The camera classes place the image, move the list's effects onto its layer and record
// the layer in the enclosing screen's effect_layer for widgets made later. Slots go round in turn (a fifth
// list takes slot 0 from the first); UIEffectScrollViewCamera and UIEffectCameraComponent count separately.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "framework/assets/EffectController.h"
#include "framework/core/SingletonBehaviour.h"

namespace Tavrel {

enum class UiEffectLyaerMask { Scroll0 = 15, Scroll1 = 16, Scroll2 = 17, Scroll3 = 18 };

namespace UIEffectLayerMaskEx {
// "UIEffect/UIEffectPrefabScroll<slot>"; values outside the four give slot 0.
std::string ToLoadPath(UiEffectLyaerMask layer);
}  // namespace UIEffectLayerMaskEx

class UIEffectManager : public SingletonBehaviour<UIEffectManager> {
  public:
    static constexpr int kUILayer = 5;

    EffectController* Play(const std::string& file_name, engine::Node* parent, bool attachedToParent, bool autoDestroy,
                           float beginTime, float lifeTime);
    void Despawn(EffectController* effect);
    void FreePooledFx();
    void ReleaseAllFxPool();
    void Destory() { ReleaseAllFxPool(); }
    bool hasPool(const std::string& file_name) const { return nameFxPools.count(file_name) > 0; }

    void ScaleTime(float scale, float duration);
    void ResumeTimeScale() { timeScaleDuration = 0; }
    float GetScaleTime() const { return curTimeScale; }

    static void SetLayerRecursively(engine::Node* node, int layer);
    static void SetParentAndResetLocalTrans(engine::Node* child, engine::Node* parent);

  protected:
    void Initialize() override;
    void update() override;

  private:
    std::shared_ptr<EffectPool> CreateFx(const std::string& file_name);

    std::map<std::string, std::shared_ptr<EffectPool>> nameFxPools;
    std::map<std::string, engine::Ref<engine::Node>> templates_;
    bool isTimeScale = false;
    float timeScaleDuration = 0;
    float curTimeScale = 1;
};

// Shared by the camera classes.
namespace UIEffectCameraSlots {
inline constexpr int render_texture_max = 4;
inline constexpr std::array<UiEffectLyaerMask, render_texture_max> layer_mask_list = {
    UiEffectLyaerMask::Scroll0, UiEffectLyaerMask::Scroll1, UiEffectLyaerMask::Scroll2, UiEffectLyaerMask::Scroll3};
// Walking children in order: a child with a particle system is a root (not descended into); others are walked.
void collectRoots(engine::Node* under, std::vector<engine::Ref<engine::Node>>& out);
void putOnLayer(const std::vector<engine::Ref<engine::Node>>& roots, UiEffectLyaerMask layer);
// The first UITemplate at or above node records the layer.
void recordLayer(engine::Node* node, UiEffectLyaerMask layer);
// Every layer but the four: the cameras that draw the UI leave those to the camera images.
std::uint32_t cullingMaskOfUICameras();
}  // namespace UIEffectCameraSlots

class UIEffectScrollViewCamera {
  public:
    struct Data {
        engine::Ref<engine::Node> image_scene_object;
        UiEffectLyaerMask layer_mask = UiEffectLyaerMask::Scroll0;
        engine::Ref<engine::Node> scroll_content;
        bool served = false;
    };

    UIEffectScrollViewCamera() = default;
    explicit UIEffectScrollViewCamera(engine::Node* template_object) { SetTemplateObjectTemplate(template_object); }

    void Show(engine::Node* scroll_content, bool recurrence_content, bool is_dirty_data);
    void Show();
    void Hide();
    void Refrash(engine::Node* scroll_content);
    void SetSceneObjectTemplate(engine::Node* template_object, engine::Node* scroll_content);
    void SetTemplateObjectTemplate(engine::Node* template_object);
    UiEffectLyaerMask cur_layer() const { return _cur_layer; }
    engine::Node* image() const;

  private:
    static Data* _GetImageSceneObject();
    void _AllocLayerMask(engine::Node* scroll_content);

    static inline int _counter = 0;
    static std::map<int, Data>& s_cache_dict();
    UiEffectLyaerMask _cur_layer = UiEffectLyaerMask::Scroll0;
    std::vector<engine::Ref<engine::Node>> _effect_root_list;
    Data* _cur_data = nullptr;
};

class UIEffectScrollViewCameraLightWeight {
  public:
    explicit UIEffectScrollViewCameraLightWeight(UiEffectLyaerMask layer);
    void Show(engine::Node* view);
    UiEffectLyaerMask layer() const { return _layer; }
    engine::Node* image() const { return _effect_root ? _effect_root.get() : nullptr; }

  private:
    UiEffectLyaerMask _layer;
    engine::Ref<engine::Node> _effect_root;
};

class UIEffectCameraComponent : public engine::Cloneable<UIEffectCameraComponent> {
  public:
    UIEffectCameraComponent() = default;
    UIEffectCameraComponent(const UIEffectCameraComponent& other) : Cloneable(other) {}
    void Refresh();
    UiEffectLyaerMask cur_layer() const { return _cur_layer; }
    int effect_layer = 0;
    engine::Node* current() const { return current_camera ? current_camera.get() : nullptr; }

  protected:
    void start() override { Refresh(); }
    void onDestroy() override;

  private:
    static inline int _counter = 0;
    static std::map<int, engine::Ref<engine::Node>>& camera_cache_dict();
    UiEffectLyaerMask _cur_layer = UiEffectLyaerMask::Scroll0;
    engine::Ref<engine::Node> current_camera;
};

// Enlarges a UI effect's rectangle on screens taller than 16:9, so a full-screen burst still covers the screen.
// The authored size is read once; the rectangle follows the UI's screen size while the object is active.
class UIEffectObjectTemplate : public engine::Cloneable<UIEffectObjectTemplate> {
  public:
    static constexpr int SCREEN_WIDTH_MIN = 720;
    static constexpr int SCREEN_HEIGHT_DEFAULT = 1280;
    static constexpr float kWidestRatio = 1.7777778f;  // 16:9, upright

    UIEffectObjectTemplate() = default;
    UIEffectObjectTemplate(const UIEffectObjectTemplate& other) : Cloneable(other) {}
    // The size for an authored size on a UI screen of width x height units.
    static glm::vec2 sizeFor(glm::vec2 authored, int width, int height);
    void Resize();

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    bool read_ = false;
    float _width_set = 0;
    float _height_set = 0;
};

// Switches its image between its own material and the shared grey one.
class UIImageGrayEffect : public engine::Cloneable<UIImageGrayEffect> {
  public:
    void SetGray(bool is_gray);

  private:
    engine::Ref<engine::Image> _com_image;
    std::string _backup_material;
    bool found_ = false;
};

}  // namespace Tavrel
