/*
 * Builds one node for each LayerType and hands those nodes out by index. resetLayers drops earlier
 * layers, finds or makes the scene roots, then fills _layers and _layer_cameras in one loop;
 * getLayer, getLayerCamera and addToLayer read only those tables, so they give null or do nothing
 * until it has run. A DepthSortUIRoot makes its own camera on awake and keeps that camera's depth
 * and clear mode in step with depth_. Starting over empties both tables, so built() is false until
 * the next resetLayers.
 */
#include "framework/ui/LayerManager.h"

#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "framework/core/Scheduler.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UITemplate.h"
#include "framework/ui/effects/UIEffects.h"
#include "framework/ui/effects/UIParticleSystem.h"
#include "framework/ui/text/NoticeBarUIFlow.h"

namespace Tavrel {

namespace {
// One name per LayerType value, in enum order, because resetLayers indexes this with the layer's
// number.
constexpr std::array<const char*, kLayerCount> kLayerNames = {
    "Scene Layer", "Float Layer", "PopUp Layer", "Tips Layer", "Guide Layer", "System Layer", "Hide Layer"};
// Override layer i stands at x = 100 + 10 * i: FLOAT (1) at 110, TIPS (3) at 130, HIDE (6) at 160.
constexpr float kOverrideX = 100;
constexpr float kOverrideStepX = 10;
constexpr glm::vec2 kDesignSize{720, 1280};

// An object found in the scene keeps its size and settings; only a node made here gets the design
// size and the persistent mark.
engine::Node* sceneRoot(const char* name) {
    if (auto* found = engine::World::instance().find(name, true)) return found;
    engine::Node* made = engine::Node::create(name);
    made->setSizeDelta(kDesignSize);
    made->setPersistent(true);
    return made;
}
}  // namespace

void DepthSortUIRoot::awake() {
    engine::Node* holder = engine::Node::create("UICamera", node());
    auto* camera = holder->addComponent<engine::Camera>();
    camera->setDrawnRoot(node());
    camera->setCullingMask(UIEffectCameraSlots::cullingMaskOfUICameras());
    camera_ = camera;
    auto* canvas = node()->getOrAddComponent<engine::Canvas>();
    canvas->setCamera(camera);
    // While camera_ is null setDepth only stores the number, so a depth set or copied before awake
    // reaches the camera here.
    setDepth(depth_);
    // The flag is static, so just the first root to wake registers the check; later roots, those
    // of dialogs included, do not.
    if (!sizeWatched_) {
        sizeWatched_ = true;
        Scheduler::getInstance().RegisterSecond({this, &DepthSortUIRoot::checkScreenSize});
    }
}

void DepthSortUIRoot::checkScreenSize() {
    const engine::Rect r = node()->rect();
    UICamera::checkSize(r.width, r.height);
}

void DepthSortUIRoot::setDepth(int depth) {
    depth_ = depth;
    if (!camera_) return;
    camera_->setDepth(static_cast<float>(depth));
    // A root above the page layer must not clear, or it would wipe what the lower roots have
    // drawn.
    camera_->setClearMode(depth == LayerManager::kUIDepth ? engine::ClearMode::Color : engine::ClearMode::Nothing);
}

LayerManager& LayerManager::instance() {
    // Static, so the handler below can use it without a capture; the static bool registers that
    // handler once, however often instance() is called.
    static LayerManager* manager = new LayerManager;
    // Starting over takes the layers down with everything under them, and the roots that hold them; the next
    // resetLayers builds them afresh.
    static const bool named = engine::onStartOver([] {
        for (auto& layer : manager->_layers)
            if (layer) layer->destroy();
        manager->_layers = {};
        manager->_layer_cameras = {};
        for (const char* root : {"SceneUIRoot", "OverrideUIRoot", "Particle System", "UITasks"})
            if (engine::Node* found = engine::World::instance().find(root, true)) found->destroy();
    });
    (void)named;
    return *manager;
}

engine::Node* LayerManager::makeSortingRoot(const std::string& name, engine::Node* parent) {
    engine::Node* root = engine::Node::create(name, parent);
    root->setSizeDelta(kDesignSize);
    root->addComponent<DepthSortUIRoot>();
    return root;
}

engine::Node* LayerManager::taskOwner() {
    static engine::Ref<engine::Node> owner;
    if (!owner) {
        engine::Node* made = engine::Node::create("UITasks");
        made->setPersistent(true);
        owner = made;
    }
    return owner.get();
}

void LayerManager::resetLayers() {
    for (auto& layer : _layers)
        if (layer) layer->destroy();
    engine::Node* sceneUIRoot = sceneRoot("SceneUIRoot");
    engine::Node* overrideRoot = sceneRoot("OverrideUIRoot");
    engine::Node* particles = sceneRoot("Particle System");
    for (int i = 0; i < kLayerCount; ++i) {
        auto type = static_cast<LayerType>(i);
        engine::Node* layer = nullptr;
        if (type == LayerType::UI) {
            // A child already in the scene is taken over instead of made twice, and
            // getOrAddComponent covers one that lacks the sorting component.
            layer = sceneUIRoot->child("DepthSortUIRoot");
            if (!layer) layer = makeSortingRoot("DepthSortUIRoot", sceneUIRoot);
            layer->getOrAddComponent<DepthSortUIRoot>()->setDepth(kUIDepth);
            layer->setWorldPosition({0, 0});
        } else if (type == LayerType::POP_UP || type == LayerType::SYSTEM_POPUP) {
            // No sorting root here, since each dialog brings its own; the layer's slot in
            // _layer_cameras therefore stays null.
            layer = engine::Node::create(type == LayerType::POP_UP ? "PopupManager" : "SystemPopupManager");
            layer->setPersistent(true);
            layer->setSizeDelta(kDesignSize);
        } else {
            layer = makeSortingRoot(kLayerNames[i], overrideRoot);
            // FLOAT gets 6, below the first dialog's 11; the others get 20 + i, so TIPS is 23,
            // GUIDE 24 and HIDE 26.
            layer->getComponent<DepthSortUIRoot>()->setDepth(type == LayerType::FLOAT ? kFloatDepth
                                                                                      : kOverrideDepthBase + i);
            layer->setWorldPosition({kOverrideX + kOverrideStepX * i, 0});
        }
        _layers[i] = layer;
        auto sort = layer->getComponent<DepthSortUIRoot>();
        _layer_cameras[i] = sort ? sort.get() : nullptr;
    }
    particles->setWorldPosition({0, 0});
    UIParticleSystemManager::placeOver(particles, _layers[static_cast<int>(LayerType::UI)].get(), kParticleDepth);
    // The component's constructor is what sets PopUpManager::Instance(), so from here on dialogs
    // can be added.
    _layers[static_cast<int>(LayerType::POP_UP)]->addComponent<PopUpManager>();
    _layers[static_cast<int>(LayerType::HIDE)]->setActive(false);
}

engine::Node* LayerManager::getLayer(LayerType type) const {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kLayerCount) return nullptr;
    return _layers[i].get();
}

DepthSortUIRoot* LayerManager::getLayerCamera(LayerType type) const {
    int i = static_cast<int>(type);
    if (i < 0 || i >= kLayerCount) return nullptr;
    return _layer_cameras[i].get();
}

void LayerManager::addToLayer(UITemplate* ui, LayerType type) {
    if (ui) addToLayer(ui->node(), type);
}

void LayerManager::addToLayer(engine::Node* node, LayerType type) {
    engine::Node* layer = getLayer(type);
    // A null node, or a type without a layer, leaves everything where it was.
    if (node && layer) node->setParent(layer, false);
}

}  // namespace Tavrel
