#pragma once
// A scene node: a name, an active flag, children, components and a rectangle placement. The parent owns its
// children and a node owns its components; World owns the roots. Hold a Ref<Node> to anything you did not create.
//
// Placement is a rectangle inside the parent's rectangle: anchors (fractions of the parent), a pivot (fraction of
// its own size), a position of the pivot relative to the anchors, and a size added to the anchors' span. Units are
// UI units; y points up. Every node also has a depth z, a scale (x, y, z) and a rotation about z and about y.
// A root's rectangle is its size delta, with its pivot at the world position.

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower left corner
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

// Old-to-new object map filled while a subtree is cloned.
class CloneMap {
  public:
    void add(const Object* from, Object* to) { map_[from] = to; }
    Object* find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    template <class T>
    void remap(Ref<T>& ref) const {
        if (T* old = ref.get()) {
            if (auto* mapped = dynamic_cast<T*>(find(old))) ref = Ref<T>(mapped);
        }
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

namespace detail {

// A node's components in the order added: room for two in the node itself, which is all that most nodes have,
// and more on the heap.
class ComponentSlots {
  public:
    using Slot = std::unique_ptr<Component>;

    ComponentSlots() = default;
    ComponentSlots(const ComponentSlots&) = delete;
    ComponentSlots& operator=(const ComponentSlots&) = delete;
    ~ComponentSlots() {
        for (std::size_t i = 0; i < size_; ++i) data()[i].reset();  // in the order added
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Slot* begin() { return data(); }
    Slot* end() { return data() + size_; }
    const Slot* begin() const { return data(); }
    const Slot* end() const { return data() + size_; }
    Slot& operator[](std::size_t i) { return data()[i]; }
    const Slot& operator[](std::size_t i) const { return data()[i]; }

    void push_back(Slot slot) {
        if (size_ == capacity_) grow();
        data()[size_++] = std::move(slot);
    }
    // Removes one, keeping the order of the others.
    Slot* erase(Slot* at) {
        std::move(at + 1, end(), at);
        data()[--size_].reset();
        return at;
    }

  private:
    Slot* data() { return data_; }
    const Slot* data() const { return data_; }
    void grow() {
        auto bigger = std::make_unique<Slot[]>(std::size_t{capacity_} * 2);
        std::move(begin(), end(), bigger.get());
        heap_ = std::move(bigger);
        data_ = heap_.get();
        capacity_ *= 2;
    }

    Slot inline_[2];
    std::unique_ptr<Slot[]> heap_;
    Slot* data_ = inline_;  // inline_ or heap_; the list never moves
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 2;
};

}  // namespace detail

class Node final : public Object {
  public:
    static constexpr int kLayerCount = 32;

    // A new node under parent, or a new scene root when parent is null. It starts active.
    static Node* create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer, bool recursive = false);

    // Active flags: its own, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Roots marked persistent survive World::clearScene().
    void setPersistent(bool persistent) { persistent_ = persistent; }
    bool persistent() const { return persistent_; }

    // Hierarchy.
    Node* parent() const { return parent_; }
    Node* root();
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    Node* child(std::string_view name) const;
    // A path of child names separated by '/', from this node.
    Node* find(std::string_view path) const;
    // The first node of that name at any depth below this one, depth first.
    Node* findDeep(std::string_view name, bool includeInactive = true) const;
    Node* findAncestor(std::string_view name) const;
    bool isInside(const Node* ancestor) const;
    void forEachChild(const std::function<void(Node*)>& visit) const;

    // Moves this node under another parent (null: to the roots). keepWorld keeps its place on screen; otherwise
    // its local values stay.
    void setParent(Node* parent, bool keepWorld = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> component);
    template <class T>
    Ptr<T> getComponent() const {
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get()); t && !c->destroying()) return t;
        return nullptr;
    }
    template <class T>
    T* getOrAddComponent() {
        if (auto t = getComponent<T>()) return t.get();
        return addComponent<T>();
    }
    template <class T>
    Ptr<T> getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (auto t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    Ptr<T> getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto t = n->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t index) const {
        return index < components_.size() ? components_[index].get() : nullptr;
    }
    // Whether any component here (a leaving one too) has one of these kind bits (engine::kind): lets a walk
    // pass over a node without looking at its components.
    bool hasComponentKind(std::uint32_t bits) const { return (componentKinds_ & bits) != 0; }
    // Whether this node or one below it has, or once had, a component with one of these kind bits: a walk that
    // wants only those kinds may pass over a subtree without them.
    bool subtreeHasKind(std::uint32_t bits) const { return (subtreeKinds_ & bits) != 0; }

    // Destruction waits for the end of the frame: until then the node is skipped by look-ups and updates but its
    // memory stays valid; afterwards every Ref to it or its components tests false.
    void destroy();
    // Now, with every hook. Not from inside a walk over this node's siblings.
    void destroyImmediate();
    bool destroying() const { return destroying_; }
    // Runs just before this node is destroyed, by any route.
    void onBeforeDestroy(Callback<void()> callback);

    // A deep copy with its components under parent, named name + "(Clone)". Refs inside the subtree are
    // re-pointed at the copies; creation hooks of the copies see the copied fields.
    Node* clone(Node* parent, bool keepWorld = false) const;

    // Placement.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const { return anchoredPosition_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEuler() const { return localEuler_; }  // degrees about x, y, z
    float localZ() const { return localZ_; }
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setAnchorMin(glm::vec2 v) { setAnchors(v, anchorMax_); }
    void setAnchorMax(glm::vec2 v) { setAnchors(anchorMin_, v); }
    void setPivot(glm::vec2 pivot);
    void setAnchoredPosition(glm::vec2 position);
    void setSizeDelta(glm::vec2 size);
    void setLocalScale(glm::vec3 scale);
    void setLocalScale(float uniform) { setLocalScale({uniform, uniform, uniform}); }
    void setLocalEuler(glm::vec3 degrees);
    void setLocalRotationZ(float degrees) { setLocalEuler({localEuler_.x, localEuler_.y, degrees}); }
    void setLocalZ(float z);
    // Stretch to fill the parent with these insets (left, bottom) and (right, top).
    void stretch(glm::vec2 offsetMin = {0, 0}, glm::vec2 offsetMax = {0, 0});
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(glm::vec2 v);
    void setOffsetMax(glm::vec2 v);
    // Sets the size along one axis, keeping the anchors.
    void setSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in this node's own space (pivot at the origin).
    Rect rect() const;
    // Position of the pivot in the parent's space.
    glm::vec2 localPosition() const;
    void setLocalPosition(glm::vec2 position);
    // Local to world (2D affine) and the world depth.
    const glm::mat3& localToWorld() const;
    glm::mat3 worldToLocal() const;
    glm::vec2 worldPosition() const;
    void setWorldPosition(glm::vec2 position);
    float worldZ() const;
    glm::vec2 worldScale() const;
    glm::vec2 toWorld(glm::vec2 local) const;
    glm::vec2 toLocal(glm::vec2 world) const;
    // The four corners in world space: lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> worldCorners() const;
    // False when a scale of 0 anywhere above hides it.
    bool visibleByScale() const;

    // Bumped on every change of placement or hierarchy below a root, so drawers and layouts can skip work.
    std::uint64_t placementVersion() const { return placementVersion_; }

    // Marks a change in this subtree for the caches kept while nothing in it changed (versions::readScene):
    // placement, hierarchy, activity, layer and components mark it themselves; a component marks it when
    // something it draws, or passes down to what is drawn and laid out below, changes.
    void markChanged();
    // The latest scene epoch in which something in this subtree changed.
    std::uint64_t changedAt() const { return changedAt_; }

  private:
    friend class World;
    friend class Component;
    explicit Node(std::string name);

    void attach(std::unique_ptr<Component> component);
    void removeComponent(const Component* component);
    std::unique_ptr<Node> detach();
    void refreshActive(bool parentActive);
    void deactivateComponents();
    void markDirty();
    // Adds kind bits to this node's subtree kinds and to those of its ancestors.
    void noteKinds(std::uint32_t bits);
    void destroyTree();
    std::unique_ptr<Node> cloneTree(CloneMap& map) const;
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get())) out.push_back(t);
        for (auto& child : children_) child->collect<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroying_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    detail::ComponentSlots components_;
    std::uint32_t componentKinds_ = 0;
    std::uint32_t subtreeKinds_ = 0;  // never cleared: a node's are always within its parent's
    std::vector<Callback<void()>> beforeDestroy_;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0, 0};
    glm::vec2 sizeDelta_{100, 100};
    glm::vec3 localScale_{1, 1, 1};
    glm::vec3 localEuler_{0, 0, 0};
    float localZ_ = 0;

    // Placement caches, each cleared here and below on any change (a clean node has clean ancestors).
    mutable bool worldDirty_ = true;
    mutable bool rectDirty_ = true;
    mutable Rect rect_;
    mutable glm::mat3 localToWorld_{1.0f};
    mutable float worldZ_ = 0;
    std::uint64_t placementVersion_ = 0;
    std::uint64_t changedAt_ = 0;
};

}  // namespace engine
