/*
 * Sends sprites flying between two nodes, keeps UI elements over points of the game world, and
 * turns objects steadily. For a flight, Show fills one shared Flight record and starts its batches
 * at once or through the delay function given to Initialize. Each image runs along a tweened path
 * and lands, and the last landing calls finish. The follower and the rotator are independent
 * components that work each frame.
 */
#include "framework/ui/widgets/FlyImage.h"

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Factory.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "framework/ui/LayerManager.h"

namespace Tavrel {

namespace {
const engine::Registered<engine::Component, UIFollowTarget> kFollow{"UIFollowTarget"};
const engine::Registered<engine::Component, Rotate> kRotate{"Rotate"};
constexpr int kSpreadX = 150;
constexpr int kSpreadY = 60;
constexpr float kSpreadScale = 100;

struct Functions {
    FlyImage::Spawn spawn;
    FlyImage::Despawn despawn;
    FlyImage::Delay delay;
};
Functions& functions() {
    static Functions f;
    return f;
}
// Its own generator, seeded once from the game's random source so that runs repeat.
engine::Random& random() {
    // Takes a single number from the global generator on first use; later scatter leaves the
    // global sequence untouched.
    static engine::Random r = [] {
        engine::Random made;
        made.seed(engine::Random::global().next());
        return made;
    }();
    return r;
}

// Held by shared pointer in the delayed actions and tween callbacks, so it outlives the call to
// Show and goes when the last of them does.
struct Flight {
    engine::Ref<engine::Node> parent, from, to;
    engine::Shared<engine::Sprite> sprite;
    int batch_size = 0, total = 0, finished = 0;
    std::function<void()> on_hit, finish;
    float during = 0;
    engine::Ease ease = engine::Ease::Default;
};

// An image that never flies still counts towards the end, so the caller always hears that the flight is over.
void land(const std::shared_ptr<Flight>& flight) {
    ++flight->finished;
    // Three batches of four make a total of 12, so finish runs on the twelfth landing.
    if (flight->finished == flight->total && flight->finish) flight->finish();
}

void startBatch(const std::shared_ptr<Flight>& flight) {
    auto& f = functions();
    if (flight->batch_size < 1) return;
    // Tested when each batch starts, since a node may have gone during the wait; the images of
    // such a batch land at once, without on_hit.
    const bool can_fly = f.spawn && flight->from && flight->to;
    for (int i = 0; i < flight->batch_size; ++i) {
        engine::Image* image = can_fly ? f.spawn() : nullptr;
        if (!image) {
            land(flight);
            continue;
        }
        engine::Node* n = image->node();
        n->setParent(flight->parent.get(), false);
        // A screen's root stacks its children: a flying image that it laid out would sit in its column instead.
        n->getOrAddComponent<engine::LayoutElement>()->setIgnoreLayout(true);
        image->setSprite(flight->sprite);
        image->setRaycastTarget(false);
        glm::vec2 start = flight->from->worldPosition();
        n->setWorldPosition(start);
        int dx = random().range(-kSpreadX, kSpreadX);
        int dy = random().range(-kSpreadY, kSpreadY);
        // The path is in the parent's space, as the engine's path tween moves the local position.
        engine::Node* parent = n->parent();
        auto local = [parent](glm::vec2 world) { return parent ? parent->toLocal(world) : world; };
        // The offset is in hundredths of a world unit: a dx of 75 moves the first point 0.75 to
        // the side, which fans the images out. Both points are fixed here, so a flight does not
        // follow a target that moves later.
        std::vector<glm::vec2> points{local(start + glm::vec2(dx / kSpreadScale, dy / kSpreadScale)),
                                      local(flight->to->worldPosition())};
        engine::Ref<engine::Image> ref = image;
        engine::tween::path(n, points, flight->during, engine::PathKind::CatmullRom)
            .setEase(flight->ease)
            .onComplete({n, [flight, ref] {
                             // The image is handed back before land, so finish runs after the last
                             // one has been returned.
                             if (flight->on_hit) flight->on_hit();
                             if (ref && functions().despawn) functions().despawn(ref.get());
                             land(flight);
                         }});
    }
}
}  // namespace

namespace FlyImage {

void Initialize(Spawn spawn, Despawn despawn, Delay delay) {
    functions() = {std::move(spawn), std::move(despawn), std::move(delay)};
}

// With fewer than one batch, or fewer than one image per batch, neither callback runs. When no
// image can fly and no batch waits, finish is called before Show returns.
void Show(engine::Node* parent, engine::Shared<engine::Sprite> sprite, engine::Node* from, engine::Node* to,
          int batch_count, int batch_size, std::function<void()> on_hit, std::function<void()> finish, float during,
          float delay, engine::Ease ease) {
    if (batch_count < 1) return;
    auto flight = std::make_shared<Flight>();
    flight->parent = parent;
    flight->from = from;
    flight->to = to;
    flight->sprite = std::move(sprite);
    flight->batch_size = batch_size;
    flight->total = batch_count * batch_size;
    flight->on_hit = std::move(on_hit);
    flight->finish = std::move(finish);
    flight->during = during;
    flight->ease = ease;
    for (int b = 0; b < batch_count; ++b) {
        // A delay of 0.2 starts the batches at 0, 0.2 and 0.4 seconds; without a delay function
        // they all start now.
        float wait = static_cast<float>(b) * delay;
        if (wait <= 0 || !functions().delay)
            startBatch(flight);
        else
            functions().delay(wait, [flight] { startBatch(flight); });
    }
}

}  // namespace FlyImage

UIFollowTarget::UIFollowTarget(const UIFollowTarget& other)
    : Cloneable(other),
      target(other.target),
      gameCamera(other.gameCamera),
      uiCamera(other.uiCamera),
      disableIfInvisible(other.disableIfInvisible) {
    // A copy does not run the default constructor, so it has to ask for late updates itself. The
    // visibility callback and state are not carried over.
    wantLateUpdate(true);
}

void UIFollowTarget::remapRefs(const engine::CloneMap& map) {
    map.remap(target);
    map.remap(gameCamera);
    map.remap(uiCamera);
}

void UIFollowTarget::start() {
    if (!target) {
        engine::log::error("Expected to have 'target' set to a valid transform");
        setEnabled(false);
        return;
    }
    // Cameras set beforehand are kept; only empty ones are filled in. If either is still missing,
    // lateUpdate does nothing.
    if (!gameCamera) gameCamera = engine::Camera::main();
    if (!uiCamera) {
        auto* ui = LayerManager::instance().getLayerCamera(LayerType::UI);
        if (ui) uiCamera = ui->ui_camera();
    }
}

void UIFollowTarget::lateUpdate() {
    if (!target || !gameCamera || !uiCamera) return;
    glm::vec2 v = gameCamera->worldToViewport(target->worldPosition());
    // Cameras here are orthographic: depth never hides a point.
    bool visible = !disableIfInvisible || (v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1);
    // The state starts as false, so an element first seen on screen reports true, while one that
    // begins off screen reports nothing until it enters.
    if (visible != mIsVisible) {
        mIsVisible = visible;
        if (OnFollowBecameVisible) OnFollowBecameVisible(visible);
    }
    // The viewport position links the two cameras: a target at (0.5, 0.5) in the game view puts
    // the element at the centre of the UI view. It is moved even while not visible; hiding it is
    // left to the callback or OnUpdate.
    node()->setWorldPosition(uiCamera->viewportToWorld(v));
    node()->setLocalZ(0);
    OnUpdate(visible);
}

// The angle is read once and then kept here, so rotations set from elsewhere later are overwritten
// by the next update.
void Rotate::start() { angle = node()->localEuler(); }

void Rotate::update() {
    // A frame of 0.02 seconds adds 2 degrees.
    angle.y += static_cast<float>(engine::Clock::instance().deltaTime()) * kDegreesPerSecond;
    node()->setLocalEuler(angle);
}

}  // namespace Tavrel
