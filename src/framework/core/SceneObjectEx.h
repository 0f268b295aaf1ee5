#pragma once
// Small operations on scene nodes and components that screens share: take or add a component, place a child,
// hide by scale, find by name, and start a frame task only where it can run.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace Tavrel::SceneObjectEx {

template <class T>
T* AddComponentIfNeeded(engine::Node* node) {
    return node ? node->getOrAddComponent<T>() : nullptr;
}

// Plain pointer tests: a destroyed node that is still pointed at is not null here.
inline bool IsNull(const engine::Object* object) { return object == nullptr; }
inline bool IsNotNull(const engine::Object* object) { return object != nullptr; }

// Destroys a node that exists and is not being destroyed: at the end of the frame, or at once.
void DestroyIfNeed(engine::Node* node);
void DestroyImmediateIfNeed(engine::Node* node);

// Under the parent with local position, depth and rotation zero and scale one.
void SetParentAndResetLocalTrans(engine::Node* child, engine::Node* parent);
// Under the parent unless it is there already; keeps the world placement or the local values.
void AddChild(engine::Node* parent, engine::Node* child, bool worldPositionStays);
// Under the parent with local values reset, unless it is there already (then nothing changes).
void AddChildAndResetLocal(engine::Node* parent, engine::Node* child);

// Scale as visibility: the node stays active, so its components keep running.
void SetScale(engine::Node* node, float scale);
void SetScale(engine::Node* node, bool visible);
void ScaleReverse(engine::Node* node);
bool IsScaleVisible(const engine::Node* node);

// A direct child of that name first, else the first match in each child's subtree, in child order.
engine::Node* FindRecursively(const engine::Node* node, std::string_view name);
// The nearest ancestor (not the node itself) of that name.
engine::Node* FindParent(const engine::Node* node, std::string_view name);
// The same ancestor's layout node; null when it has none (the search does not go further up).
engine::RectTransform* FindParent(const engine::RectTransform* rect, std::string_view name);

// Follows a path of names and child indexes: the first element is searched below root (or, without a root,
// across the scene), a later whole number takes that child, any other later element is searched below the
// current node. Null when a step finds nothing or the path is empty.
engine::Node* FindByKeyPath(const std::vector<std::string>& keyPath, const engine::Node* root = nullptr);

void SetLayerRecursively(engine::Node* node, int layer);

// Switches the node's graphic on or off when it has one, and with recursively every graphic below it.
void SetRenderEnable(engine::Node* node, bool enable, bool recursively = true);
// Switches this graphic, and with recursively the graphics of every child of its node and below.
void SetRenderEnable(engine::Graphic* graphic, bool enable, bool recursively = true);
// The whole texture as a sprite with its pivot in the middle and 100 pixels per unit; none for no texture.
// Sprites here are always full rectangles, whatever mesh type is asked for.
engine::Shared<engine::Sprite> CreateSprite(engine::Shared<engine::Texture> texture, int meshType = 0);

// Starts the task only when the component's own node is marked active; otherwise nothing.
engine::TaskHandle StartFrameTaskSafe(engine::Component* component, engine::Task task);

}  // namespace Tavrel::SceneObjectEx
