/*
 * Plays pooled effects by name, slows the game clock for a while, shows list effects through
 * camera images clipped by a viewport, and fits or greys UI pieces. A played effect goes from its
 * pool through CreateFx to Play, which places it and sets its layer. The list classes first settle
 * on a slot, then put that slot's image beside the content and move the particle roots onto the
 * matching layer; the slot must come first because it decides the layer. Slot counters and image
 * caches are static, so all views of a class share them, and starting over resets them.
 */
#include "framework/ui/effects/UIEffects.h"

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/CameraImage.h"
#include "engine/render/Material.h"
#include "framework/assets/ObjectTemplateLoadManager.h"
#include "framework/core/PathConst.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/UITemplateSource.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, UIEffectCameraComponent> kCameraComponent{"UIEffectCameraComponent"};
const engine::Registered<engine::Component, UIImageGrayEffect> kGray{"UIImageGrayEffect"};
const engine::Registered<engine::Component, UIEffectObjectTemplate> kEffectTemplate{"UIEffectObjectTemplate"};

constexpr const char* kScrollTemplate = "UIEffect/UIEffectPrefabScroll";
constexpr const char* kTemplateExtension = ".objecttemplate";

// Turns a layer into its slot by its distance from Scroll0: layer 17 gives 2, while 14 or 19 falls
// back to 0, so the result can index the four-entry tables.
int slotOf(UiEffectLyaerMask layer) {
    int slot = static_cast<int>(layer) - static_cast<int>(UiEffectLyaerMask::Scroll0);
    return slot >= 0 && slot < UIEffectCameraSlots::render_texture_max ? slot : 0;
}

// A node's turn about z in the world: the sum of its own and its parents' turns.
float worldTurn(const engine::Node* node) {
    float degrees = 0;
    for (; node; node = node->parent()) degrees += node->localEuler().z;
    return degrees;
}

// Runs 0, 1, 2, 3 and back to 0.
int nextSlot(int slot) { return slot + 1 > UIEffectCameraSlots::render_texture_max - 1 ? 0 : slot + 1; }

engine::Node* makeCameraImage(int slot) { return uiHost().instantiateTemplate(kScrollTemplate + std::to_string(slot)); }

// The built-in camera images: an image filling whatever it is put under, showing what a camera films on the
// slot's layer there. Under a list's viewport the viewport's mask clips it like a row.
engine::Node* buildCameraImage(int slot) {
    engine::Node* root = engine::Node::create(std::string("UIEffectPrefabScroll") + std::to_string(slot));
    root->stretch();
    auto* image = root->addComponent<engine::CameraImage>();
    // The image fills the viewport, so as a raycast target it could take touches meant for the
    // rows.
    image->setRaycastTarget(false);
    // The mask holds one bit per layer: slot 1 is layer 16, so the camera draws bit 16 and nothing
    // else.
    image->camera()->setCullingMask(1u << static_cast<int>(UIEffectCameraSlots::layer_mask_list[slot]));
    return root;
}

// The builders are registered during static initialisation, under the same paths that
// makeCameraImage and ToLoadPath produce. Each lambda copies its slot, since the loop variable is
// gone by the time it runs.
const bool kCameraImages = [] {
    for (int slot = 0; slot < UIEffectCameraSlots::render_texture_max; ++slot)
        UITemplateSource::add(kScrollTemplate + std::to_string(slot), [slot] { return buildCameraImage(slot); });
    return true;
}();
}  // namespace

std::uint32_t UIEffectCameraSlots::cullingMaskOfUICameras() {
    std::uint32_t mask = engine::Camera::kAllLayers;
    // Clears bits 15 to 18 and leaves the others set.
    for (UiEffectLyaerMask layer : layer_mask_list) mask &= ~(1u << static_cast<int>(layer));
    return mask;
}

std::string UIEffectLayerMaskEx::ToLoadPath(UiEffectLyaerMask layer) {
    return kScrollTemplate + std::to_string(slotOf(layer));
}

void UIEffectManager::Initialize() {
    curTimeScale = static_cast<float>(engine::Clock::instance().timeScale());
    wantUpdate(true);
}

std::shared_ptr<EffectPool> UIEffectManager::CreateFx(const std::string& file_name) {
    if (auto it = nameFxPools.find(file_name); it != nameFxPools.end()) return it->second;
    // Effects are named without the template file's extension.
    const bool bare = file_name.find('.') == std::string::npos;
    // A name with a dot anywhere in it is taken as a full file name; the extension is added to the
    // rest.
    engine::Node* instance = ObjectTemplateLoadManager::Instance().LoadSync(
        std::string(PathConst::PATH_UI_EFFECT) + file_name + (bare ? kTemplateExtension : ""));
    if (!instance) return nullptr;
    auto pool = EffectPool::create(node(), instance);
    engine::Ref<engine::Node> tpl = instance;
    // Handles the pool's end. The entry leaves the map before the pool is released, so a second
    // call for the same name finds nothing and returns, and a later Play builds a fresh pool. The
    // local copy matters because this function is stored in the pool itself: dropping the last
    // reference at the erase would destroy the function while it runs.
    pool->OnClear = [this, file_name, tpl] {
        auto it = nameFxPools.find(file_name);
        if (it == nameFxPools.end()) return;
        auto held = it->second;  // lives to the end of its own call
        nameFxPools.erase(it);
        if (tpl) tpl->destroy();
        held->Release();
    };
    nameFxPools[file_name] = pool;
    return pool;
}

EffectController* UIEffectManager::Play(const std::string& file_name, engine::Node* parent, bool attachedToParent,
                                        bool autoDestroy, float beginTime, float lifeTime) {
    auto pool = CreateFx(file_name);
    if (!pool) {
        engine::log::error("can't found {}", file_name);
        return nullptr;
    }
    // From here a null result means that nothing was spawned, and the caller gets null as it does
    // for an unknown name.
    auto spawned = pool->Spawn(false, beginTime, lifeTime);
    if (!spawned) return nullptr;
    EffectController* fx = spawned.get();
    fx->autoDestroy = autoDestroy;
    engine::Node* root = fx->Root();
    if (parent && root) {
        if (attachedToParent) {
            SetParentAndResetLocalTrans(root, parent);
        } else {
            // An unattached effect takes the parent's place and turn but keeps its own spot in the
            // tree. Its local turn is therefore the difference: with the parent at 90 degrees in
            // the world and the effect's own parent at 30, it is set to 60, which adds up to 90
            // again.
            root->setWorldPosition(parent->worldPosition());
            const float turn = worldTurn(parent) - worldTurn(root->parent());
            root->setLocalEuler({0, 0, turn});
        }
    }
    // Only the effect's top node is compared, so one already on the UI layer is left as it is,
    // children included.
    if (fx->node()->layer() != kUILayer) SetLayerRecursively(fx->node(), kUILayer);
    if (autoDestroy) fx->loop = false;
    fx->life(lifeTime);
    return fx;
}

void UIEffectManager::Despawn(EffectController* effect) {
    if (effect) effect->DestroyFX();
}

void UIEffectManager::FreePooledFx() {
    for (auto& [name, pool] : nameFxPools) pool->FreePooledFx();
}

void UIEffectManager::ReleaseAllFxPool() {
    // The pools are moved out first. An OnClear that fires during Release then finds no entry and
    // returns, and cannot change the map being walked.
    auto pools = std::move(nameFxPools);
    nameFxPools.clear();
    for (auto& [name, pool] : pools) pool->Release();
}

void UIEffectManager::ScaleTime(float scale, float duration) {
    if (scale < 0 || duration < 0) return;
    engine::Clock::instance().setTimeScale(scale);
    curTimeScale = scale;
    isTimeScale = true;
    // The deadline is in real time, because scaled time would stretch the wait and at scale 0
    // would never reach it. At 100 seconds a duration of 2 gives 102. A second call replaces both
    // scale and deadline.
    timeScaleDuration = static_cast<float>(engine::Clock::instance().realtimeSinceStartup()) + duration;
}

void UIEffectManager::update() {
    if (!isTimeScale) return;
    // ResumeTimeScale sets the deadline to 0, so the next update gets past this test and ends the
    // scaling early. The clock goes back to 1, not to whatever scale was set before.
    if (timeScaleDuration >= static_cast<float>(engine::Clock::instance().realtimeSinceStartup())) return;
    engine::Clock::instance().setTimeScale(1);
    curTimeScale = 1;
    isTimeScale = false;
}

void UIEffectManager::SetLayerRecursively(engine::Node* node, int layer) {
    if (node) node->setLayer(layer, true);
}

void UIEffectManager::SetParentAndResetLocalTrans(engine::Node* child, engine::Node* parent) {
    child->setParent(parent, false);
    child->setLocalPosition({0, 0});
    child->setLocalZ(0);
    child->setLocalEuler({0, 0, 0});
    child->setLocalScale(1.0f);
}

void UIEffectCameraSlots::collectRoots(engine::Node* under, std::vector<engine::Ref<engine::Node>>& out) {
    if (!under) return;
    for (std::size_t i = 0; i < under->childCount(); ++i) {
        engine::Node* child = under->child(i);
        // Collecting stops at a particle system because putOnLayer sets the layer on the whole
        // subtree. The starting node itself is not tested, just what lies beneath it.
        if (child->getComponent<engine::ParticleSystem>())
            out.emplace_back(child);
        else if (child->childCount() > 0)
            collectRoots(child, out);
    }
}

void UIEffectCameraSlots::putOnLayer(const std::vector<engine::Ref<engine::Node>>& roots, UiEffectLyaerMask layer) {
    for (const auto& root : roots)
        if (root) root->setLayer(static_cast<int>(layer), true);
}

void UIEffectCameraSlots::recordLayer(engine::Node* node, UiEffectLyaerMask layer) {
    if (!node) return;
    if (auto ui = node->getComponentInParent<UITemplate>()) ui->effect_layer = static_cast<int>(layer);
}

// Starting over forgets the camera images (they went with the scene) and hands out the first slot again. Each
// slot's record stays, emptied: a view made before points at its record, and hides as the scene goes after this.
std::map<int, UIEffectScrollViewCamera::Data>& UIEffectScrollViewCamera::s_cache_dict() {
    static std::map<int, Data> cache;
    static const bool named = engine::onStartOver([] {
        for (auto& [slot, data] : cache) {
            if (data.image_scene_object) data.image_scene_object->destroy();
            data = Data{};
        }
        _counter = 0;
    });
    (void)named;
    return cache;
}

UIEffectScrollViewCamera::Data* UIEffectScrollViewCamera::_GetImageSceneObject() {
    int slot = _counter;
    auto& cache = s_cache_dict();
    auto it = cache.find(slot);
    // A slot is filled on first use and again when its image has gone. Assigning to an existing
    // key keeps the entry's address, so views already holding a pointer to the record see the new
    // image.
    if (it == cache.end() || !it->second.image_scene_object) {
        Data data;
        data.image_scene_object = makeCameraImage(slot);
        data.layer_mask = UIEffectCameraSlots::layer_mask_list[slot];
        it = cache.insert_or_assign(slot, std::move(data)).first;
    }
    _counter = nextSlot(slot);
    return &it->second;
}

void UIEffectScrollViewCamera::_AllocLayerMask(engine::Node* scroll_content) {
    Data* record = nullptr;
    // Content that still owns a record gets it back, so showing the same list again uses up no
    // slot. After lists A to E are shown in turn, E has taken slot 0 from A; showing A again finds
    // no record and takes slot 1 from B.
    for (auto& [slot, data] : s_cache_dict())
        if (data.scroll_content && data.scroll_content.get() == scroll_content) {
            record = &data;
            break;
        }
    if (!record) record = _GetImageSceneObject();
    // A record whose image has gone is given up for the next slot in turn, so the layer may change
    // here.
    if (!record->image_scene_object) record = _GetImageSceneObject();
    _cur_data = record;
    _cur_layer = record->layer_mask;
    if (!record->image_scene_object) return;
    // An image that has served before is first moved to the HIDE layer, then put under the new
    // content's parent.
    if (record->served) LayerManager::instance().addToLayer(record->image_scene_object.get(), LayerType::HIDE);
    record->scroll_content = scroll_content;
    record->served = true;
    // The image becomes a sibling of the content, under the viewport, so it is clipped but does
    // not scroll with the rows.
    if (scroll_content && scroll_content->parent())
        record->image_scene_object->setParent(scroll_content->parent(), false);
}

// Roots are collected when the list is empty, so effects added after an earlier call are missed
// unless is_dirty_data is set or Refrash is called. Roots taken from a template are likewise kept.
// The slot is settled before putOnLayer, which needs the layer it yields.
void UIEffectScrollViewCamera::Show(engine::Node* scroll_content, bool recurrence_content, bool is_dirty_data) {
    if (is_dirty_data) _effect_root_list.clear();
    _AllocLayerMask(scroll_content);
    if (recurrence_content && _effect_root_list.empty())
        UIEffectCameraSlots::collectRoots(scroll_content, _effect_root_list);
    UIEffectCameraSlots::putOnLayer(_effect_root_list, _cur_layer);
    Show();
    UIEffectCameraSlots::recordLayer(scroll_content, _cur_layer);
}

engine::Node* UIEffectScrollViewCamera::image() const {
    return _cur_data && _cur_data->image_scene_object ? _cur_data->image_scene_object.get() : nullptr;
}

void UIEffectScrollViewCamera::Show() {
    if (engine::Node* n = image()) n->setActive(true);
}

void UIEffectScrollViewCamera::Hide() {
    // The record keeps its content, so a later Show of the same list can find its slot again.
    if (engine::Node* n = image()) LayerManager::instance().addToLayer(n, LayerType::HIDE);
}

// Picks up effects made since the last collection and puts them on the layer already held; no slot
// is taken and the image is not moved.
void UIEffectScrollViewCamera::Refrash(engine::Node* scroll_content) {
    _effect_root_list.clear();
    UIEffectCameraSlots::collectRoots(scroll_content, _effect_root_list);
    UIEffectCameraSlots::putOnLayer(_effect_root_list, _cur_layer);
}

void UIEffectScrollViewCamera::SetSceneObjectTemplate(engine::Node* template_object, engine::Node* scroll_content) {
    // The roots come from the template, not from the content, so it is the template's own nodes
    // that change layer; the content merely decides the slot and the image's place.
    SetTemplateObjectTemplate(template_object);
    _AllocLayerMask(scroll_content);
    UIEffectCameraSlots::putOnLayer(_effect_root_list, _cur_layer);
}

void UIEffectScrollViewCamera::SetTemplateObjectTemplate(engine::Node* template_object) {
    _effect_root_list.clear();
    UIEffectCameraSlots::collectRoots(template_object, _effect_root_list);
}

// The caller names the layer, and each object makes its own image, outside the slot counters and
// caches.
UIEffectScrollViewCameraLightWeight::UIEffectScrollViewCameraLightWeight(UiEffectLyaerMask layer) : _layer(layer) {
    engine::Node* n = uiHost().instantiateTemplate(UIEffectLayerMaskEx::ToLoadPath(layer));
    if (!n) return;
    _effect_root = n;
    n->setLocalScale(1.0f);
    n->setWorldPosition({0, 0});
}

void UIEffectScrollViewCameraLightWeight::Show(engine::Node* view) {
    if (_effect_root && view) _effect_root->setParent(view, false);
    UIEffectCameraSlots::recordLayer(view, _layer);
}

// Starting over as for the scroll view cameras.
std::map<int, engine::Ref<engine::Node>>& UIEffectCameraComponent::camera_cache_dict() {
    static std::map<int, engine::Ref<engine::Node>> cache;
    static const bool named = engine::onStartOver([] {
        for (auto& [slot, image] : cache)
            if (image) image->destroy();
        cache.clear();
        _counter = 0;
    });
    (void)named;
    return cache;
}

void UIEffectCameraComponent::Refresh() {
    int slot = _counter;
    // Indexing adds an empty entry for a new slot, and the reference lets the next line fill the
    // cache directly.
    auto& cached = camera_cache_dict()[slot];
    if (!cached) cached = makeCameraImage(slot);
    _cur_layer = UIEffectCameraSlots::layer_mask_list[slot];
    // Unlike the scroll views, the layer is recorded on this component and not on an enclosing
    // UITemplate.
    effect_layer = static_cast<int>(_cur_layer);
    _counter = nextSlot(slot);
    current_camera = cached;
    // The image goes beside this node, while the effects are gathered from beneath it.
    if (current_camera && node()->parent()) current_camera->setParent(node()->parent(), false);
    std::vector<engine::Ref<engine::Node>> roots;
    UIEffectCameraSlots::collectRoots(node(), roots);
    UIEffectCameraSlots::putOnLayer(roots, _cur_layer);
}

void UIEffectCameraComponent::onDestroy() {
    if (current_camera) current_camera->destroy();
}

// Scales both sides by screen height over 1280 once the screen is taller than 16:9. On 1080 x 2400
// the factor is 1.875, so 100 x 200 becomes 187.5 x 375. Widths below 720 are first brought up to
// 720 at the same ratio: 600 x 1200 counts as 1440 high, a factor of 1.125. Sizes of zero or less
// return the authored size, which also avoids dividing by zero.
glm::vec2 UIEffectObjectTemplate::sizeFor(glm::vec2 authored, int width, int height) {
    if (width <= 0 || height <= 0) return authored;
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    if (ratio <= kWidestRatio) return authored;
    const float tall = width < SCREEN_WIDTH_MIN ? ratio * SCREEN_WIDTH_MIN : static_cast<float>(height);
    return authored * (tall / SCREEN_HEIGHT_DEFAULT);
}

void UIEffectObjectTemplate::Resize() {
    // The authored size must be read before the first change. Reading it again later would
    // compound the factor: 1.25 applied twice gives 1.5625.
    if (!read_) {
        read_ = true;
        _width_set = node()->sizeDelta().x;
        _height_set = node()->sizeDelta().y;
    }
    node()->setSizeDelta(sizeFor({_width_set, _height_set}, UICamera::ScreenWidth, UICamera::ScreenHeight));
}

void UIEffectObjectTemplate::onEnable() {
    // Sizing at once covers screen changes that came while the object was inactive and not
    // listening.
    Resize();
    UICamera::OnScreenSizeChange.emplace_back(this, &UIEffectObjectTemplate::Resize);
}

void UIEffectObjectTemplate::onDisable() {
    // Removal works by equality, so the callback must name the same object and method as in
    // onEnable.
    std::erase(UICamera::OnScreenSizeChange, engine::Callback<void()>{this, &UIEffectObjectTemplate::Resize});
}

void UIImageGrayEffect::SetGray(bool is_gray) {
    // The image's material is saved on the first call, before grey can replace it, and is what
    // SetGray(false) restores from then on. The search happens once: without an image at that
    // moment, later calls do nothing.
    if (!found_) {
        found_ = true;
        if (auto image = node()->getComponent<engine::Image>()) {
            _com_image = image.get();
            _backup_material = image->material();
        }
    }
    if (!_com_image) return;
    _com_image->setMaterial(is_gray ? std::string(engine::material::kGrey) : _backup_material);
}

}  // namespace Tavrel
