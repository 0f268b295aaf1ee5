/*
 * Wraps node operations so that callers may pass null for the node they act on: such a call does
 * nothing or returns an empty result. Placement helpers attach first and then reset local values,
 * the scale helpers treat a scale of zero on all axes as hidden, and the path search is built on
 * the recursive name search. Nothing is stored between calls.
 */
#include "framework/core/SceneObjectEx.h"

#include "engine/core/World.h"
#include "engine/render/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Number.h"

namespace Tavrel::SceneObjectEx {
namespace {

void resetLocal(engine::Node* node) {
    node->setLocalPosition({0, 0});
    node->setLocalZ(0);
    node->setLocalEuler({0, 0, 0});
    node->setLocalScale(1.0f);
}

// All three axes must be exactly zero, so a node scaled to (0, 1, 1) still counts as visible.
bool isZero(const glm::vec3& scale) { return scale.x == 0 && scale.y == 0 && scale.z == 0; }

}  // namespace

void DestroyIfNeed(engine::Node* node) {
    if (node && !node->destroying()) node->destroy();
}

void DestroyImmediateIfNeed(engine::Node* node) {
    if (node && !node->destroying()) node->destroyImmediate();
}

void SetParentAndResetLocalTrans(engine::Node* child, engine::Node* parent) {
    if (!child) return;
    child->setParent(parent, false);
    // The reset comes after the move, so the values are relative to the new parent.
    resetLocal(child);
}

void AddChild(engine::Node* parent, engine::Node* child, bool worldPositionStays) {
    // Also returns when both sides are null, since a child without a parent is already where it
    // was asked to be.
    if (!child || child->parent() == parent) return;
    child->setParent(parent, worldPositionStays);
}

void AddChildAndResetLocal(engine::Node* parent, engine::Node* child) {
    if (!child || child->parent() == parent) return;
    child->setParent(parent, false);
    resetLocal(child);
}

void SetScale(engine::Node* node, float scale) {
    if (node) node->setLocalScale(scale);
}

// The float values select the overload above; passing the bool on would make this function call
// itself.
void SetScale(engine::Node* node, bool visible) { SetScale(node, visible ? 1.0f : 0.0f); }

void ScaleReverse(engine::Node* node) {
    // The earlier scale is not remembered: a node at 0.5 goes to 0, and the next call brings it to
    // 1.
    if (node) SetScale(node, isZero(node->localScale()));
}

bool IsScaleVisible(const engine::Node* node) { return node && !isZero(node->localScale()); }

engine::Node* FindRecursively(const engine::Node* node, std::string_view name) {
    if (!node) return nullptr;
    if (engine::Node* direct = node->child(name)) return direct;
    // Each child's subtree is searched to the bottom before the next child, so a deep match under
    // the first child beats a shallower one under the second.
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (engine::Node* found = FindRecursively(node->child(i), name)) return found;
    return nullptr;
}

engine::Node* FindParent(const engine::Node* node, std::string_view name) {
    return node ? node->findAncestor(name) : nullptr;
}

engine::RectTransform* FindParent(const engine::RectTransform* rect, std::string_view name) {
    engine::Node* ancestor = rect ? FindParent(rect->node(), name) : nullptr;
    return ancestor ? ancestor->getComponent<engine::RectTransform>().get() : nullptr;
}

engine::Node* FindByKeyPath(const std::vector<std::string>& keyPath, const engine::Node* root) {
    engine::Node* current = nullptr;
    for (std::size_t i = 0; i < keyPath.size(); ++i) {
        const std::string& key = keyPath[i];
        if (i == 0) {
            current = root ? FindRecursively(root, key) : engine::World::instance().find(key, true);
        } else if (auto index = engine::tryParseNumber<int>(key)) {
            current = *index >= 0 ? current->child(static_cast<std::size_t>(*index)) : nullptr;
        } else {
            current = FindRecursively(current, key);
        }
        // Stopping here keeps the current node non-null for the next step, which uses it without a
        // test.
        if (!current) return nullptr;
    }
    return current;
}

void SetLayerRecursively(engine::Node* node, int layer) {
    if (node) node->setLayer(layer, true);
}

engine::TaskHandle StartFrameTaskSafe(engine::Component* component, engine::Task task) {
    if (!component || !component->node() || !component->node()->activeSelf()) return {};
    return engine::startTask(component, std::move(task));
}

void SetRenderEnable(engine::Node* node, bool enable, bool recursively) {
    if (!node) return;
    if (auto graphic = node->getComponent<engine::Graphic>()) graphic->setEnabled(enable);
    // A node without a graphic still passes the switch on to its children.
    if (recursively) node->forEachChild([enable](engine::Node* child) { SetRenderEnable(child, enable, true); });
}

void SetRenderEnable(engine::Graphic* graphic, bool enable, bool recursively) {
    if (!graphic) return;
    graphic->setEnabled(enable);
    // This graphic is already set, so the walk starts at the children and uses the node overload
    // from there.
    if (recursively)
        graphic->node()->forEachChild([enable](engine::Node* child) { SetRenderEnable(child, enable, true); });
}

engine::Shared<engine::Sprite> CreateSprite(engine::Shared<engine::Texture> texture, int) {
    if (!texture) return nullptr;
    return engine::Sprite::whole(std::move(texture));
}

}  // namespace Tavrel::SceneObjectEx
