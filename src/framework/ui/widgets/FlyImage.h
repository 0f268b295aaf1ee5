#pragma once
// Flying images and followers:
//   FlyImage        flies copies of a sprite from one point to another along a curve, in timed batches,
//                   reporting each arrival and the end of the flight; the client gives it the functions that
//                   take and return images and run delayed actions
//   UIFollowTarget  keeps a UI element over a point of the game world and reports visibility changes
//   Rotate          spins its object about the vertical axis at 100 degrees per second

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class Image;
class Node;
}  // namespace engine

namespace Tavrel {

namespace FlyImage {
using Spawn = std::function<engine::Image*()>;
using Despawn = std::function<void(engine::Image*)>;
using Delay = std::function<void(float seconds, std::function<void()> action)>;
void Initialize(Spawn spawn, Despawn despawn, Delay delay);
void Show(engine::Node* parent, engine::Shared<engine::Sprite> sprite, engine::Node* from, engine::Node* to,
          int batch_count, int batch_size, std::function<void()> on_hit, std::function<void()> finish, float during,
          float delay, engine::Ease ease);
}  // namespace FlyImage

class UIFollowTarget : public engine::Cloneable<UIFollowTarget> {
  public:
    UIFollowTarget() { wantLateUpdate(true); }
    UIFollowTarget(const UIFollowTarget& other);
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Camera> gameCamera;
    engine::Ref<engine::Camera> uiCamera;
    bool disableIfInvisible = true;
    std::function<void(bool)> OnFollowBecameVisible;
    void SetVisible(bool val) { mIsVisible = val; }
    void remapRefs(const engine::CloneMap& map) override;

  protected:
    virtual void OnUpdate(bool visible) {}
    void start() override;
    void lateUpdate() override;

  private:
    bool mIsVisible = false;
};

class Rotate : public engine::Cloneable<Rotate> {
  public:
    static constexpr float kDegreesPerSecond = 100;
    Rotate() { wantUpdate(true); }

  protected:
    void start() override;
    void update() override;

  private:
    glm::vec3 angle{0, 0, 0};
};

}  // namespace Tavrel
